#pragma once

#include "LearnerAction.h"
#include "MulTable.h"
#include "QuizEngine.h"
#include "RunState.h"
#include "platform/StyledLabel.h"

#include <QStringList>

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
};

// A row the log should hold. A header row's date and time come from the wall clock and are not
// predicted: only its test number is.
struct ExpectedRow {
    int image = -1;
    QStringList texts;
    bool header = false;
};

// What the window should show, worked out from the learner's actions alone: a small model of the
// program's rules that the random-sequence test holds the real window to after every step. It
// knows no widget. Where the window itself decides, the caller says what it saw just before the
// action: which element had the focus (it decides what Enter and space do) and which question was
// showing (the engine's random draw).
class ExpectedWindow {
public:
    // Call before the action reaches the window: a message box it opens may bring more steps.
    void apply(const LearnerAction& action, const FocusTarget& focus, const quiz::TMulTable& showing);

    RunState state = RunState::Prepared;
    int page = 0;
    int selection = 0;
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
    QString testTime;    // the test time line on the Result page
    LabelLook testTimeLook;
    std::vector<ExpectedRow> rows;
    std::vector<quiz::TMulTable> missed;
    std::vector<quiz::TMulTable> askedFromMissed; // the missed questions a test of them was built from
    QStringList messages;

    ExpectedWindow();
    QString countdown() const;
    LabelLook countdownLook() const;

private:
    void clickButton(const QString& name, const quiz::TMulTable& showing);
    void key(const LearnerAction& action, const FocusTarget& focus, const quiz::TMulTable& showing);
    void spaceOn(const FocusTarget& focus, const quiz::TMulTable& showing);
    void character(QChar typed, const quiz::TMulTable& showing);
    void keypad(int command, const quiz::TMulTable& showing);
    void enter(const quiz::TMulTable& showing);
    void startTest();
    void stopOrResume();
    void clearAll();
    void select(int item);
    void pick(const QString& list, int item);
    void tickBox(const QString& name);
    void showPageByUser(int shown);
    void testClockTick();

    void prepare();
    void resetToPrepared();
    void finish();
    void showIdleTestTime();
};
