#!/usr/bin/env bash
# scripts/package as after a fresh clone: into an empty build folder, nothing built before. The
# package must be made and hold what the install step takes from the build tree (the programs
# and the German translation). The full check of the package's contents is check_package.sh,
# which runs on the test build tree.
#   package_from_empty.sh [WORKDIR]
set -euo pipefail
source=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$(mktemp -d)}
rm -rf "$work/build" "$work/out"
mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }

TABULIX_TEST_BUILD="$work/build" TABULIX_PACKAGE_DIR="$work/out" bash "$source/scripts/package" > "$work/package.log" 2>&1 ||
  { tail -n 30 "$work/package.log"; fail "scripts/package in an empty build folder"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb in $work/out"
contents=$(dpkg-deb -c "${debs[0]}")
for file in ./usr/bin/tabulix ./usr/bin/tabulix-cli ./usr/share/tabulix/translations/tabulix_de.qm; do
  grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done
echo "package from an empty build folder: $(basename "${debs[0]}")"
rm -rf "$work/build"
