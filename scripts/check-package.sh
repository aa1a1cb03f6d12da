#!/usr/bin/env bash
# Checks a Debian package of the tool on a clean Debian 12: makes a minimal system with
# debootstrap (once, in the given folder), installs the package there with apt, which resolves
# its dependencies, starts the program as the desktop menu does (the Exec line of its desktop
# entry) on a virtual screen, and waits for the welcome dialog. Leaves a screenshot beside the
# package. Needs root, debootstrap and Debian's mirror.
#
# Usage: sudo scripts/check-package.sh <package.deb> [<chroot folder>]
set -euo pipefail

deb=$(realpath "$1")
root=${2:-/var/tmp/oriel-clean/bookworm}
screenshot="${deb%.deb}-welcome.png"

if [ ! -x "$root/usr/bin/apt-get" ]; then
  nice -n 10 debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
trap 'umount "$root/proc" 2>/dev/null || true' EXIT

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

in_root apt-get update -q
# The package and its dependencies, as a fitter installs it; Xvfb only to have a screen.
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$deb")" xvfb xauth
in_root id fitter >/dev/null 2>&1 || in_root useradd -m fitter

desktop=/usr/share/applications/oriel-vantage.desktop
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends desktop-file-utils
in_root desktop-file-validate "$desktop"
command=$(sed -n 's/^Exec=//p' "$root$desktop")
echo "The desktop menu starts: $command"

# A screen of 1920 x 1080 whose frame buffer is a file, so that it can be looked at afterwards.
rm -rf "$root/tmp/screen" && mkdir -m 777 "$root/tmp/screen"
trace="$root/tmp/screen/trace.txt"
chroot "$root" su - fitter -c "
  Xvfb :42 -screen 0 1920x1080x24 -fbdir /tmp/screen -nolisten tcp 2>/dev/null & screen=\$!
  sleep 2
  DISPLAY=:42 ORIEL_TRACE=1 timeout 20 $command > /tmp/screen/trace.txt 2>&1 & program=\$!
  for _ in \$(seq 40); do grep -q 'welcome dialog' /tmp/screen/trace.txt && break; sleep 0.5; done
  sleep 2
  cp /tmp/screen/Xvfb_screen0 /tmp/screen/welcome.xwd
  kill \$program \$screen 2>/dev/null
  wait
" || true

cat "$trace"
if command -v xwdtopnm >/dev/null && command -v pnmtopng >/dev/null; then
  xwdtopnm "$root/tmp/screen/welcome.xwd" 2>/dev/null | pnmtopng > "$screenshot" && echo "Screenshot: $screenshot"
fi
grep -q 'program data in /usr/share/oriel-vantage' "$trace"
grep -q 'welcome dialog' "$trace"
echo "Installed and started on a clean Debian 12: $(basename "$deb"), $(du -h "$deb" | cut -f1)"
