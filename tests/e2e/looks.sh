#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the window keeps the platform's own look inside its light green: the result log and both
# reference grids with white cells and grey grid lines, the log's column headers in the list's
# 13-pixel bold face, and the panel of the two log options framed by an etched bevel. Read from
# screenshots of the real window.
source "$(dirname "$0")/lib.sh"

# A page's client area in the window: below the 30-pixel tab row, inside the page control's frame.
PAGE_X=4
PAGE_Y=34
LIGHT_GREEN="128,255,128"
WHITE="255,255,255"

# Takes screenshots until the tab at x is the current one and two shots in a row are the same.
show_page() {
    click_at "$1" 15
    local previous=$WORK/previous.png
    for _ in $(seq 50); do
        screenshot
        if [ "$(pixel "$1" 0)" != "$LIGHT_GREEN" ] && [ -f "$previous" ] &&
            [ "$(compare -metric AE "$WORK/screen.png" "$previous" null: 2>&1)" = 0 ]; then
            rm -f "$previous"
            return
        fi
        cp "$WORK/screen.png" "$previous"
        sleep 0.1
    done
    fail "the page under the tab at x $1 did not come up"
}

page_pixel() { pixel $((PAGE_X + $1)) $((PAGE_Y + $2)); }

expect_page_pixel() {
    local seen
    seen=$(page_pixel "$1" "$2")
    [ "$seen" = "$3" ] || fail "page pixel $1,$2 is $seen, expected $3 ($4)"
}

# The platform's greys are neutral (red, green and blue alike) and neither white nor black.
expect_grey() {
    local seen r g b
    seen=$(page_pixel "$1" "$2")
    IFS=, read -r r g b <<<"$seen"
    [ "$r" = "$g" ] && [ "$g" = "$b" ] && [ "$r" -ge "${4:-100}" ] && [ "$r" -le "${5:-245}" ] ||
        fail "page pixel $1,$2 is $seen, expected a neutral grey ($3)"
}

# The bold face of the first of the window's font families that is installed.
window_bold_face() {
    local family file
    for family in Tahoma "Liberation Sans" Arial "DejaVu Sans"; do
        file=$(fc-list "$family:style=Bold" file | head -n1 | cut -d: -f1)
        [ -n "$file" ] && { echo "$file"; return; }
    done
    fail "none of the window's font families is installed"
}

# "WxH ink" of the dark letters in an image: their bounding box and how many pixels they cover.
ink() {
    convert "$@" -colorspace gray -threshold 50% -format "%@ %[fx:int((1-mean)*w*h+0.5)]\n" info: | sed 's/+[0-9]*+[0-9]*//'
}

start_x
start_program

click_at 105 454 # "Start Test": the log gets its first row
click_at 237 454 # "Stop": nothing changes while the screenshots are taken
show_page 92
keep_shot looks-result

# The header "Correct" (column 3, pixels 340 to 439 of the list) against the same word drawn in
# the window's face at 13 pixels bold; the style's own header font is smaller and regular.
read -r seen_box seen_ink < <(ink "$WORK/screen.png" -crop "98x18+$((WIN_X + PAGE_X + 341))+$((WIN_Y + PAGE_Y))" +repage)
read -r model_box model_ink < <(ink -size 120x30 xc:white -font "$(window_bold_face)" -pointsize 13 -density 72 \
    -fill black -annotate +10+20 Correct)
seen_w=${seen_box%x*} seen_h=${seen_box#*x} model_w=${model_box%x*} model_h=${model_box#*x}
[ $((seen_w - model_w)) -le 2 ] && [ $((model_w - seen_w)) -le 2 ] && [ $((seen_h - model_h)) -le 1 ] &&
    [ $((model_h - seen_h)) -le 1 ] && [ $((seen_ink * 100)) -ge $((model_ink * 88)) ] &&
    [ $((seen_ink * 100)) -le $((model_ink * 112)) ] ||
    fail "the header 'Correct' is ${seen_box} with $seen_ink dark pixels; 13 px bold is ${model_box} with $model_ink"

# Row 0, the test's header row: a grey line at the right edge of every column, white cells.
for right_edge in 59 99 339 439 539; do
    expect_grey "$right_edge" 35 "the log's grid line at the right of the column ending at $((right_edge + 1))"
done
expect_page_pixel 390 35 "$WHITE" "an empty cell of the log"
expect_page_pixel 490 35 "$WHITE" "an empty cell of the log"
expect_grey 552 8 "the empty header strip right of the log's last column" 200
expect_grey 345 8 "the header of the log's column Correct, left of its word" 200

show_page 276 # the matrix: a fixed row and column of 40 x 24, then cells of 40 x 24
keep_shot looks-matrix
expect_grey 119 60 "the matrix's grid line right of the second column of cells"
expect_grey 159 60 "the matrix's grid line right of the third column of cells"
expect_grey 100 71 "the matrix's grid line below the second row of cells"
expect_page_pixel 114 68 "$WHITE" "a cell of the matrix"
expect_grey 114 16 "a fixed cell of the matrix's top row" 200
expect_grey 36 66 "a fixed cell of the matrix's left column" 200

show_page 397 # the tables: cells of 100 x 24 from the top left
keep_shot looks-tables
expect_grey 99 30 "the tables' grid line right of the first column"
expect_grey 199 30 "the tables' grid line right of the second column"
expect_grey 150 23 "the tables' grid line below the first row"
expect_page_pixel 186 18 "$WHITE" "a cell of the tables"

show_page 163 # Settings: Panel6 at 306, 239, 147 x 94, an etched line round its edge
keep_shot looks-settings
for edge in "376 239 376 240 top" "306 280 307 280 left"; do
    read -r x y inner_x inner_y side <<<"$edge"
    expect_grey "$x" "$y" "the panel's shadow on the outside of its $side edge" 100 200
    expect_page_pixel "$inner_x" "$inner_y" "$WHITE" "the panel's highlight on the inside of its $side edge"
done
for edge in "376 332 376 331 bottom" "452 280 451 280 right"; do
    read -r x y inner_x inner_y side <<<"$edge"
    expect_page_pixel "$x" "$y" "$WHITE" "the panel's highlight on the outside of its $side edge"
    expect_grey "$inner_x" "$inner_y" "the panel's shadow on the inside of its $side edge" 100 200
done
expect_page_pixel 305 280 "$LIGHT_GREEN" "the settings area just outside the panel"
expect_page_pixel 309 280 "$LIGHT_GREEN" "the panel's own light green inside its bevel"

click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: grey grid lines and white cells, 13 px bold log headers, the options panel's bevel"
