#!/usr/bin/env bash
# Feeds the saved-game loader random files under the address and undefined-behaviour sanitizers.
# Usage: tools/fuzz.sh [seconds]   (60 by default). Builds with clang into build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
bash tools/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZORBATIK_UI=OFF \
  -DZORBATIK_TESTS=OFF -DZORBATIK_FUZZ=ON > /dev/null
cmake --build build-fuzz --target zorbatik_load_fuzz
corpus=build-fuzz/corpus
mkdir -p "$corpus"
cp tests/fuzz/corpus/* "$corpus"/
# Starting files of the one-key kind (tests/fuzz/LoadFuzz.cpp says how it reads them): keys spread over the
# game's table, each at the lowest number there is, for a rich player who then founds a company, starts a
# project and lets it finish, opens the level screen, starts a company development, goes online, pulls the
# slot machine, hacks and lets a minute pass.
escaped() { printf '\\%03o' "$@"; }
for n in $(seq 0 15); do
  place=$((n * 67))
  printf "$(escaped 0 $((place % 256)) $((place / 256)) 28 1 2 5 0 0 0 0 9 7 10 12 11 1)" > "$corpus/one-key-$n"
done
build-fuzz/zorbatik_load_fuzz -max_total_time="$seconds" -max_len=65536 -timeout=10 -print_final_stats=1 \
  "$corpus" 2>&1 | tail -n 12
