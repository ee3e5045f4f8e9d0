#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# During a test a learner clicks the cell 64 (row 8, column 8) of the product grid, types 12 and
# presses Up: the digits go into the answer, and the grid's current cell, read through the
# accessibility bus, moves from 64 to the cell above it, 56; had the digits made the grid search
# for a cell starting with them, Up would have moved from that cell instead.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.sh"

# The showing table cell that is current, as "row,column  text", from the last read_screen.
current_cell() {
    awk -F'\t' '$1 == "table cell" && $5 == "showing" && $7 == "current" { print $6 "  " $2 }' "$SCREEN_FILE"
}

expect_current() {
    local seen
    seen=$(current_cell)
    [ "$seen" = "$1" ] || fail "the current cell is '$seen', not '$1'"
}

current_is() {
    read_screen
    [ "$(current_cell)" = "$1" ]
}

start_x
start_a11y_bus
start_program

click_at 105 454                      # "Start Test"
wait_match '^[0-9]+ x [0-9]+ =$' "the first question" >/dev/null
open_page 3
# Cells of 40 x 24 beside the fixed column and row, on a page whose top left is at 4,34.
click_at $((4 + 40 * 7 + 20)) $((34 + 24 * 7 + 12))
read_screen
expect_current "6,6  64"

# Up after the digits: it moves one row up from wherever the digits left the current cell.
xdotool type 12
xdotool key Up
wait_until "$PATIENCE" "the cell above 64 current" current_is "5,6  56"
open_page 0
wait_text "12"                        # the answer box
click_at $((361 + 99)) $((429 + 25))  # "Exit"
expect_exit 0
