#!/usr/bin/env bash
# Installs what is needed, builds the tool and starts it. The simulated ECU is started first,
# linked as COM9, and that port is chosen unless the fitter has chosen another one in the tool,
# so that Connect reaches an ECU without hardware.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/sim-port.sh

scripts/install-dependencies.sh
cmake --preset release
cmake --build --preset release --target oriel-vantage ecu-sim oriel-data

bin=build/release/bin
sim_port=9

documents=$(xdg-user-dir DOCUMENTS 2>/dev/null || true)
[ -n "$documents" ] && [ "$documents" != "$HOME" ] || documents="$HOME/Documents"
mkdir -p "$documents"

sim_log=$(mktemp)
"$bin/ecu-sim" --port "$sim_port" < /dev/null > "$sim_log" 2>&1 &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null || true; rm -f "$sim_log"' EXIT
for _ in $(seq 50); do
  grep -q '^ready' "$sim_log" && break
  kill -0 "$sim_pid" 2>/dev/null || break
  sleep 0.1
done

if grep -q '^ready' "$sim_log"; then
  echo "Simulated ECU: $(head -n 1 "$sim_log")"
  choose_sim_port "$documents/COM Port Configuration.txt" "$sim_port"
else
  echo "The simulated ECU did not start; the tool starts without it:" >&2
  cat "$sim_log" >&2
fi

"$bin/oriel-vantage"
