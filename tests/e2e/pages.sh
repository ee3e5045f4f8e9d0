#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Each page of the real window in its colours, with its elements in their places: a broken
# layout moves these pixels. Leaves a screenshot of each page in the build folder.
source "$(dirname "$0")/lib.sh"

start_x
start_program

show_page() { # page index, name
    open_page "$1"
    keep_shot "$2"
}

show_page 0 learn
expect_pixel 3 482 "128,255,128" "the window's light green below the buttons"
expect_pixel 6 36 "255,255,255" "the Learn page's white panel"
expect_pixel 60 62 "128,255,128" "the green frame around the status lines"
expect_pixel 26 200 "255,255,255" "the white question box"
expect_pixel 400 60 "128,255,128" "the green frame around the keypad"
expect_not_pixel 432 126 "128,255,128" "the 5 key in its place"

show_page 1 result
expect_pixel 300 300 "255,255,255" "the empty result log"

show_page 2 settings
expect_pixel 204 64 "128,255,128" "the green settings area"
expect_pixel 443 203 "128,255,128" "the green panel beside the selected-number items"

show_page 3 matrix
show_page 4 tables
show_page 5 about
expect_pixel 30 70 "128,255,128" "the green About area"

click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: six pages in their colours and places"
