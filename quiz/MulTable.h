// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace quiz {

// One question of a test. The field names are the program's given names.
struct TMulTable {
    std::int32_t X = 0;   // first factor, written first
    std::int32_t Y = 0;   // second factor
    std::int32_t S = 0;   // the learner's answer; -1 while unanswered
    std::int32_t CS = 0;  // the product X * Y
    std::int32_t Ico = 0; // 0 correct (or not yet answered), 1 wrong; also the log row's picture

    friend bool operator==(const TMulTable&, const TMulTable&) = default;
};

using TMulTableArray = std::vector<TMulTable>;

} // namespace quiz
