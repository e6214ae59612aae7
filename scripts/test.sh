#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Configure output is shown (a missing optional part must be seen), less
# the compiler probing.
# A compiler cache, when the machine has one, shortens rebuilds.
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTARVO_SANITIZE=ON -DTARVO_BENCH=ON "${launcher[@]}" 2>&1 |
  sed -e '/^-- \(Detecting\|Check for working\|Performing Test\|Looking for\)/d'
cmake --build build/asan
# The toolkit keeps some allocations until exit on purpose; leaks are not what these runs check.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build/asan --output-on-failure -j "$(nproc)"
# The same suite once more in one process, in a shuffled order: a test that
# leaves something behind for another shows here, where CTest's process per
# test would hide it. The seed is printed so that a failure can be replayed
# (TARVO_TEST_SEED=N scripts/test.sh, or the binary with --gtest_random_seed=N).
seed="${TARVO_TEST_SEED:-$(( (RANDOM % 99999) + 1 ))}"
echo "One process, shuffled: seed ${seed}"
echo "  replay: QT_QPA_PLATFORM=offscreen build/asan/tests/tarvo_tests --gtest_shuffle --gtest_random_seed=${seed}"
build/asan/tests/tarvo_tests --gtest_shuffle --gtest_random_seed="${seed}" --gtest_brief=1
