// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RoundShape.h"

#include <QPainter>

// Paints one antialiased rounded rectangle that follows the widget's size and lets mouse events
// through to what lies beneath.
RoundShape::RoundShape(const QString& name, QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent)
    , fill_(fill)
    , outline_(outline)
{
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundShape::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline_);
    painter.setBrush(fill_);
    const qreal radius = qMin(width(), height()) / 8.0;
    // The half-pixel inset keeps the one-pixel outline whole inside the widget instead of cut at
    // its edges.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
}
