#!/usr/bin/env bash
# Sets up a Debian 12 machine as needed, builds both builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

echo "== Native build: core, tarnwick-cli and the core's tests"
cmake --preset native
cmake --build --preset native
ctest --preset native

echo "== Sanitizer build: the same tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize
cmake --build --preset sanitize
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize

echo "== Fuzz targets, one minute each"
bash scripts/fuzz.sh 60

echo "== Windows build (MinGW-w64): tarnwick.exe and the shell's tests under Wine"
cmake --preset mingw
cmake --build --preset mingw
bash scripts/wine-tests.sh

echo "== Packages: the downloads of scripts/package.sh, tried as a user gets them (Wine, dpkg-deb, man)"
bash scripts/package-tests.sh
