#!/usr/bin/env bash
# Checks the Debian package that cpack makes from build/, first as Debian's own checker sees it, then as a
# player meets it.
#
# 1. lintian on the package: any error or warning fails the check (its remarks are printed too).
# 2. With the network, on a clean Debian 12 made with debootstrap: the package installed by apt without
#    recommended packages; the game started from its menu entry in another folder on a virtual display, with a
#    screenshot of its first window and of the main screen after a new game; its browser's module shown unable
#    to load (the game then says the browser is unavailable); `man zorbatik` read there; then the recommended
#    packages installed, after which the module finds every library it needs.
#
# Usage: tools/check-deb.sh [--lint-only] [folder]
#   (needs a built build/ folder; root, to install lintian and to make the clean system, which is made in the
#   folder, build/debian12 by default, and kept for the next run; without the network step 2 is skipped)
set -euo pipefail
cd "$(dirname "$0")/.."
lint_only=0
if [ "${1:-}" = "--lint-only" ]; then
  lint_only=1
  shift
fi
root=$(realpath -m "${1:-build/debian12}")

# What the check itself needs, only where it is missing.
need() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" > /dev/null
  fi
}

need lintian
rm -f build/zorbatik_*_amd64.deb
(cd build && cpack -G DEB > /dev/null)
deb=$(ls build/zorbatik_*_amd64.deb | tail -n 1)
echo "check-deb: lintian on $deb"
if ! lintian --fail-on error,warning --display-info --tag-display-limit 0 "$deb"; then
  echo "check-deb: FAIL lintian reports errors or warnings on $deb"
  exit 1
fi
echo "check-deb: lintian reports no error and no warning"
if [ "$lint_only" = 1 ]; then
  exit 0
fi

if ! timeout 10 bash -c 'exec 3<> /dev/tcp/deb.debian.org/80' 2> /dev/null; then
  echo "check-deb: no network: the install on a clean Debian 12 is skipped"
  exit 0
fi
need debootstrap
if [ ! -x "$root/bin/bash" ]; then
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian > /dev/null
fi
cp "$deb" "$root/tmp/zorbatik.deb"

mount --bind /proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"  # apt writes its terminal log there
trap 'umount -l "$root/dev/pts" "$root/proc" "$root/dev"' EXIT

chroot "$root" bash -s <<'EOF'
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
# A system that has met the package before starts without it, and without what it brought.
apt-get purge -y -qq zorbatik > /dev/null 2>&1 || true
apt-get autoremove --purge -y -qq > /dev/null
apt-get update -qq
apt-get install -y -qq --no-install-recommends /tmp/zorbatik.deb > /dev/null
# Nothing of the web engine came with it.
if dpkg-query -W -f='${Status}\n' libqt6webenginecore6 2> /dev/null | grep -q "install ok installed"; then
  echo "check-deb: FAIL Qt WebEngine was installed without the recommended packages"
  exit 1
fi
# The tools of the check itself, after the game's own dependencies were found sufficient.
apt-get install -y -qq --no-install-recommends xvfb xauth imagemagick xdotool man-db > /dev/null
Xvfb :5 -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
display=$!
sleep 2
export DISPLAY=:5
exec_line=$(sed -n 's/^Exec=//p' /usr/share/applications/zorbatik.desktop)
cd /
$exec_line > /tmp/zorbatik.log 2>&1 &
game=$!
sleep 4
if ! kill -0 "$game" 2> /dev/null; then
  echo "check-deb: FAIL the game started from its menu entry ($exec_line) did not stay up:"
  cat /tmp/zorbatik.log
  exit 1
fi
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

# The browser's module cannot load without the web engine: the game says the browser is unavailable instead.
module=/usr/lib/games/zorbatik/libzorbatik_browser.so
if ! ldd "$module" | grep -q "libQt6WebEngine.* => not found"; then
  echo "check-deb: FAIL the browser's module finds the web engine without the recommended packages"
  exit 1
fi
echo "check-deb: without the recommended packages the game starts and its browser's module cannot load:"
ldd "$module" | grep "not found" | sed 's/^/           /'

# The manual as the player reads it, every warning of groff on.
for page in zorbatik zorbatik-script; do
  warnings=$(MANWIDTH=80 man --warnings "$page" 2>&1 > /dev/null)
  if [ -n "$warnings" ] || ! man "$page" > /dev/null 2>&1; then
    echo "check-deb: FAIL man $page: $warnings"
    exit 1
  fi
done
echo "check-deb: man zorbatik and man zorbatik-script read without a warning; the first lines:"
MANWIDTH=80 man zorbatik 2> /dev/null | sed -n '1,8p' | sed 's/^/           /'

# With the recommended packages the module has every library it needs. They are marked as brought by the
# game, so the next run's purge takes them away again.
recommended=$(dpkg-query -W -f='${Recommends}' zorbatik | sed 's/([^)]*)//g; s/,/ /g')
apt-get install -y -qq $recommended > /dev/null
apt-mark auto $recommended > /dev/null
if ldd "$module" | grep -q "not found"; then
  echo "check-deb: FAIL the browser's module misses libraries with the recommended packages installed:"
  ldd "$module" | grep "not found"
  exit 1
fi
echo "check-deb: with the recommended packages the browser's module finds every library it needs"
EOF
cp "$root/tmp/first-window.png" "$root/tmp/main-screen.png" build/
echo "check-deb: $deb installed on a clean Debian 12 without recommended packages and started from its menu entry;"
echo "           screenshots: build/first-window.png, build/main-screen.png"
