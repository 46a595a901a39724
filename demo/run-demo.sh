#!/usr/bin/env bash
# Sets up the demo environment on a fresh Debian 12 machine (as root) and runs the unattended
# backup of the profile "Büro" from its task file:
#
#   demo/run-demo.sh
#
# DEMO_SIZE     total size of the profiles' data files (default 300M; K, M, G suffixes)
# DEMO_JOBS     parallel compile jobs (default: all cores)
# DEMO_PASSWORD archive password; without it one is made on the first run and kept in
#               build/demo/demo-password (readable by root only)
#
# A second run keeps the build, the prefix and the data files, writes the environment again and
# makes a new backup (the task file keeps three).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/win64
# The demo user lives in a Wine prefix of its own, so that the tests' prefix stays without an
# Outlook set-up.
winedir=$root/build/demo
size=${DEMO_SIZE:-300M}
jobs=${DEMO_JOBS:-$(nproc)}
wine=("$root/scripts/wine.sh")

step() { printf '\n== %s\n' "$*"; }

step "Pakete und Gebietsschema"
bash "$root/scripts/setup-machine.sh"

step "Übersetzen (win64)"
cd "$root"
cmake --preset win64 >/dev/null
cmake --build --preset win64 -j"$jobs" --target zentrova-cli zentrova-demo outlook_double_16

step "Wine starten"
"${wine[@]}" start "$winedir"
trap '"${wine[@]}" stop "$winedir" >/dev/null 2>&1 || true' EXIT
demo=$build/demo/zentrova-demo.exe
cli=$build/src/cli/zentrova-cli.exe

step "Datendateien und Firefox-Datenbanken ($size)"
# The program names the files as Windows paths; winepath turns them into Linux paths.
mapfile -t lines < <("${wine[@]}" run "$winedir" "$demo" files | tr -d '\r')
paths=()
for line in "${lines[@]}"; do paths+=("${line##*$'\t'}"); done
mapfile -t unix < <("${wine[@]}" run "$winedir" winepath.exe -u "${paths[@]}")
[ ${#unix[@]} -eq ${#lines[@]} ] || { echo "winepath gave ${#unix[@]} paths for ${#lines[@]}" >&2; exit 1; }
for i in "${!lines[@]}"; do
  printf '%s\t%s\n' "${lines[$i]%$'\t'*}" "${unix[$i]}"
done | python3 "$root/demo/make-data-files.py" "$size"

step "Benutzerumgebung schreiben"
password_file=$winedir/demo-password
if [ -n "${DEMO_PASSWORD:-}" ]; then
  password=$DEMO_PASSWORD
else
  if [ ! -s "$password_file" ]; then
    (umask 077 && python3 -c 'import secrets; print(secrets.token_urlsafe(12))' >"$password_file")
  fi
  password=$(cat "$password_file")
fi
ZENTROVA_DEMO_PASSWORD=$password "${wine[@]}" run "$winedir" "$demo" create | tr -d '\r' | tee "$winedir/demo-create.txt"
task=$(sed -n 's/^Aufgabendatei: //p' "$winedir/demo-create.txt")

step "Unbeaufsichtigte Sicherung"
set +e
"${wine[@]}" run "$winedir" "$cli" backup "$task" | tr -d '\r' | tee "$winedir/demo-backup.txt"
status=${PIPESTATUS[0]}
set -e

step "Ergebnis"
# The command ends with "Sicherungsdatei: C:\..." and "Bericht: C:\..."; show both path forms.
while IFS= read -r line; do
  label=${line%%: *}
  windows=$(printf '%s' "${line#*: }" | sed 's/^ *//')
  linux=$(realpath -m "$("${wine[@]}" run "$winedir" winepath.exe -u "$windows" </dev/null | tr -d '\r')")
  printf '%s\n  Windows: %s\n  Linux:   %s\n' "$label" "$windows" "$linux"
done < <(grep -E '^(Sicherungsdatei|Bericht): +[A-Za-z]:\\' "$winedir/demo-backup.txt" | tail -n 2 || true)
if [ -n "${DEMO_PASSWORD:-}" ]; then
  echo "Archivpasswort: aus DEMO_PASSWORD"
else
  echo "Archivpasswort: in $password_file"
fi
[ "$status" -eq 0 ] || echo "Die Sicherung ist nicht gelungen (Rückgabewert $status)." >&2
exit "$status"
