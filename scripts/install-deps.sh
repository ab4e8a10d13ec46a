#!/usr/bin/env bash
# Installs with apt-get whatever the build and the tests need and the machine lacks (Debian 12, as root).
set -euo pipefail

# The fonts give Wine glyphs for players' names: DejaVu for Cyrillic, Greek, Hebrew and Arabic,
# WenQuanYi Micro Hei (1.6 MB) for Chinese and Hangul.
packages=(cmake ninja-build g++ clang libclang-rt-dev googletest libgtest-dev libbenchmark-dev libexpat1-dev
          mingw-w64 wine wine64 xvfb xauth xdotool imagemagick python3
          chromium fonts-dejavu-core fonts-wqy-microhei)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
