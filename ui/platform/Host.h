// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

#include <functional>

class QObject;
class QSize;
class QSizeF;
class QWidget;

// What the program needs from the place it runs in: a desktop, or a page in a web browser.
namespace Host {

// Starts, before the application exists, what the place can do beside the application's own start:
// where the system's fonts come through fontconfig, loading its configuration on a second core.
void begin();

// Readies the place once the application exists, before the window is built, and waits for what
// begin started. A browser shows the program none of the system's fonts, so there the window's own
// font comes with the program.
void prepare();

// Runs then once the pixels of the paint under way are on the screen, unless context is gone by
// then. A desktop's display server has them when the paint ends; a browser shows a page's drawing
// at its next animation frame.
void afterPaintShown(QObject* context, std::function<void()> then);

// Shows the window in all the room the place gives it. A desktop shows it at its own size. A page
// gives it the room of the visible screen: there arrange arranges the window for the room's shape
// (in the page's CSS pixels) and says the window's size, and the page shows it scaled to fit, again
// whenever the room changes (the phone turned, the browser resized).
void fitWindow(QWidget* window, std::function<QSize(QSizeF room)> arrange);

// Whether the finger being lifted is one that the system took back (a swipe in from the screen's
// edge, a notification). A desktop's Qt says so by a touch cancel of its own; a page's Qt is told
// of such a touch as a finger lifted, and the page says which one it was.
bool liftingCancelledTouch();

// The languages the learner reads, most wanted first, as "de-DE" or "de". In a browser these are
// the page's "?lang=" first, then the browser's languages.
QStringList languages();

} // namespace Host
