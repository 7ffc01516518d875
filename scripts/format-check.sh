#!/usr/bin/env bash
# Checks that our C++ sources are formatted as .clang-format says, changing
# nothing; lists the files that are not and exits 1. `clang-format -i FILE`
# formats one. Only files under git count: build folders are never looked at.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h')
bad=()
for f in "${files[@]}"; do
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if ((${#bad[@]})); then
  printf '%s\n' "${bad[@]}"
  echo "format-check: ${#bad[@]} of ${#files[@]} files need clang-format -i" >&2
  exit 1
fi
echo "format-check: ${#files[@]} files formatted"
