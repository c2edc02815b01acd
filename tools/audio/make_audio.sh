#!/bin/sh
# Installs what the sound generator needs when it is missing, then writes
# data/Audio/ (or the folder given with --out DIR).
# Usage (as root, or with sudo available):  sh tools/audio/make_audio.sh [--out DIR]
set -eu

PACKAGES="lame python3-numpy python3-scipy"
missing=""
for p in $PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update
    $SUDO apt-get install -y --no-install-recommends $missing
fi

exec /usr/bin/python3 "$(dirname "$0")/make_audio.py" "$@"
