#!/usr/bin/env bash
# The resident memory of the game in its real windows while the monkey plays it: the Release
# monkey (games after games in one process, windows opened and closed, saves and loads) on a
# display server of its own for MINUTES, the memory read every ten seconds.
#
#   bench/monkey_memory.sh [BUILD_DIR] [MINUTES] [SEED]    (build/qt-release, 15, 7)
#
# Prints the RSS and the anonymous memory (the heap's share) at two minutes, at the end, and the
# growth in between, with the highest reading; then the same growth between the medians of the
# third minute's readings and of the last minute's. One reading moves by a megabyte or more with
# what happens to be open at that moment (a file dialog, the arcade); a minute's median does not.
# Fails unless the monkey played to the end: a monkey that stopped early (a fault, a crash)
# measured nothing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/qt-release}
minutes=${2:-15}
seed=${3:-7}
monkey=$build/tylvaren_monkey
[ -x "$monkey" ] || { echo "monkey_memory: $monkey is not built" >&2; exit 1; }

. "$root/scripts/lib/display.sh"
. "$root/scripts/lib/stats.sh"
log=$(mktemp)
pid=""
display_pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null || true
  rm -f "$log"
}
trap cleanup EXIT
start_display || { echo "monkey_memory: Xvfb did not start" >&2; exit 1; }

# More events than the minutes can hold: the run ends by the clock.
DISPLAY=$display QT_QPA_PLATFORM=xcb "$monkey" 100000000 "$seed" >"$log" 2>&1 &
pid=$!
read_kb() { awk -v k="$1:" '$1 == k {print $2}' "/proc/$pid/smaps_rollup" 2>/dev/null; }
samples=$((minutes * 6))
((samples >= 24)) || { echo "monkey_memory: MINUTES must be 4 or more" >&2; exit 1; }
rss=() anon=()  # a reading every ten seconds: rss[0] at 10 s, rss[11] at two minutes
for ((i = 1; i <= samples; i++)); do
  sleep 10
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "monkey_memory: the monkey ended after $((i * 10)) s of $((minutes * 60)):" >&2
    tail -5 "$log" >&2
    exit 1
  fi
  r=$(read_kb Rss) a=$(read_kb Anonymous)
  [ -n "$r" ] || { echo "monkey_memory: no memory figures for the monkey" >&2; exit 1; }
  rss+=("$r") anon+=("$a")
done
peak=$(printf '%s\n' "${rss[@]}" | sort -n | tail -1)
awk -v a="${rss[11]} ${anon[11]}" -v b="${rss[-1]} ${anon[-1]}" -v p="$peak" -v m="$minutes" 'BEGIN {
  split(a, x, " "); split(b, y, " ");
  printf "monkey-rss-mb at 2 min %.1f, at %d min %.1f, growth %+.1f (highest %.1f)\n",
    x[1] / 1024, m, y[1] / 1024, (y[1] - x[1]) / 1024, p / 1024;
  printf "monkey-anon-mb at 2 min %.1f, at %d min %.1f, growth %+.1f\n",
    x[2] / 1024, m, y[2] / 1024, (y[2] - x[2]) / 1024 }'
# The third minute's six readings and the last minute's.
middle() { printf '%s\n' "$@" | median; }
awk -v a="$(middle "${rss[@]:12:6}")" -v b="$(middle "${rss[@]: -6}")" \
  -v c="$(middle "${anon[@]:12:6}")" -v d="$(middle "${anon[@]: -6}")" 'BEGIN {
  printf "monkey-median-mb third minute to last: rss %.1f to %.1f, growth %+.1f; anonymous %.1f to %.1f, growth %+.1f\n",
    a / 1024, b / 1024, (b - a) / 1024, c / 1024, d / 1024, (d - c) / 1024 }'
