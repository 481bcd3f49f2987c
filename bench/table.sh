#!/usr/bin/env bash
# The sound and start-up table in one run: memory against the bare Qt program, CPU and wake-ups
# at idle with the music off and on, the CPU of the SoundFont's load, and start-up to the first
# frame in pairs against the bare Qt program.
#
#   bench/table.sh [BUILD_DIR] [SECONDS] [RUNS]    (defaults: build/qt-release, 30, 20)
#
# Uses the platform Qt picks (set QT_QPA_PLATFORM=offscreen, or DISPLAY for a real display).
# Any benchmark that fails makes this fail, with no table.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/qt-release}
seconds=${2:-30}
runs=${3:-20}

field() { grep -o "$1 [0-9.]*" <<<"$2" | awk '{print $2}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }

bare=$("$build/bench/bench_bare_qt" --hold "$seconds")
silent=$("$build/bench/bench_idle_cpu" "$seconds" silent)
quiet=$("$build/bench/bench_idle_cpu" "$seconds" quiet)
music=$("$build/bench/bench_idle_cpu" "$seconds" music)
startup=$("$root/bench/startup.sh" "$build" "$runs")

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
printf '| start-up to first frame | %s x bare Qt (median of %s pairs, spread %s) | silent game %s x |\n' \
  "$(awk '/^tylvaren/ {print $(NF-1)}' <<<"$startup")" "$runs" \
  "$(awk '/^tylvaren/ {print $NF}' <<<"$startup" | tr -d '()')" \
  "$(awk '/^silent/ {print $(NF-1)}' <<<"$startup")"
