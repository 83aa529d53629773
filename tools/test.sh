#!/usr/bin/env bash
# Builds the game, its runner and its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORBATIK_TESTS=ON > /dev/null
cmake --build build
ctest --test-dir build --output-on-failure -j 2
bash tools/check-deb.sh --lint-only  # Debian's checker on the package of this build
# Every test again with the address and undefined-behaviour sanitizers (into build-asan/): any memory fault,
# leak or undefined behaviour fails the run.
cmake --preset asan > /dev/null
cmake --build --preset asan
ctest --preset asan
# A short run of the saved-game loader's fuzzer; tools/fuzz.sh runs it as long as you like.
bash tools/fuzz.sh 30
