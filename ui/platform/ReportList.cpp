// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReportList.h"

#include "ImageList.h"
#include "PlatformColours.h"
#include "TakesNoText.h"
#include "TouchHold.h"

#include <QHeaderView>
#include <QKeyEvent>

// Shows rows of captions, texts and pictures in a table. The view asks ReportModel for each cell
// by role, and the model answers from its vector of rows; ReportList owns that model and passes
// additions and clearing on to it. The image list is only pointed to, so it has to outlive the
// model's use of it.
ReportModel::ReportModel(QStringList headers, const ImageList* images, QObject* parent)
    : QAbstractTableModel(parent)
    , headers_(std::move(headers))
    , images_(images)
{
}

int ReportModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers_.size());
}

QVariant ReportModel::data(const QModelIndex& index, int role) const
{
    const ReportRow& shown = row(index.row());
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
        if (column == 0)
            return shown.caption;
        // The caption takes column 0, so column 2 shows texts[1]. A row with too few texts gets
        // empty cells.
        return column - 1 < shown.texts.size() ? shown.texts[column - 1] : QString();
    case Qt::AccessibleTextRole:
        return column == 0 ? shown.meaning : data(index, Qt::DisplayRole);
    case Qt::DecorationRole:
        // A negative image index, the default, means no picture.
        return column == 0 && shown.image >= 0 ? images_->icon(shown.image) : QVariant();
    case Qt::TextAlignmentRole:
        return column == 0 ? QVariant(Qt::AlignLeft | Qt::AlignVCenter) : QVariant(Qt::AlignCenter);
    default:
        return {};
    }
}

QVariant ReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return headers_.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

int ReportModel::append(ReportRow added)
{
    const int index = rowCount();
    // The range includes both ends: with three rows present, the new one is announced as 3 to 3,
    // before the vector grows.
    beginInsertRows({}, index, index);
    rows_.push_back(std::move(added));
    endInsertRows();
    return index;
}

void ReportModel::clear()
{
    beginResetModel();
    rows_.clear();
    // Clearing alone would keep the vector's capacity.
    rows_.shrink_to_fit();
    endResetModel();
}

ReportList::ReportList(const QString& name, const QStringList& headers, const ImageList* images, QWidget* parent)
    : QTableView(parent)
    , model_(headers, images, this)
{
    setObjectName(name);
    setModel(&model_);
    setSelectionBehavior(SelectRows);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves for the next control, as from any other
    setShowGrid(true);
    keepPlatformBackground(this);
    takesNoText(this);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    // The viewport, not the table itself, receives the mouse and touch events over the rows; as
    // the watcher's parent it also deletes it.
    new TouchHold(viewport());
}

void ReportList::bringIntoView(int row)
{
    // A row just appended is not laid out yet, and the scroll range does not reach it.
    executeDelayedItemsLayout();
    const int top = rowViewportPosition(row);
    // Positions count from the viewport's top. A 20-pixel row at -5 ends at 15 and still shows, so
    // nothing scrolls; at -20 it ends at 0 and is scrolled to.
    const bool partlyVisible = top + rowHeight(row) > 0 && top < viewport()->height();
    if (!partlyVisible)
        scrollTo(model_.index(row, 0), EnsureVisible);
}

QList<int> ReportList::rowsToCopy() const
{
    QList<int> rows;
    for (const QModelIndex& selected : selectionModel()->selectedRows())
        rows.append(selected.row());
    // The selection model does not promise rows in table order.
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty()) {
        for (int row = 0; row < rowCount(); ++row)
            rows.append(row);
    }
    return rows;
}

void ReportList::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        emit copyRequested();
        // Returning here keeps the base class from copying the current cell's text itself.
        return;
    }
    QTableView::keyPressEvent(event);
}
