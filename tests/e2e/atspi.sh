# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Helpers for end-to-end tests that read the program's window through the accessibility bus
# (AT-SPI), as a screen reader does. Source after lib.sh; call start_a11y_bus after start_x and
# before start_program, then read_screen and expect_text. The EXIT trap set here ends the buses
# and then runs lib.sh's cleanup.
# Needs Debian's dbus-daemon, dbus-send (dbus-bin), at-spi2-core and python3-pyatspi.

ATSPI_DUMP="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/atspi_dump.py"
SESSION_BUS_PID=
A11Y_LAUNCHER_PID=
SCREEN=
SCREEN_FILE="$WORK/screen.tsv"

# The pid that owns a name on a bus ("--session" or "--bus=ADDRESS"), or nothing.
bus_name_pid() {
    dbus-send "$1" --print-reply=literal --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.GetConnectionUnixProcessID "string:$2" 2>/dev/null | awk '{print $2}' || true
}

bus_has_name() {
    [ -n "$(bus_name_pid "$@")" ]
}

# Whether a process is still running (a zombie waiting to be reaped is not).
running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

# Starts a private D-Bus session bus and the accessibility bus on it, and exports what the program
# then started by start_program needs to find them and to switch Qt's AT-SPI bridge on.
start_a11y_bus() {
    unset AT_SPI_BUS_ADDRESS
    dbus-daemon --session --nofork --address="unix:path=$WORK/session-bus" --print-address=4 \
        4>"$WORK/session-bus.address" 2>/dev/null &
    SESSION_BUS_PID=$!
    wait_until "$PATIENCE" "the D-Bus session bus" test -s "$WORK/session-bus.address"
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/session-bus.address")
    start_screen_reader_bus
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Starts the accessibility bus (its launcher) on the session bus.
start_screen_reader_bus() {
    HOME=$WORK /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 &
    A11Y_LAUNCHER_PID=$!
    wait_until "$PATIENCE" "the accessibility bus" bus_has_name --session org.a11y.Bus
}

# The address of the accessibility bus, asked of its launcher on the session bus.
a11y_bus_address() {
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' '
}

# The processes of the accessibility bus: among org.freedesktop.DBus (its bus) and
# org.a11y.atspi.Registry (the registry), those named in "$@", each only while it runs.
a11y_bus_pids() {
    local address name
    address=$(a11y_bus_address)
    [ -n "$address" ] || return 0
    for name in "$@"; do
        bus_name_pid "--bus=$address" "$name"
    done
}

# Ends these processes and waits for them; those that do not end within two seconds are killed.
end_processes() {
    local pid
    for pid in "$@"; do
        kill "$pid" 2>/dev/null || true # it may have ended by itself
    done
    for pid in "$@"; do
        for _ in $(seq 40); do
            running "$pid" || break
            sleep 0.05
        done
        running "$pid" && kill -9 "$pid" 2>/dev/null
    done
    return 0
}

# Ends the accessibility bus, its registry and its launcher; the session bus stays.
stop_screen_reader_bus() {
    [ -n "$A11Y_LAUNCHER_PID" ] || return 0
    end_processes $(a11y_bus_pids org.freedesktop.DBus org.a11y.atspi.Registry) "$A11Y_LAUNCHER_PID"
    wait "$A11Y_LAUNCHER_PID" 2>/dev/null || true # its status is that of the signal, or its own
    A11Y_LAUNCHER_PID=
}

# Ends the buses and the AT-SPI registry that the accessibility bus started, and waits for them.
stop_a11y_bus() {
    stop_screen_reader_bus
    [ -n "$SESSION_BUS_PID" ] || return 0
    end_processes "$SESSION_BUS_PID"
    wait "$SESSION_BUS_PID" 2>/dev/null || true
    SESSION_BUS_PID=
}
# stop_a11y_bus runs with errexit off here, so that lib.sh's cleanup always follows.
trap 'stop_a11y_bus || true; cleanup' EXIT

# Reads the window titled $2 (the main window if not given) through AT-SPI into SCREEN and
# $SCREEN_FILE, one object a line (see atspi_dump.py).
read_screen() {
    /usr/bin/python3 -I "$ATSPI_DUMP" "${1:-$TITLE}" $((PATIENCE * WAIT_SCALE)) >"$SCREEN_FILE" ||
        fail "could not read the window '${1:-$TITLE}' through AT-SPI"
    SCREEN=$(<"$SCREEN_FILE")
}

# Whether an object of the last read_screen is showing with exactly this name or text.
showing() {
    local want=${1//\\/\\\\}
    want=${want//$'\t'/\\t}
    want=${want//$'\n'/\\n}
    WANT=$want awk -F'\t' '$5 == "showing" && ($2 == ENVIRON["WANT"] || $4 == ENVIRON["WANT"]) { found = 1 }
        END { exit !found }' "$SCREEN_FILE"
}

# Fails unless an object of the last read_screen is showing with exactly this name or text.
expect_text() {
    showing "$1" && return 0
    echo "Showing names and texts:" >&2
    awk -F'\t' '$5 == "showing" && ($2 != "" || $4 != "") { print "  " $1 ": " $2 ($4 != "" ? " | " $4 : "") }' \
        "$SCREEN_FILE" >&2
    fail "nothing showing reads '$1'"
}

# Reads the window (titled $2, the main window if not given) again and again until it shows this
# name or text, for at most PATIENCE seconds; then fails as expect_text does.
wait_text() {
    local deadline=$((SECONDS + PATIENCE * WAIT_SCALE))
    read_screen "${2:-}"
    until showing "$1" || [ "$SECONDS" -ge "$deadline" ]; do
        read_screen "${2:-}"
    done
    expect_text "$1"
}

# The first showing name of the last read_screen that matches the extended regular expression.
showing_match() {
    awk -F'\t' -v pattern="$1" '$5 == "showing" && $2 ~ pattern { print $2; exit }' "$SCREEN_FILE"
}

# Reads the main window until a showing name matches the pattern, for at most PATIENCE seconds, and
# prints that name; fails naming $2 when none does.
wait_match() {
    local deadline=$((SECONDS + PATIENCE * WAIT_SCALE)) found
    read_screen
    found=$(showing_match "$1")
    until [ -n "$found" ] || [ "$SECONDS" -ge "$deadline" ]; do
        read_screen
        found=$(showing_match "$1")
    done
    [ -n "$found" ] || fail "nothing showing matches '$1' ($2)"
    echo "$found"
}

# Fails unless the showing table cell at "row,column" of the last read_screen reads exactly this.
expect_cell() {
    CELL=$1 WANT=$2 awk -F'\t' '$5 == "showing" && $6 == ENVIRON["CELL"] && $2 == ENVIRON["WANT"] { found = 1 }
        END { exit !found }' "$SCREEN_FILE" || fail "table cell $1 does not read '$2'"
}

# The time left on the test clock of the last read_screen ("Left: HH : MM : SS"), in seconds;
# nothing when no clock shows.
time_left() {
    local shown hours minutes seconds
    shown=$(showing_match '^Left: [0-9]+ : [0-9]+ : [0-9]+$')
    [ -n "$shown" ] || return 0
    IFS=' :' read -r _ hours minutes seconds <<<"$shown"
    echo $((10#$hours * 3600 + 10#$minutes * 60 + 10#$seconds))
}

# Whether the window now shows less time left than $1 seconds, and at most the limit $2.
# On a busy machine a read through the accessibility bus can take seconds, so the clock is
# judged by its rule (within the limit, counting down), never by the readings it shows in a
# window of time.
time_left_below() {
    read_screen
    LAST_LEFT=$(time_left)
    [ -n "$LAST_LEFT" ] || return 1
    ((LAST_LEFT <= $2)) || fail "the test clock shows $LAST_LEFT s left of a limit of $2 s"
    ((LAST_LEFT < $1))
}

# Waits until the test clock counts down from the time limit of $1 seconds: a reading below the
# limit, then a lower one; fails naming $2 when it does not. Sets LAST_LEFT to the last reading.
expect_counting_down() { # limit what
    wait_until "$PATIENCE" "the test clock below its limit of $1 s ($2)" time_left_below "$1" "$1"
    local first=$LAST_LEFT
    ((first > 0)) || fail "the test clock ran out ($2)"
    wait_until "$PATIENCE" "the test clock to count down from $first s ($2)" time_left_below "$first" "$1"
}
