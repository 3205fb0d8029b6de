#!/usr/bin/env bash
# Installs the Debian packages HX builds and runs on; does nothing when they are all present.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6sql6-psql qt6-qpa-plugins libgl-dev
  qt6-translations-l10n
  qt6-multimedia-dev
  postgresql postgresql-contrib libpq-dev
  libqpdf-dev qpdf poppler-utils libqrencode-dev fonts-liberation fonts-dejavu-core
  libssl-dev openssl libxml2-dev libxml2-utils libxmlsec1-dev xmlsec1 libcurl4-openssl-dev
  libp11-dev softhsm2
  libzip-dev zlib1g-dev
  libjpeg62-turbo-dev
  libsane-dev sane-utils
  libxlsxwriter-dev
  libshp-dev pxlib-dev libmariadb-dev mariadb-server
  libboost-stacktrace-dev
  libgtest-dev libgmock-dev libbenchmark-dev zbar-tools
  clang libclang-rt-14-dev
  libcpp-httplib-dev
  xvfb xauth
  adwaita-icon-theme
  python3 python3-openpyxl python3-odf
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}" >&2
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

# Another installation may hold the package manager (a fresh system runs its first updates at start, a user may
# have a package tool open): the step waits for it, saying who holds it, rather than failing at once. It gives up
# with the holder named when the lock stays taken for HX_APT_WAIT seconds (30 minutes).
wait_limit=${HX_APT_WAIT:-1800}
wait_step=${HX_APT_WAIT_STEP:-5}
apt_step() {
  local log waited=0 told=0 status holder
  log=$(mktemp)
  while :; do
    status=0
    "${sudo_cmd[@]}" apt-get -o DPkg::Lock::Timeout="$wait_step" "$@" 2>&1 | tee "$log" || status=${PIPESTATUS[0]}
    if [ "$status" -eq 0 ]; then
      rm -f "$log"
      return 0
    fi
    if ! grep -qE 'Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock directory' "$log"; then
      rm -f "$log"
      return "$status"
    fi
    holder=$({ grep -oE 'held by process [0-9]+( \([^)]*\))?' "$log" || true; } | head -n 1 | sed 's/^held by //')
    if [ "$waited" -ge "$wait_limit" ]; then
      echo "install-deps: the package manager is still held${holder:+ by $holder} after ${waited} s; finish that installation and run this again" >&2
      rm -f "$log"
      return "$status"
    fi
    if [ "$told" -eq 0 ] || [ $((waited % 60)) -lt "$wait_step" ]; then
      echo "install-deps: another package installation holds the package manager${holder:+ ($holder)}; waiting for it to finish (${waited} s so far)" >&2
      told=1
    fi
    sleep "$wait_step"
    waited=$((waited + wait_step))
  done
}

apt_step update -q
apt_step install -y -q --no-install-recommends "${missing[@]}"
