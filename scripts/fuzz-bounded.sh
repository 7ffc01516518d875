#!/usr/bin/env bash
# The CI fuzz pass: every fuzz target for a fixed number of inputs from a
# fixed seed, never for a wall-clock time. The numbers are in
# tests/fuzz/<name>/runs (sized for a few minutes on two cores); FUZZ_RUNS
# sets one number for all.
set -euo pipefail
cd "$(dirname "$0")/.."
exec scripts/fuzz.sh runs ${FUZZ_RUNS:-}
