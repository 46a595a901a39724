#!/usr/bin/env bash
# Black-box check of zentrova-cli.exe under Wine (CNG crypto, Win32 files) against the outside
# readers, and of our reader against archives that 7-Zip and Info-ZIP wrote.
#   cli_interop.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
src=$1
build=$2
work=$(mktemp -d /tmp/zn-cli-XXXXXX)
trap 'rm -rf "$work"' EXIT
cli() { "$src/scripts/wine.sh" run "$build" "$build/src/cli/zentrova-cli.exe" "$@"; }
win() { echo "Z:${1//\//\\}"; }
fail() { echo "FAILED: $*" >&2; exit 1; }
# Runs a command and looks for a text in its output. The output is taken in full first: a pipe
# into `grep -q` may end before the writer does, which pipefail would count as a failure.
expect() {
  local pattern=$1 what=$2 out
  shift 2
  out=$("$@" 2>&1) || fail "$what (exit code $?): $out"
  grep -q "$pattern" <<<"$out" || fail "$what: $out"
}

mkdir -p "$work/data/Unterordner"
printf 'Hallo Welt\r\n' >"$work/data/a.txt"
: >"$work/data/leer.txt"
python3 "$src/scripts/make-pst-corpus.py" "$work/data/Outlook.pst" 9M 2>/dev/null ||
  head -c 9437184 /dev/urandom >"$work/data/Outlook.pst"
head -c 300000 /dev/urandom >"$work/data/Unterordner/Grüße.bin"
printf '[Zentrova]\r\nVersion=11.20\r\n' >"$work/comment.txt"

# Plain archive: Info-ZIP, Python and 7-Zip read it.
cli archive create --level 5 --comment-file "$(win "$work/comment.txt")" "$(win "$work/plain.zip")" "$(win "$work/data")" >/dev/null
unzip -tq "$work/plain.zip" >/dev/null || fail "unzip -t plain"
python3 -c 'import sys,zipfile; z=zipfile.ZipFile(sys.argv[1]); assert z.testzip() is None; assert z.comment.startswith(b"[Zentrova]")' "$work/plain.zip" || fail "python zipfile"
expect "Everything is Ok" "7zz t plain" 7zz t "$work/plain.zip"

# Encrypted split set: 7-Zip reads it under the .z01 names and gives back the same bytes.
cli archive create --password geheim --split 1000000 "$(win "$work/set.zentrova")" "$(win "$work/data")" >/dev/null
[ -f "$work/set.zentrova001" ] || fail "no volumes"
mkdir "$work/seven"
for v in "$work"/set.zentrova[0-9][0-9][0-9]; do n=${v##*zentrova}; cp "$v" "$work/seven/set.z${n:1}"; done
cp "$work/set.zentrova" "$work/seven/set.zip"
expect "Everything is Ok" "7zz t split AES" 7zz t -pgeheim "$work/seven/set.zip"
7zz x -y -pgeheim -o"$work/seven/out" "$work/seven/set.zip" >/dev/null || fail "7zz x split AES"
diff -r "$work/data" "$work/seven/out/data" || fail "7-Zip gives back other bytes"
if 7zz t -pfalsch "$work/seven/set.zip" >/dev/null 2>&1; then fail "7-Zip took a wrong password"; fi

# Our own list, test and extract of the set, and a wrong password.
expect "Outlook.pst" "list" cli archive list --password geheim "$(win "$work/set.zentrova")"
expect "fehlerfrei" "test" cli archive test --password geheim "$(win "$work/set.zentrova")"
if cli archive test --password falsch "$(win "$work/set.zentrova")" >/dev/null 2>&1; then fail "wrong password accepted"; fi
cli archive extract --password geheim "$(win "$work/set.zentrova")" "$(win "$work/ours")" >/dev/null
diff -r "$work/data" "$work/ours/data" || fail "extract gives back other bytes"

# Archives of other writers: 7-Zip with AES-256, Info-ZIP with deflate.
(cd "$work" && 7zz a -tzip -mem=AES256 -pgeheim seven-aes.zip data >/dev/null && zip -qr infozip.zip data)
expect "fehlerfrei" "7-Zip AES archive" cli archive test --password geheim "$(win "$work/seven-aes.zip")"
cli archive extract "$(win "$work/infozip.zip")" "$(win "$work/iz")" >/dev/null
diff -r "$work/data" "$work/iz/data" || fail "Info-ZIP archive"
echo "1 passed, 0 failed"
