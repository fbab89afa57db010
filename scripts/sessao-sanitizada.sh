#!/usr/bin/env bash
# A user's whole session under the sanitizers: the sanitizer build's nelvi against nelvi-sim,
# on an Xvfb screen with the openbox window manager, driven from the keyboard (xdotool):
#   1. logs in as teste/teste, opens a map window (Ctrl+N) and closes it (Alt+F4), twice;
#   2. logs off (Ctrl+L, yes) and logs in as another login, teste/semcomandos;
#   3. chooses English in the settings (Ctrl+O, "Região e Idioma") and takes the restart the
#      program offers: it builds its windows again in that language;
#   4. logs in again; hands the globe viewer's link (Ctrl+P) and the support chat to the
#      desktop, whose opener holds as one running a browser in the foreground does, opens the
#      manual's box, and quits (Ctrl+Q, yes) while the openers still run.
# It passes when every step is seen, the client exits 0, no sanitizer reported anything and the
# openers still run after the client ended (leaving never kills a browser). The machine needs no
# browser: the desktop's opener is a stand-in in the session's folder, and a program for .kml
# files is declared in the session's own data folder.
#   bash scripts/sessao-sanitizada.sh [build folder, default build-asan]
# Needs xvfb-run, openbox and xdotool. Exit 0 on a clean session; the logs stay in the folder
# printed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build-asan}" && pwd)

if [ -z "${NELVI_SESSAO_XVFB:-}" ]; then
  for p in xvfb-run xdotool openbox; do
    command -v "$p" >/dev/null || { echo "sessao-sanitizada: needs $p (scripts/install-deps.sh)" >&2; exit 2; }
  done
  NELVI_SESSAO_XVFB=1 exec xvfb-run -a -s "-screen 0 1366x768x24" bash "$0" "$build"
fi

pasta=$(mktemp -d /tmp/nelvi-sessao.XXXXXX)
echo "sessao-sanitizada: logs in $pasta"
mkdir -p "$pasta/config" "$pasta/run" "$pasta/bin" "$pasta/data/applications" && chmod 700 "$pasta/run"
export XDG_CONFIG_HOME=$pasta/config XDG_RUNTIME_DIR=$pasta/run XDG_DATA_HOME=$pasta/data
export QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none TZ=America/Sao_Paulo
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0

# The desktop's opener (xdg-open, for the chat's address): it notes its process and what it was
# given, and holds until released.
cat >"$pasta/bin/xdg-open" <<FIM
#!/bin/sh
echo "\$\$ \$*" >>"$pasta/abridores"
while [ ! -f "$pasta/soltar" ]; do sleep 0.2; done
FIM
chmod +x "$pasta/bin/xdg-open"
# The program for .kml files (its desktop entry's command runs it directly), the same stand-in.
cp "$pasta/bin/xdg-open" "$pasta/bin/globo"
# A browser for the opener to hand addresses to: the client hands none over without one.
cp "$pasta/bin/xdg-open" "$pasta/bin/x-www-browser"
printf '[Desktop Entry]\nType=Application\nName=Globo\nExec=globo %%f\nMimeType=application/vnd.google-earth.kml+xml;\n' \
  >"$pasta/data/applications/globo.desktop"

sim_pid="" cliente_pid="" gerente_pid=""
fim() {
  touch "$pasta/soltar"
  for p in "$cliente_pid" "$sim_pid" "$gerente_pid"; do
    [ -n "$p" ] && kill "$p" 2>/dev/null || true
  done
}
trap fim EXIT
# A step that fails without its own message still says where it stopped.
set -E
trap 'falhou "stopped at line $LINENO: $BASH_COMMAND"' ERR
passo() { echo "sessao-sanitizada: $*"; }
falhou() {
  echo "sessao-sanitizada: $*" >&2
  command -v import >/dev/null && import -window root "$pasta/tela.png" 2>/dev/null || true
  tail -n 40 "$pasta/nelvi.err" >&2 || true
  exit 1
}

# Waits up to $1 seconds for the command after it to succeed.
esperar() {
  local limite=$(( $(date +%s) + $1 )); shift
  until "$@"; do
    [ "$(date +%s)" -lt "$limite" ] || return 1
    sleep 0.5
  done
}

# The window manager first: a window mapped before it manages windows stays unframed.
openbox --sm-disable >"$pasta/openbox.out" 2>&1 &
gerente_pid=$!
esperar 30 xdotool get_num_desktops >/dev/null 2>&1 || falhou "openbox did not start"

"$build/sim/nelvi-sim" --port 0 --routing-port 0 --vehicles 50 >"$pasta/sim.out" 2>"$pasta/sim.err" &
sim_pid=$!
esperar 30 grep -q "listening on" "$pasta/sim.out" || falhou "the simulator did not start"
porta=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$pasta/sim.out")

# The log file gets the "-d 8" lines: the end of each login is one of them.
PATH="$pasta/bin:$PATH" "$build/src/nelvi" -p "$porta" -d 40 -a "$pasta/nelvi.log" >"$pasta/nelvi.out" 2>"$pasta/nelvi.err" &
cliente_pid=$!

vivo() { kill -0 "$cliente_pid" 2>/dev/null || falhou "the client ended"; }
janela() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
aberta() { vivo; [ -n "$(janela "$1")" ]; }
fechada() { vivo; [ -z "$(janela "$1")" ]; }
# Found and brought forward in one try, tried again while it fails: the window found may be
# one going away (a question closing has the main window's title).
ativada() {
  local w
  w=$(janela "$1") || true
  [ -n "$w" ] || return 1
  xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus --sync "$w" 2>/dev/null
}
ativar() {
  esperar 120 ativada "$1" || { vivo; falhou "no window \"$1\" to bring forward"; }
}
# A question has the main window's title: two windows of that name while it is open. Its
# default answer is yes, in any language.
pergunta() { [ "$(xdotool search --onlyvisible --name '^Nelvi - ' 2>/dev/null | wc -l)" -ge 2 ]; }
perguntando() { vivo; pergunta; }
sim() {
  esperar 60 perguntando || falhou "no question ($1)"
  xdotool key --clearmodifiers Return
  esperar 60 eval '! pergunta' || falhou "the question stayed open ($1)"
}
logins() {
  local n
  n=$(grep -c "logado com sucesso" "$pasta/nelvi.log" 2>/dev/null) || true
  echo "${n:-0}"
}
# Logs in from the login dialog; $1 the mnemonics of its user, login and password fields.
entrar() {
  local teclas=$1 usuario=$2 login=$3 senha=$4 antes
  antes=$(logins)
  ativar "^Login$"
  # The fields come with the words "usuario" and "login", or what was typed last: each is
  # emptied first.
  local i=0
  for texto in "$usuario" "$login" "$senha"; do
    xdotool key --clearmodifiers "alt+${teclas:$i:1}" ctrl+a
    xdotool type --delay 20 "$texto"
    i=$((i + 1))
  done
  xdotool key Return
  esperar 240 eval '[ "$(logins)" -gt "$antes" ]' || falhou "the login of $usuario/$login did not finish"
  passo "logged in as $usuario/$login"
}
principal() { ativar "^Nelvi - "; }
# How many times a window's lists came in (it takes the keyboard only then).
carregadas() {
  local n
  n=$(grep -c "carregada: $1" "$pasta/nelvi.log" 2>/dev/null) || true
  echo "${n:-0}"
}

entrar uls teste teste teste

# A map window of its own, closed by the window manager, twice: the second is made while the
# first is being released.
for vez in 1 2; do
  principal
  xdotool key --clearmodifiers ctrl+n
  ativar "^Mapa$"
  xdotool key --clearmodifiers alt+F4
  esperar 60 fechada "^Mapa$" || falhou "the map window did not close ($vez)"
done
passo "opened and closed a map window twice"

principal
xdotool key --clearmodifiers ctrl+l
sim "logoff"
principal
xdotool key --clearmodifiers ctrl+l
entrar uls teste semcomandos teste

# The language, from the keyboard. Logged in, the server and its port are read-only, so the
# settings open on the first field of their page: Ctrl+Tab turns the page and takes the keyboard
# into the next one, and Shift+Tab goes back from its first control to the tab bar. The region
# tab is the one before the last; then the checked zone button, the checked language button, the
# other language button (Down) and its list.
principal
antes=$(carregadas frmConfig)
xdotool key --clearmodifiers ctrl+o
ativar "^Configurar$"
esperar 120 eval '[ "$(carregadas frmConfig)" -gt "$antes" ]' || falhou "the settings did not load"
xdotool key --clearmodifiers ctrl+Tab shift+Tab
for _ in 1 2 3 4 5 6 7 8 9 10; do xdotool key Right; done
xdotool key Left Tab Tab Down Tab
xdotool type --delay 50 "English"
xdotool key --clearmodifiers alt+o
sim "language restart"
esperar 120 grep -qs "^idioma=en_GB" "$pasta/config/Tavrin/nelvi.conf" || falhou "English was not kept"
passo "chose English and restarted"

# The same process, its windows built again in English.
entrar ulp teste semcomandos teste

# The desktop's programs, still running when the program quits: the globe viewer's link, the
# chat (Alt alone reaches the menu bar; its item is the one before "Help", the last) and the
# manual's box.
abertos() { cat "$pasta/abridores" 2>/dev/null | grep -c "$1" || true; }
principal
xdotool key --clearmodifiers ctrl+p
esperar 60 eval '[ "$(abertos posicao_veiculos.kml)" -ge 1 ]' || falhou "Ctrl+P handed nothing to the desktop"
principal
xdotool key --clearmodifiers alt
xdotool key Left Left Return
esperar 60 eval '[ "$(abertos https://)" -ge 1 ]' || falhou "the chat handed nothing to the desktop"
principal
xdotool key --clearmodifiers alt+h m
ativar "^NELVI user manual$"
xdotool key Return
esperar 60 fechada "^NELVI user manual$" || falhou "the manual's box stayed open"
passo "handed the globe viewer and the chat to the desktop and opened the manual"

principal
xdotool key --clearmodifiers ctrl+q
sim "exit"
esperar 120 eval '! kill -0 "$cliente_pid" 2>/dev/null' || falhou "the client did not end"
codigo=0
wait "$cliente_pid" || codigo=$?
cliente_pid=""
if grep -qE "runtime error|ERROR: AddressSanitizer|ERROR: LeakSanitizer|SUMMARY: .*Sanitizer" "$pasta/nelvi.err"; then
  falhou "a sanitizer reported (exit $codigo)"
fi
[ "$codigo" -eq 0 ] || falhou "the client exited $codigo"
[ "$(logins)" -eq 3 ] || falhou "$(logins) logins in the log, not 3"
while read -r pid _; do
  kill -0 "$pid" 2>/dev/null || falhou "an opener ended with the client"
done <"$pasta/abridores"
touch "$pasta/soltar"
echo "sessao-sanitizada: a whole session, the restart included, ended cleanly"
