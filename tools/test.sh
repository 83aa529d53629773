#!/usr/bin/env bash
# Builds the game, its runner and its tests, and runs every test: optimised (build/), then with the address and
# undefined-behaviour sanitizers (build-asan/), then a short run of the saved-game loader's fuzzers
# (build-fuzz/). Each build keeps its own folder, so a second run builds only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
# The processors this run may use (taskset or a container may allow fewer than the machine has).
jobs=$(nproc)
cmake --preset release > /dev/null
cmake --build --preset release
# Twice as many tests at once as processors: the optimised tests mostly wait, on the web engine's pages and the
# real clock.
ctest --preset release -j $((2 * jobs))
bash tools/check-deb.sh --lint-only  # Debian's checker on the package of this build
# Every test again under the sanitizers: any memory fault, leak or undefined behaviour fails the run.
cmake --preset asan > /dev/null
cmake --build --preset asan
ctest --preset asan -j "$jobs"
# A short run of the saved-game loader's fuzzers; tools/fuzz.sh runs them as long as you like.
bash tools/fuzz.sh 30
