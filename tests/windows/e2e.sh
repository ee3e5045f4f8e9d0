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
source "$(dirname "$0")/../e2e/same_look.sh"
source "$(dirname "$0")/wine.sh" "$WINDOWS_BUILD"
need_windows_build
prepare_wine_prefix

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
    expect_same_look "$look" windows
done
echo "PASS: numbrook.exe under Wine looks and works as the Linux program"
