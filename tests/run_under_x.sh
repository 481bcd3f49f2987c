#!/usr/bin/env bash
# Runs a program on the display server that scripts/test started; skipped without one.
[ -n "${TYLVAREN_TEST_DISPLAY:-}" ] || exit 77
export DISPLAY="$TYLVAREN_TEST_DISPLAY" QT_QPA_PLATFORM=xcb
exec "$@"
