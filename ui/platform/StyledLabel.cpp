// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StyledLabel.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

StyledLabel::StyledLabel(const QString& name, const LabelLook& look, QWidget* parent)
    : QLabel(parent)
{
    setObjectName(name);
    setLook(look);
}

void StyledLabel::setLook(const LabelLook& look)
{
    if (look == look_)
        return;
    look_ = look;
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, look.font);
    setPalette(colours);
    update();
}

void StyledLabel::paintEvent(QPaintEvent* event)
{
    if (!look_.transparent) {
        QPainter painter(this);
        painter.fillRect(rect(), look_.background);
    }
    QLabel::paintEvent(event);
}

void StyledLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

// Enter reaches a focused link through the window's key preview, which clicks it; an Enter that
// gets here was held with Shift, Ctrl or Alt and opens nothing, as with a push button.
void StyledLabel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}
