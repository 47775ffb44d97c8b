# Sourced by the scripts that run the built program on a display of their own (tests/e2e,
# tests/a11y): `fresh_home WORKDIR` empties WORKDIR, makes a home and the XDG folders inside it
# and exports them, so nothing touches the user's own settings and schemes; WORK becomes the
# absolute path of WORKDIR. The program speaks English there, or TABULIX_TEST_LANGUAGE.
# shellcheck shell=bash
fresh_home() {
  rm -rf "$1"
  mkdir -p "$1/home"
  WORK=$(realpath "$1")
  export HOME="$WORK/home"
  export XDG_DATA_HOME="$HOME/.local/share" XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
  export XDG_RUNTIME_DIR="$WORK/runtime"
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset WAYLAND_DISPLAY SESSION_MANAGER
  # English unless the test asks for another language, whatever the machine's locale.
  export LANGUAGE="${TABULIX_TEST_LANGUAGE:-en}"
}
