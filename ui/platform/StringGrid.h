// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractTableModel>
#include <QTableView>

#include <functional>

// The text of the cell in column col and row row, both counted from 0.
using CellText = std::function<QString(int col, int row)>;

// A grid's cells as a model. Texts are made when a cell is shown rather than stored, so a grid of
// fixed formulas costs nothing to fill. Fixed cells (the first row and column) become the headers.
class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    GridModel(int cols, int rows, bool fixedCells, QObject* parent);

    void setCells(CellText cells);
    QString cell(int col, int row) const { return cells_ ? cells_(col, row) : QString(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    int cols_;
    int rows_;
    int fixed_;
    CellText cells_;
};

// A read-only grid of text cells of one size, optionally with a fixed first row and column that
// stay in place while the rest scrolls. Blocks of cells can be selected; cells cannot be edited,
// and rows and columns cannot be resized or moved. Clicking a fixed cell selects nothing. It keeps
// the platform's colours in a window of another colour.
class StringGrid : public QTableView {
    Q_OBJECT
public:
    StringGrid(const QString& name, int cols, int rows, bool fixedCells, QSize cellSize, QWidget* parent);

    void setCells(CellText cells);
    QString cell(int col, int row) const { return model_.cell(col, row); }

    // Typed characters are answers, not a search: the current cell stays where it is.
    void keyboardSearch(const QString&) override {}

protected:
    void updateGeometries() override;

private:
    GridModel model_;
    QWidget* corner_ = nullptr;
};
