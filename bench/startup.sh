#!/usr/bin/env bash
# Start-up to the first frame: the game against a bare Qt window with as many widgets
# (bench_bare_qt), and the game without its sound engine (bench_tylvaren_silent) against the same;
# on all cores, then pinned to one core and to two (taskset), where work hidden on spare cores
# comes back onto the critical path.
#
#   bench/startup.sh [BUILD_DIR] [RUNS]     (defaults: build/qt-release, 20)
#   STARTUP_ONE_CORE=5 STARTUP_TWO_CORES=5,6 (the defaults) choose the cores pinned to.
#
# Each program prints "first-frame-ms <n>" (from process start as the kernel records it, 10 ms
# steps) and leaves at once. The runs are paired: bare, game, silent, bare, game, silent, ...,
# so that a machine that speeds up or slows down weighs on both sides of each pair alike. For
# each pair this takes the ratio of the wall times (start to exit, which is the first frame) and
# of the CPU times (user and system, all threads), and prints the median ratios with their
# spread, and the medians of the figures. A run that prints no first frame fails the whole
# benchmark.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/qt-release}
runs=${2:-20}
one=${STARTUP_ONE_CORE:-5}
two=${STARTUP_TWO_CORES:-5,6}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
# "fast" leaves right after the first frame, so the wall time is the time to the first frame.
export TYLVAREN_QUIT_AFTER_FIRST_FRAME=fast

. "$root/scripts/lib/stats.sh"
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / (b > 0 ? b : 0.001)}'; }

# Runs one program once, under the given prefix (a taskset or nothing); prints
# "<wall-ms> <first-frame-ms> <cpu-ms>".
once() {
  local t0 t1 out frame cpu
  t0=$(date +%s%N)
  out=$({ TIMEFORMAT='cpu-s %U %S'; time "$@" 2>&1 >/dev/null; } 2>&1) ||
    { echo "startup: $* failed: $out" >&2; exit 1; }
  t1=$(date +%s%N)
  frame=$(grep -o 'first-frame-ms [0-9]*' <<<"$out" | awk '{print $2}')
  [ -n "$frame" ] || { echo "startup: $* printed no first frame" >&2; exit 1; }
  cpu=$(grep -o 'cpu-s [0-9.]* [0-9.]*' <<<"$out" | awk '{printf "%.0f", 1000 * ($2 + $3)}')
  echo "$(((t1 - t0) / 1000)) $frame $cpu" | awk '{printf "%.1f %s %s\n", $1 / 1000, $2, $3}'
}

bare=$build/bench/bench_bare_qt
game=$build/tylvaren
silent=$build/bench/bench_tylvaren_silent
for p in "$bare" "$game" "$silent"; do
  [ -x "$p" ] || { echo "startup: $p is not built" >&2; exit 1; }
  "$p" >/dev/null 2>&1 || true  # warm the file cache (and the game's cache of drawn pictures)
done

# One series of paired runs under a prefix; prints its three rows.
series() {
  local label=$1
  shift
  local -a bw bf bc gw gf gc sw sf sc gr sr gcr scr
  local i r
  for ((i = 0; i < runs; i++)); do
    r=$(once "$@" "$bare")
    read -r w f c <<<"$r"
    bw+=("$w") bf+=("$f") bc+=("$c")
    r=$(once "$@" "$game")
    read -r w f c <<<"$r"
    gw+=("$w") gf+=("$f") gc+=("$c")
    r=$(once "$@" "$silent")
    read -r w f c <<<"$r"
    sw+=("$w") sf+=("$f") sc+=("$c")
    gr+=("$(ratio "${gw[i]}" "${bw[i]}")") sr+=("$(ratio "${sw[i]}" "${bw[i]}")")
    gcr+=("$(ratio "${gc[i]}" "${bc[i]}")") scr+=("$(ratio "${sc[i]}" "${bc[i]}")")
  done
  [ ${#gw[@]} -eq "$runs" ] && [ ${#sw[@]} -eq "$runs" ] ||
    { echo "startup: only ${#gw[@]} of $runs pairs ran" >&2; exit 1; }
  echo "$label: $runs paired runs"
  row bare-qt "${bw[*]}" "${bf[*]}" "${bc[*]}" "" ""
  row tylvaren "${gw[*]}" "${gf[*]}" "${gc[*]}" "${gr[*]}" "${gcr[*]}"
  row silent "${sw[*]}" "${sf[*]}" "${sc[*]}" "${sr[*]}" "${scr[*]}"
}

row() {  # name, wall times, first frames, CPU times, wall ratios and CPU ratios (or "")
  local name=$1 walls=$2 frames=$3 cpus=$4 ratios=$5 cpuRatios=$6
  printf '%-9s wall-ms median %6s   first-frame-ms median %4s   cpu-ms median %4s' "$name" \
    "$(tr ' ' '\n' <<<"$walls" | median)" "$(tr ' ' '\n' <<<"$frames" | median)" \
    "$(tr ' ' '\n' <<<"$cpus" | median)"
  if [ -n "$ratios" ]; then
    printf '   x bare median %s (%s)   cpu x bare median %s (%s)' \
      "$(tr ' ' '\n' <<<"$ratios" | median)" "$(tr ' ' '\n' <<<"$ratios" | spread)" \
      "$(tr ' ' '\n' <<<"$cpuRatios" | median)" "$(tr ' ' '\n' <<<"$cpuRatios" | spread)"
  fi
  echo
}

echo "platform $QT_QPA_PLATFORM"
series "all cores"
series "one core ($one)" taskset -c "$one"
series "two cores ($two)" taskset -c "$two"
