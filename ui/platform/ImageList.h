// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

// A numbered set of small pictures, named as in Picture, that list rows refer to by index (-1 for
// none). Each picture is read when a row first shows it, so the set costs nothing at start-up.
class ImageList : public QObject {
    Q_OBJECT
public:
    ImageList(const QString& name, const QStringList& pictures, QObject* parent);

    int count() const { return static_cast<int>(pictures_.size()); }
    QIcon icon(int index) const;

private:
    QStringList pictures_;
    mutable QList<QIcon> icons_;
};
