#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORBATIK_TESTS=OFF > /dev/null
cmake --build build --target zorbatik pictures
# The splash picture and the read-me are looked up in the current folder.
cd build && exec ./zorbatik "$@"
