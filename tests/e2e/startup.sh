#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program starts in a real X window with its caption (as the title bar shows it) and colours, and "Exit" ends it
# with status 0.
source "$(dirname "$0")/lib.sh"

start_x
start_program
title=$(xprop -id "$WINDOW" _NET_WM_NAME | cut -d'"' -f2)
[ "$title" = "$TITLE" ] || fail "the title bar reads '$title'"
screenshot
expect_pixel 3 482 "128,255,128" "the window's light green below the buttons"
click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: started, showed its window and ended by Exit"
