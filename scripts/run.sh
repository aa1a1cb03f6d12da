#!/usr/bin/env bash
# Installs what is needed, builds the tool and starts it. When the simulated ECU has been
# built, it is started first and its port chosen, so that Connect reaches an ECU without hardware.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-dependencies.sh
cmake --preset release
cmake --build --preset release

bin=build/release/bin
if [ -x "$bin/ecu-sim" ] && [ -x scripts/start-ecu-sim.sh ]; then
  # shellcheck source=/dev/null
  source scripts/start-ecu-sim.sh "$bin"
fi
exec "$bin/oriel-vantage"
