// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The engine's side of a running test: marking what was typed, moving on, and counting ticks.

#include "QuizEngine.h"

#include <QtTest>

using quiz::MarkResult;
using quiz::QuizEngine;
using quiz::TestSettings;

namespace {

// A started test whose every question is 7 x 8, with the given limit in seconds.
QuizEngine runningSevenTimesEight(int count, int limitSeconds = 300)
{
    // The constant seed has no effect on the questions, since the range below allows a single
    // value.
    QuizEngine engine([] { return 1u; });
    TestSettings chosen;
    chosen.selection = 2;
    chosen.randomFactor = 7;
    // Kind 2 takes 7 as the first factor and draws the second from 8..8, so the product is 56 at
    // every position.
    chosen.rangeFrom = chosen.rangeTo = 8;
    chosen.count = count;
    // Splits the limit into the fields that prepareTest() adds up again: 39599 becomes 10 h, 59
    // min and 59 s.
    chosen.hours = limitSeconds / 3600;
    chosen.minutes = limitSeconds % 3600 / 60;
    chosen.seconds = limitSeconds % 60;
    engine.prepareTest(chosen);
    engine.start();
    return engine;
}

} // namespace

// Lets Qt's meta-type system carry the enum, as the test's data columns require. The macro must
// stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(MarkResult)

class TestLifeTest : public QObject {
    Q_OBJECT
private slots:
    void marking_data();
    void marking();
    void advanceStopsAtTheLastQuestion();
    void ticksCountTheQuestionAndTheLimit();
    void overrunGoesOnFarBeyondTheLimit();
};

void TestLifeTest::marking_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<MarkResult>("result");
    QTest::addColumn<int>("stored");
    QTest::newRow("right") << "56" << MarkResult::Correct << 56;
    QTest::newRow("leading zeros") << "0056" << MarkResult::Correct << 56;
    QTest::newRow("wrong") << "54" << MarkResult::Wrong << 54;
    QTest::newRow("zero") << "0" << MarkResult::Wrong << 0;
    // The last value that still fits 32 bits is a number and merely wrong; one more, below, is no
    // number and must leave the question unanswered.
    QTest::newRow("largest integer") << "2147483647" << MarkResult::Wrong << 2147483647;
    QTest::newRow("empty") << "" << MarkResult::Empty << -1;
    QTest::newRow("above the largest integer") << "2147483648" << MarkResult::NotANumber << -1;
    QTest::newRow("eleven nines") << "99999999999" << MarkResult::NotANumber << -1;
    QTest::newRow("not digits") << "5a" << MarkResult::NotANumber << -1;
}

void TestLifeTest::marking()
{
    QFETCH(QString, typed);
    QFETCH(MarkResult, result);
    QFETCH(int, stored);
    QuizEngine engine = runningSevenTimesEight(3);
    QCOMPARE(engine.mark(typed.toStdString()), result);
    const quiz::QuizState& s = engine.state();
    QCOMPARE(s.ArrayTable[0].S, stored);
    QCOMPARE(s.ArrayTable[0].Ico, result == MarkResult::Wrong ? 1 : 0);
    QCOMPARE(s.Correct, result == MarkResult::Correct ? 1 : 0);
    QCOMPARE(s.inCorrect, result == MarkResult::Wrong ? 1 : 0);
    QCOMPARE(s.ArrayForgetTable.size(), std::size_t(result == MarkResult::Wrong ? 1 : 0));
    QCOMPARE(s.ActMultiplication, 0); // marking does not move on
}

void TestLifeTest::advanceStopsAtTheLastQuestion()
{
    QuizEngine engine = runningSevenTimesEight(3);
    // Brings CountTime to 1, so that the reset by advance() can be seen.
    engine.tick();
    QCOMPARE(engine.progress().left, 2);
    QVERIFY(engine.advance());
    QCOMPARE(engine.state().CountTime, 0);
    QVERIFY(engine.advance());
    QCOMPARE(engine.progress().current, 3);
    QCOMPARE(engine.progress().left, 0);
    QVERIFY(!engine.advance());
    // The refused move leaves the index on the last question, so currentQuestion() stays valid.
    QCOMPARE(engine.state().ActMultiplication, 2);
}

void TestLifeTest::ticksCountTheQuestionAndTheLimit()
{
    QuizEngine engine = runningSevenTimesEight(3, 300);
    quiz::ClockReading reading;
    // The 300th tick reads 0 seconds and is not yet exceeded; the overrun begins with the 301st.
    for (int tick = 1; tick <= 300; ++tick) {
        reading = engine.tick();
        QVERIFY(!reading.exceeded);
        QCOMPARE(reading.seconds, 300 - tick);
    }
    reading = engine.tick();
    QVERIFY(reading.exceeded);
    QCOMPARE(reading.seconds, 1);
    // Nothing advanced in between, so the question's count covers all 301 ticks and runs on past
    // the limit.
    QCOMPARE(engine.state().CountTime, 301);
    QCOMPARE(engine.state().Remained, -1);
}

void TestLifeTest::overrunGoesOnFarBeyondTheLimit()
{
    QuizEngine engine = runningSevenTimesEight(3, 10 * 3600 + 59 * 60 + 59);
    quiz::ClockReading reading;
    // 360000 ticks against a limit of 39599 seconds leave an overrun of 320401.
    for (int tick = 0; tick < 100 * 3600; ++tick)
        reading = engine.tick();
    QVERIFY(reading.exceeded);
    QCOMPARE(reading.seconds, qint64(100 * 3600 - (10 * 3600 + 59 * 60 + 59)));
    QCOMPARE(engine.state().CountTime, qint64(100 * 3600));
}

QTEST_APPLESS_MAIN(TestLifeTest)
#include "tst_testlife.moc"
