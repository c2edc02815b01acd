#!/usr/bin/env bash
# Builds the Debian package (cpack -G DEB) and proves it on a clean Debian 12: a minimal root
# made by debootstrap from this machine's own Debian mirror, the package installed there with
# apt (which brings in its dependencies), and the game started in that root the way its menu
# entry starts it, on a virtual display, until its main menu shows. Needs root, debootstrap
# and the network; takes a few minutes, so it is not part of the test command.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build/package"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLANE_TESTS=OFF -DQUILLANE_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target quillane
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quillane_*_amd64.deb)
echo "Package: $deb"
dpkg-deb --field "$deb" Depends

# The mirror this machine's apt already uses for Debian itself.
mirror=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '/^URIs:/ {print $2; exit}')
if [ -z "$mirror" ]; then
  mirror=$(grep -h '^deb ' /etc/apt/sources.list 2>/dev/null | awk '{print $2; exit}')
fi
[ -n "$mirror" ] || { echo "No Debian mirror in this machine's apt configuration" >&2; exit 1; }

target=$(mktemp -d /tmp/quillane-debian12-XXXXXX)
cleanup() {
  umount "$target/proc" 2>/dev/null || true
  rm -rf "$target"
}
trap cleanup EXIT
debootstrap --variant=minbase bookworm "$target" "$mirror" >/dev/null
mount -t proc proc "$target/proc"
cp "$deb" "$target/tmp/"
chroot "$target" apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" xvfb xauth >/dev/null
# As the desktop would: the menu entry's command, from the home folder, on a display.
command=$(sed -n 's/^Exec=//p' "$target/usr/share/applications/org.morvale.Quillane.desktop")
chroot "$target" env HOME=/root sh -c "cd /root && timeout 60 xvfb-run -a -s '-screen 0 1280x720x24' $command" \
  >"$target/tmp/game.log" 2>&1 || true
if grep -q "Switching to scene MainMenuScene" "$target/tmp/game.log"; then
  echo "The installed game reached its main menu in a clean Debian 12."
else
  tail -n 30 "$target/tmp/game.log"
  echo "The installed game did not reach its main menu." >&2
  exit 1
fi
