// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the keyboard focus goes at the end of a test, on page changes and with chords, so that a
// learner's extra Enter, space or digit never starts, empties or drops anything unasked.

#include "RunState.h"
#include "UrlCatcher.h"
#include "platform/PageControl.h"

namespace {

enum class Ending { EnterKey, EnterClicked, TimeOut };

// A test of two questions of 7 x 8, both answered or timed out after two seconds.
void finishATest(FormFixture& f, Ending ending)
{
    f.askOnly(7, 8, 2);
    f.pick("ComboTestM", 0);
    f.pick("ComboTestS", 2);
    f.startTest();
    f.answer("56");
    if (ending == Ending::TimeOut) {
        f.tick(3);
        return;
    }
    f.typeText("54");
    if (ending == Ending::EnterKey)
        f.type(Qt::Key_Return);
    else
        f.click("Button12");
}

// A running test of 7 x 8 with its right answer typed, and the About page clicked to the front.
void typeTheAnswerAndShowTheAboutPage(FormFixture& f)
{
    f.askOnly(7, 8, 3);
    f.startTest();
    f.typeText("56");
    f.showPageByUser(5);
}

} // namespace

class FocusTest : public QObject {
    Q_OBJECT
private slots:
    void noControlHasTheFocusAtStartUp();
    void anExtraKeyAfterATestEndsStartsNothing_data();
    void anExtraKeyAfterATestEndsStartsNothing();
    void anEnterAfterATimeOutOnTheResultPageKeepsTheLog();
    void typingAfterATabClickDropsNothing_data();
    void typingAfterATabClickDropsNothing();
    void enterOnTheAboutPageEntersTheAnswerAndOpensNothing();
    void aLinkReachedWithTabTakesEnterAlone();
    void chordsAreNoAnswerKeys_data();
    void chordsAreNoAnswerKeys();
};

void FocusTest::noControlHasTheFocusAtStartUp()
{
    FormFixture f;
    QCOMPARE(f.focus(), &f.form);
    f.type(Qt::Key_Return);
    f.type(Qt::Key_Space);
    QVERIFY_STATE(f, RunState::Prepared);
    QCOMPARE(f.state().TestNo, 0);
}

void FocusTest::anExtraKeyAfterATestEndsStartsNothing_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("rows"); // header, the answers
    QTest::newRow("last answer by the Enter key, then Enter") << Ending::EnterKey << int(Qt::Key_Return) << 3;
    QTest::newRow("last answer by the Enter key, then space") << Ending::EnterKey << int(Qt::Key_Space) << 3;
    QTest::newRow("last answer by a click on Enter, then Enter") << Ending::EnterClicked << int(Qt::Key_Return) << 3;
    QTest::newRow("last answer by a click on Enter, then space") << Ending::EnterClicked << int(Qt::Key_Space) << 3;
    QTest::newRow("time-out stop, then Enter") << Ending::TimeOut << int(Qt::Key_Return) << 2;
    QTest::newRow("time-out stop, then space") << Ending::TimeOut << int(Qt::Key_Space) << 2;
}

// "Enter" is disabled as the test ends; its focus must go to no other button, or the next key
// would start test 2 and overwrite the finished test's lines.
void FocusTest::anExtraKeyAfterATestEndsStartsNothing()
{
    QFETCH(Ending, ending);
    QFETCH(int, key);
    QFETCH(int, rows);
    FormFixture f;
    finishATest(f, ending);
    QCOMPARE(f.page(), 1);
    QCOMPARE(f.focus(), &f.form);
    f.type(key);
    f.type(key);
    QVERIFY_STATE(f, RunState::Prepared);
    QCOMPARE(f.page(), 1);
    QCOMPARE(f.state().TestNo, 1);
    QCOMPARE(f.rowCount(), rows);
}

// "Stop" and "Resume" clicked on the Result page leave the focus on that button; the time-out
// disables it, and the focus must not pass on to "Clear All".
void FocusTest::anEnterAfterATimeOutOnTheResultPageKeepsTheLog()
{
    FormFixture f;
    f.askOnly(7, 8, 3);
    f.pick("ComboTestM", 0);
    f.pick("ComboTestS", 2);
    f.startTest();
    f.answer("54");
    f.showPageByUser(1);
    f.click("Button15");
    f.click("Button15");
    QCOMPARE(f.focus(), f.get("Button15"));
    f.tick(3);
    QVERIFY_STATE(f, RunState::Prepared);
    QCOMPARE(f.focus(), &f.form);
    f.type(Qt::Key_Return);
    f.type(Qt::Key_Space);
    QCOMPARE(f.rowCount(), 2);
    QCOMPARE(f.state().ArrayForgetTable.size(), std::size_t(1));
}

void FocusTest::typingAfterATabClickDropsNothing_data()
{
    QTest::addColumn<int>("page");
    for (int page : {1, 2, 3, 4, 5})
        QTest::addRow("page %d", page) << page;
}

// A tab click leaves the focus on the tab row: typed digits go into the answer, and never into a
// settings list (where a digit would pick an item and drop the test) or a grid.
void FocusTest::typingAfterATabClickDropsNothing()
{
    QFETCH(int, page);
    FormFixture f;
    f.askOnly(7, 8, 3);
    f.startTest();
    f.showPageByUser(page);
    QCOMPARE(f.focus(), f.get<PageControl>("PageControl1")->tabBar());
    f.typeText("5");
    f.typeText("6");
    QVERIFY_STATE(f, RunState::Running);
    QCOMPARE(f.text("Edit2"), QString("56"));
    QCOMPARE(f.text("ComboRangeTablefrom"), QString("8"));
    f.type(Qt::Key_Return);
    QCOMPARE(f.state().ActMultiplication, 1);
    QCOMPARE(f.state().Correct, 1);
}

void FocusTest::enterOnTheAboutPageEntersTheAnswerAndOpensNothing()
{
    UrlCatcher browser;
    FormFixture f;
    typeTheAnswerAndShowTheAboutPage(f);
    f.type(Qt::Key_Return);
    QCOMPARE(f.state().ActMultiplication, 1);
    QCOMPARE(browser.opened.size(), 0);
}

// Tab from the tab row reaches the web link; Enter and space then open it and nothing else.
void FocusTest::aLinkReachedWithTabTakesEnterAlone()
{
    UrlCatcher browser;
    FormFixture f;
    typeTheAnswerAndShowTheAboutPage(f);
    f.type(Qt::Key_Tab);
    QCOMPARE(f.focus(), f.get("Label17"));
    f.type(Qt::Key_Return);
    f.type(Qt::Key_Space);
    QCOMPARE(browser.opened.size(), 2);
    QCOMPARE(f.state().ActMultiplication, 0);
    QCOMPARE(f.text("Edit2"), QString("56"));
    QVERIFY(f.messages.isEmpty());
}

void FocusTest::chordsAreNoAnswerKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("question"); // the index of the question showing afterwards
    using Keys = Qt::KeyboardModifiers;
    QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << Keys(Qt::ControlModifier) << "5" << 0;
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << Keys(Qt::AltModifier) << "5" << 0;
    QTest::newRow("Ctrl+keypad Enter") << int(Qt::Key_Enter)
                                       << Keys(Qt::ControlModifier | Qt::KeypadModifier) << "5" << 0;
    QTest::newRow("Alt+7") << int(Qt::Key_7) << Keys(Qt::AltModifier) << "5" << 0;
    QTest::newRow("Ctrl+7") << int(Qt::Key_7) << Keys(Qt::ControlModifier) << "5" << 0;
    QTest::newRow("Ctrl+Alt+7") << int(Qt::Key_7) << Keys(Qt::ControlModifier | Qt::AltModifier)
                                << "5" << 0;
    QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << Keys(Qt::AltModifier) << "5" << 0;
    QTest::newRow("Ctrl+Delete still clears") << int(Qt::Key_Delete) << Keys(Qt::ControlModifier) << "" << 0;
    QTest::newRow("Shift+Enter still enters") << int(Qt::Key_Return) << Keys(Qt::ShiftModifier) << "" << 1;
}

void FocusTest::chordsAreNoAnswerKeys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, answer);
    QFETCH(int, question);
    FormFixture f;
    f.askOnly(7, 8, 3);
    f.startTest();
    f.typeText("5");
    f.type(key, modifiers);
    QCOMPARE(f.text("Edit2"), answer);
    QCOMPARE(f.state().ActMultiplication, question);
    QVERIFY(f.messages.isEmpty());
}

QTEST_MAIN(FocusTest)
#include "tst_focus.moc"
