#!/usr/bin/env bash
# Builds the libFuzzer targets and runs each for SECONDS with JOBS parallel processes.
# Usage: scripts/fuzz.sh [SECONDS [JOBS]]    defaults 60 and 1 (the test command's smoke run);
#                                            JOBS may also come from the environment
#        scripts/fuzz.sh --minimise [SECONDS] fuzzes each target for SECONDS (default 300) from our own
#                                            seeds and the kept corpus only, then rewrites
#                                            tests/fuzz/corpus/<target> as a small set reaching the
#                                            same branches (libFuzzer's -set_cover_merge)
# Environment: TARGETS="AnalysisFuzzer RenameFuzzer" runs only those; REAL_REPLAYS=DIR adds the players'
# replays of DIR to the replay targets' inputs (default ../shared/replays when present; empty: none).
# Each run starts from the generated seeds plus the kept corpus in tests/fuzz/corpus (read only);
# what it finds grows build/fuzz/corpus/<target>. A crash leaves its input in build/fuzz/artifacts/.
# Per target it prints one table row for docs/fuzzing.md.
set -euo pipefail
cd "$(dirname "$0")/.."

minimise=0
if [ "${1:-}" = "--minimise" ]; then
  minimise=1
  shift
  seconds="${1:-300}"
  jobs=1
else
  seconds="${1:-60}"
  jobs="${2:-${JOBS:-1}}"
fi
case "$seconds$jobs" in
  *[!0-9]*|'') echo "usage: scripts/fuzz.sh [SECONDS [JOBS]] | --minimise [SECONDS]" >&2; exit 2 ;;
esac
targets="${TARGETS:-AnalysisFuzzer IdDataFuzzer RenameFuzzer}"
real="${REAL_REPLAYS-../shared/replays}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

root="$PWD"
out="$root/build/fuzz"
kept="$root/tests/fuzz/corpus"
rm -rf "$out/seeds"
mkdir -p "$out/artifacts"
"$out/tests/fuzz/tarnwick_fuzz_seeds" "$out/seeds/replay" "$out/seeds/data" "$out/seeds/rename"

# The seeds, length limit and dictionary of each target. The dictionaries hold the tags and key
# words the readers search for, so mutations find them.
seeds_of() {
  case "$1" in
    AnalysisFuzzer) echo "$out/seeds/replay" ;;
    IdDataFuzzer) echo "$out/seeds/data" ;;
    RenameFuzzer) echo "$out/seeds/rename" ;;
  esac
}
options_of() {
  case "$1" in
    # Pieces of 16 KB hold the header, the chat and a stretch of commands: each input costs the
    # analysis a quarter of a 64 KB one, and the readers see as many kinds of bytes.
    AnalysisFuzzer) echo "-max_len=16384 -dict=$root/tests/fuzz/replay.dict" ;;
    RenameFuzzer) echo "-max_len=65536 -dict=$root/tests/fuzz/replay.dict" ;;
    IdDataFuzzer) echo "-max_len=4096 -dict=$root/tests/fuzz/iddata.dict" ;;
  esac
}

# One markdown row from the final statistics of every job's log: executions and rates add up over
# the jobs, coverage and memory are the largest any job reached.
summarise() {
  local target="$1" logs="$2"
  awk -v target="$target" -v seconds="$seconds" -v jobs="$jobs" -v day="$(date -u +%F)" '
    /^stat::number_of_executed_units:/ { runs += $2 }
    /^stat::peak_rss_mb:/ { if ($2 > rss) rss = $2 }
    / cov: [0-9]+ ft: [0-9]+/ {
      for (i = 1; i < NF; ++i) {
        if ($i == "cov:" && $(i + 1) > cov) cov = $(i + 1)
        if ($i == "ft:" && $(i + 1) > ft) ft = $(i + 1)
      }
    }
    END {
      printf "| %s | %s | %d s x %d | %d | %d | %d | %d | %d MB |\n", target, day, seconds, jobs, runs, runs / seconds, cov, ft, rss
    }' "$logs"/*.log
}

run() {
  local target="$1"
  local logs="$out/logs/$target"
  rm -rf "$logs"
  mkdir -p "$logs" "$out/corpus/$target" "$kept/$target"
  local inputs=("$out/corpus/$target" "$kept/$target" "$(seeds_of "$target")")
  # The players' real replays (cut to the length limit) stay outside the repository.
  # The fuzzer runs in its log folder, so the folder is named absolutely.
  [ "$target" != IdDataFuzzer ] && [ -n "$real" ] && [ -d "$real" ] && inputs+=("$(cd "$real" && pwd)")
  local parallel=()
  [ "$jobs" -gt 1 ] && parallel=(-jobs="$jobs" -workers="$jobs")
  echo "== $target for ${seconds}s x $jobs"
  # With -jobs libFuzzer writes each job's log to fuzz-N.log in the working folder.
  local status=0
  (cd "$logs" && "$out/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     -print_final_stats=1 $(options_of "$target") "${parallel[@]}" -artifact_prefix="$out/artifacts/$target-" \
     "${inputs[@]}" 2>"$logs/run.log" >&2) || status=1
  # Parallel jobs report in their own logs; the coordinating process's log only lists them.
  [ "$jobs" -gt 1 ] && rm -f "$logs/run.log"
  if [ "$status" -ne 0 ] || grep -q -E 'ERROR: (libFuzzer|AddressSanitizer|UndefinedBehaviorSanitizer|LeakSanitizer)|runtime error:|deadly signal' "$logs"/*.log; then
    tail -n 60 "$logs"/*.log
    for crash in "$out/artifacts/$target-"*; do
      [ -f "$crash" ] || continue
      echo "-- reproducer $crash (base64):"
      head -c 65536 "$crash" | base64
    done
    return 1
  fi
  # A run that never started (a missing input folder, say) leaves no statistics: no success.
  if ! grep -q '^stat::number_of_executed_units:' "$logs"/*.log; then
    tail -n 20 "$logs"/*.log
    echo "$target: no run statistics; it did not fuzz"
    return 1
  fi
  summarise "$target" "$logs"
}

# Fuzzes from our own inputs only, never the real replays, so that nothing of them can reach the
# kept corpus; then merges the kept corpus and the finds into a fresh folder that replaces it.
minimise() {
  local target="$1"
  local fresh="$out/minimise/$target"
  rm -rf "$fresh" "$fresh.finds"
  mkdir -p "$fresh" "$fresh.finds" "$kept/$target"
  echo "== $target: ${seconds}s from the seeds and the kept corpus, then a merge"
  if ! "$out/tests/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 $(options_of "$target") \
       -artifact_prefix="$out/artifacts/$target-" "$fresh.finds" "$kept/$target" "$(seeds_of "$target")" \
       2>"$out/minimise/$target.log"; then
    tail -n 60 "$out/minimise/$target.log"
    return 1
  fi
  # The seeds go in first so that what they already reach is not kept twice; they are generated
  # on every run, so they are taken out again afterwards. The merge keeps every branch reached
  # (cov), not every hit-count range (ft): that would keep thousands of inputs.
  cp "$(seeds_of "$target")"/* "$fresh/"
  "$out/tests/fuzz/$target" -set_cover_merge=1 -use_counters=0 $(options_of "$target") \
    "$fresh" "$kept/$target" "$fresh.finds" \
    2>>"$out/minimise/$target.log"
  for seed in "$(seeds_of "$target")"/*; do rm -f "$fresh/$(basename "$seed")"; done
  rm -rf "${kept:?}/$target"
  mv "$fresh" "$kept/$target"
  echo "$target: $(find "$kept/$target" -type f | wc -l) files, $(du -sk --apparent-size "$kept/$target" | cut -f1) KB"
}

status=0
if [ "$minimise" -eq 1 ]; then
  for target in $targets; do minimise "$target" || status=1; done
  exit $status
fi
echo "| Target | Date | Time x jobs | Executions | exec/s | cov | ft | Peak RSS |"
for target in $targets; do run "$target" || status=1; done
exit $status
