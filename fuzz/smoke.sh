#!/usr/bin/env bash
# A short run of every fuzz target over its committed seeds and what it finds in a few seconds,
# so that a reader that starts crashing on hostile input is caught by the test command. The long
# runs (ten minutes and more each) are run by hand; see fuzz/CMakeLists.txt.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SMOKE_SECONDS:-15}
cmake --preset fuzz > /dev/null
cmake --build --preset fuzz

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for target in vehicle_file sensor_file installation_file link_stream \
    ecu_configuration_report installation_log_report error_log_report; do
  mkdir -p "$work/$target"
  echo "fuzz smoke: ${target}_fuzzer for ${seconds} s"
  build/fuzz/bin/${target}_fuzzer "$work/$target" "fuzz/corpus/$target" \
    -max_total_time="$seconds" -artifact_prefix="$work/" -print_final_stats=1 2>&1 |
    grep -E '^(stat::number_of_executed_units|==[0-9]+==ERROR|SUMMARY)' || true
  # libFuzzer's exit status is lost in the pipe: a crash leaves its input behind.
  if ls "$work"/crash-* "$work"/leak-* "$work"/timeout-* > /dev/null 2>&1; then
    echo "fuzz smoke: ${target}_fuzzer found a failing input" >&2
    exit 1
  fi
done
