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
[ ${#sizes[@]} -gt 0 ] || sizes=(1 5)
notepad="$build/bin/Notepad"
[ -x "$notepad" ] || notepad=$(find "$build" -name Notepad -type f -perm -u+x | head -n 1)
[ -x "$notepad" ] || { echo "notepad_idle.sh: Notepad is not built in $build" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One spell: Notepad started on the file, the focus awaited, the processor
# time of the spell printed in seconds.
cat >"$work/spell.sh" <<'EOF'
set -euo pipefail
file="$1" notepad="$2" seconds="$3"
"$notepad" "$file" &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true' EXIT
name=$(basename "$file")
for _ in $(seq 600); do
  active=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -oE '0x[0-9a-f]+' || true)
  if [ -n "$active" ] && [ "$active" != 0x0 ] && xprop -id "$active" WM_NAME 2>/dev/null | grep -q "$name"; then
    break
  fi
  sleep 0.1
done
xprop -id "$active" WM_NAME | grep -q "$name" || { echo "the window did not get the focus" >&2; exit 1; }
sleep 3
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f\n", t / hz }'
EOF

printf '%-6s %s\n' MiB "processor s in ${seconds} s idle, with the focus"
for mib in "${sizes[@]}"; do
  file="$work/long_${mib}.txt"
  python3 - "$file" "$mib" <<'EOF'
import sys
piece = 'Солнце в Овне, Луна в Раке; Меркурий ретроградный. '.encode('cp1251')
size = int(sys.argv[2]) << 20
with open(sys.argv[1], 'wb') as f:
    f.write((piece * (size // len(piece) + 1))[:size])
EOF
  used=$(ORVALIS_X_SCREEN=1280x1024 "$src/tools/x_session.sh" bash "$work/spell.sh" "$file" "$notepad" "$seconds")
  printf '%-6s %s\n' "$mib" "$used"
done
