#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# numbrook.exe under Wine in an X server of its own, used as a learner would, beside the Linux
# program doing the same: the window comes up at its fixed size in the middle of the screen; on
# the Learn page at start-up, and on the Learn and Result pages after a two-question test (every
# question 7 x 8, set up on the Settings page; 56 typed on the keyboard, then 57), its shapes and
# colours are the Linux window's; Exit ends it with status 0. Screenshots of both go to $SHOTS.
# Usage: e2e.sh WINDOWS_BUILD LINUX_PROGRAM
set -euo pipefail
WINDOWS_BUILD=$1
LINUX_PROGRAM=$2
source "$(dirname "$0")/../e2e/lib.sh" "$WINDOWS_BUILD/app/numbrook.exe"
source "$(dirname "$0")/wine.sh" "$WINDOWS_BUILD"
need_windows_build
prepare_wine_prefix

# The window's pixels as "x y r,g,b" lines.
window_pixels() {
    convert "$WORK/screen.png" -crop "569x485+$WIN_X+$WIN_Y" +repage -depth 8 txt:- |
        sed -n 's/^\([0-9]*\),\([0-9]*\): ([^)]*) *#\([0-9A-F]\{6\}\).*/\1 \2 \3/p'
}

# Keeps the window's pixels of the last screenshot as $1 in $WORK, and the picture in $SHOTS.
keep_look() {
    window_pixels >"$WORK/$1.txt"
    keep_shot "$1"
}

# Every point of a 7-pixel grid where the Linux window shows one of its own colours all around (no
# edge, no letter near) must have that colour under Windows too; letters drawn by another font
# engine may touch a few of them. The tab row and the platform's greys (a list's header, a page's
# face) are each platform's own look.
expect_same_look() {
    awk -v name="$1" '
        FNR == 1 { file++ }
        file == 1 { linux[$1, $2] = $3; next }
        { windows[$1, $2] = $3 }
        END {
            for (y = 38; y < 482; y += 7)
                for (x = 3; x < 566; x += 7) {
                    c = linux[x, y]; uniform = 1
                    for (dy = -3; dy <= 3 && uniform; dy++)
                        for (dx = -3; dx <= 3; dx++)
                            if (linux[x + dx, y + dy] != c) { uniform = 0; break }
                    grey = substr(c, 1, 2) == substr(c, 3, 2) && substr(c, 3, 2) == substr(c, 5, 2) && c != "FFFFFF" && c != "000000"
                    if (!uniform || grey) continue
                    checked++
                    if (windows[x, y] != c) { differ++; if (differ <= 5) print "  at " x "," y ": " windows[x, y] " for " c }
                }
            printf "%s: %d of %d points differ from the Linux window\n", name, differ, checked
            exit !(checked > 1500 && differ <= checked / 50)
        }' "$WORK/linux-$1.txt" "$WORK/windows-$1.txt" || fail "the $1 under Windows does not look as under Linux"
}

# The same steps in both programs: the look at start-up, then a two-question test.
learner() { # NAME
    screenshot
    keep_look "$1-start"
    click_at 163 15             # the Settings page
    wait_idle
    start_two_questions_of_7_times_8
    wait_idle
    xdotool type --delay 60 56
    xdotool key Return
    wait_idle
    xdotool type --delay 60 57
    xdotool key Return
    wait_idle
    click_at 30 15              # the Learn page, behind the Result page that came up by itself
    wait_idle
    screenshot
    keep_look "$1-learn-page"
    click_at 92 15              # the Result page
    wait_idle
    screenshot
    keep_look "$1-result-page"
    click_at $((361 + 99)) $((429 + 25)) # Exit
    expect_exit 0
}

start_x
LAUNCHER=()
PROGRAM=$LINUX_PROGRAM
start_program
learner linux

LAUNCHER=(wine)
PROGRAM=$WINDOWS_BUILD/app/numbrook.exe
start_program
eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
[ "$WIDTH" = 569 ] && [ "$HEIGHT" = 485 ] || fail "the window is ${WIDTH}x$HEIGHT, not 569x485"
screen_width=$(xdpyinfo | awk '/dimensions:/ { split($2, s, "x"); print s[1] }')
[ $((2 * WIN_X + WIDTH - screen_width)) -le 1 ] && [ $((2 * WIN_X + WIDTH - screen_width)) -ge -1 ] ||
    fail "the window is not in the middle of the screen: at x $WIN_X"
learner windows
for look in start learn-page result-page; do
    expect_same_look "$look"
done
echo "PASS: numbrook.exe under Wine looks and works as the Linux program"
