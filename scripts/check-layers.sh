#!/usr/bin/env bash
# Prints the include graph between the program's folders and fails on any edge that does not point
# down (up, or sideways to another folder of the same floor) and on any cycle.
# Floors, lowest first; a folder may include its own files and those of lower floors only:
#   replay < gamedata, platform < reports < analysis < mapview < integration   the portable core;
#                                  platform holds the few calls that differ by system (the safe write)
#   < collection                   work over many replays: rows, cache, scan, match groups, rules, organize
#   < win, cli                     the Win32 toolkit; the command-line program over the core
#   < mapview/win, integration/win the Win32 faces of mapview/ and integration/
#   < resources < app              the shell on top
# Every sub-folder is read; a file belongs to the deepest folder named here that holds it, so
# mapview/win is a node of its own and a file in win/x/ belongs to win. The tests and benchmarks
# stand above all of this and are not checked.
# Usage: bash scripts/check-layers.sh [--root DIR]   (DIR: another copy of the tree; default: this one)
set -euo pipefail

root="$(dirname "$0")/.."
if [ "${1:-}" = "--root" ]; then root="${2:?--root needs a folder}"; fi
cd "$root"

floors=("replay" "gamedata platform" "reports" "analysis" "mapview" "integration" "collection" "win cli"
        "mapview/win integration/win" "resources" "app")
declare -A rank=()
for i in "${!floors[@]}"; do for folder in ${floors[$i]}; do rank[$folder]=$i; done; done

edges=$(mktemp)
trap 'rm -f "$edges" "$edges.loop"' EXIT
tops=()
for top in platform replay gamedata reports analysis mapview integration collection win cli resources app; do [ -d "$top" ] && tops+=("$top"); done
# One line per include between two known folders: FROM TO FILE:LINE. A path belongs to the deepest
# known folder holding it.
grep -rn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "${tops[@]}" |
  awk -v known="${!rank[*]}" '
    BEGIN { n = split(known, k, " "); for (i = 1; i <= n; i++) isNode[k[i]] = 1 }
    function node(path,    dir) {
      dir = path; sub(/\/[^\/]*$/, "", dir)
      while (dir != "") {
        if (dir in isNode) return dir
        if (dir !~ /\//) return ""
        sub(/\/[^\/]*$/, "", dir)
      }
      return ""
    }
    {
      split($0, parts, ":"); file = parts[1]; line = parts[2]
      target = $0; sub(/^[^"]*"/, "", target); sub(/".*$/, "", target)
      from = node(file); to = node(target)
      if (from != "" && to != "" && from != to) print from, to, file ":" line
    }' | sort >"$edges"

status=0
while read -r count from to; do
  mark=""
  if [ "${rank[$to]}" -gt "${rank[$from]}" ]; then mark="   <- points up"; status=1;
  elif [ "${rank[$to]}" -eq "${rank[$from]}" ]; then mark="   <- points sideways"; status=1; fi
  printf '%-16s -> %-16s %4d%s\n' "$from" "$to" "$count" "$mark"
done < <(cut -d' ' -f1,2 "$edges" | sort | uniq -c)

if [ "$status" -ne 0 ]; then
  echo "A folder may only include its own files and those of the floors below it:" >&2
  while read -r from to where; do
    [ "${rank[$to]}" -ge "${rank[$from]}" ] && echo "  $where: includes $to/ from $from/" >&2
  done <"$edges"
fi
# tsort names a loop when the folders' edges have one.
if ! cut -d' ' -f1,2 "$edges" | sort -u | tsort >/dev/null 2>"$edges.loop"; then
  echo "The folders include each other in a cycle:" >&2
  cat "$edges.loop" >&2
  status=1
fi
exit $status
