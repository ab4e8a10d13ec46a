#!/usr/bin/env bash
# Sets up a Debian 12 machine as needed, builds both builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

echo "== Native build: core, tarnwick-cli and the core's tests"
cmake --preset native
cmake --build --preset native
ctest --preset native

echo "== Windows build (MinGW-w64): tarnwick.exe and the shell's tests under Wine"
cmake --preset mingw
cmake --build --preset mingw
bash scripts/wine-tests.sh
