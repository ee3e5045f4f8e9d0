#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The real program under Valgrind's memcheck from start to close: it starts a test, answers both
# questions, looks at the tables, ends by "Exit", and must leave no block definitely or indirectly
# lost that was allocated with Numbrook's own code (app/, ui/, quiz/ or the code moc made for
# them) on its stack. Leaks inside the libraries alone (fontconfig, X, D-Bus, Qt's one-time
# allocations) are theirs and not counted. Needs valgrind; takes about a minute.
# Usage: memcheck.sh PROGRAM
source "$(dirname "$0")/lib.sh"

SOURCES=$(cd "$(dirname "$0")/../.." && pwd)
BUILT=$(cd "$(dirname "$PROGRAM")/.." && pwd)
REPORT="${MEMCHECK_LOG:-$WORK/memcheck.log}"

# As start_program, with every wait stretched for a program under Valgrind.
start_under_valgrind() {
    # A child that a library forks and ends without exec (seen under Qt 6.8) leaves the program's
    # code at once: what its copy of the heap still holds is not the program's leak.
    LAUNCHER=(valgrind --leak-check=full --show-leak-kinds=definite,indirect --num-callers=40 --fullpath-after=
              --child-silent-after-fork=yes --log-file="$REPORT")
    WAIT_SCALE=10
    start_program
}

# The loss records of kind "definitely" or "indirectly" lost whose stack passes through a file of
# the program's own sources or of its build folder. Qt starts its accessibility bridge (a D-Bus
# connection and its thread) on the first widget that reports to it, inside that widget's
# constructor; what the bridge keeps until exit is Qt's, whichever widget came first. Qt 6.8's
# QGenericUnixServices, made with the application, asks the desktop portal for its settings over
# D-Bus and keeps the pending call's watcher when that call fails: Qt's too.
own_leaks() {
    awk -v sources="$SOURCES/" -v built="$BUILT/" '
        /are (definitely|indirectly) lost in loss record/ { record = $0; keep = 0; qts = 0; inside = 1; next }
        inside && /^==[0-9]+== *$/ { if (keep && !qts) print record; inside = 0; next }
        inside {
            record = record "\n" $0
            if (index($0, "(" sources "app/") || index($0, "(" sources "ui/") || index($0, "(" sources "quiz/") ||
                index($0, "(" built "app/") || index($0, "(" built "ui/") || index($0, "(" built "quiz/"))
                keep = 1
            if (index($0, "QAccessible::") || index($0, "QSpiAccessibleBridge") || index($0, "QGenericUnixServices::"))
                qts = 1
        }' "$REPORT"
}

start_x
start_under_valgrind
click_at 163 15             # the Settings page
pick_in_list 382 108 0      # Number of Tests: 2
click_at 105 454            # "Start Test"
xdotool type --delay 150 "12"
xdotool key Return
xdotool type --delay 150 "34"
xdotool key Return
# The last answer brings the Result page to the front.
wait_pixel "${TAB_MARK[1]}" 6 "136,255,136" "the Result page after the last answer"
open_page 3                 # the Multiplication Matrix page
click_at $((361 + 99)) $((429 + 25)) # "Exit"

timeout $((PATIENCE * WAIT_SCALE)) tail --pid="$PROGRAM_PID" -f /dev/null || fail "the program did not end under valgrind"
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=
[ "$status" -eq 0 ] || fail "exit status $status under valgrind"
grep -q "ERROR SUMMARY" "$REPORT" || fail "valgrind wrote no summary"
grep -E "definitely lost:|indirectly lost:" "$REPORT" | sed 's/^==[0-9]*== *//'

leaks=$(own_leaks)
if [ -n "$leaks" ]; then
    echo "$leaks" >&2
    fail "blocks lost with Numbrook's own code on their stack (whole report above)"
fi
echo "PASS: no block lost with the program's own code on its stack, from start to Exit"
