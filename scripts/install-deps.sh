#!/usr/bin/env bash
# Installs everything the game, its tests and its content tools need on Debian.
# Safe to run again: it only installs what is missing. Non-interactive.
set -euo pipefail

export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

packages=(
  cmake g++ make pkg-config ccache
  libglfw3-dev nlohmann-json3-dev libstb-dev libfmt-dev libpng-dev python3-glad libxtst-dev
  libgtest-dev libbenchmark-dev libbox2d-dev
  libgl1-mesa-dri libglx-mesa0 libgl-dev
  xvfb xauth xdotool x11-utils imagemagick
  desktop-file-utils appstream dpkg-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

apt_updated=0
apt_update() {
  if [ "$apt_updated" -eq 0 ]; then $SUDO apt-get update -qq; apt_updated=1; fi
}

if [ "${#missing[@]}" -gt 0 ]; then
  apt_update
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Dear ImGui 1.90 and miniaudio: from the system's own archive when it has them,
# otherwise (Debian 12) exactly these two packages from the next Debian release.
version_ok() { # package minimum-version
  local v
  v=$(dpkg-query -W -f='${Version}' "$1" 2>/dev/null) || return 1
  [ -n "$v" ] && dpkg --compare-versions "$v" ge "$2"
}
candidate_ok() { # package minimum-version
  local v
  v=$(apt-cache policy "$1" 2>/dev/null | awk '/Candidate:/{print $2}')
  [ -n "$v" ] && [ "$v" != "(none)" ] && dpkg --compare-versions "$v" ge "$2"
}

if version_ok libimgui-dev 1.90 && version_ok libminiaudio-dev 0.11; then
  exit 0
fi

apt_update
if candidate_ok libimgui-dev 1.90 && candidate_ok libminiaudio-dev 0.11; then
  $SUDO apt-get install -y -qq --no-install-recommends libimgui-dev libminiaudio-dev >/dev/null
  exit 0
fi

"$(dirname "$0")/fetch-next-release.sh" libimgui-dev libminiaudio-dev
