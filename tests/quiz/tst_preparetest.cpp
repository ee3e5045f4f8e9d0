// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Building a test from the settings: every kind of test, the range rules, the question count,
// and the rule that keeps random pairs unique, including pairs left over from the previous test.

#include "QuizEngine.h"

#include <QtTest>

#include <set>
#include <utility>

using quiz::QuizEngine;
using quiz::TestSettings;
using quiz::TMulTable;

namespace {

using Pair = std::pair<int, int>;

// Fields not set here keep their defaults: both chosen numbers 12 and a limit of five minutes.
TestSettings settings(int selection, int from, int to, int count)
{
    TestSettings made;
    made.selection = selection;
    made.rangeFrom = from;
    made.rangeTo = to;
    made.count = count;
    return made;
}

QuizEngine seededEngine(std::uint32_t seed = 7)
{
    // Each call hands out the next seed: with 7 the constructor takes 7, the first prepareTest() 8
    // and the second 9. Runs are repeatable, yet successive tests of one engine draw differently.
    return QuizEngine([seed]() mutable { return seed++; });
}

// The set drops repeats, so its size equals the question count only when all pairs differ. Order
// matters: 3 x 4 and 4 x 3 are two pairs.
std::set<Pair> pairsOf(const quiz::TMulTableArray& questions)
{
    std::set<Pair> pairs;
    for (const TMulTable& q : questions)
        pairs.insert({q.X, q.Y});
    return pairs;
}

// Misses the given questions, in order, each in a test of its own.
void miss(QuizEngine& engine, const QList<Pair>& missed)
{
    for (const Pair& pair : missed) {
        // A range of one value fixes the random factor, so the pair {4, 6} always gives 4 x 6. Two
        // questions are built, but only the first is answered.
        TestSettings only = settings(2, pair.second, pair.second, 2);
        only.randomFactor = pair.first;
        engine.prepareTest(only);
        engine.start();
        // The products of the pairs passed in stay far below 999 (19 x 19 is 361), so this answer
        // is wrong for each of them.
        QCOMPARE(engine.mark("999"), quiz::MarkResult::Wrong);
    }
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. Each test builds its own engines, so no state passes from one to the
// next.
class PrepareTestTest : public QObject {
    Q_OBJECT
private slots:
    void everyQuestionIsFreshAndTheTestIsPrepared_data();
    void everyQuestionIsFreshAndTheTestIsPrepared();
    void randomPairsAreUniqueWhenTheRangeAllows_data();
    void randomPairsAreUniqueWhenTheRangeAllows();
    void aSingleProductRangeRepeatsItsPair();
    void serialRunsFromOneToToAndWraps_data();
    void serialRunsFromOneToToAndWraps();
    void selectedTimesRandomUsesTheSecondChosenNumber();
    void missedQuestionsAreAskedInTheOrderMissed();
    void withoutMissedQuestionsOrAKnownKindTheTestIsRandomPairs_data();
    void withoutMissedQuestionsOrAKnownKindTheTestIsRandomPairs();
    void pairsOfThePreviousTestAtOrAfterAPositionAreAvoided();
    void zeroFilledEntriesBlockZeroTimesZero();
    void drawsCoverTheWholeRangeInclusive();
    void theGeneratorIsReseededAtEveryPreparation();
};

void PrepareTestTest::everyQuestionIsFreshAndTheTestIsPrepared_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<qint64>("limit");
    QTest::newRow("defaults: random pairs, five minutes") << 0 << 0 << 5 << 0 << qint64(300);
    QTest::newRow("serial, no time at all") << 1 << 0 << 0 << 0 << qint64(0);
    // 10 * 3600 + 59 * 60 + 59 = 39599.
    QTest::newRow("selected x random, the largest limit") << 2 << 10 << 59 << 59 << qint64(39599);
}

void PrepareTestTest::everyQuestionIsFreshAndTheTestIsPrepared()
{
    QFETCH(int, selection);
    QuizEngine engine = seededEngine();
    TestSettings chosen = settings(selection, 0, 12, 20);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    chosen.hours = hours;
    chosen.minutes = minutes;
    chosen.seconds = seconds;
    // A test under way first, so that preparing must really reset it.
    engine.prepareTest(chosen);
    // Each step leaves something to undo: start() sets IsRunning, tick() lowers Remained, the
    // wrong answer raises inCorrect and adds a miss, and advance() moves the index to 1.
    engine.start();
    engine.tick();
    QVERIFY(engine.mark("1000") == quiz::MarkResult::Wrong);
    engine.advance();

    engine.prepareTest(chosen);
    const quiz::QuizState& s = engine.state();
    QCOMPARE(s.ArrayTable.size(), std::size_t(20));
    QCOMPARE(s.ActLengthTable, 20);
    QCOMPARE(s.ActMultiplication, 0);
    QCOMPARE(s.Correct, 0);
    QCOMPARE(s.inCorrect, 0);
    QCOMPARE(s.CountTime, qint64(0));
    QFETCH(qint64, limit);
    QCOMPARE(qint64(s.Remained), limit);
    QVERIFY(!s.IsRunning);
    QCOMPARE(s.ArrayForgetTable.size(), std::size_t(1)); // preparing never forgets a miss
    for (const TMulTable& q : s.ArrayTable) {
        QCOMPARE(q.S, -1);
        QCOMPARE(q.CS, q.X * q.Y);
        QCOMPARE(q.Ico, 0);
        // In the serial row, twenty questions up to 12 run 1..12 and then 1..8, so the second
        // factor stays within 12 there too.
        QVERIFY(q.X >= 0 && q.X <= 20 && q.Y >= 0 && q.Y <= 12);
    }
}

void PrepareTestTest::randomPairsAreUniqueWhenTheRangeAllows_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<bool>("unique");
    QTest::newRow("defaults 0..12, 20 questions: 169 pairs") << 0 << 12 << 20 << 0 << 12 << true;
    QTest::newRow("0..10, 100 questions: 121 pairs > 100") << 0 << 10 << 100 << 0 << 10 << true;
    // 100 > 100 is false, so the engine draws without looking for repeats. The row therefore
    // checks only the limits of the factors.
    QTest::newRow("0..9, 100 questions: 100 pairs is not more than 100") << 0 << 9 << 100 << 0 << 9 << false;
    // Exchanged, the range spans 10 values, and 100 pairs are enough for 50 unique questions.
    QTest::newRow("From 12 To 3 is the range 3..12") << 12 << 3 << 50 << 3 << 12 << true;
    // The tightest case: a new array is zero-filled, which blocks 0 x 0 up to the last position.
    // The three questions are therefore 0 x 1, 1 x 0 and 1 x 1 in some order.
    QTest::newRow("0..1, 3 questions: 4 pairs") << 0 << 1 << 3 << 0 << 1 << true;
}

void PrepareTestTest::randomPairsAreUniqueWhenTheRangeAllows()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(int, count);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(bool, unique);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        QuizEngine engine = seededEngine(seed);
        engine.prepareTest(settings(0, from, to, count));
        const auto& questions = engine.state().ArrayTable;
        for (const TMulTable& q : questions) {
            QVERIFY2(q.X >= low && q.X <= high && q.Y >= low && q.Y <= high, "a factor outside the range");
        }
        if (unique)
            QCOMPARE(pairsOf(questions).size(), questions.size());
    }
}

void PrepareTestTest::aSingleProductRangeRepeatsItsPair()
{
    QuizEngine engine = seededEngine();
    // One possible pair for twenty questions: 1 > 20 is false, so the uniqueness rule is off. With
    // it on, the redraw loop would never find a free pair.
    engine.prepareTest(settings(0, 5, 5, 20));
    QCOMPARE(engine.state().ArrayTable.size(), std::size_t(20));
    for (const TMulTable& q : engine.state().ArrayTable)
        QCOMPARE(q, (TMulTable{5, 5, -1, 25, 0}));
}

void PrepareTestTest::serialRunsFromOneToToAndWraps_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QList<int>>("serials");
    // The exchange makes 4 the upper end, so the serial wraps after 4 and not after 3.
    QTest::newRow("From 4 To 3 exchanged; the serial ignores From") << 4 << 3 << QList<int>{1, 2, 3, 4, 1, 2, 3, 4};
    // The serial is 2 after each question, which is above 0, so it goes back to 1 before the next
    // one.
    QTest::newRow("To 0: every serial is 1") << 0 << 0 << QList<int>{1, 1, 1, 1, 1, 1, 1, 1};
    QTest::newRow("To 20 is never reached by eight questions") << 0 << 20 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("To 3, From 2") << 2 << 3 << QList<int>{1, 2, 3, 1, 2, 3, 1, 2};
}

void PrepareTestTest::serialRunsFromOneToToAndWraps()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QList<int>, serials);
    QuizEngine engine = seededEngine();
    TestSettings chosen = settings(1, from, to, 8);
    // Two different chosen numbers, so that taking the wrong one shows: the serial kind must use
    // 7, never 9.
    chosen.serialFactor = 7;
    chosen.randomFactor = 9;
    engine.prepareTest(chosen);
    QList<int> seen;
    for (const TMulTable& q : engine.state().ArrayTable) {
        QCOMPARE(q.X, 7);
        seen.append(q.Y);
    }
    QCOMPARE(seen, serials);
}

void PrepareTestTest::selectedTimesRandomUsesTheSecondChosenNumber()
{
    QuizEngine engine = seededEngine();
    // The range 2..2 leaves the draw no choice, so whole questions can be compared: 9 x 2 with
    // product 18.
    TestSettings chosen = settings(2, 2, 2, 10);
    chosen.serialFactor = 7;
    chosen.randomFactor = 9;
    engine.prepareTest(chosen);
    for (const TMulTable& q : engine.state().ArrayTable)
        QCOMPARE(q, (TMulTable{9, 2, -1, 18, 0}));
}

void PrepareTestTest::missedQuestionsAreAskedInTheOrderMissed()
{
    // Not the same read backwards, a pair missed twice, and factors that differ, so that questions
    // asked in reverse, a repeat dropped or factors exchanged all show.
    QuizEngine engine = seededEngine();
    miss(engine, {{4, 6}, {8, 7}, {4, 6}, {3, 9}});
    QCOMPARE(engine.state().ArrayForgetTable.size(), std::size_t(4));
    for (const TMulTable& missed : engine.state().ArrayForgetTable) {
        // The typed 999 is not kept with the miss; the entry is already in the state of an
        // unanswered question.
        QCOMPARE(missed.S, -1);
        QCOMPARE(missed.Ico, 0);
        QCOMPARE(missed.CS, missed.X * missed.Y);
    }

    // Neither the count of 50 nor the range may have an effect here: 50 would read past the four
    // misses, and the questions come from the list alone.
    engine.prepareTest(settings(3, 0, 12, 50));
    const quiz::QuizState& s = engine.state();
    QCOMPARE(s.ActLengthTable, 4);
    QCOMPARE(s.ArrayTable, (quiz::TMulTableArray{{4, 6, -1, 24, 0}, {8, 7, -1, 56, 0}, {4, 6, -1, 24, 0},
                                                 {3, 9, -1, 27, 0}}));
}

void PrepareTestTest::withoutMissedQuestionsOrAKnownKindTheTestIsRandomPairs_data()
{
    QTest::addColumn<int>("selection");
    QTest::addColumn<QList<Pair>>("missed");
    QTest::addColumn<bool>("forgetFirst");
    QTest::newRow("missed questions chosen before any was missed") << 3 << QList<Pair>{} << false;
    // Emptying the list must bring back the random kind. These pairs lie outside 0..3, so a
    // leftover miss would fail the range check.
    QTest::newRow("missed questions chosen after the list was emptied") << 3 << QList<Pair>{{19, 19}, {18, 17}} << true;
    QTest::newRow("a selection past the last kind, with misses at hand") << 4 << QList<Pair>{{19, 19}} << false;
    QTest::newRow("a negative selection") << -1 << QList<Pair>{{19, 19}} << false;
}

// The window never asks for these, but the engine is safe on its own: such a test is built as
// "Random Number x Random Number" would be, from the settings' count and range. The chosen numbers
// and the missed pairs lie outside the range, so any question built another way shows.
void PrepareTestTest::withoutMissedQuestionsOrAKnownKindTheTestIsRandomPairs()
{
    QFETCH(int, selection);
    QFETCH(QList<Pair>, missed);
    QFETCH(bool, forgetFirst);
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        QuizEngine engine = seededEngine(seed);
        miss(engine, missed);
        if (forgetFirst)
            engine.forgetMissed();
        // Taken after any forgetting, so it is 0 in the first two rows and 1 in the last two.
        // Preparing a test must leave that number as it is.
        const std::size_t missedKept = engine.state().ArrayForgetTable.size();
        TestSettings chosen = settings(selection, 0, 3, 12); // 16 pairs for 12 questions: unique
        chosen.serialFactor = 19;
        chosen.randomFactor = 17;
        engine.prepareTest(chosen);

        const quiz::QuizState& s = engine.state();
        QCOMPARE(s.ActLengthTable, 12);
        QCOMPARE(s.ArrayTable.size(), std::size_t(12));
        for (const TMulTable& q : s.ArrayTable) {
            QVERIFY2(q.X >= 0 && q.X <= 3 && q.Y >= 0 && q.Y <= 3, qPrintable(QString("seed %1: %2 x %3").arg(seed).arg(q.X).arg(q.Y)));
            QCOMPARE(q.S, -1);
            QCOMPARE(q.CS, q.X * q.Y);
            QCOMPARE(q.Ico, 0);
        }
        QCOMPARE(pairsOf(s.ArrayTable).size(), s.ArrayTable.size());
        QCOMPARE(s.ArrayForgetTable.size(), missedKept);
    }
}

// At each position the second test avoids every pair that the first test holds there or later,
// because those entries still stand in the array while it is being refilled.
void PrepareTestTest::pairsOfThePreviousTestAtOrAfterAPositionAreAvoided()
{
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        QuizEngine engine = seededEngine(seed);
        // At most eight pairs are blocked at any position, so at least eight of the sixteen stay
        // free and each draw can succeed.
        const TestSettings chosen = settings(0, 0, 3, 8); // 16 pairs for 8 questions: tight
        engine.prepareTest(chosen);
        // Must be a copy: the next prepareTest() refills the same array, and a reference would
        // show the second test, as the one below is meant to.
        const quiz::TMulTableArray first = engine.state().ArrayTable;
        engine.prepareTest(chosen);
        const quiz::TMulTableArray& second = engine.state().ArrayTable;
        for (std::size_t i = 0; i < second.size(); ++i) {
            // Starts at i itself, because entry i still holds its old pair while its new one is
            // being drawn. Old pairs before i are already overwritten and may come back.
            for (std::size_t later = i; later < first.size(); ++later) {
                const bool same = second[i].X == first[later].X && second[i].Y == first[later].Y;
                QVERIFY2(!same, qPrintable(QString("seed %1: position %2 repeats the old pair at %3").arg(seed).arg(i).arg(later)));
            }
        }
        QCOMPARE(pairsOf(second).size(), second.size());
    }
}

void PrepareTestTest::zeroFilledEntriesBlockZeroTimesZero()
{
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        QuizEngine engine = seededEngine(seed);
        engine.prepareTest(settings(0, 1, 2, 2)); // no zero pairs at all
        // Four pairs for three questions keep the uniqueness rule on. The array still holds two
        // pairs from 1..2, and resize() adds 0 x 0 as the third entry.
        engine.prepareTest(settings(0, 0, 1, 3)); // grown by one zero-filled entry
        const auto& questions = engine.state().ArrayTable;
        // The last position is left out because it is the zero entry itself, with nothing ahead of
        // it.
        for (std::size_t i = 0; i + 1 < questions.size(); ++i)
            QVERIFY2(questions[i].X != 0 || questions[i].Y != 0, "0 x 0 drawn while a zero entry lay ahead");
    }
}

void PrepareTestTest::drawsCoverTheWholeRangeInclusive()
{
    QuizEngine engine = seededEngine();
    // 3..17 holds 15 values, and the twenty runs draw 2000 second factors. The seeds are fixed, so
    // the outcome does not vary from run to run.
    TestSettings chosen = settings(2, 3, 17, 100);
    std::set<int> seen;
    for (int run = 0; run < 20; ++run) {
        engine.prepareTest(chosen);
        for (const TMulTable& q : engine.state().ArrayTable)
            seen.insert(q.Y);
    }
    QCOMPARE(int(seen.size()), 15);
    // The set is sorted, so its first and last elements are the smallest and largest factor drawn.
    QCOMPARE(*seen.begin(), 3);
    QCOMPARE(*seen.rbegin(), 17);
}

void PrepareTestTest::theGeneratorIsReseededAtEveryPreparation()
{
    int seedsTaken = 0;
    // The counter is captured by reference because the engine keeps its own copy of the callable;
    // a count held inside it could not be read here.
    QuizEngine engine([&seedsTaken] {
        ++seedsTaken;
        return 42u;
    });
    // The constructor also takes a seed. Starting from this number makes the later check count
    // preparations only.
    const int afterConstruction = seedsTaken;
    // Kind 2 draws without looking at the array. Random pairs would avoid those left from the
    // first test, so even the same seed would give another set.
    engine.prepareTest(settings(2, 0, 20, 30));
    const quiz::TMulTableArray first = engine.state().ArrayTable;
    engine.prepareTest(settings(2, 0, 20, 30));
    QCOMPARE(seedsTaken, afterConstruction + 2);
    QCOMPARE(engine.state().ArrayTable, first); // same seed, no uniqueness rule: the same draws
}

// The class with Q_OBJECT is defined in this source file, so the moc output for it has to be
// included after it.
QTEST_APPLESS_MAIN(PrepareTestTest)
#include "tst_preparetest.moc"
