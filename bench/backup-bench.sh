#!/usr/bin/env bash
# The whole unattended backup of the demo environment against the archive engine alone and
# against 7-Zip, on the same data files:
#   bench/backup-bench.sh [SIZE]     (default 1G of data files; sets up the demo first)
# Prints MB/s (of the data files' bytes) and peak resident memory. The backup tests its archive
# after writing it, so its reference is the engine's create plus test of the same files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size=${1:-1G}
win64=$root/build/win64
winedir=$root/build/demo
cli=$win64/src/cli/zentrova-cli.exe
wine=("$root/scripts/wine.sh")
work=$(mktemp -d /tmp/zn-backup-bench-XXXXXX)
trap '"${wine[@]}" stop "$winedir" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

DEMO_SIZE=$size bash "$root/demo/run-demo.sh" >"$work/demo.log" 2>&1 || { tail -20 "$work/demo.log" >&2; exit 1; }
task=$(sed -n 's/^Aufgabendatei: //p' "$winedir/demo-create.txt")
password=${DEMO_PASSWORD:-$(cat "$winedir/demo-password")}
"${wine[@]}" start "$winedir" >/dev/null

# The data files of the backed-up profile, as the backup command listed them.
mapfile -t data < <(grep -oE '^[A-Za-z]:\\.*\.(pst|ost)$' "$winedir/demo-backup.txt" | sort -u)
mapfile -t unix < <("${wine[@]}" run "$winedir" winepath.exe -u "${data[@]}" | tr -d '\r')
bytes=0
for f in "${unix[@]}"; do bytes=$((bytes + $(stat -c %s "$f"))); done
wz() { echo "Z:${1//\//\\}"; }

declare -A secs mem
measure() {
  local name=$1
  shift
  sync
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >"$work/out" 2>&1 || { tail -20 "$work/out" >&2; echo "$name failed" >&2; exit 1; }
  local s m
  read -r s m <"$work/time"
  secs[$name]=$s
  mem[$name]=$m
}

measure "backup (write + test)" "${wine[@]}" run "$winedir" "$cli" backup "$task"
measure "engine create" "${wine[@]}" run "$winedir" "$cli" archive create --level 5 --password "$password" \
  "$(wz "$work/e.zentrova")" "${data[@]}"
measure "engine test" "${wine[@]}" run "$winedir" "$cli" archive test --password "$password" "$(wz "$work/e.zentrova")"
measure "7zz a -mx=5 AES" 7zz a -tzip -mx=5 -mem=AES256 -p"$password" -bd "$work/s.zip" "${unix[@]}"

printf '\nData files: %s bytes in %s files, %s cores\n\n' "$bytes" "${#unix[@]}" "$(nproc)"
printf '%-24s %8s %8s %10s\n' "run" "seconds" "MB/s" "peak MiB"
for name in "backup (write + test)" "engine create" "engine test" "7zz a -mx=5 AES"; do
  awk -v n="$name" -v s="${secs[$name]}" -v m="${mem[$name]}" -v b="$bytes" \
    'BEGIN { printf "%-24s %8.1f %8.1f %10.1f\n", n, s, b / s / 1e6, m / 1024 }'
done
awk -v r="${secs[backup (write + test)]}" -v c="${secs[engine create]}" -v t="${secs[engine test]}" \
  'BEGIN { printf "\nOverhead of the run beyond the engine (create + test): %.1f %% (target < 10 %%)\n", (r / (c + t) - 1) * 100 }'
echo "Peak memory target: under 100 MiB at any data size."
