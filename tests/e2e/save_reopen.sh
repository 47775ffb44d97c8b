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

TABULIX=$(realpath "$1")
CLI=$(realpath "$2")
WORK=$3
for program in "$TABULIX" "$CLI"; do
  [ -x "$program" ] || { echo "e2e: $program is not a program" >&2; exit 1; }
done

if [ "${TABULIX_E2E_INSIDE:-}" != 1 ]; then
  rm -rf "$WORK"
  mkdir -p "$WORK/home"
  WORK=$(realpath "$WORK")
  export HOME="$WORK/home"
  export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
  export XDG_RUNTIME_DIR="$WORK/runtime"
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY SESSION_MANAGER
  # One pixel is 15 twips: no scaling, 96 dpi.
  export QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1
  export TABULIX_E2E_INSIDE=1
  exec xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96 -nolisten tcp" bash "$0" "$TABULIX" "$CLI" "$WORK"
fi

cd "$WORK" || exit 1
SHOT=0
STEP="start"
PID=""

shot() {  # shot NAME: the whole screen as NN-NAME.png
  SHOT=$((SHOT + 1))
  import -window root "$(printf '%02d' "$SHOT")-$1.png" 2>/dev/null
}

fail() {
  echo "e2e: FAILED at step '$STEP': $*" >&2
  shot "failed-${STEP// /_}"
  if [ -n "$PID" ] && kill -0 "$PID" 2>/dev/null; then kill "$PID"; fi
  echo "e2e: screenshots and tabulix.log are in $WORK" >&2
  echo "--- tabulix.log" >&2
  tail -n 40 tabulix.log >&2 2>/dev/null
  exit 1
}

step() {
  STEP=$1
  echo "e2e: $STEP"
}

px() { echo $(((2 * $1 + 15) / 30)); }  # twips -> pixels, rounded

# The top-left corner (MX, MY) of the main window on the screen.
MX=0
MY=0
locate_main() {
  local id
  id=$(timeout 15 xdotool search --sync --onlyvisible --name '^Tabulix  7 ' 2>/dev/null | head -n 1)
  [ -n "$id" ] || return 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  MX=$X
  MY=$Y
  MAIN=$id
}

# Places in pixels from the main window's corner. The document area starts right of the side
# panel (2200 twips) and below the top bar (735 twips).
DOC_X=$(px 2200)
DOC_Y=$(px 735)

click() {  # click X Y [BUTTON]: screen coordinates
  xdotool mousemove --sync "$1" "$2" click "${3:-1}"
}
click_main() { click $((MX + $1)) $((MY + $2)) "${3:-1}"; }
# A place on the document (start page or canvas) given in twips.
click_doc() { click_main $((DOC_X + $(px "$1"))) $((DOC_Y + $(px "$2"))) "${3:-1}"; }

colour_at() {  # colour_at X Y: "r,g,b" of the screen pixel
  import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -n 1
}

# wait_colour X Y RGB SECONDS: until the screen pixel has that colour.
wait_colour() {
  local deadline=$((SECONDS + $4)) got
  while [ $SECONDS -le $deadline ]; do
    got=$(colour_at "$1" "$2")
    [ "$got" = "$3" ] && return 0
    sleep 0.1
  done
  fail "pixel ($1,$2) is '$got', expected '$3'"
}

# wait_drawn X Y SECONDS: until the screen pixel is no longer white (a box's frame is drawn).
wait_drawn() {
  local deadline=$((SECONDS + $3)) got
  while [ $SECONDS -le $deadline ]; do
    got=$(colour_at "$1" "$2")
    [ -n "$got" ] && [ "$got" != "255,255,255" ] && return 0
    sleep 0.1
  done
  fail "pixel ($1,$2) stays white"
}

# wait_window TITLE SECONDS: the id of a shown window with that exact title (status 1: none).
wait_window() {
  local id
  id=$(timeout "$2" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$id" ] || return 1
  echo "$id"
}

wait_window_gone() {
  local deadline=$((SECONDS + $2))
  while [ $SECONDS -le $deadline ]; do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "window '$1' still shown after $2 s"
}

# Clicks into a secondary window at a place of its body in twips (below the 375-twip strip).
click_body() {  # click_body WINDOW LEFT TOP
  eval "$(xdotool getwindowgeometry --shell "$1")"
  click $((X + $(px "$2"))) $((Y + $(px 375) + $(px "$3")))
}

type_text() { xdotool type --delay 15 "$1"; }

# The inside of the answer box (its frame and the crosshair at its corner left out) as FILE.
answer_crop() {
  local x y
  read -r x y <<<"$(box_colour_probe "${ANS[@]}")"
  import -window root -crop "$(($(px $BOX_W) - 16))x$(($(px $BOX_H) - 8))+$((x + 4))+$((y))" +repage "$1"
}

# ---- the run ---------------------------------------------------------------------------------
step "start the program"
"$TABULIX" >tabulix.log 2>&1 &
PID=$!
locate_main || fail "the main window did not appear"
# The start page's dark panel at the left of the document area.
wait_colour $((MX + DOC_X + 5)) $((MY + DOC_Y + 200)) "64,64,64" 15
shot start-page

step "close the tip of the day"
TIP=$(wait_window "Tip of the Day" 10) || fail "no window 'Tip of the Day'"
click_body "$TIP" 5610 2827  # "Continue"
wait_window_gone "Tip of the Day" 5

step "new scheme"
click_doc 4560 667  # "New Scheme"
# The canvas's tool strip (dark) between the tool images and the switches.
CANVAS_PROBE_X=$((MX + DOC_X + 260))
CANVAS_PROBE_Y=$((MY + DOC_Y + 50))
wait_colour "$CANVAS_PROBE_X" "$CANVAS_PROBE_Y" "64,64,64" 10
shot new-scheme

# Boxes go where the background was last pressed; each lands with its corner there.
IN1=(2040 2400)
IN2=(2040 3000)
ANS=(2040 3600)
BOX_W=1215
BOX_H=375
place() {  # place TOOL_LEFT LEFT TOP: press the background, then click the tool image
  click_doc "$2" "$3"
  click_doc $(($1 + 322)) $((90 + 322))
}
box_colour_probe() {  # the pixel a little inside a box's top-left corner
  echo "$((MX + DOC_X + $(px "$1") + 4)) $((MY + DOC_Y + $(px "$2") + 4))"
}

frame_probe() {  # the pixel on a box's left frame line
  echo "$((MX + DOC_X + $(px "$1"))) $((MY + DOC_Y + $(px "$2") + 8))"
}

step "place input 1"
place 240 "${IN1[@]}"
read -r x y <<<"$(frame_probe "${IN1[@]}")"
wait_drawn "$x" "$y" 5
step "place input 2"
place 240 "${IN2[@]}"
read -r x y <<<"$(frame_probe "${IN2[@]}")"
wait_drawn "$x" "$y" 5
step "place answer 1"
place 1600 "${ANS[@]}"
read -r x y <<<"$(box_colour_probe "${ANS[@]}")"
wait_colour "$x" "$y" "255,192,192" 5
shot boxes-placed

step "open Formula Data from the answer's menu"
click_doc $((ANS[0] + BOX_W / 2)) $((ANS[1] + BOX_H / 2)) 3
sleep 0.3
# The menu: 2 Decimal Places, 4 Decimal Places, Re-Calculate, Formula Data, Copy Answer.
xdotool key --delay 40 Down Down Down Down Return
FD=$(wait_window "Answer 1 Formula Data" 5) || fail "no window 'Answer 1 Formula Data'"
shot formula-data

step "type the formula"
click_body "$FD" 2690 592  # the formula field
type_text "(i1 * i2) + 5"
xdotool key Return
wait_window_gone "Answer 1 Formula Data" 5
shot formula-entered

step "type the inputs"
click_doc $((IN1[0] + BOX_W / 2)) $((IN1[1] + BOX_H / 2))
type_text "12"
click_doc $((IN2[0] + BOX_W / 2)) $((IN2[1] + BOX_H / 2))
type_text "34"
sleep 0.3
shot values-typed
answer_crop answer-typed.png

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
answer_crop answer-reopened.png
# The reopened answer shows what it showed before the save, pixel for pixel ...
differ=$(compare -metric AE -fuzz 5% answer-typed.png answer-reopened.png answer-diff.png 2>&1)
[ "$differ" = 0 ] || fail "the reopened answer box differs from the saved one in $differ pixels (answer-diff.png)"
# ... and that is the number 413. The digits are small: OCR reads them enlarged and in black and
# white at a few thresholds; one exact reading is enough, a wrong number never reads as 413.
readings=()
for threshold in 50 55 60; do
  convert answer-reopened.png -colorspace Gray -resize 400% -threshold "$threshold%" -bordercolor white \
    -border 20 "answer-ocr-$threshold.png"
  readings+=("$(tesseract "answer-ocr-$threshold.png" - --psm 7 -c tessedit_char_whitelist=0123456789.- 2>/dev/null |
    tr -d ' \n')")
done
echo "e2e: the answer box reads: ${readings[*]}"
[[ " ${readings[*]} " == *" 413 "* ]] || fail "the answer box does not read 413 (OCR: ${readings[*]})"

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
eval "$(xdotool getwindowgeometry --shell "$MAIN")"
click_main $((WIDTH - $(px 900) + $(px 157))) $(px 337)  # the top bar's "X"
for _ in $(seq 50); do
  kill -0 "$PID" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$PID" 2>/dev/null && fail "the program did not quit"
wait "$PID"
status=$?
[ $status -eq 0 ] || fail "the program exited with status $status"
PID=""
echo "e2e: passed"
