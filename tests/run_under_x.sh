#!/usr/bin/env bash
# Runs a program on the display server that scripts/test started; skipped without one.
#
#   run_under_x.sh [--wm] PROGRAM [ARGS...]
#
# With --wm the Openbox window manager runs on that display while the program runs, for tests
# of what a real window manager makes of the game's windows; skipped without Openbox.
[ -n "${TYLVAREN_TEST_DISPLAY:-}" ] || exit 77
export DISPLAY="$TYLVAREN_TEST_DISPLAY" QT_QPA_PLATFORM=xcb
if [ "${1:-}" != "--wm" ]; then
  exec "$@"
fi
shift
command -v openbox >/dev/null && command -v xprop >/dev/null || exit 77

openbox --sm-disable --replace >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null' EXIT
# Managing once the window it names for itself carries its name.
managing() {
  local id
  id=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-f]*') || return 1
  xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null | grep -q Openbox
}
for _ in $(seq 200); do
  managing && break
  kill -0 "$wm" 2>/dev/null || exit 77
  sleep 0.05
done
managing || exit 77
"$@"
