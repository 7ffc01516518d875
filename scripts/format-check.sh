#!/usr/bin/env bash
# Checks that our C++ sources are formatted as .clang-format says, changing
# nothing; lists the files that are not and exits 1. `clang-format -i FILE`
# formats one. Only files under git count: build folders are never looked at.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
# One clang-format for all files; each misformatted spot is an error line
# "FILE:LINE:COL: error: code should be clang-formatted".
report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1 || true)
mapfile -t bad < <(grep -oE '^[^:[:space:]]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u)
if ((${#bad[@]})); then
  printf '%s\n' "${bad[@]}"
  echo "format-check: ${#bad[@]} of ${#files[@]} files need clang-format -i" >&2
  exit 1
fi
if grep -q . <<<"$report"; then
  echo "$report" >&2
  echo "format-check: clang-format failed" >&2
  exit 2
fi
echo "format-check: ${#files[@]} files formatted"
