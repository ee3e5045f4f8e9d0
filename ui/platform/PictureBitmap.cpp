// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures as bitmaps drawn from their SVG sources at build time, for a Qt without its SVG
// module: "NAME.png" at the size the window shows the picture, and "NAME@2x.png" and, for the
// small ones, "NAME@4x.png" at two and four times that, for scaled screens; the window icon as
// "NAME-SIDE.png".

#include "Picture.h"

#include <QFile>

QIcon Picture::icon(const QString& picture)
{
    // Every size is added by name: Qt itself would add only the one for the screen's scale.
    QIcon icon;
    for (const QString scale : {"", "@2x", "@4x"}) {
        const QString file = QStringLiteral(":/pictures/%1%2.png").arg(picture, scale);
        if (QFile::exists(file))
            icon.addFile(file);
    }
    return icon;
}

QPixmap Picture::drawn(const QString& picture, const QSize& room, qreal scale)
{
    return icon(picture).pixmap(room, scale);
}
