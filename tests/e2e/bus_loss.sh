#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The screen readers' bus going away under the real program, at three moments, each with a
# program of its own: as Qt's accessibility bridge sets up on the bus at start, while a screen
# reader reads the window during a test, and the registry alone during a test. Each time the
# program must live on: it takes the two answers of a test (the Result page comes to the front
# after the last one, seen on the screen since nothing reads the bus any more) and ends by Exit
# with status 0. Qt does not find a bus that comes back later, so the window is not read again.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.sh"

# Whether the process $1 has a connection of its own on the accessibility bus.
on_a11y_bus() {
    local address name
    address=$(a11y_bus_address)
    [ -n "$address" ] || return 1
    for name in $(dbus-send "--bus=$address" --print-reply=literal --dest=org.freedesktop.DBus / \
        org.freedesktop.DBus.ListNames 2>/dev/null); do
        [[ $name == :* ]] && [ "$(bus_name_pid "--bus=$address" "$name")" = "$1" ] && return 0
    done
    return 1
}

# After the bus went away at the moment $1: on the Settings page, the test of two 7 x 8 questions,
# both answered on the keyboard; the Result page comes to the front once the program has taken
# both. Then "Exit" ends the program with status 0.
live_on() {
    open_page 2
    start_two_questions_of_7_times_8
    xdotool type --delay 60 56
    xdotool key Return
    xdotool type --delay 60 56
    xdotool key Return
    wait_pixel "${TAB_MARK[1]}" 6 "136,255,136" "the Result page after the last answer ($1)"
    running "$PROGRAM_PID" || fail "the program ended ($1)"
    click_at $((361 + 99)) $((429 + 25)) # "Exit"
    expect_exit 0
    echo "$1: the program lived on, took a test's answers and ended by Exit"
}

# A fresh program with a test of the default settings running.
start_a_test() {
    start_screen_reader_bus
    start_program
    open_page 2
    click_at 105 454 # "Start Test"
}

start_x
start_a11y_bus

launch_program
wait_until "$PATIENCE" "the program on the accessibility bus" on_a11y_bus "$PROGRAM_PID"
stop_screen_reader_bus
await_window
live_on "the bus ended as Qt's bridge set up"

start_a_test
# The reader reads the window again and again; its first whole read shows it is on the bus. (Asked
# for its connection's process, the bus may answer too late: a single read can be over by then.)
/usr/bin/python3 -I "$ATSPI_DUMP" "$TITLE" "$PATIENCE" again >"$WORK/reader.tsv" 2>/dev/null &
reader=$!
wait_until "$PATIENCE" "the screen reader's first read of the window" grep -qx -- -- "$WORK/reader.tsv"
running "$reader" || fail "the screen reader ended before its bus did"
stop_screen_reader_bus
end_processes "$reader"
wait "$reader" 2>/dev/null || true
live_on "the bus ended while a screen reader read the window"

start_a_test
read_screen
end_processes $(a11y_bus_pids org.a11y.atspi.Registry)
live_on "the registry alone ended during a test"
echo "PASS: the program outlived its accessibility bus at three moments"
