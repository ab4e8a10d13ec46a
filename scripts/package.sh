#!/usr/bin/env bash
# Writes the downloads into dist/: the Windows zip and setup, the Linux package and SHA256SUMS.
#   Tarnwick-VERSION-win64.zip       tarnwick.exe, tarnwick.dat, README.txt, LICENSE.txt,
#                                    league-rules.example.txt, json.md
#   Tarnwick-VERSION-setup.exe       the installer (NSIS)
#   tarnwick-cli_VERSION_amd64.deb   tarnwick-cli, its names, manual page, bash completion, the example
#                                    rules and json.md (CPack)
#   SHA256SUMS
# The same commit gives the same bytes: every file is dated SOURCE_DATE_EPOCH (the last commit's
# time unless set) and archives list their entries in a fixed order.
# Usage: bash scripts/package.sh   (builds what it packs: tarnwick-cli natively, tarnwick.exe with MinGW-w64)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh >&2

version=$(sed -n 's/^project(Tarnwick VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
[ -n "$version" ] || { echo "No project version in CMakeLists.txt" >&2; exit 1; }
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  # Outside a git checkout: 1980-01-01, the earliest date a zip entry can hold.
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || echo 315532800)
fi
export SOURCE_DATE_EPOCH TZ=UTC LC_ALL=C

echo "== Building tarnwick-cli and tarnwick.exe $version"
[ -f build/native/CMakeCache.txt ] || cmake --preset native >/dev/null
cmake --build --preset native --target tarnwick-cli
[ -f build/mingw/CMakeCache.txt ] || cmake --preset mingw >/dev/null
cmake --build --preset mingw --target tarnwick

stage=build/package
rm -rf "$stage" dist
mkdir -p "$stage/win" dist
dated() { find "$@" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +; }

echo "== Windows zip"
x86_64-w64-mingw32-strip -o "$stage/win/tarnwick.exe" build/mingw/app/tarnwick.exe
cp data/tarnwick.dat "$stage/win/tarnwick.dat"
cp build/mingw/app/README.txt "$stage/win/README.txt"
sed 's/$/\r/' LICENSE >"$stage/win/LICENSE.txt"
# CR LF, so that Notepad shows the lines; the rules reader takes either.
sed 's/$/\r/' docs/league-rules.example.txt >"$stage/win/league-rules.example.txt"
sed 's/$/\r/' docs/json.md >"$stage/win/json.md"
chmod 644 "$stage/win/"*
dated "$stage/win"
zip_name="Tarnwick-$version-win64.zip"
(cd "$stage/win" && zip -X -q -9 "../../../dist/$zip_name" $(ls | sort))

echo "== Windows setup"
cp resources/tarnwick.ico "$stage/win/tarnwick.ico"
dated "$stage/win"
setup_name="Tarnwick-$version-setup.exe"
makensis -V2 -NOCD -DVERSION="$version" -DSTAGE="$stage/win" -DOUTFILE="dist/$setup_name" packaging/tarnwick.nsi

echo "== Linux package"
(cd build/native && cpack -G DEB -B "$PWD/../package/deb" >/dev/null)
deb_name="tarnwick-cli_${version}_amd64.deb"
mv "$stage/deb/$deb_name" dist/

(cd dist && sha256sum "$zip_name" "$setup_name" "$deb_name" >SHA256SUMS)
dated dist
echo "== Wrote dist/:"
(cd dist && ls -l)
