// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/StyledLabel.h"

#include <QColor>

// The window's named colours and the looks of the clock lines.
namespace Looks {

inline const QColor LightGreen{128, 255, 128}; // the window's own colour
inline const QColor SkyBlue{166, 202, 240};
inline const QColor Green{0, 128, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Yellow{255, 255, 0};
inline const QColor Navy{0, 0, 128};
inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};

// "Press Start" and the time left: green letters on whatever lies behind.
inline const LabelLook Idle{SkyBlue, Green, true};

// The overrun flashes: red with yellow letters, then yellow with red letters, swapping at every
// tick. Decided from the look the line has now, so a pause freezes the flashing where it is.
inline LabelLook exceeded(const LabelLook& now)
{
    return {now.background == Red ? Yellow : Red, now.font == Yellow ? Red : Yellow, false};
}

} // namespace Looks
