// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colours.h"
#include "ExpectedTexts.h"
#include "FormFixture.h"
#include "platform/StyledLabel.h"
#include "platform/TickTimer.h"

// The three states of a test run, each a combination of the window's values.
enum class RunState { Prepared, Running, Paused };

inline const char* name(RunState state)
{
    // Falls through to "Paused", so a state added to the enum later would carry that name in
    // messages until it gets a case here.
    return state == RunState::Prepared ? "Prepared" : state == RunState::Running ? "Running" : "Paused";
}

// Checks every value that makes up the state; returns false and says which one differs.
inline bool isInState(const FormFixture& f, RunState state, QString* why)
{
    // Running is the one state that needs the engine flag, Timer1 and Button12 on together.
    // Prepared and Paused want the three off, and Button15 tells these two apart.
    const bool running = state == RunState::Running;
    auto differs = [why](const QString& what) {
        *why = what;
        return false;
    };
    if (f.state().IsRunning != running)
        return differs("IsRunning");
    if (f.get<TickTimer>("Timer1")->isEnabled() != running)
        return differs("Timer1");
    if (f.get("Button12")->isEnabled() != running)
        return differs("Button12 enabled");
    // Paused keeps Button15 enabled, as Running does; only Prepared expects it disabled.
    if (f.get("Button15")->isEnabled() != (state != RunState::Prepared))
        return differs("Button15 enabled");
    if (state == RunState::Running && f.text("Button15") != ExpectedText::Stop)
        return differs("Button15 caption " + f.text("Button15"));
    if (state == RunState::Paused && f.text("Button15") != ExpectedText::Resume)
        return differs("Button15 caption " + f.text("Button15"));
    // The caption of Button15 is left out for Prepared, since it depends on what happened before;
    // WindowCheck::stopButton compares it.
    if (state == RunState::Prepared) {
        if (f.text("Edit1") != ExpectedText::IdleQuestion || f.text("Edit2") != ExpectedText::IdleAnswer)
            return differs("question display " + f.text("Edit1") + f.text("Edit2"));
        if (f.text("Label5") != ExpectedText::PressStart || f.get<StyledLabel>("Label5")->look() != Rgb::GreenLine)
            return differs("countdown " + f.text("Label5"));
    }
    // The text behind why is written on a mismatch only, so its content means nothing after true.
    return true;
}

// The loop around the body makes the macro one statement that takes a semicolon. QVERIFY2 returns
// from the calling function on failure, so use it where a plain return is allowed.
#define QVERIFY_STATE(fixture, expected)                                                                     \
    do {                                                                                                     \
        QString why;                                                                                         \
        QVERIFY2(isInState(fixture, expected, &why), qPrintable(QString("not %1: %2").arg(name(expected), why))); \
    } while (false)
