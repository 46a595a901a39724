#!/usr/bin/env bash
# The whole unattended backup of the demo environment against the archive engine alone and
# against 7-Zip, on the same data files:
#   bench/backup-bench.sh [SIZE]     (default 1G of data files; sets up the demo first)
# Prints MB/s (of the data files' bytes) and peak resident memory. The backup tests its archive
# after writing it, so its reference is the engine's create plus test of the same files.
set -euo pipefail
source "$(dirname "$0")/demo-bench.sh"
demo_bench_setup backup "${1:-1G}"
task=$(sed -n 's/^Aufgabendatei: //p' "$winedir/demo-create.txt")

# The data files of the backed-up profile, as the backup command listed them.
mapfile -t data < <(grep -oE '^[A-Za-z]:\\.*\.(pst|ost)$' "$winedir/demo-backup.txt" | sort -u)
mapfile -t unix < <("${wine[@]}" run "$winedir" winepath.exe -u "${data[@]}" | tr -d '\r')
bytes=0
for f in "${unix[@]}"; do bytes=$((bytes + $(stat -c %s "$f"))); done
measure "backup (write + test)" "${wine[@]}" run "$winedir" "$cli" backup "$task"
measure "engine create" "${wine[@]}" run "$winedir" "$cli" archive create --level 5 --password "$password" \
  "$(wz "$work/e.zentrova")" "${data[@]}"
measure "engine test" "${wine[@]}" run "$winedir" "$cli" archive test --password "$password" "$(wz "$work/e.zentrova")"
measure "7zz a -mx=5 AES" 7zz a -tzip -mx=5 -mem=AES256 -p"$password" -bd "$work/s.zip" "${unix[@]}"

printf '\nData files: %s bytes in %s files, %s cores\n\n' "$bytes" "${#unix[@]}" "$(nproc)"
print_figures "$bytes" "backup (write + test)" "engine create" "engine test" "7zz a -mx=5 AES"
awk -v r="${secs[backup (write + test)]}" -v c="${secs[engine create]}" -v t="${secs[engine test]}" \
  'BEGIN { printf "\nOverhead of the run beyond the engine (create + test): %.1f %% (target < 10 %%)\n", (r / (c + t) - 1) * 100 }'
echo "Peak memory target: under 100 MiB at any data size."
