# Sourced by run.sh: the COM port the tool opens with when run.sh has started the simulated ECU.
# The fitter's own choice is kept; the simulator's port is chosen only when no port is
# configured yet (no file, no "COM Port:" line, or the -1 the tool writes for "no port") or
# when the configured port is the simulator's already.

# configured_com_port <config file>: the configured port number, read as the tool reads it
# (the digits after the first "COM Port:"); nothing when no port is configured.
configured_com_port() {
  local config=$1 port
  [ -f "$config" ] || return 0
  port=$(sed -n 's/^.*COM Port:[[:space:]]*\([-+]\{0,1\}[0-9]\{1,\}\).*$/\1/p' "$config" | head -n 1)
  [ -n "$port" ] && [ "$port" -ge 1 ] 2>/dev/null && echo "$((10#${port#+}))"
  return 0
}

# choose_sim_port <config file> <simulator's port>: writes the simulator's port into the
# configuration when no port is configured; leaves a configured one alone. Says which it did.
choose_sim_port() {
  local config=$1 sim_port=$2 port
  port=$(configured_com_port "$config")
  if [ -z "$port" ]; then
    # In the format the tool writes itself, replaced in one step.
    printf '# Navrel Oriel Configuration Software\r\n\r\n# Config File\r\n\r\n# Filename: %s\r\n\r\n# COM Port: %d\r\n' \
      "$config" "$sim_port" > "$config.saving"
    mv -f "$config.saving" "$config"
    echo "COM port: COM$sim_port (the simulated ECU) chosen"
  elif [ "$port" -eq "$sim_port" ]; then
    echo "COM port: COM$sim_port (the simulated ECU) kept"
  else
    echo "COM port: COM$port kept, as chosen in the tool; the simulated ECU is on COM$sim_port"
  fi
}
