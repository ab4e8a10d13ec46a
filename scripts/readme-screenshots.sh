#!/usr/bin/env bash
# Takes the README's pictures of tarnwick.exe on the generated sample replay under Wine: the main
# window on the Command Log, on the CPM Graph, and the Map View Player. Run it after a change to
# the window and commit the pictures.
# Usage: bash scripts/readme-screenshots.sh [OUT_FOLDER]   (default docs/; builds first: native and mingw presets)
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-$PWD/docs}"
mkdir -p "$out"

source scripts/wine-session.sh
# Wine's own fonts have Latin, Greek and Cyrillic letters; Chinese and Hangul fall back to the CJK font.
for face in Tahoma "MS Shell Dlg" "MS Shell Dlg 2" "Microsoft Sans Serif" "MS Sans Serif"; do
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$face" /t REG_MULTI_SZ \
    /d 'wqy-microhei.ttc,WenQuanYi Micro Hei' /f >/dev/null 2>&1 || true
done
wineserver -w

# On drive C:, so the status bar shows a short path that stays the same from run to run.
./build/native/tests/tarnwick_sample_replay "$WINEPREFIX/drive_c/sample.rec" >/dev/null
wine build/mingw/app/tarnwick.exe 'C:\sample.rec' >/dev/null 2>&1 &
main=$(timeout 60 xdotool search --sync --name '^Tarnwick [0-9.]+( - .*)?$' | head -n1)
sleep 2

shot() {  # WINDOW FILE: the window's frame as it is on the screen
  eval "$(xdotool getwindowgeometry --shell "$1")"
  import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
  echo "$2"
}
click() {  # WINDOW X Y: a left click at a point of the window's frame (Wine draws the frame itself)
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 1
}

# The first tab ("Chat Log") lies 347 pixels below the frame's top; the arrow keys then walk the
# tabs, whatever width the fonts give their labels.
click "$main" 40 347
xdotool key --window "$main" Right
sleep 1
shot "$main" "$out/screenshot-command-log.png"
xdotool key --window "$main" Right Right
sleep 1
shot "$main" "$out/screenshot-cpm-graph.png"
click "$main" 686 339   # "Open Map View Player"
map=$(timeout 30 xdotool search --sync --name '^Map View Player$' | head -n1)
sleep 1
shot "$map" "$out/screenshot-map-view.png"
