#!/usr/bin/env bash
# The restore of a demo backup against the archive engine's extract of the same archive and
# against 7-Zip:
#   bench/restore-bench.sh [SIZE]     (default 1G of data files; sets up the demo and its backup)
# The restore puts the data files into a folder of its own (--data-folder) and a profile of its
# own, so that the demo user stays as it is. Prints seconds, MB/s (of the data files' bytes) and
# peak resident memory, and the restore's overhead beyond the engine's extract.
set -euo pipefail
source "$(dirname "$0")/demo-bench.sh"
demo_bench_setup restore "${1:-1G}"
archive=$(grep -E '^Sicherungsdatei: +[A-Za-z]:\\' "$winedir/demo-backup.txt" | tail -1 | sed 's/^Sicherungsdatei: *//' | tr -d '\r')
archive_unix=$(realpath -m "$("${wine[@]}" run "$winedir" winepath.exe -u "$archive" | tr -d '\r')")
# The data files' bytes, as the archive lists them.
bytes=$("${wine[@]}" run "$winedir" "$cli" archive list --password "$password" "$archive" | tr -d '\r' |
  awk '/\.(pst|ost)( +\(verschlüsselt\))?$/ { gsub(/\./, "", $1); sum += $1 } END { print sum + 0 }')

mkdir -p "$work/restore" "$work/extract" "$work/7zz"
measure "restore" "${wine[@]}" run "$winedir" "$cli" restore "$archive" --password "$password" \
  --profile Benchmark --replace --elements Filter --data-folder "$(wz "$work/restore")"
measure "engine extract" "${wine[@]}" run "$winedir" "$cli" archive extract --password "$password" "$archive" \
  "$(wz "$work/extract")"
measure "7zz x" 7zz x -p"$password" -bd -o"$work/7zz" "$archive_unix"

printf '\nData files: %s bytes, %s cores\n\n' "$bytes" "$(nproc)"
print_figures "$bytes" "restore" "engine extract" "7zz x"
awk -v r="${secs[restore]}" -v e="${secs[engine extract]}" -v z="${secs[7zz x]}" \
  'BEGIN { printf "\nOverhead of the restore beyond the engine: %.1f %% (target < 10 %%); %.2fx 7zz x (target 1.5x)\n", (r / e - 1) * 100, z / r }'
echo "Peak memory target: under 100 MiB at any data size."
