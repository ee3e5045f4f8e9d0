// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QLabel>

// How a line looks: its background colour, its font colour, and whether it is transparent
// (paints no background, so whatever lies behind shows through).
struct LabelLook {
    QColor background;
    QColor font;
    bool transparent = true;

    friend bool operator==(const LabelLook&, const LabelLook&) = default;
};

// A text label whose look is three explicit values that can be set and read back. It reports a
// click of the left mouse button, and of Space when it has the focus, for labels that act as
// links; click() is the window's Enter on a focused link.
class StyledLabel : public QLabel {
    Q_OBJECT
public:
    StyledLabel(const QString& name, const LabelLook& look, QWidget* parent);

    const LabelLook& look() const { return look_; }
    void setLook(const LabelLook& look);
    void click() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    LabelLook look_;
};
