// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExpectedWindow.h"

#include "Colours.h"
#include "ExpectedFocus.h"
#include "ExpectedTexts.h"

#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace {

using ExpectedFocus::TabRow;
using ExpectedFocus::Window;

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// The answer as a 32-bit integer, leading zeros allowed; -1 when the typed digits are none.
qint64 answerValue(const QString& typed)
{
    qsizetype first = 0;
    while (first < typed.size() && typed[first] == u'0')
        ++first;
    const QString digits = typed.mid(first);
    if (digits.size() > 10)
        return -1;
    const qint64 value = digits.isEmpty() ? 0 : digits.toLongLong();
    return value <= std::numeric_limits<qint32>::max() ? value : -1;
}

bool isKeypadButton(const QString& name, int* command)
{
    if (!name.startsWith(QLatin1String("Button")))
        return false;
    *command = name.mid(6).toInt();
    return *command >= 1 && *command <= 12;
}

bool isPushButton(const QString& name)
{
    return name.startsWith(QLatin1String("Button"));
}

bool isLink(const QString& name)
{
    return name == QLatin1String("Label17") || name == QLatin1String("Label18");
}

// The item of " Test Selection " an element is, or -1.
int selectionItem(const QString& name)
{
    static const QRegularExpression item(QStringLiteral("^ComboNumber([0-3])$"));
    const QRegularExpressionMatch found = item.match(name);
    return found.hasMatch() ? found.captured(1).toInt() : -1;
}

} // namespace

QString ExpectedSettings::plannedTime() const
{
    return ExpectedText::plannedTime(hours, minutes, seconds);
}

int ExpectedSettings::*ExpectedSettings::list(const QString& name)
{
    return name == QLatin1String("ComboRangeTablefrom") ? &ExpectedSettings::rangeFrom
           : name == QLatin1String("ComboRangeTable")   ? &ExpectedSettings::rangeTo
           : name == QLatin1String("ComboSelect")       ? &ExpectedSettings::serialFactor
           : name == QLatin1String("ComboSelect2")      ? &ExpectedSettings::randomFactor
           : name == QLatin1String("ComboTestH")        ? &ExpectedSettings::hours
           : name == QLatin1String("ComboTestM")        ? &ExpectedSettings::minutes
           : name == QLatin1String("ComboTestS")        ? &ExpectedSettings::seconds
           : name == QLatin1String("ComboNumberTests")  ? &ExpectedSettings::count
                                                        : nullptr;
}

QString itemText(const QString& list, int item)
{
    if (list == QLatin1String("ComboNumberTests"))
        return QString::number(item + 2);
    const bool time = list == QLatin1String("ComboTestH") || list == QLatin1String("ComboTestM")
                      || list == QLatin1String("ComboTestS");
    return time ? twoDigits(item) : QString::number(item);
}

// The item a settings list shows: its value, but for the count list, whose items start at 2.
int itemOf(const ExpectedSettings& settings, const QString& list)
{
    return settings.*ExpectedSettings::list(list) - (list == QLatin1String("ComboNumberTests") ? 2 : 0);
}

int itemCount(const QString& list)
{
    if (list == QLatin1String("ComboNumberTests"))
        return 99;
    if (list == QLatin1String("ComboTestH"))
        return 11;
    if (list == QLatin1String("ComboTestM") || list == QLatin1String("ComboTestS"))
        return 60;
    return 21;
}

ExpectedWindow::ExpectedWindow()
    : focus(Window)
{
    showIdleTestTime();
}

QString ExpectedWindow::countdown() const
{
    if (!clockTicked)
        return ExpectedText::PressStart;
    return remained >= 0 ? ExpectedText::left(remained) : ExpectedText::exceeded(-remained);
}

// The overrun flashes from its first tick on: red with yellow letters at odd seconds over.
LabelLook ExpectedWindow::countdownLook() const
{
    if (!clockTicked || remained >= 0)
        return Rgb::GreenLine;
    return -remained % 2 == 1 ? Rgb::RedWithYellow : Rgb::YellowWithRed;
}

// "Enter" takes part only in a running test, "Stop"/"Resume" in a running or paused one.
bool ExpectedWindow::enabled(const QString& element) const
{
    if (element == QLatin1String("Button12"))
        return state == RunState::Running;
    if (element == QLatin1String("Button15"))
        return state != RunState::Prepared;
    return true;
}

// Tab reaches what is enabled on the page in front; of " Test Selection " only the item that had
// the focus last, or any while none has had it.
bool ExpectedWindow::canTakeFocus(const QString& element) const
{
    const int onPage = ExpectedFocus::pageOf(element);
    const int item = selectionItem(element);
    if (item >= 0 && selectionTabItem >= 0 && item != selectionTabItem)
        return false;
    return enabled(element) && (onPage < 0 || onPage == page);
}

void ExpectedWindow::apply(const LearnerAction& action)
{
    now = QDateTime::currentDateTime();
    applyAction(action);
    if (selectionItem(focus) >= 0)
        selectionTabItem = selectionItem(focus);
}

void ExpectedWindow::applyAction(const LearnerAction& action)
{
    using Kind = LearnerAction::Kind;
    switch (action.kind) {
    case Kind::Click:
        focus = action.element; // a push button takes the focus from the mouse
        clickButton(action.element);
        break;
    case Kind::Key:
        key(action);
        break;
    case Kind::ClearList:
        clearAll();
        break;
    case Kind::Pick:
        focus = action.element;
        pick(action.element, action.number);
        break;
    case Kind::Select:
        focus = QStringLiteral("ComboNumber%1").arg(action.number);
        select(action.number);
        break;
    case Kind::TickBox:
        focus = action.element;
        tickBox(action.element);
        break;
    case Kind::ShowPage:
        focus = TabRow;
        showPageByUser(action.number);
        break;
    case Kind::ClickView:
        focus = action.element; // the cell it lands on comes with cellClicked
        break;
    case Kind::Wheel:
        wheel(action.element, action.number);
        break;
    case Kind::TestClockTick:
        if (state == RunState::Running)
            testClockTick();
        break;
    case Kind::WallClockTick:
        wallClockTicked = now;
        break;
    }
}

// A list's search picks an item whose caption holds the typed character, or leaves the item.
void ExpectedWindow::listSearched(const QString& list, int item, QChar typedCharacter)
{
    if (item != itemOf(settings, list) && !itemText(list, item).contains(typedCharacter))
        broken.append(QStringLiteral("typing \"%1\" into %2 picked \"%3\"").arg(typedCharacter, list, itemText(list, item)));
    pick(list, item);
}

void ExpectedWindow::cellClicked(const QString& view, QPoint cell)
{
    currentCell[view] = cell;
}

void ExpectedWindow::takeQuestionSet(const std::vector<quiz::TMulTable>& questions)
{
    questionSet = questions;
    questionSetPending = false;
}

const quiz::TMulTable& ExpectedWindow::showing() const
{
    return questionSet.at(static_cast<std::size_t>(index));
}

void ExpectedWindow::clickButton(const QString& name)
{
    int command = 0;
    if (isKeypadButton(name, &command))
        keypad(command);
    else if (name == QLatin1String("Button13"))
        clearAll();
    else if (name == QLatin1String("Button14"))
        startTest();
    else if (name == QLatin1String("Button15"))
        stopOrResume();
}

void ExpectedWindow::activate(const QString& element)
{
    if (isPushButton(element))
        clickButton(element);
    else if (isLink(element))
        linksOpened.append(element == QLatin1String("Label17") ? QStringLiteral("http") : QStringLiteral("mailto"));
}

// Delete is taken on key-down with any modifier and used up; Tab walks the focus order; Ctrl+Page
// Up and Down switch pages. Enter without Shift, Ctrl or Alt clicks a focused push button or link
// and is used up. Any other key types its characters into the answer unless Ctrl or Alt is held,
// and then goes on to the focused element.
void ExpectedWindow::key(const LearnerAction& action)
{
    const int code = action.number;
    const Qt::KeyboardModifiers modifiers = action.modifiers & ~Qt::KeypadModifier;
    const bool chord = modifiers & (Qt::ControlModifier | Qt::AltModifier);
    if (code == Qt::Key_Delete) {
        keypad(11);
        return;
    }
    if (modifiers == Qt::ControlModifier && (code == Qt::Key_PageDown || code == Qt::Key_PageUp)) {
        if (ExpectedFocus::pageOf(focus) == page)
            focus = TabRow;
        showPageByUser((page + (code == Qt::Key_PageDown ? 1 : 5)) % 6);
        return;
    }
    if ((code == Qt::Key_Tab || code == Qt::Key_Backtab) && !chord) {
        const bool forward = code == Qt::Key_Tab && !(modifiers & Qt::ShiftModifier);
        focus = ExpectedFocus::next(focus, forward, [this](const QString& e) { return canTakeFocus(e); });
        tabbedIntoView();
        return;
    }
    const bool enterKey = code == Qt::Key_Return || code == Qt::Key_Enter;
    if (enterKey && modifiers == Qt::NoModifier && (isPushButton(focus) || isLink(focus))) {
        activate(focus);
        return;
    }
    if (!chord)
        for (QChar typedCharacter : action.text)
            character(typedCharacter);
    focusedElementKey(code, modifiers);
}

// What the focused element itself does with a key that has passed the window: space clicks a
// button, link, check box or selection item; the arrow keys, Home and End move a settings list,
// or the current cell of the log or a grid. Typed characters leave that cell where it is.
void ExpectedWindow::focusedElementKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (currentCell.count(focus) && modifiers == Qt::NoModifier) {
        moveCurrentCell(key);
        return;
    }
    if (key == Qt::Key_Space && modifiers == Qt::NoModifier) {
        if (isPushButton(focus) || isLink(focus))
            activate(focus);
        else if (selectionItem(focus) >= 0)
            select(selectionItem(focus));
        else if (focus.startsWith(QLatin1String("CheckBox")))
            tickBox(focus);
        return;
    }
    if (!ExpectedSettings::list(focus) || modifiers != Qt::NoModifier)
        return;
    const int current = itemOf(settings, focus);
    const int last = itemCount(focus) - 1;
    const int moved = key == Qt::Key_Up     ? std::max(current - 1, 0)
                      : key == Qt::Key_Down ? std::min(current + 1, last)
                      : key == Qt::Key_Home ? 0
                      : key == Qt::Key_End  ? last
                                            : current;
    pick(focus, moved);
}

// The log or a grid reached by the keyboard with no current cell makes its first cell current.
void ExpectedWindow::tabbedIntoView()
{
    if (currentCell.count(focus) && currentCell[focus] == NoCell && viewSize(focus).height() > 0)
        currentCell[focus] = {0, 0};
}

// Columns and rows of cells: the log has five columns and a row for each row logged; the product
// grid 19 by 19 cells beside its fixed row and column, the written tables 20 by 20.
QSize ExpectedWindow::viewSize(const QString& view) const
{
    if (view == QLatin1String("ListView1"))
        return {5, static_cast<int>(rows.size())};
    return view == QLatin1String("StringGrid1") ? QSize(19, 19) : QSize(20, 20);
}

// Up and Down move a row, Home and End go to the first and last column of the row; from no cell,
// any of them goes to the first one.
void ExpectedWindow::moveCurrentCell(int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Home && key != Qt::Key_End)
        return;
    const int columns = viewSize(focus).width();
    const int rowCount = viewSize(focus).height();
    QPoint& cell = currentCell[focus];
    if (rowCount == 0)
        return;
    if (cell == NoCell) {
        cell = {0, 0};
        return;
    }
    if (key == Qt::Key_Up)
        cell.ry() = std::max(cell.y() - 1, 0);
    else if (key == Qt::Key_Down)
        cell.ry() = std::min(cell.y() + 1, rowCount - 1);
    else
        cell.rx() = key == Qt::Key_Home ? 0 : columns - 1;
}

void ExpectedWindow::character(QChar typedCharacter)
{
    if (state != RunState::Running)
        return;
    const char16_t code = typedCharacter.unicode();
    if (code >= u'1' && code <= u'9')
        keypad(code - u'0');
    else if (code == u'0')
        keypad(10);
    else if (code == 8 || code == u'.')
        keypad(11);
    else if (code == 13)
        keypad(12);
}

// A digit or "Clear" in a running test hands the focus back to "Enter" on the Learn page.
void ExpectedWindow::keypad(int command)
{
    if (command == 12) {
        enter();
        return;
    }
    if (state != RunState::Running)
        return;
    if (command == 11)
        typed.clear();
    else
        typed += QString::number(command % 10);
    focusEnterOnLearnPage();
}

void ExpectedWindow::enter()
{
    if (typed.isEmpty()) {
        messages.append(QStringLiteral("Enter Value!"));
        return;
    }
    const qint64 value = answerValue(typed);
    if (value < 0) {
        messages.append("'" + typed + "' is not a valid integer value");
        return;
    }
    quiz::TMulTable& asked = questionSet.at(static_cast<std::size_t>(index));
    const qint32 product = asked.X * asked.Y;
    const bool right = value == product;
    asked.S = static_cast<qint32>(value);
    asked.Ico = right ? 0 : 1;
    ++answered;
    if (right)
        ++correct;
    else
        missed.push_back({asked.X, asked.Y, -1, product, 0});
    rows.push_back({right ? 0 : 1,
                    {QString::number(index + 1), ExpectedText::answer(asked.X, asked.Y, value),
                     settings.showCorrect ? QString::number(product) : QStringLiteral("?"),
                     ExpectedText::duration(countTime)},
                    {}});
    summary = {questions, index + 1, questions - index - 1, correct, answered - correct};
    if (index == questions - 1) {
        finish();
        return;
    }
    ++index;
    countTime = 0;
    typed.clear();
    focusEnterOnLearnPage();
}

void ExpectedWindow::startTest()
{
    if (settings.clearIfNew)
        clearLog();
    resetToPrepared();
    state = RunState::Running;
    stopCaption = ExpectedText::Stop;
    ++testNo;
    if (!rows.empty())
        rows.push_back({});
    rows.push_back({2, {QString::number(testNo)}, now});
    showPage(0);
    focus = QStringLiteral("Button12");
}

void ExpectedWindow::stopOrResume()
{
    if (state == RunState::Running) {
        state = RunState::Paused;
        stopCaption = ExpectedText::Resume;
        loseFocusIfDisabled();
    } else if (state == RunState::Paused) {
        state = RunState::Running;
        stopCaption = ExpectedText::Stop;
        focusEnterOnLearnPage();
    }
}

// "Clear All" hands the focus to "Start Test", so that the next Enter starts a test. Taking
// "From Incorrect Answers" back to the first kind is a change of the selection, which prepares a
// test of its own before "Clear All" prepares the one that stays.
void ExpectedWindow::clearAll()
{
    clearLog();
    missed.clear();
    if (selection == 3) {
        selection = 0;
        prepare();
    }
    resetToPrepared();
    focus = QStringLiteral("Button14");
}

// A click on the item already chosen is no change. "From Incorrect Answers" with nothing missed
// falls back to the first kind, but the click still prepares a new test.
void ExpectedWindow::select(int item)
{
    if (item == selection)
        return;
    const bool fallBack = item == 3 && missed.empty();
    selection = fallBack ? 0 : item;
    if (fallBack)
        prepare(); // the fall-back is a change of its own, prepared inside the click's
    resetToPrepared();
}

void ExpectedWindow::pick(const QString& list, int item)
{
    if (itemOf(settings, list) == item)
        return;
    settings.*ExpectedSettings::list(list) = list == QLatin1String("ComboNumberTests") ? item + 2 : item;
    resetToPrepared();
}

void ExpectedWindow::tickBox(const QString& name)
{
    bool& box = name == QLatin1String("CheckBox1")   ? settings.showCorrect
                : name == QLatin1String("CheckBox2") ? settings.clearIfNew
                                                     : settings.stopOnTime;
    box = !box;
    resetToPrepared();
}

// A page the learner brings to the front; the Learn page gives "Enter" the focus while it can.
void ExpectedWindow::showPageByUser(int shown)
{
    if (shown == page)
        return;
    page = shown;
    if ((page == 3 || page == 4) && state == RunState::Running)
        rows.push_back({3, {QString(), QStringLiteral("Viewed Numbrook")}, {}});
    if (page == 0 && enabled(QStringLiteral("Button12")))
        focus = QStringLiteral("Button12");
}

// A page change never carries the focus into the new page: from the old page it goes to the tabs.
void ExpectedWindow::showPage(int shown)
{
    if (shown != page && ExpectedFocus::pageOf(focus) == page)
        focus = TabRow;
    page = shown;
}

// The wheel moves a settings list by one item a notch; over the tabs it switches no page.
void ExpectedWindow::wheel(const QString& element, int notches)
{
    if (ExpectedSettings::list(element))
        pick(element, std::clamp(itemOf(settings, element) + notches, 0, itemCount(element) - 1));
}

void ExpectedWindow::testClockTick()
{
    ++countTime;
    --remained;
    clockTicked = true;
    testTime = ExpectedText::testTimeRunning(settings.plannedTime(), countdown());
    testTimeLook = countdownLook();
    if (remained < 0 && settings.stopOnTime)
        finish();
}

void ExpectedWindow::focusEnterOnLearnPage()
{
    if (state == RunState::Running && page == 0)
        focus = QStringLiteral("Button12");
}

// A disabled button keeps the focus for nobody: the window holds it.
void ExpectedWindow::loseFocusIfDisabled()
{
    if (!enabled(focus))
        focus = Window;
}

void ExpectedWindow::prepare()
{
    ++seedsTaken;
    const bool fromMissed = selection == 3 && !missed.empty();
    questions = fromMissed ? static_cast<int>(missed.size()) : settings.count;
    askedFromMissed = fromMissed ? missed : std::vector<quiz::TMulTable>{};
    questionSetPending = true;
    index = 0;
    answered = 0;
    correct = 0;
    countTime = 0;
    remained = settings.limit();
    clockTicked = false;
    typed.clear();
    state = RunState::Prepared;
    loseFocusIfDisabled();
}

void ExpectedWindow::resetToPrepared()
{
    prepare();
    showIdleTestTime();
    summary = {questions, 1, questions - 1, 0, 0};
}

// The Result page shows the finished test's totals; the Learn page already the next test.
void ExpectedWindow::finish()
{
    summary = {questions, index + 1, questions - index - 1, correct, answered - correct};
    prepare();
    showPage(1);
}

void ExpectedWindow::showIdleTestTime()
{
    testTime = settings.plannedTime();
    testTimeLook = Rgb::GreenLine;
}

// Emptied as a whole: no row is left to be current.
void ExpectedWindow::clearLog()
{
    rows.clear();
    currentCell[QStringLiteral("ListView1")] = NoCell;
    ++logClearings;
}
