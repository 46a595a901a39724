# Shared by the benchmarks over the demo environment (sourced, not run):
#   demo_bench_setup NAME SIZE   sets up the demo with SIZE of data files and its backup, starts
#                                its Wine environment; sets root, winedir, cli, wine, work, password
#   measure LABEL COMMAND...     runs COMMAND, keeps seconds and peak resident memory under LABEL
#   print_figures BYTES LABEL... one line per LABEL: seconds, MB/s of BYTES, peak MiB
#   wz PATH                      a Linux path as Wine's Z: path
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
winedir=$root/build/demo
cli=$root/build/win64/src/cli/zentrova-cli.exe
wine=("$root/scripts/wine.sh")
declare -A secs mem

demo_bench_setup() {
  work=$(mktemp -d "/tmp/zn-$1-bench-XXXXXX")
  trap '"${wine[@]}" stop "$winedir" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT
  DEMO_SIZE=$2 bash "$root/demo/run-demo.sh" >"$work/demo.log" 2>&1 || { tail -20 "$work/demo.log" >&2; exit 1; }
  password=${DEMO_PASSWORD:-$(cat "$winedir/demo-password")}
  "${wine[@]}" start "$winedir" >/dev/null
}

wz() { echo "Z:${1//\//\\}"; }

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

print_figures() {
  local bytes=$1 name
  shift
  printf '%-24s %8s %8s %10s\n' "run" "seconds" "MB/s" "peak MiB"
  for name in "$@"; do
    awk -v n="$name" -v s="${secs[$name]}" -v m="${mem[$name]}" -v b="$bytes" \
      'BEGIN { printf "%-24s %8.1f %8.1f %10.1f\n", n, s, b / s / 1e6, m / 1024 }'
  done
}
