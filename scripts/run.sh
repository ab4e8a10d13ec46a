#!/usr/bin/env bash
# Sets up a Debian 12 machine as needed, builds, and opens a replay: in the desktop program under
# Wine when a display is available, otherwise with tarnwick-cli in the terminal.
# Usage: scripts/run.sh [REPLAY]   (without a replay, a generated sample replay is used)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh >&2
cmake --preset native >/dev/null
cmake --build --preset native >/dev/null

replay="${1:-}"
if [ -z "$replay" ]; then
  replay="$PWD/build/sample.rec"
  ./build/native/tests/tarnwick_sample_replay "$replay"
fi

if [ -n "${DISPLAY:-}" ]; then
  cmake --preset mingw >/dev/null
  cmake --build --preset mingw >/dev/null
  WINEDEBUG=-all exec wine ./build/mingw/app/tarnwick.exe "$(winepath -w "$replay" 2>/dev/null || echo "$replay")"
fi
exec ./build/native/cli/tarnwick-cli info "$replay"
