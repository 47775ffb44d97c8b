#!/usr/bin/env bash
# A killed program's work comes back: on a virtual X display with a fresh home, a new scheme
# gets an input, an answer and its formula (through Formula Data) and a value; once the
# recovery copy has been written (a pause after the last change) the program is killed with
# SIGKILL. Started again, it offers the scheme ("Tabulix did not close normally. ..."); "Open
# Recovered Scheme" shows it with its answer (read on the screen with OCR), the recovered files
# hold the value and the formula (tabulix-cli dump and solve), and a normal quit removes the
# copy after writing LastSession.
#
#   crash_recover.sh TABULIX TABULIX_CLI WORKDIR
set -uo pipefail

source "$(dirname "$0")/e2e_lib.sh"

RECOVERED="$XDG_DATA_HOME/Tabulix/recovery/Recovered.tbx"
IN1=(2040 2400)
ANS=(2040 3600)

step "start the program"
start_program tabulix.log
close_tip
new_scheme

step "build the scheme"
place_input "${IN1[@]}"
place_answer "${ANS[@]}"
formula_through_menu "${ANS[@]}" "i1 * 3 + 0.5"
type_into_box "${IN1[@]}" "14"
sleep 0.3
shot built

step "wait for the recovery copy"
for _ in $(seq 150); do
  [ -s "$RECOVERED" ] && [ -s "${RECOVERED}2" ] && break
  sleep 0.1
done
[ -s "$RECOVERED" ] || fail "no recovery copy within 15 s of the last change"
sleep 0.5  # the copy's three files are replaced as one set; let the set finish

step "kill the program"
kill -9 "$PID"
wait "$PID" 2>/dev/null
PID=""
[ -s "$RECOVERED" ] || fail "the recovery copy went with the program"

step "start again: the copy is offered"
start_program tabulix.log
close_tip
OFFER=$(wait_window "Tabulix" 10) || fail "no recovery offer (window 'Tabulix')"
shot offered
click_body "$OFFER" $((240 + 1260)) $((1380 + 187))  # "Open Recovered Scheme"
wait_window_gone "Tabulix" 5
wait_colour "$CANVAS_PROBE_X" "$CANVAS_PROBE_Y" "64,64,64" 10
sleep 0.3
shot recovered

step "read the answer on the screen"
answer_crop "${ANS[@]}" answer-recovered.png
readings=$(ocr_number answer-recovered.png)
echo "e2e: the answer box reads: $readings"
[[ " $readings " == *" 42.5 "* ]] || fail "the answer box does not read 42.5 (OCR: $readings)"

step "read the recovered files"
dump=$("$CLI" dump "$RECOVERED") || fail "tabulix-cli dump of the recovery copy failed"
grep -q '"formula": *"I1 \* 3 + 0.5"' <<<"$dump" || fail "the recovered formula is not 'I1 * 3 + 0.5'"
solved=$("$CLI" solve "$RECOVERED" | grep '^A1=') || fail "tabulix-cli solve of the recovery copy failed"
[ "$solved" = "A1=42.5" ] || fail "tabulix-cli solve gives '$solved', expected 'A1=42.5'"

step "quit normally: the copy goes, LastSession stays"
quit_program
[ -e "$RECOVERED" ] && fail "the recovery copy is still there after a normal quit"
[ -f "$XDG_DATA_HOME/Tabulix/LastSession.tbx" ] || fail "quitting did not keep LastSession.tbx"
echo "e2e: passed"
