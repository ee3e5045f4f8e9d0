// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageList.h"
#include "Picture.h"

// Starts with one null icon per name, and icon() fills a slot when it is first asked for.
ImageList::ImageList(const QString& name, const QStringList& pictures, QObject* parent)
    : QObject(parent)
    , pictures_(pictures)
    , icons_(pictures.size())
{
    setObjectName(name);
}

QIcon ImageList::icon(int index) const
{
    if (index < 0 || index >= count())
        return QIcon();
    // A picture that came back null is tried again at the next call.
    if (icons_[index].isNull())
        icons_[index] = Picture::icon(pictures_[index]);
    return icons_[index];
}
