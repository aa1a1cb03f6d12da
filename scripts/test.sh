#!/usr/bin/env bash
# Installs what is needed, builds everything with warnings as errors and runs every test:
# unit, end-to-end (with the simulated ECU on pseudo-terminals) and UI (Qt offscreen).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake --preset ci
cmake --build --preset ci
export QT_QPA_PLATFORM=offscreen
ctest --preset ci --parallel 2 --timeout 600
