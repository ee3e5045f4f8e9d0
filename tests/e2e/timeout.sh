#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# A one-second limit with "Stop After Exceeding" ticked runs out in the real program: the test
# stops by itself and the Result page shows the test time in red with yellow letters.
source "$(dirname "$0")/lib.sh"

start_x
start_program

click_at 163 15                  # the Settings page
pick_in_list 199 315 0          # Minutes: 00
pick_in_list 262 315 1          # Seconds: 01
click_at 105 454                 # "Start Test"

# The Result page in front, its log white, and the test time line (Label23) below it opaque red.
result_page_shows_overrun() {
    pixel_now_is 8 372 "255,0,0" && [ "$(pixel 300 300)" = "255,255,255" ]
}
# One second of limit and one of overrun: a few seconds on a quiet machine.
wait_until "$PATIENCE" "the Result page with the exceeded test time in red" result_page_shows_overrun
keep_shot timeout
# Yellow letters on the red.
yellow=$(convert "$WORK/screen.png" -crop "566x24+$((WIN_X + 4))+$((WIN_Y + 369))" +repage \
    -fill black +opaque "rgb(255,255,0)" -fill white -opaque "rgb(255,255,0)" -format "%[fx:int(mean*w*h)]" info:)
[ "$yellow" -gt 50 ] || fail "no yellow letters on the exceeded test time ($yellow yellow pixels)"

click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: the limit ran out, the test stopped and the time shows red and yellow"
