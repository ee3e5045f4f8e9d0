#include "StringGrid.h"

#include <QHeaderView>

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
        return QVariant(Qt::AlignLeft | Qt::AlignTop);
    return {};
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !fixed_)
        return QAbstractTableModel::headerData(section, orientation, role);
    return orientation == Qt::Horizontal ? cell(section + fixed_, 0) : cell(0, section + fixed_);
}

StringGrid::StringGrid(const QString& name, int cols, int rows, bool fixedCells, QWidget* parent)
    : QTableView(parent)
    , model_(cols, rows, fixedCells, this)
{
    setObjectName(name);
    setModel(&model_);
    setEditTriggers(NoEditTriggers);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setVisible(fixedCells);
    verticalHeader()->setVisible(fixedCells);
}
