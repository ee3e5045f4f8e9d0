// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QSize>

class QWidget;

// Where the window's elements sit and how large they and their letters are. Only places, sizes
// and font sizes belong to an arrangement: names, texts, looks, focus and behaviour do not.
enum class Arrangement { Desktop };

QSize windowSize(Arrangement arrangement);

// Places the built window's elements, by their names, as the arrangement has them, and fixes the
// window's size to it. Any time: nothing but places and fonts changes, so a running test, the
// typed answer, the log and the focus go on as they were.
void arrange(QWidget* form, Arrangement arrangement);
