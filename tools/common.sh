# Shared by run.sh and test.sh: Debian packages and the build.
# Sourced, not run.

ORVALIS_PACKAGES="build-essential cmake ninja-build pkg-config \
 qt6-base-dev libgl-dev libcups2-dev \
 libswe-dev swe-basic-data swe-standard-data \
 libgtest-dev libgmock-dev libbenchmark-dev \
 python3 python3-fontforge fonts-dejavu-core fonts-symbola \
 fonts-liberation2 qt6-translations-l10n \
 libgweather-4-common libgeonames0 libgeonames-common tzdata poppler-utils \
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
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q || return 1
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}" || return 1
}

orvalis_build() {
  local src="$1" build="$2"
  local jobs
  jobs=$(nproc 2>/dev/null || echo 2)
  cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release || return 1
  cmake --build "$build" -j "$jobs" || return 1
}
