#!/usr/bin/env bash
# The restore of a demo backup against the archive engine's extract of the same archive and
# against 7-Zip:
#   bench/restore-bench.sh [SIZE]     (default 1G of data files; sets up the demo and its backup)
# The restore puts the data files into a folder of its own (--data-folder) and a profile of its
# own, so that the demo user stays as it is. Prints seconds, MB/s (of the data files' bytes) and
# peak resident memory, and the restore's overhead beyond the engine's extract.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size=${1:-1G}
win64=$root/build/win64
winedir=$root/build/demo
cli=$win64/src/cli/zentrova-cli.exe
wine=("$root/scripts/wine.sh")
work=$(mktemp -d /tmp/zn-restore-bench-XXXXXX)
trap '"${wine[@]}" stop "$winedir" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

DEMO_SIZE=$size bash "$root/demo/run-demo.sh" >"$work/demo.log" 2>&1 || { tail -20 "$work/demo.log" >&2; exit 1; }
password=${DEMO_PASSWORD:-$(cat "$winedir/demo-password")}
"${wine[@]}" start "$winedir" >/dev/null
archive=$(grep -E '^Sicherungsdatei: +[A-Za-z]:\\' "$winedir/demo-backup.txt" | tail -1 | sed 's/^Sicherungsdatei: *//' | tr -d '\r')
archive_unix=$(realpath -m "$("${wine[@]}" run "$winedir" winepath.exe -u "$archive" | tr -d '\r')")
wz() { echo "Z:${1//\//\\}"; }

# The data files' bytes, as the archive lists them.
bytes=$("${wine[@]}" run "$winedir" "$cli" archive list --password "$password" "$archive" | tr -d '\r' |
  awk '/\.(pst|ost)( +\(verschlüsselt\))?$/ { gsub(/\./, "", $1); sum += $1 } END { print sum + 0 }')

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

mkdir -p "$work/restore" "$work/extract" "$work/7zz"
measure "restore" "${wine[@]}" run "$winedir" "$cli" restore "$archive" --password "$password" \
  --profile Benchmark --replace --elements Filter --data-folder "$(wz "$work/restore")"
measure "engine extract" "${wine[@]}" run "$winedir" "$cli" archive extract --password "$password" "$archive" \
  "$(wz "$work/extract")"
measure "7zz x" 7zz x -p"$password" -bd -o"$work/7zz" "$archive_unix"

printf '\nData files: %s bytes, %s cores\n\n' "$bytes" "$(nproc)"
printf '%-16s %8s %8s %10s\n' "run" "seconds" "MB/s" "peak MiB"
for name in "restore" "engine extract" "7zz x"; do
  awk -v n="$name" -v s="${secs[$name]}" -v m="${mem[$name]}" -v b="$bytes" \
    'BEGIN { printf "%-16s %8.1f %8.1f %10.1f\n", n, s, b / s / 1e6, m / 1024 }'
done
awk -v r="${secs[restore]}" -v e="${secs[engine extract]}" -v z="${secs[7zz x]}" \
  'BEGIN { printf "\nOverhead of the restore beyond the engine: %.1f %% (target < 10 %%); %.2fx 7zz x (target 1.5x)\n", (r / e - 1) * 100, z / r }'
echo "Peak memory target: under 100 MiB at any data size."
