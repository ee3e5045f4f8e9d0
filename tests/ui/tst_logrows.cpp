// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rows of the result log: what each picture shows, the menu that copies or clears the log, new
// rows brought into view, and the log copied as tab-separated text for a spreadsheet.

#include "FormFixture.h"
#include "LogRows.h"
#include "MulTable.h"
#include "Pictures.h"
#include "platform/ImageList.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

namespace {

// A log of two tests: the first with a right and a wrong answer and a look at the tables, the
// second with an answer whose correct value is hidden.
void fill(ReportList& log)
{
    const QDateTime morning(QDate(2026, 12, 17), QTime(9, 5, 3));
    log.addRow(HeaderRow(1, morning, QLocale::c()));
    log.addRow(AnswerRow({7, 8, 56, 56, 0}, 1, true, 3));
    log.addRow(AnswerRow({6, 9, 45, 54, 1}, 2, true, 75));
    log.addRow(ViewedTableRow());
    log.addRow(SeparatorRow());
    log.addRow(HeaderRow(2, morning, QLocale::c()));
    log.addRow(AnswerRow({4, 6, 24, 24, 0}, 1, false, 0));
}

const QString Header = "Row\tNo\tTest\tCorrect\tTime";

// The log's menu, opened by a right click at a point of its rows; null if it does not open.
QMenu* openLogMenu(FormFixture& f, QPoint at)
{
    QWidget* rows = f.get<ReportList>("ListView1")->viewport();
    QTest::mouseClick(f.form.windowHandle(), Qt::RightButton, {}, rows->mapTo(&f.form, at));
    QMenu* menu = nullptr;
    return QTest::qWaitFor([&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; })
               ? menu : nullptr;
}

// Clicks the item; true once the menu has closed.
bool choose(QMenu* menu, QAction* item)
{
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    return QTest::qWaitFor([] { return !QApplication::activePopupWidget(); });
}

// The window's log holding the rows of fill(), on the Result page in front.
ReportList* filledLog(FormFixture& f)
{
    auto* log = f.get<ReportList>("ListView1");
    fill(*log);
    f.showPageByUser(1);
    return log;
}

} // namespace


class LogRowsTest : public QObject {
    Q_OBJECT
private slots:
    void eachPictureShowsWhatItsRowsMean_data();
    void eachPictureShowsWhatItsRowsMean();
    void aTestsRowsShowTheirPictures();
    void rightClickOnTheLogOffersCopyThenClearList();
    void menuCopyCopiesWhatCtrlCCopies_data();
    void menuCopyCopiesWhatCtrlCCopies();
    void menuCopyOnAnEmptyLogCopiesTheHeaderAlone();
    void newRowsAreBroughtIntoView_data();
    void newRowsAreBroughtIntoView();
    void rowKindsCarryTheirPictureAndMeaning();
    void copyText_data();
    void copyText();
    void ctrlCCopiesTheSelectedRowsOrAll();
    void ctrlCCopiesRowsInTheLogsOrderWhateverTheClickOrder_data();
    void ctrlCCopiesRowsInTheLogsOrderWhateverTheClickOrder();
};

void LogRowsTest::eachPictureShowsWhatItsRowsMean_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<Picture>("shows");
    QTest::newRow("0, a right answer") << 0 << Picture::SmilingFace;
    QTest::newRow("1, a wrong answer") << 1 << Picture::SadFace;
    QTest::newRow("2, a test's header") << 2 << Picture::Penguin;
    QTest::newRow("3, a look at the tables") << 3 << Picture::RedDevil;
    QTest::newRow("4, used by no row") << 4 << Picture::SleepingFace;
}

void LogRowsTest::eachPictureShowsWhatItsRowsMean()
{
    QFETCH(int, index);
    FormFixture f;
    QTEST(whatItShows(f.get<ImageList>("ImageList1")->icon(index)), "shows");
}

// The pictures as the log shows them: a smile for the right answer, a sad face for the wrong one.
void LogRowsTest::aTestsRowsShowTheirPictures()
{
    FormFixture f;
    f.askOnly(7, 8, 3);
    f.startTest();
    f.answer("56");
    f.answer("54");
    f.showPageByUser(3);
    const ReportModel& log = f.log();
    const Picture expected[] = {Picture::Penguin, Picture::SmilingFace, Picture::SadFace, Picture::RedDevil};
    QCOMPARE(log.rowCount(), 4);
    for (int row = 0; row < 4; ++row)
        QCOMPARE(whatItShows(log.index(row, 0).data(Qt::DecorationRole).value<QIcon>()), expected[row]);
}

void LogRowsTest::rightClickOnTheLogOffersCopyThenClearList()
{
    FormFixture f;
    f.askOnly(7, 8, 3);
    f.startTest();
    f.answer("54");
    f.showPageByUser(1);
    QMenu* menu = openLogMenu(f, QPoint(300, 10));
    QVERIFY(menu);
    QStringList items;
    for (const QAction* item : menu->actions())
        items.append(item->text());
    QCOMPARE(items, (QStringList{"Copy", "Clear List"}));
    QVERIFY(choose(menu, menu->actions().last()));
    QCOMPARE(f.rowCount(), 0);
    QVERIFY(f.state().ArrayForgetTable.empty());
}

void LogRowsTest::menuCopyCopiesWhatCtrlCCopies_data()
{
    QTest::addColumn<QList<int>>("picked"); // rows Ctrl+clicked, in this order
    QTest::addColumn<QStringList>("lines");
    const QString header1 = "Test\t1\t2026-12-17 09:05:03\t\t";
    const QString right = "Right answer\t1\t7 x 8 = 56\t56\t00 : 00 : 03";
    const QString wrong = "Wrong answer\t2\t6 x 9 = 45\t54\t00 : 01 : 15";
    const QString viewed = "Viewed tables\t\tViewed Numbrook\t\t";
    const QString header2 = "Test\t2\t2026-12-17 09:05:03\t\t";
    const QString hidden = "Right answer\t1\t4 x 6 = 24\t?\t00 : 00 : 00";
    QTest::newRow("none picked: every row")
        << QList<int>{} << QStringList{Header, header1, right, wrong, viewed, "\t\t\t\t", header2, hidden};
    QTest::newRow("one row picked: that row alone") << QList<int>{2} << QStringList{Header, wrong};
    QTest::newRow("rows apart, picked last first: in the log's order")
        << QList<int>{5, 1, 3} << QStringList{Header, right, viewed, header2};
}

// The menu's "Copy" is Ctrl+C for a finger: the same rows, the same text. The menu opens on the
// last row picked, which keeps the rows picked, or below the rows when none is picked.
void LogRowsTest::menuCopyCopiesWhatCtrlCCopies()
{
    QFETCH(QList<int>, picked);
    QFETCH(QStringList, lines);
    FormFixture f;
    ReportList* log = filledLog(f);
    auto middleOf = [log](int row) { return log->visualRect(log->rows().index(row, 2)).center(); };
    for (int row : picked)
        QTest::mouseClick(log->viewport(), Qt::LeftButton, Qt::ControlModifier, middleOf(row));
    const int last = log->rowCount() - 1;
    const QPoint menuAt = picked.isEmpty() ? QPoint(300, log->rowViewportPosition(last) + 2 * log->rowHeight(last))
                                           : middleOf(picked.last());
    QGuiApplication::clipboard()->setText("left from before");
    QMenu* menu = openLogMenu(f, menuAt);
    QVERIFY(menu);
    QVERIFY(choose(menu, f.get<QAction>("Copy1")));
    const QString byMenu = QGuiApplication::clipboard()->text();
    QCOMPARE(byMenu, lines.join('\n') + '\n');

    QGuiApplication::clipboard()->setText("left from before");
    log->setFocus();
    f.type(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), byMenu);
    QCOMPARE(f.rowCount(), 7); // copying takes nothing away
}

void LogRowsTest::menuCopyOnAnEmptyLogCopiesTheHeaderAlone()
{
    FormFixture f;
    f.showPageByUser(1);
    QGuiApplication::clipboard()->setText("left from before");
    QMenu* menu = openLogMenu(f, QPoint(300, 10));
    QVERIFY(menu);
    QVERIFY(choose(menu, f.get<QAction>("Copy1")));
    QCOMPARE(QGuiApplication::clipboard()->text(), Header + '\n');
}

// Thirty answers fill the log far below its bottom edge; the newest row shows whichever page was
// in front while they were given.
void LogRowsTest::newRowsAreBroughtIntoView_data()
{
    QTest::addColumn<int>("page");
    QTest::newRow("answered on the Result page") << 1;
    QTest::newRow("answered on the Learn page") << 0;
}

void LogRowsTest::newRowsAreBroughtIntoView()
{
    QFETCH(int, page);
    FormFixture f;
    f.askOnly(7, 8, 40);
    f.startTest();
    f.showPageByUser(page);
    for (int answer = 0; answer < 30; ++answer)
        f.answer("56");
    f.showPageByUser(1);
    auto* log = f.get<ReportList>("ListView1");
    const QRect last = log->visualRect(f.log().index(30, 2));
    QVERIFY2(log->viewport()->rect().intersects(last),
             qPrintable(QString("the last row lies at %1..%2, the log shows 0..%3")
                            .arg(last.top()).arg(last.bottom()).arg(log->viewport()->height())));
    QVERIFY(!log->viewport()->rect().intersects(log->visualRect(f.log().index(0, 2))));
}

void LogRowsTest::rowKindsCarryTheirPictureAndMeaning()
{
    ReportList log("Log", {"", "No", "Test", "Correct", "Time"}, nullptr, nullptr);
    fill(log);
    const ReportModel& rows = log.rows();
    QCOMPARE(rows.row(0).image, 2);
    QCOMPARE(rows.row(1).image, 0);
    QCOMPARE(rows.row(2).image, 1);
    QCOMPARE(rows.row(3).image, 3);
    QCOMPARE(rows.row(4).image, -1);
    QCOMPARE(rows.row(2).texts, (QStringList{"2", "6 x 9 = 45", "54", "00 : 01 : 15"}));
    QCOMPARE(rows.row(6).texts.value(2), QString("?"));
    // The picture column is read out as words; nothing of it is drawn as text.
    QCOMPARE(rows.index(1, 0).data(Qt::DisplayRole).toString(), QString());
    QCOMPARE(rows.index(1, 0).data(Qt::AccessibleTextRole).toString(), QString("Right answer"));
    QCOMPARE(rows.index(2, 0).data(Qt::AccessibleTextRole).toString(), QString("Wrong answer"));
    QCOMPARE(rows.index(0, 0).data(Qt::AccessibleTextRole).toString(), QString("Test"));
    QCOMPARE(rows.index(3, 0).data(Qt::AccessibleTextRole).toString(), QString("Viewed tables"));
    QCOMPARE(rows.index(1, 2).data(Qt::AccessibleTextRole).toString(), QString("7 x 8 = 56"));
}

void LogRowsTest::copyText_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("an answer right and one wrong")
        << QList<int>{1, 2}
        << QStringList{Header, "Right answer\t1\t7 x 8 = 56\t56\t00 : 00 : 03", "Wrong answer\t2\t6 x 9 = 45\t54\t00 : 01 : 15"};
    QTest::newRow("a header and a look at the tables")
        << QList<int>{0, 3} << QStringList{Header, "Test\t1\t2026-12-17 09:05:03\t\t", "Viewed tables\t\tViewed Numbrook\t\t"};
    QTest::newRow("a separator keeps its place as an empty line of cells")
        << QList<int>{4, 5} << QStringList{Header, "\t\t\t\t", "Test\t2\t2026-12-17 09:05:03\t\t"};
    QTest::newRow("the hidden correct value stays a question mark")
        << QList<int>{6} << QStringList{Header, "Right answer\t1\t4 x 6 = 24\t?\t00 : 00 : 00"};
    QTest::newRow("no rows: the header alone") << QList<int>{} << QStringList{Header};
}

void LogRowsTest::copyText()
{
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, lines);
    ReportList log("Log", {"", "No", "Test", "Correct", "Time"}, nullptr, nullptr);
    fill(log);
    QCOMPARE(LogText(log.rows(), rows), lines.join('\n') + '\n');
}

void LogRowsTest::ctrlCCopiesTheSelectedRowsOrAll()
{
    FormFixture f;
    f.askOnly(7, 8, 3);
    f.startTest();
    for (const char* answer : {"56", "54"}) {
        f.answer(answer);
    }
    f.typeText("5");
    f.showPageByUser(1);
    auto* log = f.get<ReportList>("ListView1");
    log->setFocus();
    f.type(Qt::Key_C, Qt::ControlModifier);
    const QStringList all = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(all.size(), 4);
    QCOMPARE(all[0], Header);
    QVERIFY(all[3].startsWith("Wrong answer\t2\t7 x 8 = 54\t56\t"));
    QCOMPARE(f.text("Edit2"), QString("5")); // no answer key: the typed answer stays

    log->selectRow(1);
    f.type(Qt::Key_C, Qt::ControlModifier);
    const QStringList one = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(one.size(), 2);
    QVERIFY(one[1].startsWith("Right answer\t1\t7 x 8 = 56\t56\t"));
}

void LogRowsTest::ctrlCCopiesRowsInTheLogsOrderWhateverTheClickOrder_data()
{
    QTest::addColumn<QList<int>>("clicked");
    QTest::addColumn<QStringList>("starts"); // how each copied line after the header begins
    const QString header = "Test\t1\t";
    const QString right = "Right answer\t1\t7 x 8 = 56\t56\t";
    const QString wrong = "Wrong answer\t2\t7 x 8 = 54\t56\t";
    QTest::newRow("last row, then the first") << QList<int>{2, 0} << QStringList{header, wrong};
    QTest::newRow("backwards") << QList<int>{2, 1, 0} << QStringList{header, right, wrong};
    QTest::newRow("middle, last, first") << QList<int>{1, 2, 0} << QStringList{header, right, wrong};
    QTest::newRow("in order") << QList<int>{1, 2} << QStringList{right, wrong};
}

// Rows picked with Ctrl+click, as a child picks them, are copied in the order the log shows them.
void LogRowsTest::ctrlCCopiesRowsInTheLogsOrderWhateverTheClickOrder()
{
    QFETCH(QList<int>, clicked);
    QFETCH(QStringList, starts);
    FormFixture f;
    f.askOnly(7, 8, 3);
    f.startTest();
    f.answer("56");
    f.answer("54");
    f.showPageByUser(1);
    auto* log = f.get<ReportList>("ListView1");
    for (int row : clicked) {
        const QRect cell = log->visualRect(log->model()->index(row, 2));
        QTest::mouseClick(log->viewport(), Qt::LeftButton, Qt::ControlModifier, cell.center());
    }
    f.type(Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), starts.size() + 1);
    QCOMPARE(lines[0], Header);
    for (int line = 0; line < starts.size(); ++line)
        QVERIFY2(lines[line + 1].startsWith(starts[line]), qPrintable(lines[line + 1]));
}

QTEST_MAIN(LogRowsTest)
#include "tst_logrows.moc"
