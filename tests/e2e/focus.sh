#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the keyboard focus goes, tried with real keys and clicks: after the last answer and after a
# time-out stop an extra Enter or space starts nothing and empties nothing; after a click on the
# Settings or About tab typed digits and Enter go to the answer only; Ctrl and Alt chords type no
# answer; a link reached with Tab opens on Enter and enters no answer. Every check waits for what
# the screen reader reads, and a key with a visible effect (Ctrl+Page Down) follows the keys whose
# effect must be nothing, so their turn has surely come.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.sh"

stand_in_opener "$WORK/opened"

# The question showing, as "X Y", once one shows.
read_question() {
    wait_match '^[0-9]+ x [0-9]+ =$' "a question on the Learn page" | tr -d 'x='
}

SETTINGS_TEXT="Selected Number x Serial Number" # an item of " Test Selection "

start_x
start_a11y_bus

# 1. The last answer, entered by the Enter key, then by a click on "Enter"; then more Enter and space.
for ending in key click; do
    start_program
    open_page 2
    pick_in_list 382 108 0 # Number of Tests: 2
    click_at 105 454       # "Start Test"
    read -r x y <<<"$(read_question)"
    xdotool type --delay 50 "$((x * y))"
    xdotool key Return
    wait_text "Correct / Incorrect: [ 1 / 0 ]"
    read -r x y <<<"$(read_question)"
    xdotool type --delay 50 "$((x * y))"
    if [ "$ending" = key ]; then xdotool key Return; else click_at 460 336; fi
    wait_text "Total/Current/Left: 2/2/0 | Correct/Incorrect: 2/0"
    xdotool key --delay 50 Return space Return ctrl+Next
    wait_text "$SETTINGS_TEXT" # a new test would have brought the Learn page, and then the Result page
    xdotool key ctrl+Prior
    wait_text "Total/Current/Left: 2/2/0 | Correct/Incorrect: 2/0"
    awk -F"\t" '$5 == "showing" && $6 ~ /^3,/ { exit 1 }' "$SCREEN_FILE" || { grep -P "\tshowing\t[0-9]+,[0-9]+$" "$SCREEN_FILE" >&2; fail "the log holds more than the one test (ending: $ending)"; }
    click_at $((361 + 99)) $((429 + 25)) # "Exit"
    expect_exit 0
done

# 2. "Stop" and "Resume" on the Result page, then a time-out stop, then Enter and space.
start_program
open_page 2
pick_in_list 199 315 0 # Minutes: 00
pick_in_list 262 315 10 # Seconds: 10
click_at 105 454        # "Start Test"
open_page 1
click_at 237 454 # "Stop"
click_at 237 454 # "Resume"
wait_text "Test Time: 00 : 00 : 10 / Exceeded by: 00 : 00 : 01" 
xdotool key --delay 50 Return space Return ctrl+Next
wait_text "$SETTINGS_TEXT"
xdotool key ctrl+Prior
wait_text "Total/Current/Left: 20/1/19 | Correct/Incorrect: 0/0"
expect_cell 0,0 "Test" # the log is still there
click_at $((361 + 99)) $((429 + 25))
expect_exit 0

# 3. A running test: digits after a click on the Settings tab, Enter after a click on the About
# tab, chords, and a link reached with Tab.
start_program
click_at 105 454 # "Start Test"
read -r x y <<<"$(read_question)"
open_page 2
xdotool type --delay 50 "$((x * y))"
open_page 5
xdotool key Return
open_page 0
wait_text "Correct / Incorrect: [ 1 / 0 ]"
wait_text "Number of Tests / Left: [ 20 / 19 ]"

xdotool type --delay 50 "5"
xdotool key --delay 50 ctrl+Return alt+Return alt+7 ctrl+7 ctrl+alt+7 alt+BackSpace
xdotool type --delay 50 "6"
wait_text "56"
wait_text "Number of Tests / Left: [ 20 / 19 ]"

open_page 5
xdotool key Tab Return
wait_until "$PATIENCE" "the web link to open" test -s "$WORK/opened"
grep -qx "http://.*" "$WORK/opened" || fail "the web link opened '$(cat "$WORK/opened")'"
open_page 0
wait_text "56"
wait_text "Number of Tests / Left: [ 20 / 19 ]"

click_at $((361 + 99)) $((429 + 25))
expect_exit 0
[ "$(wc -l <"$WORK/opened")" -eq 1 ] || fail "links opened: $(cat "$WORK/opened")"
echo "PASS: extra keys after a test ends, keys after tab clicks, chords and links do only what the learner means"
