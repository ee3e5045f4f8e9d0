// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LearnerAction.h"
#include "MulTable.h"
#include "QuizEngine.h"
#include "RunState.h"
#include "platform/StyledLabel.h"

#include <QDateTime>
#include <QPoint>
#include <QSize>
#include <QStringList>

#include <map>
#include <vector>

// The settings as the learner left them; picks and ticks change them, nothing else does.
struct ExpectedSettings {
    int count = 20;
    int rangeFrom = 0;
    int rangeTo = 12;
    int serialFactor = 12;
    int randomFactor = 12;
    int hours = 0;
    int minutes = 5;
    int seconds = 0;
    bool showCorrect = true;
    bool clearIfNew = false;
    bool stopOnTime = true;

    qint64 limit() const { return hours * 3600 + minutes * 60 + seconds; }
    QString plannedTime() const;
    // The setting a settings list holds, or nullptr for any other element.
    static int ExpectedSettings::*list(const QString& name);
};

// The number of items of each settings list, the item it shows for the settings, and its caption.
int itemCount(const QString& list);
int itemOf(const ExpectedSettings& settings, const QString& list);
QString itemText(const QString& list, int item);

// A row the log should hold. A header row's date and time are those of the step that started its
// test: a second from the step's start to the moment the row is checked.
struct ExpectedRow {
    int image = -1;
    QStringList texts;
    QDateTime started; // of a header row; null for any other row
};

// The current cell of the log and of each grid, as column and row of its cells (the fixed row and
// column not counted); (-1, -1) while there is none.
inline const QPoint NoCell{-1, -1};

// What the window should show, worked out from the learner's actions alone: a small model of the
// program's rules that the random-sequence test holds the real window to after every step. It
// composes every text and colour itself (ExpectedTexts, Colours), knows no widget and asks the
// window nothing, with three exceptions, each taken only after a check against the rules: the
// questions of a freshly prepared test (the engine's random draw, checked by QuestionSetRules
// before it is taken), the item a settings list's own search picks for a typed character, and the
// cell a click into the log or a grid lands on. The clock it reads is its own: the time of the
// step, for the header rows and the wall clock.
class ExpectedWindow {
public:
    // Call before the action reaches the window: a message box it opens may bring more steps.
    void apply(const LearnerAction& action);
    // The item that a settings list with the focus picked on its own for a typed character.
    void listSearched(const QString& list, int item, QChar typedCharacter);
    // The questions of the test prepared last, once they keep the rules.
    void takeQuestionSet(const std::vector<quiz::TMulTable>& questions);
    // The cell of the log or a grid that a click landed on.
    void cellClicked(const QString& view, QPoint cell);

    RunState state = RunState::Prepared;
    int page = 0;
    QString focus;      // the element with the keyboard focus, named as ExpectedFocus names it
    int selection = 0;
    int selectionTabItem = -1; // the item of " Test Selection " that Tab stops at; -1: every item
    ExpectedSettings settings;
    QString typed;      // the answer typed so far in a running or paused test
    int questions = 20; // in the test prepared, running or paused
    int index = 0;      // of the question showing
    int answered = 0;
    int correct = 0;
    qint64 countTime = 0;
    qint64 remained = 300;
    bool clockTicked = false; // since the test was prepared: the countdown shows a reading
    qint64 testNo = 0;
    quiz::Progress summary{20, 1, 19, 0, 0};
    QString stopCaption = QStringLiteral("Stop"); // of "Stop"/"Resume", whichever state
    int seedsTaken = 0; // since the window opened: one for each test prepared
    QDateTime now;      // when the step being applied began
    QDateTime wallClockTicked; // the step of the wall clock's last tick; null before the first
    std::map<QString, QPoint> currentCell{
        {QStringLiteral("ListView1"), NoCell}, {QStringLiteral("StringGrid1"), NoCell},
        {QStringLiteral("StringGrid2"), NoCell}};
    int logClearings = 0; // times the log was emptied: rows after a clearing are checked anew
    QString testTime;    // the test time line on the Result page
    LabelLook testTimeLook;
    std::vector<ExpectedRow> rows;
    std::vector<quiz::TMulTable> missed;
    std::vector<quiz::TMulTable> askedFromMissed; // the missed questions a test of them was built from
    std::vector<quiz::TMulTable> questionSet;     // of the test prepared, running or paused, as answered
    bool questionSetPending = true;               // prepared anew since the set was last taken
    QStringList messages;
    QStringList linksOpened; // the scheme of each address handed to the desktop
    QStringList broken;      // rules the window was seen to break where the model takes its word

    ExpectedWindow();
    QString countdown() const;
    LabelLook countdownLook() const;
    bool canTakeFocus(const QString& element) const;

private:
    void applyAction(const LearnerAction& action);
    void clickButton(const QString& name);
    void key(const LearnerAction& action);
    void focusedElementKey(int key, Qt::KeyboardModifiers modifiers);
    void moveCurrentCell(int key);
    void tabbedIntoView();
    QSize viewSize(const QString& view) const;
    void clearLog();
    void activate(const QString& element);
    void character(QChar typed);
    void keypad(int command);
    void enter();
    void startTest();
    void stopOrResume();
    void clearAll();
    void select(int item);
    void pick(const QString& list, int item);
    void tickBox(const QString& name);
    void showPageByUser(int shown);
    void showPage(int shown);
    void wheel(const QString& element, int notches);
    void testClockTick();

    const quiz::TMulTable& showing() const;
    bool enabled(const QString& element) const;
    void focusEnterOnLearnPage();
    void loseFocusIfDisabled();
    void prepare();
    void resetToPrepared();
    void finish();
    void showIdleTestTime();
};
