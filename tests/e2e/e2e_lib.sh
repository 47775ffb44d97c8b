# The helpers of the end-to-end scripts (save_reopen.sh, crash_recover.sh), sourced by them
# with their own arguments: TABULIX TABULIX_CLI WORKDIR.
#
# Sourcing it sets up a fresh home under WORKDIR and runs the calling script again on a virtual
# X display at 96 dpi (15 twips a pixel); inside, it gives the steps' bookkeeping (screenshots
# NN-step.png, a failure that names the step and shows the program's log) and the places of the
# program's own layout in twips.
# shellcheck shell=bash
TABULIX=$(realpath "$1")
CLI=$(realpath "$2")
WORK=$3
for program in "$TABULIX" "$CLI"; do
  [ -x "$program" ] || { echo "e2e: $program is not a program" >&2; exit 1; }
done

if [ "${TABULIX_E2E_INSIDE:-}" != 1 ]; then
  source "$(dirname "${BASH_SOURCE[0]}")/../support/fresh_home.sh"
  fresh_home "$WORK"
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


# ---- the program ------------------------------------------------------------------------------

# start_program LOG: starts the program (PID), finds its main window, waits for the start page.
# start_program LOG [FILE]: the program, with a scheme file to open when given; it waits for the
# start page (or, with a file, the scheme's canvas).
start_program() {
  local log=$1
  shift
  "$TABULIX" "$@" >>"$log" 2>&1 &
  PID=$!
  locate_main || fail "the main window did not appear"
  CANVAS_PROBE_X=$((MX + DOC_X + 260))
  CANVAS_PROBE_Y=$((MY + DOC_Y + 50))
  if [ $# = 0 ]; then
    # The start page's dark panel at the left of the document area.
    wait_colour $((MX + DOC_X + 5)) $((MY + DOC_Y + 200)) "64,64,64" 15
  else
    # The canvas's tool strip.
    wait_colour "$CANVAS_PROBE_X" "$CANVAS_PROBE_Y" "64,64,64" 15
  fi
}

close_tip() {
  local tip
  tip=$(wait_window "Tip of the Day" 10) || fail "no window 'Tip of the Day'"
  click_body "$tip" 5610 2827  # "Continue"
  wait_window_gone "Tip of the Day" 5
}

new_scheme() {
  click_doc 4560 667  # "New Scheme"
  # The canvas's tool strip (dark) between the tool images and the switches.
  wait_colour "$CANVAS_PROBE_X" "$CANVAS_PROBE_Y" "64,64,64" 10
}

# Boxes go where the background was last pressed; each lands with its corner there.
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
place_input() {  # place_input LEFT TOP
  local x y
  place 240 "$1" "$2"
  read -r x y <<<"$(frame_probe "$1" "$2")"
  wait_drawn "$x" "$y" 5
}
place_answer() {  # place_answer LEFT TOP
  local x y
  place 1600 "$1" "$2"
  read -r x y <<<"$(box_colour_probe "$1" "$2")"
  wait_colour "$x" "$y" "255,192,192" 5
}

# formula_through_menu LEFT TOP FORMULA: the answer box at LEFT TOP gets FORMULA through its
# right-button menu's "Formula Data" (answer 1's dialog).
formula_through_menu() {
  local fd
  click_doc $(($1 + BOX_W / 2)) $(($2 + BOX_H / 2)) 3
  sleep 0.3
  # The menu: 2 Decimal Places, 4 Decimal Places, Re-Calculate, Formula Data, Copy Answer.
  xdotool key --delay 40 Down Down Down Down Return
  fd=$(wait_window "Answer 1 Formula Data" 5) || fail "no window 'Answer 1 Formula Data'"
  shot formula-data
  click_body "$fd" 2690 592  # the formula field
  type_text "$3"
  xdotool key Return
  wait_window_gone "Answer 1 Formula Data" 5
}

type_into_box() {  # type_into_box LEFT TOP TEXT
  click_doc $(($1 + BOX_W / 2)) $(($2 + BOX_H / 2))
  type_text "$3"
}

# answer_crop LEFT TOP FILE: the inside of the answer box at LEFT TOP (its frame and the
# crosshair at its corner left out).
answer_crop() {
  local x y
  read -r x y <<<"$(box_colour_probe "$1" "$2")"
  import -window root -crop "$(($(px $BOX_W) - 16))x$(($(px $BOX_H) - 8))+$((x + 4))+$((y))" +repage "$3"
}

# ocr_number FILE: what OCR reads in a box picture, at a few thresholds (the digits are small:
# read enlarged and in black and white; one exact reading is enough, a wrong number never reads
# as the expected one).
ocr_number() {
  local readings=() threshold
  for threshold in 50 55 60; do
    convert "$1" -colorspace Gray -resize 400% -threshold "$threshold%" -bordercolor white \
      -border 20 "${1%.png}-ocr-$threshold.png"
    readings+=("$(tesseract "${1%.png}-ocr-$threshold.png" - --psm 7 -c tessedit_char_whitelist=0123456789.- 2>/dev/null |
      tr -d ' \n')")
  done
  echo "${readings[*]}"
}

# quit_program: the top bar's "X"; the program must end by itself with status 0.
quit_program() {
  eval "$(xdotool getwindowgeometry --shell "$MAIN")"
  click_main $((WIDTH - $(px 900) + $(px 157))) $(px 337)
  wait_program_exit
}

# wait_program_exit: after a quit, the program must end by itself within 5 s with status 0.
wait_program_exit() {
  local status
  for _ in $(seq 50); do
    kill -0 "$PID" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$PID" 2>/dev/null && fail "the program did not quit"
  wait "$PID"
  status=$?
  [ $status -eq 0 ] || fail "the program exited with status $status"
  PID=""
}
