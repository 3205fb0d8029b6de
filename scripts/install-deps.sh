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
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
