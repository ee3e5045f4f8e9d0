// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The life of a test: every transition between prepared, running and paused, what "Start Test",
// "Stop"/"Resume", "Clear All" and the settings do to a test and to the log, and the fall-back
// when a test of missed questions is chosen with none missed.

#include "RunState.h"
#include "platform/PickList.h"
#include "platform/RadioGroup.h"

#include <QAction>
#include <QCheckBox>
#include <QRadioButton>

// Drives the whole window through its own controls and checks what each step leaves behind: the
// run state, the log rows, the page, the focus and the captions. A test builds its own
// FormFixture, brings it to a starting state, often through reach(), notes counters such as the
// log's rows or the preparations made, acts, and compares. The counters are read after the set-up
// and before the action, so that only the action's effect is measured. The metatype declaration
// lets a RunState travel as a column of the data tables.
Q_DECLARE_METATYPE(RunState)

namespace {

// Brings a fresh window with 3 questions of 7 x 8 into the given state.
void reach(FormFixture& f, RunState state)
{
    // All three questions are the same pair, so "56" is right and any other number wrong at every
    // position. The test is already prepared after this call, which is why Prepared returns next.
    f.askOnly(7, 8, 3);
    if (state == RunState::Prepared)
        return;
    f.startTest();
    if (state == RunState::Paused)
        f.click("Button15");
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot once per row of its namesake ending in
// _data. The tests share no member, so they can be reordered or run alone.
class TestRunTest : public QObject {
    Q_OBJECT
private slots:
    void transitions_data();
    void transitions();
    void everySettingDropsTheTest_data();
    void everySettingDropsTheTest();
    void startTestShowsTheFirstQuestionOnTheLearnPage();
    void twoStartsLogTwoHeadersWithASeparator();
    void clearResultIfNewLeavesOnlyTheNewHeader();
    void clearAllEmptiesTheLogButNotTheTestCount();
    void missedQuestionsChosenWithNoneMissedFallBackToRandomPairs();
    void missedQuestionsChosenWithSomeMakeTheTest();
    void clearAllWhileMissedQuestionsAreChosen();
    void clickingTheChosenSelectionChangesNothing();
    void aDroppedPausedTestLeavesResumeOnTheButton();
    void resumeOnAnotherPageLeavesTheFocus();
    void lastAnswerShowsTheResultAndPreparesTheNextTest();
    void exitEndsARunningTest();
    void questionsAreDrawnAfreshFromTheClock();
    void aNewStartAvoidsTheStalePairs();
};

void TestRunTest::transitions_data()
{
    QTest::addColumn<RunState>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<RunState>("to");
    using S = RunState;
    // Five events are tried from each of the three states, giving 15 rows. The events below make
    // sense from one state only and are listed singly.
    for (S from : {S::Prepared, S::Running, S::Paused}) {
        QTest::addRow("%s, Start Test", name(from)) << from << "Start Test" << S::Running;
        QTest::addRow("%s, Clear All", name(from)) << from << "Clear All" << S::Prepared;
        QTest::addRow("%s, Clear List", name(from)) << from << "Clear List" << S::Prepared;
        QTest::addRow("%s, test selection", name(from)) << from << "selection" << S::Prepared;
        QTest::addRow("%s, range", name(from)) << from << "range" << S::Prepared;
    }
    QTest::newRow("Running, Stop") << S::Running << "Stop" << S::Paused;
    QTest::newRow("Paused, Resume") << S::Paused << "Resume" << S::Running;
    QTest::newRow("Running, a tick within the limit") << S::Running << "tick" << S::Running;
    // Means three answers, the length of the test that reach() prepares; the "answer" event gives
    // just one of them and must leave the test running.
    QTest::newRow("Running, the last answer") << S::Running << "last answer" << S::Prepared;
    QTest::newRow("Running, an answer before the last") << S::Running << "answer" << S::Running;
}

void TestRunTest::transitions()
{
    QFETCH(RunState, from);
    QFETCH(QString, event);
    QFETCH(RunState, to);
    FormFixture f;
    reach(f, from);
    // Checks the starting point first, so that a failure in reach() is not mistaken for a wrong
    // transition.
    QVERIFY_STATE(f, from);
    const qint64 testsBefore = f.state().TestNo;

    // An event without a branch here does nothing, and a row whose two states are equal would
    // still pass. A new event in the table therefore needs its branch as well.
    if (event == "Start Test")
        f.startTest();
    else if (event == "Clear All")
        f.click("Button13");
    else if (event == "Clear List")
        f.get<QAction>("ClearList1")->trigger();
    else if (event == "selection")
        f.pickSelection(1);
    else if (event == "range")
        f.pick("ComboRangeTable", 5);
    else if (event == "Stop" || event == "Resume")
        f.click("Button15");
    else if (event == "tick")
        f.tick();
    else if (event == "last answer")
        for (int i = 0; i < 3; ++i)
            f.answer("56");
    else if (event == "answer")
        f.answer("56");

    QVERIFY_STATE(f, to);
    // Only a start counts as a test: finishing, pausing, dropping or clearing one leaves the
    // number alone.
    QCOMPARE(f.state().TestNo, testsBefore + (event == "Start Test" ? 1 : 0));
    if (to == RunState::Prepared)
        QCOMPARE(f.state().ActMultiplication, 0);
}

void TestRunTest::everySettingDropsTheTest_data()
{
    QTest::addColumn<QString>("control");
    // An index of -1 marks a check box, which is toggled; any other value is the item to pick in a
    // list.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("summary"); // the prepared test's, on the Result page
    const QString threeQuestions = "Total/Current/Left: 3/1/2 | Correct/Incorrect: 0/0";
    QTest::newRow("From") << "ComboRangeTablefrom" << 2 << threeQuestions;
    QTest::newRow("To") << "ComboRangeTable" << 9 << threeQuestions;
    QTest::newRow("x 1,2,3...") << "ComboSelect" << 3 << threeQuestions;
    QTest::newRow("x ?,?,?...") << "ComboSelect2" << 3 << threeQuestions;
    // The one setting here that changes the length: the new test has 5 questions, so the line
    // shows question 1 with 4 left instead of 1 with 2 left.
    QTest::newRow("Number of Tests") << "ComboNumberTests" << 3 << "Total/Current/Left: 5/1/4 | Correct/Incorrect: 0/0";
    QTest::newRow("Hour") << "ComboTestH" << 1 << threeQuestions;
    QTest::newRow("Minutes") << "ComboTestM" << 1 << threeQuestions;
    QTest::newRow("Seconds") << "ComboTestS" << 1 << threeQuestions;
    QTest::newRow("Show Correct Value") << "CheckBox1" << -1 << threeQuestions;
    QTest::newRow("Clear Result IF New") << "CheckBox2" << -1 << threeQuestions;
    QTest::newRow("Stop After Exceeding") << "CheckBox3" << -1 << threeQuestions;
}

// The dropped test leaves its rows and its misses behind and nothing marks the drop.
void TestRunTest::everySettingDropsTheTest()
{
    QFETCH(QString, control);
    QFETCH(int, index);
    FormFixture f;
    reach(f, RunState::Running);
    // A wrong answer, since 7 x 8 is 56. It puts one row and one miss in place, and both must
    // outlive the drop.
    f.answer("54");
    const int rows = f.rowCount();
    const int preparations = f.preparations;
    if (index < 0)
        f.tickBox(qPrintable(control));
    else
        f.pick(qPrintable(control), index);
    QVERIFY_STATE(f, RunState::Prepared);
    // Exactly one more: a handler that ran twice for a single change would prepare two tests and
    // fail here.
    QCOMPARE(f.preparations, preparations + 1);
    QCOMPARE(f.rowCount(), rows);
    QCOMPARE(f.state().ArrayForgetTable.size(), std::size_t(1));
    // QTEST compares with the current row's "summary" column directly, so that column needs no
    // QFETCH.
    QTEST(f.text("Label24"), "summary");
    QCOMPARE(f.text("Label23"), f.text("Label12")); // the test time back in its idle form
}

void TestRunTest::startTestShowsTheFirstQuestionOnTheLearnPage()
{
    FormFixture f;
    reach(f, RunState::Prepared);
    // Leaves the Learn page first; otherwise the check for page 0 would pass even if the start
    // changed no page.
    f.showPageByUser(2);
    f.startTest();
    QCOMPARE(f.page(), 0);
    QCOMPARE(f.text("Edit1"), QString("7 x 8 ="));
    QCOMPARE(f.text("Edit2"), QString());
    QCOMPARE(f.focus(), f.get("Button12"));
    QCOMPARE(f.text("Label5"), QString("Press Start")); // until the first tick
    QCOMPARE(f.text("Label24"), QString("Total/Current/Left: 3/1/2 | Correct/Incorrect: 0/0"));
}

void TestRunTest::twoStartsLogTwoHeadersWithASeparator()
{
    FormFixture f;
    f.startTest();
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(f.row(0).image, 2);
    QCOMPARE(f.row(0).texts.value(0), QString("1"));
    QVERIFY(!f.row(0).texts.value(1).isEmpty());
    f.startTest();
    // The first start adds one row and the second adds two, an empty separator and its header, so
    // 1 + 2 = 3.
    QCOMPARE(f.rowCount(), 3);
    QCOMPARE(f.row(1).image, -1);
    QVERIFY(f.row(1).texts.isEmpty());
    QCOMPARE(f.row(2).image, 2);
    QCOMPARE(f.row(2).texts.value(0), QString("2"));
    QCOMPARE(f.state().TestNo, 2);
}

void TestRunTest::clearResultIfNewLeavesOnlyTheNewHeader()
{
    FormFixture f;
    f.tickBox("CheckBox2");
    f.startTest();
    // Gives the log an answer row besides the header, so the second start has more than a header
    // to clear. The number in the new header still goes on to 2.
    f.answer("1");
    f.startTest();
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(f.row(0).image, 2);
    QCOMPARE(f.row(0).texts.value(0), QString("2"));
}

void TestRunTest::clearAllEmptiesTheLogButNotTheTestCount()
{
    FormFixture f;
    for (int i = 0; i < 3; ++i)
        f.startTest();
    f.click("Button13");
    QCOMPARE(f.rowCount(), 0);
    QCOMPARE(f.focus(), f.get("Button14"));
    f.startTest();
    // The cleared log gets a header with no separator before it, and the header reads 4 because
    // the three earlier starts still count.
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(f.row(0).texts.value(0), QString("4"));
}

// The refused choice falls back to item 0 from inside the handler: the nested run prepares a test,
// then the outer run prepares again, and only the second test stays.
void TestRunTest::missedQuestionsChosenWithNoneMissedFallBackToRandomPairs()
{
    FormFixture f;
    reach(f, RunState::Running);
    const int preparations = f.preparations;
    f.pickSelection(3);
    auto* selection = f.get<RadioGroup>("ComboNumber");
    // The group's index and the buttons' checked marks are compared separately, as the fall-back
    // has to bring both back to item 0.
    QCOMPARE(selection->itemIndex(), 0);
    QVERIFY(selection->item(0)->isChecked());
    QVERIFY(!selection->item(3)->isChecked());
    QCOMPARE(f.preparations, preparations + 2);
    QCOMPARE(f.text("Label2"), QString("Test: Random Number x Random Number"));
    QVERIFY_STATE(f, RunState::Prepared);
    QCOMPARE(f.state().ActLengthTable, 3);
}

void TestRunTest::missedQuestionsChosenWithSomeMakeTheTest()
{
    FormFixture f;
    reach(f, RunState::Running);
    f.answer("54");
    f.answer("56");
    // Two of the three answers, 54 and 50, are wrong, so the missed questions make a test of 2.
    // This third answer also ends the running test and prepares the next, so the preparations are
    // counted only after it.
    f.answer("50");
    const int preparations = f.preparations;
    f.pickSelection(3);
    QCOMPARE(f.preparations, preparations + 1);
    QCOMPARE(f.text("Label2"), QString("Test: From Incorrect Answers"));
    QCOMPARE(f.text("Label4"), QString("Number of Tests / Left: [ 2 / 2 ]"));
    f.startTest();
    QCOMPARE(f.state().ActLengthTable, 2);
    QCOMPARE(f.text("Edit1"), QString("7 x 8 ="));
}

void TestRunTest::clearAllWhileMissedQuestionsAreChosen()
{
    FormFixture f;
    reach(f, RunState::Running);
    f.answer("54");
    f.pickSelection(3);
    f.startTest();
    const int preparations = f.preparations;
    f.click("Button13");
    QVERIFY(f.state().ArrayForgetTable.empty());
    QCOMPARE(f.get<RadioGroup>("ComboNumber")->itemIndex(), 0);
    QVERIFY(f.get<RadioGroup>("ComboNumber")->item(0)->isChecked());
    // Clearing removes the misses that the chosen selection depends on, so the choice falls back
    // to item 0 and the test is prepared twice, as when the choice is refused.
    QCOMPARE(f.preparations, preparations + 2);
    QCOMPARE(f.rowCount(), 0);
    QCOMPARE(f.focus(), f.get("Button14"));
    QCOMPARE(f.text("Label2"), QString("Test: Random Number x Random Number"));
}

void TestRunTest::clickingTheChosenSelectionChangesNothing()
{
    FormFixture f;
    reach(f, RunState::Running);
    const int preparations = f.preparations;
    // Item 2 is already chosen after askOnly(), so this click changes no choice and the running
    // test must survive it. Picking another item, as transitions() does with item 1, drops the
    // test.
    f.pickSelection(2);
    QCOMPARE(f.preparations, preparations);
    QVERIFY_STATE(f, RunState::Running);
}

void TestRunTest::aDroppedPausedTestLeavesResumeOnTheButton()
{
    FormFixture f;
    reach(f, RunState::Paused);
    f.pick("ComboTestS", 7);
    QVERIFY_STATE(f, RunState::Prepared);
    // Dropping the test leaves the caption alone; the next start is what sets it back to "Stop".
    QCOMPARE(f.text("Button15"), QString("Resume"));
    f.startTest();
    QCOMPARE(f.text("Button15"), QString("Stop"));
}

void TestRunTest::resumeOnAnotherPageLeavesTheFocus()
{
    FormFixture f;
    reach(f, RunState::Running);
    f.showPageByUser(1);
    f.click("Button15");
    QVERIFY_STATE(f, RunState::Paused);
    f.click("Button15");
    QVERIFY_STATE(f, RunState::Running);
    QCOMPARE(f.focus(), f.get("Button15"));
    QCOMPARE(f.page(), 1);

    // The same pause and resume on the Learn page, where resuming does move the focus to Button12.
    f.showPageByUser(0);
    f.click("Button15");
    f.click("Button15");
    QCOMPARE(f.focus(), f.get("Button12"));
}

void TestRunTest::lastAnswerShowsTheResultAndPreparesTheNextTest()
{
    FormFixture f;
    f.askOnly(7, 8, 20);
    f.startTest();
    // The remainder is 3 for i = 3 and i = 13, so two answers are wrong and 18 right.
    for (int i = 0; i < 20; ++i)
        f.answer(i % 10 == 3 ? "54" : "56");
    QCOMPARE(f.page(), 1);
    QVERIFY_STATE(f, RunState::Prepared);
    QCOMPARE(f.text("Label24"), QString("Total/Current/Left: 20/20/0 | Correct/Incorrect: 18/2"));
    // The Result page keeps the finished test's figures, while these two labels already describe
    // the next test, with nothing answered.
    QCOMPARE(f.text("Label4"), QString("Number of Tests / Left: [ 20 / 20 ]"));
    QCOMPARE(f.text("Label7"), QString("Correct / Incorrect: [ 0 / 0 ]"));
    QCOMPARE(f.rowCount(), 21); // the header and twenty answers; the program's page change logs nothing
    QCOMPARE(f.row(20).texts.value(0), QString("20"));
    // Both misses are the same pair, 7 x 8, and both are kept: the table does not merge
    // duplicates.
    QCOMPARE(f.state().ArrayForgetTable.size(), std::size_t(2));
}

// "Exit" closes the window at once and the program's event loop ends with it: nothing asks first,
// and the abandoned test keeps nothing alive. A guard ends a loop that would not end.
void TestRunTest::exitEndsARunningTest()
{
    FormFixture f;
    reach(f, RunState::Running);
    f.answer("54");
    // Queued so that the click happens inside exec(); a quit asked for before the loop starts
    // would have no effect on it.
    QTimer::singleShot(0, &f.form, [&f] { f.click("Button16"); });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(2); });
    guard.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    // A single-shot timer is inactive once it has fired, so an active guard shows that the window
    // ended the loop.
    QVERIFY(guard.isActive());
    QVERIFY(!f.form.isVisible());
    QVERIFY(f.messages.isEmpty());
}

namespace {

// Keeps the order of the questions, so two lists differ as soon as one position does.
QList<int> secondFactors(const FormFixture& f)
{
    QList<int> factors;
    for (const quiz::TMulTable& question : f.state().ArrayTable)
        factors.append(question.Y);
    return factors;
}

} // namespace

// "Selected Number x Random Number" has no rule against repeats: only a fresh seed from the clock
// makes two windows, or two tests of one window, ask different questions. Twenty factors of 0..12
// alike by chance would happen once in 13^20 runs.
void TestRunTest::questionsAreDrawnAfreshFromTheClock()
{
    FormFixture first(quiz::QuizEngine::clockSeed);
    FormFixture second(quiz::QuizEngine::clockSeed);
    first.pickSelection(2);
    second.pickSelection(2);
    QVERIFY(secondFactors(first) != secondFactors(second));
    // A copy, taken before the start draws new questions into the same table.
    const QList<int> prepared = secondFactors(first);
    first.startTest();
    QVERIFY(secondFactors(first) != prepared);
}

// "Start Test" prepares anew over the prepared test: no question of the new test repeats a pair
// the old one held at its position or after it.
void TestRunTest::aNewStartAvoidsTheStalePairs()
{
    FormFixture f(quiz::QuizEngine::clockSeed);
    // Copied by value because the start overwrites the engine's table; a reference would compare
    // the new test with itself.
    const quiz::TMulTableArray old = f.state().ArrayTable;
    f.startTest();
    const quiz::TMulTableArray& fresh = f.state().ArrayTable;
    QCOMPARE(fresh.size(), old.size());
    for (std::size_t i = 0; i < fresh.size(); ++i)
        for (std::size_t later = i; later < old.size(); ++later)
            QVERIFY2(fresh[i].X != old[later].X || fresh[i].Y != old[later].Y,
                     qPrintable(QString("question %1 repeats the old pair at %2").arg(i + 1).arg(later + 1)));
}

// Supplies main() with the application object that widgets need. The .moc file is included because
// the class with Q_OBJECT is defined in this source file, not in a header.
QTEST_MAIN(TestRunTest)
#include "tst_testrun.moc"
