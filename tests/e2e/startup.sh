#!/usr/bin/env bash
# The real program starts in a real X window with its caption and colours, and "Exit" ends it
# with status 0.
source "$(dirname "$0")/lib.sh"

start_x
start_program
screenshot
expect_pixel 3 482 "128,255,128" "the window's light green below the buttons"
click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: started, showed its window and ended by Exit"
