// SPDX-FileCopyrightText: 2026 The Numbrook developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExpectedWindow.h"

#include <QString>

#include <vector>

// Whether a freshly prepared test keeps the rules of the settings it was built from: its length,
// unanswered questions with their products, both factors in the chosen range, no ordered pair
// twice while the range has more pairs than the test has questions, the chosen number times the
// serial 1, 2, ... up to the range's upper end and round again, or the missed questions in the
// order they were missed. Says the first rule broken, or nothing.
QString brokenQuestionRule(const std::vector<quiz::TMulTable>& questions, const ExpectedWindow& expected);
