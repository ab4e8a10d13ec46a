#!/usr/bin/env bash
# Starts tarnwick.exe on a replay inside a private Xvfb display and saves a PNG of its main window.
# Usage: scripts/screenshot.sh [REPLAY] [OUT.png]   (builds: mingw preset; without REPLAY, the native sample replay)
set -euo pipefail
cd "$(dirname "$0")/.."

out="${2:-$PWD/build/screenshot.png}"
work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-shot.XXXXXX")
replay="${1:-$work/sample.rec}"
if [ -z "${1:-}" ]; then ./build/native/tests/tarnwick_sample_replay "$replay"; fi

xvfb_pid="" app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 1 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
wineboot -i >/dev/null 2>&1 || true
wineserver -w
# Wine's own fonts have Latin, Greek and Cyrillic letters; for Chinese and Hangul in players' names
# the window's fonts fall back to the CJK font that scripts/install-deps.sh installs.
for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "MS Sans Serif"; do
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$face" /t REG_MULTI_SZ \
    /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null 2>&1 || true
done
wineserver -w

wine build/mingw/app/tarnwick.exe "$(winepath -w "$replay")" >/dev/null 2>&1 &
app_pid=$!
window=$(timeout 60 xdotool search --sync --name '^Tarnwick [0-9.]+( - .*)?$' | head -n1)
sleep 2  # let the first paint finish; this is a picture for people, not a test
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "$out"
