#include "WindowCheck.h"

#include "StatusLines.h"
#include "platform/PageControl.h"
#include "platform/PickList.h"
#include "platform/RadioGroup.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace {

QString differs(const char* what, const QString& seen, const QString& expected)
{
    return QStringLiteral("%1 is '%2', expected '%3'").arg(QLatin1String(what), seen, expected);
}

QString differs(const char* what, qint64 seen, qint64 expected)
{
    return differs(what, QString::number(seen), QString::number(expected));
}

QString lookText(const LabelLook& look)
{
    return QStringLiteral("%1 on %2%3")
        .arg(look.font.name(), look.background.name(), look.transparent ? QStringLiteral(", transparent") : QString());
}

bool sameQuestion(const quiz::TMulTable& a, const quiz::TMulTable& b)
{
    return a.X == b.X && a.Y == b.Y && a.CS == b.CS && a.S == b.S && a.Ico == b.Ico;
}

} // namespace

WindowCheck::WindowCheck(const FormFixture& fixture)
    : f_(fixture)
    , elements_(fixture)
{
}

QString WindowCheck::text(const char* label) const
{
    return elements_.get<QLabel>(label)->text();
}

QString WindowCheck::differenceFrom(const ExpectedWindow& expected)
{
    QString why;
    if (!isInState(f_, expected.state, &why))
        return QStringLiteral("not %1: %2").arg(QLatin1String(name(expected.state)), why);
    for (const QString& found : {settings(expected), engineFields(expected), questions(expected),
                                 statusLines(expected), clockLines(expected), pageAndFocus(expected)})
        if (!found.isEmpty())
            return found;
    why = log(expected);
    return why.isEmpty() ? messages(expected) : why;
}

QString WindowCheck::engineFields(const ExpectedWindow& expected) const
{
    const quiz::QuizState& s = f_.state();
    if (static_cast<qint64>(s.ArrayTable.size()) != s.ActLengthTable)
        return differs("the length of ArrayTable", static_cast<qint64>(s.ArrayTable.size()), s.ActLengthTable);
    if (s.ActLengthTable != expected.questions)
        return differs("ActLengthTable", s.ActLengthTable, expected.questions);
    if (s.ActMultiplication < 0 || s.ActMultiplication > s.ActLengthTable - 1)
        return differs("ActMultiplication, outside the test,", s.ActMultiplication, expected.index);
    if (s.ActMultiplication != expected.index)
        return differs("ActMultiplication", s.ActMultiplication, expected.index);
    if (s.Correct + s.inCorrect != expected.answered)
        return differs("Correct + inCorrect", s.Correct + s.inCorrect, expected.answered);
    if (s.Correct != expected.correct)
        return differs("Correct", s.Correct, expected.correct);
    if (s.CountTime != expected.countTime)
        return differs("CountTime", s.CountTime, expected.countTime);
    if (s.Remained != expected.remained)
        return differs("Remained", s.Remained, expected.remained);
    if (s.TestNo != expected.testNo)
        return differs("TestNo", s.TestNo, expected.testNo);
    if (s.ArrayForgetTable.size() != expected.missed.size())
        return differs("the length of ArrayForgetTable", static_cast<qint64>(s.ArrayForgetTable.size()),
                       static_cast<qint64>(expected.missed.size()));
    if (!std::equal(s.ArrayForgetTable.begin(), s.ArrayForgetTable.end(), expected.missed.begin(), sameQuestion))
        return QStringLiteral("ArrayForgetTable holds other questions than the ones missed");
    return {};
}

// Questions passed hold their marked answer, the others none; the factors come from the
// settings: the chosen range, the chosen number, or the missed questions the test was built from.
QString WindowCheck::questions(const ExpectedWindow& expected) const
{
    const quiz::QuizState& s = f_.state();
    const ExpectedSettings& set = expected.settings;
    const int low = std::min(set.rangeFrom, set.rangeTo);
    const int high = std::max(set.rangeFrom, set.rangeTo);
    auto inRange = [low, high](int factor) { return factor >= low && factor <= high; };
    for (std::size_t i = 0; i < s.ArrayTable.size(); ++i) {
        const quiz::TMulTable& q = s.ArrayTable[i];
        auto wrong = [&q, i](const char* how) {
            return QStringLiteral("question %1 (%2 x %3, CS %4, S %5, Ico %6) %7")
                .arg(i + 1).arg(q.X).arg(q.Y).arg(q.CS).arg(q.S).arg(q.Ico).arg(QLatin1String(how));
        };
        if (q.CS != q.X * q.Y)
            return wrong("has the wrong product");
        const bool passed = static_cast<qint32>(i) < s.ActMultiplication;
        if (passed ? q.S < 0 || q.Ico != (q.S == q.CS ? 0 : 1) : q.S != -1 || q.Ico != 0)
            return wrong(passed ? "was answered but is not marked" : "is marked but was not answered");
        const bool fits = expected.selection == 0   ? inRange(q.X) && inRange(q.Y)
                          : expected.selection == 1 ? q.X == set.serialFactor
                          : expected.selection == 2 ? q.X == set.randomFactor && inRange(q.Y)
                                                    : i < expected.askedFromMissed.size()
                                                          && q.X == expected.askedFromMissed[i].X
                                                          && q.Y == expected.askedFromMissed[i].Y;
        if (!fits)
            return wrong("does not come from the test's settings");
    }
    return {};
}

QString WindowCheck::statusLines(const ExpectedWindow& expected) const
{
    const ExpectedSettings& set = expected.settings;
    const QString kind = TestKindLine(expected.selection, QString::number(set.serialFactor),
                                      QString::number(set.randomFactor));
    const QString count = CountLine(QString::number(expected.questions), expected.questions - expected.answered);
    const QString score = ScoreLine(expected.correct, expected.answered - expected.correct);
    const QString summary = SummaryLine(expected.summary);
    const std::pair<const char*, QString> lines[] = {
        {"Label2", kind}, {"Label4", count}, {"Label7", score}, {"Label24", summary}, {"Label12", set.plannedTime()}};
    for (const auto& [label, line] : lines)
        if (text(label) != line)
            return differs(label, text(label), line);
    if (expected.state == RunState::Prepared)
        return {};
    const quiz::TMulTable& showing = f_.state().ArrayTable[static_cast<std::size_t>(f_.state().ActMultiplication)];
    if (text("Edit1") != QuestionText(showing.X, showing.Y))
        return differs("Edit1", text("Edit1"), QuestionText(showing.X, showing.Y));
    if (text("Edit2") != expected.typed)
        return differs("Edit2, the answer typed,", text("Edit2"), expected.typed);
    return {};
}

QString WindowCheck::clockLines(const ExpectedWindow& expected) const
{
    if (text("Label5") != expected.countdown())
        return differs("Label5", text("Label5"), expected.countdown());
    const LabelLook countdownLook = elements_.get<StyledLabel>("Label5")->look();
    if (countdownLook != expected.countdownLook())
        return differs("the look of Label5", lookText(countdownLook), lookText(expected.countdownLook()));
    if (text("Label23") != expected.testTime)
        return differs("Label23", text("Label23"), expected.testTime);
    const LabelLook testTimeLook = elements_.get<StyledLabel>("Label23")->look();
    if (testTimeLook != expected.testTimeLook)
        return differs("the look of Label23", lookText(testTimeLook), lookText(expected.testTimeLook));
    return {};
}

QString WindowCheck::settings(const ExpectedWindow& expected) const
{
    const auto* selection = elements_.get<RadioGroup>("ComboNumber");
    if (selection->itemIndex() != expected.selection)
        return differs("the test selection", selection->itemIndex(), expected.selection);
    if (!selection->item(expected.selection)->isChecked())
        return QStringLiteral("the test selection %1 is not the item marked").arg(expected.selection);
    if (expected.selection == 3 && f_.state().ArrayForgetTable.empty())
        return QStringLiteral("\"From Incorrect Answers\" is chosen with no question missed");
    const ExpectedSettings& set = expected.settings;
    const std::pair<const char*, int> lists[] = {
        {"ComboRangeTablefrom", set.rangeFrom}, {"ComboRangeTable", set.rangeTo},   {"ComboSelect", set.serialFactor},
        {"ComboSelect2", set.randomFactor},     {"ComboNumberTests", set.count - 2}, {"ComboTestH", set.hours},
        {"ComboTestM", set.minutes},            {"ComboTestS", set.seconds}};
    for (const auto& [list, item] : lists)
        if (elements_.get<PickList>(list)->currentIndex() != item)
            return differs(list, elements_.get<PickList>(list)->currentIndex(), item);
    const std::pair<const char*, bool> boxes[] = {
        {"CheckBox1", set.showCorrect}, {"CheckBox2", set.clearIfNew}, {"CheckBox3", set.stopOnTime}};
    for (const auto& [box, ticked] : boxes)
        if (elements_.get<QCheckBox>(box)->isChecked() != ticked)
            return differs(box, elements_.get<QCheckBox>(box)->isChecked(), ticked);
    return {};
}

// While a test runs on the Learn page, Enter must enter the answer: "Enter" holds the focus.
QString WindowCheck::pageAndFocus(const ExpectedWindow& expected) const
{
    if (f_.page() != expected.page)
        return differs("the page in front", f_.page(), expected.page);
    if (expected.state == RunState::Running && expected.page == 0 && f_.focus() != elements_.get("Button12")) {
        const QString holder = f_.focus() ? f_.focus()->objectName() : QStringLiteral("nothing");
        return differs("the focus during a test on the Learn page", holder, QStringLiteral("Button12"));
    }
    return {};
}

QString WindowCheck::log(const ExpectedWindow& expected)
{
    const int count = f_.rowCount();
    if (count != static_cast<int>(expected.rows.size()))
        return differs("the number of log rows", count, static_cast<qint64>(expected.rows.size()));
    rowsChecked_ = std::min(rowsChecked_, count);
    for (; rowsChecked_ < count; ++rowsChecked_) {
        const ReportRow& seen = f_.row(rowsChecked_);
        const ExpectedRow& want = expected.rows[static_cast<std::size_t>(rowsChecked_)];
        const QStringList texts = want.header ? seen.texts.mid(0, 1) : seen.texts;
        if (seen.image != want.image || texts != want.texts || (want.header && seen.texts.size() != 2))
            return QStringLiteral("log row %1 is %2 '%3', expected %4 '%5'")
                .arg(rowsChecked_)
                .arg(seen.image)
                .arg(seen.texts.join(" | "))
                .arg(want.image)
                .arg(want.texts.join(" | "));
    }
    return {};
}

QString WindowCheck::messages(const ExpectedWindow& expected)
{
    if (f_.messages.size() != expected.messages.size())
        return differs("the number of messages shown", f_.messages.size(), expected.messages.size());
    for (; messagesChecked_ < f_.messages.size(); ++messagesChecked_)
        if (f_.messages[messagesChecked_] != expected.messages[messagesChecked_])
            return differs("the message", f_.messages[messagesChecked_], expected.messages[messagesChecked_]);
    return {};
}
