// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Picture.h"

#include <QImageReader>
#include <QPainter>

Picture::Picture(const QString& name, const QString& picture, QWidget* parent)
    : QWidget(parent)
    , picture_(picture)
{
    setObjectName(name);
}

QIcon Picture::icon(const QString& picture, std::initializer_list<int> sides)
{
    QIcon icon;
    for (int side : sides) {
        // Read as the PNGs they are: Qt would otherwise load every image plugin to ask it first.
        QImageReader file(QStringLiteral(":/pictures/%1-%2.png").arg(picture).arg(side), "PNG");
        file.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(file.read()));
    }
    return icon;
}

void Picture::paintEvent(QPaintEvent*)
{
    const qreal scale = devicePixelRatioF();
    if (drawn_.isNull() || drawn_.devicePixelRatio() != scale)
        drawn_ = drawn(picture_, size(), scale);
    QPainter painter(this);
    const QSizeF shown = drawn_.deviceIndependentSize();
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), drawn_);
}
