#!/usr/bin/env bash
# Builds the system, lays out the main folder and starts the shell in it.
#   ./run.sh                 install what is missing, build, lay out, start OrvalisShell
#   ./run.sh --layout-only   install, build and lay out, start nothing
# The main folder is $ORVALIS_HOME, or $HOME/Orvalis.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/tools/common.sh"

layout_only=0
case "${1:-}" in
  --layout-only) layout_only=1 ;;
  "") ;;
  *) echo "usage: $0 [--layout-only]" >&2; exit 2 ;;
esac

main="${ORVALIS_HOME:-$HOME/Orvalis}"
build="${ORVALIS_BUILD:-$here/build}"

orvalis_install_packages
orvalis_build "$here" "$build"
# The layout says what it could not do and goes on; should it stop all the
# same, the programs laid out before are started.
"$here/tools/layout.sh" "$here" "$build" "$main" ||
  echo "The layout of $main did not end: what it laid out before stays" >&2

if [ "$layout_only" -eq 1 ]; then
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: set DISPLAY (or run under Xvfb) to start OrvalisShell. The main folder is laid out in $main." >&2
  exit 1
fi
if [ ! -x "$main/System/OrvalisShell" ]; then
  if [ -x "$build/bin/OrvalisShell" ]; then
    # Built, but the layout could not copy it (it said why).
    echo "OrvalisShell could not be laid out in $main/System (see above): it is laid out at the next start" >&2
  else
    echo "OrvalisShell is not built yet; the main folder is laid out in $main." >&2
  fi
  exit 1
fi
cd "$main"
exec "$main/System/OrvalisShell"
