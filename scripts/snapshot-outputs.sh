#!/usr/bin/env bash
# Writes what every tarnwick-cli command prints for the generated sample and the real replays into
# one folder, so a restructuring can be checked byte for byte: snapshot before, snapshot after, diff -r.
# Usage: scripts/snapshot-outputs.sh OUTDIR [BUILD_DIR]   (BUILD_DIR defaults to build/native)
set -euo pipefail
cd "$(dirname "$0")/.."

out="${1:?usage: scripts/snapshot-outputs.sh OUTDIR [BUILD_DIR]}"
build="${2:-build/native}"
cli="$PWD/$build/cli/tarnwick-cli"
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$PWD/$build/tests/tarnwick_sample_replay" "$work/sample.rec" >/dev/null
replays=("$work/sample.rec")
if [ -d ../shared/replays ]; then
  for replay in ../shared/replays/*.rec; do cp "$replay" "$work/"; replays+=("$work/$(basename "$replay")"); done
fi

# The elapsed time of a scan and the temporary folder differ from run to run; nothing else may.
stable() { sed -E -e 's/"elapsedMs": ?[0-9]+/"elapsedMs": 0/' -e 's/[0-9]+ ms/N ms/g' -e "s|$work|WORK|g" -e "s|$out|OUT|g"; }

run() {  # name, command words...
  local name=$1; shift
  local status=0
  (cd "$work" && "$cli" "$@") >"$out/$name.out" 2>"$out/$name.err" || status=$?
  echo "$status" >"$out/$name.status"
  for stream in out err; do
    stable <"$out/$name.$stream" >"$out/$name.tmp" && mv "$out/$name.tmp" "$out/$name.$stream"
  done
}

for replay in "${replays[@]}"; do
  base=$(basename "$replay" .rec)
  run "$base.info" info "$replay"
  run "$base.log" log "$replay"
  run "$base.log-p2" log "$replay" --player 2
  run "$base.log-c3" log "$replay" --class 3
  run "$base.chat" chat "$replay" --lag
  run "$base.stats" stats "$replay"
  run "$base.json" json "$replay"
  run "$base.build-order" build-order "$replay"
  run "$base.build-order-p1" build-order "$replay" --player 1 --until 05:00
  run "$base.band3" info "$replay" --band 3
  run "$base.graph" graph "$replay" -o "$out/$base.graph.svg"
  run "$base.map" map "$replay" -o "$out/$base.map.svg"
  run "$base.map-at" map "$replay" -o "$out/$base.map-at.svg" --at 05:00 --range 3 --player 1 --labels
  run "$base.html" html "$replay" -o "$out/$base.html"
  run "$base.export" export "$replay"
  cp "$replay.txt" "$out/$base.export.txt" 2>/dev/null || true
done
run summary summary "${replays[@]}"
run summary-csv summary --csv "${replays[@]}"
run summary-json summary --json "${replays[@]}"
run ids ids "$out/ids.txt"
run help --help
run no-args
run unknown-command frobnicate
run unknown-option info "${replays[0]}" --frob
run missing-file info "$work/missing.rec"
run bad-band info "${replays[0]}" --band 99
run bad-player log "${replays[0]}" --player x
run bad-jobs summary "${replays[0]}" --jobs 0
run graph-no-o graph "${replays[0]}"
run bad-size graph "${replays[0]}" -o x.svg --size 0x5
run bad-at map "${replays[0]}" -o x.svg --at 99
run rename-usage rename "${replays[0]}"
echo "Outputs in $out"
