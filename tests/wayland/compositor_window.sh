#!/usr/bin/env bash
# The built program on a real Wayland compositor: a headless sway with one 1600x1000 output, the
# program started with QT_QPA_PLATFORM=wayland and a fresh home, a virtual pointer that drags as
# a person's mouse does, and sway's tree (swaymsg -t get_tree) for where the windows are:
#
#   1. at start the tip of the day is in front of the main window (later in sway's floating
#      stack, focused) and lies wholly on the output; "Continue" closes it;
#   2. a drag of the tip's title strip moves the tip and a drag of the top bar moves the main
#      window, by the drag from the point the compositor takes it over (past the drag distance:
#      the pointer first hops 24 px, which the window does not follow);
#   3. a drag of the left edge and one of the bottom-right corner resize the window by the drag,
#      and the document area and the task bar follow the new size;
#   4. the program printed no warning about window opacity.
#
#   compositor_window.sh TABULIX VIRTUAL_POINTER WORKDIR
#
# sway refuses to run as root: run as root (as CI does), the compositor and every client run as
# the unprivileged user tabulix-test (made by scripts/install-deps; setpriv), from copies of the
# programs and the installation folder in a private folder under /tmp with a private
# XDG_RUNTIME_DIR. The program and sway are stopped by their process ids at the end.
# The config floats the program's windows (app_id = the desktop file name) so that they can be
# moved and resized freely, and draws no borders, so a window's rectangle in the tree is its
# content. A failure names the step and leaves sway's and the program's logs and screenshots
# (grim) in WORKDIR.
set -uo pipefail

TABULIX=$(realpath "$1")
POINTER=$(realpath "$2")
WORK=$3
SOURCE=$(realpath "$(dirname "$0")/../..")
APP_ID=io.github.kestrelworks.Tabulix
TEST_USER=tabulix-test
OUT_W=1600
OUT_H=1000

rm -rf "$WORK"
mkdir -p "$WORK"
WORK=$(realpath "$WORK")
RUN=$(mktemp -d /tmp/tabulix-wayland.XXXXXX)
chmod 755 "$RUN"
SWAY_PID="" APP_PID="" POINTER_PID="" STEP="set up" SHOT=0 EXTRA_ENV=()

# user_command COMMAND...: CMD becomes the command line that runs COMMAND in the test's
# environment, as the test user when root. setpriv and env exec the command, so a command line
# started in the background has the command's own process id.
user_command() {
  CMD=(env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$RUN/home" XDG_RUNTIME_DIR="$RUN/runtime"
    XDG_DATA_HOME="$RUN/home/.local/share" XDG_CONFIG_HOME="$RUN/home/.config" XDG_CACHE_HOME="$RUN/home/.cache"
    LANG=C.UTF-8 "${EXTRA_ENV[@]}" "$@")
  if [ "$(id -u)" = 0 ]; then
    CMD=(setpriv --reuid="$TEST_USER" --regid="$TEST_USER" --init-groups -- "${CMD[@]}")
  fi
}
as_user() {
  user_command "$@"
  "${CMD[@]}"
}

finish() {
  for pid in $POINTER_PID $APP_PID $SWAY_PID; do kill "$pid" 2>/dev/null; done
  for pid in $POINTER_PID $APP_PID $SWAY_PID; do wait "$pid" 2>/dev/null; done
  cp "$RUN"/*.log "$RUN"/*.png "$RUN"/*.json "$WORK"/ 2>/dev/null
  rm -rf "$RUN"
}
trap finish EXIT

shot() {  # shot NAME: the output as NN-NAME.png
  SHOT=$((SHOT + 1))
  as_user timeout 10 grim "$RUN/$(printf '%02d' "$SHOT")-$1.png" 2>>"$RUN/grim.log"
}

fail() {
  echo "wayland: FAILED at step '$STEP': $*" >&2
  shot "failed" 
  tree > "$RUN/tree-at-failure.json" 2>/dev/null
  for log in sway tabulix; do
    echo "--- $log.log (last lines)" >&2
    tail -n 25 "$RUN/$log.log" >&2 2>/dev/null
  done
  echo "wayland: logs, the tree and screenshots are in $WORK" >&2
  exit 1
}

step() {
  STEP=$1
  echo "wayland: $STEP"
}

# ---- the private folder, the user, the compositor ----------------------------------------------
if [ "$(id -u)" = 0 ] && ! id "$TEST_USER" >/dev/null 2>&1; then
  echo "wayland: the user $TEST_USER is missing: run scripts/install-deps" >&2
  exit 1
fi
mkdir -p "$RUN/bin" "$RUN/share" "$RUN/home" "$RUN/runtime"
cp "$TABULIX" "$POINTER" "$RUN/bin/"
# Next to bin/, share/tabulix is the installation folder the program reads (the tips file).
cp -r "$SOURCE/data/install" "$RUN/share/tabulix"
# Sanitizer builds: the leak checker's suppressions, readable by the test user.
for name in ASAN_OPTIONS UBSAN_OPTIONS; do
  [ -n "${!name:-}" ] && EXTRA_ENV+=("$name=${!name}")
done
if [ -n "${LSAN_OPTIONS:-}" ]; then
  options=$LSAN_OPTIONS
  if [[ $options =~ suppressions=([^:]*) ]] && [ -r "${BASH_REMATCH[1]}" ]; then
    cp "${BASH_REMATCH[1]}" "$RUN/lsan.supp"
    options=${options/${BASH_REMATCH[1]}/$RUN/lsan.supp}
  fi
  EXTRA_ENV+=("LSAN_OPTIONS=$options")
fi
cat > "$RUN/sway.config" <<EOF
xwayland disable
output HEADLESS-1 mode ${OUT_W}x${OUT_H} position 0 0
default_border none
default_floating_border none
focus_follows_mouse no
for_window [app_id="$APP_ID"] floating enable
EOF
chmod -R a+rX "$RUN"
if [ "$(id -u)" = 0 ]; then
  chown -R "$TEST_USER:" "$RUN/home" "$RUN/runtime"
  chown "$TEST_USER:" "$RUN"  # sway, grim and the program write their files here
fi
chmod 700 "$RUN/runtime"
cd "$RUN" || exit 1

step "start sway"
EXTRA_ENV+=(WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1)
user_command sway -c "$RUN/sway.config"
"${CMD[@]}" >"$RUN/sway.log" 2>&1 &
SWAY_PID=$!
for _ in $(seq 100); do
  SOCK=$(ls "$RUN"/runtime/sway-ipc.*.sock 2>/dev/null | head -n 1)
  DISPLAY_NAME=$(cd "$RUN/runtime" && ls wayland-? 2>/dev/null | head -n 1)
  [ -n "$SOCK" ] && [ -n "$DISPLAY_NAME" ] && break
  kill -0 "$SWAY_PID" 2>/dev/null || fail "sway ended at once"
  sleep 0.1
done
[ -n "${SOCK:-}" ] && [ -n "${DISPLAY_NAME:-}" ] || fail "sway made no sockets in 10 s"
EXTRA_ENV+=(SWAYSOCK="$SOCK" WAYLAND_DISPLAY="$DISPLAY_NAME")
swaymsg_() { as_user timeout 10 swaymsg "$@"; }
for _ in $(seq 50); do
  swaymsg_ -t get_version >/dev/null 2>&1 && break
  sleep 0.1
done
swaymsg_ -t get_version >/dev/null 2>&1 || fail "sway does not answer"

# The program's windows in stacking order (sway keeps floating windows bottom to top), one JSON
# object per line: name, focused, x, y, width, height.
tree() { swaymsg_ -t get_tree; }
windows() {
  tree | jq -c --arg app "$APP_ID" '.. | objects | select(.type? == "floating_con" and .app_id == $app)
    | {name, focused, x: .rect.x, y: .rect.y, width: .rect.width, height: .rect.height}'
}
MAIN='.name | startswith("Tabulix")'
main_window() { windows | jq -c "select($MAIN)"; }
# wait_for JQ_TEST SECONDS WHAT: until some window matches.
wait_for() {
  local deadline=$((SECONDS + $2))
  while [ $SECONDS -le $deadline ]; do
    [ -n "$(windows | jq -c "select($1)")" ] && return 0
    sleep 0.1
  done
  fail "$3 (windows: $(windows | tr '\n' ' '))"
}
field() { jq -r ".$2" <<<"$1"; }
# wait_rect JQ_TEST X Y W H WHAT: until the window that matches has that rectangle (sway applies
# a new size once the program has drawn it).
wait_rect() {
  local deadline=$((SECONDS + 5)) got
  while [ $SECONDS -le $deadline ]; do
    got=$(windows | jq -r "select($1) | \"\\(.x) \\(.y) \\(.width) \\(.height)\"")
    [ "$got" = "$2 $3 $4 $5" ] && return 0
    sleep 0.1
  done
  fail "$6: the window is at '$got', expected $2 $3 $4 $5"
}
pointer() {  # pointer STEP...: the virtual pointer plays the steps
  as_user timeout 30 "$RUN/bin/$(basename "$POINTER")" "$OUT_W" "$OUT_H" "$@" >>"$RUN/pointer.log" 2>&1 ||
    fail "the pointer failed"
}
# drag STEP...: the pointer plays the steps of a drag whose press the program hands over to the
# compositor; the steps hold at "until:$GO" until the program has logged the hand-over, so the
# compositor starts the move or resize before the pointer goes on, however busy the machine is.
HANDED=0
GO="$RUN/go"
drag() {
  HANDED=$((HANDED + 1))
  rm -f "$GO"
  user_command timeout 60 "$RUN/bin/$(basename "$POINTER")" "$OUT_W" "$OUT_H" "$@"
  "${CMD[@]}" >>"$RUN/pointer.log" 2>&1 &
  POINTER_PID=$!
  local deadline=$((SECONDS + 20))
  while [ "$(grep -c 'goes to the' "$RUN/tabulix.log")" -lt "$HANDED" ]; do
    [ $SECONDS -le $deadline ] || fail "the program handed no move or resize to the compositor"
    sleep 0.05
  done
  touch "$GO"
  wait "$POINTER_PID" || fail "the pointer failed"
  POINTER_PID=""
}
# The last stretch of a resize, pixel by pixel with pauses: the size the compositor sends last is
# then the only one in flight (Qt can answer a quick run of new sizes with the one before last).
settle() { echo "wait:300 move:$(($1 + 1)),$2 wait:300 move:$1,$2 wait:300"; }

# ---- 1. start-up: the tip in front --------------------------------------------------------------
step "start the program"
EXTRA_ENV+=(QT_QPA_PLATFORM=wayland QT_FONT_DPI=96 QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1
  QT_LOGGING_RULES=tabulix.window.debug=true)
user_command "$RUN/bin/$(basename "$TABULIX")"
"${CMD[@]}" >"$RUN/tabulix.log" 2>&1 &
APP_PID=$!
wait_for '.name == "Tip of the Day"' 30 "no tip of the day"
wait_for '.name | startswith("Tabulix")' 10 "no main window"
sleep 0.5
shot start
windows > "$RUN/start-windows.json"
order=$(jq -r '.name' "$RUN/start-windows.json" | tr '\n' '|')
[ "$order" = "$(jq -r '.name' "$RUN/start-windows.json" | grep '^Tabulix')|Tip of the Day|" ] ||
  fail "the tip is not in front of the main window (bottom to top: $order)"
TIP=$(jq -c 'select(.name == "Tip of the Day")' "$RUN/start-windows.json")
[ "$(field "$TIP" focused)" = true ] || fail "the tip is not focused: $TIP"
tx=$(field "$TIP" x) ty=$(field "$TIP" y) tw=$(field "$TIP" width) th=$(field "$TIP" height)
((tx >= 0 && ty >= 0 && tx + tw <= OUT_W && ty + th <= OUT_H && tw > 0 && th > 0)) ||
  fail "the tip is not wholly on the output: $TIP"

step "drag the tip's title strip"
# A secondary window's strip moves it as the top bar moves the main window.
drag move:$((tx + 100)),$((ty + 12)) wait:150 press move:$((tx + 124)),$((ty + 12)) until:"$GO" wait:100 \
  glide:$((tx + 124 - 120)),$((ty + 12 - 100)),6,40 wait:200 release
wait_rect '.name == "Tip of the Day"' $((tx - 120)) $((ty - 100)) "$tw" "$th" "tip strip drag"
tx=$((tx - 120)) ty=$((ty - 100))

step "close the tip with Continue"
# "Continue": 5610 x 2827 twips into the body, below the 375-twip strip (15 twips a pixel).
pointer move:$((tx + 374)),$((ty + 25 + 188)) wait:100 press release
wait_for '.name | startswith("Tabulix")' 1 "no main window"
for _ in $(seq 50); do
  windows | grep -q '"Tip of the Day"' || break
  sleep 0.1
done
windows | grep -q '"Tip of the Day"' && fail "the tip stays after a click on Continue"

# ---- 2. the top bar moves the window --------------------------------------------------------------
step "drag the top bar"
M=$(main_window)
x=$(field "$M" x) y=$(field "$M" y) w=$(field "$M" width) h=$(field "$M" height)
# On the bar between the last menu caption and the "-" button (113 px from the right).
px=$((x + w - 200)) py=$((y + 24))
DX=-150 DY=90
drag move:$px,$py wait:150 press move:$((px + 24)),$py until:"$GO" wait:100 \
  glide:$((px + 24 + DX)),$((py + DY)),10 wait:200 release wait:200
shot moved
wait_rect "$MAIN" $((x + DX)) $((y + DY)) "$w" "$h" "top bar drag from $x,$y"

# ---- 3. the edges resize it -------------------------------------------------------------------------
step "drag the left edge"
x=$((x + DX)) y=$((y + DY))
drag move:$((x + 2)),$((y + h / 2)) wait:150 press until:"$GO" wait:100 \
  glide:$((x + 2 - 80)),$((y + h / 2)),8,40 $(settle $((x + 2 - 80)) $((y + h / 2))) release
wait_rect "$MAIN" $((x - 80)) "$y" $((w + 80)) "$h" "left edge"
x=$((x - 80)) w=$((w + 80))
step "drag the bottom-right corner"
drag move:$((x + w - 2)),$((y + h - 2)) wait:150 press until:"$GO" wait:100 \
  glide:$((x + w - 2 + 120)),$((y + h - 2 + 70)),8,40 $(settle $((x + w - 2 + 120)) $((y + h - 2 + 70))) release
wait_rect "$MAIN" "$x" "$y" $((w + 120)) $((h + 70)) "bottom-right corner"
w=$((w + 120)) h=$((h + 70))
sleep 0.5
shot resized

step "the window's parts follow the new size"
SHOT_FILE=$(ls "$RUN"/*-resized.png)
colour() {  # colour X Y: "r,g,b" of a pixel of the last screenshot
  convert "$SHOT_FILE" -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p' | head -n 1
}
# The task bar along the bottom, right up to the new right edge: the bars' blue.
[ "$(colour $((x + w - 8)) $((y + h - 12)))" = "17,64,98" ] || fail "no task bar at the new bottom-right corner"
# The start page fills the document area: its dark panel at the left, its page at the right edge.
[ "$(colour $((x + 147 + 5)) $((y + 49 + 200)))" = "64,64,64" ] || fail "no start page panel"
[ "$(colour $((x + w - 8)) $((y + h - 40)))" != "157,157,157" ] ||
  fail "the document area shows the window's grey at the new right edge: the start page did not grow"

step "no warnings about window opacity"
grep -i "opacity" "$RUN/tabulix.log" && fail "the program asked for window opacity"
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended"
echo "wayland: passed"
