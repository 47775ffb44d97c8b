#!/usr/bin/env bash
# The file type of a scheme to share in one file, as the desktop tells it: with our definition
# installed into a temporary XDG_DATA_HOME, gio finds the type of a packed .tbxz by its name and,
# renamed without an extension, by its content alone; a plain zip stays a zip. The container
# holds exactly its four entries in order, the mimetype first and stored, and its three files
# are, byte for byte, what saving the same scheme into a data folder writes.
#   check_shared_scheme_type.sh UPDATE_MIME_DATABASE GIO PYTHON3 MIME_XML TABULIX_CLI PLAN_TBX
set -euo pipefail
update=$1 gio=$2 python=$3 definition=$4 cli=$5 plan=$6
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
export HOME=$root/home XDG_DATA_HOME=$root/data GIO_USE_VFS=local
export XDG_DATA_DIRS=${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
mkdir -p "$HOME" "$XDG_DATA_HOME/mime/packages"
cp "$definition" "$XDG_DATA_HOME/mime/packages/"
"$update" "$XDG_DATA_HOME/mime" > "$root/update.log" 2>&1 || { cat "$root/update.log"; exit 1; }
type=application/x-tabulix-shared-scheme

content_type() { "$gio" info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
expect_type() {
  local got
  got=$(content_type "$1")
  [ "$got" = "$2" ] || { echo "$1: content type $got, expected $2"; exit 1; }
  echo "ok: $(basename "$1") is $got"
}

"$cli" pack "$plan" "$root/Plan.tbxz"
cp "$root/Plan.tbxz" "$root/no-extension"
"$python" - "$root/plain.zip" <<'PY'
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("notes.txt", "a plain zip\n")
PY
cp "$root/plain.zip" "$root/plain-no-extension"
expect_type "$root/Plan.tbxz" "$type"
expect_type "$root/no-extension" "$type"
expect_type "$root/plain.zip" application/zip
expect_type "$root/plain-no-extension" application/zip

# The same scheme saved into a data folder as the save dialog saves it: unpacked by the tool.
mkdir -p "$root/Tabulix/resource"
"$cli" unpack "$root/Plan.tbxz" --name Plan --data "$root/Tabulix"
"$python" - "$root" <<'PY'
import os, sys, zipfile
root = sys.argv[1]
with zipfile.ZipFile(os.path.join(root, "Plan.tbxz")) as z:
    infos = z.infolist()
    names = [i.filename for i in infos]
    assert names == ["mimetype", "scheme.Tbx", "scheme.tbx2", "scheme.Tbx3"], names
    assert infos[0].compress_type == zipfile.ZIP_STORED and infos[0].extra == b"", infos[0]
    assert z.read("mimetype") == b"application/x-tabulix-shared-scheme"
    assert z.testzip() is None
    for entry, saved in (("scheme.Tbx", "Plan.Tbx"), ("scheme.tbx2", "resource/Plan.tbx2"),
                         ("scheme.Tbx3", "resource/Plan.Tbx3")):
        with open(os.path.join(root, "Tabulix", saved), "rb") as f:
            assert z.read(entry) == f.read(), f"{entry} differs from {saved}"
print("ok: the four entries in order; the three files as a save into a data folder writes them")
PY
