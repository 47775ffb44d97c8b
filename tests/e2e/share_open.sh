#!/usr/bin/env bash
# One file to share, as a user makes and opens it, on a virtual X display with a fresh home: a
# scheme built with the tool strip and the Formula Data dialog, "Share..." (Ctrl+Shift+S) writes
# it as one .tbxz through the file dialog, "Export..." (Ctrl+Shift+E) writes a CSV table and a PNG
# picture through the export dialog (the keyboard types the names), the program quits; then the
# program started with the .tbxz as its argument (as a double-click in the file manager starts
# it) shows the scheme, and its answer is read from the screen. The files are checked with
# tabulix-cli and the picture's size.
#
#   share_open.sh TABULIX TABULIX_CLI WORKDIR
set -uo pipefail

source "$(dirname "$0")/e2e_lib.sh"

keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
# The display has no window manager: after a file dialog closes, the main window takes the
# keyboard back by itself.

step "start the program"
start_program tabulix.log
step "close the tip of the day"
close_tip
step "new scheme"
new_scheme

IN1=(2040 2400)
IN2=(2040 3000)
ANS=(2040 3600)
step "two inputs, an answer and its formula"
place_input "${IN1[@]}"
place_input "${IN2[@]}"
place_answer "${ANS[@]}"
formula_through_menu "${ANS[@]}" "(i1 * i2) + 5"
type_into_box "${IN1[@]}" "12"
type_into_box "${IN2[@]}" "34"
sleep 0.3
shot scheme

step "Share... with Ctrl+Shift+S: the file dialog, a name, Enter"
keys ctrl+shift+s
wait_window "Tabulix - Share the scheme as one file" 10 >/dev/null || fail "no file dialog 'Share the scheme'"
shot share-dialog
type_text "$PWD/Plan"
keys Return
wait_window_gone "Tabulix - Share the scheme as one file" 5
for _ in $(seq 20); do [ -s Plan.tbxz ] && break; sleep 0.2; done
[ -s Plan.tbxz ] || fail "Plan.tbxz was not written"
shot shared

step "Export... with Ctrl+Shift+E: a CSV table, then a PNG picture"
keys ctrl+shift+e
wait_window "Tabulix - Export the scheme" 10 >/dev/null || fail "no file dialog 'Export the scheme'"
type_text "$PWD/plan"
keys Return
wait_window_gone "Tabulix - Export the scheme" 5
keys ctrl+shift+e
wait_window "Tabulix - Export the scheme" 10 >/dev/null || fail "no file dialog 'Export the scheme' for the picture"
type_text "$PWD/plan.png"
keys Return
wait_window_gone "Tabulix - Export the scheme" 5
for _ in $(seq 20); do [ -s plan.png ] && [ -s plan.csv ] && break; sleep 0.2; done
[ -s plan.csv ] || fail "plan.csv was not written"
[ -s plan.png ] || fail "plan.png was not written"
shot exported

step "quit"
quit_program

step "open the shared file as the file manager does: tabulix Plan.tbxz"
start_program tabulix-2.log "$PWD/Plan.tbxz"
# The tip of the day shows at every start; closed, it hands the keyboard back.
tip=$(wait_window "Tip of the Day" 10) && click_body "$tip" 5610 2827 && wait_window_gone "Tip of the Day" 5
sleep 0.5
shot opened

step "read the answer on the screen"
answer_crop "${ANS[@]}" answer-opened.png
readings=$(ocr_number answer-opened.png)
echo "e2e: the answer box reads: $readings"
[[ " $readings " == *" 413 "* ]] || fail "the answer box does not read 413 (OCR: $readings)"

step "read the files"
solved=$("$CLI" solve Plan.tbxz | grep '^A1=') || fail "tabulix-cli solve Plan.tbxz failed"
[ "$solved" = "A1=413" ] || fail "tabulix-cli solve gives '$solved', expected 'A1=413'"
# The exported table holds what the window showed (the shared file's inputs read back from the
# scheme file keep the file's leading blank, so the two tables are compared by their values).
grep -q '^answer,1,413,413,(I1 \* I2) + 5,' plan.csv || fail "plan.csv lacks the answer's row: $(cat plan.csv)"
[ "$(cut -d, -f1,2,4 plan.csv)" = "$("$CLI" csv Plan.tbxz | cut -d, -f1,2,4)" ] ||
  fail "the exported CSV's values differ from tabulix-cli csv of the shared file"
size=$(identify -format '%wx%h' plan.png) || fail "plan.png is not a picture"
echo "e2e: the picture is $size"
[ "${size%x*}" -ge 1000 ] || fail "the picture is $size, not the canvas at twice its size"

step "quit again"
quit_program
echo "e2e: passed"
