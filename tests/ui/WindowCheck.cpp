// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowCheck.h"

#include "ExpectedFocus.h"
#include "QuestionSetRules.h"
#include "StatusLines.h"
#include "UrlCatcher.h"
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

WindowCheck::WindowCheck(const FormFixture& fixture, const UrlCatcher& browser)
    : f_(fixture)
    , browser_(browser)
    , elements_(fixture)
{
}

QString WindowCheck::text(const char* label) const
{
    return elements_.get<QLabel>(label)->text();
}

QString WindowCheck::differenceFrom(ExpectedWindow& expected)
{
    if (!expected.broken.isEmpty())
        return expected.broken.first();
    QString why;
    if (!isInState(f_, expected.state, &why))
        return QStringLiteral("not %1: %2").arg(QLatin1String(name(expected.state)), why);
    for (const QString& found : {settings(expected), engineFields(expected), newQuestionSet(expected),
                                 questions(expected), statusLines(expected), clockLines(expected),
                                 pageAndFocus(expected), links(expected)})
        if (!found.isEmpty())
            return found;
    why = log(expected);
    return why.isEmpty() ? messages(expected) : why;
}

// The engine's random draw is the one thing the model cannot predict: it takes the questions of a
// new test only once they keep the rules.
QString WindowCheck::newQuestionSet(ExpectedWindow& expected) const
{
    if (!expected.questionSetPending)
        return {};
    const QString broken = brokenQuestionRule(f_.state().ArrayTable, expected);
    if (broken.isEmpty())
        expected.takeQuestionSet(f_.state().ArrayTable);
    return broken;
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

// Every question as the model asked it: the factors drawn, and the answer and mark of each one
// passed.
QString WindowCheck::questions(const ExpectedWindow& expected) const
{
    const std::vector<quiz::TMulTable>& seen = f_.state().ArrayTable;
    const std::vector<quiz::TMulTable>& wanted = expected.questionSet;
    for (std::size_t i = 0; i < std::min(seen.size(), wanted.size()); ++i) {
        if (!sameQuestion(seen[i], wanted[i]))
            return QStringLiteral("question %1 is %2 x %3, S %4, CS %5, Ico %6; expected %7 x %8, S %9, CS %10, Ico %11")
                .arg(i + 1)
                .arg(seen[i].X).arg(seen[i].Y).arg(seen[i].S).arg(seen[i].CS).arg(seen[i].Ico)
                .arg(wanted[i].X).arg(wanted[i].Y).arg(wanted[i].S).arg(wanted[i].CS).arg(wanted[i].Ico);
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
    const quiz::TMulTable& showing = expected.questionSet.at(static_cast<std::size_t>(expected.index));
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

// The window itself and the tab row are named as the model names them.
QString WindowCheck::focusName() const
{
    const QWidget* focus = f_.focus();
    if (!focus)
        return QStringLiteral("nothing");
    if (focus == &f_.form)
        return ExpectedFocus::Window;
    if (focus == elements_.get<PageControl>("PageControl1")->tabBar())
        return ExpectedFocus::TabRow;
    const auto* selection = elements_.get<RadioGroup>("ComboNumber");
    for (int item = 0; item < 4; ++item)
        if (selection->item(item) == focus)
            return QStringLiteral("ComboNumber%1").arg(item);
    return focus->objectName();
}

// The focus decides what the next Enter, space or digit does: it is where the rules put it.
QString WindowCheck::pageAndFocus(const ExpectedWindow& expected) const
{
    if (f_.page() != expected.page)
        return differs("the page in front", f_.page(), expected.page);
    if (focusName() != expected.focus)
        return differs("the focus", focusName(), expected.focus);
    return {};
}

QString WindowCheck::links(const ExpectedWindow& expected) const
{
    QStringList schemes;
    for (const QUrl& url : browser_.opened)
        schemes.append(url.scheme());
    if (schemes != expected.linksOpened)
        return differs("the links opened", schemes.join(", "), expected.linksOpened.join(", "));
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
