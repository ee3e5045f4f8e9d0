// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>
#include <QSizeF>

class QWidget;

// Where the window's elements sit and how large they and their letters are. A desktop screen
// shows the window as it has always been; an upright phone shows it scaled to the screen's width,
// so there the same elements are stacked taller, with keys and buttons big enough for a finger.
// Only places, sizes and font sizes differ: names, texts, looks, focus and behaviour do not.
enum class Arrangement { Desktop, Upright };

// The arrangement for a screen whose visible part measures visibleScreen in CSS pixels, with the
// window scaled to fit it whole.
Arrangement arrangementFor(QSizeF visibleScreen);

QSize windowSize(Arrangement arrangement);

// Places the built window's elements, by their names, as the arrangement has them, and fixes the
// window's size to it. Any time: nothing but places and fonts changes, so a running test, the
// typed answer, the log and the focus go on as they were.
void arrange(QWidget* form, Arrangement arrangement);
