// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomLearner.h"

#include "ExpectedFocus.h"
#include "platform/PageControl.h"
#include "platform/PickList.h"
#include "platform/RadioGroup.h"
#include "platform/TickTimer.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QMenu>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QWheelEvent>

#include <iterator>

namespace {

using Kind = LearnerAction::Kind;

const char* const SettingsLists[] = {"ComboRangeTablefrom", "ComboRangeTable", "ComboSelect", "ComboSelect2",
                                     "ComboNumberTests",    "ComboTestH",      "ComboTestM",  "ComboTestS"};

// Characters of other scripts and wide forms, digits among them: none is an answer key.
const char16_t AboveCode255[] = {u'\u0663', u'\u0969', u'\uFF15', u'\u0416', u'\u4E00'};

LearnerAction click(const QString& button)
{
    return {Kind::Click, button};
}

LearnerAction key(int code, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return {Kind::Key, {}, code, text, modifiers};
}

LearnerAction tick()
{
    return {Kind::TestClockTick};
}

} // namespace

RandomLearner::RandomLearner(FormFixture& fixture, ExpectedWindow& expected, quint64 seed)
    : f_(fixture)
    , elements_(fixture)
    , expected_(expected)
    , random_(seed)
{
    f_.whileMessageShows = [this] { clocksUnderMessage(); };
}

int RandomLearner::number(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(random_);
}

LearnerAction RandomLearner::next()
{
    for (;;) {
        LearnerAction wanted = choose();
        const int page = pageNeeded(wanted);
        if (page >= 0 && page != f_.page()) {
            plan_.push_front(wanted);
            return {Kind::ShowPage, {}, page};
        }
        if (allowed(wanted))
            return wanted;
    }
}

LearnerAction RandomLearner::choose()
{
    if (plan_.empty() && answersToGo_ > 0) {
        --answersToGo_;
        planAnswer();
    }
    if (!plan_.empty()) {
        if (chance(8))
            return tick(); // the clock goes on while the learner types
        LearnerAction planned = plan_.front();
        plan_.pop_front();
        return planned;
    }
    const int roll = number(1, 1000);
    if (roll <= 150)
        return click(QStringLiteral("Button%1").arg(number(1, 12)));
    if (roll <= 400)
        return randomKey();
    if (roll <= 470) {
        answersToGo_ = chance(85) ? 1 : number(2, 40); // now and then a long run through the test
        return choose();
    }
    if (roll <= 510)
        return click(QStringLiteral("Button14"));
    if (roll <= 550)
        return click(QStringLiteral("Button15"));
    if (roll <= 558)
        return click(QStringLiteral("Button13"));
    if (roll <= 562)
        return {Kind::ClearList};
    if (roll <= 610)
        return randomSetting();
    if (roll <= 650)
        return {Kind::ShowPage, {}, number(0, 5)};
    if (roll <= 658) {
        const char* const views[] = {"ListView1", "ListView1", "StringGrid1", "StringGrid2"};
        return {Kind::ClickView, views[number(0, 3)], number(5, 300)};
    }
    if (roll <= 690)
        return keyForFocus();
    if (roll <= 705)
        return randomWheel();
    if (roll <= 900)
        return tick();
    if (roll <= 915) {
        planTicks();
        return choose();
    }
    if (roll <= 935) {
        planTabWalk();
        return choose();
    }
    return {Kind::WallClockTick};
}

LearnerAction RandomLearner::randomKey()
{
    const int roll = number(1, 100);
    const int digit = number(0, 9);
    const QString digitText = QString::number(digit);
    const QChar letter(u'a' + number(0, 25));
    const int letterKey = Qt::Key_A + (letter.unicode() - u'a');
    if (roll <= 25)
        return key(Qt::Key_0 + digit, digitText);
    if (roll <= 35)
        return key(Qt::Key_0 + digit, digitText, Qt::KeypadModifier);
    if (roll <= 45) {
        const bool numeric = chance(30);
        const auto shift = chance(30) ? Qt::ShiftModifier : Qt::NoModifier;
        return numeric ? key(Qt::Key_Enter, "\r", shift | Qt::KeypadModifier) : key(Qt::Key_Return, "\r", shift);
    }
    if (roll <= 50)
        return key(Qt::Key_Space, " ");
    if (roll <= 56)
        return key(Qt::Key_Backspace, "\b");
    if (roll <= 61)
        return key(Qt::Key_Period, ".", chance(50) ? Qt::KeypadModifier : Qt::NoModifier);
    if (roll <= 66)
        return key(Qt::Key_Delete, "\x7f", chance(30) ? Qt::ShiftModifier : Qt::NoModifier);
    if (roll <= 74)
        return chance(20) ? key(letterKey, letter.toUpper(), Qt::ShiftModifier) : key(letterKey, letter);
    if (roll <= 78) {
        const QChar other(AboveCode255[number(0, static_cast<int>(std::size(AboveCode255)) - 1)]);
        return key(other.toUpper().unicode(), other);
    }
    if (roll <= 84)
        return chance(60) ? key(Qt::Key_Tab, "\t") : key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
    if (roll <= 86)
        return key(chance(50) ? Qt::Key_PageDown : Qt::Key_PageUp, {}, Qt::ControlModifier);
    // Chords. Ctrl with a letter types its control character, as a keyboard does: Ctrl+H is a
    // backspace and Ctrl+M a carriage return.
    const Qt::KeyboardModifiers chords[] = {Qt::ControlModifier, Qt::AltModifier,
                                            Qt::ControlModifier | Qt::AltModifier};
    const Qt::KeyboardModifiers chord = chords[number(0, 2)];
    const LearnerAction bases[] = {key(Qt::Key_0 + digit, digitText), key(letterKey, letter),
                                   key(Qt::Key_Return, "\r"), key(Qt::Key_Backspace, "\b"),
                                   key(Qt::Key_Delete, "\x7f"), key(Qt::Key_Period, ".")};
    LearnerAction chorded = bases[number(0, static_cast<int>(std::size(bases)) - 1)];
    chorded.modifiers = chord;
    if (chord & Qt::ControlModifier && chorded.number == letterKey)
        chorded.text = QChar(letter.unicode() - u'a' + 1);
    return chorded;
}

// Keys that only the focused element takes: the arrows, Home and End move a settings list, the
// log or a grid; a digit typed into a settings list picks an item by its caption.
LearnerAction RandomLearner::keyForFocus()
{
    const int keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End};
    if (!ExpectedSettings::list(expected_.focus) && !expected_.focus.contains(QLatin1String("Grid"))
        && expected_.focus != QLatin1String("ListView1"))
        return randomKey();
    if (chance(40)) {
        const int digit = number(0, 9);
        return key(Qt::Key_0 + digit, QString::number(digit));
    }
    return key(keys[number(0, 3)], {});
}

// A notch of the wheel over the tabs, a settings list, the log or a grid.
LearnerAction RandomLearner::randomWheel()
{
    const char* const over[] = {"tabs", "tabs", "ComboRangeTablefrom", "ComboRangeTable", "ComboSelect",
                                "ComboSelect2", "ComboNumberTests", "ComboTestH", "ComboTestM", "ComboTestS",
                                "ListView1", "StringGrid1", "StringGrid2"};
    return {Kind::Wheel, over[number(0, static_cast<int>(std::size(over)) - 1)], chance(50) ? -1 : 1};
}

LearnerAction RandomLearner::randomSetting()
{
    const int roll = number(0, 13);
    if (roll < 8)
        return {Kind::Pick, SettingsLists[roll], randomItem(SettingsLists[roll])};
    if (roll < 11)
        return {Kind::TickBox, QStringLiteral("CheckBox%1").arg(roll - 7)};
    return {Kind::Select, {}, roll == 13 ? 3 : number(0, 3)};
}

// Short tests and short limits most of the time, so that tests end and time runs out often.
int RandomLearner::randomItem(const QString& list)
{
    if (list == QLatin1String("ComboNumberTests"))
        return chance(60) ? number(0, 3) : number(0, 98);
    if (list == QLatin1String("ComboTestH"))
        return chance(80) ? 0 : number(0, 10);
    if (list == QLatin1String("ComboTestM"))
        return chance(50) ? 0 : chance(50) ? number(1, 5) : number(0, 59);
    if (list == QLatin1String("ComboTestS"))
        return chance(50) ? number(0, 3) : number(0, 59);
    return number(0, 20);
}

// The learner answers the question showing: mostly right, sometimes wrong, sometimes with a
// number too long to be one, sometimes with nothing typed.
void RandomLearner::planAnswer()
{
    if (expected_.state != RunState::Running) {
        plan_.push_back(click(QStringLiteral("Button14")));
        return;
    }
    const quiz::TMulTable& showing = expected_.questionSet.at(static_cast<std::size_t>(expected_.index));
    const int roll = number(1, 100);
    QString answer = QString::number(showing.X * showing.Y + (roll <= 60 ? 0 : number(1, 9)));
    if (roll <= 10)
        answer.prepend(u'0');
    else if (roll >= 96)
        answer = chance(50) ? QStringLiteral("99999999999") : QStringLiteral("0000000000000") + answer;
    else if (roll >= 86)
        answer.clear();
    if (!expected_.typed.isEmpty())
        plan_.push_back(chance(50) ? click(QStringLiteral("Button11")) : key(Qt::Key_Backspace, "\b"));
    for (QChar digit : answer)
        plan_.push_back(digitAction(digit));
    plan_.push_back(enterAction());
}

// The learner walks the focus with Tab or Shift+Tab, then presses a key where it landed.
void RandomLearner::planTabWalk()
{
    const bool forward = chance(60);
    for (int steps = number(1, 8); steps > 0; --steps)
        plan_.push_back(forward ? key(Qt::Key_Tab, "\t") : key(Qt::Key_Backtab, {}, Qt::ShiftModifier));
    const LearnerAction landing[] = {key(Qt::Key_Return, "\r"), key(Qt::Key_Space, " "), key(Qt::Key_7, "7")};
    plan_.push_back(landing[number(0, 2)]);
}

void RandomLearner::planTicks()
{
    for (int ticks = number(5, 80); ticks > 0; --ticks)
        plan_.push_back(tick());
}

LearnerAction RandomLearner::digitAction(QChar digit)
{
    const int value = digit.digitValue();
    switch (number(0, 2)) {
    case 0:
        return click(QStringLiteral("Button%1").arg(value == 0 ? 10 : value));
    case 1:
        return key(Qt::Key_0 + value, digit);
    default:
        return key(Qt::Key_0 + value, digit, Qt::KeypadModifier);
    }
}

LearnerAction RandomLearner::enterAction()
{
    switch (number(0, 3)) {
    case 0:
        return click(QStringLiteral("Button12"));
    case 1:
        return key(Qt::Key_Return, "\r");
    case 2:
        return key(Qt::Key_Enter, "\r", Qt::KeypadModifier);
    default:
        return key(Qt::Key_Space, " ");
    }
}

// The keypad is on the Learn page, "Clear List" and the log on the Result page, the settings on
// the Settings page: a learner brings the page to the front first.
int RandomLearner::pageNeeded(const LearnerAction& action) const
{
    switch (action.kind) {
    case Kind::Click: {
        const int button = action.element.mid(6).toInt();
        return button >= 1 && button <= 12 ? 0 : -1;
    }
    case Kind::ClearList:
        return 1;
    case Kind::Pick:
    case Kind::TickBox:
    case Kind::Select:
        return 2;
    case Kind::ClickView:
    case Kind::Wheel:
        return ExpectedFocus::pageOf(action.element);
    default:
        return -1;
    }
}

// A disabled button cannot be clicked and a switched-off timer does not tick. A key that would
// click "Exit", or a space that would open a settings list's pop-up, is held back.
bool RandomLearner::allowed(LearnerAction& action)
{
    if (action.kind == Kind::Click)
        return elements_.get<QPushButton>(qPrintable(action.element))->isEnabled();
    if (action.kind == Kind::TestClockTick && !elements_.get<TickTimer>("Timer1")->isEnabled())
        action.kind = Kind::WallClockTick;
    if (action.kind != Kind::Key)
        return true;
    const QString& focus = expected_.focus;
    const bool space = action.number == Qt::Key_Space;
    const bool enter = (action.number == Qt::Key_Return || action.number == Qt::Key_Enter)
                       && !(action.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if ((focus == QLatin1String("Button16") && (space || enter)) || (space && ExpectedSettings::list(focus))) {
        ++keysHeldBack;
        return false;
    }
    return true;
}

void RandomLearner::perform(const LearnerAction& action)
{
    history_.push_back(action.describe());
    if (history_.size() > 12)
        history_.pop_front();
    const QString focus = expected_.focus;
    expected_.apply(action);
    act(action);
    tellListSearch(action, focus);
}

// A character typed into a focused settings list, with or without Ctrl or Alt, makes the list
// search its captions: the model is told which item the search picked, and holds it to the
// typed character.
void RandomLearner::tellListSearch(const LearnerAction& action, const QString& focus)
{
    if (action.kind != Kind::Key || action.text.isEmpty() || !action.text[0].isPrint()
        || !ExpectedSettings::list(focus))
        return;
    expected_.listSearched(focus, elements_.get<PickList>(qPrintable(focus))->currentIndex(), action.text[0]);
}

void RandomLearner::act(const LearnerAction& action)
{
    switch (action.kind) {
    case Kind::Click:
        QTest::mouseClick(elements_.get<QPushButton>(qPrintable(action.element)), Qt::LeftButton);
        break;
    case Kind::Key:
        QTest::sendKeyEvent(QTest::Click, f_.form.windowHandle(), Qt::Key(action.number), action.text,
                            action.modifiers);
        break;
    case Kind::ClearList:
        clearListFromTheMenu();
        break;
    case Kind::Pick: // the pick of a mouse: the list takes the focus
        elements_.get(qPrintable(action.element))->setFocus(Qt::MouseFocusReason);
        f_.pick(qPrintable(action.element), action.number);
        break;
    case Kind::Select:
        f_.pickSelection(action.number);
        break;
    case Kind::TickBox:
        clickIndicator(elements_.get<QCheckBox>(qPrintable(action.element)));
        break;
    case Kind::ShowPage:
        f_.showPageByUser(action.number);
        break;
    case Kind::ClickView:
        clickIntoView(action);
        break;
    case Kind::Wheel:
        wheel(action.element == QLatin1String("tabs") ? elements_.get<PageControl>("PageControl1")->tabBar()
                                                      : elements_.get(qPrintable(action.element)),
              action.number);
        break;
    case Kind::TestClockTick:
        elements_.get<TickTimer>("Timer1")->fire();
        break;
    case Kind::WallClockTick:
        elements_.get<TickTimer>("Timer2")->fire();
        break;
    }
}

// As a learner does it: a right click into the log, then the menu's "Clear List". Without the menu
// nothing is cleared, and the model, which expects an empty log, says so.
void RandomLearner::clearListFromTheMenu()
{
    QWidget* rows = elements_.get<QAbstractItemView>("ListView1")->viewport();
    QTest::mouseClick(f_.form.windowHandle(), Qt::RightButton, {}, rows->mapTo(&f_.form, QPoint(rows->width() / 2, 5)));
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    auto* clear = elements_.get<QAction>("ClearList1");
    if (menu && menu->actions().contains(clear))
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(clear).center());
}

// The model is told the cell under the pointer, as the view's geometry places it: a click on a
// cell makes it current, a click beside the cells leaves the current one.
void RandomLearner::clickIntoView(const LearnerAction& action)
{
    auto* view = elements_.get<QAbstractItemView>(qPrintable(action.element));
    QWidget* cells = view->viewport();
    const QPoint at(cells->width() / 2, std::min(action.number, cells->height() - 1));
    const QModelIndex under = view->indexAt(at);
    QTest::mouseClick(cells, Qt::LeftButton, {}, at);
    if (under.isValid())
        expected_.cellClicked(action.element, {under.column(), under.row()});
}

void RandomLearner::clickIndicator(QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect box = button->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, box.center());
}

// One notch, as a mouse sends it, to the widget under the pointer; a scroll area takes it on its
// viewport.
void RandomLearner::wheel(QWidget* over, int notches)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(over))
        over = area->viewport();
    const QPointF middle(over->width() / 2.0, over->height() / 2.0);
    QWheelEvent notch(middle, over->mapToGlobal(middle), {}, {0, -120 * notches}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &notch);
}

// A message box is modal: only the clocks go on under it, and the test clock may end the test.
void RandomLearner::clocksUnderMessage()
{
    for (int ticks = number(0, 3); ticks > 0; --ticks) {
        LearnerAction clockTick = chance(75) ? tick() : LearnerAction{Kind::WallClockTick};
        allowed(clockTick);
        perform(clockTick);
        if (afterTickUnderMessage)
            afterTickUnderMessage(clockTick);
    }
}
