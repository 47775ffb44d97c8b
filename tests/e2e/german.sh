#!/usr/bin/env bash
# The built program in German, on a virtual X display with a fresh home: started with
# LANGUAGE=de under a German locale (LC_ALL=de_DE.UTF-8, whose decimal separator is the comma),
# the tip of the day comes up under its German title, the start page and the top bar read in
# German (OCR of the screen, the expected words taken from translations/tabulix_de.ts), and the
# sample "Field Planting" opened from its German caption calculates as before: its answer shows
# the same number, with a decimal point, before and after a new value is typed, as tabulix-cli
# solves it.
#
#   german.sh TABULIX TABULIX_CLI WORKDIR       (TABULIX_DE_TS: the German translation file)
#
# Every step leaves a screenshot NN-step.png in WORKDIR; a failure names the step, keeps the
# screenshots and the program's log (WORKDIR/tabulix.log) and exits 1.
set -uo pipefail

export TABULIX_TEST_LANGUAGE=de LC_ALL=de_DE.UTF-8
# The set-up, the steps' bookkeeping and the layout's places are shared (e2e_lib.sh).
source "$(dirname "$0")/e2e_lib.sh"

[ -f "${TABULIX_DE_TS:-}" ] || fail "TABULIX_DE_TS does not name the German translation file"
SAMPLE="$(dirname "$TABULIX_DE_TS")/../data/install/FieldPlanting.Tbx"

# de SOURCE: the German translation of an English text of the program.
de() {
  /usr/bin/python3 - "$TABULIX_DE_TS" "$1" <<'EOF'
import sys, xml.etree.ElementTree as ET
for m in ET.parse(sys.argv[1]).getroot().iter("message"):
    if m.findtext("source") == sys.argv[2] and m.find("comment") is None:
        print(m.findtext("translation")); break
EOF
}

# ocr_words FILE: the words OCR reads on a screenshot, one per line.
ocr_words() {
  convert "$1" -colorspace Gray -resize 200% "${1%.png}-ocr.png"
  tesseract "${1%.png}-ocr.png" - --psm 11 2>/dev/null | tr -s ' \t' '\n\n'
}

# expect_read WORDS_FILE TEXT: every word of TEXT that is plain ASCII was read on the screen.
expect_read() {
  local word
  for word in $2; do
    [[ "$word" =~ ^[A-Za-z]+$ ]] || continue
    grep -qxF "$word" "$1" || fail "'$word' (of '$2') is not on the screen (OCR: $(tr '\n' ' ' <"$1"))"
  done
}

# answer_reads LEFT TOP NUMBER NAME: the answer box at LEFT TOP shows NUMBER.
answer_reads() {
  answer_crop "$1" "$2" "$4.png"
  local readings
  readings=$(ocr_number "$4.png")
  echo "e2e: the answer box reads: $readings"
  [[ " $readings " == *" $3 "* ]] || fail "the answer box does not read $3 (OCR: $readings)"
}

# ---- the run ---------------------------------------------------------------------------------
step "start the program in German"
start_program tabulix.log
shot start-page

step "the tip of the day under its German title"
TIP_TITLE=$(de "Tip of the Day")
[ -n "$TIP_TITLE" ] && [ "$TIP_TITLE" != "Tip of the Day" ] || fail "no German title for 'Tip of the Day'"
wait_window "$TIP_TITLE" 10 >/dev/null || fail "no window '$TIP_TITLE'"
xdotool key Escape
wait_window_gone "$TIP_TITLE" 5

step "the start page and the top bar in German"
shot start-page-german
ocr_words "$(printf '%02d' "$SHOT")-start-page-german.png" >words.txt
for text in "New Scheme" "Print" "Options"; do
  german=$(de "$text")
  [ -n "$german" ] && [ "$german" != "$text" ] || fail "no German translation of '$text'"
  expect_read words.txt "$german"
done
grep -qxF "Options" words.txt && fail "the English 'Options' is still on the screen"

step "open the sample Field Planting from its German caption"
click_doc $((6480 + 300)) $((1020 + 120))
wait_colour "$CANVAS_PROBE_X" "$CANVAS_PROBE_Y" "64,64,64" 10
sleep 0.5
shot sample-open

# Answer 2 is I2 / I3 at (9000, 2100); input 3 at (4620, 2700).
step "the sample's answer as it was saved, with a decimal point"
expected=$("$CLI" solve "$SAMPLE" | sed -n 's/^A2=//p')
[ "$expected" = "106.6667" ] || fail "tabulix-cli solves answer 2 of the sample as '$expected'"
answer_reads 9000 2100 "$expected" answer-saved

step "a new value recalculates the same number as tabulix-cli"
click_doc $((4620 + BOX_W / 2)) $((2700 + BOX_H / 2))
xdotool key ctrl+a
type_text "0.6"
sleep 0.5
shot typed
expected=$("$CLI" solve "$SAMPLE" --set I3=0.6 | sed -n 's/^A2=//p')
[ "$expected" = "133.3333" ] || fail "tabulix-cli solves answer 2 with I3=0.6 as '$expected'"
answer_reads 9000 2100 "$expected" answer-typed

step "quit"
quit_program
echo "e2e: passed"
