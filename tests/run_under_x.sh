#!/usr/bin/env bash
# Runs a program on the display server that scripts/test started; skipped without one.
#
#   run_under_x.sh [--wm] PROGRAM [ARGS...]
#
# With --wm the Openbox window manager runs on that display while the program runs, for tests
# of what a real window manager makes of the game's windows; skipped without Openbox.
[ -n "${TYLVAREN_TEST_DISPLAY:-}" ] || exit 77
export DISPLAY="$TYLVAREN_TEST_DISPLAY" QT_QPA_PLATFORM=xcb
# As the program itself draws (see prepareQt): without shared memory every flush of a window
# waits for the server, which on a busy machine makes the tests crawl.
export QT_XCB_NO_MITSHM=1
# No session bus: without an address libdbus (asked by Qt and by SDL) forks to autolaunch one,
# and in a sanitizer build the forked child can stop for good in the sanitizer's allocator,
# whose lock another thread held at the fork; the asking thread then waits on it for ever.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-unix:path=/nonexistent/tylvaren-test-bus}"
if [ "${1:-}" != "--wm" ]; then
  exec "$@"
fi
shift
command -v openbox >/dev/null && command -v xprop >/dev/null || exit 77

# Each test that needs the manager starts its own and ends it, whatever state it is in: one
# left behind would manage, or stall, the windows of every later test on the display. No other
# manager can be running here (the tests that use one take the display in turn).
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
end_wm() {
  kill "$wm" 2>/dev/null || return 0
  for _ in $(seq 20); do
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$wm" 2>/dev/null
  wait "$wm" 2>/dev/null
}
trap end_wm EXIT
# Managing once the window it names for itself carries its name.
managing() {
  local id
  id=$(timeout 10 xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') || return 1
  timeout 10 xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null | grep -q Openbox
}
for _ in $(seq 300); do
  managing && break
  if ! kill -0 "$wm" 2>/dev/null; then
    echo "run_under_x: Openbox ended at once (another window manager on the display?)" >&2
    exit 1
  fi
  sleep 0.05
done
managing || { echo "run_under_x: Openbox did not start managing the display" >&2; exit 1; }
"$@"
