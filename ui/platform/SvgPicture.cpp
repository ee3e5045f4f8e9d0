// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SvgPicture.h"

#include <QPainter>
#include <QSvgRenderer>

// Draws an SVG file to bitmaps, either as a centred picture in a widget or as an icon of several
// sizes. The widget stores only the path until its first paint.
SvgPicture::SvgPicture(const QString& name, const QString& file, QWidget* parent)
    : QWidget(parent)
    , file_(file)
{
    setObjectName(name);
}

QIcon SvgPicture::icon(const QString& file, std::initializer_list<int> sides)
{
    QSvgRenderer picture(file);
    QIcon drawn;
    for (int side : sides) {
        QPixmap square(side, side);
        square.fill(Qt::transparent);
        QPainter onto(&square);
        picture.render(&onto);
        onto.end();
        drawn.addPixmap(square);
    }
    return drawn;
}

void SvgPicture::paintEvent(QPaintEvent*)
{
    const qreal scale = devicePixelRatioF();
    // A screen of another scale makes the bitmap be drawn anew.
    if (drawn_.isNull() || drawn_.devicePixelRatio() != scale) {
        QSvgRenderer picture(file_);
        QSizeF fitted = picture.defaultSize();
        fitted.scale(size(), Qt::KeepAspectRatio);
        // A 200 by 100 picture in a 100 by 100 widget fits as 100 by 50; at scale 2 the bitmap has
        // 200 by 100 pixels, and is painted 25 down.
        drawn_ = QPixmap((fitted * scale).toSize());
        drawn_.setDevicePixelRatio(scale);
        drawn_.fill(Qt::transparent);
        QPainter onto(&drawn_);
        picture.render(&onto, QRectF(QPointF(), fitted));
    }
    QPainter painter(this);
    const QSizeF shown = drawn_.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), drawn_);
}
