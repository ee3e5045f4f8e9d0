// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The event rules the window relies on: which changes raise events and which stay silent, the
// nested radio-group run, key preview and the Enter key, timers, looks and the report list.

#include "platform/FormWindow.h"
#include "platform/KeyPreview.h"
#include "platform/MessageBox.h"
#include "platform/PageControl.h"
#include "platform/PickList.h"
#include "platform/RadioGroup.h"
#include "platform/ReportList.h"
#include "platform/StyledLabel.h"
#include "platform/TickTimer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A window with a button, a second button, an edit box and a link, whose key preview records what
// it sees.
struct KeyWindow {
    // Must stay the first member. Members are initialised in the order they are declared, and the
    // widgets below take this window as their parent; it also deletes them, so the pointers need
    // no clean-up.
    FormWindow window;
    QPushButton* button = new QPushButton("Enter", &window);
    QPushButton* other = new QPushButton("Other", &window);
    QLineEdit* edit = new QLineEdit("12345", &window);
    StyledLabel* link = new StyledLabel("Link", {}, &window);
    QList<int> keysDown;
    QString charsPressed;
    bool consumeDelete = true;
    // Both handlers capture this, so a KeyWindow must not be copied or moved: the handlers would
    // go on writing to the old object.
    KeyPreview* preview = new KeyPreview(
        &window,
        [this](int& key, Qt::KeyboardModifiers) {
            // Recorded before the key may be set to 0, so a consumed Delete still shows up in
            // keysDown under its own code.
            keysDown.append(key);
            if (consumeDelete && key == Qt::Key_Delete)
                key = 0;
        },
        [this](QChar& character) { charsPressed += character; });

    KeyWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(button);
        layout->addWidget(other);
        layout->addWidget(edit);
        layout->addWidget(link);
        // TabFocus lets Tab reach the link but leaves out focus by mouse click. The order in which
        // the controls were created is also their Tab order: button, other, edit, link.
        link->setFocusPolicy(Qt::TabFocus);
        preview->attach();
        window.show();
        // Activation is completed by the window system some time later, which is why the tests
        // wait for it with qWaitForWindowActive before they rely on the focus.
        window.activateWindow();
    }
    // Sends the key to the native window handle instead of a chosen widget. It then takes the
    // route of a real key, and the window's focus decides where it ends up. A modifier is sent as
    // a key press of its own ahead of the key.
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window.windowHandle(), Qt::Key(key), modifiers);
    }
};

} // namespace

// Each test builds its own small widgets or window, without the program's form. Where a signal
// must stay silent, the test also checks the resulting value or makes a change that is reported,
// so that a count of 0 is not won by nothing having happened.
class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void pickListIsSilentWhenSetFromCode();
    void pickListReportsTheLearnersChangeOnly();
    void radioGroupRunsItsHandlerOnARealChangeOnly();
    void radioGroupRunsTheHandlerNestedInsideTheAssignment();
    void radioGroupIgnoresAClickOnTheCheckedItem();
    void pageControlReportsTheLearnersPageChangeOnly();
    void timerStartsAFreshPeriodOnlyWhenSwitchedOn();
    void enterClicksTheFocusedButtonAndIsUsedUp_data();
    void enterClicksTheFocusedButtonAndIsUsedUp();
    void keysWithCtrlOrAltTypeNoCharacter_data();
    void keysWithCtrlOrAltTypeNoCharacter();
    void aFocusedLinkTakesEnterAndSpaceAlone();
    void aDisabledButtonHandsItsFocusToNobody();
    void aWindowShowsWithNoControlFocused();
    void aPageChangeNeverCarriesTheFocusIntoThePage();
    void theWheelOverTheTabsSwitchesNoPage();
    void keysReachThePreviewFirstAndGoOn();
    void aConsumedKeyNeverReachesTheFocusedElement();
    void spaceClicksTheFocusedButton();
    void labelLookIsPaintedAsSet();
    void reportListRowsAndTheirCells();
    void reportListScrollsOnlyWhenTheRowIsOutOfSight();
    void messageBoxesCanBeAnsweredByATest();
};

void PlatformTest::pickListIsSilentWhenSetFromCode()
{
    PickList list;
    QSignalSpy changes(&list, &PickList::changedByUser);
    list.setItems({"0", "1", "2"});
    list.setItemIndex(2);
    list.setItems({"a", "b"});
    list.setItemIndex(1);
    QCOMPARE(changes.count(), 0);
    // Shows that the silent assignments did take effect: index 1 of the second list is "b".
    QCOMPARE(list.currentText(), QString("b"));
}

void PlatformTest::pickListReportsTheLearnersChangeOnly()
{
    PickList list;
    list.setItems({"0", "1", "2"});
    // Starts one short of the end, so that the first Down makes a change, from 1 to 2, and the
    // second has nowhere to go.
    list.setItemIndex(1);
    list.show();
    QSignalSpy changes(&list, &PickList::changedByUser);
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(list.currentIndex(), 2);
    QTest::keyClick(&list, Qt::Key_Down); // already the last item: no change
    QCOMPARE(changes.count(), 1);
}

void PlatformTest::radioGroupRunsItsHandlerOnARealChangeOnly()
{
    RadioGroup group("Kinds", {"a", "b", "c", "d"});
    QList<int> seen;
    // The handler reads the index itself, so the group must have stored the new value before it
    // sends the signal.
    connect(&group, &RadioGroup::clicked, &group, [&] { seen.append(group.itemIndex()); });
    // A new group already stands at item 0, so this assignment changes nothing and the handler
    // must not run.
    group.setItemIndex(0);
    QCOMPARE(seen, QList<int>{});
    group.setItemIndex(2);
    QCOMPARE(seen, QList<int>{2});
    QVERIFY(group.item(2)->isChecked());
    group.setItemIndex(2);
    QCOMPARE(seen, QList<int>{2});
}

// The handler that refuses item 3 assigns item 0 from inside its own run: the inner run sees 0,
// finishes, and the outer run goes on, also seeing 0.
void PlatformTest::radioGroupRunsTheHandlerNestedInsideTheAssignment()
{
    RadioGroup group("Kinds", {"a", "b", "c", "d"});
    group.show();
    QStringList trace;
    int depth = 0;
    // With sender and receiver in one thread the handler is called directly, so setItemIndex(0)
    // returns only after the inner run has ended. A queued call would leave both runs at depth 1,
    // and the trace would differ.
    connect(&group, &RadioGroup::clicked, &group, [&] {
        ++depth;
        trace.append(QString("enter %1 at depth %2").arg(group.itemIndex()).arg(depth));
        if (group.itemIndex() == 3)
            group.setItemIndex(0);
        trace.append(QString("leave %1 at depth %2").arg(group.itemIndex()).arg(depth));
        --depth;
    });
    QTest::mouseClick(group.item(3), Qt::LeftButton);
    // The parentheses around the list keep the preprocessor from splitting it at its commas into
    // extra macro arguments.
    QCOMPARE(trace, (QStringList{"enter 3 at depth 1", "enter 0 at depth 2", "leave 0 at depth 2", "leave 0 at depth 1"}));
    QVERIFY(group.item(0)->isChecked());
    QVERIFY(!group.item(3)->isChecked());
}

void PlatformTest::radioGroupIgnoresAClickOnTheCheckedItem()
{
    RadioGroup group("Kinds", {"a", "b"});
    group.show();
    QSignalSpy clicks(&group, &RadioGroup::clicked);
    // Qt's radio button sends its own clicked signal even when it is already checked, so the group
    // has to tell a change from a mere click.
    QTest::mouseClick(group.item(0), Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(group.item(1), Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(group.itemIndex(), 1);
}

// Tabs 30 high above pages of 200 x 100, placed as the window's arrangement places its own.
static void placeParts(PageControl& pages)
{
    pages.setGeometry(0, 0, 208, 140);
    pages.tabBar()->setGeometry(0, 0, 208, 30);
    // Found by object name, so "PageArea" must match the name the page control gives that widget.
    // The area starts four pixels in and four below the tab row, and 4 + 200 + 4 makes the full
    // width of 208.
    pages.findChild<QWidget*>("PageArea")->setGeometry(4, 34, 200, 100);
}

void PlatformTest::pageControlReportsTheLearnersPageChangeOnly()
{
    PageControl pages;
    placeParts(pages);
    for (const char* caption : {"Learn", "Result", "Settings"})
        pages.addTab(new QWidget, caption);
    pages.show();
    QSignalSpy changes(&pages, &PageControl::changedByUser);
    pages.showPage(1);
    // Going back to page 0 leaves tab 2 behind the others, so the click below makes a real change.
    pages.showPage(0);
    QCOMPARE(changes.count(), 0);
    QTest::mouseClick(pages.tabBar(), Qt::LeftButton, {}, pages.tabBar()->tabRect(2).center());
    QCOMPARE(pages.currentIndex(), 2);
    QCOMPARE(changes.count(), 1);
}

void PlatformTest::timerStartsAFreshPeriodOnlyWhenSwitchedOn()
{
    QObject owner;
    // Declared after its owner on purpose of lifetime: locals are destroyed in reverse order, so
    // the clock goes before the object it was given.
    TickTimer clock("Clock", false, &owner);
    auto* timer = clock.findChild<QTimer*>();
    QCOMPARE(timer->interval(), 1000);
    QVERIFY(!clock.isEnabled());
    clock.setEnabled(true);
    QTest::qWait(150);
    const int remaining = timer->remainingTime();
    // After 150 ms about 850 of the 1000 ms are left. The limit of 930 separates a period under
    // way from a fresh one and leaves room for inexact timing.
    QVERIFY(remaining < 930);
    clock.setEnabled(true); // already on: the running period goes on
    // A restarted period would be back near 1000 ms, above the value read before.
    QVERIFY(timer->remainingTime() <= remaining);
    clock.setEnabled(false);
    clock.setEnabled(true);
    QVERIFY(clock.isEnabled());
    // Switching off and on drops the old period: close to the full 1000 ms is left again, where
    // the old one had under 930.
    QVERIFY(timer->remainingTime() > 930);

    QSignalSpy ticks(&clock, &TickTimer::timeout);
    // Sends the tick at once. The steps so far take far less than a full period, so the one tick
    // counted is this one.
    clock.fire();
    QCOMPARE(ticks.count(), 1);
}

void PlatformTest::enterClicksTheFocusedButtonAndIsUsedUp_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("clicks");
    QTest::addColumn<QString>("typed"); // what the key-press handler sees when the button is not clicked
    // A value must have exactly the type of its column or QtTest aborts, hence the casts to int
    // and the spelled-out Qt::KeyboardModifiers.
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << true << "";
    // Enter on the keypad arrives with KeypadModifier set. That flag must not count as a held
    // modifier such as Shift, or this key would stop clicking.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << true << "";
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false
                                  << "\r";
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << "";
    QTest::newRow("Alt+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << false << "";
}

void PlatformTest::enterClicksTheFocusedButtonAndIsUsedUp()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, clicks);
    QFETCH(QString, typed);
    KeyWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.button->setFocus();
    QSignalSpy clicked(w.button, &QPushButton::clicked);
    w.type(key, modifiers);
    QCOMPARE(clicked.count(), clicks ? 1 : 0);
    if (clicks) {
        // An Enter that clicks must be hidden from both handlers, the key-down one included;
        // otherwise one press would both click the button and act as a typed key.
        QVERIFY2(w.keysDown.isEmpty() && w.charsPressed.isEmpty(), "the Enter that clicked was seen by a key handler");
    } else {
        QCOMPARE(w.keysDown.last(), key); // after the modifier's own key
        QCOMPARE(w.charsPressed, typed);
    }
}

// Ctrl and Alt make a key a command: it still reaches the key-down handler (Delete clears with
// any modifier), but types no character.
void PlatformTest::keysWithCtrlOrAltTypeNoCharacter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("typed");
    // This row and Shift+Return are the ones that do type. They show that characters reach the
    // recorder at all, so the empty results of the others mean something.
    QTest::newRow("7") << int(Qt::Key_7) << Qt::KeyboardModifiers() << "7";
    QTest::newRow("Shift+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "\r";
    QTest::newRow("Ctrl+7") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
    QTest::newRow("Alt+7") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::AltModifier) << "";
    QTest::newRow("Ctrl+Alt+7") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier) << "";
    QTest::newRow("Alt+keypad 7") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::AltModifier | Qt::KeypadModifier)
                                  << "";
    QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
    QTest::newRow("Alt+Backspace") << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::AltModifier) << "";
    QTest::newRow("Ctrl+.") << int(Qt::Key_Period) << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
}

void PlatformTest::keysWithCtrlOrAltTypeNoCharacter()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, typed);
    KeyWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.edit->setFocus();
    w.type(key, modifiers);
    // Compares the last entry because modifiers are recorded too: for Ctrl+Alt+7 the two modifier
    // keys come before the 7.
    QCOMPARE(w.keysDown.last(), key);
    QCOMPARE(w.charsPressed, typed);
}

// A link reached with Tab opens with Enter or space like a focused push button, and its Enter
// types nothing; with Shift, Ctrl or Alt, Enter leaves the link closed.
void PlatformTest::aFocusedLinkTakesEnterAndSpaceAlone()
{
    KeyWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.edit->setFocus();
    w.type(Qt::Key_Tab);
    QCOMPARE(w.window.focusWidget(), w.link);
    // Drops whatever the Tab recorded, so that the comparisons below begin from an empty string.
    w.charsPressed.clear();
    QSignalSpy opened(w.link, &StyledLabel::clicked);
    w.type(Qt::Key_Return);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(w.charsPressed, QString());
    w.type(Qt::Key_Space);
    QCOMPARE(opened.count(), 2);
    w.type(Qt::Key_Return, Qt::ShiftModifier);
    w.type(Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(opened.count(), 2);
    // The blank comes from the space that opened the link and the "\r" from Shift+Return. The
    // plain Return was used up by the link, and Ctrl+Return types nothing.
    QCOMPARE(w.charsPressed, QString(" \r"));

    // Puts the focus on a known control away from the link, so that a click which moved it would
    // be noticed.
    w.button->setFocus();
    QTest::mouseClick(w.link, Qt::LeftButton);
    QCOMPARE(opened.count(), 3);
    QCOMPARE(w.window.focusWidget(), w.button); // a click opens the link but does not focus it
}

// Qt would pass the focus of a disabled button to the next control in the chain, where the next
// Enter or space would click a control nobody chose. The window keeps it instead.
void PlatformTest::aDisabledButtonHandsItsFocusToNobody()
{
    KeyWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.button->setFocus();
    QSignalSpy otherClicked(w.other, &QPushButton::clicked);
    w.button->setEnabled(false);
    QCOMPARE(w.window.focusWidget(), &w.window);
    w.type(Qt::Key_Return);
    w.type(Qt::Key_Space);
    QCOMPARE(otherClicked.count(), 0);
    // With the window itself focused, both keys still pass through the preview, but no button is
    // clicked and the edit box keeps its text.
    QCOMPARE(w.charsPressed, QString("\r "));
    QCOMPARE(w.edit->text(), QString("12345"));

    w.type(Qt::Key_Tab); // the learner's Tab still walks on, past the disabled button
    QCOMPARE(w.window.focusWidget(), w.other);
    // Going backwards from the second button, the disabled first one is skipped and the chain
    // wraps round to its last control, the link.
    w.type(Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(w.window.focusWidget(), w.link);
}

void PlatformTest::aWindowShowsWithNoControlFocused()
{
    KeyWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QCOMPARE(w.window.focusWidget(), &w.window);
    QSignalSpy clicked(w.button, &QPushButton::clicked);
    // If showing the window had focused its first button, this space would click it.
    w.type(Qt::Key_Space);
    QCOMPARE(clicked.count(), 0);
}

// A page with a button on it, in an active window.
struct PagesWindow {
    FormWindow window;
    PageControl* pages = new PageControl(&window);
    QPushButton* onPage[2] = {};
    QPushButton* below = nullptr;

    PagesWindow()
    {
        window.resize(220, 200);
        placeParts(*pages);
        for (int page = 0; page < 2; ++page) {
            auto* sheet = new QWidget;
            onPage[page] = new QPushButton(QStringLiteral("On page %1").arg(page), sheet);
            pages->addTab(sheet, QStringLiteral("Page %1").arg(page));
        }
        below = new QPushButton("Below", &window);
        // The page control ends at y = 140, so at 150 this button lies clear of it and stays
        // visible whichever page is in front.
        below->move(10, 150);
        window.show();
        window.activateWindow();
    }
    // Clicks with the mouse, as the learner would, and so can move the focus as well as the page.
    // The tests call showPage for a change made by the program.
    void clickTab(int index)
    {
        QTest::mouseClick(pages->tabBar(), Qt::LeftButton, {}, pages->tabBar()->tabRect(index).center());
    }
};

void PlatformTest::aPageChangeNeverCarriesTheFocusIntoThePage()
{
    PagesWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.onPage[0]->setFocus();
    w.clickTab(1);
    QCOMPARE(w.pages->currentIndex(), 1);
    // The focused button has just been hidden with its page. The focus must end on the tab row and
    // not on the button of the page now in front.
    QCOMPARE(w.window.focusWidget(), w.pages->tabBar());
    w.below->setFocus();
    w.clickTab(1); // the tab already in front: the click still takes the focus
    QCOMPARE(w.window.focusWidget(), w.pages->tabBar());

    // Page 1 is in front after the clicks above, so its button can take the focus. The program's
    // change to page 0 then hides it, and the focus must go to the tab row here too.
    w.onPage[1]->setFocus();
    w.pages->showPage(0); // by the program
    QCOMPARE(w.window.focusWidget(), w.pages->tabBar());
    w.below->setFocus();
    w.pages->showPage(1);
    QCOMPARE(w.window.focusWidget(), w.below); // a focus outside the pages stays

    w.pages->tabBar()->setFocus();
    QTest::keyClick(w.window.windowHandle(), Qt::Key_Tab); // Tab walks into the page in front
    QCOMPARE(w.window.focusWidget(), w.onPage[1]);
}

void PlatformTest::theWheelOverTheTabsSwitchesNoPage()
{
    PagesWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    QSignalSpy changes(w.pages, &PageControl::changedByUser);
    QTabBar* tabs = w.pages->tabBar();
    // One notch of a common wheel is 120; negative values turn it towards the user, which in Qt's
    // own tab bar means the next tab.
    for (int notch : {-120, -120, 120}) {
        const QPointF middle = tabs->rect().center();
        QWheelEvent wheel(middle, tabs->mapToGlobal(middle), {}, {0, notch}, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(tabs, &wheel);
    }
    QCOMPARE(w.pages->currentIndex(), 0);
    // The count is needed besides the index: with two pages, a tab row that followed the wheel
    // would go from 0 to 1, stay there, and return to 0, ending where it began.
    QCOMPARE(changes.count(), 0);
}

void PlatformTest::keysReachThePreviewFirstAndGoOn()
{
    KeyWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.edit->setFocus();
    // Places the cursor behind the fifth character, so the digits are appended: "12345" becomes
    // "1234567". The Return reaches the preview but adds nothing to the text.
    w.edit->setCursorPosition(5);
    w.type(Qt::Key_6);
    w.type(Qt::Key_7, Qt::KeypadModifier);
    w.type(Qt::Key_Return); // no push button has the focus: a plain carriage return
    QCOMPARE(w.charsPressed, QString("67\r"));
    QCOMPARE(w.edit->text(), QString("1234567"));
}

void PlatformTest::aConsumedKeyNeverReachesTheFocusedElement()
{
    KeyWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.edit->setFocus();
    // With the cursor at the start, Delete would remove the "1", so unchanged text shows that the
    // key was stopped.
    w.edit->setCursorPosition(0);
    w.type(Qt::Key_Delete);
    QCOMPARE(w.keysDown, QList<int>{Qt::Key_Delete});
    QCOMPARE(w.edit->text(), QString("12345"));
    // The same key with consumption off does remove the "1". This proves that the preview, and not
    // the edit box, held back the first Delete.
    w.consumeDelete = false;
    w.type(Qt::Key_Delete);
    QCOMPARE(w.edit->text(), QString("2345"));
}

void PlatformTest::spaceClicksTheFocusedButton()
{
    KeyWindow w;
    QVERIFY(QTest::qWaitForWindowActive(&w.window));
    w.other->setFocus();
    QSignalSpy clicked(w.other, &QPushButton::clicked);
    w.type(Qt::Key_Space);
    QCOMPARE(clicked.count(), 1);
    // Unlike an Enter that clicks, the space is not used up: the button is clicked and the
    // character handler sees it as well.
    QCOMPARE(w.charsPressed, QString(" "));
}

void PlatformTest::labelLookIsPaintedAsSet()
{
    QWidget parent;
    parent.resize(100, 40);
    // Makes the parent paint its blue window colour, the background that must show through the
    // label while the third value of its look is true.
    parent.setAutoFillBackground(true);
    QPalette colours = parent.palette();
    colours.setColor(QPalette::Window, Qt::blue);
    parent.setPalette(colours);
    StyledLabel label("Line", {Qt::red, Qt::yellow, true}, &parent);
    label.setGeometry(0, 0, 100, 40);
    // Pixel (2, 2) lies in the top left corner, away from the text, so it gives the background
    // colour and not that of a letter.
    QCOMPARE(parent.grab().toImage().pixelColor(2, 2), QColor(Qt::blue));

    label.setLook({Qt::red, Qt::yellow, false});
    QCOMPARE(parent.grab().toImage().pixelColor(2, 2), QColor(Qt::red));
    QCOMPARE(label.look(), (LabelLook{Qt::red, Qt::yellow, false}));
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::yellow));
}

void PlatformTest::reportListRowsAndTheirCells()
{
    ReportList list("Log", {"", "No", "Test"}, nullptr, nullptr);
    list.addRow({});
    list.addRow({-1, "caption", {"1"}, {}});
    QCOMPARE(list.rowCount(), 2);
    const QAbstractItemModel& rows = list.rows();
    QCOMPARE(rows.headerData(1, Qt::Horizontal).toString(), QString("No"));
    // The caption fills column 0 and the texts follow from column 1, so the first text, "1",
    // stands under "No".
    QCOMPARE(rows.index(1, 0).data().toString(), QString("caption"));
    QCOMPARE(rows.index(1, 1).data().toString(), QString("1"));
    QCOMPARE(rows.index(1, 2).data().toString(), QString()); // fewer texts leave the rest empty
    QCOMPARE(list.editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(list.selectionBehavior(), QAbstractItemView::SelectRows);
    list.clearRows();
    QCOMPARE(list.rowCount(), 0);
}

void PlatformTest::reportListScrollsOnlyWhenTheRowIsOutOfSight()
{
    ReportList list("Log", {"", "No"}, nullptr, nullptr);
    list.resize(200, 200);
    list.show();
    // A hundred rows are far more than a view 200 pixels high can hold, so there is something to
    // scroll. Adding them must not move the list by itself.
    for (int row = 0; row < 100; ++row)
        list.addRow({-1, {}, {QString::number(row)}, {}});
    QScrollBar* bar = list.verticalScrollBar();
    QCOMPARE(bar->value(), 0);
    list.bringIntoView(99);
    QCOMPARE(bar->value(), bar->maximum());

    // The row cut by the bottom edge is partly visible, so the list stays where it is.
    bar->setValue(0);
    int cut = 0;
    // Steps past the rows that fit whole and stops at the first whose bottom edge lies below the
    // view. With rows of 17 pixels in a view of 180, row 9 ends at 170 and row 10 at 187, so cut
    // would be 10.
    while (list.rowViewportPosition(cut) + list.rowHeight(cut) <= list.viewport()->height())
        ++cut;
    // Makes sure that the row found is partly visible. If the rows filled the view exactly, it
    // would start at the edge and be out of sight.
    QVERIFY(list.rowViewportPosition(cut) < list.viewport()->height());
    list.bringIntoView(cut);
    QCOMPARE(bar->value(), 0);
    list.bringIntoView(cut + 1);
    QVERIFY(bar->value() > 0);
    list.bringIntoView(50);
    QVERIFY(list.rowViewportPosition(50) >= 0);
    list.bringIntoView(0);
    QCOMPARE(bar->value(), 0);
}

void PlatformTest::messageBoxesCanBeAnsweredByATest()
{
    QList<QPair<MessageBox::Kind, QString>> shown;
    // Replaces the box on screen with a function, so that show() does not wait for somebody to
    // press a button. The function writes to the local list by reference.
    MessageBox::answerWith([&](MessageBox::Kind kind, const QString& text) { shown.append({kind, text}); });
    MessageBox::show(nullptr, MessageBox::Kind::Error, "'1' is not a valid integer value");
    // Taken back before the comparisons, because a failed QCOMPARE leaves the function at once,
    // and the answering function would then outlive the list it writes to.
    MessageBox::answerWith({});
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].first, MessageBox::Kind::Error);
    QCOMPARE(shown[0].second, QString("'1' is not a valid integer value"));
}

// The main() made here creates a QApplication before the tests run; Qt needs one before a widget
// can be constructed.
QTEST_MAIN(PlatformTest)
#include "tst_platform.moc"
