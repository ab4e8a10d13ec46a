#!/usr/bin/env bash
# Prints the include graph between the core's folders and fails on any edge that points up.
# Order, lowest first: replay <- gamedata <- reports <- analysis <- mapview (whose win/ folder belongs
# to the shell), and integration (which its build lets see only replay). The shell (app/), the CLI
# (cli/) and the tests stand above all of them.
# Usage: bash scripts/check-layers.sh
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(replay gamedata reports analysis mapview platform integration)
rank() { local i; for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done; echo 99; }

status=0
for from in "${layers[@]}"; do
  from_rank=$(rank "$from")
  # Each quoted include names its folder first: "folder/File.h".
  while read -r count to; do
    [ -z "$to" ] && continue
    to_rank=$(rank "$to")
    mark=""
    if [ "$to_rank" -gt "$from_rank" ]; then mark="   <- points up"; status=1; fi
    printf '%-9s -> %-9s %4d%s\n' "$from" "$to" "$count" "$mark"
  done < <(grep -ho '#include "[a-z]*/' "$from"/*.h "$from"/*.cpp 2>/dev/null | sed 's|#include "||; s|/$||' | sort | uniq -c)
done
if [ "$status" -ne 0 ]; then
  echo "The core's layers must only include their own folder and the folders below them." >&2
  grep -n '#include "' replay/* gamedata/* reports/* analysis/* mapview/* platform/* integration/* 2>/dev/null | while IFS=: read -r file line text; do
    to=$(echo "$text" | sed -n 's|.*#include "\([a-z]*\)/.*|\1|p')
    [ -n "$to" ] && [ "$(rank "$to")" -gt "$(rank "${file%%/*}")" ] && echo "  $file:$line: $text" >&2
  done
fi
exit $status
