#!/usr/bin/env bash
# Speed, ratio and peak memory of the archive engine against Info-ZIP and 7-Zip, on a PST-like
# corpus, in one run:
#   bench/archive-bench.sh [SIZE]        (default 1G; needs build/native and build/win64)
# Prints one line per tool: MB/s (of the uncompressed bytes), ratio and peak resident memory;
# for the win64 build also the memory above the Wine process baseline, and the target ratios.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
size=${1:-1G}
native=$root/build/native/bench/archive_bench
win64=$root/build/win64
cli=$win64/src/cli/zentrova-cli.exe
work=$(mktemp -d /tmp/zn-bench-XXXXXX)
trap '"$root/scripts/wine.sh" stop "$win64" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
[ -x "$native" ] || { echo "build the native preset first" >&2; exit 2; }
[ -f "$cli" ] || { echo "build the win64 preset first" >&2; exit 2; }

corpus=$work/Outlook.pst
python3 "$root/scripts/make-pst-corpus.py" "$corpus" "$size"
bytes=$(stat -c %s "$corpus")
wz() { echo "Z:${1//\//\\}"; }
"$root/scripts/wine.sh" start "$win64" >/dev/null

declare -A secs mem out
# measure NAME OUTPUT COMMAND...: wall time and peak RSS of the command (and its children).
measure() {
  local name=$1 output=$2
  shift 2
  sync
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/err" || { cat "$work/err" >&2; echo "$name failed" >&2; exit 1; }
  local s m
  read -r s m <"$work/time"
  secs[$name]=$s
  mem[$name]=$m
  out[$name]=$([ -n "$output" ] && stat -c %s "$output" 2>/dev/null || echo 0)
  rm -f "$output"
}
cleanup() { rm -rf "$work/x" "$work"/*.zip "$work"/*.zentrova; }

wine_cli=("$root/scripts/wine.sh" run "$win64" "$cli")
echo klein >"$work/klein.txt"
(cd "$work" && zip -q tiny.zip klein.txt)
measure wine-baseline "" "${wine_cli[@]}" archive list "$(wz "$work/tiny.zip")"
for level in 1 5 9; do
  measure "native create -$level" "$work/n.zip" "$native" create $level - "$work/n.zip" "$corpus"
  measure "win64 create -$level" "$work/w.zentrova" "${wine_cli[@]}" archive create --level $level "$(wz "$work/w.zentrova")" "$(wz "$corpus")"
done
measure "native create -5 AES" "$work/n.zip" "$native" create 5 geheim "$work/n.zip" "$corpus"
measure "win64 create -5 AES" "$work/w.zentrova" "${wine_cli[@]}" archive create --level 5 --password geheim "$(wz "$work/w.zentrova")" "$(wz "$corpus")"
measure "zip -5" "$work/i.zip" zip -5 -q -j "$work/i.zip" "$corpus"
# The best deflate encoders packaged in Debian: libdeflate (one thread) and pigz on both cores.
measure "libdeflate-gzip -5" "$work/l.gz" sh -c 'libdeflate-gzip -5 -c "$1" >"$2"' - "$corpus" "$work/l.gz"
measure "pigz -5 -p2" "$work/p.gz" sh -c 'pigz -5 -p 2 -c "$1" >"$2"' - "$corpus" "$work/p.gz"
measure "7zz a -mx=5" "$work/s.zip" 7zz a -tzip -mx=5 -bd "$work/s.zip" "$corpus"
measure "7zz a -mx=5 AES" "$work/s.zip" 7zz a -tzip -mx=5 -mem=AES256 -pgeheim -bd "$work/s.zip" "$corpus"

# Reading: one plain and one encrypted archive of our own at level 5.
"${wine_cli[@]}" archive create --level 5 "$(wz "$work/r.zentrova")" "$(wz "$corpus")" >/dev/null
"${wine_cli[@]}" archive create --level 5 --password geheim "$(wz "$work/a.zentrova")" "$(wz "$corpus")" >/dev/null
cp "$work/r.zentrova" "$work/r.zip"
cp "$work/a.zentrova" "$work/a.zip"
measure "win64 test" "" "${wine_cli[@]}" archive test "$(wz "$work/r.zentrova")"
measure "win64 test AES" "" "${wine_cli[@]}" archive test --password geheim "$(wz "$work/a.zentrova")"
measure "native test" "" "$native" test - "$work/r.zip"
measure "unzip -t" "" unzip -tq "$work/r.zip"
measure "7zz t" "" 7zz t "$work/r.zip"
measure "7zz t AES" "" 7zz t -pgeheim "$work/a.zip"
measure "win64 extract" "" "${wine_cli[@]}" archive extract "$(wz "$work/r.zentrova")" "$(wz "$work/x")"
rm -rf "$work/x"
measure "win64 extract AES" "" "${wine_cli[@]}" archive extract --password geheim "$(wz "$work/a.zentrova")" "$(wz "$work/x")"
rm -rf "$work/x"
measure "native extract" "" "$native" extract - "$work/r.zip" "$work/x"
rm -rf "$work/x"
measure "7zz x" "" 7zz x -y -o"$work/x" "$work/r.zip"
rm -rf "$work/x"

mbs() { awk -v b="$bytes" -v s="${secs[$1]}" 'BEGIN { printf "%7.1f", (s > 0 ? b / s / 1e6 : 0) }'; }
printf '\nCorpus: %s bytes (PST-like), %s cores\n\n' "$bytes" "$(nproc)"
printf '%-22s %8s %8s %10s\n' "run" "MB/s" "ratio" "peak MiB"
for name in "native create -1" "native create -5" "native create -9" "native create -5 AES" \
            "win64 create -1" "win64 create -5" "win64 create -9" "win64 create -5 AES" \
            "zip -5" "libdeflate-gzip -5" "pigz -5 -p2" "7zz a -mx=5" "7zz a -mx=5 AES" \
            "native test" "win64 test" "win64 test AES" "unzip -t" "7zz t" "7zz t AES" \
            "native extract" "win64 extract" "win64 extract AES" "7zz x"; do
  ratio=$(awk -v o="${out[$name]}" -v b="$bytes" 'BEGIN { printf (o > 0 ? "%.3f" : "-"), o / b }')
  printf '%-22s %s %8s %10.1f\n' "$name" "$(mbs "$name")" "$ratio" "$(awk -v m="${mem[$name]}" 'BEGIN{print m/1024}')"
done
base=${mem[wine-baseline]}
ratio() { awk -v a="${secs[$2]}" -v b="${secs[$1]}" 'BEGIN { printf "%.2f", a / b }'; }
printf '\nTargets (win64 under Wine, level 5):\n'
printf '  create vs zip -5:        %sx (>= 4)   size %s x zip (<= 1)\n' "$(ratio "win64 create -5" "zip -5")" \
  "$(awk -v a="${out[win64 create -5]}" -v b="${out[zip -5]}" 'BEGIN { printf "%.4f", a / b }')"
printf '  create vs libdeflate -5: %sx (>= 2)   AES: %sx (>= 2)   vs pigz -p2: %sx\n' \
  "$(ratio "win64 create -5" "libdeflate-gzip -5")" "$(ratio "win64 create -5 AES" "libdeflate-gzip -5")" \
  "$(ratio "win64 create -5" "pigz -5 -p2")"
printf '  create vs 7zz a -mx=5:   %sx (>= 6)\n' "$(ratio "win64 create -5" "7zz a -mx=5")"
printf '  create AES vs zip -5:    %sx (>= 4)   vs 7zz AES: %sx (>= 6)\n' "$(ratio "win64 create -5 AES" "zip -5")" \
  "$(ratio "win64 create -5 AES" "7zz a -mx=5 AES")"
printf '  test vs 7zz t:           %sx (>= 3)   AES: %sx\n' "$(ratio "win64 test" "7zz t")" "$(ratio "win64 test AES" "7zz t AES")"
printf '  extract vs 7zz x:        %sx (>= 2.5)\n' "$(ratio "win64 extract" "7zz x")"
for name in "win64 create -5" "win64 create -5 AES" "win64 test" "win64 extract"; do
  printf '  memory above Wine baseline, %-20s %6.1f MiB (<= 32)\n' "$name:" "$(awk -v m="${mem[$name]}" -v b="$base" 'BEGIN{print (m-b)/1024}')"
done
