#!/usr/bin/env bash
# The scheme file type: after the desktop's mime database is built from our definition alone,
# "*.tbx" maps to our type without the case-sensitive flag (so Plan.Tbx, plan.tbx and PLAN.TBX
# all match), and the desktop entry opens that type and every other type the definition has.
#   check_mime.sh UPDATE_MIME_DATABASE MIME_XML DESKTOP_FILE
set -euo pipefail
update=$1 definition=$2 entry=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/mime/packages"
cp "$definition" "$root/mime/packages/"
"$update" "$root/mime" > "$root/update.log" 2>&1 || { cat "$root/update.log"; exit 1; }
types=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$definition")
[ -n "$types" ] || { echo "no mime type in $definition"; exit 1; }
type=$(head -n 1 <<<"$types")  # the scheme file's, first
line=$(grep -F ":$type:*.tbx" "$root/mime/globs2") || { echo "no *.tbx glob for $type:"; cat "$root/mime/globs2"; exit 1; }
if [[ $line == *:cs* ]]; then echo "glob is case-sensitive: $line"; exit 1; fi
opened=$(sed -n 's/^MimeType=//p' "$entry")
while read -r t; do
  [[ ";$opened" == *";$t;"* ]] || { echo "$entry does not open $t (MimeType=$opened)"; exit 1; }
done <<<"$types"
echo "ok: $line; opens $opened"
