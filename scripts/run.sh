#!/usr/bin/env bash
# Installs what is missing, builds, starts the simulator with a generated fleet and the client
# against it. The simulator's routing responder listens one port above the service's, where the
# client looks for it. Without a display (a server, a container) the client runs on a virtual
# screen of its own (Xvfb), and the script says which one and how to look at it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${NELVI_BUILD_DIR:-$top/build}
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"

# Spoken samples for the audio preview, so a new user hears one: the simulator's messages and
# the speeds 5-100 in each language folder under "audios" of the folder the client starts in.
# Files already there stay; without espeak-ng or lame nothing is made.
falar() {  # voice, text, MP3 file
  [ -s "$3" ] && return 0
  espeak-ng -v "$1" -w "$wav" "$2" >/dev/null 2>&1 && lame --quiet "$wav" "$3" >/dev/null 2>&1
}
amostras_audio() {
  command -v espeak-ng >/dev/null && command -v lame >/dev/null && [ -x "$build/sim/nelvi-sim" ] || return 0
  local msgs
  msgs=$("$build/sim/nelvi-sim" --spoken-messages 2>/dev/null) || return 0
  wav=$(mktemp --suffix=.wav) || return 0
  while IFS='|' read -r pasta voz frase; do
    mkdir -p "audios/$pasta" || continue
    # The messages are the service's own texts, in Portuguese.
    while IFS=$'\t' read -r id texto; do
      [ -n "$id" ] && falar pt-br "$texto" "audios/$pasta/$id.mp3"
    done <<<"$msgs"
    for v in $(seq 5 5 100); do
      falar "$voz" "$(printf "$frase" "$v")" "audios/$pasta/v_$v.mp3"
    done
  done <<'FRASES'
pt_BR|pt-br|Velocidade máxima, %s quilômetros por hora
en_GB|en-gb|Speed limit, %s kilometres per hour
es_AR|es-419|Velocidad máxima, %s kilómetros por hora
FRASES
  rm -f "$wav"
}
amostras_audio || true

port=${NELVI_SIM_PORT:-8515}
sim_pid=""
auth=""
# On any way out, Ctrl+C included: the simulator (which may have ended already) and the virtual
# screen's authority file go. A failing step here must not skip the next one.
fim() {
  if [ -n "$sim_pid" ]; then kill "$sim_pid" 2>/dev/null || true; fi
  if [ -n "$auth" ]; then rm -f "$auth"; fi
}
trap fim EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
if [ -x "$build/sim/nelvi-sim" ]; then
  # A live fleet by default: 1,000 vehicles and 20 events a second.
  "$build/sim/nelvi-sim" --port "$port" ${NELVI_SIM_ARGS:---vehicles 1000 --rate 20} &
  sim_pid=$!
  sleep 1
  # The dialog's fields come pre-filled with the words "usuario" and "login" (later with the
  # last ones typed): say what goes there.
  echo "Log in to the simulator with user \"teste\", login \"teste\", password \"teste\"."
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # Nobody sees this screen: say which it is, and how to take a picture of it or use it. The
  # picture and the remote view need programs the installation does not bring: said so when
  # they are missing.
  auth=$(mktemp /tmp/nelvi-xauth.XXXXXX)
  falta() { command -v "$1" >/dev/null || printf '  (not installed: apt-get install %s)' "$2"; }
  sem_import=$(falta import imagemagick)
  sem_vnc=$(falta x11vnc x11vnc)
  SEM_IMPORT=$sem_import SEM_VNC=$sem_vnc xvfb-run -a -f "$auth" -s "-screen 0 1600x1000x24" sh -c '
    auth=$1; shift
    cat <<FIM
No display here: the client runs on the virtual screen $DISPLAY (Xvfb, 1600x1000), which
nothing shows. This is for trying it on a machine without a desktop. To look at it:
  a picture (ImageMagick):  DISPLAY=$DISPLAY XAUTHORITY=$auth import -window root nelvi.png$SEM_IMPORT
  to see and use it (x11vnc and a VNC viewer):
                            x11vnc -display $DISPLAY -auth $auth -localhost -forever$SEM_VNC
                            then connect a VNC viewer to localhost:5900
  to log in (xdotool): the dialog opens on the password, with the user and login fields
  filled with the last ones typed (at first "usuario" and "login"); Tab moves between the
  three and selects what a field holds, so typing replaces it; each xdotool key or type is a
  command of its own:
    export DISPLAY=$DISPLAY XAUTHORITY=$auth
    xdotool search --sync --onlyvisible --name "^Login\$" windowfocus --sync
    xdotool key shift+Tab shift+Tab; xdotool type teste; xdotool key Tab; xdotool type teste
    xdotool key Tab; xdotool type teste; xdotool key Return
Ctrl+C here ends the client and the simulator.
FIM
    exec "$@"' sh "$auth" "$build/src/nelvi" -p "$port" "$@"
else
  "$build/src/nelvi" -p "$port" "$@"
fi
