#!/usr/bin/env bash
# Notepad printing a file of one long line (code page 1251, no line end), run
# by hand: the time from Ctrl+P to the whole PDF file the print fallback
# writes (<main>/Output/Print/, no printer: the print service is pointed at
# a socket nobody serves), the processor time Notepad takes meanwhile (user
# and system, from /proc/<pid>/stat), the pages and the file's size. The line
# is words with blanks (a report's paragraph) or letters and digits without a
# blank (data, broken anywhere). Each run is a private Xvfb with openbox
# (tools/x_session.sh); the key is typed through the XTEST extension
# (libXtst, Debian package libxtst6).
#
#   bench/notepad_print.sh [build folder] [MiB...]
#
# Defaults: ./build, 1 MiB. Ctrl+P is typed once the window has the focus
# and a further 3 seconds have passed (the first layout of the line).
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$src/build}" && pwd)
shift $(( $# > 0 ? 1 : 0 ))
sizes=("$@")
source "$src/bench/notepad_run.sh"
notepad=$(Find_Notepad "$build")
[ ${#sizes[@]} -gt 0 ] || sizes=(1)
command -v pdfinfo >/dev/null || { echo "notepad_print.sh: pdfinfo (poppler-utils) is not installed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One print: Notepad started on the file in an empty main folder, the focus
# awaited, Ctrl+P typed; prints the seconds to the file's end, the
# processor seconds, the pages and the file's bytes.
cat >"$work/print.sh" <<'EOF'
set -euo pipefail
file="$1" notepad="$2" main="$3"
source "$4/bench/notepad_run.sh"
cd "$main"
export CUPS_SERVER="$main/no-print-service"
Start_Notepad_With_Focus "$notepad" "$file"
before=$(Notepad_Ticks)
# The time is taken when the key has gone to the server.
start=$(python3 - <<'PY'
import ctypes, time
x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
display = x11.XOpenDisplay(None)
control, p = (x11.XKeysymToKeycode(display, keysym) for keysym in (0xFFE3, ord("p")))
for key, down in ((control, 1), (p, 1), (p, 0), (control, 0)):
    xtst.XTestFakeKeyEvent(display, key, down, 0)
x11.XSync(display, 0)
print(f"{time.time():.6f}")
x11.XCloseDisplay(display)
PY
)
pdf="" ended=""
for _ in $(seq 60000); do
  kill -0 "$notepad_pid" 2>/dev/null || { echo "Notepad ended while printing" >&2; exit 1; }
  # The folder is made when the job begins; the file's last line is written
  # when it ends.
  pdf=$(find "$main/Output/Print" -name '*.pdf' 2>/dev/null | head -n 1 || true)
  if [ -n "$pdf" ]; then
    case "$(tail -c 8 "$pdf")" in *%%EOF*) ended=1 && break ;; esac
  fi
  sleep 0.02
done
end=$(date +%s.%N)
after=$(Notepad_Ticks)
[ -n "$ended" ] || { echo "the PDF file was not ended within 20 minutes" >&2; exit 1; }
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
awk -v s="$start" -v e="$end" -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v pages="$pages" \
  -v bytes="$(stat -c %s "$pdf")" 'BEGIN { printf "%.2f %.2f %d %d\n", e - s, t / hz, pages, bytes }'
EOF

printf '%-4s %-10s %8s %12s %6s %10s\n' MiB line 's' 'processor s' pages 'PDF bytes'
for mib in "${sizes[@]}"; do
  for kind in words no_blanks; do
    file="$work/long_${kind}_${mib}.txt"
    Write_Long_Line "$file" "$mib" "$kind"
    main="$work/main_${kind}_${mib}"
    mkdir -p "$main"
    result=$(ORVALIS_X_SCREEN=1280x1024 "$src/tools/x_session.sh" bash "$work/print.sh" "$file" "$notepad" "$main" "$src")
    read -r seconds cpu pages bytes <<<"$result"
    printf '%-4s %-10s %8s %12s %6s %10s\n' "$mib" "$kind" "$seconds" "$cpu" "$pages" "$bytes"
  done
done
