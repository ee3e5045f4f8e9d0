# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for end-to-end tests: the real program in its own X server, used with xdotool as a
# learner would, and read back from screenshots.
# Nothing here sleeps for a fixed time: every step that depends on the program having done
# something waits for that to show (a pixel, a window, the program idle), up to a deadline that
# is generous because the tests share a loaded machine.
set -euo pipefail

PROGRAM=${1:?path of the numbrook program}
TITLE="Numbrook 1.3.1.1 Free"
WORK=$(mktemp -d)
# The program's runtime folder, here rather than the one Qt would make in the temporary folder.
export XDG_RUNTIME_DIR="$WORK/run"
mkdir -m 700 "$XDG_RUNTIME_DIR"
PROGRAM_PID=
# Screenshots worth keeping go here: ctest sets a folder in the build tree; by hand, a temporary one.
SHOTS=${SHOTS:-${TMPDIR:-/tmp}/numbrook-screenshots}

cleanup() {
    [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

# Keeps a picture, the last screenshot unless another file is given, in the screenshot folder.
keep_shot() { # name [file]
    mkdir -p "$SHOTS"
    cp "${2:-$WORK/screen.png}" "$SHOTS/$1.png"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# How long one step of the program may take, in seconds: its start, its first paint, handling a
# click, a read through the accessibility bus. Generous for a machine loaded to four times its
# cores (a build running beside the tests); a test that passes waits only as long as the step takes.
# WAIT_SCALE stretches every deadline further (Valgrind sets 10).
PATIENCE=60
WAIT_SCALE=1

# Runs a command again and again until it succeeds, for at most $1 seconds; fails naming $2.
wait_until() {
    local seconds=$(($1 * WAIT_SCALE)) what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "waited ${seconds} s for $what"
        sleep 0.05
    done
}

# Starts an X server of its own on a free display. By default an X server resets when its last
# client leaves and drops every connection it has then, one being opened included: a program
# started as another one ends (the launcher of a bus, an xdotool) would fail to open its display.
# -noreset keeps the server as it is for the next program.
start_x() {
    exec 3<> "$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE:-1024x768}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
    XVFB_PID=$!
    wait_until "$PATIENCE" "the X server" test -s "$WORK/display"
    export DISPLAY=":$(head -n1 "$WORK/display")"
}

# Puts a stand-in for the desktop's opener (xdg-open) first on the PATH, so that a link the test
# activates starts no browser (one that runs for a normal user would cover the window); it notes
# each address it is asked to open in the file $1, when given.
stand_in_opener() { # [FILE]
    mkdir -p "$WORK/bin"
    printf '#!/bin/sh\n%s\n' "${1:+echo \"\$1\" >>\"$1\"}" >"$WORK/bin/xdg-open"
    chmod +x "$WORK/bin/xdg-open"
    export PATH="$WORK/bin:$PATH"
}

# A command to run the program under (a checker such as Valgrind).
LAUNCHER=()

# Whether the window shows painted content: many colours, not one background.
window_painted() {
    local colours
    colours=$(import -window "$WINDOW" -format "%k" info: 2>/dev/null) && [ "${colours:-0}" -gt 8 ]
}

has_focus() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WINDOW" ]
}

# Starts the program and waits until its window is on the screen, painted and focused; sets
# WINDOW, WIN_X, WIN_Y, WIDTH, HEIGHT.
start_program() {
    launch_program
    await_window
}

# Starts the program in the background; sets PROGRAM_PID.
launch_program() {
    HOME=$WORK QT_QPA_PLATFORM=xcb "${LAUNCHER[@]}" "$PROGRAM" &
    PROGRAM_PID=$!
}

# Waits until the program's window is on the screen, painted and focused; sets WINDOW, WIN_X,
# WIN_Y, WIDTH, HEIGHT.
await_window() {
    WINDOW=$(timeout $((PATIENCE * WAIT_SCALE)) xdotool search --sync --onlyvisible --name "^$TITLE\$" | head -n1) ||
        fail "no window titled '$TITLE'"
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    WIN_X=$X
    WIN_Y=$Y
    wait_until "$PATIENCE" "the window's first paint" window_painted
    xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
    wait_until "$PATIENCE" "the keyboard focus on the window" has_focus
}

# Whether the program and the X server both sleep, waiting for something to do, on five reads in
# a row: then every event sent so far has been handled. A timer tick wakes the program briefly.
program_idle() {
    local pid state quiet=0
    while [ "$quiet" -lt 5 ]; do
        for pid in "$PROGRAM_PID" "$XVFB_PID"; do
            read -r _ _ state _ <"/proc/$pid/stat" 2>/dev/null || return 1
            [ "$state" = S ] || return 1
        done
        quiet=$((quiet + 1))
        sleep 0.02
    done
}

wait_idle() {
    wait_until "$PATIENCE" "the program to handle the input sent to it" program_idle
}

# Clicks at a point given in the window's own coordinates. The program handles input in the order
# sent, so a later key or click follows this one; a test that reads the screen waits for its effect.
click_at() {
    xdotool mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2)) click 1
}

# The page tabs, from Learn to About: the middle of each, where a click goes, and a point near its
# left edge that is light green (136,255,136) while its page is in front and darker otherwise.
TAB_MIDDLE=(30 92 163 276 397 473)
TAB_MARK=(8 70 140 215 362 457)

# Clicks the tab of page $1 (from 0, Learn) and waits until that page is in front; at screen
# scale $2 (1 if not given). The last screenshot then shows the page.
open_page() {
    local scale=${2:-1}
    click_at $((TAB_MIDDLE[$1] * scale)) $((15 * scale))
    wait_pixel $((TAB_MARK[$1] * scale)) $((6 * scale)) "136,255,136" "page $1 in front"
}

# Whether a window titled $1 is on the screen: override-redirect (a drop-down list's) when $2 is
# "yes", managed (a message box's) when "no".
window_shows() {
    local window
    for window in $(xwininfo -root -children | awk -v title="\"$1\":" '$2 == title { print $1 }'); do
        xwininfo -id "$window" | grep -q "Map State: IsViewable" &&
            xwininfo -id "$window" | grep -q "Override Redirect State: $2" && return 0
    done
    return 1
}

# Whether a drop-down list of the program is open.
list_open() {
    window_shows Numbrook yes
}

# Whether a message box of the program shows.
message_box_shows() {
    window_shows Numbrook no
}

# Opens the drop-down list at a point of the window and picks its item number $3 (from 0).
pick_in_list() {
    click_at "$1" "$2"
    wait_until "$PATIENCE" "the list at $1,$2 to open" list_open
    xdotool key Home
    [ "$3" -eq 0 ] || xdotool key --repeat "$3" --delay 30 Down
    xdotool key Return
    wait_until "$PATIENCE" "the list at $1,$2 to close" not list_open
}

not() {
    ! "$@"
}

# With the Settings page in front: a test of two questions, each 7 x 8 ("Selected Number x Random
# Number" with 7, factors from 8 to 8), then "Start Test". A swapped pair would read 8 x 7, and a
# wrong answer 57 differs from the right one, 56, shown beside it in the log.
start_two_questions_of_7_times_8() {
    click_at 125 215            # "Selected Number x Random Number"
    pick_in_list 360 215 7      # its selected number: 7
    pick_in_list 174 109 8      # Range Table From: 8
    pick_in_list 245 109 8      # To: 8
    pick_in_list 382 108 0      # Number of Tests: 2
    click_at 105 454            # "Start Test"
}

screenshot() {
    import -window root "$WORK/screen.png"
}

# The colour of a pixel of the last screenshot, in window coordinates, as "r,g,b".
pixel() {
    convert "$WORK/screen.png" -format "%[fx:int(255*p{$((WIN_X + $1)),$((WIN_Y + $2))}.r)],%[fx:int(255*p{$((WIN_X + $1)),$((WIN_Y + $2))}.g)],%[fx:int(255*p{$((WIN_X + $1)),$((WIN_Y + $2))}.b)]" info:
}

expect_pixel() {
    local seen
    seen=$(pixel "$1" "$2")
    [ "$seen" = "$3" ] || fail "pixel at $1,$2 is $seen, expected $3 ($4)"
}

expect_not_pixel() {
    local seen
    seen=$(pixel "$1" "$2")
    [ "$seen" != "$3" ] || fail "pixel at $1,$2 is $seen ($4)"
}

# Whether a fresh screenshot has this colour at this point of the window.
pixel_now_is() {
    screenshot
    [ "$(pixel "$1" "$2")" = "$3" ]
}

# Waits up to $5 seconds (PATIENCE if not given) until the pixel at $1,$2 has the colour $3 ($4 says
# what it shows); the last screenshot is then the one that showed it.
wait_pixel() {
    wait_until "${5:-$PATIENCE}" "pixel $1,$2 to become $3 ($4)" pixel_now_is "$1" "$2" "$3"
}

# Waits for the program to end and checks its exit status.
expect_exit() {
    local status=0
    timeout $((PATIENCE * WAIT_SCALE)) tail --pid="$PROGRAM_PID" -f /dev/null || fail "the program did not end"
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}
