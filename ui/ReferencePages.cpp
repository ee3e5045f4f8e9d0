// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormParts.h"
#include "MainFormView.h"
#include "platform/StringGrid.h"

#include <QCoreApplication>
#include <QHeaderView>

using namespace FormParts;

namespace {

// Two grids of 20 by 20 cells are built, one for each page, and handed back through the view, with
// only the names, the fixed cells and the column width differing. This empty class does no more
// than give tr() its translation context.
class ReferencePages {
    Q_DECLARE_TR_FUNCTIONS(ReferencePages)
};

StringGrid* grid(QWidget* page, const QString& name, const QString& readAs, bool fixedCells, int columnWidth)
{
    auto* made = new StringGrid(name, 20, 20, fixedCells, {columnWidth, 24}, page);
    made->setAccessibleName(readAs);
    made->setGeometry(0, 0, 566, 383);
    // Must come before the header line below, which copies whatever font the grid has then.
    made->setFont(font(13, true));
    made->horizontalHeader()->setFont(made->font()); // the style gives column headers a font of their own
    made->setFrameShape(QFrame::NoFrame);
    return made;
}

} // namespace

void buildReferencePages(MainFormView& v, QWidget* matrixPage, QWidget* tablesPage)
{
    v.StringGrid1 = grid(matrixPage, "StringGrid1", ReferencePages::tr("Multiplication Matrix"), true, 40);
    v.StringGrid2 = grid(tablesPage, "StringGrid2", ReferencePages::tr("Multiplication tables of 1 to 20"), false,
                        100);
}
