#!/usr/bin/env bash
# A failing monkey run leaves the replay of its game, and the replay fails the same way: a fault
# planted at a game hour stops the monkey in real windows, and the soak's replay of the file
# meets the same fault at an event line, headless.
#
#   monkey_replay_test.sh MONKEY SOAK
set -u
monkey="$1"
soak="$2"
hour=6
out=$(TYLVAREN_PLANTED_FAULT=$hour "$monkey" 100000 31 2>/dev/null)
status=$?
[ "$status" -eq 77 ] && exit 77
echo "$out"
if [ "$status" -ne 1 ]; then
  echo "monkey_replay_test: the monkey ended with $status, not with its fault" >&2
  exit 1
fi
replay=$(echo "$out" | sed -n 's/^  replay: //p' | head -n 1)
if [ -z "$replay" ] || [ ! -s "$replay" ]; then
  echo "monkey_replay_test: the fault names no replay" >&2
  exit 1
fi
again=$(TYLVAREN_PLANTED_FAULT=$hour "$soak" --replay "$replay")
echo "$again"
rm -f "$replay"
# The fault is met at the planted hour, or at once when the monkey loaded a later game first.
fault=$(echo "$out" | grep -oE "planted fault: Total_Hours = [0-9]+, not below $hour" | head -n 1)
if [ -z "$fault" ] || ! echo "$again" | grep -qE "^FAULT replay .*: line [0-9]+: " ||
  ! echo "$again" | grep -qF "$fault"; then
  echo "monkey_replay_test: the replay did not meet the same fault" >&2
  exit 1
fi
