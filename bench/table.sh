#!/usr/bin/env bash
# The whole table in one run: memory against the bare Qt program, CPU and wake-ups at idle with
# the music off and on, the CPU of the SoundFont's load, start-up to the first frame in pairs
# against the bare Qt program (all cores, one core, two cores; wall time and CPU), the memory of
# the game while the monkey plays it, and the soak's pace on one worker.
#
#   bench/table.sh [BUILD_DIR] [SECONDS] [RUNS] [MONKEY_MINUTES] [SOAK_HOURS]
#                  (defaults: build/qt-release, 30, 20, 15, 1000000)
#
# Uses the platform Qt picks (set QT_QPA_PLATFORM=offscreen, or DISPLAY for a real display).
# Any benchmark that fails makes this fail, with no table.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/qt-release}
seconds=${2:-30}
runs=${3:-20}
monkeyMinutes=${4:-15}
soakHours=${5:-1000000}

field() { grep -o "$1 [0-9.]*" <<<"$2" | awk '{print $2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

bare=$("$build/bench/bench_bare_qt" --hold "$seconds")
silent=$("$build/bench/bench_idle_cpu" "$seconds" silent)
quiet=$("$build/bench/bench_idle_cpu" "$seconds" quiet)
music=$("$build/bench/bench_idle_cpu" "$seconds" music)
startup=$("$root/bench/startup.sh" "$build" "$runs")
monkey=$("$root/bench/monkey_memory.sh" "$build" "$monkeyMinutes")
# The soak on one core, as scripts/soak runs it; its CPU split into user and kernel time.
soakCore=${STARTUP_ONE_CORE:-5}
soak=$({
  TIMEFORMAT='soak-cpu %U %S'
  time taskset -c "$soakCore" "$build/tylvaren_soak" "$soakHours" 1 1 2>/dev/null
} 2>&1) || { echo "table: the soak failed: $soak" >&2; exit 1; }
soakRate=$(grep -o '= [0-9]* game hours per second' <<<"$soak" | awk '{print $2}')
[ -n "$soakRate" ] || { echo "table: the soak printed no pace: $soak" >&2; exit 1; }
soakKernel=$(awk '/^soak-cpu/ {printf "%.1f", 100 * $3 / ($2 + $3)}' <<<"$soak")
soakPerCpu=$(awk -v h="$soakHours" '/^soak-cpu/ {printf "%.0f", h / ($2 + $3)}' <<<"$soak")

audio_wakeups() { grep -o 'audio [0-9.]*' <<<"$1" | awk '{print $2}'; }
echo "| measure | figure | reference |"
echo "|---|---|---|"
printf '| resident memory in play, sound on | %s MB RSS (%s x bare Qt), %s MB USS | bare Qt %s MB RSS, %s MB USS; silent game %s MB RSS |\n' \
  "$(field rss-mb "$music")" "$(ratio "$(field rss-mb "$music")" "$(field rss-mb "$bare")")" \
  "$(field uss-mb "$music")" "$(field rss-mb "$bare")" "$(field uss-mb "$bare")" \
  "$(field rss-mb "$silent")"
printf '| CPU at idle, music switched off | %s %% of a core, %s wake-ups/s (%s of them audio) | silent game %s %%, %s wake-ups/s |\n' \
  "$(field idle-cpu-percent "$quiet")" "$(field wakeups-per-s "$quiet")" "$(audio_wakeups "$quiet")" \
  "$(field idle-cpu-percent "$silent")" "$(field wakeups-per-s "$silent")"
printf '| CPU at idle, music on | %s %% of a core, %s wake-ups/s | |\n' \
  "$(field idle-cpu-percent "$music")" "$(field wakeups-per-s "$music")"
printf '| CPU burnt while the SoundFont loads | %s s; %s s in the first 4 s | silent game %s s in the first 4 s |\n' \
  "$(field sound-load-cpu-s "$music")" "$(field first-4s-cpu-s "$music")" \
  "$(field first-4s-cpu-s "$silent")"
# The three series of startup.sh, in order: all cores, one core, two cores.
startRow() {  # series number, program
  awk -v n="$1" -v p="$2" '/paired runs$/ {k++} k == n && $1 == p' <<<"$startup"
}
wallRatio() { startRow "$1" "$2" | grep -o 'x bare median [0-9.]* ([0-9.-]*)' | head -1 |
  awk '{print $4, $5}'; }
cpuRatio() { startRow "$1" "$2" | grep -o 'cpu x bare median [0-9.]* ([0-9.-]*)' |
  awk '{print $5, $6}'; }
for n in 1 2 3; do
  printf '| start-up to first frame, %s | %s x bare Qt (median of %s pairs, spread %s) | silent game %s x |\n' \
    "$(awk -v n="$n" '/paired runs$/ {k++; if (k == n) {sub(/:.*/, ""); print}}' <<<"$startup")" \
    "$(wallRatio "$n" tylvaren | awk '{print $1}')" "$runs" \
    "$(wallRatio "$n" tylvaren | awk '{print $2}' | tr -d '()')" \
    "$(wallRatio "$n" silent | awk '{print $1}')"
done
for n in 1 2 3; do
  printf '| CPU to the first frame, %s | %s x bare Qt (spread %s) | silent game %s x |\n' \
    "$(awk -v n="$n" '/paired runs$/ {k++; if (k == n) {sub(/:.*/, ""); print}}' <<<"$startup")" \
    "$(cpuRatio "$n" tylvaren | awk '{print $1}')" \
    "$(cpuRatio "$n" tylvaren | awk '{print $2}' | tr -d '()')" \
    "$(cpuRatio "$n" silent | awk '{print $1}')"
done
printf '| resident memory, %s min of the monkey | %s | anonymous: %s |\n' "$monkeyMinutes" \
  "$(sed -n 's/^monkey-rss-mb //p' <<<"$monkey")" "$(sed -n 's/^monkey-anon-mb //p' <<<"$monkey")"
printf '| the same, medians of a minute | %s | |\n' "$(sed -n 's/^monkey-median-mb //p' <<<"$monkey")"
printf '| soak, one worker (core %s) | %s game hours/s; kernel %s %% of its CPU | %s game hours per CPU second, %s hours |\n' \
  "$soakCore" "$soakRate" "$soakKernel" "$soakPerCpu" "$soakHours"
