// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Answers: marking and logging, the missed list, the keypad, the keyboard, the focus rules that
// decide what Enter does, and the message boxes, also with the clock ticking under them.

#include "RunState.h"
#include "platform/PageControl.h"
#include "platform/ReportList.h"

#include <QCheckBox>

namespace {

// Makes every question 7 x 8, so a test can type 56 for a right answer and anything else for a
// wrong one. With the default of three questions the test is still running after the first answer;
// with a count of two, the second answer already ends it.
void runSevenTimesEight(FormFixture& f, int count = 3)
{
    f.askOnly(7, 8, count);
    f.startTest();
}

} // namespace

// Qt Test runs each private slot as a test and calls the matching _data slot first for its rows.
// Each test builds its own FormFixture, so no answer, missed list or message carries over from one
// test to the next.
class AnswersTest : public QObject {
    Q_OBJECT
private slots:
    void anAnswerIsMarkedAndLogged_data();
    void anAnswerIsMarkedAndLogged();
    void aQuestionMissedTwiceStandsTwice();
    void anEmptyAnswerOnlyShowsEnterValue();
    void anAnswerTooLongToConvertChangesNothing_data();
    void anAnswerTooLongToConvertChangesNothing();
    void digitsOutsideARunningTestAreIgnored();
    void keysWhileRunning_data();
    void keysWhileRunning();
    void deleteIsUsedUpByTheWindow();
    void aCharacterAboveCode255DoesNothing();
    void enterWithTheFocusOnEnterEntersOnce();
    void spaceOnEnterEntersTheAnswer();
    void aClickedKeyHandsTheFocusBackToEnter();
    void onTheLastQuestionEnterEntersAfterAClickedKey();
    void typingOnTheResultPageKeepsTheFocus();
    void afterClearAllEnterStartsATest();
    void theClockCanFinishTheTestUnderAMessageBox_data();
    void theClockCanFinishTheTestUnderAMessageBox();
};

// The picture column is 0 for a right answer and 1 for a wrong one, and the test derives the
// expected counters and labels from it.
void AnswersTest::anAnswerIsMarkedAndLogged_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("showCorrect");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("correctColumn");
    QTest::newRow("right") << "56" << true << 0 << "7 x 8 = 56" << "56";
    QTest::newRow("wrong") << "54" << true << 1 << "7 x 8 = 54" << "56";
    QTest::newRow("one above the product") << "57" << true << 1 << "7 x 8 = 57" << "56";
    QTest::newRow("one below the product") << "55" << true << 1 << "7 x 8 = 55" << "56";
    // The log shows the converted number, not the typed text: 056 is logged as 56 and marked
    // right.
    QTest::newRow("leading zero is dropped") << "056" << true << 0 << "7 x 8 = 56" << "56";
    QTest::newRow("right, correct value hidden") << "56" << false << 0 << "7 x 8 = 56" << "?";
    QTest::newRow("wrong, correct value hidden") << "54" << false << 1 << "7 x 8 = 54" << "?";
    // This value still fits a 32-bit int, so it is marked wrong like any other number. One more,
    // 2147483648, is refused with a message instead.
    QTest::newRow("largest integer") << "2147483647" << true << 1 << "7 x 8 = 2147483647" << "56";
}

void AnswersTest::anAnswerIsMarkedAndLogged()
{
    QFETCH(QString, typed);
    QFETCH(bool, showCorrect);
    QFETCH(int, picture);
    FormFixture f;
    // The rows that show the correct value leave the box alone, so it starts ticked and this click
    // clears it.
    if (!showCorrect)
        f.tickBox("CheckBox1");
    runSevenTimesEight(f);
    // These three ticks are the 00 : 00 : 03 expected in the row's time column.
    f.tick(3);
    f.answer(typed);

    const bool right = picture == 0;
    // Row 0 is the row that starting the test writes, so the first answer is row 1.
    QCOMPARE(f.rowCount(), 2);
    const ReportRow& row = f.row(1);
    QCOMPARE(row.image, picture);
    QCOMPARE(row.texts.value(0), QString("1"));
    QTEST(row.texts.value(1), "question");
    QTEST(row.texts.value(2), "correctColumn");
    QCOMPARE(row.texts.value(3), QString("00 : 00 : 03"));
    QCOMPARE(f.state().Correct, right ? 1 : 0);
    QCOMPARE(f.state().inCorrect, right ? 0 : 1);
    QCOMPARE(f.state().ArrayTable[0].Ico, right ? 0 : 1);
    QCOMPARE(f.state().ArrayForgetTable.size(), std::size_t(right ? 0 : 1));
    // The missed list keeps the product 56, whatever wrong number was typed.
    if (!right)
        QCOMPARE(f.state().ArrayForgetTable[0], (quiz::TMulTable{7, 8, -1, 56, 0}));
    QCOMPARE(f.text("Label4"), QString("Number of Tests / Left: [ 3 / 2 ]"));
    QCOMPARE(f.text("Label7"), right ? QString("Correct / Incorrect: [ 1 / 0 ]") : QString("Correct / Incorrect: [ 0 / 1 ]"));
    // The bools print as 1 and 0, so a right answer ends the line in 1/0 and a wrong one in 0/1.
    QCOMPARE(f.text("Label24"), QString("Total/Current/Left: 3/1/2 | Correct/Incorrect: %1/%2").arg(right).arg(!right));
    QCOMPARE(f.text("Edit2"), QString());
    // The next question is up, its time counts from zero again, and the focus is on "Enter", ready
    // for typing.
    QCOMPARE(f.state().ActMultiplication, 1);
    QCOMPARE(f.state().CountTime, 0);
    QCOMPARE(f.focus(), f.get("Button12"));
}

// Starting again does not empty the missed list, and a question already in it is added a second
// time rather than merged.
void AnswersTest::aQuestionMissedTwiceStandsTwice()
{
    FormFixture f;
    runSevenTimesEight(f, 2);
    f.answer("54");
    f.startTest();
    f.answer("55");
    QCOMPARE(f.state().ArrayForgetTable.size(), std::size_t(2));
    f.answer("56"); // answered right later: the misses stay
    QCOMPARE(f.state().ArrayForgetTable.size(), std::size_t(2));
}

// An empty answer is not a wrong one: no row is logged, the question stays the same and the test
// keeps running.
void AnswersTest::anEmptyAnswerOnlyShowsEnterValue()
{
    FormFixture f;
    runSevenTimesEight(f);
    f.type(Qt::Key_Return);
    QCOMPARE(f.messages, QStringList{"Enter Value!"});
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(f.state().ActMultiplication, 0);
    QVERIFY_STATE(f, RunState::Running);
    f.tick(2);
    QCOMPARE(f.state().CountTime, 2); // the time keeps counting
}

void AnswersTest::anAnswerTooLongToConvertChangesNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("eleven nines") << "99999999999";
    QTest::newRow("one above the largest integer") << "2147483648";
}

void AnswersTest::anAnswerTooLongToConvertChangesNothing()
{
    QFETCH(QString, typed);
    FormFixture f;
    runSevenTimesEight(f);
    f.answer(typed);
    // After the message the typed text stays in the answer field until a key such as the full stop
    // empties it.
    QCOMPARE(f.messages, QStringList{"'" + typed + "' is not a valid integer value"});
    QCOMPARE(f.text("Edit2"), typed);
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(f.state().Correct + f.state().inCorrect, 0);
    f.type(Qt::Key_Period);
    QCOMPARE(f.text("Edit2"), QString());
}

// Both ways of entering digits, the keypad and the keyboard, are tried in both states. Once the
// test is prepared the answer field shows "C", which neither a digit nor "Clear" may change.
void AnswersTest::digitsOutsideARunningTestAreIgnored()
{
    FormFixture f;
    runSevenTimesEight(f);
    f.click("Button15"); // paused
    f.click("Button5");
    f.typeText("5");
    QCOMPARE(f.text("Edit2"), QString());
    f.click("Button13"); // prepared
    f.click("Button7");
    f.click("Button11");
    f.typeText("7");
    QCOMPARE(f.text("Edit2"), QString("C"));
}

void AnswersTest::keysWhileRunning_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("answer");
    using K = QList<int>;
    QTest::newRow("digits append") << K{Qt::Key_5, Qt::Key_6} << "56";
    QTest::newRow("zero appends 0") << K{Qt::Key_1, Qt::Key_0} << "10";
    QTest::newRow("Backspace empties the whole answer") << K{Qt::Key_5, Qt::Key_6, Qt::Key_Backspace} << "";
    QTest::newRow("full stop empties the whole answer") << K{Qt::Key_5, Qt::Key_6, Qt::Key_Period} << "";
    // The 4 after Delete shows that typing starts afresh: 5, Delete, 4 leaves 4, not 54.
    QTest::newRow("Delete empties the whole answer") << K{Qt::Key_5, Qt::Key_Delete, Qt::Key_4} << "4";
    QTest::newRow("letters and minus do nothing") << K{Qt::Key_A, Qt::Key_Minus, Qt::Key_3} << "3";
}

void AnswersTest::keysWhileRunning()
{
    QFETCH(QList<int>, keys);
    FormFixture f;
    runSevenTimesEight(f);
    for (int key : keys)
        f.type(key);
    QTEST(f.text("Edit2"), "answer");
    QCOMPARE(f.focus(), f.get("Button12"));
}

void AnswersTest::deleteIsUsedUpByTheWindow()
{
    FormFixture f;
    runSevenTimesEight(f);
    f.typeText("5");
    // Modifiers do not stop Delete from emptying the answer, and the 3 and the number pad's 7
    // typed after it still append, giving 37.
    f.type(Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(f.text("Edit2"), QString());
    f.typeText("3");
    QTest::keyClick(f.form.windowHandle(), Qt::Key_7, Qt::KeypadModifier);
    QCOMPARE(f.text("Edit2"), QString("37"));
}

void AnswersTest::aCharacterAboveCode255DoesNothing()
{
    FormFixture f;
    runSevenTimesEight(f);
    // Unicode counts this character as a decimal digit, so a plain "is it a digit" test would let
    // it through. Its code is 1635, and it is sent with an unknown key so that only its text can
    // identify it.
    const QString arabicThree(QChar(0x0663));
    QTest::sendKeyEvent(QTest::Press, f.form.windowHandle(), Qt::Key_unknown, arabicThree, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, f.form.windowHandle(), Qt::Key_unknown, arabicThree, Qt::NoModifier);
    QCOMPARE(f.text("Edit2"), QString());
}

void AnswersTest::enterWithTheFocusOnEnterEntersOnce()
{
    FormFixture f;
    runSevenTimesEight(f);
    QCOMPARE(f.focus(), f.get("Button12"));
    f.typeText("5");
    QCOMPARE(f.text("Edit2"), QString("5"));
    f.typeText("6");
    f.type(Qt::Key_Return);
    QCOMPARE(f.rowCount(), 2);
    QCOMPARE(f.state().Correct, 1);
    // A second entry from the same key press would find the answer already emptied and show "Enter
    // Value!", so an empty message list proves that Return entered once.
    QCOMPARE(f.messages, QStringList());
}

void AnswersTest::spaceOnEnterEntersTheAnswer()
{
    FormFixture f;
    runSevenTimesEight(f);
    f.typeText("56");
    // Space presses the focused button, so this works only while typing leaves the focus on
    // "Enter".
    f.type(Qt::Key_Space);
    QCOMPARE(f.state().Correct, 1);
}

void AnswersTest::aClickedKeyHandsTheFocusBackToEnter()
{
    FormFixture f;
    runSevenTimesEight(f);
    f.click("Button5");
    QCOMPARE(f.focus(), f.get("Button12"));
    f.click("Button6");
    f.type(Qt::Key_Return);
    QCOMPARE(f.row(1).texts.value(1), QString("7 x 8 = 56"));
}

// On the last question too, a clicked key gives the focus back to "Enter", so the keyboard's Enter
// enters the answer instead of clicking the digit again.
void AnswersTest::onTheLastQuestionEnterEntersAfterAClickedKey()
{
    FormFixture f;
    runSevenTimesEight(f, 2);
    // One of the two questions is answered first, so the clicks below fall on the last one.
    f.answer("56");
    f.click("Button5");
    f.click("Button6");
    QCOMPARE(f.focus(), f.get("Button12"));
    f.type(Qt::Key_Return);
    // The test's own row and two answers make three rows.
    QCOMPARE(f.rowCount(), 3);
    QCOMPARE(f.row(2).texts.value(1), QString("7 x 8 = 56"));
    QCOMPARE(f.page(), 1);
    QVERIFY_STATE(f, RunState::Prepared);

    // "Clear" clicked on the last question, then Enter: the empty answer is entered, not cleared again.
    f.showPageByUser(0);
    f.startTest();
    f.answer("56");
    f.click("Button11");
    f.type(Qt::Key_Return);
    QCOMPARE(f.messages, QStringList{"Enter Value!"});
}

// Digits and Return reach the answer even while the log has the focus, and entering must not pull
// the learner back to "Enter" or to the Learn page.
void AnswersTest::typingOnTheResultPageKeepsTheFocus()
{
    FormFixture f;
    runSevenTimesEight(f);
    f.showPageByUser(1);
    auto* log = f.get<ReportList>("ListView1");
    log->setFocus();
    f.typeText("56");
    QCOMPARE(f.text("Edit2"), QString("56"));
    QCOMPARE(f.focus(), log);
    f.type(Qt::Key_Return);
    QCOMPARE(f.state().Correct, 1);
    QCOMPARE(f.focus(), log);
    QCOMPARE(f.page(), 1);
}

void AnswersTest::afterClearAllEnterStartsATest()
{
    FormFixture f;
    f.askOnly(7, 8, 3);
    f.click("Button13");
    f.type(Qt::Key_Return);
    QVERIFY_STATE(f, RunState::Running);
    // The 56 counts as right, so "Clear All" kept the choice of 7 x 8.
    f.answer("56");
    QCOMPARE(f.state().Correct, 1);
}

void AnswersTest::theClockCanFinishTheTestUnderAMessageBox_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("Enter Value!") << "" << "Enter Value!";
    QTest::newRow("conversion error") << "99999999999" << "'99999999999' is not a valid integer value";
}

// With a limit of one second and the stop ticked, two ticks arrive while the box is open: the
// test ends under the box, and closing the box changes nothing more.
void AnswersTest::theClockCanFinishTheTestUnderAMessageBox()
{
    QFETCH(QString, typed);
    FormFixture f;
    // Only minutes and seconds are picked, before the start; the time line checked at the end
    // confirms a limit of 00 : 00 : 01.
    f.pick("ComboTestM", 0);
    f.pick("ComboTestS", 1);
    runSevenTimesEight(f);
    // Set before the answer, because the answer opens the box. The first tick reaches the limit
    // and the second exceeds it by one second, which ends the test.
    f.whileMessageShows = [&f] { f.tick(2); };
    f.answer(typed);
    QTEST(f.messages.value(0), "message");
    QVERIFY_STATE(f, RunState::Prepared);
    QCOMPARE(f.page(), 1);
    // Only the test's own row is there: the answer that opened the box is neither logged nor
    // counted after it closes.
    QCOMPARE(f.rowCount(), 1);
    QCOMPARE(f.state().Correct + f.state().inCorrect, 0);
    QCOMPARE(f.text("Label23"), QString("Test Time: 00 : 00 : 01 / Exceeded by: 00 : 00 : 01"));
    QCOMPARE(f.text("Edit2"), QString("C"));
}

// Supplies main with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(AnswersTest)
#include "tst_answers.moc"
