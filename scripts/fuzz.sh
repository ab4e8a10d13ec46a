#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for SECONDS (default 60: the test command's smoke run).
# Usage: scripts/fuzz.sh [SECONDS]      e.g. scripts/fuzz.sh 3600 for an hour per target
# JOBS=2 scripts/fuzz.sh 3600 runs two fuzzing processes per target (libFuzzer's -jobs/-workers).
# Corpora grow in build/fuzz/corpus/; a crash leaves its input in build/fuzz/artifacts/ and in the output.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="${JOBS:-1}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

out=build/fuzz
mkdir -p "$out/seeds/replay" "$out/seeds/data" "$out/artifacts"
"$out/tests/fuzz/tarnwick_fuzz_seeds" "$out/seeds/replay" "$out/seeds/data"
# The players' real replays are extra seeds where they are present (cut to the length limit);
# they stay outside the repository.
extra=()
[ -d ../shared/replays ] && extra+=(../shared/replays)

run() {
  local target="$1"; shift
  mkdir -p "$out/corpus/$target"
  echo "== $target for ${seconds}s"
  local parallel=()
  [ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
  if ! "$out/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       "${parallel[@]}" \
       -artifact_prefix="$out/artifacts/$target-" "$out/corpus/$target" "$@" 2>"$out/$target.log"; then
    tail -n 60 "$out/$target.log"
    for crash in "$out/artifacts/$target-"*; do
      [ -f "$crash" ] || continue
      echo "-- reproducer $crash (base64):"
      head -c 65536 "$crash" | base64
    done
    return 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "$out/$target.log" || true
  grep -E 'cov: [0-9]+ ft: [0-9]+' "$out/$target.log" | tail -n 1 || true
}

status=0
# The dictionaries hold the tags and key words the readers search for, so mutations find them.
run AnalysisFuzzer -max_len=65536 -dict=tests/fuzz/replay.dict "$out/seeds/replay" "${extra[@]}" || status=1
run IdDataFuzzer -max_len=4096 -dict=tests/fuzz/iddata.dict "$out/seeds/data" || status=1
# The replay seeds serve the rename too: their first byte becomes the new name's length.
run RenameFuzzer -max_len=65536 -dict=tests/fuzz/replay.dict "$out/seeds/replay" || status=1
exit $status
