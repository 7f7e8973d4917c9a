#!/usr/bin/env bash
# Start-up benchmark, run by hand (it needs an X server, so it is no part of
# ./test.sh): lays out a main folder from a build, starts a private Xvfb and
# measures each program's time from exec to its first painted window against
# an empty Qt window built with the same flags (bench/start/).
#
#   bench/first_paint.sh [build folder] [rounds] [program...]
#
# Defaults: ./build, 7 rounds, a window with one line of text
# (bench/start/text_window.cpp), the same at the chart windows' size
# (bench/start/sized_window.cpp), the shell, the text editor and one program
# of each chart tree (18). The person of Client.dat is the sample archive's
# first.
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
rounds=${2:-7}
shift $(( $# > 2 ? 2 : $# ))
programs=("$@")
if [ ${#programs[@]} -eq 0 ]; then
  # The window with one line of text first: what text costs any window;
  # then the same at the chart windows' size: the least a chart window costs.
  programs=("$build/bench/text_window" "$build/bench/sized_window"
            OrvalisShell Notepad Raziz Ruvu PlaceChart Overton Dazuv Ridud CycleOne CycleTwo
            Zavivud Vevedur TransitChart Didudedizivid DayYear BirthTuner CompCouple SynCouple)
fi
for p in first_paint empty_window text_window sized_window; do
  [ -x "$build/bench/$p" ] || { echo "first_paint.sh: $build/bench/$p is not built (xcb-damage missing?)" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "first_paint.sh: Xvfb is not installed (Debian: xvfb)" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

main="$work/main"
bash "$src/tools/layout.sh" "$src" "$build" "$main" >/dev/null
head -n 1 "$main/Archivs/Archiv1" > "$work/Client.dat"
# The registry of the programs stays in the temporary folder.
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# A free display number.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
export DISPLAY=":$n"
unset QT_QPA_PLATFORM

"$build/bench/first_paint" --main "$main" --bin "$main/System" --reference "$build/bench/empty_window" \
  --client "$work/Client.dat" --rounds "$rounds" "${programs[@]}"
