#!/usr/bin/env bash
# One session as a user runs it, under the sanitizers: the sanitizer build's nelvi logs in to
# nelvi-sim (the login typed into its dialog under Xvfb), then quits from the main window
# (Ctrl+Q, "Sim"). It passes when the client exits 0 and no sanitizer reported anything.
#   bash scripts/sessao-sanitizada.sh [build folder, default build-asan]
# Needs xvfb-run and xdotool. Exit 0 on a clean session; the logs stay in the folder printed.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build-asan}" && pwd)

if [ -z "${NELVI_SESSAO_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null && command -v xdotool >/dev/null \
    || { echo "sessao-sanitizada: needs xvfb-run and xdotool" >&2; exit 2; }
  NELVI_SESSAO_XVFB=1 exec xvfb-run -a -s "-screen 0 1366x768x24" bash "$0" "$build"
fi

pasta=$(mktemp -d /tmp/nelvi-sessao.XXXXXX)
echo "sessao-sanitizada: logs in $pasta"
mkdir -p "$pasta/config" "$pasta/run" && chmod 700 "$pasta/run"
export XDG_CONFIG_HOME=$pasta/config XDG_RUNTIME_DIR=$pasta/run
export QT_QPA_PLATFORM=xcb QT_XCB_GL_INTEGRATION=none TZ=America/Sao_Paulo
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0

sim_pid="" cliente_pid=""
fim() {
  [ -n "$cliente_pid" ] && kill "$cliente_pid" 2>/dev/null || true
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
}
trap fim EXIT
falhou() { echo "sessao-sanitizada: $*" >&2; tail -n 40 "$pasta/nelvi.err" >&2 || true; exit 1; }

# Waits up to $1 seconds for the command after it to succeed.
esperar() {
  local limite=$(( $(date +%s) + $1 )); shift
  until "$@"; do
    [ "$(date +%s)" -lt "$limite" ] || return 1
    sleep 0.5
  done
}

"$build/sim/nelvi-sim" --port 0 --routing-port 0 --vehicles 50 >"$pasta/sim.out" 2>"$pasta/sim.err" &
sim_pid=$!
esperar 30 grep -q "listening on" "$pasta/sim.out" || falhou "the simulator did not start"
porta=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$pasta/sim.out")

# The log file gets the "-d 8" lines: the end of the login is one of them.
"$build/src/nelvi" -p "$porta" -d 40 -a "$pasta/nelvi.log" >"$pasta/nelvi.out" 2>"$pasta/nelvi.err" &
cliente_pid=$!

janela() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
login=""
esperar 120 eval 'login=$(janela "^Login$"); [ -n "$login" ]' || falhou "no login dialog"
xdotool windowfocus --sync "$login"
# The fields come with the words "usuario" and "login": each is emptied first.
for campo in u:teste l:teste s:teste; do
  xdotool key --clearmodifiers "alt+${campo%%:*}" ctrl+a
  xdotool type --delay 20 "${campo#*:}"
done
xdotool key Return
esperar 180 grep -q "logado com sucesso" "$pasta/nelvi.log" || falhou "the login did not finish"

principal=$(janela "^Nelvi - ")
[ -n "$principal" ] || falhou "no main window"
xdotool windowfocus --sync "$principal"
xdotool key --clearmodifiers ctrl+q
# The question has the main window's title: two windows of that name while it is open.
perguntas() { [ "$(xdotool search --onlyvisible --name '^Nelvi - ' 2>/dev/null | wc -l)" -ge 2 ]; }
esperar 60 perguntas || falhou "no exit question"
xdotool key --clearmodifiers alt+s
esperar 120 eval '! kill -0 "$cliente_pid" 2>/dev/null' || falhou "the client did not end"
set +e
wait "$cliente_pid"
codigo=$?
set -e
cliente_pid=""
if grep -qE "runtime error|ERROR: AddressSanitizer|ERROR: LeakSanitizer|SUMMARY: .*Sanitizer" "$pasta/nelvi.err"; then
  falhou "a sanitizer reported (exit $codigo)"
fi
[ "$codigo" -eq 0 ] || falhou "the client exited $codigo"
echo "sessao-sanitizada: logged in and quit cleanly"
