#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the tool needs.
# Safe to run again: packages already present are left alone.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev libqt6test6 fonts-dejavu-core
  libgtest-dev googletest
  firebird3.0-server firebird3.0-utils libfbclient2 firebird-dev
  libxcb1-dev
  xvfb openbox xdotool wmctrl x11-utils imagemagick dbus dbus-daemon at-spi2-core
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}" >/dev/null
fi
