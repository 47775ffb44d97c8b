#!/usr/bin/env bash
# The program on the real accessibility bus, read as a screen reader reads it.
#
#   atspi_run.sh TABULIX WORKDIR
#
# Starts a D-Bus session of its own (dbus-run-session), a virtual X display (xvfb-run) with
# openbox managing its windows, the AT-SPI bus and registry, and then the program with its
# accessibility bridge always on. atspi_check.py then drives the program with keys (xdotool)
# and reads it through pyatspi. A fresh home under WORKDIR keeps the user's own
# settings and schemes out of it; the program's log is WORKDIR/tabulix.log.
set -euo pipefail
HERE=$(dirname "$(realpath "$0")")
TABULIX=$(realpath "$1")
WORK=$2
[ -x "$TABULIX" ] || { echo "a11y: $TABULIX is not a program" >&2; exit 1; }

if [ "${TABULIX_A11Y_INSIDE:-}" != 1 ]; then
  source "$HERE/../support/fresh_home.sh"
  fresh_home "$WORK"
  unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
  export TABULIX_A11Y_INSIDE=1
  exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x800x24 -dpi 96 -nolisten tcp" \
    bash "$HERE/atspi_run.sh" "$TABULIX" "$WORK"
fi

cd "$WORK"
export QT_QPA_PLATFORM=xcb QT_FONT_DPI=96 QT_ENABLE_HIGHDPI_SCALING=0 QT_SCALE_FACTOR=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
# A window manager gives new windows the keyboard focus, as on a desktop; without one the X
# focus follows the pointer and no window of the program becomes active from keys alone.
openbox >openbox.log 2>&1 &
WM=$!
# The accessibility bus and its registry run before the program starts, as on a desktop: a
# program that starts them itself waits on them while it opens, which a loaded machine can
# stretch past the checks' patience.
timeout 60 /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' ||
  { echo "a11y: the AT-SPI bus and registry did not start" >&2; exit 1; }
"$TABULIX" >tabulix.log 2>&1 &
PID=$!
trap 'kill "$PID" "$WM" 2>/dev/null || true' EXIT
# The system's Python: pyatspi comes from the distribution's package.
status=0
/usr/bin/python3 "$HERE/atspi_check.py" || status=$?
if [ "$status" != 0 ]; then
  import -window root failed.png 2>/dev/null || true
  echo "--- tabulix.log" >&2
  tail -n 40 tabulix.log >&2 || true
  kill -0 "$PID" 2>/dev/null || echo "a11y: the program is no longer running" >&2
  echo "a11y: the screen at the failure is $WORK/failed.png" >&2
fi
exit "$status"
