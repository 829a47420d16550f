#!/usr/bin/env bash
# Installs everything the build, the demo and the tests need, from Debian only.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libwxgtk3.2-dev libgtk-3-dev libxrandr-dev libfreetype-dev libpng-dev zlib1g-dev libasound2-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang clang-format libclang-rt-14-dev
  fonts-liberation2 fonts-dejavu-core
  xvfb openbox metacity fluxbox trayer xdotool x11-utils faketime xcompmgr imagemagick
  valgrind xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -q
$SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
