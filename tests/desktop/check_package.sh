#!/usr/bin/env bash
# Builds the Debian package from the configured build tree, unpacks it into a temporary root
# with `dpkg -x` and checks the installed program there:
#   - the package depends on the Qt libraries it links and on the fonts and xdg-utils, and
#     recommends Qt's Wayland platform plugin;
#   - the programs, the desktop entry, icon, metainfo and file type are where the desktop
#     looks for them, and every file of data/install (samples, tips, manual) is in
#     share/tabulix, unchanged; the German translation is in share/tabulix/translations and the
#     tests' pseudo-translation is not;
#   - the installed tabulix-cli reads a scheme (a shipped sample when there is one);
#   - the installed tabulix, started offscreen with that scheme as its argument, reports
#     share/tabulix of the temporary root as its installation folder, loads the German
#     translation from there under LANGUAGE=de, opens the scheme and is still running when it is
#     stopped.
#   check_package.sh BUILD_DIR SOURCE_DIR APP_ID [CPACK]
set -euo pipefail
build=$(realpath "$1") source=$(realpath "$2") id=$3 cpack=${4:-cpack}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

(cd "$build" && "$cpack" -G DEB -B "$work/out" > "$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/out/*.deb)
echo "package: $(basename "$deb")"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6svg6 fonts-liberation fonts-dejavu-core xdg-utils; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
echo "Recommends: $recommends"
[[ ", $recommends," == *", qt6-wayland"[\ ,]* ]] || fail "Recommends lacks qt6-wayland"

root="$work/root"
dpkg -x "$deb" "$root"
usr="$root/usr"
for file in bin/tabulix bin/tabulix-cli; do
  [ -x "$usr/$file" ] || fail "$file missing or not executable"
done
for file in share/applications/$id.desktop share/icons/hicolor/scalable/apps/$id.svg \
    share/metainfo/$id.metainfo.xml share/mime/packages/$id.xml; do
  [ -f "$usr/$file" ] || fail "$file missing"
done
folder="$usr/share/tabulix"
[ -d "$folder" ] || fail "share/tabulix missing"
(cd "$source/data/install" && find . -type f ! -name .keep) | while read -r file; do
  cmp -s "$source/data/install/$file" "$folder/$file" || fail "share/tabulix/${file#./} missing or different"
done
[ -f "$folder/translations/tabulix_de.qm" ] || fail "share/tabulix/translations/tabulix_de.qm missing"
[ ! -e "$folder/translations/tabulix_qaa.qm" ] || fail "the pseudo-translation is installed"

# A scheme to open: a shipped sample when the package has one, else the test fixture.
scheme=$(find "$folder" -maxdepth 1 -iname '*.tbx' | sort | head -n 1)
if [ -z "$scheme" ]; then
  scheme="$work/Plan.Tbx"
  for ext in "" 2 3; do cp "$source/tests/fixtures/schemes/Plan.Tbx$ext" "$scheme$ext"; done
fi
echo "scheme: $scheme"

home="$work/home"
mkdir -p "$home"
export HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

"$usr/bin/tabulix-cli" dump "$scheme" > "$work/dump.txt" || fail "installed tabulix-cli cannot read $scheme"

status=0
LANGUAGE=de QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="tabulix.app.info=true" QT_MESSAGE_PATTERN="%{message}" \
  timeout 6 "$usr/bin/tabulix" "$scheme" > "$work/gui.log" 2>&1 || status=$?
cat "$work/gui.log"
[ "$status" = 124 ] || fail "installed tabulix ended early with status $status"
grep -qxF "installation folder: $folder/" "$work/gui.log" || fail "installation folder is not $folder/"
grep -qxF "translation: $folder/translations/tabulix_de.qm" "$work/gui.log" || fail "the German translation was not loaded"
grep -qxF "opened scheme: $scheme" "$work/gui.log" || fail "the scheme given as argument did not open"
echo "ok"
