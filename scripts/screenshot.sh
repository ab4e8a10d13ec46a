#!/usr/bin/env bash
# Starts tarnwick.exe on a replay inside a private Xvfb display and saves a PNG of its main window.
# Usage: scripts/screenshot.sh [REPLAY] [OUT.png]   (builds: mingw preset; without REPLAY, the native sample replay)
set -euo pipefail
cd "$(dirname "$0")/.."

out="${2:-$PWD/build/screenshot.png}"
source scripts/wine-session.sh
replay="${1:-$work/sample.rec}"
if [ -z "${1:-}" ]; then ./build/native/tests/tarnwick_sample_replay "$replay"; fi

# Wine's own fonts have Latin, Greek and Cyrillic letters; for Chinese and Hangul in players' names
# the window's fonts fall back to the CJK font that scripts/install-deps.sh installs.
for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "MS Sans Serif"; do
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$face" /t REG_MULTI_SZ \
    /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null 2>&1 || true
done
wineserver -w

wine build/mingw/app/tarnwick.exe "$(winepath -w "$replay")" >/dev/null 2>&1 &
window=$(timeout 60 xdotool search --sync --name '^Tarnwick [0-9.]+( - .*)?$' | head -n1)
sleep 2  # let the first paint finish; this is a picture for people, not a test
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out"
echo "$out"
