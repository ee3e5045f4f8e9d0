# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Linux window's looks as the measure of another platform's (Windows, the web): a learner's
# steps in the Linux program, the window's pixels kept at three moments, and the comparison of
# another platform's pixels at the same moments. Sourced after lib.sh.

# The window's pixels as "x y RRGGBB" lines, from the last screenshot or from a picture of the
# window alone ($1).
window_pixels() {
    if [ $# -eq 1 ]; then
        convert "$1" -depth 8 txt:-
    else
        convert "$WORK/screen.png" -crop "569x485+$WIN_X+$WIN_Y" +repage -depth 8 txt:-
    fi | sed -n 's/^\([0-9]*\),\([0-9]*\): ([^)]*) *#\([0-9A-F]\{6\}\).*/\1 \2 \3/p'
}

# Keeps the window's pixels of the last screenshot as $1 in $WORK, and the picture in $SHOTS.
keep_look() {
    window_pixels >"$WORK/$1.txt"
    keep_shot "$1"
}

# Every point of a 7-pixel grid where the Linux window shows one of its own colours all around (no
# edge, no letter near) must have that colour on the other platform ($2) too; letters drawn by
# another font engine may touch a few of them. The tab row and the platform's greys (a list's
# header, a page's face) are each platform's own look.
expect_same_look() { # moment platform
    awk -v name="$1" -v platform="$2" '
        FNR == 1 { file++ }
        file == 1 { linux[$1, $2] = $3; next }
        { other[$1, $2] = $3 }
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
                    if (other[x, y] != c) { differ++; if (differ <= 5) print "  at " x "," y ": " other[x, y] " for " c }
                }
            printf "%s: %d of %d points differ from the Linux window on %s\n", name, differ, checked, platform
            exit !(checked > 1500 && differ <= checked / 50)
        }' "$WORK/linux-$1.txt" "$WORK/$2-$1.txt" || fail "the $1 on $2 does not look as under Linux"
}

# A learner's steps, the same on each platform: the look at start-up, then a two-question test
# (every question 7 x 8, set up on the Settings page; 56 typed on the keyboard, then 57), the Learn
# and Result pages after it, and Exit. The looks are kept as $1-start, $1-learn-page and
# $1-result-page.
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
