# Shared by run.sh and test.sh: Debian packages and the build.
# Sourced, not run.

ORVALIS_PACKAGES="build-essential cmake ninja-build pkg-config \
 qt6-base-dev libgl-dev libcups2-dev \
 libswe-dev swe-basic-data swe-standard-data \
 libgtest-dev libgmock-dev libbenchmark-dev \
 python3 python3-fontforge fonts-dejavu-core fonts-symbola \
 fonts-liberation2 qt6-translations-l10n \
 libgweather-4-common libgeonames0 libgeonames-common tzdata poppler-utils hunspell-ru \
 xvfb openbox libxcb-damage0-dev"

orvalis_install_packages() {
  local missing=()
  local p
  for p in $ORVALIS_PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$p")
    fi
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "error: packages are missing and this is not root: ${missing[*]}" >&2
      return 1
    fi
  fi
  # Another installation, or an automatic update, may hold the package
  # manager's locks for a while: install waits for the dpkg locks itself,
  # update does not and is tried again.
  orvalis_apt_waiting $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
  orvalis_apt_waiting $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    -o DPkg::Lock::Timeout="$ORVALIS_APT_LOCK_WAIT" "${missing[@]}" || return 1
}

# How long (seconds) set-up waits for a lock of the package manager that
# another program holds, and the pause between two tries.
ORVALIS_APT_LOCK_WAIT="${ORVALIS_APT_LOCK_WAIT:-300}"
ORVALIS_APT_LOCK_PAUSE="${ORVALIS_APT_LOCK_PAUSE:-10}"

# Runs an apt-get command; while it fails on a lock another program holds,
# tries again after a pause, for ORVALIS_APT_LOCK_WAIT seconds in all. Then
# says which lock is held and how long it waited.
orvalis_apt_waiting() {
  local errors lock status start=$SECONDS
  errors=$(mktemp) || return 1
  while :; do
    status=0
    "$@" 2>"$errors" || status=$?
    cat "$errors" >&2
    [ "$status" -eq 0 ] && break
    # The lock's path stands in apt's message in every language.
    lock=$(grep -oE '/[^[:space:]]*/lock(-frontend)?' "$errors" | head -n 1) || true
    if [ -z "$lock" ]; then
      break
    fi
    if [ $((SECONDS - start)) -ge "$ORVALIS_APT_LOCK_WAIT" ]; then
      echo "error: another program (an installation or an automatic update) still holds the package" \
        "manager's lock $lock; waited $((SECONDS - start)) s for it. Run this again when it has finished." >&2
      break
    fi
    echo "The package manager's lock $lock is held by another program; waiting for it." >&2
    sleep "$ORVALIS_APT_LOCK_PAUSE"
  done
  rm -f "$errors"
  return "$status"
}

orvalis_build() {
  local src="$1" build="$2"
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release || return 1
  cmake --build "$build" -j "$jobs" || return 1
}
