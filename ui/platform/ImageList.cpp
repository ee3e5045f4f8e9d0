// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageList.h"

ImageList::ImageList(const QString& name, const QStringList& files, QObject* parent)
    : QObject(parent)
    , files_(files)
    , icons_(files.size())
{
    setObjectName(name);
}

QIcon ImageList::icon(int index) const
{
    if (index < 0 || index >= count())
        return QIcon();
    if (icons_[index].isNull())
        icons_[index] = QIcon(files_[index]);
    return icons_[index];
}
