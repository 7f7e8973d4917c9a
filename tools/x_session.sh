#!/usr/bin/env bash
# Runs one command on a private X server with a window manager, as a user's
# desktop shows the programs: Xvfb with one screen (800x600 unless
# ORVALIS_X_SCREEN gives another WIDTHxHEIGHT) and openbox, which adds the
# title bar and borders a window's frame is measured with. The tests that
# measure frames run through it (CTest starts it); Xvfb and openbox come
# from the Debian packages xvfb and openbox (tools/common.sh). A server or
# window manager that does not start is an error, not a skipped test.
#
#   tools/x_session.sh command [argument...]
set -euo pipefail
[ $# -ge 1 ] || { echo "x_session.sh: no command given" >&2; exit 2; }
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "x_session.sh: $tool is not installed (tools/common.sh lists its package)" >&2; exit 2; }
done
screen="${ORVALIS_X_SCREEN:-800x600}"

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Waits up to ten seconds, while process <pid> runs, for `test <flag> <file>`.
wait_for() {
  local flag="$1" file="$2" pid="$3"
  for _ in $(seq 200); do
    test "$flag" "$file" && return 0
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  test "$flag" "$file"
}

# The server picks a free display itself and writes its number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
wait_for -s "$work/display" "$xvfb_pid" || { echo "x_session.sh: Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 2; }
export DISPLAY=":$(head -n 1 "$work/display")"

# openbox runs its start-up command once it manages the screen.
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
openbox --sm-disable --startup "touch $work/managed" >"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_for -e "$work/managed" "$wm_pid" || { echo "x_session.sh: openbox did not start:" >&2; cat "$work/openbox.log" >&2; exit 2; }

export QT_QPA_PLATFORM=xcb
set +e
"$@"
status=$?
set -e
exit "$status"
