// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCheckBox>

// A check box whose caption wraps onto further lines at word boundaries when it is wider than
// the box, instead of being cut off. The whole widget takes the click.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};
