// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowCheck.h"

#include "ExpectedFocus.h"
#include "ExpectedTexts.h"
#include "Pictures.h"
#include "QuestionSetRules.h"
#include "UrlCatcher.h"
#include "platform/ImageList.h"
#include "platform/PageControl.h"
#include "platform/PickList.h"
#include "platform/RadioGroup.h"
#include "platform/ReportList.h"
#include "platform/StringGrid.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

QString differs(const char* what, const QString& seen, const QString& expected)
{
    // The three texts go into one arg call, which fills the markers in a single pass. A "%2"
    // inside a label's text therefore stays as it is in the message.
    return QStringLiteral("%1 is '%2', expected '%3'").arg(QLatin1String(what), seen, expected);
}

// Takes counts, indexes and also the bool values of the check boxes, which read as 1 for ticked
// and 0 for not ticked.
QString differs(const char* what, qint64 seen, qint64 expected)
{
    return differs(what, QString::number(seen), QString::number(expected));
}

QString lookText(const LabelLook& look)
{
    // Names the transparency as well, so that two looks with the same colours but different
    // transparency don't read alike in a failure message.
    return QStringLiteral("%1 on %2%3")
        .arg(look.font.name(), look.background.name(), look.transparent ? QStringLiteral(", transparent") : QString());
}

// Compares the answer fields along with the factors, so a question with the right X and Y but
// another S, CS or Ico counts as different. It also serves as the predicate for the list of missed
// questions.
bool sameQuestion(const quiz::TMulTable& a, const quiz::TMulTable& b)
{
    return a.X == b.X && a.Y == b.Y && a.CS == b.CS && a.S == b.S && a.Ico == b.Ico;
}

} // namespace

// The fixture's count of preparations at this moment is the zero point for newQuestionSet. With 3
// at construction and 5 later, the model must have counted 2 seeds.
WindowCheck::WindowCheck(const FormFixture& fixture, const UrlCatcher& browser)
    : f_(fixture)
    , browser_(browser)
    , elements_(fixture)
    , seedsAtOpening_(fixture.preparations)
{
    // The pictures are recognised once, here. The position in pictures_ equals the index in the
    // image list, which pictureOf relies on when it looks up a row's image.
    const auto* pictures = elements_.get<ImageList>("ImageList1");
    for (int index = 0; index < pictures->count(); ++index)
        pictures_.append(whatItShows(pictures->icon(index)));
}

QString WindowCheck::text(const char* label) const
{
    return elements_.get<QLabel>(label)->text();
}

// Returns the first difference found, or an empty string when window and model agree. It is not a
// pure comparison: it can hand a new question set to the model and it moves the marks of log rows
// and messages already checked.
QString WindowCheck::differenceFrom(ExpectedWindow& expected)
{
    // A model that has recorded a break of its own is reported before the window is compared with
    // it.
    if (!expected.broken.isEmpty())
        return expected.broken.first();
    QString why;
    if (!isInState(f_, expected.state, &why))
        return QStringLiteral("not %1: %2").arg(QLatin1String(name(expected.state)), why);
    // The braces run each of these checks, in the order written, before the loop looks at a
    // result. newQuestionSet has to stand before questions and statusLines, because it gives the
    // model the set those two compare with.
    for (const QString& found : {settings(expected), engineFields(expected), newQuestionSet(expected),
                                 questions(expected), statusLines(expected), clockLines(expected),
                                 stopButton(expected), pageAndFocus(expected), currentCells(expected),
                                 links(expected)})
        if (!found.isEmpty())
            return found;
    // The log comes after the others agree, and the messages only after the log does, so their
    // marks stay where they were while something earlier differs.
    why = log(expected);
    return why.isEmpty() ? messages(expected) : why;
}

// The engine's random draw is the one thing the model cannot predict: it takes the questions of a
// new test only once they keep the rules. That they are a fresh draw, not the set of the test
// before, shows in the seeds: every preparation takes one.
QString WindowCheck::newQuestionSet(ExpectedWindow& expected) const
{
    // Compared even when no new set is pending, so a preparation the model did not expect shows up
    // here.
    if (f_.preparations - seedsAtOpening_ != expected.seedsTaken)
        return differs("the number of seeds taken for questions since the window opened",
                       f_.preparations - seedsAtOpening_, expected.seedsTaken);
    if (!expected.questionSetPending)
        return {};
    // The set is taken over only when no rule is broken. Otherwise the model keeps what it had and
    // the broken rule becomes the reported difference.
    const QString broken = brokenQuestionRule(f_.state().ArrayTable, expected);
    if (broken.isEmpty())
        expected.takeQuestionSet(f_.state().ArrayTable);
    return broken;
}

QString WindowCheck::engineFields(const ExpectedWindow& expected) const
{
    const quiz::QuizState& s = f_.state();
    // The engine's own length is held against its table first; the next check holds that length
    // against the model.
    if (static_cast<qint64>(s.ArrayTable.size()) != s.ActLengthTable)
        return differs("the length of ArrayTable", static_cast<qint64>(s.ArrayTable.size()), s.ActLengthTable);
    if (s.ActLengthTable != expected.questions)
        return differs("ActLengthTable", s.ActLengthTable, expected.questions);
    // For a test of 10 questions the index may be 0 to 9. This stands before the comparison with
    // the model so that an index outside the test is named as such; with a length of 0 no index
    // passes.
    if (s.ActMultiplication < 0 || s.ActMultiplication > s.ActLengthTable - 1)
        return differs("ActMultiplication, outside the test,", s.ActMultiplication, expected.index);
    if (s.ActMultiplication != expected.index)
        return differs("ActMultiplication", s.ActMultiplication, expected.index);
    // The sum and Correct together settle inCorrect too: with 7 answered and 5 correct, only 2
    // incorrect can pass both checks.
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
    // The sizes have to agree before std::equal runs, since this form of it reads as many elements
    // from the second list as the first one holds. The order of the missed questions counts as
    // well.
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
    // Stops at the end of the shorter list, so neither is read past its end. A wrong table length
    // is the business of engineFields.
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
    const QString kind = ExpectedText::testKind(expected.selection, set.serialFactor, set.randomFactor);
    // The second number is what is left and not what is done: 10 questions with 4 answered give 10
    // and 6. If 3 of the 4 were right, the score below takes 3 and 1.
    const QString count = ExpectedText::count(expected.questions, expected.questions - expected.answered);
    const QString score = ExpectedText::score(expected.correct, expected.answered - expected.correct);
    // The summary line has its own counts in the model and is not derived from the current score.
    const quiz::Progress& p = expected.summary;
    const QString summary = ExpectedText::summary(p.total, p.current, p.left, p.correct, p.incorrect);
    const std::pair<const char*, QString> lines[] = {
        {"Label2", kind}, {"Label4", count}, {"Label7", score}, {"Label24", summary}, {"Label12", set.plannedTime()}};
    for (const auto& [label, line] : lines)
        if (text(label) != line)
            return differs(label, text(label), line);
    // With a test only prepared there is no question to compare, and isInState has already held
    // Edit1 and Edit2 against their idle texts.
    if (expected.state == RunState::Prepared)
        return {};
    // Outside Prepared the model's index must lie within its question set; at() throws if it does
    // not, instead of reading past the end.
    const quiz::TMulTable& showing = expected.questionSet.at(static_cast<std::size_t>(expected.index));
    if (text("Edit1") != ExpectedText::question(showing.X, showing.Y))
        return differs("Edit1", text("Edit1"), ExpectedText::question(showing.X, showing.Y));
    if (text("Edit2") != expected.typed)
        return differs("Edit2, the answer typed,", text("Edit2"), expected.typed);
    return {};
}

QString WindowCheck::clockLines(const ExpectedWindow& expected) const
{
    if (text("Label5") != expected.countdown())
        return differs("Label5", text("Label5"), expected.countdown());
    // The text can be right while the colours are wrong, so the look is compared apart from it.
    // The same goes for Label23 below.
    const LabelLook countdownLook = elements_.get<StyledLabel>("Label5")->look();
    if (countdownLook != expected.countdownLook())
        return differs("the look of Label5", lookText(countdownLook), lookText(expected.countdownLook()));
    if (text("Label23") != expected.testTime)
        return differs("Label23", text("Label23"), expected.testTime);
    const LabelLook testTimeLook = elements_.get<StyledLabel>("Label23")->look();
    if (testTimeLook != expected.testTimeLook)
        return differs("the look of Label23", lookText(testTimeLook), lookText(expected.testTimeLook));
    // A null time means the wall clock has not ticked yet. After a tick the label is judged
    // against the span from that tick to now, because the model notes the tick before the window
    // reads its own clock and the second may change in between.
    if (expected.wallClockTicked.isNull()) {
        if (text("Label8") != ExpectedText::ClockBeforeFirstTick)
            return differs("Label8 before the wall clock's first tick", text("Label8"), ExpectedText::ClockBeforeFirstTick);
    } else if (!ExpectedText::showsASecondBetween(text("Label8"), expected.wallClockTicked, QDateTime::currentDateTime(),
                                                  [](const QDateTime& t) { return ExpectedText::clockWithoutRegion(t.time()); })) {
        return differs("Label8, the time of day,", text("Label8"),
                       "HH:mm:ss from " + ExpectedText::clockWithoutRegion(expected.wallClockTicked.time()));
    }
    return {};
}

// "Stop" while a test runs and until a paused one is resumed or dropped; "Resume" from a pause
// until the next test starts, even on the disabled button of a dropped test.
QString WindowCheck::stopButton(const ExpectedWindow& expected) const
{
    const auto* button = elements_.get<QPushButton>("Button15");
    // Compared in each of the three states, while isInState looks at the caption in Running and
    // Paused only.
    if (button->text() != expected.stopCaption)
        return differs("the caption of Button15", button->text(), expected.stopCaption);
    return {};
}

// Typed characters leave the current cell of the log and the grids where it is; the arrows, Home
// and End move it.
QString WindowCheck::currentCells(const ExpectedWindow& expected) const
{
    // Only views that have an entry in the model's map are compared. A view added to the window
    // needs an entry there to be covered.
    for (const auto& [view, cell] : expected.currentCell) {
        const QModelIndex current = elements_.get<QAbstractItemView>(qPrintable(view))->currentIndex();
        // The point holds the column in x and the row in y, so column 1 of row 2 is QPoint(1, 2).
        // A view without a current cell is mapped to NoCell, which lets the model expect that case
        // too.
        const QPoint seen = current.isValid() ? QPoint(current.column(), current.row()) : NoCell;
        if (seen != cell)
            return QStringLiteral("the current cell of %1 is column %2, row %3; expected column %4, row %5")
                .arg(view).arg(seen.x()).arg(seen.y()).arg(cell.x()).arg(cell.y());
    }
    return {};
}

QString WindowCheck::settings(const ExpectedWindow& expected) const
{
    const auto* selection = elements_.get<RadioGroup>("ComboNumber");
    if (selection->itemIndex() != expected.selection)
        return differs("the test selection", selection->itemIndex(), expected.selection);
    // The index the group reports and the button that is marked are looked at separately, so the
    // two cannot drift apart unnoticed.
    if (!selection->item(expected.selection)->isChecked())
        return QStringLiteral("the test selection %1 is not the item marked").arg(expected.selection);
    // Item 3 draws on the missed questions, so it may be selected only while the engine holds at
    // least one.
    if (expected.selection == 3 && f_.state().ArrayForgetTable.empty())
        return QStringLiteral("\"From Incorrect Answers\" is chosen with no question missed");
    const ExpectedSettings& set = expected.settings;
    // The lists are compared by item index. ComboNumberTests starts at 2 questions, so a count of
    // 10 stands at index 8; the other values are used as indexes without a shift.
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
    // Turns the focused widget into the name the model uses. The special cases come first; what
    // remains goes by its object name, which therefore must match the model's name for it.
    const QWidget* focus = f_.focus();
    if (!focus)
        return QStringLiteral("nothing");
    if (focus == &f_.form)
        return ExpectedFocus::Window;
    if (focus == elements_.get<PageControl>("PageControl1")->tabBar())
        return ExpectedFocus::TabRow;
    // The four items of the selection are told apart by position, giving ComboNumber0 to
    // ComboNumber3, since the model has to know which of them holds the focus.
    const auto* selection = elements_.get<RadioGroup>("ComboNumber");
    for (int item = 0; item < 4; ++item)
        if (selection->item(item) == focus)
            return QStringLiteral("ComboNumber%1").arg(item);
    return focus->objectName();
}

// The focus decides what the next Enter, space or digit does: it is where the rules put it.
QString WindowCheck::pageAndFocus(const ExpectedWindow& expected) const
{
    // The page goes first, so that a wrong page is reported as that and not as a misplaced focus.
    if (f_.page() != expected.page)
        return differs("the page in front", f_.page(), expected.page);
    if (focusName() != expected.focus)
        return differs("the focus", focusName(), expected.focus);
    return {};
}

QString WindowCheck::links(const ExpectedWindow& expected) const
{
    // Compares the schemes in the order the links were opened, not the full addresses. The
    // catcher's list is not emptied here, so the model's list has to grow along with it from the
    // start.
    QStringList schemes;
    for (const QUrl& url : browser_.opened)
        schemes.append(url.scheme());
    if (schemes != expected.linksOpened)
        return differs("the links opened", schemes.join(", "), expected.linksOpened.join(", "));
    return {};
}

// A header row shows the date and time of the step that started its test, in the C locale's
// numeric form. Each row's picture shows what the row means, and a new answer or look at the
// tables is brought into view.
QString WindowCheck::log(const ExpectedWindow& expected)
{
    // Rows that passed are not compared again: after 5 checked rows and one added, only the row
    // with index 5 is looked at. The value on entry is kept to tell at the end whether the check
    // moved on.
    const int before = rowsChecked_;
    const int count = f_.rowCount();
    // Equal counts are needed before the loop, which uses one index for both lists.
    if (count != static_cast<int>(expected.rows.size()))
        return differs("the number of log rows", count, static_cast<qint64>(expected.rows.size()));
    // A clearing makes the rows start over, so the mark goes back to 0. The model counts clearings
    // because the number of rows alone would not show a log that was cleared and filled to the
    // same length again.
    if (clearingsSeen_ != expected.logClearings) {
        clearingsSeen_ = expected.logClearings;
        rowsChecked_ = 0;
    }
    // Read once, after the rows were written, as the latest start time a header row may show.
    const QDateTime checked = QDateTime::currentDateTime();
    for (; rowsChecked_ < count; ++rowsChecked_) {
        const ReportRow& seen = f_.row(rowsChecked_);
        const ExpectedRow& want = expected.rows[static_cast<std::size_t>(rowsChecked_)];
        // A start time in the model marks a header. Only its first text is compared literally, as
        // the second holds a time that the model knows just to within a span.
        const bool header = !want.started.isNull();
        const QStringList texts = header ? seen.texts.mid(0, 1) : seen.texts;
        // The demand for exactly two texts in a header also guards the access to texts[1] below. A
        // return from inside the loop leaves the mark on the failing row, so that row is compared
        // again next time.
        if (seen.image != want.image || texts != want.texts || (header && seen.texts.size() != 2))
            return QStringLiteral("log row %1 is %2 '%3', expected %4 '%5'")
                .arg(rowsChecked_)
                .arg(seen.image)
                .arg(seen.texts.join(" | "))
                .arg(want.image)
                .arg(want.texts.join(" | "));
        if (header && !ExpectedText::showsASecondBetween(seen.texts[1], want.started, checked,
                                                         ExpectedText::headerWithoutRegion))
            return QStringLiteral("log row %1 shows the start '%2', expected a second from %3")
                .arg(rowsChecked_)
                .arg(seen.texts[1], ExpectedText::headerWithoutRegion(want.started));
        const QString picture = pictureOf(seen.image, want.image);
        if (!picture.isEmpty())
            return QStringLiteral("log row %1: %2").arg(rowsChecked_).arg(picture);
    }
    // The position of the newest row matters only when the check moved past where it began.
    // Without a new row the learner may have scrolled the log elsewhere.
    return rowsChecked_ > before ? newestRowInView(expected) : QString();
}

// What the picture with the index the row names shows, against what the row means: a smile for a
// right answer, a sad face for a wrong one, the penguin for a test, the devil for a look at the
// tables.
QString WindowCheck::pictureOf(int seen, int expected) const
{
    // The order is the meaning of the model's image numbers: 0 right, 1 wrong, 2 test, 3 look at
    // the tables.
    static const Picture meaning[] = {Picture::SmilingFace, Picture::SadFace, Picture::Penguin, Picture::RedDevil};
    // A negative number stands for a row without a picture. Other values must stay within 0 to 3,
    // the bounds of the array above.
    if (expected < 0)
        return {};
    // An index outside the image list gives Unknown instead of an access past the end, and so ends
    // up as a reported difference.
    const Picture shown = pictures_.value(seen, Picture::Unknown);
    if (shown != meaning[expected])
        return QStringLiteral("its picture %1 shows %2, not %3").arg(seen).arg(name(shown), name(meaning[expected]));
    return {};
}

QString WindowCheck::newestRowInView(const ExpectedWindow& expected) const
{
    // Needs at least one row; log calls this only after its mark has moved forward, which takes a
    // row.
    const ExpectedRow& newest = expected.rows.back();
    // Header rows, with image 2, and rows without a picture don't have to be in view.
    if (newest.image != 0 && newest.image != 1 && newest.image != 3)
        return {};
    const auto* view = elements_.get<ReportList>("ListView1");
    // The last of 5 rows has index 4. The rectangle is in viewport coordinates, so it can be held
    // against the viewport directly; a row that is partly visible is enough.
    const QRect shown = view->visualRect(view->rows().index(static_cast<int>(expected.rows.size()) - 1, 2));
    if (!view->viewport()->rect().intersects(shown))
        return QStringLiteral("the newest log row lies at %1..%2, outside the log's 0..%3")
            .arg(shown.top()).arg(shown.bottom()).arg(view->viewport()->height());
    return {};
}

QString WindowCheck::messages(const ExpectedWindow& expected)
{
    // With equal sizes the loop can use one position for both lists. A message too many or too few
    // is reported by number, before any text is compared.
    if (f_.messages.size() != expected.messages.size())
        return differs("the number of messages shown", f_.messages.size(), expected.messages.size());
    // The mark is a member, so each message that matched is compared once. On a mismatch it stays
    // put and the same message is reported again at the next check.
    for (; messagesChecked_ < f_.messages.size(); ++messagesChecked_)
        if (f_.messages[messagesChecked_] != expected.messages[messagesChecked_])
            return differs("the message", f_.messages[messagesChecked_], expected.messages[messagesChecked_]);
    return {};
}
