// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractItemView>

// Tells the input methods that a view of items takes no text. A phone's browser slides its
// keyboard over half the window whenever the element in focus says it takes text. Qt says so for
// every new item view, its header rows included, and again whenever a view's current item is one
// that can be edited; this program's views edit nothing and search for nothing, since a typed digit
// is an answer.
inline void takesNoText(QAbstractItemView* view)
{
    view->setAttribute(Qt::WA_InputMethodEnabled, false);
    for (QAbstractItemView* part : view->findChildren<QAbstractItemView*>())
        part->setAttribute(Qt::WA_InputMethodEnabled, false);
}
