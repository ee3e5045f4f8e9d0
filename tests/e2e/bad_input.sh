#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Bad input in the real window: a bounded burst of random clicks (left, right, wheel) at random
# points of the window and random keys (digits, letters, Return, space, Escape, Tab, F-keys,
# arrows, Delete, BackSpace, Ctrl and Alt chords, characters of other scripts), started once with
# the test prepared, once running and once paused. Message boxes that pop up ("Enter Value!") are
# closed so the burst goes on. Afterwards the program must still be alive, its window must still
# answer (a new test starts after "Clear All" and its clock counts down, read through the
# accessibility bus), and "Exit" must end it with status 0.
# Nothing closes the window on purpose: no click on "Exit" and no Alt+F4. Keys that click a
# focused button are typed only while the focus is known to be off "Exit": only Tab and the left
# and right arrows can move it there (a click cannot), so after them one of "Start Test" and
# "Clear All" is clicked first, which puts the focus on "Enter" or "Start Test".
# The seed is printed; NUMBROOK_SEED=<seed> types the same events again (their timing against the
# program's may differ).
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.sh"

# The burst may activate the About page's links: whatever opens them must start nothing.
stand_in_opener
SEED=${NUMBROOK_SEED:-$((RANDOM * 32768 + RANDOM))}
RANDOM=$SEED
EVENTS_PER_STATE=250
SECONDS_PER_STATE=12
FOCUS_KNOWN=1

# Whether the program still runs, without a process of its own: read at every event.
alive() {
    local state
    read -r _ _ state _ <"/proc/$PROGRAM_PID/stat" 2>/dev/null && [ "$state" != Z ]
}

# As click_at, without waiting for the pointer to move: it may be on that point already, and then
# xdotool's wait lasts 15 seconds.
press_at() {
    xdotool mousemove $((WIN_X + $1)) $((WIN_Y + $2)) click --delay 1 1
}

# A number from 0 to $1 - 1.
pick() {
    echo $((RANDOM % $1))
}

# Closes the message boxes that the events sent so far bring up, once the program has handled them.
close_message_boxes() {
    wait_idle
    while message_box_shows; do
        xdotool key Escape
        wait_until "$PATIENCE" "a message box to close" not message_box_shows
        wait_idle
    done
}

# A random point of the window, not on "Exit" (361..559 x 429..479) nor within a few pixels of it.
random_click() {
    local x y button
    while :; do
        x=$(pick 569)
        y=$(pick 485)
        ((x >= 355 && y >= 423)) || break
    done
    button=$(( $(pick 10) < 8 ? 1 : $(pick 2) == 0 ? 3 : 4 + $(pick 2) ))
    xdotool mousemove $((WIN_X + x)) $((WIN_Y + y)) click --delay 1 "$button"
}

LETTERS=(a b c d e f g h i j k l m n o p q r s t u v w x y z)
OTHER_KEYS=(Escape F1 F2 F3 F4 F5 F6 F7 F8 F9 F10 F11 F12 Up Down Home End Prior Next Delete BackSpace
    period KP_Decimal shift+Return ctrl+Return ctrl+Delete)
CLICKING_KEYS=(Return KP_Enter space)
MOVING_KEYS=(Tab shift+Tab ISO_Left_Tab Left Right ctrl+Tab ctrl+shift+Tab)
OTHER_SCRIPTS=(é ٣ ５ Ж 一)

random_key() {
    local roll key
    roll=$(pick 100)
    if ((roll < 25)); then key=$(pick 10)
    elif ((roll < 35)); then key=KP_$(pick 10)
    elif ((roll < 45)); then key=${LETTERS[$(pick 26)]}
    elif ((roll < 60)); then key=${CLICKING_KEYS[$(pick 3)]}
    elif ((roll < 70)); then key=${MOVING_KEYS[$(pick ${#MOVING_KEYS[@]})]}
    elif ((roll < 85)); then key=${OTHER_KEYS[$(pick ${#OTHER_KEYS[@]})]}
    elif ((roll < 92)); then key=ctrl+${LETTERS[$(pick 26)]}
    elif ((roll < 98)); then key=alt+$([ "$(pick 2)" -eq 0 ] && pick 10 || echo "${LETTERS[$(pick 26)]}")
    else
        LC_ALL=C.UTF-8 xdotool type -- "${OTHER_SCRIPTS[$(pick ${#OTHER_SCRIPTS[@]})]}"
        return
    fi
    if [[ " ${CLICKING_KEYS[*]} " == *" $key "* ]] && [ "$FOCUS_KNOWN" -eq 0 ]; then
        xdotool key Escape Escape
        close_message_boxes
        press_at $(( $(pick 2) == 0 ? 105 : 315 )) 454 # "Start Test" or "Clear All"
        FOCUS_KNOWN=1
    fi
    [[ " ${MOVING_KEYS[*]} " == *" $key "* ]] && FOCUS_KNOWN=0
    xdotool key -- "$key"
}

burst() {
    local n started=$SECONDS
    for ((n = 0; n < EVENTS_PER_STATE && SECONDS - started < SECONDS_PER_STATE; n++)); do
        if (($(pick 3) == 0)); then
            random_click
        else
            random_key
        fi
        ((n % 4)) || close_message_boxes
        alive || fail "the program ended during the burst (seed $SEED, event $n)"
    done
    close_message_boxes
    xdotool key Escape Escape
    close_message_boxes
    EVENTS=$n
}

# Prepared, running, paused, each reached with the buttons below the pages.
enter_state() {
    press_at 315 454     # "Clear All"
    [ "$1" = prepared ] && return
    press_at 105 454     # "Start Test"
    [ "$1" = paused ] && press_at 237 454 # "Stop"
    return 0
}

echo "seed $SEED"
start_x
start_a11y_bus
start_program
for state in prepared running paused; do
    enter_state "$state"
    FOCUS_KNOWN=1
    burst
    echo "$EVENTS events from the $state state on"
done

alive || fail "the program ended (seed $SEED)"
xdotool search --name "^$TITLE\$" | grep -qx "$WINDOW" || fail "the window lost its title (seed $SEED)"

# The burst may have changed any setting: a limit of five minutes, then a fresh test.
click_at 163 15                 # the Settings page
pick_in_list 136 315 0          # Hour: 00
pick_in_list 199 315 5          # Minutes: 05
pick_in_list 262 315 0          # Seconds: 00
press_at 315 454                # "Clear All"
press_at 105 454                # "Start Test"
expect_counting_down 300 "a new test of five minutes (seed $SEED)"
question=$(showing_match '^[0-9]+ x [0-9]+ =$')
[ -n "$question" ] || fail "no question showing after Start Test (seed $SEED)"
echo "a new test runs: $question, $LAST_LEFT s left"

press_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: the program came through the burst (seed $SEED), started a test and ended by Exit"
