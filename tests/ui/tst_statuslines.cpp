// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The wording of every status line and log text, piece by piece, blanks included.

#include "ExpectedTexts.h"
#include "Looks.h"
#include "QuizEngine.h"
#include "StatusLines.h"

#include <QtTest>

// Calls the text and look functions directly, with no window, and compares whole strings, so a
// changed blank or separator fails. Durations, counts and scores are plain arguments, and the date
// and time functions take their locale as an argument instead of relying on the default one. The
// time zone test is the one that reads a setting of the machine, its local zone. The table-driven
// tests put their inputs and the expected text in one row, often in pairs on either side of a
// boundary.
class StatusLinesTest : public QObject {
    Q_OBJECT
private slots:
    void durationText_data();
    void durationText();
    void testKindLine_data();
    void testKindLine();
    void countScoreAndTimeLines();
    void countdownAndTestTimeForms();
    void summaryLine_data();
    void summaryLine();
    void questionAndAnswerTexts();
    void flashingSwapsRedAndYellow();
    void regionalTimesCarryNoTimeZone_data();
    void regionalTimesCarryNoTimeZone();
    void headerDateAndTime_data();
    void headerDateAndTime();
};

void StatusLinesTest::durationText_data()
{
    // Qt Test insists that a streamed value has exactly the column's type, which is why the
    // seconds are written as qint64 in each row.
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00 : 00 : 00";
    QTest::newRow("nine seconds") << qint64(9) << "00 : 00 : 09";
    QTest::newRow("59 s") << qint64(59) << "00 : 00 : 59";
    // The carries are tested from both sides: 59 to 60 seconds here, 3599 to 3600 below. 75
    // seconds splits into 1 * 60 + 15.
    QTest::newRow("60 s") << qint64(60) << "00 : 01 : 00";
    QTest::newRow("75 s") << qint64(75) << "00 : 01 : 15";
    QTest::newRow("3599 s") << qint64(3599) << "00 : 59 : 59";
    QTest::newRow("3600 s") << qint64(3600) << "01 : 00 : 00";
    // The longest time the settings lists can give, 39599 seconds: their last items are 10 hours,
    // 59 minutes and 59 seconds.
    QTest::newRow("largest limit") << qint64(10 * 3600 + 59 * 60 + 59) << "10 : 59 : 59";
    // Two digits are the least width of the hours, not the greatest, so larger values must grow
    // instead of being cut or wrapped.
    QTest::newRow("100 hours are not cut") << qint64(100 * 3600) << "100 : 00 : 00";
    // 70000 hours do not fit into 16 bits, so a narrower hour count would show a wrong number. The
    // 61 extra seconds check that minutes and seconds still come out right.
    QTest::newRow("beyond 65535 hours") << qint64(70000) * 3600 + 61 << "70000 : 01 : 01";
}

void StatusLinesTest::durationText()
{
    QFETCH(qint64, seconds);
    QTEST(DurationText(seconds), "text");
}

void StatusLinesTest::testKindLine_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<QString>("text");
    QTest::newRow("random x random") << 0 << "Test: Random Number x Random Number";
    QTest::newRow("selected x serial: blank after the bracket only") << 1 << "Test: [ 7] Selected Number x Serial Number";
    QTest::newRow("selected x random names the second list") << 2 << "Test: [ 12] Selected Number x Random Number";
    QTest::newRow("missed questions") << 3 << "Test: From Incorrect Answers";
}

void StatusLinesTest::testKindLine()
{
    QFETCH(int, selection);
    // Both numbers are passed for each kind and differ on purpose: the text shows which one was
    // used. Kind 1 must show 7, kind 2 must show 12, and kinds 0 and 3 neither.
    QTEST(TestKindLine(selection, "7", "12"), "text");
}

void StatusLinesTest::countScoreAndTimeLines()
{
    QCOMPARE(CountLine("20", 20), QString("Number of Tests / Left: [ 20 / 20 ]"));
    QCOMPARE(CountLine("20", 0), QString("Number of Tests / Left: [ 20 / 0 ]"));
    QCOMPARE(ScoreLine(0, 0), QString("Correct / Incorrect: [ 0 / 0 ]"));
    QCOMPARE(ScoreLine(18, 2), QString("Correct / Incorrect: [ 18 / 2 ]"));
    // The parts arrive as texts already two digits wide, as the time lists hold them, whereas
    // DurationText pads numbers itself.
    QCOMPARE(PlannedTimeLine("00", "05", "00"), QString("Test Time: 00 : 05 : 00"));
}

void StatusLinesTest::countdownAndTestTimeForms()
{
    QCOMPARE(CountdownLine::idle(), QString("Press Start"));
    // One second into a five-minute test: 300 - 1 = 299 = 4 * 60 + 59.
    QCOMPARE(CountdownLine::left(299), QString("Left: 00 : 04 : 59"));
    QCOMPARE(CountdownLine::exceeded(1), QString("Exceeded by: 00 : 00 : 01"));
    const QString planned = PlannedTimeLine("00", "05", "00");
    // The running form is the planned time, " / " and the countdown text, whether time is left or
    // exceeded. A change to the countdown's wording therefore shows up in both lines.
    QCOMPARE(TestTimeLine::running(planned, CountdownLine::left(299)),
             QString("Test Time: 00 : 05 : 00 / Left: 00 : 04 : 59"));
    QCOMPARE(TestTimeLine::running(planned, CountdownLine::exceeded(1)),
             QString("Test Time: 00 : 05 : 00 / Exceeded by: 00 : 00 : 01"));
}

void StatusLinesTest::summaryLine_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("correct");
    QTest::addColumn<int>("incorrect");
    QTest::addColumn<QString>("text");
    // The current question is not counted as left, so current and left add up to the total: 1 + 19
    // here and 20 + 0 in the row below.
    QTest::newRow("prepared 20-question test") << 1 << 19 << 0 << 0 << "Total/Current/Left: 20/1/19 | Correct/Incorrect: 0/0";
    QTest::newRow("after the last answer") << 20 << 0 << 18 << 2 << "Total/Current/Left: 20/20/0 | Correct/Incorrect: 18/2";
}

void StatusLinesTest::summaryLine()
{
    QFETCH(int, current);
    QFETCH(int, left);
    QFETCH(int, correct);
    QFETCH(int, incorrect);
    // The braces fill the fields in the order total, current, left, correct, incorrect. They are
    // all numbers, so swapped fields would still compile and only the text would show it.
    QTEST(SummaryLine({20, current, left, correct, incorrect}), "text");
}

void StatusLinesTest::questionAndAnswerTexts()
{
    QCOMPARE(QuestionText(7, 8), QString("7 x 8 ="));
    QCOMPARE(AnswerText(7, 8, 56), QString("7 x 8 = 56"));
    QCOMPARE(AnswerText(1, 7, 7), QString("1 x 7 = 7"));
    // These placeholders are the same texts that the start-up test expects in Edit1 and Edit2.
    QCOMPARE(QuestionDisplay::idleQuestion(), QString("A x B ="));
    QCOMPARE(QuestionDisplay::IdleAnswer, QString("C"));
}

void StatusLinesTest::flashingSwapsRedAndYellow()
{
    // Each look is worked out from the one before it, so flashing needs no counter: the idle look
    // leads to red and yellow, that one to the two swapped, and the third call must return to the
    // first, closing a cycle of two.
    const LabelLook first = Looks::exceeded(Looks::Idle);
    QCOMPARE(first, (LabelLook{Looks::Red, Looks::Yellow, false}));
    const LabelLook second = Looks::exceeded(first);
    QCOMPARE(second, (LabelLook{Looks::Yellow, Looks::Red, false}));
    QCOMPARE(Looks::exceeded(second), first);
}

void StatusLinesTest::regionalTimesCarryNoTimeZone_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("C") << QLocale::c();
    QTest::newRow("English, US") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("Japanese") << QLocale(QLocale::Japanese, QLocale::Japan);
}

void StatusLinesTest::regionalTimesCarryNoTimeZone()
{
    QFETCH(QLocale, locale);
    const QTime time(14, 7, 9);
    const QString text = ClockText(time, locale);
    // Only minutes and seconds are looked for, since 14 o'clock may be written as 14 or as 2
    // depending on the locale. Both are below 10 here, so a lost leading zero is noticed.
    QVERIFY2(text.contains("07") && text.contains("09"), qPrintable(text));
    // The abbreviation of the machine's own zone depends on the date, as summer time can change
    // it, so a full date is needed to get it.
    const QString zone = QDateTime(QDate(2026, 12, 17), time).timeZoneAbbreviation();
    QVERIFY2(!text.contains(zone), qPrintable(text + " shows the time zone " + zone));
    // Taking a time zone out of a format can leave the blank that separated it; this catches such
    // a blank at either end.
    QCOMPARE(text, text.trimmed());
}

void StatusLinesTest::headerDateAndTime_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("text");
    const QLocale c = QLocale::c();
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale japanese(QLocale::Japanese, QLocale::Japan);
    // Without regional settings the month is a number, not an English name.
    QTest::newRow("C: numeric date") << c << QTime(3, 36, 40) << "2026-12-17 03:36:40";
    // The time is left out at exactly 00:00:00 and back one second later, so the midnight rows
    // come in pairs with a 00:00:01 row.
    QTest::newRow("C: midnight, the date alone") << c << QTime(0, 0, 0) << "2026-12-17";
    QTest::newRow("C: one second past midnight") << c << QTime(0, 0, 1) << "2026-12-17 00:00:01";
    QTest::newRow("POSIX is the C locale") << QLocale("POSIX") << QTime(23, 59, 59) << "2026-12-17 23:59:59";
    QTest::newRow("German: its own short date") << german << QTime(3, 36, 40) << "17.12.26 03:36:40";
    QTest::newRow("German: midnight, the date alone") << german << QTime(0, 0, 0) << "17.12.26";
    QTest::newRow("German: one second past midnight") << german << QTime(0, 0, 1) << "17.12.26 00:00:01";
    // 15:36:40 becomes 3:36:40 PM. The blank before PM comes from ExpectedText, not from a
    // literal, because it need not be an ordinary space.
    QTest::newRow("English, US: month first, twelve hours") << american << QTime(15, 36, 40)
                                                               << "12/17/26 3:36:40" + ExpectedText::usBlankBeforeAmPm() + "PM";
    QTest::newRow("Japanese: year first, time with its unit signs") << japanese << QTime(3, 36, 40) << "2026/12/17 3時36分40秒";
}

void StatusLinesTest::headerDateAndTime()
{
    QFETCH(QLocale, locale);
    QFETCH(QTime, time);
    // The date is the same for all rows. Its day, 17, cannot be a month, so the order of day and
    // month is plain in each expected text: 17.12.26 against 12/17/26.
    QTEST(HeaderDateTime(QDateTime(QDate(2026, 12, 17), time), locale), "text");
}

// The functions under test need no application object, so none is created and the test runs
// without a display.
QTEST_APPLESS_MAIN(StatusLinesTest)
#include "tst_statuslines.moc"
