#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite offscreen.
# Exit code 0 only when every test passed.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/tools/common.sh"
build="${ORVALIS_BUILD:-$here/build}"

orvalis_install_packages
orvalis_build "$here" "$build"

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc 2>/dev/null || echo 2)
cd "$build"
ctest --output-on-failure --no-tests=error -j "$jobs"
