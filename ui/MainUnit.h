// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Two naming zones. Inside TMainForm and for the quiz state the program keeps its given names:
// elements by component name (Button12, Label24, ComboTestH), handlers by element and event
// (Button14Click, Timer2Timer), operations by what they do (PrepareTest, PressKey). Everywhere
// else, names are camelCase.

#include "MainFormView.h"
#include "QuizEngine.h"

#include "platform/FormWindow.h"

class KeyPreview;

// The one window. It owns the quiz engine, reads the settings page into it, wires every event
// to a short handler that asks the engine to act, and renders the engine's state into the named
// elements. The rules of a test live in the engine and the wording of each line in StatusLines.
class TMainForm : public FormWindow, private MainFormView {
    Q_OBJECT
public:
    explicit TMainForm(quiz::QuizEngine::SeedSource seeds = quiz::QuizEngine::clockSeed, QWidget* parent = nullptr);

    const quiz::QuizEngine& engine() const { return engine_; }

private:
    void wireEvents();
    void wireOtherPages();
    void centreOnScreen();
    static QString VersionText();

    void FormCreate();
    void FormFinish();
    void FillSettingsPage(const quiz::TestSettings& start);
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void FormKeyPress(QChar& Key);
    void PageControl1Change();
    void Button13Click(QPushButton* Sender);
    void Button14Click();
    void Button15Click();
    void Button16Click();
    void ClearList1Click();
    void ComboNumberClick();
    void ComboRangeTableChange();
    void Timer1Timer();
    void Timer2Timer();
    void Label17Click();
    void Label18Click();
    void ListView1Copy();

    void PrepareTest();
    void StartNewTest();
    void FinishTest();
    void ResetToPrepared();
    void AddTestHeaderRow();
    void PressKey(int Command);
    void ReArmEnter();
    void EnterAnswer();
    void AddAnswerRow();
    void AddViewedTableRow();
    void ShellOpen(const QString& Document);

    quiz::TestSettings CurrentSettings() const;
    QString PlannedTime() const;
    void ShowQuestion();
    void ShowSummary();
    void ShowIdleTestTime();
    void ShowClockReading(const quiz::ClockReading& reading);
    bool LearnPageShowing() const;

    quiz::QuizEngine engine_;
    KeyPreview* keyPreview_ = nullptr;
};
