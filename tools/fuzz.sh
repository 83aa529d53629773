#!/usr/bin/env bash
# Feeds the saved-game loader random files under the address and undefined-behaviour sanitizers: first the
# reading alone (zorbatik_read_fuzz, many thousand files a second), then reading and a minute of play
# (zorbatik_load_fuzz), each for half of the time.
# Usage: tools/fuzz.sh [seconds]   (60 by default, for both together). Builds with clang into build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
read_seconds=$((seconds / 2))
load_seconds=$((seconds - read_seconds))
bash tools/install-deps.sh
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz
# The reading alone starts from the saved game cut into pieces of 40 lines, each under its section's line:
# a file of a few hundred bytes is read many times faster than the whole one, and pieces put together by the
# fuzzer still make a saved game.
read_corpus=build-fuzz/read-corpus
mkdir -p "$read_corpus"
cp tests/fuzz/corpus/small.ini "$read_corpus"/
LC_ALL=C awk -v out="$read_corpus" '/^\[/ { header = $0; lines = 0; next }
  { if (lines % 40 == 0) { file = sprintf("%s/piece-%02d", out, ++pieces); print header > file }
    print >> file; lines++ }' tests/fuzz/corpus/saved-game.ini
build-fuzz/zorbatik_read_fuzz -max_total_time="$read_seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
  "$read_corpus" 2>&1 | tail -n 6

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
build-fuzz/zorbatik_load_fuzz -max_total_time="$load_seconds" -max_len=65536 -timeout=10 -print_final_stats=1 \
  "$corpus" 2>&1 | tail -n 12
