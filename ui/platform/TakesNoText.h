// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractItemView>

// Tells the input methods that a view of items takes no text. A phone's browser slides its
// keyboard over half the window whenever the element in focus says it takes text, and Qt says so
// for every item view, its header rows included, for typing a search or an edit. This program's
// views edit nothing and search for nothing: a typed digit is an answer.
inline void takesNoText(QAbstractItemView* view)
{
    view->setAttribute(Qt::WA_InputMethodEnabled, false);
    for (QAbstractItemView* part : view->findChildren<QAbstractItemView*>())
        part->setAttribute(Qt::WA_InputMethodEnabled, false);
}
