#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz/<name>) with clang and libFuzzer into
# build-fuzz/ and runs each one in turn:
#   fuzz.sh time SECONDS   each target for SECONDS (make fuzz)
#   fuzz.sh runs [N]       each target for N inputs (default: the number in
#                          tests/fuzz/<name>/runs) from a fixed seed, starting
#                          afresh from the committed corpus (fuzz-bounded.sh)
# A target's extra libFuzzer flags are in tests/fuzz/<name>/flags. New inputs
# go to build-fuzz/fuzz/<name>/corpus, findings to .../findings. Exit status
# 1 when any target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-time}
amount=${2:-}
case $mode in
  time | runs) ;;
  *) echo "usage: $0 time [SECONDS] | runs [N]" >&2; exit 2 ;;
esac

export BUILD_DIR=build-fuzz SANITIZE=fuzzer BUILD_TARGET=fuzzers CC=clang CXX=clang++
scripts/build.sh

failed=()
for src in tests/fuzz/*/*_fuzz.cpp; do
  name=$(basename "$(dirname "$src")")
  seeds=tests/fuzz/$name
  work=build-fuzz/fuzz/$name
  [[ $mode == runs ]] && rm -rf "$work/corpus"
  mkdir -p "$work/corpus" "$work/findings"
  if [[ $mode == time ]]; then
    limit=(-max_total_time="${amount:-60}")
  else
    limit=(-runs="${amount:-$(cat "$seeds/runs")}" -seed=1)
  fi
  flags=()
  [[ -f $seeds/flags ]] && read -r -a flags < "$seeds/flags"
  echo "== fuzz_$name (${limit[*]} ${flags[*]})"
  if ! build-fuzz/bin/fuzz_"$name" "${limit[@]}" "${flags[@]}" -print_final_stats=1 \
      -artifact_prefix="$work/findings/" "$work/corpus" "$seeds/corpus" "$seeds/crashers" \
      > "$work/log.txt" 2>&1; then
    failed+=("$name")
    tail -n 40 "$work/log.txt"
    echo "== fuzz_$name found something: $work/findings/ (log $work/log.txt)"
  else
    grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb" "$work/log.txt" || true
  fi
done
if ((${#failed[@]})); then
  echo "fuzz findings in: ${failed[*]}" >&2
  exit 1
fi
