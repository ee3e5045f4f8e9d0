// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Arrangement.h"

#include <QMetaType>
#include <QWidget>
#include <QtTest>

Q_DECLARE_METATYPE(Arrangement)

inline const char* nameOf(Arrangement arrangement)
{
    return arrangement == Arrangement::Upright ? "upright" : "desktop";
}

// A data row for each arrangement, named after it, in the column "arrangement".
inline void addArrangementRows()
{
    QTest::addColumn<Arrangement>("arrangement");
    for (Arrangement arrangement : {Arrangement::Desktop, Arrangement::Upright})
        QTest::newRow(nameOf(arrangement)) << arrangement;
}

// An element's place in the coordinates of its window.
inline QRect inWindow(const QWidget* element)
{
    return {element->mapTo(element->window(), QPoint(0, 0)), element->size()};
}

// The window's elements: every widget in it that has a name of its own (Qt's inner parts, named
// "qt_...", are not elements), the pop-ups of lists and menus being windows of their own.
inline QWidgetList elementsOf(const QWidget& window)
{
    QWidgetList found;
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (widget->window() == &window && !widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_"))
            found.append(widget);
    return found;
}
