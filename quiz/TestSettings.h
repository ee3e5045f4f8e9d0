// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace quiz {

// The kinds of test, numbered as the items of the test-selection radio group.
enum class Selection : std::int32_t {
    RandomTimesRandom = 0,
    SelectedTimesSerial = 1,
    SelectedTimesRandom = 2,
    FromIncorrectAnswers = 3,
};

// What a test is built from: the settings page's current choices as plain numbers.
// The window reads them from its lists; the engine never sees a widget.
struct TestSettings {
    std::int32_t count = 20;               // questions asked (2..100)
    std::int32_t rangeFrom = 0;            // lower end of the factor range (0..20)
    std::int32_t rangeTo = 12;             // upper end; may lie below rangeFrom
    std::int32_t serialFactor = 12;        // the chosen number of "Selected Number x Serial Number"
    std::int32_t randomFactor = 12;        // the chosen number of "Selected Number x Random Number"
    std::int32_t selection = 0;            // a Selection, as the radio group's index
    std::int32_t hours = 0;                // time limit, 0..10
    std::int32_t minutes = 5;              // 0..59
    std::int32_t seconds = 0;              // 0..59
};

} // namespace quiz
