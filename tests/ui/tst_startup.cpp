// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window as a newcomer finds it: every named element, the settings and their defaults, the
// first test prepared and not started, and every status line in its start-up form.

#include "FormFixture.h"
#include "Colours.h"
#include "platform/ImageList.h"
#include "platform/PageControl.h"
#include "platform/PickList.h"
#include "platform/RadioGroup.h"
#include "platform/ReportList.h"
#include "platform/StringGrid.h"
#include "platform/StyledLabel.h"
#include "platform/TickTimer.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QRegularExpression>
#include <QRadioButton>

#include <set>

// Builds the real window afresh in each test through a local FormFixture and reads its child
// objects back by object name, so nothing one test clicks or fires reaches the next. The only
// state the tests share is the process-wide default locale, set once before the first of them. In
// several table-driven tests the row's name doubles as the object name to look up, so renaming
// such a row changes what is tested. The values expected here hang together: the defaults of the
// settings lists are the same numbers that the status lines and the prepared test show.
class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void captionAndVersionIgnoreTheLocale();
    void everyNamedElementExists_data();
    void everyNamedElementExists();
    void pagesInOrder();
    void statusLinesAfterStartup_data();
    void statusLinesAfterStartup();
    void countdownAndTestTimeHaveTheIdleLook();
    void settingsListsHoldTheirItemsAndDefaults_data();
    void settingsListsHoldTheirItemsAndDefaults();
    void timeListsAreTwoDigitsWide();
    void selectionAndCheckBoxDefaults();
    void buttonsAndKeypad();
    void firstTestIsPreparedNotStarted();
    void wallClockShowsTimeUntilItsFirstTick();
    void resultLogIsEmptyWithItsColumns();
    void referenceGridsAreFilled_data();
    void referenceGridsAreFilled();
    void windowHasAFixedSize();
    void exitClosesTheWindow();
};

// Qt Test calls this slot by its name before the first test. The default locale stays set for all
// later tests, so the plain digits they expect also fail if a number is formatted through the
// default locale.
void StartupTest::initTestCase()
{
    // A locale that writes its own digits: a version formatted by the locale would read "١٫٣٫١٫١".
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
}

// Both texts are compared in full because the window title and the label could be built
// separately; a digit or separator taken from the locale in either one fails the test.
void StartupTest::captionAndVersionIgnoreTheLocale()
{
    FormFixture f;
    QCOMPARE(f.form.windowTitle(), QString("Numbrook 1.3.1.1 Free"));
    QCOMPARE(f.text("Label27"), QString("Version: 1.3.1.1 Free"));
}

// The row name is the object name and the column holds the class it must have or inherit. Edit1
// and Edit2 stand among the labels because they too are expected to be StyledLabel objects.
void StartupTest::everyNamedElementExists_data()
{
    QTest::addColumn<QString>("className");
    const QStringList labels{"Label1", "Label2", "Label3", "Label4", "Label5", "Label7", "Label8", "Label9",
                             "Label10", "Label11", "Label12", "Label13", "Label17", "Label18", "Label19", "Label20",
                             "Label21", "Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Edit1", "Edit2"};
    // qPrintable's buffer lives only until the end of the statement, which is enough because
    // newRow keeps its own copy of the name.
    for (const QString& name : labels)
        QTest::newRow(qPrintable(name)) << "StyledLabel";
    for (int n = 1; n <= 16; ++n)
        QTest::newRow(qPrintable(QString("Button%1").arg(n))) << "QPushButton";
    for (const char* name : {"ComboRangeTablefrom", "ComboRangeTable", "ComboSelect", "ComboSelect2", "ComboNumberTests",
                             "ComboTestH", "ComboTestM", "ComboTestS"})
        QTest::newRow(name) << "PickList";
    for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3"})
        QTest::newRow(name) << "QCheckBox";
    QTest::newRow("PageControl1") << "PageControl";
    QTest::newRow("ComboNumber") << "RadioGroup";
    QTest::newRow("ListView1") << "ReportList";
    QTest::newRow("StringGrid1") << "StringGrid";
    QTest::newRow("StringGrid2") << "StringGrid";
    QTest::newRow("Timer1") << "TickTimer";
    QTest::newRow("Timer2") << "TickTimer";
    QTest::newRow("ImageList1") << "ImageList";
    QTest::newRow("PopupMenu1") << "QMenu";
    QTest::newRow("Copy1") << "QAction";
    QTest::newRow("ClearList1") << "QAction";
    for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6", "Panel7", "Panel8"})
        QTest::newRow(name) << "QWidget";
    QTest::newRow("Image1") << "Picture";
    for (const char* name : {"Shape1", "Shape2", "Shape3", "Shape4", "Shape5", "Shape6", "Shape7"})
        QTest::newRow(name) << "RoundShape";
    for (const char* name : {"GroupBox1", "GroupBox2", "GroupBox3"})
        QTest::newRow(name) << "QGroupBox";
}

void StartupTest::everyNamedElementExists()
{
    QFETCH(QString, className);
    FormFixture f;
    const QString name = QTest::currentDataTag();
    // findChild searches the whole tree below the form, so an element is found however deeply
    // panels and pages nest it.
    QObject* element = f.form.findChild<QObject*>(name);
    QVERIFY2(element, qPrintable(name + " is missing"));
    // inherits compares class names along the meta-object chain, so a subclass passes too: a panel
    // may be any kind of QWidget. On failure the message gives the actual class.
    QVERIFY2(element->inherits(qPrintable(className)), element->metaObject()->className());
    // findChild returns just one match, so a second object with the same name would go unnoticed
    // without this count.
    QCOMPARE(f.form.findChildren<QObject*>(name).size(), 1);
}

void StartupTest::pagesInOrder()
{
    FormFixture f;
    // Object names and captions are checked side by side because they differ: TabSheet1 is
    // captioned "Result" and TabSheet3 "Numbrook". A page moved without its caption, or the
    // reverse, fails at its index.
    auto* pages = f.get<PageControl>("PageControl1");
    const QStringList names{"Learn", "TabSheet1", "Settings", "TabSheet2", "TabSheet3", "About"};
    const QStringList captions{"Learn", "Result", "Settings", "Multiplication Matrix", "Numbrook", "About"};
    // The count comes first because a failed QCOMPARE leaves the function, so the loop never asks
    // for a page that does not exist.
    QCOMPARE(pages->count(), 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(pages->widget(i)->objectName(), names[i]);
        QCOMPARE(pages->tabText(i), captions[i]);
    }
    QCOMPARE(pages->currentIndex(), 0);
}

void StartupTest::statusLinesAfterStartup_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Label2") << "Test: Random Number x Random Number";
    // The number left here still includes the first question, hence 20 of 20. Label24 below names
    // that question as the current one and counts only those after it: 20 - 1 = 19.
    QTest::newRow("Label4") << "Number of Tests / Left: [ 20 / 20 ]";
    QTest::newRow("Label7") << "Correct / Incorrect: [ 0 / 0 ]";
    // Five minutes is the default of the three time lists; Label23 must repeat the same planned
    // time while no test runs.
    QTest::newRow("Label12") << "Test Time: 00 : 05 : 00";
    QTest::newRow("Label5") << "Press Start";
    QTest::newRow("Label8") << "Time";
    QTest::newRow("Label23") << "Test Time: 00 : 05 : 00";
    QTest::newRow("Label24") << "Total/Current/Left: 20/1/19 | Correct/Incorrect: 0/0";
    QTest::newRow("Edit1") << "A x B =";
    QTest::newRow("Edit2") << "C";
    QTest::newRow("Label25") << "---  Use the keyboard or mouse  ---";
    QTest::newRow("Label13") << "For my son.";
    QTest::newRow("Label3") << "If you find any errors or have suggestions please send me an email.";
}

void StartupTest::statusLinesAfterStartup()
{
    FormFixture f;
    // QTEST fetches the "text" column of the current row itself, so no QFETCH is needed.
    QTEST(f.text(QTest::currentDataTag()), "text");
}

void StartupTest::countdownAndTestTimeHaveTheIdleLook()
{
    FormFixture f;
    QCOMPARE(f.get<StyledLabel>("Label5")->look(), Rgb::GreenLine);
    QCOMPARE(f.get<StyledLabel>("Label23")->look(), Rgb::GreenLine);
    QCOMPARE(f.get<StyledLabel>("Label24")->look().font, Rgb::Green);
    // The extra parentheses keep the macro from taking the commas inside the braces as separators
    // between its arguments.
    QCOMPARE(f.get<StyledLabel>("Edit1")->look(), (LabelLook{Rgb::White, Rgb::Navy, false}));
}

void StartupTest::settingsListsHoldTheirItemsAndDefaults_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("index");
    QTest::newRow("ComboRangeTablefrom") << 21 << "0" << "20" << "0" << 0;
    QTest::newRow("ComboRangeTable") << 21 << "0" << "20" << "12" << 12;
    QTest::newRow("ComboSelect") << 21 << "0" << "20" << "12" << 12;
    QTest::newRow("ComboSelect2") << 21 << "0" << "20" << "12" << 12;
    // This list starts at 2, so an index is the value minus 2: 20 stands at index 18, and 2 to 100
    // makes 99 items. In the other lists index and value are equal, as with 12 at index 12.
    QTest::newRow("ComboNumberTests") << 99 << "2" << "100" << "20" << 18;
    QTest::newRow("ComboTestH") << 11 << "00" << "10" << "00" << 0;
    QTest::newRow("ComboTestM") << 60 << "00" << "59" << "05" << 5;
    QTest::newRow("ComboTestS") << 60 << "00" << "59" << "00" << 0;
}

void StartupTest::settingsListsHoldTheirItemsAndDefaults()
{
    FormFixture f;
    auto* list = f.get<PickList>(QTest::currentDataTag());
    QTEST(list->count(), "count");
    QTEST(list->itemText(0), "first");
    // The last item is looked up through the list's own count, so an extra item at the end fails
    // here as well as in the count.
    QTEST(list->itemText(list->count() - 1), "last");
    QTEST(list->currentText(), "shown");
    QTEST(list->currentIndex(), "index");
    // A list that cannot be typed into can only yield one of its items, so the values stay within
    // the ranges of the table.
    QVERIFY(!list->isEditable());
}

void StartupTest::timeListsAreTwoDigitsWide()
{
    FormFixture f;
    auto* minutes = f.get<PickList>("ComboTestM");
    // One-digit numbers are padded on the left, so 5 must read "05". The two literal checks after
    // the loop pin the step from 9 to 10 without relying on the same padding formula.
    for (int i = 0; i < minutes->count(); ++i)
        QCOMPARE(minutes->itemText(i), QString::number(i).rightJustified(2, '0'));
    QCOMPARE(minutes->itemText(9), QString("09"));
    QCOMPARE(minutes->itemText(10), QString("10"));
    auto* from = f.get<PickList>("ComboRangeTablefrom");
    for (int i = 0; i < from->count(); ++i)
        QCOMPARE(from->itemText(i), QString::number(i)); // index and value agree
}

void StartupTest::selectionAndCheckBoxDefaults()
{
    FormFixture f;
    auto* selection = f.get<RadioGroup>("ComboNumber");
    // Captions are compared with their blanks, both around this title and inside the text of
    // CheckBox3, so tidying the spacing in the window breaks this test.
    QCOMPARE(selection->title(), QString(" Test Selection "));
    QCOMPARE(selection->itemIndex(), 0);
    QCOMPARE(selection->item(0)->text(), QString("Random Number x Random Number"));
    QCOMPARE(selection->item(3)->text(), QString("From Incorrect Answers"));
    QVERIFY(f.get<QCheckBox>("CheckBox1")->isChecked());
    QVERIFY(!f.get<QCheckBox>("CheckBox2")->isChecked());
    QVERIFY(f.get<QCheckBox>("CheckBox3")->isChecked());
    QCOMPARE(f.get<QCheckBox>("CheckBox1")->text(), QString("Show Correct Value"));
    QCOMPARE(f.get<QCheckBox>("CheckBox2")->text(), QString("Clear Result IF New"));
    QCOMPARE(f.get<QCheckBox>("CheckBox3")->text(), QString(" Stop After Exceeding Test   Of Time"));
}

void StartupTest::buttonsAndKeypad()
{
    FormFixture f;
    QCOMPARE(f.text("Button14"), QString("Start Test"));
    QCOMPARE(f.text("Button15"), QString("Stop"));
    QCOMPARE(f.text("Button13"), QString("Clear All"));
    QCOMPARE(f.text("Button16"), QString("Exit"));
    // Before a test runs there is nothing to stop, so Stop alone of these four is disabled.
    QVERIFY(f.get("Button14")->isEnabled());
    QVERIFY(!f.get("Button15")->isEnabled());
    QVERIFY(f.get("Button13")->isEnabled());
    QVERIFY(f.get("Button16")->isEnabled());
    const QStringList captions{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Clear", "Enter"};
    // Tags count from 1 and the captions from 0. Tags 1 to 9 match their digit, tag 10 is the "0"
    // key, and 11 and 12 are Clear and Enter. Enter is the one key disabled at start-up.
    for (int tag = 1; tag <= 12; ++tag) {
        const QByteArray name = "Button" + QByteArray::number(tag);
        auto* key = f.get<QPushButton>(name.constData());
        // A missing property converts to 0, which is no valid tag, so a key without its tag fails
        // too.
        QCOMPARE(key->property("Tag").toInt(), tag);
        QCOMPARE(key->text(), captions[tag - 1]);
        QCOMPARE(key->isEnabled(), tag != 12);
    }
}

void StartupTest::firstTestIsPreparedNotStarted()
{
    FormFixture f;
    const quiz::QuizState& s = f.state();
    QVERIFY(!s.IsRunning);
    // The two timers differ at start-up: Timer1 waits for a test to start, while Timer2, which
    // drives the wall clock, is already enabled.
    QVERIFY(!f.get<TickTimer>("Timer1")->isEnabled());
    QVERIFY(f.get<TickTimer>("Timer2")->isEnabled());
    QCOMPARE(s.ActLengthTable, 20);
    // The planned 00 : 05 : 00 in seconds: 5 * 60 = 300.
    QCOMPARE(s.Remained, 300);
    QCOMPARE(s.TestNo, 0);
    QVERIFY(s.ArrayForgetTable.empty());
    // The set drops repeats, so one question occurring twice among 20 would leave 19 pairs. Order
    // counts: 3 x 4 and 4 x 3 are two questions. The default range 0 to 12 offers 13 * 13 = 169
    // pairs, plenty for 20 different ones.
    std::set<std::pair<int, int>> pairs;
    for (const quiz::TMulTable& q : s.ArrayTable) {
        QVERIFY(q.X >= 0 && q.X <= 12 && q.Y >= 0 && q.Y <= 12);
        pairs.insert({q.X, q.Y});
    }
    QCOMPARE(pairs.size(), std::size_t(20));
}

// The test runs in the C locale (LC_ALL=C.UTF-8), whose long time format is hours, minutes and
// seconds in two digits each, with colons; the time read back lies between before and after.
void StartupTest::wallClockShowsTimeUntilItsFirstTick()
{
    FormFixture f;
    QCOMPARE(f.text("Label8"), QString("Time"));
    // The clock shows whole seconds, so the time read back can be up to 999 ms earlier than the
    // moment it was taken. Fired at 12:00:05.700 it shows 12:00:05, which lies before .700 but
    // after the lowered bound 12:00:04.701.
    const QTime before = QTime::currentTime().addMSecs(-999);
    f.get<TickTimer>("Timer2")->fire();
    const QTime after = QTime::currentTime();
    const QString shown = f.text("Label8");
    QVERIFY2(QRegularExpression("^[0-2][0-9]:[0-5][0-9]:[0-5][0-9]$").match(shown).hasMatch(), qPrintable(shown));
    const QTime read = QTime::fromString(shown, "HH:mm:ss");
    // QTime wraps at midnight, also when the 999 ms are subtracted, so the bounds can come out
    // reversed: 23:59:59.501 and 00:00:00.500. The range check is then skipped, while the format
    // check above still holds.
    const bool aroundMidnight = after < before;
    QVERIFY2(aroundMidnight || (read >= before && read <= after), qPrintable(shown));
}

void StartupTest::resultLogIsEmptyWithItsColumns()
{
    FormFixture f;
    auto* log = f.get<ReportList>("ListView1");
    QCOMPARE(log->rowCount(), 0);
    const QStringList headers{"", "No", "Test", "Correct", "Time"};
    for (int column = 0; column < 5; ++column)
        QCOMPARE(log->rows().headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(), headers[column]);
    auto* pictures = f.get<ImageList>("ImageList1");
    QCOMPARE(pictures->count(), 5);
    // An icon can exist and still yield no pixmap, for instance when its image cannot be read, so
    // each one is rendered rather than just counted.
    for (int i = 0; i < 5; ++i)
        QVERIFY2(!pictures->icon(i).pixmap(26, 26).isNull(), "a list picture does not render");
    QCOMPARE(f.get<QAction>("ClearList1")->text(), QString("Clear List"));
    QVERIFY(f.get<QMenu>("PopupMenu1")->actions().contains(f.get<QAction>("ClearList1")));
}

void StartupTest::referenceGridsAreFilled_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    // Cells are addressed from 0, column first, so a cell holds (col + 1) * (row + 1): column 6,
    // row 7 gives 7 * 8 = 56.
    QTest::newRow("matrix corner") << "StringGrid1" << 0 << 0 << "1";
    QTest::newRow("matrix top right") << "StringGrid1" << 19 << 0 << "20";
    QTest::newRow("matrix bottom left") << "StringGrid1" << 0 << 19 << "20";
    QTest::newRow("matrix 7 x 8") << "StringGrid1" << 6 << 7 << "56";
    QTest::newRow("matrix 20 x 20") << "StringGrid1" << 19 << 19 << "400";
    QTest::newRow("tables first") << "StringGrid2" << 0 << 0 << "1 x 1 = 1";
    QTest::newRow("tables 7 x 8") << "StringGrid2" << 6 << 7 << "7 x 8 = 56";
    // Together with the row above this tells columns from rows: the product is 56 both ways, but
    // the text must name the column's number first. The bare products of StringGrid1 could not
    // show such a swap.
    QTest::newRow("tables 8 x 7") << "StringGrid2" << 7 << 6 << "8 x 7 = 56";
    QTest::newRow("tables column 0 bottom") << "StringGrid2" << 0 << 19 << "1 x 20 = 20";
    QTest::newRow("tables last") << "StringGrid2" << 19 << 19 << "20 x 20 = 400";
}

void StartupTest::referenceGridsAreFilled()
{
    QFETCH(QString, grid);
    QFETCH(int, col);
    QFETCH(int, row);
    FormFixture f;
    QTEST(f.get<StringGrid>(qPrintable(grid))->cell(col, row), "text");
}

void StartupTest::windowHasAFixedSize()
{
    FormFixture f;
    QCOMPARE(f.form.size(), QSize(569, 485));
    // Equal minimum and maximum sizes are what stop the user from resizing; the size check alone
    // would pass for a resizable window.
    QCOMPARE(f.form.minimumSize(), f.form.maximumSize());
    QVERIFY(!(f.form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(f.form.windowFlags() & Qt::WindowMinimizeButtonHint);
}

void StartupTest::exitClosesTheWindow()
{
    FormFixture f;
    // The form belongs to this test's fixture, so closing it leaves the other tests untouched.
    f.click("Button16");
    QVERIFY(!f.form.isVisible());
}

// Real widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
