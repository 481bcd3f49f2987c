# Sourced by the scripts that put the game on a display server of their own.
#
# start_display: starts Xvfb and sets `display` (":N") and `display_pid`; returns non-zero if it
# did not take connections within ten seconds (display_pid is then still set, for the caller's
# cleanup). The server picks a free number itself and says which once it takes connections, so
# two scripts started at once never share one server, and a fixed number never clashes with a
# server already running. It does not reset when its last client leaves, so a client never
# connects in the middle of a reset.
start_display() {
  local said
  said="$(mktemp)"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$said" >/dev/null 2>&1 &
  display_pid=$!
  display=""
  for _ in $(seq 100); do
    [ -s "$said" ] && break
    kill -0 "$display_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$said" ] && display=":$(head -n1 "$said")"
  rm -f "$said"
  [ -n "$display" ]
}
