#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A learner takes a whole two-question test on the real keyboard, reading everything as a screen
# reader does: the question, the answer being typed, the score; the first answer right, the second
# wrong (both to 7 x 8, set up on the Settings page); then, on the Result page that comes to the
# front by itself, both answers with what their pictures mean, and the summary.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.sh"

QUESTION='^[0-9]+ x [0-9]+ =$'

# The question showing once the score reads $1, as "X Y".
read_question() {
    wait_text "$1"
    showing_match "$QUESTION" | tr -d 'x='
}

start_x
start_a11y_bus
start_program

click_at 163 15             # the Settings page
start_two_questions_of_7_times_8

wait_text "7 x 8 ="
expect_text "Number of Tests / Left: [ 2 / 2 ]"
expect_text "Correct / Incorrect: [ 0 / 0 ]"
xdotool type --delay 60 56
wait_text "56"
xdotool key Return
wait_text "Correct / Incorrect: [ 1 / 0 ]"
expect_text "7 x 8 ="
xdotool type --delay 60 57
xdotool key Return

wait_text "Total/Current/Left: 2/2/0 | Correct/Incorrect: 1/1"
expect_cell 0,0 "Test"
expect_cell 0,1 "1"
expect_cell 1,0 "Right answer"
expect_cell 1,1 "1"
expect_cell 1,2 "7 x 8 = 56"
expect_cell 1,3 "56"
expect_cell 2,0 "Wrong answer"
expect_cell 2,1 "2"
expect_cell 2,2 "7 x 8 = 57"
expect_cell 2,3 "56"

click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: a whole test taken on the keyboard, logged and summed up on the Result page"
