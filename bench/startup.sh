#!/usr/bin/env bash
# Start-up to the first frame: the game against a bare Qt window with as many widgets, and
# against itself without the sound engine (bench_tylvaren_silent).
#
#   bench/startup.sh [BUILD_DIR] [RUNS]     (defaults: build/qt-release, 15)
#
# Each program prints "first-frame-ms <n>" (from process start, as the kernel records it) and
# quits; this runs each RUNS times and prints the median of that figure and of the whole run's
# wall time (start to exit).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/qt-release}
runs=${2:-15}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# "fast" leaves right after the first frame, so the wall time is the time to the first frame.
export TYLVAREN_QUIT_AFTER_FIRST_FRAME=fast

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; print m}'; }

measure() {
  local name=$1; shift
  local frames=() walls=()
  "$@" >/dev/null 2>&1 || true  # warm the file cache
  for ((i = 0; i < runs; i++)); do
    local t0 t1 out
    t0=$(date +%s%N)
    out=$("$@" 2>&1 >/dev/null) || { echo "$name: failed" >&2; exit 1; }
    t1=$(date +%s%N)
    frames+=("$(grep -o 'first-frame-ms [0-9]*' <<<"$out" | awk '{print $2}')")
    walls+=("$(((t1 - t0) / 1000000))")
  done
  printf '%-10s first-frame-ms median %s   wall-ms median %s   (%d runs)\n' "$name" \
    "$(printf '%s\n' "${frames[@]}" | median)" "$(printf '%s\n' "${walls[@]}" | median)" "$runs"
}

measure bare-qt "$build/bench/bench_bare_qt"
measure silent "$build/bench/bench_tylvaren_silent"
measure tylvaren "$build/tylvaren"
