// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExpectedWindow.h"
#include "FormFixture.h"
#include "LearnerAction.h"
#include "WindowElements.h"

class QAbstractButton;
class QWidget;

#include <deque>
#include <functional>
#include <random>

// A learner and a clock acting at random on the real window: keypad clicks, keys of every kind
// (Tab and Shift+Tab, chords with Ctrl, Alt and Shift, keys typed into whatever has the focus,
// the settings lists included), the buttons below the pages, "Clear List", every setting, clicks
// on the tabs and into the log and grids, the mouse wheel over the tabs and the lists, ticks of
// both timers, and now and then a planned run of actions: typing an answer, a run of answers
// through a test, a long wait on the clock. It acts only as the window lets a learner act: on a
// page's elements only while that page shows (else it first clicks the page's tab), on a button
// only while it is enabled, with the test clock only while it runs, and never on "Exit". Where
// the focus is, it takes from the model, never from the window. Each action is told to the model
// before it reaches the window.
class RandomLearner {
public:
    RandomLearner(FormFixture& fixture, ExpectedWindow& expected, quint64 seed);

    LearnerAction next();
    void perform(const LearnerAction& action);
    QStringList lastActions() const { return QStringList(history_.begin(), history_.end()); }

    // Runs after each clock tick that arrives while a message box shows.
    std::function<void(const LearnerAction&)> afterTickUnderMessage;
    int keysHeldBack = 0; // keys not typed because they would have clicked "Exit" or opened a list

private:
    int number(int low, int high);
    bool chance(int percent) { return number(1, 100) <= percent; }

    LearnerAction choose();
    LearnerAction randomKey();
    LearnerAction keyForFocus();
    LearnerAction randomSetting();
    LearnerAction randomWheel();
    int randomItem(const QString& list);
    void planAnswer();
    void planTicks();
    void planTabWalk();
    LearnerAction digitAction(QChar digit);
    LearnerAction enterAction();
    int pageNeeded(const LearnerAction& action) const;
    bool allowed(LearnerAction& action);
    void act(const LearnerAction& action);
    void clickIntoView(const LearnerAction& action);
    void clearListFromTheMenu();
    void clickIndicator(QAbstractButton* button);
    void wheel(QWidget* over, int notches);
    void tellListSearch(const LearnerAction& action, const QString& focus);
    void clocksUnderMessage();

    FormFixture& f_;
    WindowElements elements_;
    ExpectedWindow& expected_;
    std::mt19937_64 random_;
    std::deque<LearnerAction> plan_;
    int answersToGo_ = 0; // questions still to answer in a run, each planned when it shows
    std::deque<QString> history_;
};
