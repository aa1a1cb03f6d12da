#!/usr/bin/env bash
# cmake --install lays the programs, their data, the desktop entry and the icon out as a Linux
# desktop finds them, and the desktop entry names the installed program and icon.
set -euo pipefail
build=$1
cmake=${2:-cmake}

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" > /dev/null

failures=0
expect() {
  if ! [ "$@" ]; then echo "FAIL: $*"; failures=$((failures + 1)); fi
}

expect -x "$prefix/bin/oriel-vantage"
expect -x "$prefix/bin/ecu-sim"
expect -f "$prefix/share/oriel-vantage/Firmware/K417_FW"
expect -f "$prefix/share/oriel-vantage/Audio/WindowsError.wav"
expect -f "$prefix/share/oriel-vantage/Audio/WindowsSuccess.wav"
expect -f "$prefix/share/oriel-vantage/Docs/ECU Firmware Version History.txt"
expect -f "$prefix/share/oriel-vantage/Docs/Configuration Software Version History.txt"

desktop="$prefix/share/applications/oriel-vantage.desktop"
expect -f "$desktop"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
icon=$(sed -n 's/^Icon=//p' "$desktop")
expect -x "$prefix/bin/$exec_line"
for size in 16x16 64x64; do
  expect -f "$prefix/share/icons/hicolor/$size/apps/$icon.png"
done
# No test program or helper is installed beside the two programs.
expect "$(ls "$prefix/bin" | tr '\n' ' ')" = "ecu-sim oriel-vantage "

if [ "$failures" -ne 0 ]; then
  find "$prefix" -type f | sed "s|^$prefix/|installed: |"
  exit 1
fi
echo "installed layout as expected"
