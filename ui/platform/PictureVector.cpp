// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures as their SVG sources, drawn by Qt's SVG module.

#include "Picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace {

QString file(const QString& picture)
{
    return QStringLiteral(":/pictures/%1.svg").arg(picture);
}

} // namespace

QIcon Picture::icon(const QString& picture)
{
    return QIcon(file(picture));
}

QPixmap Picture::drawn(const QString& picture, const QSize& room, qreal scale)
{
    QSvgRenderer source(file(picture));
    QSizeF fitted = source.defaultSize();
    fitted.scale(room, Qt::KeepAspectRatio);
    QPixmap drawn((fitted * scale).toSize());
    drawn.setDevicePixelRatio(scale);
    drawn.fill(Qt::transparent);
    QPainter onto(&drawn);
    source.render(&onto, QRectF(QPointF(), fitted));
    return drawn;
}
