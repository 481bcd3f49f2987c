#!/usr/bin/env bash
# Runs a test program with a deadline of its own, below CTest's: past it, every thread's stack
# of every process the test started is printed (gdb), the whole group is ended and the test
# fails. A hang then says where it was, and leaves nothing behind on the shared display.
#
#   deadline.sh SECONDS PROGRAM [ARGS...]
#
# The exit status is the program's own (77 still skips); 124 past the deadline.
set -uo pipefail
if [ $# -lt 2 ]; then
  echo "usage: deadline.sh SECONDS PROGRAM [ARGS...]" >&2
  exit 2
fi
limit=$1
shift

# A group of its own: every process the test starts can be found and ended together.
setsid "$@" &
pid=$!
group=$pid

stacks() {
  local p comm
  echo "deadline: $* ran past ${limit} s; the processes and every thread's stack:" >&2
  ps -o pid,ppid,stat,etime,args -g "$group" >&2 || true
  for p in $(pgrep -g "$group"); do
    comm=$(cat "/proc/$p/comm" 2>/dev/null) || continue
    # The shells and sleeps around the test say nothing that ps has not said.
    case "$(basename "$(readlink "/proc/$p/exe")")" in bash | dash | sh | sleep | timeout) continue ;; esac
    echo "--- process $p ($comm)" >&2
    if command -v gdb >/dev/null; then
      timeout 60 gdb -q -nx -batch -iex 'set auto-load off' -p "$p" -ex 'thread apply all bt' 2>/dev/null |
        grep -v '^\[New LWP\|^\[Thread debugging\|^Using host libthread_db' >&2 ||
        echo "deadline: no stacks of $p (gdb failed)" >&2
    else
      echo "deadline: gdb is not installed: no stacks" >&2
    fi
  done
}

end_group() {
  kill -TERM -- "-$group" 2>/dev/null || return 0
  for _ in $(seq 20); do
    kill -0 -- "-$group" 2>/dev/null || return 0
    sleep 0.1
  done
  kill -KILL -- "-$group" 2>/dev/null || true
}
trap 'end_group' EXIT
trap 'exit 143' TERM INT

SECONDS=0
while kill -0 "$pid" 2>/dev/null; do
  if [ "$SECONDS" -ge "$limit" ]; then
    stacks "$@"
    end_group
    wait "$pid" 2>/dev/null
    echo "deadline: FAILED: $* did not end within ${limit} s" >&2
    exit 124
  fi
  sleep 0.1
done
wait "$pid"
