#!/usr/bin/env bash
# Installs what is missing, builds, starts the simulator with a generated fleet and the client
# against it. Without a display it runs both under Xvfb.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${NELVI_BUILD_DIR:-$top/build}
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
port=${NELVI_SIM_PORT:-8515}
sim_pid=""
if [ -x "$build/sim/nelvi-sim" ]; then
  # A live fleet by default: 1,000 vehicles and 20 events a second.
  "$build/sim/nelvi-sim" --port "$port" ${NELVI_SIM_ARGS:---vehicles 1000 --rate 20} &
  sim_pid=$!
  trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true' EXIT
  sleep 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  xvfb-run -a -s "-screen 0 1600x1000x24" "$build/src/nelvi" -p "$port" "$@"
else
  "$build/src/nelvi" -p "$port" "$@"
fi
