// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MainUnit.h"
#include "platform/MessageBox.h"
#include "platform/ReportList.h"

#include <QPushButton>
#include <QtTest>

#include <functional>

// The real window, shown and active on the offscreen screen, with a counted, fixed random seed
// and its message boxes answered by the test. Its two clocks tick only when the test fires them:
// their real timers get a period longer than any test, so a stalled machine cannot land a tick in
// the middle of an answer. releaseClocks() gives them back their second, holdClocks() takes it
// again. Finds elements by their given names and acts on
// them as a learner would: clicks, keys of the real keyboard path, settings picked in the lists.
struct FormFixture {
    int preparations = 0; // seeds taken: at start-up, then one for each preparation
    TMainForm form;
    QStringList messages;
    std::function<void()> whileMessageShows; // what happens while a message box is open

    FormFixture();
    // With seeds of the given source instead, which preparations does not count.
    explicit FormFixture(quiz::QuizEngine::SeedSource seeds);
    ~FormFixture() { MessageBox::answerWith({}); }

    template <typename T = QWidget>
    T* get(const char* name) const
    {
        T* found = form.findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no element named %s", name);
        return found;
    }
    QString text(const char* name) const;
    void click(const char* name) { QTest::mouseClick(get<QPushButton>(name), Qt::LeftButton); }
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(form.windowHandle(), Qt::Key(key), modifiers);
    }
    void typeText(const QString& keys); // digits and "." typed one by one
    void answer(const QString& digits)    // typed, then entered with the keyboard's Enter
    {
        typeText(digits);
        type(Qt::Key_Return);
    }
    const quiz::QuizState& state() const { return form.engine().state(); }

    // Settings, picked by the learner: each pick drops a running test.
    void pick(const char* list, int index);
    void pickSelection(int index);
    void tickBox(const char* name);
    // Every question of the next test is x times y: the second chosen number times a range of one.
    void askOnly(int x, int y, int count);

    void startTest() { click("Button14"); }
    void tick(int times = 1);
    void holdClocks();
    void releaseClocks();
    void showPageByUser(int index);
    int page() const;
    const ReportModel& log() const { return get<ReportList>("ListView1")->rows(); }
    int rowCount() const { return log().rowCount(); }
    const ReportRow& row(int index) const { return log().row(index); }
    QWidget* focus() const { return form.focusWidget(); }
};
