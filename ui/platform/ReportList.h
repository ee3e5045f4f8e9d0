// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include <vector>

class ImageList;

// One row of a report list: a picture, a caption in the first column and texts for the others.
// The meaning says in words what the picture shows; it is read out by screen readers, not drawn.
struct ReportRow {
    int image = -1;
    QString caption;
    QStringList texts;
    QString meaning;
};

// The rows of a report list. Rows are only appended, or all removed together.
class ReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    ReportModel(QStringList headers, const ImageList* images, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const ReportRow& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
    int append(ReportRow row);
    void clear();

private:
    QStringList headers_;
    const ImageList* images_;
    std::vector<ReportRow> rows_;
};

// A read-only report-style list: column headers, grid lines, whole-row selection, a picture
// in the first column of each row. It keeps the platform's colours in a window of another colour.
// A finger held still on it asks for its context menu, as a right click does.
class ReportList : public QTableView {
    Q_OBJECT
public:
    ReportList(const QString& name, const QStringList& headers, const ImageList* images, QWidget* parent);

    ReportModel& rows() { return model_; }
    const ReportModel& rows() const { return model_; }
    int rowCount() const { return model_.rowCount(); }
    // The rows to copy: the selected ones, or all when none is selected.
    QList<int> rowsToCopy() const;

    int addRow(ReportRow row) { return model_.append(std::move(row)); }
    void clearRows() { model_.clear(); }
    // Scrolls the row into view unless some part of it can already be seen.
    void bringIntoView(int row);
    // Typed characters are answers, not a search: the current row stays where it is.
    void keyboardSearch(const QString&) override {}

signals:
    void copyRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ReportModel model_;
};
