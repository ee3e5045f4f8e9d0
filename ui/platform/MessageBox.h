// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <functional>

class QWidget;

// The program's one seam for message boxes. The real box is modal to the window and show()
// returns at once, while it is open: a page in a browser cannot wait inside a call, so no platform
// does. The window's timers keep ticking meanwhile. A test installs an answerer instead and is
// handed the text.
namespace MessageBox {

enum class Kind { Information, Error };
using Answerer = std::function<void(Kind, const QString&)>;

void show(QWidget* parent, Kind kind, const QString& text);
void answerWith(Answerer answerer);

} // namespace MessageBox
