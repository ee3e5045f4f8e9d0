// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormParts.h"
#include "Looks.h"
#include "MainFormView.h"
#include "platform/ReportList.h"

#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>

using namespace FormParts;

namespace {

// The page is built as two stacked parts: the log list, 335 high, and under it a 48-high panel
// with two centred lines. The widgets, the menu and its two actions are handed back through the
// view. The code here makes the menu open but gives its actions no effect.
class ResultPage {
    Q_DECLARE_TR_FUNCTIONS(ResultPage)
};

void buildResultLog(MainFormView& v, QWidget* page)
{
    // The image list is read from the view at this point, so it must be set before the page is
    // built.
    v.ListView1 = new ReportList("ListView1", {"", ResultPage::tr("No"), ResultPage::tr("Test"), ResultPage::tr("Correct"), ResultPage::tr("Time")}, v.ImageList1, page);
    v.ListView1->setGeometry(0, 0, 566, 335);
    v.ListView1->setFont(font(13, true));
    v.ListView1->horizontalHeader()->setFont(v.ListView1->font()); // the style gives column headers a font of their own
    v.ListView1->setFrameShape(QFrame::NoFrame);
    v.ListView1->setAccessibleName(ResultPage::tr("Result log"));
    v.ListView1->setIconSize({26, 26});
    v.ListView1->verticalHeader()->setDefaultSectionSize(28);
    // One width for each of the five headings above; they add up to 540, within the list's 566.
    const int widths[] = {60, 40, 240, 100, 100};
    for (int column = 0; column < 5; ++column)
        v.ListView1->setColumnWidth(column, widths[column]);

    v.PopupMenu1 = new QMenu(v.ListView1);
    v.PopupMenu1->setObjectName("PopupMenu1");
    // The item that destroys nothing comes first: it is the one under the finger when the menu opens.
    v.Copy1 = v.PopupMenu1->addAction(ResultPage::tr("Copy"));
    v.Copy1->setObjectName("Copy1");
    v.ClearList1 = v.PopupMenu1->addAction(ResultPage::tr("Clear List"));
    v.ClearList1->setObjectName("ClearList1");
    v.ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, hence the mapping through the viewport and not
    // the list itself. The pointers are captured by value, so the handler doesn't depend on the
    // view reference, and the menu as context object ends the connection when it is destroyed.
    QObject::connect(v.ListView1, &QWidget::customContextMenuRequested, v.PopupMenu1, [list = v.ListView1, menu = v.PopupMenu1](QPoint at) {
        menu->popup(list->viewport()->mapToGlobal(at));
    });
}

} // namespace

void buildResultPage(MainFormView& v, QWidget* page)
{
    buildResultLog(v, page);
    QWidget* panel8 = new QWidget(page);
    panel8->setObjectName("Panel8");
    panel8->setGeometry(0, 335, 566, 48);
    const QFont line = font(13, true);
    v.Label23 = label(panel8, "Label23", {0, 0, 566, 24}, {}, line, {Looks::SkyBlue, Looks::Navy, true});
    v.Label24 = label(panel8, "Label24", {0, 24, 566, 24}, {}, line, {Looks::SkyBlue, Looks::Green, true});
    v.Label23->setAlignment(Qt::AlignCenter);
    v.Label24->setAlignment(Qt::AlignCenter);
}
