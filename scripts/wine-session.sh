# Sourced by the scripts that run Windows programs: a private Xvfb display and a fresh Wine prefix in
# a temporary folder ($work), both removed when the sourcing script exits.
# After sourcing: DISPLAY, WINEPREFIX (= $work/prefix), WINEDEBUG, WINEARCH, WINEDLLOVERRIDES are set.

# Windows programs get a valid standard input even where the caller closed it (CI may): under Wine
# with standard input closed, the NSIS uninstaller exits with code 2 and removes nothing.
exec </dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/tarnwick-wine.XXXXXX")
xvfb_pid=""
wine_session_cleanup() {
  WINEPREFIX="$work/prefix" wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap wine_session_cleanup EXIT

# -displayfd makes Xvfb choose a free display itself and write its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="   # no Mono or Gecko installer prompts
export WINEARCH=win64

# A fresh prefix that comes up half made (no drive C:, no reg.exe) makes every later wine call fail with a
# bare exit code and nothing printed; so the set-up is checked, tried again in a new prefix, and its log shown.
prefix_ready() {
  [ -f "$WINEPREFIX/system.reg" ] && [ -e "$WINEPREFIX/dosdevices/c:" ] &&
    [ -f "$WINEPREFIX/drive_c/windows/system32/reg.exe" ] &&
    # Xvfb runs no window manager: unmanaged windows spare Wine its wait for one when a window is hidden.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
}
ready=""
for attempt in 1 2 3; do
  wineserver -k 2>/dev/null || true
  rm -rf "$WINEPREFIX"
  timeout 300 wineboot -i >"$work/wineboot.log" 2>&1 || echo "wineboot exited with $?" >>"$work/wineboot.log"
  wineserver -w || true
  if prefix_ready >>"$work/wineboot.log" 2>&1; then
    wineserver -w || true
    ready=yes
    break
  fi
  echo "Wine prefix set-up failed (attempt $attempt of 3); its log:" >&2
  tail -n 30 "$work/wineboot.log" >&2
done
[ -n "$ready" ] || { echo "Could not set up a Wine prefix" >&2; exit 1; }
echo "Wine prefix ready in $WINEPREFIX (display $DISPLAY)"
