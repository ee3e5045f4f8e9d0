// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StringGrid.h"

#include "PlatformColours.h"
#include "TakesNoText.h"

#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStylePainter>

namespace {

constexpr auto CellAlignment = Qt::AlignLeft | Qt::AlignTop;

// The fixed cell where the fixed row and column meet, drawn as a header cell with its text. The
// text is its name for screen readers too: a cell like the others, not a blank.
class CornerCell : public QWidget {
public:
    explicit CornerCell(QWidget* parent)
        : QWidget(parent)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionHeader header;
        header.initFrom(this);
        header.rect = rect();
        header.text = accessibleName();
        header.textAlignment = CellAlignment;
        header.position = QStyleOptionHeader::OnlyOneSection;
        painter.drawControl(QStyle::CE_Header, header);
    }
};

} // namespace

GridModel::GridModel(int cols, int rows, bool fixedCells, QObject* parent)
    : QAbstractTableModel(parent)
    , cols_(cols)
    , rows_(rows)
    , fixed_(fixedCells ? 1 : 0)
{
}

void GridModel::setCells(CellText cells)
{
    beginResetModel();
    cells_ = std::move(cells);
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : rows_ - fixed_;
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : cols_ - fixed_;
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::DisplayRole)
        return cell(index.column() + fixed_, index.row() + fixed_);
    if (role == Qt::TextAlignmentRole)
        return QVariant(CellAlignment);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !fixed_)
        return QAbstractTableModel::headerData(section, orientation, role);
    return orientation == Qt::Horizontal ? cell(section + fixed_, 0) : cell(0, section + fixed_);
}

StringGrid::StringGrid(const QString& name, int cols, int rows, bool fixedCells, QSize cellSize, QWidget* parent)
    : QTableView(parent)
    , model_(cols, rows, fixedCells, this)
{
    setObjectName(name);
    setModel(&model_);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves for the next control, as from any other
    keepPlatformBackground(this);
    takesNoText(this);
    for (QHeaderView* header : {horizontalHeader(), verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setDefaultAlignment(CellAlignment);
        header->setVisible(fixedCells);
        // The header cells react to the mouse, but a click on one selects nothing.
        disconnect(header, &QHeaderView::sectionPressed, this, nullptr);
        disconnect(header, &QHeaderView::sectionEntered, this, nullptr);
    }
    horizontalHeader()->setDefaultSectionSize(cellSize.width());
    horizontalHeader()->setFixedHeight(cellSize.height());
    verticalHeader()->setDefaultSectionSize(cellSize.height());
    verticalHeader()->setFixedWidth(cellSize.width());
    if (fixedCells)
        corner_ = new CornerCell(this);
}

void StringGrid::setCells(CellText cells)
{
    model_.setCells(std::move(cells));
    if (corner_)
        corner_->setAccessibleName(cell(0, 0));
}

void StringGrid::updateGeometries()
{
    QTableView::updateGeometries();
    if (corner_)
        corner_->setGeometry(frameWidth(), frameWidth(), verticalHeader()->width(), horizontalHeader()->height());
}
