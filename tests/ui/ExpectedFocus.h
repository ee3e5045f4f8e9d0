// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

// The window's focus order as designed, and where each focusable element lives. Elements are
// named as the window names them; two have names of their own here: "MainForm", the window
// itself (no control has the focus), and "tabs", the row of page tabs. The items of
// " Test Selection " are "ComboNumber0" to "ComboNumber3".
namespace ExpectedFocus {

constexpr const char* Window = "MainForm";
constexpr const char* TabRow = "tabs";

// The page an element is on, or -1 for the window, the tab row and the buttons below the pages.
int pageOf(const QString& element);

// The element that Tab (forward) or Shift+Tab gives the focus to, from the one that has it, among
// those that can take it now; the window itself counts as the place before the first element.
QString next(const QString& from, bool forward, const std::function<bool(const QString&)>& canTakeFocus);

} // namespace ExpectedFocus
