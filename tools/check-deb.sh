#!/usr/bin/env bash
# Tries the Debian package as a player would meet it: a clean Debian 12 made with debootstrap, the package
# installed there by apt without recommended packages, the game started from its menu entry in another folder
# on a virtual display, and a screenshot of its first window and of the main screen after a new game.
# Usage: tools/check-deb.sh [folder]   (needs a built build/ folder and the network; root; the clean system
# is made in the folder, build/debian12 by default, and kept for the next run)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(realpath -m "${1:-build/debian12}")
command -v debootstrap > /dev/null || { apt-get update -qq && apt-get install -y -qq debootstrap > /dev/null; }

(cd build && cpack -G DEB > /dev/null)
deb=$(ls build/zorbatik_*_amd64.deb | tail -n 1)
if [ ! -x "$root/bin/bash" ]; then
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian > /dev/null
fi
cp "$deb" "$root/tmp/zorbatik.deb"

mount --bind /proc "$root/proc"
mount --bind /dev "$root/dev"
trap 'umount -l "$root/proc" "$root/dev"' EXIT

chroot "$root" bash -s <<'EOF'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends /tmp/zorbatik.deb > /dev/null
# The tools of the check itself, after the game's own dependencies were found sufficient.
apt-get install -y -qq --no-install-recommends xvfb xauth imagemagick xdotool > /dev/null
Xvfb :5 -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
display=$!
sleep 2
export DISPLAY=:5
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/zorbatik.desktop)
cd /
$exec_line > /tmp/zorbatik.log 2>&1 &
game=$!
sleep 4
import -window root /tmp/first-window.png
# The settings window stands at 2,113: a name, then "Начать игру".
xdotool mousemove 60 150 click 1
sleep 0.3
xdotool type "Check"
xdotool mousemove 494 160 click 1
sleep 2
import -window root /tmp/main-screen.png
kill "$game" "$display"
wait "$game" "$display" 2> /dev/null || true
EOF
cp "$root/tmp/first-window.png" "$root/tmp/main-screen.png" build/
echo "check-deb: $deb installed on a clean Debian 12 and started from its menu entry;"
echo "           screenshots: build/first-window.png, build/main-screen.png"
