#!/usr/bin/env bash
# Runs the Windows build's tests (ctest, through Wine) inside a private Xvfb display and a fresh Wine prefix.
# Usage: scripts/wine-tests.sh [extra ctest arguments]   (build first: cmake --preset mingw && cmake --build --preset mingw)
set -euo pipefail
cd "$(dirname "$0")/.."

source scripts/wine-session.sh

status=0
ctest --test-dir build/mingw --output-on-failure "$@" || status=$?
exit "$status"
