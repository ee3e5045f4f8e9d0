// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The two clocks, driven by fired ticks: the countdown and its mirror on the Result page, the
// flashing overrun, the stop on time-out, the time spent on each question, the pause that loses
// the part of a second, and the wall clock in every state.

#include "RunState.h"

#include <QTimer>

namespace {

// Chooses the limit h : m : s and whether the test stops when it is exceeded, then starts a test.
void startWithLimit(FormFixture& f, int hours, int minutes, int seconds, bool stop = true)
{
    f.pick("ComboTestH", hours);
    f.pick("ComboTestM", minutes);
    f.pick("ComboTestS", seconds);
    if (!stop)
        f.tickBox("CheckBox3");
    f.askOnly(7, 8, 5);
    f.startTest();
}

LabelLook look(const FormFixture& f, const char* name)
{
    return f.get<StyledLabel>(name)->look();
}

} // namespace

class ClockTest : public QObject {
    Q_OBJECT
private slots:
    void fiveMinutesCountDownTickByTickAndStop();
    void tenHourLimitCountsDownToTheStop();
    void aLimitOfZeroStopsAtTheFirstTick();
    void theOverrunFlashesWhileTheTestGoesOn();
    void aPauseFreezesTheFlashing();
    void aPauseLosesThePartOfASecond();
    void timeSpentOnEachQuestion_data();
    void timeSpentOnEachQuestion();
    void theWallClockTicksInEveryState();
    void theRealTimersDriveBothClocks();
    void theTestClockKeepsItsSecondToTheMillisecond();
};

void ClockTest::fiveMinutesCountDownTickByTickAndStop()
{
    FormFixture f;
    startWithLimit(f, 0, 5, 0);
    QCOMPARE(f.text("Label5"), QString("Press Start"));
    for (int tick = 1; tick <= 300; ++tick) {
        f.tick();
        const QString left = "Left: " + ExpectedText::duration(300 - tick);
        QCOMPARE(f.text("Label5"), left);
        QCOMPARE(f.text("Label23"), "Test Time: 00 : 05 : 00 / " + left);
    }
    QCOMPARE(f.text("Label5"), QString("Left: 00 : 00 : 00"));
    QCOMPARE(look(f, "Label5"), Rgb::GreenLine);
    QCOMPARE(look(f, "Label23"), Rgb::GreenLine);
    QVERIFY_STATE(f, RunState::Running);

    f.tick();
    QVERIFY_STATE(f, RunState::Prepared);
    QCOMPARE(f.page(), 1);
    QCOMPARE(f.text("Label23"), QString("Test Time: 00 : 05 : 00 / Exceeded by: 00 : 00 : 01"));
    QCOMPARE(look(f, "Label23"), Rgb::RedWithYellow);
    QCOMPARE(f.text("Label24"), QString("Total/Current/Left: 5/1/4 | Correct/Incorrect: 0/0"));
}

void ClockTest::tenHourLimitCountsDownToTheStop()
{
    FormFixture f;
    startWithLimit(f, 10, 59, 59);
    f.tick();
    QCOMPARE(f.text("Label5"), QString("Left: 10 : 59 : 58"));
    f.tick(39598);
    QCOMPARE(f.text("Label5"), QString("Left: 00 : 00 : 00"));
    QCOMPARE(f.state().CountTime, 39599);
    f.tick();
    QVERIFY_STATE(f, RunState::Prepared);
    QCOMPARE(f.text("Label23"), QString("Test Time: 10 : 59 : 59 / Exceeded by: 00 : 00 : 01"));
}

void ClockTest::aLimitOfZeroStopsAtTheFirstTick()
{
    FormFixture f;
    startWithLimit(f, 0, 0, 0);
    f.tick();
    QVERIFY_STATE(f, RunState::Prepared);
    QCOMPARE(f.text("Label23"), QString("Test Time: 00 : 00 : 00 / Exceeded by: 00 : 00 : 01"));
    QCOMPARE(f.text("Label5"), QString("Press Start"));
}

void ClockTest::theOverrunFlashesWhileTheTestGoesOn()
{
    FormFixture f;
    startWithLimit(f, 0, 0, 0, false);
    for (int tick = 1; tick <= 10; ++tick) {
        f.tick();
        const LabelLook expected = tick % 2 ? Rgb::RedWithYellow : Rgb::YellowWithRed;
        QCOMPARE(look(f, "Label5"), expected);
        QCOMPARE(look(f, "Label23"), expected);
        QCOMPARE(f.text("Label5"), "Exceeded by: " + ExpectedText::duration(tick));
    }
    QCOMPARE(f.text("Label23"), QString("Test Time: 00 : 00 : 00 / Exceeded by: 00 : 00 : 10"));
    QVERIFY_STATE(f, RunState::Running);
    f.typeText("56"); // answers are still taken
    f.type(Qt::Key_Return);
    QCOMPARE(f.state().Correct, 1);
}

void ClockTest::aPauseFreezesTheFlashing()
{
    FormFixture f;
    startWithLimit(f, 0, 0, 0, false);
    f.tick(3);
    QCOMPARE(look(f, "Label5"), Rgb::RedWithYellow);
    f.click("Button15");
    QCOMPARE(look(f, "Label5"), Rgb::RedWithYellow);
    QCOMPARE(f.text("Label5"), QString("Exceeded by: 00 : 00 : 03"));
    f.click("Button15");
    f.tick();
    QCOMPARE(look(f, "Label5"), Rgb::YellowWithRed);
    QCOMPARE(f.text("Label5"), QString("Exceeded by: 00 : 00 : 04"));
}

void ClockTest::aPauseLosesThePartOfASecond()
{
    FormFixture f;
    startWithLimit(f, 0, 5, 0);
    f.tick(150);
    QCOMPARE(f.text("Label5"), QString("Left: 00 : 02 : 30"));
    auto* period = f.get<TickTimer>("Timer1")->findChild<QTimer*>();
    f.click("Button15");
    QVERIFY(!period->isActive());
    f.releaseClocks(); // the real second, for the resume alone
    f.click("Button15");
    QVERIFY(period->remainingTime() > 900); // a fresh second from the resume
    f.holdClocks();
    f.tick();
    QCOMPARE(f.text("Label5"), QString("Left: 00 : 02 : 29"));
}

void ClockTest::timeSpentOnEachQuestion_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("logged");
    QTest::newRow("before the first tick") << 0 << "00 : 00 : 00";
    QTest::newRow("three ticks") << 3 << "00 : 00 : 03";
    QTest::newRow("75 ticks") << 75 << "00 : 01 : 15";
    QTest::newRow("an hour") << 3600 << "01 : 00 : 00";
}

void ClockTest::timeSpentOnEachQuestion()
{
    QFETCH(int, ticks);
    FormFixture f;
    startWithLimit(f, 10, 0, 0);
    f.tick(5);
    f.answer("56"); // the second question starts at 0
    f.tick(ticks);
    f.click("Button15");
    f.click("Button15"); // a pause counts nothing
    f.answer("56");
    QCOMPARE(f.row(1).texts.value(3), QString("00 : 00 : 05"));
    QTEST(f.row(2).texts.value(3), "logged");
}

void ClockTest::theWallClockTicksInEveryState()
{
    FormFixture f;
    auto* wall = f.get<TickTimer>("Timer2");
    auto shows = [&f, wall] {
        f.get<StyledLabel>("Label8")->setText("Time");
        wall->fire();
        return f.text("Label8") != "Time";
    };
    QVERIFY(wall->isEnabled());
    QVERIFY(shows());
    f.startTest();
    QVERIFY(wall->isEnabled() && shows());
    f.click("Button15");
    QVERIFY(wall->isEnabled() && shows());
}

// A coarse timer may move a tick by up to 5 % to save wake-ups: the first second of a test, or of
// a question, could then last 950 ms or 1050 ms. The wall clock may be coarse; the test clock not.
void ClockTest::theTestClockKeepsItsSecondToTheMillisecond()
{
    FormFixture f;
    QCOMPARE(f.get<TickTimer>("Timer1")->findChild<QTimer*>()->timerType(), Qt::PreciseTimer);
}

// Every other test fires the ticks itself; here the timers' own seconds must arrive.
void ClockTest::theRealTimersDriveBothClocks()
{
    FormFixture f;
    f.releaseClocks();
    f.startTest();
    QTRY_VERIFY_WITH_TIMEOUT(f.text("Label5").startsWith("Left: 00 : 04 : 5"), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(f.text("Label8") != "Time", 5000);
}

QTEST_MAIN(ClockTest)
#include "tst_clock.moc"
