# shellcheck shell=bash
# What the Notepad benchmarks (notepad_idle.sh, notepad_print.sh) share;
# sourced, not run.

# The Notepad program of the build folder; stops the calling script when
# none is built there.
Find_Notepad() {
  local notepad="$1/bin/Notepad"
  [ -x "$notepad" ] || notepad=$(find "$1" -name Notepad -type f -perm -u+x | head -n 1)
  [ -x "$notepad" ] || { echo "$(basename "$0"): Notepad is not built in $1" >&2; exit 2; }
  echo "$notepad"
}

# Writes a file of one line of `mib` MiB (a decimal number) in code page
# 1251, without a line end: words with blanks (`words`, a report's
# paragraph) or letters and digits without a blank (`no_blanks`, data).
Write_Long_Line() {
  python3 - "$1" "$2" "${3:-words}" <<'EOF'
import sys
piece = ('Солнце в Овне, Луна в Раке; Меркурий ретроградный. ' if sys.argv[3] == 'words'
         else 'АБВГДЕЖЗИКЛМНОПРСТУФХЦЧШЩЭЮЯабвгдежзиклмнопрстуфхцчшщэюя0123456789').encode('cp1251')
size = int(float(sys.argv[2]) * (1 << 20))
with open(sys.argv[1], 'wb') as f:
    f.write((piece * (size // len(piece) + 1))[:size])
EOF
}

# On a private X server (tools/x_session.sh): starts Notepad on the file in
# the background, ended when the calling script ends, and returns once its
# window has the focus (the window manager's active window) and the first
# layout of the text is done (3 s more). notepad_pid is then its process.
Start_Notepad_With_Focus() {
  local notepad="$1" file="$2" name active=""
  "$notepad" "$file" &
  notepad_pid=$!
  trap 'kill "$notepad_pid" 2>/dev/null; wait "$notepad_pid" 2>/dev/null || true' EXIT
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
}

# The processor time Notepad has taken (user and system), in clock ticks.
Notepad_Ticks() { awk '{ print $14 + $15 }' "/proc/$notepad_pid/stat"; }
