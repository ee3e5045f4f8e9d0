// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the pages show, read back from the real widgets as a child sees them: every cell of the
// product grid (its corner and headers included) and of the written tables, and the Result page's
// two lines after each command that writes them.

#include "RunState.h"

#include <QHeaderView>
#include <QTableView>

namespace {

// The text a grid shows at column col and row row, both counted from the top-left cell on the
// screen: with a fixed row and column, those are the headers, and the corner is the cell where
// they meet.
QString shownCell(const QTableView* grid, int col, int row)
{
    const QAbstractItemModel* model = grid->model();
    if (!grid->horizontalHeader()->isVisibleTo(grid))
        return model->index(row, col).data().toString();
    if (col == 0 && row == 0) {
        const int inside = grid->frameWidth() + 2;
        const QWidget* corner = grid->childAt(inside, inside);
        return corner ? corner->accessibleName() : QString();
    }
    if (row == 0)
        return model->headerData(col - 1, Qt::Horizontal).toString();
    if (col == 0)
        return model->headerData(row - 1, Qt::Vertical).toString();
    return model->index(row - 1, col - 1).data().toString();
}

// The number of columns and rows the grid shows, its fixed row and column included.
QSize shownSize(const QTableView* grid)
{
    const int fixed = grid->horizontalHeader()->isVisibleTo(grid) ? 1 : 0;
    return {grid->model()->columnCount() + fixed, grid->model()->rowCount() + fixed};
}

// Everything below is a test of 5 questions, each 7 x 8, with a limit of one second that stops
// the test when it is exceeded.
void startOneSecondTest(FormFixture& f)
{
    f.pick("ComboTestH", 0);
    f.pick("ComboTestM", 0);
    f.pick("ComboTestS", 1);
    f.askOnly(7, 8, 5);
    f.startTest();
}

void timeOut(FormFixture& f)
{
    f.tick(2); // the last second of the limit, then one more
}

enum Step { StartUp, StartTest, FirstTick, Answer, Stop, TimeOut, StartAfterTimeOut, ClearAllAfterTimeOut };

void play(FormFixture& f, Step step)
{
    if (step == StartUp)
        return;
    startOneSecondTest(f);
    switch (step) {
    case FirstTick:
        f.tick();
        break;
    case Answer:
        f.tick();
        f.answer("56");
        break;
    case Stop:
        f.tick();
        f.answer("56");
        f.click("Button15");
        break;
    case TimeOut:
        timeOut(f);
        break;
    case StartAfterTimeOut:
        timeOut(f);
        f.startTest();
        break;
    case ClearAllAfterTimeOut:
        timeOut(f);
        f.click("Button13");
        break;
    default:
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(LabelLook)

class PageContentTest : public QObject {
    Q_OBJECT
private slots:
    void productGridCells_data();
    void productGridCells();
    void productGridEveryCellIsItsHeadersProduct();
    void writtenTablesCells_data();
    void writtenTablesCells();
    void writtenTablesEveryColumnIsOneNumbersTable();
    void resultPageLines_data();
    void resultPageLines();
    void theAboutPictureFillsItsRoom();
};

void PageContentTest::productGridCells_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the corner, where the headers meet") << 0 << 0 << "1";
    QTest::newRow("top header, second") << 1 << 0 << "2";
    QTest::newRow("top header, last") << 19 << 0 << "20";
    QTest::newRow("left header, second") << 0 << 1 << "2";
    QTest::newRow("left header, last") << 0 << 19 << "20";
    QTest::newRow("2 x 2") << 1 << 1 << "4";
    QTest::newRow("7 x 8") << 6 << 7 << "56";
    QTest::newRow("8 x 7") << 7 << 6 << "56";
    QTest::newRow("20 x 2, last column") << 19 << 1 << "40";
    QTest::newRow("3 x 20, last row") << 2 << 19 << "60";
    QTest::newRow("19 x 20") << 18 << 19 << "380";
    QTest::newRow("20 x 20, bottom right") << 19 << 19 << "400";
}

void PageContentTest::productGridCells()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, shown);
    FormFixture f;
    QCOMPARE(shownCell(f.get<QTableView>("StringGrid1"), col, row), shown);
}

void PageContentTest::productGridEveryCellIsItsHeadersProduct()
{
    FormFixture f;
    const auto* grid = f.get<QTableView>("StringGrid1");
    QCOMPARE(shownSize(grid), QSize(20, 20));
    QVERIFY2(grid->horizontalHeader()->isVisibleTo(grid) && grid->verticalHeader()->isVisibleTo(grid),
             "the first row and column are fixed header cells");
    for (int col = 0; col < 20; ++col) {
        for (int row = 0; row < 20; ++row)
            QCOMPARE(shownCell(grid, col, row).toInt(), (col + 1) * (row + 1));
    }
}

void PageContentTest::writtenTablesCells_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    QTest::newRow("top left") << 0 << 0 << "1 x 1 = 1";
    QTest::newRow("first column, last row") << 0 << 19 << "1 x 20 = 20";
    QTest::newRow("last column, first row") << 19 << 0 << "20 x 1 = 20";
    QTest::newRow("8 x 7, not 7 x 8") << 7 << 6 << "8 x 7 = 56";
    QTest::newRow("20 x 13") << 19 << 12 << "20 x 13 = 260";
    QTest::newRow("bottom right") << 19 << 19 << "20 x 20 = 400";
    // One number's table, down one column.
    const char* const tableOfSeven[] = {"7 x 1 = 7",    "7 x 2 = 14",   "7 x 3 = 21",   "7 x 4 = 28",
                                        "7 x 5 = 35",   "7 x 6 = 42",   "7 x 7 = 49",   "7 x 8 = 56",
                                        "7 x 9 = 63",   "7 x 10 = 70",  "7 x 11 = 77",  "7 x 12 = 84",
                                        "7 x 13 = 91",  "7 x 14 = 98",  "7 x 15 = 105", "7 x 16 = 112",
                                        "7 x 17 = 119", "7 x 18 = 126", "7 x 19 = 133", "7 x 20 = 140"};
    for (int row = 0; row < 20; ++row)
        QTest::addRow("table of 7, row %d", row + 1) << 6 << row << tableOfSeven[row];
}

void PageContentTest::writtenTablesCells()
{
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QString, shown);
    FormFixture f;
    QCOMPARE(shownCell(f.get<QTableView>("StringGrid2"), col, row), shown);
}

void PageContentTest::writtenTablesEveryColumnIsOneNumbersTable()
{
    FormFixture f;
    const auto* grid = f.get<QTableView>("StringGrid2");
    QCOMPARE(shownSize(grid), QSize(20, 20));
    QVERIFY2(!grid->horizontalHeader()->isVisibleTo(grid) && !grid->verticalHeader()->isVisibleTo(grid),
             "the written tables have no header cells");
    for (int number = 1; number <= 20; ++number) {
        for (int factor = 1; factor <= 20; ++factor) {
            const QString expected = QStringLiteral("%1 x %2 = %3").arg(number).arg(factor).arg(number * factor);
            QCOMPARE(shownCell(grid, number - 1, factor - 1), expected);
        }
    }
}

void PageContentTest::resultPageLines_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("testTime");
    QTest::addColumn<LabelLook>("testTimeLook");
    QTest::addColumn<QString>("summary"); // written as each answer is marked, before the next question
    QTest::newRow("start-up") << StartUp << "Test Time: 00 : 05 : 00" << Rgb::GreenLine
                              << "Total/Current/Left: 20/1/19 | Correct/Incorrect: 0/0";
    QTest::newRow("Start Test, before the first tick")
        << StartTest << "Test Time: 00 : 00 : 01" << Rgb::GreenLine
        << "Total/Current/Left: 5/1/4 | Correct/Incorrect: 0/0";
    QTest::newRow("the first tick") << FirstTick << "Test Time: 00 : 00 : 01 / Left: 00 : 00 : 00"
                                    << Rgb::GreenLine << "Total/Current/Left: 5/1/4 | Correct/Incorrect: 0/0";
    QTest::newRow("a right answer") << Answer << "Test Time: 00 : 00 : 01 / Left: 00 : 00 : 00" << Rgb::GreenLine
                                    << "Total/Current/Left: 5/1/4 | Correct/Incorrect: 1/0";
    QTest::newRow("Stop") << Stop << "Test Time: 00 : 00 : 01 / Left: 00 : 00 : 00" << Rgb::GreenLine
                          << "Total/Current/Left: 5/1/4 | Correct/Incorrect: 1/0";
    QTest::newRow("the time-out") << TimeOut << "Test Time: 00 : 00 : 01 / Exceeded by: 00 : 00 : 01"
                                  << Rgb::RedWithYellow << "Total/Current/Left: 5/1/4 | Correct/Incorrect: 0/0";
    QTest::newRow("Start Test after the time-out, before the first tick")
        << StartAfterTimeOut << "Test Time: 00 : 00 : 01" << Rgb::GreenLine
        << "Total/Current/Left: 5/1/4 | Correct/Incorrect: 0/0";
    QTest::newRow("Clear All after the time-out") << ClearAllAfterTimeOut << "Test Time: 00 : 00 : 01" << Rgb::GreenLine
                                                  << "Total/Current/Left: 5/1/4 | Correct/Incorrect: 0/0";
}

void PageContentTest::resultPageLines()
{
    QFETCH(Step, step);
    QFETCH(QString, testTime);
    QFETCH(LabelLook, testTimeLook);
    QFETCH(QString, summary);
    FormFixture f;
    play(f, step);
    QCOMPARE(f.text("Label23"), testTime);
    QCOMPARE(f.get<StyledLabel>("Label23")->look(), testTimeLook);
    QCOMPARE(f.text("Label24"), summary);
}

// The picture is drawn into its 239 x 239 room, not at the size of a log's picture in a corner of
// it: the part that differs from the picture's own corner (the page behind it) spans most of it.
void PageContentTest::theAboutPictureFillsItsRoom()
{
    FormFixture f;
    f.showPageByUser(5);
    const QImage shown = f.get("Image1")->grab().toImage();
    QCOMPARE(shown.size(), QSize(239, 239));
    const QRgb behind = shown.pixel(0, 0);
    QRect drawn;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.pixel(x, y) != behind)
                drawn |= QRect(x, y, 1, 1);
        }
    }
    QVERIFY2(drawn.width() > 160 && drawn.height() > 160,
             qPrintable(QStringLiteral("drawn over %1 x %2 pixels").arg(drawn.width()).arg(drawn.height())));
}

QTEST_MAIN(PageContentTest)
#include "tst_pagecontent.moc"
