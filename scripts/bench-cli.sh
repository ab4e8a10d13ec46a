#!/usr/bin/env bash
# Whole-process timing of tarnwick-cli against the C reference (bench/read_walk.c: one read, eight
# memchr walks), measured side by side: the commands alternate in every round, and the medians are
# printed with each one's ratio and peak memory (/usr/bin/time -v). Run it on an idle machine.
# Usage: scripts/bench-cli.sh [REPLAY] [ROUNDS] [BUILD_DIR]
#        scripts/bench-cli.sh --summary FOLDER [ROUNDS] [BUILD_DIR]   summary --jobs 1 against --jobs 2
set -euo pipefail
cd "$(dirname "$0")/.."

summary=false
if [ "${1:-}" = "--summary" ]; then summary=true; shift; fi
target="${1:-../shared/replays/nsv-2v2-custom-duclair.rec}"
rounds="${2:-31}"
build="${3:-build/native}"
cli="$PWD/$build/cli/tarnwick-cli"
reference="$PWD/$build/bench/read_walk"

# Microseconds of one run, output discarded.
elapsed() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}

if $summary; then
  names=("jobs1" "jobs2")
  commands=("$cli summary --recursive --jobs 1 $target" "$cli summary --recursive --jobs 2 $target")
else
  names=("reference" "export" "json")
  commands=("$reference $target" "$cli export $target -o -" "$cli json $target")
fi

samples=$(mktemp)
trap 'rm -f "$samples"' EXIT
for _ in $(seq "$rounds"); do
  for i in "${!names[@]}"; do
    # shellcheck disable=SC2086  # the command lines are split into words on purpose
    echo "${names[$i]} $(elapsed ${commands[$i]})" >>"$samples"
  done
done

python3 - "$samples" "${names[@]}" <<'PY'
import statistics, sys
samples, names = sys.argv[1], sys.argv[2:]
times = {name: [] for name in names}
for line in open(samples):
    name, micros = line.split()
    times[name].append(int(micros))
medians = {name: statistics.median(values) / 1000 for name, values in times.items()}
base = names[0]
for name in names:
    print(f"{name:10} median {medians[name]:8.2f} ms   x{medians[name] / medians[base]:.2f} of {base}")
if "json" in medians:
    print(f"json / export: x{medians['json'] / medians['export']:.2f}")
if "jobs2" in medians:
    print(f"speed-up of --jobs 2: x{medians['jobs1'] / medians['jobs2']:.2f}")
PY

for i in "${!names[@]}"; do
  # shellcheck disable=SC2086
  peak=$(/usr/bin/time -v ${commands[$i]} 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): //p')
  echo "${names[$i]} peak memory: $peak KB"
done
if ! $summary; then echo "file size: $(($(stat -c %s "$target") / 1024)) KB"; fi
