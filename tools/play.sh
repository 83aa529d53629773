#!/usr/bin/env bash
# Builds the game alone (no tests) into build-game/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset game > /dev/null
cmake --build --preset game
# The splash picture and the read-me are looked up in the current folder.
cd build-game && exec ./zorbatik "$@"
