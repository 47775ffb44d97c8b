#!/usr/bin/env bash
# The built program driven by the keyboard alone, on a virtual X display with a fresh home: after
# the start not one pointer event. The tip closed with Escape, a new scheme (Ctrl+N), two inputs
# and two answers added with the tool images (Tab to them, Space presses), values typed, answer 1's
# formula given through its menu (the Menu key) and "Formula Data", a row of inputs summed by a
# band drawn with Shift+Right and the Operate menu (the Menu key), the offer taken with "Click to
# Assign" (Space), a third answer and input added and a column summed the same way with Shift+Up, the scheme saved (Ctrl+S, a name, Enter), reopened from the start page
# (Ctrl+O, Enter in its list), the program quit (Ctrl+Q), and the answers read from the saved
# files and from the last session's autosave with tabulix-cli.
#
#   keyboard_only.sh TABULIX TABULIX_CLI WORKDIR
#
# Every step leaves a screenshot NN-step.png in WORKDIR; a failure names the step, keeps the
# screenshots and the program's log (WORKDIR/tabulix.log) and exits 1.
set -uo pipefail

# The set-up, the steps' bookkeeping and the layout's places are shared (e2e_lib.sh).
source "$(dirname "$0")/e2e_lib.sh"

keys() { xdotool key --delay 80 "$@"; sleep 0.3; }

# ---- the run ---------------------------------------------------------------------------------
step "start the program"
start_program tabulix.log
shot start-page

step "close the tip of the day with Escape"
wait_window "Tip of the Day" 10 >/dev/null || fail "no window 'Tip of the Day'"
keys Escape
wait_window_gone "Tip of the Day" 5

step "new scheme with Ctrl+N"
keys ctrl+n
wait_colour "$CANVAS_PROBE_X" "$CANVAS_PROBE_Y" "64,64,64" 10
shot new-scheme

# A new scheme gives its canvas the focus; its first Tab stop is the tool "Add Input Box", then
# "Add Labels", "Add Answer Box". A placed box takes the focus; Escape hands it back to the canvas.
# Every box lands at the crosshair: Alt+arrows carry each one a grid cell on from there.
step "input 1 by the tool, value 12"
keys Tab space
type_text "12"
step "input 2, two cells right of input 1, value 34"
keys Escape Tab space alt+Right alt+Right
type_text "34"
step "answer 1, a row below"
keys Escape Tab Tab Tab space alt+Down alt+Down
shot boxes-placed

step "answer 1's formula through its menu (the Menu key) and Formula Data"
# The menu: 2 Decimal Places, 4 Decimal Places, Re-Calculate, Formula Data, Copy Answer.
keys Menu
keys Down Down Down Down Return
wait_window "Answer 1 Formula Data" 5 >/dev/null || fail "no window 'Answer 1 Formula Data'"
shot formula-data
type_text "(i1 * i2) + 5"
keys Return
wait_window_gone "Answer 1 Formula Data" 5
shot formula-entered

step "answer 2, two rows below answer 1"
keys Escape Tab Tab Tab space alt+Down alt+Down alt+Down alt+Down
shot answer-2

step "a band over the row of inputs, the Menu key, Sum of Selection"
# Shift+Tab from answer 2 goes back through answer 1 and input 2 to input 1; the band starts as
# input 1's grid cell and Shift+Right twice spans the row to input 2's.
keys shift+Tab shift+Tab shift+Tab
keys shift+Right shift+Right
shot band-row
keys Menu
shot operate-menu
keys Down Return
sleep 0.5
shot summed

step "take the offered formula: Click to Assign has the focus, Space"
keys space
shot assigned

step "answer 3 right of the others; input 3 below input 2, value 5"
# "Click to Assign" gave the keyboard to the tracker box of the side panel; Tab goes on to its
# "C", then the canvas background, then the tools.
keys Tab Tab
shot canvas-again
# Answer 3 goes down as far as answer 2 lets it, then three cells right, clear of the others.
keys Tab Tab Tab space alt+Down alt+Down alt+Down alt+Down alt+Down alt+Down alt+Right alt+Right alt+Right
keys Escape Tab space alt+Down alt+Right alt+Right
type_text "5"
shot input-3

step "a band up the column from input 3, the Menu key, Sum of Selection, Click to Assign"
# Input 3 has the keyboard; Shift+Up spans its cell and input 2's above it.
keys shift+Up
shot band-column
keys Menu Down Return
sleep 0.5
keys space
shot column-assigned

step "save as Keys with Ctrl+S, the name, Enter"
keys ctrl+s
wait_window "Save As" 5 >/dev/null || fail "no window 'Save As'"
type_text "Keys"
keys Return
wait_window_gone "Save As" 5
[ -f "$XDG_DATA_HOME/Tabulix/Keys.Tbx" ] || fail "Keys.Tbx was not written"
shot saved

step "reopen from the start page with Ctrl+O, the list, Enter"
keys ctrl+o
wait_colour $((MX + DOC_X + 5)) $((MY + DOC_Y + 200)) "64,64,64" 10
shot start-page-again
# The start page opens with the keyboard in its list of saved schemes, the cursor on the first
# entry (the only one: Keys).
keys Return
wait_colour "$CANVAS_PROBE_X" "$CANVAS_PROBE_Y" "64,64,64" 10
sleep 0.3
shot reopened

step "read the files"
export XDG_DATA_HOME
solved=$("$CLI" solve Keys | grep '^A[123]=' | tr '\n' ' ') || fail "tabulix-cli solve Keys failed"
# 12 * 34 + 5, 12 + 34 and 34 + 5.
[ "$solved" = "A1=413 A2=46 A3=39 " ] || fail "tabulix-cli solve gives '$solved', expected 'A1=413 A2=46 A3=39'"
dump=$("$CLI" dump Keys) || fail "tabulix-cli dump Keys failed"
grep -q '"formula": *"(I1 \* I2) + 5"' <<<"$dump" || fail "answer 1's formula is not '(I1 * I2) + 5'"
grep -q '"formula": *" *I1 + I2 *"' <<<"$dump" || fail "answer 2's formula is not 'I1 + I2'"
grep -q '"formula": *" *I2 + I3 *"' <<<"$dump" || fail "answer 3's formula is not 'I2 + I3'"

step "quit with Ctrl+Q: the reopened scheme is kept as the last session"
keys ctrl+q
wait_program_exit
# What was open when the program quit is Keys again, read back from the files.
reopened=$("$CLI" solve LastSession | grep '^A[123]=' | tr '\n' ' ') || fail "tabulix-cli solve LastSession failed"
[ "$reopened" = "A1=413 A2=46 A3=39 " ] || fail "the reopened scheme gives '$reopened', expected 'A1=413 A2=46 A3=39'"
echo "e2e: passed"
