#!/usr/bin/env bash
# Remakes docs/main-window.png: the main window logged in to the simulator's fleet, as a
# newcomer sees it, on a 1366x768 Xvfb screen. The user's own settings are not touched: the
# client runs with settings of its own in a temporary folder.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${NELVI_BUILD_DIR:-$top/build}
saida=${1:-$top/docs/main-window.png}
bash "$top/scripts/install-deps.sh"
# Typing the password and taking the picture need two tools the build does not.
if ! command -v xdotool >/dev/null || ! command -v import >/dev/null; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends xdotool imagemagick
fi
# NELVI_NO_BUILD=1 takes the binaries already in the build folder.
[ -n "${NELVI_NO_BUILD:-}" ] || bash "$top/scripts/build.sh"

tmp=$(mktemp -d)
pids=()
fim() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap fim EXIT

# A free display number.
n=90
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=":$n"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.2; done

"$build/sim/nelvi-sim" --port 0 --routing-port 0 --vehicles 300 --rate 20 >"$tmp/sim.txt" 2>&1 &
pids+=($!)
porta=""
for _ in $(seq 100); do
  porta=$(sed -n 's/^nelvi-sim listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$tmp/sim.txt")
  [ -n "$porta" ] && break
  sleep 0.1
done
[ -n "$porta" ] || { echo "the simulator did not start" >&2; cat "$tmp/sim.txt" >&2; exit 1; }

# The simulator's test account in the login dialog's fields; the service's time zone, so no
# restart is asked.
mkdir -p "$tmp/config/Tavrin"
printf '[janLogin]\nusuario=teste\nlogin=teste\n' >"$tmp/config/Tavrin/nelvi.conf"
(cd "$tmp" && XDG_CONFIG_HOME="$tmp/config" TZ=America/Sao_Paulo LANG=C.UTF-8 \
   QT_QPA_PLATFORM=xcb "$build/src/nelvi" -p "$porta" >"$tmp/nelvi.txt" 2>&1) &
pids+=($!)

dialogo=$(timeout 60 xdotool search --sync --onlyvisible --name '^Login$' | head -1)
xdotool windowfocus --sync "$dialogo"
xdotool type --delay 30 teste
xdotool key Return

# Logged in when the dialog is gone and the grid has had time to fill.
for _ in $(seq 300); do
  xdotool search --onlyvisible --name '^Login$' >/dev/null 2>&1 || break
  sleep 0.2
done
janela=$(xdotool search --onlyvisible --name '^Nelvi - ' | head -1)
xdotool windowmove "$janela" 0 0 windowsize "$janela" 1366 768
sleep "${NELVI_SCREENSHOT_WAIT:-8}"
mkdir -p "$(dirname "$saida")"
import -window root "$saida"
echo "wrote $saida"
