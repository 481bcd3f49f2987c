#!/usr/bin/env bash
# bench/long_run.sh [BUILD_DIR] [MINUTES]: the real program, built for Release, playing on a
# display server of its own for MINUTES of wall time (default 30) with the music on. A player
# types a name, closes the start guide and ticks "Автобюджет" (so that no month-end dialog waits
# for an answer); from then on the game runs by its clock, and every minute the player
# switches the tune from the menu, as a tune is played once and not repeated. Reports the
# resident memory at 1 minute and at the end, and the CPU of the whole run and of the time after
# the first minute. The sound goes through SDL's file driver into a pipe, so the script can see
# the program really played: it fails unless the game got into play, the program lived to the
# end, every tune switch was made on the main window, and the music kept putting sound into the
# output after the first minute.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/qt-release}"
minutes="${2:-30}"
if [ "$minutes" -lt 2 ]; then
  echo "long_run: MINUTES must be at least 2 (the first minute is the settling one)" >&2
  exit 2
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTYLVAREN_TESTS=OFF >/dev/null
nice cmake --build "$build" -j 6 >/dev/null

. "$root/scripts/lib/display.sh"
work="$(mktemp -d)"
display_pid=""
game_pid=""
reader_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$reader_pid" ] && kill "$reader_pid" 2>/dev/null || true
  [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
start_display || { echo "long_run: Xvfb did not start" >&2; exit 1; }

# The program's sound output: bytes that came, and bytes that were not silence.
mkfifo "$work/audio"
python3 - "$work/audio" "$work/audio.count" <<'PY' &
import os, sys
total = loud = 0
with open(sys.argv[1], "rb") as pipe:
    while True:
        block = pipe.read(1 << 16)
        if not block:
            break
        total += len(block)
        loud += len(block) - block.count(0)
        with open(sys.argv[2] + ".new", "w") as out:
            out.write(f"{total} {loud}\n")
        os.replace(sys.argv[2] + ".new", sys.argv[2])
PY
reader_pid=$!

export DISPLAY="$display" QT_QPA_PLATFORM=xcb
# The file driver waits one buffer's time per buffer, as a sound card takes its samples.
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/audio"
"$build/tylvaren" >"$work/program.log" 2>&1 &
game_pid=$!
sleep 4
# A player's name, Enter, then Escape closes the start guide: the clock and tune 1 start.
"$build/tylvaren_keys" d o l g o Return
sleep 2
"$build/tylvaren_keys" Escape
# In play: the main window bears the player's name and the start guide is gone.
in_play() {
  local tree guide
  tree=$(xwininfo -root -tree 2>/dev/null) || return 1
  grep -q '"Байтолов dolgo"' <<<"$tree" || return 1
  guide=$(grep '"Руководство к действию"' <<<"$tree" | awk '{print $1}')
  [ -z "$guide" ] || [[ "$(xwininfo -id "$guide")" == *IsUnMapped* ]]
}
for _ in $(seq 50); do
  in_play && break
  sleep 0.2
done
in_play || { echo "long_run: the game never got past its name entry" >&2; exit 1; }
start=$(date +%s)

# Another of the game's windows on the screen (a dialog the clock raised): keys would go to it.
dialog_up() {
  local id
  for id in $(xwininfo -root -tree | awk '/\("tylvaren"/ && !/"Байтолов dolgo"/ {print $1}'); do
    [[ "$(xwininfo -id "$id" 2>/dev/null)" == *IsViewable* ]] && return 0
  done
  return 1
}
# The menu "Настройки" from the keyboard: Alt reaches the menu bar, Right its second menu, Down
# opens it on "Музыка"; its items are "Музыка", "Звуки", the tune, then "Автобюджет".
settings_item() {
  local downs=("Down")
  for _ in $(seq "$1"); do downs+=("Down"); done
  "$build/tylvaren_keys" Alt_L Right "${downs[@]}" Return
}
settings_item 3  # "Автобюджет"
sleep 1
switches=0

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status"; }
# utime + stime of the process, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game_pid/stat"; }
alive() { kill -0 "$game_pid" 2>/dev/null; }
# How the program ended, once it has.
ended() {
  local status=0
  wait "$game_pid" || status=$?
  game_pid=""
  echo "long_run: the program ended with status $status$( [ "$status" -gt 128 ] && echo " (signal $(( status - 128 )))")" >&2
  cat "$work/program.log" >&2
}
audio_bytes() { cut -d' ' -f1 "$work/audio.count" 2>/dev/null || echo 0; }

sleep 60
alive || { echo "long_run: the program ended in its first minute" >&2; ended; exit 1; }
rss1=$(rss_kb)
cpu1=$(cpu_ticks)
audio1=$(audio_bytes)
t1=$(date +%s)
loud1=$(cut -d' ' -f2 "$work/audio.count" 2>/dev/null || echo 0)
trend="$(awk -v k="$rss1" 'BEGIN {printf "%.1f", k/1024}')"
# A look every ten seconds, so that an early end is reported with its time; the tune switch
# every minute.
for i in $(seq $(( (minutes * 60 - 60) / 10 ))); do
  sleep 10
  alive || { echo "long_run: the program ended after $(( $(date +%s) - start )) s" >&2; ended; exit 1; }
  if [ $(( i % 30 )) -eq 0 ]; then
    trend="$trend $(awk -v k="$(rss_kb)" 'BEGIN {printf "%.1f", k/1024}')"
  fi
  if [ $(( i % 6 )) -eq 0 ]; then
    if dialog_up; then
      echo "long_run: a dialog of the game was up at $(( $(date +%s) - start )) s" >&2
      exit 1
    fi
    settings_item 2  # the tune: "Музон №1" <-> "Музон №2"
    switches=$(( switches + 1 ))
  fi
done
alive || { echo "long_run: the program did not live to the end" >&2; ended; exit 1; }
rss2=$(rss_kb)
cpu2=$(cpu_ticks)
t2=$(date +%s)
sleep 2
read -r audio2 loud < "$work/audio.count" || true
hz=$(getconf CLK_TCK)

awk -v r1="$rss1" -v r2="$rss2" -v c1="$cpu1" -v c2="$cpu2" -v hz="$hz" -v t0="$start" \
    -v t1="$t1" -v t2="$t2" -v a1="$audio1" -v a2="$audio2" -v loud="$loud" -v m="$minutes" 'BEGIN {
  printf "long run: %d minutes of the real program with the music on\n", m
  printf "  RSS at 1 minute %.1f MB, at the end %.1f MB (%+.1f MB)\n", r1/1024, r2/1024, (r2-r1)/1024
  printf "  CPU %.2f %% of one core over the whole run, %.2f %% after the first minute\n",
         100*c2/hz/(t2-t0+6), 100*(c2-c1)/hz/(t2-t1)
  printf "  sound output %.0f MB (%.0f kB/s after the first minute), %.1f MB of it not silence\n",
         a2/1e6, (a2-a1)/1e3/(t2-t1), loud/1e6
}'
echo "  RSS every five minutes from the first, MB: $trend"
echo "  the tune switched $switches times from the menu"
if [ "$audio2" -le "$audio1" ]; then
  echo "long_run: the sound output stopped flowing" >&2
  exit 1
fi
if [ "$loud" -le "$loud1" ]; then
  echo "long_run: the music made no sound after the first minute" >&2
  exit 1
fi
grep -v "XDG_RUNTIME_DIR" "$work/program.log" >&2 || true
