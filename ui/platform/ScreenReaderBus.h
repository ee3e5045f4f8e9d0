// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The bus that screen readers listen on (AT-SPI, over D-Bus) is a service the window reports to,
// not one it needs. When that bus ends while Qt sets up a call to it, Qt's D-Bus module hands
// libdbus a call that no longer exists, and libdbus by default aborts the whole program for that
// misuse, taking the learner's test and log with it. This turns the abort into a warning; Qt has
// already answered the call with a "disconnected" error, so the window goes on without the bus.
// Call it first thing in main(), before Qt connects to any bus. A D-Bus developer's own choice
// (DBUS_FATAL_WARNINGS set in the environment) is kept.
namespace ScreenReaderBus {
void outliveLoss();
}
