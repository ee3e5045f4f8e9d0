#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# At a screen scale of 2 the window keeps its layout at twice the size, and the pictures are drawn
# afresh at that size: the About picture is sharper than the same picture at scale 1 blown up.
source "$(dirname "$0")/lib.sh"

SCREEN_SIZE=1600x1200
start_x

# The About picture's box (51,54 on a page that starts at 4,34), 239 pixels square at scale 1.
about_picture() { # scale, output
    local scale=$1
    open_page 5 "$scale"
    convert "$WORK/screen.png" -crop "$((239 * scale))x$((239 * scale))+$((WIN_X + 55 * scale))+$((WIN_Y + 88 * scale))" +repage "$2"
}

# How much fine detail a picture has: the spread of its edge strengths.
sharpness() {
    convert "$1" -colorspace Gray -morphology Convolve Laplacian:0 -format "%[fx:standard_deviation*1000]" info: | cut -d. -f1
}

QT_SCALE_FACTOR=1 start_program
about_picture 1 "$WORK/about1.png"
click_at $((361 + 99)) $((429 + 25))
expect_exit 0
convert "$WORK/about1.png" -resize 200% "$WORK/about1-enlarged.png"

QT_SCALE_FACTOR=2 start_program
[ "$WIDTH" -eq 1138 ] && [ "$HEIGHT" -eq 970 ] || fail "the window is ${WIDTH}x$HEIGHT at scale 2, not 1138x970"
about_picture 2 "$WORK/about2.png"
keep_shot scale2
screenshot
expect_pixel $((3 * 2)) $((482 * 2)) "128,255,128" "the window's light green at scale 2"

crisp=$(sharpness "$WORK/about2.png")
blurred=$(sharpness "$WORK/about1-enlarged.png")
echo "sharpness at scale 2: $crisp; scale 1 enlarged: $blurred"
[ "$crisp" -gt $((blurred * 5 / 4)) ] || fail "the picture at scale 2 is no sharper than a blown-up bitmap"

click_at $(((361 + 99) * 2)) $(((429 + 25) * 2)) # "Exit"
expect_exit 0
echo "PASS: at scale 2 the window doubles and its pictures stay sharp"
