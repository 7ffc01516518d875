# Convenience targets; the scripts under scripts/ do the work.
.PHONY: all build test run test-asan test-tsan bench fuzz fuzz-bounded format-check clean

all: build

build:
	scripts/build.sh

test:
	scripts/run-tests.sh

run:
	scripts/run-main.sh

# The leak checker's list of the suppressions it used would land in the
# output that tests compare (the font library's known leak).
test-asan:
	BUILD_DIR=build-asan SANITIZE=address LSAN_OPTIONS=print_suppressions=0 scripts/run-tests.sh

test-tsan:
	BUILD_DIR=build-tsan SANITIZE=thread TSAN_OPTIONS=second_deadlock_stack=1 scripts/run-tests.sh

bench:
	BUILD_DIR=build-bench scripts/build.sh
	for b in build-bench/bin/bench_*; do $$b; done

format-check:
	scripts/format-check.sh

# Each fuzz target for FUZZ_SECONDS; fuzz-bounded runs a fixed number of inputs.
FUZZ_SECONDS ?= 60
fuzz:
	scripts/fuzz.sh time $(FUZZ_SECONDS)

fuzz-bounded:
	scripts/fuzz-bounded.sh

clean:
	rm -rf build build-asan build-tsan build-bench build-fuzz out
