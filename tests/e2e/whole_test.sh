#!/usr/bin/env bash
# A learner takes a whole two-question test on the real keyboard, reading everything as a screen
# reader does: the question, the answer being typed, the score; the first answer right, the second
# wrong; then, on the Result page that comes to the front by itself, both answers with what their
# pictures mean, and the summary.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi.sh"

QUESTION='^[0-9]+ x [0-9]+ =$'

# The question showing once the score reads $1, as "X Y".
read_question() {
    wait_text "$1"
    showing_match "$QUESTION" | tr -d 'x='
}

start_x
start_a11y_bus
start_program

click_at 163 15             # the Settings page
pick_in_list 382 108 0      # Number of Tests: 2
click_at 105 454            # "Start Test"

wait_match "$QUESTION" "the first question" >/dev/null
expect_text "Number of Tests / Left: [ 2 / 2 ]"
read -r x1 y1 <<<"$(read_question "Correct / Incorrect: [ 0 / 0 ]")"
[ -n "$x1" ] || fail "no question on the Learn page"
xdotool type --delay 60 "$((x1 * y1))"
wait_text "$((x1 * y1))"
expect_text "$x1 x $y1 ="
xdotool key Return
read -r x2 y2 <<<"$(read_question "Correct / Incorrect: [ 1 / 0 ]")"
[ -n "$x2" ] || fail "no second question"
xdotool type --delay 60 "$((x2 * y2 + 1))"
xdotool key Return

wait_text "Total/Current/Left: 2/2/0 | Correct/Incorrect: 1/1"
expect_cell 0,0 "Test"
expect_cell 0,1 "1"
expect_cell 1,0 "Right answer"
expect_cell 1,1 "1"
expect_cell 1,2 "$x1 x $y1 = $((x1 * y1))"
expect_cell 1,3 "$((x1 * y1))"
expect_cell 2,0 "Wrong answer"
expect_cell 2,1 "2"
expect_cell 2,2 "$x2 x $y2 = $((x2 * y2 + 1))"
expect_cell 2,3 "$((x2 * y2))"

click_at $((361 + 99)) $((429 + 25)) # "Exit"
expect_exit 0
echo "PASS: a whole test taken on the keyboard, logged and summed up on the Result page"
