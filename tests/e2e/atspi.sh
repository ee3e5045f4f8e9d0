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

# Whether a process is still running (a zombie waiting to be reaped is not).
running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [[ $state != Z* ]]
}

# Starts a private D-Bus session bus and the accessibility bus on it, and exports what the program
# then started by start_program needs to find them and to switch Qt's AT-SPI bridge on.
start_a11y_bus() {
    export XDG_RUNTIME_DIR="$WORK/run"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset AT_SPI_BUS_ADDRESS
    dbus-daemon --session --nofork --address="unix:path=$WORK/session-bus" --print-address=4 \
        4>"$WORK/session-bus.address" 2>/dev/null &
    SESSION_BUS_PID=$!
    for _ in $(seq 100); do
        [ -s "$WORK/session-bus.address" ] && break
        sleep 0.05
    done
    [ -s "$WORK/session-bus.address" ] || fail "the D-Bus session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$WORK/session-bus.address")

    HOME=$WORK /usr/libexec/at-spi-bus-launcher --launch-immediately --a11y=1 >/dev/null 2>&1 &
    A11Y_LAUNCHER_PID=$!
    for _ in $(seq 100); do
        [ -n "$(bus_name_pid --session org.a11y.Bus)" ] && break
        sleep 0.05
    done
    [ -n "$(bus_name_pid --session org.a11y.Bus)" ] || fail "the accessibility bus did not start"
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Ends the buses and the AT-SPI registry that the accessibility bus started, and waits for them.
stop_a11y_bus() {
    local pids=() address name pid
    if [ -n "$A11Y_LAUNCHER_PID" ]; then
        address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
        for name in org.freedesktop.DBus org.a11y.atspi.Registry; do
            pid=$([ -n "$address" ] && bus_name_pid "--bus=$address" "$name")
            [ -n "$pid" ] && pids+=("$pid")
        done
        pids+=("$A11Y_LAUNCHER_PID")
    fi
    [ -n "$SESSION_BUS_PID" ] && pids+=("$SESSION_BUS_PID")
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        for _ in $(seq 40); do
            running "$pid" || break
            sleep 0.05
        done
        running "$pid" && kill -9 "$pid" 2>/dev/null
    done
    wait "$A11Y_LAUNCHER_PID" "$SESSION_BUS_PID" 2>/dev/null
    A11Y_LAUNCHER_PID=
    SESSION_BUS_PID=
}
# stop_a11y_bus runs with errexit off here, so that lib.sh's cleanup always follows.
trap 'stop_a11y_bus || true; cleanup' EXIT

# Reads the window through AT-SPI into SCREEN and $SCREEN_FILE, one object a line (see atspi_dump.py).
read_screen() {
    /usr/bin/python3 -I "$ATSPI_DUMP" "$TITLE" 10 >"$SCREEN_FILE" || fail "could not read the window through AT-SPI"
    SCREEN=$(<"$SCREEN_FILE")
}

# Fails unless an object of the last read_screen is showing with exactly this name or text.
expect_text() {
    local want=${1//\\/\\\\}
    want=${want//$'\t'/\\t}
    want=${want//$'\n'/\\n}
    WANT=$want awk -F'\t' '$5 == "showing" && ($2 == ENVIRON["WANT"] || $4 == ENVIRON["WANT"]) { found = 1 }
        END { exit !found }' "$SCREEN_FILE" && return 0
    echo "Showing names and texts:" >&2
    awk -F'\t' '$5 == "showing" && ($2 != "" || $4 != "") { print "  " $1 ": " $2 ($4 != "" ? " | " $4 : "") }' \
        "$SCREEN_FILE" >&2
    fail "nothing showing reads '$1'"
}

# Fails unless the showing table cell at "row,column" of the last read_screen reads exactly this.
expect_cell() {
    CELL=$1 WANT=$2 awk -F'\t' '$5 == "showing" && $6 == ENVIRON["CELL"] && $2 == ENVIRON["WANT"] { found = 1 }
        END { exit !found }' "$SCREEN_FILE" || fail "table cell $1 does not read '$2'"
}
