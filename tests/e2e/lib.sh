# Helpers for end-to-end tests: the real program in its own X server, used with xdotool as a
# learner would, and read back from screenshots.
set -euo pipefail

PROGRAM=${1:?path of the numbrook program}
TITLE="Numbrook 1.3.1.1 Free"
WORK=$(mktemp -d)
PROGRAM_PID=

cleanup() {
    [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null || true
    [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts an X server of its own on a free display.
start_x() {
    exec 3<> "$WORK/display"
    Xvfb -displayfd 3 -screen 0 "${SCREEN_SIZE:-1024x768}x24" -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$WORK/display")"
}

# A command to run the program under (a checker such as Valgrind), and how long its window may take.
LAUNCHER=()
WINDOW_WAIT=10

# Starts the program and waits until its window is on the screen; sets WINDOW, WIN_X, WIN_Y.
start_program() {
    HOME=$WORK QT_QPA_PLATFORM=xcb "${LAUNCHER[@]}" "$PROGRAM" &
    PROGRAM_PID=$!
    WINDOW=$(timeout "$WINDOW_WAIT" xdotool search --sync --onlyvisible --name "^$TITLE\$" | head -n1) ||
        fail "no window titled '$TITLE'"
    eval "$(xdotool getwindowgeometry --shell "$WINDOW")"
    WIN_X=$X
    WIN_Y=$Y
    xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
    sleep 0.3
}

# Clicks at a point given in the window's own coordinates.
click_at() {
    xdotool mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2)) click 1
    sleep 0.2
}

# Opens the drop-down list at a point of the window and picks its item number $3 (from 0).
pick_in_list() {
    click_at "$1" "$2"
    sleep 0.3
    xdotool key Home
    [ "$3" -eq 0 ] || xdotool key --repeat "$3" --delay 30 Down
    xdotool key Return
    sleep 0.2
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

# Waits for the program to end and checks its exit status.
expect_exit() {
    local status=0
    timeout 5 tail --pid="$PROGRAM_PID" -f /dev/null || fail "the program did not end"
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}
