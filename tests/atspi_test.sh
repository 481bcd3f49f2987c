#!/usr/bin/env bash
# The game on a real accessibility bus, as a screen reader meets it: a session bus of its own,
# the AT-SPI bus and registry on it, the game on the test display, and a Python screen-reader
# script that finds and presses its controls by name. Skipped (77) with a line saying why when
# something it needs is missing; ends within its own deadline whatever happens.
#
#   atspi_test.sh PROGRAM [SECONDS]
set -u
program="$1"
seconds="${2:-60}"
here="$(cd "$(dirname "$0")" && pwd)"

skip() {
  echo "atspi: skipped: $*"
  exit 77
}
[ -n "${TYLVAREN_TEST_DISPLAY:-}" ] || skip "no test display (TYLVAREN_TEST_DISPLAY unset)"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed"
launcher=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
  [ -x "$l" ] && launcher="$l" && break
done
[ -n "$launcher" ] || skip "at-spi-bus-launcher is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"

if [ "${ATSPI_INSIDE_SESSION:-}" != 1 ]; then
  timeout 10 dbus-run-session -- true >/dev/null 2>&1 || skip "no session bus could be started"
  # A session bus of our own, so the test neither needs nor disturbs one of the machine's.
  ATSPI_INSIDE_SESSION=1 timeout -k 5 "$((seconds + 20))" \
    dbus-run-session -- "$0" "$program" "$seconds" 2>&1 | grep -v "Failed to set fd limit"
  status=${PIPESTATUS[0]}
  if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
    echo "atspi: FAILED: the check passed its deadline of $((seconds + 20)) s"
    exit 1
  fi
  exit "$status"
fi

# Inside the session bus: the accessibility bus, then the game, then the screen reader.
"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  kill "$bus" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  kill -0 "$bus" 2>/dev/null || skip "the accessibility bus did not start"
  sleep 0.05
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null 2>&1 || skip "the accessibility bus did not answer"

# What a screen reader says when it starts: toolkits then open their side of the bus.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:ScreenReaderEnabled \
  variant:boolean:true >/dev/null 2>&1 || skip "the accessibility bus refused to be enabled"

workdir="$(dirname "$program")"
(cd "$workdir" && DISPLAY="$TYLVAREN_TEST_DISPLAY" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
  exec "$program") &
game=$!
timeout -k 5 "$seconds" /usr/bin/python3 "$here/atspi/screen_reader.py" "$seconds"
status=$?
kill -0 "$game" 2>/dev/null || { echo "atspi: FAILED: the game ended under the screen reader"; exit 1; }
exit "$status"
