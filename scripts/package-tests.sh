#!/usr/bin/env bash
# Tests the downloads that scripts/package.sh writes, as a user gets them:
#  - packaging twice gives the same SHA256SUMS;
#  - the zip's tarnwick.exe needs no DLL beyond Windows' own;
#  - under Wine in a fresh prefix: the setup installs silently (files, Start-menu shortcut, Apps &
#    features entry, association), the installed program writes the batch report, the uninstaller
#    leaves nothing of ours behind and gives ".rec" back to the program it named before; in a
#    second fresh prefix without an earlier ".rec" it leaves no ".rec" at all; the zip unpacked
#    into a folder writes the same report and holds the example rules and json.md;
#  - the .deb unpacked with dpkg-deb: tarnwick-cli finds its names in the share folder, the example
#    rules and json.md are in its doc folder and the rules read, man renders its page, the bash
#    completion offers the commands, lintian finds no error.
# Usage: bash scripts/package-tests.sh   (the builds of scripts/package.sh; run by scripts/test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
export LC_ALL=C

failures=0
pass() { echo "ok: $*"; }
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }
check() { local what=$1; shift; if "$@"; then pass "$what"; else fail "$what"; fi; }

version=$(sed -n 's/^project(Tarnwick VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
zip_name="Tarnwick-$version-win64.zip" setup_name="Tarnwick-$version-setup.exe"
deb_name="tarnwick-cli_${version}_amd64.deb"

echo "== Packaging twice"
bash scripts/package.sh >/dev/null
cp dist/SHA256SUMS "$root/build/SHA256SUMS.first"
bash scripts/package.sh >/dev/null
check "packaging twice gives the same SHA256SUMS" cmp -s build/SHA256SUMS.first dist/SHA256SUMS
check "dist holds the five files" test "$(cd dist && ls | sort | tr '\n' ' ')" = \
  "SHA256SUMS $setup_name $zip_name $deb_name "
check "SHA256SUMS matches the files" bash -c "cd dist && sha256sum --quiet -c SHA256SUMS"
check "the README names this version's downloads" bash -c 'for name in "$@"; do
  grep -qF "$name" README.md || { echo "README.md does not name $name" >&2; exit 1; }; done' _ \
  "$zip_name" "$setup_name" "$deb_name" "This is version $version."

source scripts/wine-session.sh
sample="$work/sample.rec"
build/native/tests/tarnwick_sample_replay "$sample" >/dev/null
build/native/cli/tarnwick-cli export "$sample" >/dev/null
mv "$sample.txt" "$work/expected-report.txt"

echo "== Windows zip"
mkdir "$work/zip"
(cd "$work/zip" && unzip -q "$root/dist/$zip_name")
check "the zip holds the program, its names, README.txt, LICENSE.txt, the example rules and json.md" \
  test "$(cd "$work/zip" && ls | sort | tr '\n' ' ')" = \
  "LICENSE.txt README.txt json.md league-rules.example.txt tarnwick.dat tarnwick.exe "
check "the zip's example rules are the README's, with CR LF lines" \
  cmp -s <(tr -d '\r' <"$work/zip/league-rules.example.txt") docs/league-rules.example.txt
check "the zip's README.txt is this version's" grep -q "^Tarnwick $version" "$work/zip/README.txt"
# Windows' own DLLs only: a MinGW runtime DLL beside the program would have to ship too.
imports=$(x86_64-w64-mingw32-objdump -p "$work/zip/tarnwick.exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z' | sort -u)
foreign=$(grep -v -x -E '(kernel32|user32|gdi32|comctl32|comdlg32|shell32|advapi32|winmm|msvcrt|ole32|oleaut32|shlwapi|uxtheme|version|msimg32|ucrtbase|api-ms-win-[a-z0-9-]+)\.dll' <<<"$imports" || true)
check "tarnwick.exe imports only Windows' DLLs (it imports: $(echo $imports))" test -z "$foreign"
cp "$sample" "$work/zip/zip-sample.rec"
(cd "$work/zip" && timeout 120 wine tarnwick.exe zip-sample.rec -x >/dev/null 2>&1) || true
check "the zip's tarnwick.exe writes the batch report" cmp -s "$work/zip/zip-sample.rec.txt" "$work/expected-report.txt"

echo "== Windows setup under Wine"
user_home="$WINEPREFIX/drive_c/users/$(id -un)"
installed="$user_home/AppData/Local/Programs/Tarnwick"
shortcut="$user_home/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Tarnwick.lnk"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnwick'
default_value() { wine reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p'; }
key_exists() { wine reg query "$1" >/dev/null 2>&1; }
# Another program held ".rec" before: the uninstaller must give it back.
wine reg add 'HKCU\Software\Classes\.rec' /ve /d OtherViewer /f >/dev/null 2>&1
timeout 300 wine "dist/$setup_name" /S /CurrentUser >/dev/null 2>&1 || fail "the setup exited with $?"
wineserver -w
check "the setup installs the four files and its uninstaller" test -f "$installed/tarnwick.exe" -a \
  -f "$installed/tarnwick.dat" -a -f "$installed/README.txt" -a -f "$installed/LICENSE.txt" -a -f "$installed/uninstall.exe"
check "the Start-menu shortcut exists" test -f "$shortcut"
check "Apps & features lists Tarnwick $version" test "$(wine reg query "$uninstall_key" /v DisplayVersion 2>/dev/null |
  tr -d '\r' | sed -n 's/.*REG_SZ[[:space:]]*//p')" = "$version"
check "the uninstall entry names the uninstaller" bash -c "wine reg query '$uninstall_key' /v UninstallString 2>/dev/null | grep -q 'uninstall.exe'"
check ".rec opens with Tarnwick" test "$(default_value 'HKCU\Software\Classes\.rec')" = Tarnwick
check "the open command is the program's own" test "$(default_value 'HKCU\Software\Classes\Tarnwick\shell\open\command')" = \
  "\"C:\\users\\$(id -un)\\AppData\\Local\\Programs\\Tarnwick\\tarnwick.exe\" \"%1\""
cp "$sample" "$work/installed-sample.rec"
(cd "$work" && timeout 120 wine "$installed/tarnwick.exe" installed-sample.rec -x >/dev/null 2>&1) || true
check "the installed tarnwick.exe writes the batch report" cmp -s "$work/installed-sample.rec.txt" "$work/expected-report.txt"

timeout 300 wine "$installed/uninstall.exe" /S >/dev/null 2>&1 || fail "the uninstaller exited with $?"
wineserver -w
check "the uninstaller removes the install folder" test ! -e "$installed"
check "the uninstaller removes the shortcut" test ! -e "$shortcut"
check "the uninstaller removes the Apps & features entry" bash -c "! wine reg query '$uninstall_key' >/dev/null 2>&1"
check "the uninstaller removes the program's class" bash -c "! wine reg query 'HKCU\Software\Classes\Tarnwick' >/dev/null 2>&1"
check "the uninstaller gives .rec back to the program it named before" \
  test "$(default_value 'HKCU\Software\Classes\.rec')" = OtherViewer

# A fresh prefix where no program held ".rec": the uninstall must leave no ".rec" naming the class
# it deleted (a key that still holds our value is no empty key).
main_prefix=$WINEPREFIX
export WINEPREFIX="$work/prefix-no-rec"
timeout 300 wineboot -i >"$work/wineboot-no-rec.log" 2>&1 || fail "wineboot of the second prefix exited with $?"
wineserver -w
check "the second fresh prefix has no .rec" bash -c "! wine reg query 'HKCU\Software\Classes\.rec' >/dev/null 2>&1"
timeout 300 wine "dist/$setup_name" /S /CurrentUser >/dev/null 2>&1 || fail "the setup (no earlier .rec) exited with $?"
wineserver -w
check "without an earlier .rec, .rec opens with Tarnwick" test "$(default_value 'HKCU\Software\Classes\.rec')" = Tarnwick
timeout 300 wine "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Tarnwick/uninstall.exe" /S >/dev/null 2>&1 ||
  fail "the uninstaller (no earlier .rec) exited with $?"
wineserver -w
check "without an earlier .rec, the uninstaller leaves no .rec" \
  bash -c "! wine reg query 'HKCU\Software\Classes\.rec' >/dev/null 2>&1"
check "without an earlier .rec, nothing names the Tarnwick class" \
  bash -c "! wine reg query 'HKCU\Software\Classes' /s 2>/dev/null | tr -d '\r' | grep -q 'REG_SZ[[:space:]]*Tarnwick\$'"
wineserver -k 2>/dev/null || true
export WINEPREFIX=$main_prefix

# Wine runs programs elevated: without /CurrentUser the setup installs for all users.
all_users="$WINEPREFIX/drive_c/Program Files/Tarnwick"
all_users_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tarnwick'
timeout 300 wine "dist/$setup_name" /S >/dev/null 2>&1 || fail "the elevated setup exited with $?"
wineserver -w
check "run elevated, the setup installs for all users under Program Files" test -f "$all_users/tarnwick.exe" -a \
  -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Tarnwick.lnk"
check "the all-users install is listed in Apps & features for every user" key_exists "$all_users_key"
timeout 300 wine "$all_users/uninstall.exe" /S >/dev/null 2>&1 || fail "the all-users uninstaller exited with $?"
wineserver -w
check "the all-users uninstaller leaves nothing behind" bash -c "[ ! -e '$all_users' ] &&
  ! wine reg query '$all_users_key' >/dev/null 2>&1 && ! wine reg query 'HKCU\Software\Classes\Tarnwick' >/dev/null 2>&1"

echo "== Linux package"
mkdir "$work/deb"
dpkg-deb -x "dist/$deb_name" "$work/deb"
cli="$work/deb/usr/bin/tarnwick-cli"
check "the package holds tarnwick-cli, its names, manual page, completion and copyright" test -x "$cli" -a \
  -f "$work/deb/usr/share/tarnwick/tarnwick.dat" -a -f "$work/deb/usr/share/man/man1/tarnwick-cli.1.gz" -a \
  -f "$work/deb/usr/share/bash-completion/completions/tarnwick-cli" -a -f "$work/deb/usr/share/doc/tarnwick-cli/copyright"
check "tarnwick-cli --version says $version" test "$("$cli" --version)" = "tarnwick-cli $version"
doc="$work/deb/usr/share/doc/tarnwick-cli"
check "the package holds the example rules" cmp -s "$doc/league-rules.example.txt" docs/league-rules.example.txt
check "the package holds json.md" cmp -s "$doc/json.md" docs/json.md
# Exit code 5: the sample match is flagged (it is no 2v2); 1 would be a rules file that does not read.
check "the packaged example rules read as rules" bash -c "'$cli' check '$doc/league-rules.example.txt' '$work/sample.rec' >/dev/null 2>&1; test \$? -eq 5"
real="$root/../shared/replays/nsv-1v1-semois.rec"
if [ -f "$real" ]; then
  : >"$work/empty.dat"
  "$cli" log "$real" >"$work/shared-names.txt"
  "$cli" log "$real" --data "$work/empty.dat" >"$work/built-in-names.txt"
  "$cli" log "$real" --data "$work/deb/usr/share/tarnwick/tarnwick.dat" >"$work/named-names.txt"
  check "tarnwick-cli names a real replay's commands from the share folder" \
    bash -c "cmp -s '$work/shared-names.txt' '$work/named-names.txt' && ! cmp -s '$work/shared-names.txt' '$work/built-in-names.txt'"
else
  echo "skipped: the real replays are not here"
fi
manual=$(MANWIDTH=80 man -l "$work/deb/usr/share/man/man1/tarnwick-cli.1.gz" 2>"$work/man.err" | col -b)
check "man renders the page without warnings" test ! -s "$work/man.err"
check "the manual page describes every command" bash -c 'for c in info log chat stats graph map json export ids build-order html rename summary check; do
  grep -q "^       $c " <<<"$1" || { echo "no $c" >&2; exit 1; }; done' _ "$manual"
completion=$(bash -c 'source "$1"; COMP_WORDS=(tarnwick-cli su); COMP_CWORD=1; _tarnwick_cli; echo "${COMPREPLY[*]}";
  COMP_WORDS=(tarnwick-cli map r.rec --l); COMP_CWORD=3; _tarnwick_cli; echo "${COMPREPLY[*]}"' _ \
  "$work/deb/usr/share/bash-completion/completions/tarnwick-cli")
check "bash completes commands and a command's options" test "$completion" = $'summary\n--labels'
if command -v lintian >/dev/null; then
  lintian "dist/$deb_name" >"$work/lintian.txt" 2>&1 || true
  cat "$work/lintian.txt"
  check "lintian finds no error" bash -c "! grep -q '^E:' '$work/lintian.txt'"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures package test(s) failed" >&2
  exit 1
fi
echo "All package tests passed"
