#!/usr/bin/env bash
# Runs the fault table's cases against ecu-sim and writes docs/fault-table.md with the time each
# operation took from the fitter's command to its end. Build the ci preset first.
set -euo pipefail
cd "$(dirname "$0")/.."

rows="$(mktemp)"
trap 'rm -f "$rows"' EXIT
ORIEL_FAULT_TABLE="$rows" build/ci/test/e2e/fault_table_tests "$@"

{
    cat <<'HEAD'
# What the tool does when the ECU or the line fails

Each row is one failure of the simulated ECU (`ecu-sim --fail ...`, or the simulator killed for a
cut line) against one operation that talks to the ECU. The time runs from the fitter's command
(or, for a running operation, from the moment the failure began) to the text the fitter reads at
the end. Every case is an end-to-end test (`fault_table_tests`): it also checks that the
installation file still loads and that the ECU, once it behaves, can be connected to again.
While an operation waits, the window keeps painting: every wait of the link runs the window's
event loop without user input.

Measured on the development machine (2 cores) with `scripts/fault-table.sh`:

| Operation | Failure | What the fitter reads at the end | Ended after | Limit |
|---|---|---|---|---|
HEAD
    cat "$rows"
} > docs/fault-table.md
echo "docs/fault-table.md: $(wc -l < "$rows") cases"
