#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Numbrook developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# In a desktop session in another language (LANGUAGE=de or uk, the second argument) the real
# program speaks it, read back through the accessibility bus as a screen reader reads it: the
# start-up lines, the buttons and tabs, a whole two-question test (paused and resumed, one answer
# right and one wrong, both to 7 x 8) and its rows on the Result page, with the multiplication
# sign both languages' schools write, " · ". The window caption, the version line and the question's
# " = " stay as they are. Leaves a picture of the Learn page during the test in $SHOTS.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.sh"

LANGUAGE_CODE=${2:?language: de or uk}

# The texts each language shows, in the order the test reads them.
case $LANGUAGE_CODE in
de)
    PRESS_START="Drück auf „Test starten“"
    CAPTIONS=("Test starten" "Pause" "Alles leer" "Leeren" "Beenden" "OK" "Lernen" "Ergebnisse" "Einstellungen"
        "Einmaleins" "Numbrook" "Info")
    KIND="Test: [ 7] Gewählte Zahl · Zufallszahl"
    COUNT="Aufgaben / Übrig: [ 2 / 2 ]"
    SCORE_BEFORE="Richtig / Falsch: [ 0 / 0 ]"
    SCORE_AFTER_ONE="Richtig / Falsch: [ 1 / 0 ]"
    PLANNED="Testzeit: 00 : 05 : 00"
    LEFT="^Noch: 00 : 04 : [0-5][0-9]$"
    RESUME="Weiter"
    PAUSE="Pause"
    SUMMARY="Gesamt/Aufgabe/Übrig: 2/2/0 | Richtig/Falsch: 1/1"
    ROWS=("Test" "Richtige Antwort" "Falsche Antwort")
    ;;
uk)
    PRESS_START="Натисни «Почати тест»"
    CAPTIONS=("Почати тест" "Пауза" "Скинути" "Стерти" "Вийти" "Готово" "Навчання" "Результати" "Параметри"
        "Таблиця" "Numbrook" "Про програму")
    KIND="Тест: [ 7] Вибране число · випадкове"
    COUNT="Приклади / Залишилось: [ 2 / 2 ]"
    SCORE_BEFORE="Правильно / Неправильно: [ 0 / 0 ]"
    SCORE_AFTER_ONE="Правильно / Неправильно: [ 1 / 0 ]"
    PLANNED="Час тесту: 00 : 05 : 00"
    LEFT="^Залишилось: 00 : 04 : [0-5][0-9]$"
    RESUME="Продовж"
    PAUSE="Пауза"
    SUMMARY="Усього/Зараз/Залишилось: 2/2/0 | Правильно/Неправильно: 1/1"
    ROWS=("Тест" "Правильна відповідь" "Неправильна відповідь")
    ;;
*) fail "no texts for the language '$LANGUAGE_CODE'" ;;
esac

# Whether a name or text showing in the last read_screen matches the extended regular expression.
shows() {
    PATTERN=$1 awk -F'\t' '$5 == "showing" && ($2 ~ ENVIRON["PATTERN"] || $4 ~ ENVIRON["PATTERN"]) { found = 1 }
        END { exit !found }' "$SCREEN_FILE"
}

# Clicks the page tab with this caption, wherever the language's captions put it.
open_tab() {
    local middle
    middle=$(awk -F'\t' -v name="$1" '$1 == "page tab" && $2 == name { print $6; exit }' "$SCREEN_FILE")
    [ -n "$middle" ] || fail "no page tab '$1'"
    xdotool mousemove --sync "${middle%,*}" "${middle#*,}" click 1
}

# Reads the window again and again until a name or text showing matches; the clock runs meanwhile.
wait_for() {
    local deadline=$((SECONDS + PATIENCE * WAIT_SCALE))
    read_screen
    until shows "$1"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "nothing showing matches '$1'"
        read_screen
    done
}

export LANGUAGE=$LANGUAGE_CODE LANG=C.UTF-8 LC_ALL=
start_x
start_a11y_bus
start_program
read_screen
expect_text "$PRESS_START"
expect_text "A · B ="
for caption in "${CAPTIONS[@]}"; do
    expect_text "$caption"
done

open_tab "${CAPTIONS[8]}"   # the Settings page
start_two_questions_of_7_times_8

wait_text "7 · 8 ="
expect_text "$KIND"
expect_text "$COUNT"
expect_text "$SCORE_BEFORE"
expect_text "$PLANNED"
wait_for "$LEFT"
click_at $((200 + 37)) $((429 + 25)) # Stop
wait_for "^$RESUME$"
click_at $((200 + 37)) $((429 + 25)) # Resume
wait_for "^$PAUSE$"

xdotool type --delay 60 56
wait_text "56"
# The picture of the Learn page during a test in the README comes from here.
import -window "$WINDOW" "$WORK/learn-page-$LANGUAGE_CODE.png"
keep_shot "learn-page-$LANGUAGE_CODE" "$WORK/learn-page-$LANGUAGE_CODE.png"
xdotool key Return
wait_text "$SCORE_AFTER_ONE"
xdotool type --delay 60 57
xdotool key Return

wait_text "$SUMMARY"
expect_cell 0,0 "${ROWS[0]}"
expect_cell 1,0 "${ROWS[1]}"
expect_cell 1,2 "7 · 8 = 56"
expect_cell 2,0 "${ROWS[2]}"
expect_cell 2,2 "7 · 8 = 57"

click_at $((361 + 99)) $((429 + 25)) # Exit
expect_exit 0
echo "PASS: a whole test in the language '$LANGUAGE_CODE', read through AT-SPI"
