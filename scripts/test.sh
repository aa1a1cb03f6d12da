#!/usr/bin/env bash
# Installs what is needed, builds everything with warnings as errors and runs every test:
# a short run of each fuzz target, then unit, end-to-end (with the simulated ECU on
# pseudo-terminals) and UI (Qt offscreen) tests.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
fuzz/smoke.sh
cmake --preset ci
cmake --build --preset ci
export QT_QPA_PLATFORM=offscreen
ctest --preset ci --parallel 2 --timeout 600
