#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Oriel Vantage needs.
# Safe to run again: apt-get skips what is already there. Uses sudo only when not root.
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config git
  # the window: Qt 6 Widgets and the OpenGL headers its CMake files ask for
  qt6-base-dev libgl-dev libglx-dev
  # tests, benchmarks, fuzzing and sanitizers
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-dev
  # the fonts the diagram is drawn with (metric-compatible with Times New Roman)
  fonts-liberation fontconfig
  # sound: the tool plays WAV files through ALSA's player
  alsa-utils
  # a display for looking at the real window without a screen; user folders
  xvfb xauth xdg-user-dirs
  # artwork generator and screenshots
  python3
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -q
  as_root apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
