#!/usr/bin/env bash
# Benchmarks of the game (not a test): ten game years in the script runner, the processor time of the four
# victories in the runner, saving and loading (a new game, and one of ten years with its history), the start-up
# time and memory of the game on a virtual display against the floor (a Qt program that shows what the game's
# first window shows) and an empty Qt window, the start-up with one visit to the internet screen, the frame rate
# of the longest animations, and the processor use on the main screen.
# Usage: tools/bench.sh [runs]   (needs a built build/ folder: tools/test.sh first)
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

# Qt wants a private folder of its own for the session's files.
export XDG_RUNTIME_DIR=$tmp/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
echo "== $(date -u +%F): $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"

echo "== Ten game years in the runner (day, mood and countdown timers running)"
{
  echo 'type Form28.Edit1 "Бенчмарк"'
  echo 'click Form28.Image1'
  # The mood is topped up every 99 mood ticks so that the game is never lost.
  for _ in $(seq 1 47); do echo 'wait 396000'; echo 'set l 100'; done
  echo 'expect Form1.Label28.Caption "Год: 2010"'
} > "$tmp/years.scenario"
/usr/bin/time -f "   %e s, %M KiB peak" "$build/zorbatik-script" "$tmp/years.scenario"

echo "== The four victories in the runner, each from a new game by honest play (processor time, median of 10 runs)"
python3 - "$build/zorbatik-script" tests/scenarios/victory_*.scenario <<'PY'
import os, statistics, subprocess, sys
runner, scripts = sys.argv[1], sys.argv[2:]
for script in scripts:
    times = []
    for _ in range(10):
        child = subprocess.Popen([runner, script], stdout=subprocess.DEVNULL)
        _, status, usage = os.wait4(child.pid, 0)
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit("bench.sh: %s failed" % script)
        times.append((usage.ru_utime + usage.ru_stime) * 1000)
    print("   %-28s %6.1f ms" % (os.path.basename(script), statistics.median(times)))
PY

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

echo "== Saving and loading a game of ten years with its history (100 saves, then 100 loads, against the years alone)"
cp "$tmp/years.scenario" "$tmp/years-saves.scenario"
for _ in $(seq 1 100); do echo "file \"$tmp/years\""; echo 'menu Form1.N2'; done >> "$tmp/years-saves.scenario"
cp "$tmp/years.scenario" "$tmp/years-loads.scenario"
for _ in $(seq 1 100); do echo "file \"$tmp/years.velmorazorb\""; echo 'menu Form1.N3'; done >> "$tmp/years-loads.scenario"
"$build/zorbatik-script" "$tmp/years-saves.scenario" > /dev/null
hyperfine -N -w 1 -r 5 --export-json "$tmp/years-saves.json" "$build/zorbatik-script $tmp/years.scenario" \
  "$build/zorbatik-script $tmp/years-saves.scenario" "$build/zorbatik-script $tmp/years-loads.scenario" > /dev/null
python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"]; print("   %.2f ms for a save, %.2f ms for a load, %d bytes a file" % ((r[1]["mean"]-r[0]["mean"])*10, (r[2]["mean"]-r[0]["mean"])*10, int(sys.argv[2])))' \
  "$tmp/years-saves.json" "$(stat -c %s "$tmp/years.velmorazorb")"

echo "== Start-up on a virtual display ($runs interleaved runs each)"
for f in "$build/zorbatik" "$build/src/ui/libzorbatik_ui.a" "$build/libzorbatik_core.a"; do
  [ -e "$f" ] || { echo "bench.sh: $f is missing: build the game first (tools/test.sh)" >&2; exit 1; }
done
# The measuring programs stand in a folder of their own with the game's pictures and browser module beside them,
# where they look for them as the game does; they run from the game's folder, as the game does.
mkdir -p "$tmp/bin"
ln -s "$build/Pictures" "$tmp/bin/"
[ ! -e "$build/libzorbatik_browser.so" ] || ln -s "$build/libzorbatik_browser.so" "$tmp/bin/"
qt=$(pkg-config --cflags --libs Qt6Widgets)
for program in minimal_window floor_window; do
  g++ -O2 -fPIC "tools/bench/$program.cpp" -o "$tmp/bin/$program" $qt
done
for program in internet_visit animations; do
  g++ -std=c++20 -O2 -fPIC -Isrc "tools/bench/$program.cpp" -o "$tmp/bin/$program" \
    "$build/src/ui/libzorbatik_ui.a" "$build/libzorbatik_core.a" $qt
done
Xvfb :77 -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
sleep 1
export DISPLAY=:77
interleave() { python3 tools/bench/interleave.py --cwd "$build" "$@"; }
# The ratios are to the floor: the window of the game's size with a line of its text and the splash picture.
interleave --runs "$runs" "floor=$tmp/bin/floor_window" "empty window=$tmp/bin/minimal_window" \
  "zorbatik=$build/zorbatik --quit-when-shown"

visits=$(( runs >= 4 ? runs / 4 : 1 ))
echo "== Start-up with the internet screen opened once (the maker's site shown; $visits interleaved runs each)"
# Without: the game started and the main screen on screen; with: then the internet screen opened and the
# browser's page loaded and painted. The web engine runs in processes of its own, so memory is also given for
# the game with all its processes (their proportional share, shared libraries counted once).
if [ -e "$tmp/bin/libzorbatik_browser.so" ]; then
  interleave --runs "$visits" --tree-runs 5 "without the visit=$tmp/bin/internet_visit --without" \
    "with the visit=$tmp/bin/internet_visit"
else
  echo "   skipped: the game was built without its browser module (no Qt WebEngine)"
fi

echo "== The longest animations in the real window (each played 3 times)"
(cd "$build" && "$tmp/bin/animations" 3) | sed 's/^/   /'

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
