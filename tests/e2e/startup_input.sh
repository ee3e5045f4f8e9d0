#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Input sent the moment the window appears, before or while it first paints, is handled as it would
# be later: Ctrl+Shift+Tab brings the last page to the front, a click on "Exit" ends the program.
source "$(dirname "$0")/lib.sh"

# Starts the program and returns as soon as its window is on the screen, painted or not: it asks
# again at once rather than at wait_until's pace, so the input comes before or during the first paint.
launch_until_mapped() {
    launch_program
    local deadline=$((SECONDS + PATIENCE * WAIT_SCALE))
    until WINDOW=$(xdotool search --onlyvisible --name "^$TITLE\$" 2>/dev/null | head -n1) && [ -n "$WINDOW" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no window titled '$TITLE'"
    done
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    WIN_X=$X
    WIN_Y=$Y
}

start_x

launch_until_mapped
xdotool windowfocus "$WINDOW" key ctrl+shift+Tab
wait_pixel "${TAB_MARK[5]}" 6 "136,255,136" "the About page in front"
expect_pixel 30 70 "128,255,128" "the green About area"
xdotool key ctrl+Tab ctrl+Tab ctrl+Tab
wait_pixel "${TAB_MARK[2]}" 6 "136,255,136" "the Settings page in front, three pages on"
expect_pixel 204 64 "128,255,128" "the green settings area"
click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0

launch_until_mapped
xdotool mousemove $((WIN_X + 361 + 99)) $((WIN_Y + 429 + 25)) click 1 # "Exit"
expect_exit 0
echo "PASS: a key and a click sent as the window appeared were handled"
