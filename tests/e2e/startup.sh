#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program starts in a real X window with its caption (as the title bar shows it), its
# icon at the three sizes desktops ask for, and its colours, and "Exit" ends it with status 0.
source "$(dirname "$0")/lib.sh"

start_x
start_program
title=$(xprop -id "$WINDOW" _NET_WM_NAME | cut -d'"' -f2)
[ "$title" = "$TITLE" ] || fail "the title bar reads '$title'"
# The icon is drawn just after the first paint.
icon_sizes() {
    [ "$(xprop -id "$WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')" = \
        "Icon (16 x 16) Icon (32 x 32) Icon (64 x 64) " ]
}
wait_until "$PATIENCE" "the window's icon at 16, 32 and 64 pixels" icon_sizes
screenshot
expect_pixel 3 482 "128,255,128" "the window's light green below the buttons"
click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: started, showed its window and ended by Exit"
