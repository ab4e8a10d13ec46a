#!/usr/bin/env bash
# The layer check on a copy of the tree with one planted include per case: each must fail and name
# the planted line; the untouched copy must pass.
set -euo pipefail
source_root="$(cd "$(dirname "$0")/../.." && pwd)"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

copy_tree() {  # folder
  mkdir -p "$1"
  for top in platform replay gamedata reports analysis mapview integration collection win cli resources app; do
    [ -d "$source_root/$top" ] && cp -r "$source_root/$top" "$1/"
  done
}

copy_tree "$work/clean"
bash "$source_root/scripts/check-layers.sh" --root "$work/clean" >/dev/null || { echo "FAIL: the clean copy does not pass"; exit 1; }

# name | planted file | included path | what the check says
cases=(
  "upward from a win/ sub-folder|win/planted/Upward.h|app/MainWindow.h|points up"
  "upward within the core|replay/Upward.h|reports/ChatLog.h|points up"
  "sideways between the Win32 faces|mapview/win/Sideways.h|integration/win/RegistryText.h|points sideways"
)
failures=0
for row in "${cases[@]}"; do
  IFS='|' read -r name planted included said <<<"$row"
  copy="$work/case"
  rm -rf "$copy"
  copy_tree "$copy"
  mkdir -p "$(dirname "$copy/$planted")"
  printf '// planted\n#pragma once\n#include "%s"\n' "$included" >"$copy/$planted"
  status=0
  output=$(bash "$source_root/scripts/check-layers.sh" --root "$copy" 2>&1) || status=$?
  if [ "$status" -eq 0 ] || ! grep -q "$said" <<<"$output" || ! grep -q "$planted:3" <<<"$output"; then
    echo "FAIL: $name (exit $status)"; echo "$output"; failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
done
exit "$failures"
