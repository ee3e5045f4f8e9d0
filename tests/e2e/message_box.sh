#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# "Enter" with no answer typed, in the real program: a real message box comes up and a screen
# reader reads "Enter Value!" in it. It is modal (a click on "Stop" behind it does nothing) while
# the test clock goes on counting down behind it. Return answers it, and the test goes on where
# it was: the answer typed next is marked right.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.sh"

start_x
start_a11y_bus
start_program
click_at 105 454            # "Start Test"
question=$(wait_match '^[0-9]+ x [0-9]+ =$' "the first question")
read -r x y <<<"$(tr -d 'x=' <<<"$question")"
expect_counting_down 300 "the test clock of five minutes running"

xdotool key Return          # with nothing typed
wait_until "$PATIENCE" "the message box" message_box_shows
wait_text "Enter Value!" Numbrook
import -window root "$WORK/message_box.png"
keep_shot message_box "$WORK/message_box.png"
wait_until "$PATIENCE" "the test clock behind the box" time_left_below 301 300
before=$LAST_LEFT
click_at 237 454            # "Stop", behind the box
wait_until "$PATIENCE" "the countdown to go on behind the box (from $before s)" time_left_below "$before" 300
message_box_shows || fail "the message box closed by itself"
expect_text "Stop"
expect_text "$question"

xdotool key Return          # the box's "OK"
wait_until "$PATIENCE" "the message box to close" not message_box_shows
xdotool type --delay 60 "$((x * y))"
xdotool key Return
wait_text "Correct / Incorrect: [ 1 / 0 ]"
expect_text "Number of Tests / Left: [ 20 / 19 ]"

click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: a real message box said 'Enter Value!', held the window, let the clock run, and was answered"
