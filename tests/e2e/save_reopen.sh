#!/usr/bin/env bash
# The built program as a user runs it, on a virtual X display with a fresh home: start page
# "New Scheme", two inputs and an answer placed with the tool strip, the answer's formula typed
# into the Formula Data dialog (the answer's right-button menu), values typed into the inputs,
# "Save Scheme" under a name, the scheme closed, opened again from the start page's list, the
# answer read back from the screen (the box as it looked before the save, and OCR of its number)
# and from the files (tabulix-cli), quit.
#
#   save_reopen.sh TABULIX TABULIX_CLI WORKDIR
#
# Every step waits for what it needs (a window, a colour at a known place) with a timeout, and
# leaves a screenshot NN-step.png in WORKDIR; a failure names the step, keeps the screenshots and
# the program's log (WORKDIR/tabulix.log) and exits 1.
#
# Click places follow the program's own layout, which is fixed in twips (15 twips a pixel at the
# 96 dpi the display runs at): the main window's bars and side panel, the start page, the canvas
# tool strip and the secondary windows' title strip and fields.
set -uo pipefail

# The set-up, the steps' bookkeeping and the layout's places are shared (e2e_lib.sh).
source "$(dirname "$0")/e2e_lib.sh"

# ---- the run ---------------------------------------------------------------------------------
step "start the program"
start_program tabulix.log
shot start-page

step "close the tip of the day"
close_tip

step "new scheme"
new_scheme
shot new-scheme

# Boxes go where the background was last pressed; each lands with its corner there.
IN1=(2040 2400)
IN2=(2040 3000)
ANS=(2040 3600)
step "place input 1"
place_input "${IN1[@]}"
step "place input 2"
place_input "${IN2[@]}"
step "place answer 1"
place_answer "${ANS[@]}"
shot boxes-placed

step "the formula through the answer's menu and Formula Data"
formula_through_menu "${ANS[@]}" "(i1 * i2) + 5"
shot formula-entered

step "type the inputs"
type_into_box "${IN1[@]}" "12"
type_into_box "${IN2[@]}" "34"
sleep 0.3
shot values-typed
answer_crop "${ANS[@]}" answer-typed.png

step "save as Alpha"
click_doc $((2300 + 322)) $((90 + 322))  # "Save Scheme"
SAVE=$(wait_window "Save As" 5) || fail "no window 'Save As'"
click_body "$SAVE" 3150 442  # the name field (the hint goes away)
type_text "Alpha"
xdotool key Return
wait_window_gone "Save As" 5
[ -f "$XDG_DATA_HOME/Tabulix/Alpha.Tbx" ] || fail "Alpha.Tbx was not written"
shot saved

step "close the scheme"
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
MW=$WIDTH
# The close image follows the canvas's right edge: canvas width - 1000 twips.
click_main $((MW - $(px 1000) + $(px 322))) $((DOC_Y + $(px 502)))
# The document area is empty: the main window's grey.
wait_colour "$CANVAS_PROBE_X" "$CANVAS_PROBE_Y" "157,157,157" 10
[ -f "$XDG_DATA_HOME/Tabulix/LastSession.tbx" ] || fail "closing did not keep LastSession.tbx"
shot closed

step "reopen from the start page"
# The top bar's "Open", the second caption.
click_main 126 $(px 365)
wait_colour $((MX + DOC_X + 5)) $((MY + DOC_Y + 200)) "64,64,64" 10
# The list sorts without regard to case: Alpha before LastSession.
click_doc 600 $((1560 + 150))
sleep 0.3
shot listed
click_doc 840 4867  # "Open"
wait_colour "$CANVAS_PROBE_X" "$CANVAS_PROBE_Y" "64,64,64" 10
sleep 0.3
shot reopened

step "read the answer on the screen"
answer_crop "${ANS[@]}" answer-reopened.png
# The reopened answer shows what it showed before the save, pixel for pixel ...
differ=$(compare -metric AE -fuzz 5% answer-typed.png answer-reopened.png answer-diff.png 2>&1)
[ "$differ" = 0 ] || fail "the reopened answer box differs from the saved one in $differ pixels (answer-diff.png)"
# ... and that is the number 413.
readings=$(ocr_number answer-reopened.png)
echo "e2e: the answer box reads: $readings"
[[ " $readings " == *" 413 "* ]] || fail "the answer box does not read 413 (OCR: $readings)"

step "read the files"
export XDG_DATA_HOME
solved=$("$CLI" solve Alpha | grep '^A1=') || fail "tabulix-cli solve Alpha failed"
[ "$solved" = "A1=413" ] || fail "tabulix-cli solve gives '$solved', expected 'A1=413'"
dump=$("$CLI" dump Alpha) || fail "tabulix-cli dump Alpha failed"
grep -q '"formula": *"(I1 \* I2) + 5"' <<<"$dump" || fail "the saved formula is not '(I1 * I2) + 5'"
listed=$("$CLI" list | tr '\n' ' ')
[ "$listed" = "Alpha LastSession " ] || fail "tabulix-cli list gives '$listed'"
for f in Alpha.Tbx resource/Alpha.tbx2 resource/Alpha.Tbx3; do
  [ -s "$XDG_DATA_HOME/Tabulix/$f" ] || fail "$f is missing or empty"
done

step "quit"
quit_program
echo "e2e: passed"
