#include "ExpectedWindow.h"

#include "Looks.h"
#include "StatusLines.h"

#include <limits>

namespace {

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

} // namespace

QString ExpectedSettings::plannedTime() const
{
    return PlannedTimeLine(twoDigits(hours), twoDigits(minutes), twoDigits(seconds));
}

ExpectedWindow::ExpectedWindow()
{
    showIdleTestTime();
}

QString ExpectedWindow::countdown() const
{
    if (!clockTicked)
        return CountdownLine::Idle;
    return remained >= 0 ? CountdownLine::left(remained) : CountdownLine::exceeded(-remained);
}

// The overrun flashes from its first tick on: red with yellow letters at odd seconds over.
LabelLook ExpectedWindow::countdownLook() const
{
    if (!clockTicked || remained >= 0)
        return Looks::Idle;
    if (-remained % 2 == 1)
        return {Looks::Red, Looks::Yellow, false};
    return {Looks::Yellow, Looks::Red, false};
}

void ExpectedWindow::apply(const LearnerAction& action, const FocusTarget& focus, const quiz::TMulTable& showing)
{
    using Kind = LearnerAction::Kind;
    switch (action.kind) {
    case Kind::Click:
        clickButton(action.element, showing);
        break;
    case Kind::Key:
        key(action, focus, showing);
        break;
    case Kind::ClearList:
        clearAll();
        break;
    case Kind::Pick:
        pick(action.element, action.number);
        break;
    case Kind::Select:
        select(action.number);
        break;
    case Kind::TickBox:
        tickBox(action.element);
        break;
    case Kind::ShowPage:
        showPageByUser(action.number);
        break;
    case Kind::TestClockTick:
        if (state == RunState::Running)
            testClockTick();
        break;
    case Kind::ClickLog:
    case Kind::WallClockTick:
        break;
    }
}

void ExpectedWindow::clickButton(const QString& name, const quiz::TMulTable& showing)
{
    int command = 0;
    if (isKeypadButton(name, &command))
        keypad(command, showing);
    else if (name == QLatin1String("Button13"))
        clearAll();
    else if (name == QLatin1String("Button14"))
        startTest();
    else if (name == QLatin1String("Button15"))
        stopOrResume();
}

// Delete is taken on key-down and used up; Enter without Shift, Ctrl or Alt clicks a focused
// push button instead of reaching the window; every other key's characters are looked at, and
// the key then goes on to the focused element, where only space does something.
void ExpectedWindow::key(const LearnerAction& action, const FocusTarget& focus, const quiz::TMulTable& showing)
{
    if (action.number == Qt::Key_Delete) {
        if (state == RunState::Running)
            typed.clear();
        return;
    }
    const bool enterKey = action.number == Qt::Key_Return || action.number == Qt::Key_Enter;
    const bool held = action.modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (enterKey && !held && focus.kind == FocusTarget::Kind::PushButton) {
        clickButton(focus.name, showing);
        return;
    }
    for (QChar typedCharacter : action.text)
        character(typedCharacter, showing);
    if (action.number == Qt::Key_Space && action.modifiers == Qt::NoModifier)
        spaceOn(focus, showing);
}

void ExpectedWindow::spaceOn(const FocusTarget& focus, const quiz::TMulTable& showing)
{
    switch (focus.kind) {
    case FocusTarget::Kind::PushButton:
        clickButton(focus.name, showing);
        break;
    case FocusTarget::Kind::RadioItem:
        select(focus.item);
        break;
    case FocusTarget::Kind::CheckBox:
        tickBox(focus.name);
        break;
    default:
        break;
    }
}

void ExpectedWindow::character(QChar typedCharacter, const quiz::TMulTable& showing)
{
    if (state != RunState::Running)
        return;
    const char16_t code = typedCharacter.unicode();
    if (code >= u'1' && code <= u'9')
        keypad(code - u'0', showing);
    else if (code == u'0')
        keypad(10, showing);
    else if (code == 8 || code == u'.')
        keypad(11, showing);
    else if (code == 13)
        keypad(12, showing);
}

void ExpectedWindow::keypad(int command, const quiz::TMulTable& showing)
{
    if (command == 12) {
        enter(showing);
        return;
    }
    if (state != RunState::Running)
        return;
    if (command == 11)
        typed.clear();
    else
        typed += QString::number(command % 10);
}

void ExpectedWindow::enter(const quiz::TMulTable& showing)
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
    const qint32 product = showing.X * showing.Y;
    const bool right = value == product;
    ++answered;
    if (right)
        ++correct;
    else
        missed.push_back({showing.X, showing.Y, -1, product, 0});
    rows.push_back({right ? 0 : 1,
                    {QString::number(index + 1), AnswerText(showing.X, showing.Y, static_cast<qint32>(value)),
                     settings.showCorrect ? QString::number(product) : QStringLiteral("?"), DurationText(countTime)}});
    summary = {questions, index + 1, questions - index - 1, correct, answered - correct};
    if (index == questions - 1) {
        finish();
        return;
    }
    ++index;
    countTime = 0;
    typed.clear();
}

void ExpectedWindow::startTest()
{
    if (settings.clearIfNew)
        rows.clear();
    resetToPrepared();
    state = RunState::Running;
    ++testNo;
    if (!rows.empty())
        rows.push_back({});
    rows.push_back({2, {QString::number(testNo)}, true});
    page = 0;
}

void ExpectedWindow::stopOrResume()
{
    if (state == RunState::Running)
        state = RunState::Paused;
    else if (state == RunState::Paused)
        state = RunState::Running;
}

void ExpectedWindow::clearAll()
{
    rows.clear();
    missed.clear();
    if (selection == 3)
        selection = 0;
    resetToPrepared();
}

// A click on the item already chosen is no change. "From Incorrect Answers" with nothing missed
// falls back to the first kind, but the click still prepares a new test.
void ExpectedWindow::select(int item)
{
    if (item == selection)
        return;
    selection = item == 3 && missed.empty() ? 0 : item;
    resetToPrepared();
}

void ExpectedWindow::pick(const QString& list, int item)
{
    ExpectedSettings& s = settings;
    int* value = list == QLatin1String("ComboRangeTablefrom") ? &s.rangeFrom
                 : list == QLatin1String("ComboRangeTable")   ? &s.rangeTo
                 : list == QLatin1String("ComboSelect")       ? &s.serialFactor
                 : list == QLatin1String("ComboSelect2")      ? &s.randomFactor
                 : list == QLatin1String("ComboTestH")        ? &s.hours
                 : list == QLatin1String("ComboTestM")        ? &s.minutes
                 : list == QLatin1String("ComboTestS")        ? &s.seconds
                                                              : &s.count;
    const int picked = value == &s.count ? item + 2 : item;
    if (*value == picked)
        return;
    *value = picked;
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

void ExpectedWindow::showPageByUser(int shown)
{
    if (shown == page)
        return;
    page = shown;
    if ((page == 3 || page == 4) && state == RunState::Running)
        rows.push_back({3, {QString(), QStringLiteral("Viewed Numbrook")}});
}

void ExpectedWindow::testClockTick()
{
    ++countTime;
    --remained;
    clockTicked = true;
    testTime = settings.plannedTime() + " / " + countdown();
    testTimeLook = countdownLook();
    if (remained < 0 && settings.stopOnTime)
        finish();
}

void ExpectedWindow::prepare()
{
    const bool fromMissed = selection == 3 && !missed.empty();
    questions = fromMissed ? static_cast<int>(missed.size()) : settings.count;
    askedFromMissed = fromMissed ? missed : std::vector<quiz::TMulTable>{};
    index = 0;
    answered = 0;
    correct = 0;
    countTime = 0;
    remained = settings.limit();
    clockTicked = false;
    typed.clear();
    state = RunState::Prepared;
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
    page = 1;
    prepare();
}

void ExpectedWindow::showIdleTestTime()
{
    testTime = settings.plannedTime();
    testTimeLook = Looks::Idle;
}
