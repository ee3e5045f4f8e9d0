// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QPalette>
#include <QWidget>

// Gives a widget the platform's background colour back, whatever colour the window around it has.
// The style derives a list's grid lines and its header's empty strip from the background, so a
// list inside a coloured window would otherwise draw them in that colour. A copy of the
// application's palette set as it is would change nothing: only roles marked as set override what
// the widget inherits, hence the role set one by one.
inline void keepPlatformBackground(QWidget* widget)
{
    QPalette colours = widget->palette();
    colours.setColor(QPalette::Window, QApplication::palette(widget).color(QPalette::Window));
    widget->setPalette(colours);
}
