// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reference pages and the About page: the grids' behaviour, the log row for a look at the
// tables during a test, the focus on returning to the Learn page, and the two links; plus the
// window's fixed geometry where other behaviour depends on it.

#include "RunState.h"
#include "platform/PageControl.h"
#include "platform/StringGrid.h"
#include "UrlCatcher.h"

#include <QHeaderView>


// Drives the program's window through FormFixture and checks what the learner meets there: grids,
// links, focus, log rows and fixed sizes. Functions ending in _data fill a table, and QtTest runs
// the function of the same name once per row, where QFETCH reads the columns by name and type.
// Each test builds its own fixture, so a started test, a page change or a log row does not carry
// over to the next. Counts and focus are set to a known start before the step under test, so the
// final comparison speaks of that step alone.
class PagesTest : public QObject {
    Q_OBJECT
private slots:
    void gridsHaveCellsOfOneSizeThatCannotBeChanged_data();
    void gridsHaveCellsOfOneSizeThatCannotBeChanged();
    void gridsSelectBlocksButNotFromTheirHeaders();
    void lookingAtTheTablesDuringATestIsLogged_data();
    void lookingAtTheTablesDuringATestIsLogged();
    void theProgramsOwnPageChangeLogsNothing();
    void returningToTheLearnPageFocusesEnterWhenEnabled();
    void theLinksOpenTheWebAndMailAddresses();
    void otherAboutElementsDoNothingWhenClicked();
    void keypadGeometry_data();
    void keypadGeometry();
    void everyPageHasTheSameFixedSize();
    void typingIntoAGridOrTheLogLeavesItsCurrentCell_data();
    void typingIntoAGridOrTheLogLeavesItsCurrentCell();
};

void PagesTest::gridsHaveCellsOfOneSizeThatCannotBeChanged_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("fixedCells");
    QTest::newRow("matrix") << "StringGrid1" << 40 << true;
    QTest::newRow("tables") << "StringGrid2" << 100 << false;
}

void PagesTest::gridsHaveCellsOfOneSizeThatCannotBeChanged()
{
    QFETCH(QString, grid);
    QFETCH(int, width);
    QFETCH(bool, fixedCells);
    FormFixture f;
    auto* shown = f.get<StringGrid>(qPrintable(grid));
    QCOMPARE(shown->geometry(), QRect(0, 0, 566, 383));
    QCOMPARE(shown->columnWidth(3), width);
    QCOMPARE(shown->rowHeight(3), 24);
    QCOMPARE(!shown->horizontalHeader()->isHidden(), fixedCells);
    QCOMPARE(shown->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (QHeaderView* header : {shown->horizontalHeader(), shown->verticalHeader()})
        QCOMPARE(header->sectionResizeMode(0), QHeaderView::Fixed);
    // The body starts after the fixed cells: its first cell is column 1, row 1 of the grid.
    const int fixed = fixedCells ? 1 : 0;
    // Model indexes count body cells while cell() counts grid cells, so with fixed cells index (0,
    // 0) must show cell(1, 1). The row count shrinks likewise: 20 - 1 = 19 for the matrix, 20 for
    // the tables.
    QCOMPARE(shown->model()->index(0, 0).data().toString(), shown->cell(fixed, fixed));
    QCOMPARE(shown->model()->rowCount(), 20 - fixed);
    if (fixedCells) {
        // The header text runs two ahead of the section number: section 18 reads "20" and section
        // 6 reads "8".
        QCOMPARE(shown->model()->headerData(18, Qt::Horizontal).toString(), QString("20"));
        QCOMPARE(shown->model()->headerData(6, Qt::Vertical).toString(), QString("8"));
    }
}

void PagesTest::gridsSelectBlocksButNotFromTheirHeaders()
{
    FormFixture f;
    f.showPageByUser(3);
    auto* grid = f.get<StringGrid>("StringGrid1");
    // The click sets the anchor of the selection. Shift+Right and Shift+Down then stretch it to
    // two columns by two rows, which makes the four indexes counted below.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(1, 1)).center());
    QTest::keyClick(grid, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(grid->selectionModel()->selectedIndexes().size(), 4);

    grid->clearSelection();
    QHeaderView* top = grid->horizontalHeader();
    // Five pixels past the start of the third section lies well inside it. The selection was
    // cleared first, so an empty result can be put down to this click.
    QTest::mouseClick(top->viewport(), Qt::LeftButton, {}, QPoint(top->sectionPosition(2) + 5, 5));
    QVERIFY(grid->selectionModel()->selectedIndexes().isEmpty());
}

void PagesTest::lookingAtTheTablesDuringATestIsLogged_data()
{
    QTest::addColumn<int>("clicksOnStop"); // 0 running, 1 paused
    QTest::addColumn<bool>("started");
    QTest::addColumn<int>("rowsAdded");
    // Three page changes follow, to pages 3, 4 and 5, but two rows are expected: page 5 adds none.
    QTest::newRow("running: page 3, then page 4 straight from it") << 0 << true << 2;
    QTest::newRow("paused") << 1 << true << 0;
    QTest::newRow("prepared, before any test") << 0 << false << 0;
}

void PagesTest::lookingAtTheTablesDuringATestIsLogged()
{
    QFETCH(int, clicksOnStop);
    QFETCH(bool, started);
    QFETCH(int, rowsAdded);
    FormFixture f;
    if (started)
        f.startTest();
    if (clicksOnStop)
        f.click("Button15");
    // Counted after the start and the pause, so that rows logged by those steps are not taken for
    // looks at the tables.
    const int before = f.rowCount();
    f.showPageByUser(3);
    f.showPageByUser(4);
    f.showPageByUser(5);
    QCOMPARE(f.rowCount(), before + rowsAdded);
    for (int row = before; row < f.rowCount(); ++row) {
        QCOMPARE(f.row(row).image, 3);
        QCOMPARE(f.row(row).texts.value(0), QString());
        QCOMPARE(f.row(row).texts.value(1), QString("Viewed Numbrook"));
    }
    if (started && !clicksOnStop)
        QVERIFY_STATE(f, RunState::Running); // looking does not stop the clock
}

void PagesTest::theProgramsOwnPageChangeLogsNothing()
{
    FormFixture f;
    f.askOnly(7, 8, 2);
    f.startTest();
    // Two right answers, 7 x 8 = 56, bring page 1 to the front without a click on its tab. The log
    // then holds three rows; one more would mean that this page change had been logged.
    f.answer("56");
    f.answer("56");
    QCOMPARE(f.page(), 1);
    QCOMPARE(f.rowCount(), 3);
}

void PagesTest::returningToTheLearnPageFocusesEnterWhenEnabled()
{
    FormFixture f;
    f.startTest();
    f.showPageByUser(2);
    // Moves the focus away from "Enter" first, so that finding it there after the return proves
    // that the page change put it there.
    f.get("ComboTestH")->setFocus();
    f.showPageByUser(0);
    QCOMPARE(f.focus(), f.get("Button12"));

    f.click("Button15"); // paused: "Enter" is disabled
    f.showPageByUser(1);
    f.click("Button14");
    f.click("Button15");
    f.showPageByUser(2);
    f.get("Button14")->setFocus();
    f.showPageByUser(0); // "Enter" is disabled: the focus stays on the tab row the click gave it to
    QCOMPARE(f.focus(), f.get<PageControl>("PageControl1")->tabBar());
}

void PagesTest::theLinksOpenTheWebAndMailAddresses()
{
    FormFixture f;
    UrlCatcher desktop;
    f.showPageByUser(5);
    QTest::mouseClick(f.get("Label17"), Qt::LeftButton);
    QTest::mouseClick(f.get("Label18"), Qt::LeftButton);
    // The count is checked before the list is indexed: a failed QCOMPARE leaves the function, so
    // opened[1] is not read from a shorter list.
    QCOMPARE(desktop.opened.size(), 2);
    // QStringLiteral accepts a string literal alone, so the EXPECTED_ macros must expand to quoted
    // text.
    QCOMPARE(desktop.opened[0], QUrl(QStringLiteral(EXPECTED_WEB_URL)));
    QCOMPARE(desktop.opened[1], QUrl(QStringLiteral(EXPECTED_MAIL_URL)));
    QCOMPARE(f.text("Label17"), QStringLiteral(EXPECTED_WEB_TEXT));
    QCOMPARE(f.text("Label18"), QStringLiteral(EXPECTED_MAIL_TEXT));
    QCOMPARE(f.get("Label17")->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(f.get("Label18")->cursor().shape(), Qt::PointingHandCursor);
}

void PagesTest::otherAboutElementsDoNothingWhenClicked()
{
    FormFixture f;
    UrlCatcher desktop;
    f.showPageByUser(5);
    for (const char* name : {"Label27", "Label13", "Label3", "Image1"})
        QTest::mouseClick(f.get(name), Qt::LeftButton);
    QVERIFY(desktop.opened.isEmpty());
    QCOMPARE(f.rowCount(), 0);
}

// Keys are 60 x 55 with one pixel between them, so columns start at 0, 61 and 122 and rows at 7,
// 63, 119, 175 and 231. The row tags must be the buttons' object names, because the test looks
// each button up by its tag.
void PagesTest::keypadGeometry_data()
{
    QTest::addColumn<QRect>("place");
    QTest::newRow("Button1") << QRect(0, 7, 60, 55);
    QTest::newRow("Button3") << QRect(122, 7, 60, 55);
    QTest::newRow("Button5") << QRect(61, 63, 60, 55);
    QTest::newRow("Button9") << QRect(122, 119, 60, 55);
    QTest::newRow("Button10") << QRect(0, 175, 60, 55);
    QTest::newRow("Button11") << QRect(61, 175, 121, 55); // two keys and the pixel between them
    QTest::newRow("Button12") << QRect(0, 231, 182, 88);  // all three columns
}

void PagesTest::keypadGeometry()
{
    QFETCH(QRect, place);
    FormFixture f;
    QCOMPARE(f.get(QTest::currentDataTag())->geometry(), place);
}

void PagesTest::everyPageHasTheSameFixedSize()
{
    FormFixture f;
    auto* pages = f.get<PageControl>("PageControl1");
    QCOMPARE(pages->geometry(), QRect(0, 0, 574, 423));
    QCOMPARE(pages->tabBar()->height(), 30);
    for (int i = 0; i < pages->count(); ++i) {
        // Each page is brought to the front before it is measured, since Qt may put off laying out
        // a page while it is hidden.
        pages->showPage(i);
        QCOMPARE(pages->widget(i)->size(), QSize(566, 383));
    }
    // QRect::right() is left + width - 1, here 573, so the form's own right edge must be at 572 or
    // less.
    QVERIFY(pages->geometry().right() > f.form.rect().right()); // its right edge is cut off
}

void PagesTest::typingIntoAGridOrTheLogLeavesItsCurrentCell_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("page");
    QTest::addColumn<QPoint>("cell"); // column, row; a cell after which another starts with "1"
    QTest::newRow("the product grid, 8 x 8") << "StringGrid1" << 3 << QPoint(6, 6);
    QTest::newRow("the written tables, 1 x 8") << "StringGrid2" << 4 << QPoint(0, 7);
    QTest::newRow("the log, the second answer's number") << "ListView1" << 1 << QPoint(1, 2);
}

// During a test a digit typed anywhere goes into the answer; in a focused grid or the log it
// must not also search for a cell starting with it. The arrows still move the current cell.
void PagesTest::typingIntoAGridOrTheLogLeavesItsCurrentCell()
{
    QFETCH(QString, view);
    QFETCH(int, page);
    QFETCH(QPoint, cell);
    FormFixture f;
    // Five questions with two answers given leave the test running, so the digit typed later still
    // has an answer to go into.
    f.askOnly(7, 8, 5);
    f.startTest();
    f.answer("56");
    f.answer("54");
    f.showPageByUser(page);
    auto* cells = f.get<QAbstractItemView>(qPrintable(view));
    // The point holds column then row, while index() takes the row first: QPoint(1, 2) becomes
    // index(2, 1).
    const QModelIndex clicked = cells->model()->index(cell.y(), cell.x());
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->visualRect(clicked).center());
    // Confirms the starting cell. Without it, a click that missed would make the later comparisons
    // meaningless.
    QCOMPARE(cells->currentIndex(), clicked);
    f.typeText("1");
    QCOMPARE(f.text("Edit2"), QString("1"));
    QCOMPARE(cells->currentIndex(), clicked);
    // Needs a cell below the first row. In the log the current cell goes from row 2 to row 1, in
    // the same column.
    f.type(Qt::Key_Up);
    QCOMPARE(cells->currentIndex(), clicked.siblingAtRow(cell.y() - 1));
}

// Supplies main(). The moc file has to be included below it because the Q_OBJECT class is declared
// in this source file and not in a header.
QTEST_MAIN(PagesTest)
#include "tst_pages.moc"
