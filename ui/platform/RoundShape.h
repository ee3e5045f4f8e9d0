// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QWidget>

// A rounded rectangle with a fill and an outline colour; it only decorates and takes no input.
class RoundShape : public QWidget {
    Q_OBJECT
public:
    RoundShape(const QString& name, QColor fill, QColor outline, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor outline_;
};
