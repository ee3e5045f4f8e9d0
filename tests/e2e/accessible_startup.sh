#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Through the accessibility bus, as a screen reader reads it, the Learn page of a fresh start shows
# the kind of test, the counts, the prompt and the question "A x B =" with "C" for its answer;
# "Exit" ends it with status 0.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.sh"

start_x
start_a11y_bus
start_program
read_screen
expect_text "Test: Random Number x Random Number"
expect_text "Number of Tests / Left: [ 20 / 20 ]"
expect_text "Correct / Incorrect: [ 0 / 0 ]"
expect_text "Press Start"
expect_text "A x B ="
expect_text "C"
click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: the Learn page read through AT-SPI, and Exit ended the program"
