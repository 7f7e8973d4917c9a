#!/usr/bin/env bash
# Notepad left alone with a file of one long line (words in code page 1251,
# no line end), run by hand: the processor time (user and system, from
# /proc/<pid>/stat) the program takes in an idle spell while its window has
# the focus and the caret stands at the start of the line. Each size runs on
# a private Xvfb with openbox (tools/x_session.sh), as a user's desktop
# shows the window.
#
#   bench/notepad_idle.sh [build folder] [seconds] [MiB...]
#
# Defaults: ./build, 10 seconds, 1 and 5 MiB. The spell starts once the
# window has the focus and a further 3 seconds have passed (the first
# layout of the line).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
seconds=${2:-10}
shift $(( $# > 2 ? 2 : $# ))
sizes=("$@")
source "$src/bench/notepad_run.sh"
notepad=$(Find_Notepad "$build")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 5)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One spell: Notepad started on the file, the focus awaited, the processor
# time of the spell printed in seconds.
cat >"$work/spell.sh" <<'EOF'
set -euo pipefail
file="$1" notepad="$2" seconds="$3"
source "$4/bench/notepad_run.sh"
Start_Notepad_With_Focus "$notepad" "$file"
before=$(Notepad_Ticks)
sleep "$seconds"
after=$(Notepad_Ticks)
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f\n", t / hz }'
EOF

printf '%-6s %s\n' MiB "processor s in ${seconds} s idle, with the focus"
for mib in "${sizes[@]}"; do
  file="$work/long_${mib}.txt"
  Write_Long_Line "$file" "$mib" words
  used=$(ORVALIS_X_SCREEN=1280x1024 "$src/tools/x_session.sh" bash "$work/spell.sh" "$file" "$notepad" "$seconds" "$src")
  printf '%-6s %s\n' "$mib" "$used"
done
