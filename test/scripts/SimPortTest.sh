#!/usr/bin/env bash
# run.sh's choice of COM port: the simulator's port only when none is configured or when the
# configured one is the simulator's; a port the fitter chose stays, byte for byte.
set -euo pipefail
. "$1/scripts/sim-port.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
config="$work/COM Port Configuration.txt"
failures=0

tool_written() {  # the file as the tool writes it for port $1
  printf '# Navrel Oriel Configuration Software\r\n\r\n# Config File\r\n\r\n# Filename: %s\r\n\r\n# COM Port: %s\r\n' "$config" "$1"
}

# case <name> <file content or "missing"> <port expected afterwards> <"kept" when the file must not change>
check() {
  local name=$1 content=$2 expected=$3 unchanged=${4:-}
  rm -f "$config"
  [ "$content" = missing ] || printf '%s' "$content" > "$config"
  local before=""
  [ -f "$config" ] && before=$(od -An -c "$config")
  choose_sim_port "$config" 9 > /dev/null
  local got
  got=$(configured_com_port "$config")
  if [ "$got" != "$expected" ]; then
    echo "FAIL $name: port '$got', expected '$expected'"; failures=$((failures + 1))
  fi
  if [ -n "$unchanged" ] && [ "$(od -An -c "$config")" != "$before" ]; then
    echo "FAIL $name: the fitter's file was rewritten"; failures=$((failures + 1))
  fi
  if [ -z "$unchanged" ] && [ "$(cat "$config")" != "$(tool_written 9)" ]; then
    echo "FAIL $name: not written as the tool writes it"; failures=$((failures + 1))
  fi
  if [ -e "$config.saving" ]; then
    echo "FAIL $name: temporary file left"; failures=$((failures + 1))
  fi
}

check "no configuration file" missing 9
check "empty file" "" 9
check "no COM Port line" "# Navrel Oriel Configuration Software"$'\r\n' 9
check "no port (-1)" "$(tool_written -1)" 9
check "port 0" "$(tool_written 0)" 9
check "the simulator's port" "$(tool_written 9)" 9 kept
check "a USB adapter chosen in the tool" "$(tool_written 1)" 1 kept
check "COM12 chosen in the tool" "$(tool_written 12)" 12 kept
check "a port written by hand without blanks" "COM Port:65" 65 kept

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "every COM port case passed"
