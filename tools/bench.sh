#!/usr/bin/env bash
# Benchmarks of the game (not a test): ten game years in the script runner, the start-up time and memory of
# the game against a minimal Qt program on a virtual display, and the game's processor use on the main screen.
# Usage: tools/bench.sh [runs]   (needs a built build/ folder: tools/test.sh or tools/play.sh first)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-40}
build=$PWD/build
tmp=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$tmp"' EXIT

need=()
for p in xvfb xauth xdotool time bc hyperfine; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${need[@]}" > /dev/null
fi

echo "== Ten game years in the runner (day, mood and countdown timers running)"
{
  echo 'type Form28.Edit1 "Бенчмарк"'
  echo 'click Form28.Image1'
  # The mood is topped up every 99 mood ticks so that the game is never lost.
  for _ in $(seq 1 47); do echo 'wait 396000'; echo 'set l 100'; done
  echo 'expect Form1.Label28.Caption "Год: 2010"'
} > "$tmp/years.scenario"
/usr/bin/time -f "   %e s, %M KiB peak" "$build/zorbatik-script" "$tmp/years.scenario"

echo "== Saving and loading a game (200 of each in the runner, against the same script without them)"
{
  echo 'type Form28.Edit1 "Бенчмарк"'
  echo 'click Form28.Image1'
} > "$tmp/base.scenario"
cp "$tmp/base.scenario" "$tmp/saves.scenario"
for _ in $(seq 1 200); do
  echo "file \"$tmp/game\"" >> "$tmp/saves.scenario"
  echo 'menu Form1.N2' >> "$tmp/saves.scenario"
  echo "file \"$tmp/game.velmorazorb\"" >> "$tmp/saves.scenario"
  echo 'menu Form1.N3' >> "$tmp/saves.scenario"
done
hyperfine -N -w 2 -r 10 --export-json "$tmp/saves.json" "$build/zorbatik-script $tmp/base.scenario" \
  "$build/zorbatik-script $tmp/saves.scenario" > /dev/null
python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"]; print("   %.2f ms for a save and a load" % ((r[1]["mean"]-r[0]["mean"])*1000/200))' "$tmp/saves.json"

echo "== Start-up on a virtual display ($runs runs each)"
g++ -O2 -fPIC tools/bench/minimal_window.cpp -o "$tmp/minimal_window" $(pkg-config --cflags --libs Qt6Widgets)
Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
sleep 1
export DISPLAY=:77
# Time: hyperfine runs the two programs in turn and gives their means; memory: the median peak of a few runs.
hyperfine -N -w 3 -r "$runs" --export-json "$tmp/times.json" "$tmp/minimal_window" \
  "$build/zorbatik --quit-when-shown" > /dev/null
read -r base_t game_t < <(python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"]; print(r[0]["mean"], r[1]["mean"])' "$tmp/times.json")
peak() { for _ in 1 2 3 4 5; do (cd "$build" && /usr/bin/time -f "%M" "$@" 2>&1 >/dev/null | tail -n 1); done | sort -n | sed -n 3p; }
base_m=$(peak "$tmp/minimal_window")
game_m=$(peak "$build/zorbatik" --quit-when-shown)
printf '   minimal Qt window: %.3f s, %d KiB\n' "$base_t" "$base_m"
printf '   zorbatik:          %.3f s, %d KiB  (%.2fx time, %.2fx memory)\n' "$game_t" "$game_m" \
  "$(echo "$game_t / $base_t" | bc -l)" "$(echo "$game_m / $base_m" | bc -l)"

echo "== Processor use on the main screen (60 s)"
(cd "$build" && ./zorbatik) &
game=$!
sleep 2
# The settings window stands at 2,113: type a name and press "Начать игру".
xdotool mousemove 60 150 click 1
sleep 0.3
xdotool type "Bench"
xdotool mousemove 494 160 click 1
sleep 1
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
before=$(ticks)
sleep 60
after=$(ticks)
printf '   %.2f%% of one core\n' "$(echo "($after - $before) * 100 / $hz / 60" | bc -l)"
kill $game
