#!/usr/bin/env bash
# Installs what building, playing and testing the game needs, from Debian's packages. Safe to run again:
# it asks apt only for what is missing.
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev qt6-image-formats-plugins qt6-webengine-dev qt6-translations-l10n
          libgtest-dev python3 python3-pil fonts-dejavu-core xdg-utils clang libclang-rt-14-dev desktop-file-utils
          appstream dpkg-dev groff man-db lintian)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
