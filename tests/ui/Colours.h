// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/StyledLabel.h"

#include <QColor>

// The colours a learner sees, written out as red, green and blue: the tests hold the window to
// these values, never to the program's own colour constants, so a colour changed in the program
// shows up here.
namespace Rgb {

inline const QColor LightGreen{128, 255, 128};
inline const QColor SkyBlue{166, 202, 240};
inline const QColor Green{0, 128, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor White{255, 255, 255};

// "Press Start" and the time left: green letters, transparent (the sky blue does not show).
inline const LabelLook GreenLine{SkyBlue, Green, true};
// The overrun's two looks, swapping at every tick.
inline const LabelLook RedWithYellow{Red, Yellow, false};
inline const LabelLook YellowWithRed{Yellow, Red, false};

} // namespace Rgb
