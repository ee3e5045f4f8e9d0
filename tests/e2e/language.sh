#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# In a German desktop session (LANGUAGE=de) the real program speaks German, read back through the
# accessibility bus as a screen reader reads it: the start-up lines, the buttons, the tabs, and
# after "Test starten" the countdown and the pause button's two captions. The window caption, the
# version line and the question's " x " and " = " stay as they are. Leaves a picture of the
# German Learn page in $SHOTS.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.sh"

# Whether a name or text showing in the last read_screen matches the extended regular expression.
shows() {
    PATTERN=$1 awk -F'\t' '$5 == "showing" && ($2 ~ ENVIRON["PATTERN"] || $4 ~ ENVIRON["PATTERN"]) { found = 1 }
        END { exit !found }' "$SCREEN_FILE"
}

# Reads the window again and again until a name or text showing matches; the clock runs meanwhile.
wait_for() {
    local deadline=$((SECONDS + 30))
    read_screen
    until shows "$1"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "nothing showing matches '$1'"
        read_screen
    done
}

export LANGUAGE=de LANG=C.UTF-8 LC_ALL=
start_x
start_a11y_bus
start_program
read_screen
expect_text "Test: Zufallszahl x Zufallszahl"
expect_text "Aufgaben / Übrig: [ 20 / 20 ]"
expect_text "Richtig / Falsch: [ 0 / 0 ]"
expect_text "Testzeit: 00 : 05 : 00"
xdotool key 4
wait_for "^4$"
# The picture of the German window beside the English one in the README comes from here.
import -window "$WINDOW" "$WORK/learn-page-de.png"
keep_shot learn-page-de "$WORK/learn-page-de.png"
expect_text "Drück auf „Test starten“"
expect_text "A x B ="
for caption in "Test starten" "Pause" "Alles neu" "Löschen" "Beenden" "Eingabe" "Lernen" "Ergebnis" "Einstellungen" \
    "Einmaleins" "Numbrook" "Info"; do
    expect_text "$caption"
done

click_at $((12 + 93)) $((429 + 25)) # "Test starten"
wait_for "^Noch: 00 : 04 : [0-5][0-9]$"
expect_text "Testzeit: 00 : 05 : 00"
xdotool key 4
wait_for "^4$"
# The picture of the German window beside the English one in the README comes from here.
import -window "$WINDOW" "$WORK/learn-page-de.png"
keep_shot learn-page-de "$WORK/learn-page-de.png"
click_at $((200 + 37)) $((429 + 25)) # "Pause"
wait_for "^Weiter$"
click_at $((200 + 37)) $((429 + 25)) # "Weiter"
wait_for "^Pause$"
click_at $((361 + 99)) $((429 + 25)) # "Beenden"
expect_exit 0
echo "PASS: the window read through AT-SPI in German"
