// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every language fits the element it is shown in, in each of the window's
// arrangements. The window is fixed in size and so is each element: a translation that is too
// long is cut off, runs under its neighbour or pushes a tab out of sight. Each text is measured with the element's own font against the room
// the element gives it; the longest forms of the status lines are measured with the largest
// numbers they can show. A text that wraps must not break a word at its hyphen ("e-|mail"): a
// child reads the two halves as two words.

#include "Arranged.h"
#include "FormFixture.h"
#include "LanguagePack.h"
#include "LogRows.h"
#include "QuizEngine.h"
#include "StatusLines.h"
#include "platform/PageControl.h"
#include "platform/RadioGroup.h"
#include "platform/ReportList.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTableView>
#include <QTextLayout>

#include <functional>
#include <memory>

namespace {

// The window in one language, with that language's translations in place while it lives.
struct LanguageWindow {
    explicit LanguageWindow(const QString& name)
        : language(name)
        , pack(name)
    {
    }
    QString language;
    LanguagePack pack;
    FormFixture fixture;
};

struct Measure {
    int need = 0;
    int room = 0;
};

// How a text sits in its element, and so what room it has.
enum class Fit {
    Line,         // a label of fixed size, one line
    Wrapped,      // a label of fixed size that wraps its words
    AutoLabel,    // a label as wide as its text: it must end before its right-hand neighbour
    Button,       // a push button's caption, on one line
    CheckBox,     // a check box caption, on one line
    WrappedCheck, // the check box whose caption wraps onto two lines
    GroupTitle,   // a group box's title on its frame
    RadioItem,    // a radio item, which must end before its right-hand neighbour
    Tab,          // a page tab: all tabs side by side within the tab row
    Column,       // a column header of the result log
    Cell,         // a cell of a table view's column
};

struct Row {
    const char* name;  // the row's name in the test's output
    const char* element;
    Fit fit;
    std::function<QString(FormFixture&)> text;
    const char* neighbour = nullptr; // the element the text must end before where it lies beside it
    int index = 0;                   // the item, tab or column meant
    const char* within = nullptr;    // the element the text must end inside, when not its parent
};

QString shown(FormFixture& f, const char* element)
{
    return f.text(element);
}

// A wrapped text keeps its width and grows downwards; a word too long for a line pokes out sideways.
Measure wrappedMeasure(const QFontMetrics& metrics, const QSize& room, const QString& text)
{
    const QRect needed = metrics.boundingRect(QRect(QPoint(0, 0), QSize(room.width(), 1000)), Qt::TextWordWrap, text);
    if (needed.width() > room.width())
        return {needed.width(), room.width()};
    return {needed.height(), room.height()};
}

Measure measureLabel(QLabel* label, const QString& text, bool wrapped)
{
    const QFontMetrics metrics(label->font());
    if (!wrapped)
        return {metrics.horizontalAdvance(text), label->width()};
    return wrappedMeasure(metrics, label->size(), text);
}

// In the element's parent: the left edge of the neighbour where it lies beside the element, or
// else the right edge of the element it lies within, or else of the parent.
int rightLimit(QWidget* element, const Row& row, FormFixture& f)
{
    QWidget* parent = element->parentWidget();
    if (row.neighbour) {
        const QWidget* neighbour = f.get(row.neighbour);
        const QRect beside(neighbour->mapTo(parent, QPoint(0, 0)), neighbour->size());
        if (beside.top() <= element->geometry().bottom() && beside.bottom() >= element->geometry().top())
            return beside.x();
    }
    if (row.within)
        return f.get(row.within)->geometry().right() + 1;
    return parent->width();
}

// The font and the width a wrapped text is laid out in: the label's own, or the check box's text area.
std::pair<QFont, int> wrapArea(const Row& row, FormFixture& f)
{
    if (row.fit == Fit::Wrapped) {
        const QLabel* label = f.get<QLabel>(row.element);
        return {label->font(), label->width()};
    }
    auto* box = f.get<QCheckBox>(row.element);
    QStyleOptionButton option;
    option.initFrom(box);
    return {box->font(), box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).width()};
}

// The lines a wrapped text is broken into, as the element draws it (at word boundaries, with the
// Unicode line-breaking rules, which allow a break after a hyphen).
QStringList wrappedLines(const QFont& font, int width, const QString& text)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append(text.mid(line.textStart(), line.textLength()));
    }
    layout.endLayout();
    return lines;
}

bool isHyphen(QChar c)
{
    return c == u'-' || c == QChar(0x2010);
}

// Where a line ends on a hyphen with letters on both sides, the break as "e-|mail"; empty if none.
QString hyphenBreak(const QStringList& lines)
{
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QString& line = lines[i];
        const QString& next = lines[i + 1];
        if (line.size() >= 2 && isHyphen(line.back()) && line[line.size() - 2].isLetter() && !next.isEmpty()
            && next.front().isLetter())
            return line.section(u' ', -1) + u'|' + next.section(u' ', 0, 0);
    }
    return {};
}

Measure measureAutoLabel(QLabel* label, const QString& text, const Row& row, FormFixture& f)
{
    const QFontMetrics metrics(label->font());
    return {label->x() + metrics.horizontalAdvance(text), rightLimit(label, row, f)};
}

Measure measureButton(QPushButton* button, const QString& text)
{
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    return {QFontMetrics(button->font()).horizontalAdvance(text), contents.width()};
}

Measure measureCheckBox(QCheckBox* box, const QString& text, bool wrapped)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = text;
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const QFontMetrics metrics(box->font());
    if (!wrapped)
        return {metrics.horizontalAdvance(text), contents.width()};
    return wrappedMeasure(metrics, contents.size(), text);
}

Measure measureGroupTitle(QGroupBox* box, const QString& text)
{
    // The title starts one indent in from the frame's corner and must end one indent before the other.
    const int indent = QFontMetrics(box->font()).horizontalAdvance(QLatin1Char(' ')) + 6;
    return {QFontMetrics(box->font()).horizontalAdvance(text), box->width() - 2 * indent};
}

Measure measureRadioItem(RadioGroup* group, int index, const QString& text, const char* neighbour, FormFixture& f)
{
    QRadioButton* item = group->item(index);
    QStyleOptionButton option;
    option.initFrom(item);
    option.text = text;
    const QRect contents = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
    const int start = item->mapTo(group->parentWidget(), contents.topLeft()).x();
    const int end = start + QFontMetrics(item->font()).horizontalAdvance(text);
    // Inside the group's frame, and before the neighbour that lies on top of the group.
    int limit = group->x() + group->width() - 2;
    if (neighbour)
        limit = std::min(limit, f.get(neighbour)->x());
    return {end, limit};
}

Measure measureTab(QTabBar* tabs, int index, const QString& text)
{
    // Tabs are as wide as their captions ask; the last one must end inside the tab row, or the
    // row scrolls and hides some of them, and inside the window, which cuts the row's right end off.
    const int allTabs = tabs->tabRect(tabs->count() - 1).right() + 1;
    const int visible = std::min(tabs->width(), tabs->window()->width() - tabs->mapTo(tabs->window(), QPoint(0, 0)).x());
    if (allTabs > visible)
        return {allTabs, visible};
    return {QFontMetrics(tabs->font()).horizontalAdvance(text), tabs->tabRect(index).width()};
}

Measure measureColumn(ReportList* list, int column, const QString& text)
{
    QFont font = list->horizontalHeader()->font();
    const int padding = 8; // the header section's frame and margins
    return {QFontMetrics(font).horizontalAdvance(text) + padding, list->columnWidth(column)};
}

Measure measureCell(QTableView* table, int column, const QString& text)
{
    const int padding = 4; // the cell's margins
    return {QFontMetrics(table->font()).horizontalAdvance(text) + padding, table->columnWidth(column)};
}

Measure measure(const Row& row, const QString& text, FormFixture& f)
{
    switch (row.fit) {
    case Fit::Line:
        return measureLabel(f.get<QLabel>(row.element), text, false);
    case Fit::Wrapped:
        return measureLabel(f.get<QLabel>(row.element), text, true);
    case Fit::AutoLabel:
        return measureAutoLabel(f.get<QLabel>(row.element), text, row, f);
    case Fit::Button:
        return measureButton(f.get<QPushButton>(row.element), text);
    case Fit::CheckBox:
        return measureCheckBox(f.get<QCheckBox>(row.element), text, false);
    case Fit::WrappedCheck:
        return measureCheckBox(f.get<QCheckBox>(row.element), text, true);
    case Fit::GroupTitle:
        return measureGroupTitle(f.get<QGroupBox>(row.element), text);
    case Fit::RadioItem:
        return measureRadioItem(f.get<RadioGroup>(row.element), row.index, text, row.neighbour, f);
    case Fit::Tab:
        return measureTab(f.get<PageControl>(row.element)->tabBar(), row.index, text);
    case Fit::Column:
        return measureColumn(f.get<ReportList>(row.element), row.index, text);
    case Fit::Cell:
        return measureCell(f.get<QTableView>(row.element), row.index, text);
    }
    return {};
}

// The largest numbers each line can show: 100 questions, the longest time limit, and an overrun
// of nearly a hundred hours.
constexpr std::int64_t LongestOverrun = 99 * 3600 + 59 * 60 + 59;

QString resumeCaption(FormFixture& f)
{
    f.startTest();
    f.click("Button15");
    const QString caption = f.text("Button15");
    f.click("Button15");
    return caption;
}

QString radioItem(FormFixture& f, int index)
{
    return f.get<RadioGroup>("ComboNumber")->item(index)->text();
}

const std::vector<Row>& rows()
{
    static const std::vector<Row> all{
        {"Learn tab", "PageControl1", Fit::Tab, [](FormFixture& f) { return f.get<PageControl>("PageControl1")->tabBar()->tabText(0); }, nullptr, 0},
        {"Result tab", "PageControl1", Fit::Tab, [](FormFixture& f) { return f.get<PageControl>("PageControl1")->tabBar()->tabText(1); }, nullptr, 1},
        {"Settings tab", "PageControl1", Fit::Tab, [](FormFixture& f) { return f.get<PageControl>("PageControl1")->tabBar()->tabText(2); }, nullptr, 2},
        {"matrix tab", "PageControl1", Fit::Tab, [](FormFixture& f) { return f.get<PageControl>("PageControl1")->tabBar()->tabText(3); }, nullptr, 3},
        {"tables tab", "PageControl1", Fit::Tab, [](FormFixture& f) { return f.get<PageControl>("PageControl1")->tabBar()->tabText(4); }, nullptr, 4},
        {"About tab", "PageControl1", Fit::Tab, [](FormFixture& f) { return f.get<PageControl>("PageControl1")->tabBar()->tabText(5); }, nullptr, 5},
        {"Start Test", "Button14", Fit::Button, [](FormFixture& f) { return shown(f, "Button14"); }},
        {"Stop", "Button15", Fit::Button, [](FormFixture& f) { return shown(f, "Button15"); }},
        {"Resume", "Button15", Fit::Button, resumeCaption},
        {"Clear All", "Button13", Fit::Button, [](FormFixture& f) { return shown(f, "Button13"); }},
        {"Exit", "Button16", Fit::Button, [](FormFixture& f) { return shown(f, "Button16"); }},
        {"keypad Clear", "Button11", Fit::Button, [](FormFixture& f) { return shown(f, "Button11"); }},
        {"keypad Enter", "Button12", Fit::Button, [](FormFixture& f) { return shown(f, "Button12"); }},
        {"keyboard hint", "Label25", Fit::AutoLabel, [](FormFixture& f) { return shown(f, "Label25"); }, "Shape1", 0, "Shape2"},
        {"kind, random", "Label2", Fit::Line, [](FormFixture&) { return TestKindLine(0, "20", "20"); }},
        {"kind, serial", "Label2", Fit::Line, [](FormFixture&) { return TestKindLine(1, "20", "20"); }},
        {"kind, selected random", "Label2", Fit::Line, [](FormFixture&) { return TestKindLine(2, "20", "20"); }},
        {"kind, missed", "Label2", Fit::Line, [](FormFixture&) { return TestKindLine(3, "20", "20"); }},
        {"count", "Label4", Fit::Line, [](FormFixture&) { return CountLine("100", 100); }},
        {"score", "Label7", Fit::Line, [](FormFixture&) { return ScoreLine(100, 100); }},
        {"planned time", "Label12", Fit::Line, [](FormFixture&) { return PlannedTimeLine("10", "59", "59"); }},
        {"press start", "Label5", Fit::Line, [](FormFixture& f) { return shown(f, "Label5"); }},
        {"time left", "Label5", Fit::Line, [](FormFixture&) { return CountdownLine::left(10 * 3600 + 59 * 60 + 59); }},
        {"time exceeded", "Label5", Fit::Line, [](FormFixture&) { return CountdownLine::exceeded(LongestOverrun); }},
        {"clock before its first tick", "Label8", Fit::Line, [](FormFixture& f) { return shown(f, "Label8"); }},
        {"test time exceeded", "Label23", Fit::Line, [](FormFixture&) {
             return TestTimeLine::running(PlannedTimeLine("10", "59", "59"), CountdownLine::exceeded(LongestOverrun));
         }},
        {"summary", "Label24", Fit::Line, [](FormFixture&) { return SummaryLine({100, 100, 100, 100, 100}); }},
        {"log column No", "ListView1", Fit::Column, [](FormFixture& f) { return f.get<ReportList>("ListView1")->model()->headerData(1, Qt::Horizontal).toString(); }, nullptr, 1},
        {"log column Test", "ListView1", Fit::Column, [](FormFixture& f) { return f.get<ReportList>("ListView1")->model()->headerData(2, Qt::Horizontal).toString(); }, nullptr, 2},
        {"log column Correct", "ListView1", Fit::Column, [](FormFixture& f) { return f.get<ReportList>("ListView1")->model()->headerData(3, Qt::Horizontal).toString(); }, nullptr, 3},
        {"log column Time", "ListView1", Fit::Column, [](FormFixture& f) { return f.get<ReportList>("ListView1")->model()->headerData(4, Qt::Horizontal).toString(); }, nullptr, 4},
        {"log row of a look at the tables", "ListView1", Fit::Column, [](FormFixture&) { return ViewedTableRow().texts.value(1); }, nullptr, 2},
        {"question", "Edit1", Fit::Line, [](FormFixture&) { return QuestionText(20, 20); }},
        {"answer in the log", "ListView1", Fit::Cell, [](FormFixture&) { return AnswerText(20, 20, 400); }, nullptr, 2},
        {"written table line", "StringGrid2", Fit::Cell, [](FormFixture&) { return TableLine(20, 20, TimesSign()); }, nullptr, 19},
        {"range group", "GroupBox2", Fit::GroupTitle, [](FormFixture& f) { return f.get<QGroupBox>("GroupBox2")->title(); }},
        {"From", "Label26", Fit::AutoLabel, [](FormFixture& f) { return shown(f, "Label26"); }, "ComboRangeTablefrom"},
        {"To", "Label1", Fit::Line, [](FormFixture& f) { return shown(f, "Label1"); }},
        {"count group", "GroupBox3", Fit::GroupTitle, [](FormFixture& f) { return f.get<QGroupBox>("GroupBox3")->title(); }},
        {"selection group", "ComboNumber", Fit::GroupTitle, [](FormFixture& f) { return f.get<QGroupBox>("ComboNumber")->title(); }},
        {"selection random", "ComboNumber", Fit::RadioItem, [](FormFixture& f) { return radioItem(f, 0); }, nullptr, 0},
        {"selection serial", "ComboNumber", Fit::RadioItem, [](FormFixture& f) { return radioItem(f, 1); }, "Panel7", 1},
        {"selection selected random", "ComboNumber", Fit::RadioItem, [](FormFixture& f) { return radioItem(f, 2); }, "Panel7", 2},
        {"selection missed", "ComboNumber", Fit::RadioItem, [](FormFixture& f) { return radioItem(f, 3); }, nullptr, 3},
        {"serial factors", "Label9", Fit::AutoLabel, [](FormFixture& f) { return shown(f, "Label9"); }},
        {"random factors", "Label19", Fit::AutoLabel, [](FormFixture& f) { return shown(f, "Label19"); }},
        {"time group", "GroupBox1", Fit::GroupTitle, [](FormFixture& f) { return f.get<QGroupBox>("GroupBox1")->title(); }},
        {"Hour", "Label20", Fit::AutoLabel, [](FormFixture& f) { return shown(f, "Label20"); }, "Label21"},
        {"Minutes", "Label21", Fit::AutoLabel, [](FormFixture& f) { return shown(f, "Label21"); }, "Label22"},
        {"Seconds", "Label22", Fit::AutoLabel, [](FormFixture& f) { return shown(f, "Label22"); }},
        {"stop on time", "CheckBox3", Fit::WrappedCheck, [](FormFixture& f) { return shown(f, "CheckBox3"); }},
        {"show correct value", "CheckBox1", Fit::CheckBox, [](FormFixture& f) { return shown(f, "CheckBox1"); }},
        {"clear if new", "CheckBox2", Fit::CheckBox, [](FormFixture& f) { return shown(f, "CheckBox2"); }},
        {"dedication", "Label13", Fit::AutoLabel, [](FormFixture& f) { return shown(f, "Label13"); }, nullptr, 0, "Shape4"},
        {"mail request", "Label3", Fit::Wrapped, [](FormFixture& f) { return shown(f, "Label3"); }},
    };
    return all;
}

} // namespace

class TranslationsFitTest : public QObject {
    Q_OBJECT
private slots:
    void everyTextFitsItsElement_data();
    void everyTextFitsItsElement();
    void noWrappedTextBreaksAWordAtItsHyphen_data();
    void noWrappedTextBreaksAWordAtItsHyphen();
    void cleanupTestCase() { window_.reset(); }

private:
    struct Shown {
        FormFixture& window;
        const Row& row;
        QString text;
        QString where; // the language, the element and the text, for a failure
    };
    Shown shownText();
    FormFixture& windowIn(const QString& language);
    std::unique_ptr<LanguageWindow> window_;
};

// One window at a time: the translations of two languages must not be in place together.
FormFixture& TranslationsFitTest::windowIn(const QString& language)
{
    if (!window_ || window_->language != language) {
        window_.reset();
        window_ = std::make_unique<LanguageWindow>(language);
    }
    return window_->fixture;
}

// A case for each language, each arrangement and each of the rows chosen, named "language: row"
// in the desktop arrangement and "language upright: row" in the other.
static void addLanguageRows(bool (*chosen)(const Row&))
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Arrangement>("arrangement");
    QTest::addColumn<int>("row");
    const QStringList languages = QStringList{QString()} + LanguagePack::spoken();
    QVERIFY2(languages.size() == 13, "English and twelve translations");
    for (const QString& language : languages)
        for (Arrangement arrangement : {Arrangement::Desktop, Arrangement::Upright})
            for (int row = 0; row < int(rows().size()); ++row)
                if (chosen(rows()[row]))
                    QTest::addRow("%s%s: %s", language.isEmpty() ? "en" : qPrintable(language),
                                  arrangement == Arrangement::Upright ? " upright" : "", rows()[row].name)
                        << language << arrangement << row;
}

void TranslationsFitTest::everyTextFitsItsElement_data()
{
    addLanguageRows([](const Row&) { return true; });
}

// The case's row in the case's language: the window, the row and the text the element shows.
TranslationsFitTest::Shown TranslationsFitTest::shownText()
{
    QFETCH(QString, language);
    QFETCH(Arrangement, arrangement);
    QFETCH(int, row);
    FormFixture& f = windowIn(language);
    arrange(&f.form, arrangement);
    const Row& checked = rows()[row];
    const QString text = checked.text(f);
    return {f, checked, text,
            QStringLiteral("%1 %2, %3: \"%4\"")
                .arg(language.isEmpty() ? "en" : language, nameOf(arrangement), checked.element, text)};
}

void TranslationsFitTest::everyTextFitsItsElement()
{
    const Shown shown = shownText();
    QVERIFY2(!shown.text.isEmpty(), "the element shows a text");
    const Measure m = measure(shown.row, shown.text, shown.window);
    QVERIFY2(m.need <= m.room, qPrintable(QStringLiteral("%1 needs %2 px, has %3").arg(shown.where).arg(m.need).arg(m.room)));
}

void TranslationsFitTest::noWrappedTextBreaksAWordAtItsHyphen_data()
{
    addLanguageRows([](const Row& row) { return row.fit == Fit::Wrapped || row.fit == Fit::WrappedCheck; });
}

void TranslationsFitTest::noWrappedTextBreaksAWordAtItsHyphen()
{
    const Shown shown = shownText();
    const auto [font, width] = wrapArea(shown.row, shown.window);
    const QString broken = hyphenBreak(wrappedLines(font, width, shown.text));
    QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("%1 breaks a word at its hyphen: \"%2\"").arg(shown.where, broken)));
}

QTEST_MAIN(TranslationsFitTest)
#include "tst_translations_fit.moc"
