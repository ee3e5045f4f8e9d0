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
wait_match '^Left: 00 : 04 : [0-5][0-9]$' "the test clock running" >/dev/null

xdotool key Return          # with nothing typed
wait_until 10 "the message box" message_box_shows
wait_text "Enter Value!" Numbrook
import -window root "$WORK/message_box.png"
keep_shot message_box "$WORK/message_box.png"
before=$(wait_match '^Left: ' "the countdown behind the box")
click_at 237 454            # "Stop", behind the box

countdown_moved() {
    read_screen
    local now
    now=$(showing_match '^Left: ')
    [ -n "$now" ] && [ "$now" != "$before" ]
}
wait_until 20 "the countdown to go on behind the box (from '$before')" countdown_moved
message_box_shows || fail "the message box closed by itself"
expect_text "Stop"
expect_text "$question"

xdotool key Return          # the box's "OK"
wait_until 10 "the message box to close" not message_box_shows
xdotool type --delay 60 "$((x * y))"
xdotool key Return
wait_text "Correct / Incorrect: [ 1 / 0 ]"
expect_text "Number of Tests / Left: [ 20 / 19 ]"

click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: a real message box said 'Enter Value!', held the window, let the clock run, and was answered"
