#!/usr/bin/env bash
# Start-up to the first frame: the game against a bare Qt window with as many widgets
# (bench_bare_qt), and the game without its sound engine (bench_tylvaren_silent) against the same.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]     (defaults: build/qt-release, 20)
#
# Each program prints "first-frame-ms <n>" (from process start as the kernel records it, 10 ms
# steps) and leaves at once. The runs are paired: bare, game, silent, bare, game, silent, ...,
# so that a machine that speeds up or slows down weighs on both sides of each pair alike. For
# each pair this takes the ratio of the wall times (start to exit, which is the first frame) and
# prints the median ratio with its spread, and the medians of both figures. A run that prints no
# first frame fails the whole benchmark.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/qt-release}
runs=${2:-20}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# "fast" leaves right after the first frame, so the wall time is the time to the first frame.
export TYLVAREN_QUIT_AFTER_FIRST_FRAME=fast

median() { sort -g | awk '{a[NR]=$1} END {print (NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2}'; }
spread() { sort -g | awk 'NR==1{lo=$1} {hi=$1} END {printf "%s-%s", lo, hi}'; }

# Runs one program once; prints "<wall-ms> <first-frame-ms>".
once() {
  local t0 t1 out frame
  t0=$(date +%s%N)
  out=$("$1" 2>&1 >/dev/null) || { echo "startup: $1 failed: $out" >&2; exit 1; }
  t1=$(date +%s%N)
  frame=$(grep -o 'first-frame-ms [0-9]*' <<<"$out" | awk '{print $2}')
  [ -n "$frame" ] || { echo "startup: $1 printed no first frame" >&2; exit 1; }
  echo "$(((t1 - t0) / 1000)) $frame" | awk '{printf "%.1f %s\n", $1 / 1000, $2}'
}

bare=$build/bench/bench_bare_qt
game=$build/tylvaren
silent=$build/bench/bench_tylvaren_silent
for p in "$bare" "$game" "$silent"; do
  [ -x "$p" ] || { echo "startup: $p is not built" >&2; exit 1; }
  "$p" >/dev/null 2>&1 || true  # warm the file cache
done

declare -a bw bf gw gf sw sf gr sr
for ((i = 0; i < runs; i++)); do
  r=$(once "$bare")
  bw+=("${r% *}") bf+=("${r#* }")
  r=$(once "$game")
  gw+=("${r% *}") gf+=("${r#* }")
  r=$(once "$silent")
  sw+=("${r% *}") sf+=("${r#* }")
  gr+=("$(awk -v a="${gw[i]}" -v b="${bw[i]}" 'BEGIN {printf "%.3f", a / b}')")
  sr+=("$(awk -v a="${sw[i]}" -v b="${bw[i]}" 'BEGIN {printf "%.3f", a / b}')")
done
[ ${#gw[@]} -eq "$runs" ] && [ ${#sw[@]} -eq "$runs" ] ||
  { echo "startup: only ${#gw[@]} of $runs pairs ran" >&2; exit 1; }

row() {  # name, wall times, first frames, ratios (or "")
  local name=$1 walls=$2 frames=$3 ratios=$4
  printf '%-9s wall-ms median %6s   first-frame-ms median %4s' "$name" \
    "$(tr ' ' '\n' <<<"$walls" | median)" "$(tr ' ' '\n' <<<"$frames" | median)"
  if [ -n "$ratios" ]; then
    printf '   x bare median %s (%s)' "$(tr ' ' '\n' <<<"$ratios" | median)" \
      "$(tr ' ' '\n' <<<"$ratios" | spread)"
  fi
  echo
}
echo "platform $QT_QPA_PLATFORM, $runs paired runs"
row bare-qt "${bw[*]}" "${bf[*]}" ""
row tylvaren "${gw[*]}" "${gf[*]}" "${gr[*]}"
row silent "${sw[*]}" "${sf[*]}" "${sr[*]}"
