#!/usr/bin/env bash
# Sets up a Debian 12 machine as needed, builds what it runs, and opens a replay: in the desktop
# program under Wine when a display is available, otherwise with tarnwick-cli in the terminal.
# Usage: scripts/run.sh [REPLAY]   (without a replay, a generated sample replay is used)
# Progress goes to the standard error; the standard output holds only what tarnwick-cli prints.
set -euo pipefail
cd "$(dirname "$0")/.."

replay="${1:-}"
if [ -n "${DISPLAY:-}" ]; then need=window; else need=cli; fi
echo "== Checking the packages the build needs ($need)" >&2
bash scripts/install-deps.sh "$need" >&2

echo "== Building tarnwick-cli$([ -z "$replay" ] && echo " and the sample replay's maker") (a first build takes a minute or two)" >&2
[ -f build/native/CMakeCache.txt ] || cmake --preset native >/dev/null
targets=(tarnwick-cli)
[ -z "$replay" ] && targets+=(tarnwick_sample_replay)
cmake --build --preset native --target "${targets[@]}" >&2

if [ -z "$replay" ]; then
  replay="$PWD/build/sample.rec"
  ./build/native/tests/tarnwick_sample_replay "$replay" >&2
fi

if [ -n "${DISPLAY:-}" ]; then
  echo "== Building tarnwick.exe (a first build takes a few minutes)" >&2
  [ -f build/mingw/CMakeCache.txt ] || cmake --preset mingw >/dev/null
  cmake --build --preset mingw --target tarnwick >&2
  echo "== Opening $replay in tarnwick.exe under Wine" >&2
  WINEDEBUG=-all exec wine ./build/mingw/app/tarnwick.exe "$(winepath -w "$replay" 2>/dev/null || echo "$replay")"
fi
exec ./build/native/cli/tarnwick-cli info "$replay"
