#!/usr/bin/env bash
# Installs with apt-get whatever the build and the tests need and the machine lacks (Debian 12, as root).
# Usage: scripts/install-deps.sh [cli | window | all]   (default all)
#   cli     the native build: tarnwick-cli and the sample replay
#   window  cli, and the Windows build with Wine to show tarnwick.exe
#   all     everything the tests and the packages need
set -euo pipefail

# The fonts give Wine glyphs for players' names: DejaVu for Cyrillic, Greek, Hebrew and Arabic,
# WenQuanYi Micro Hei (1.6 MB) for Chinese and Hangul.
cli=(cmake ninja-build g++ googletest libgtest-dev libbenchmark-dev libexpat1-dev)
window=("${cli[@]}" mingw-w64 wine wine64 fonts-dejavu-core fonts-wqy-microhei)
# The tests: sanitizers and fuzzing (clang), Wine under Xvfb, screenshots, the HTML page in Chromium;
# the packages: zip, NSIS, CPack's DEB with dpkg-shlibdeps, and what tests them (unzip, man, lintian).
all=("${window[@]}" clang libclang-rt-dev xvfb xauth xdotool imagemagick python3 chromium
     zip unzip nsis dpkg-dev man-db bsdextrautils lintian)
case "${1:-all}" in
  cli) packages=("${cli[@]}") ;;
  window) packages=("${window[@]}") ;;
  all) packages=("${all[@]}") ;;
  *) echo "usage: scripts/install-deps.sh [cli | window | all]" >&2; exit 1 ;;
esac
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
