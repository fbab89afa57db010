#!/usr/bin/env bash
# Logoff and login again on a starved core: eight runs, two at a time, each pinned to a core of
# its own beside busy loops pinned to that core. A run is the window tests' logoff pair
# (test_janelas logoffFechaEEsvazia logoffDuranteAsEsperas) and then the main window's logoffs
# and logins in a row (test_mainwindow logoffELoginRepetidos); it passes when both pass. Prints
# "N of 8" and keeps the logs of the runs that failed.
#
#   scripts/logins-famintos.sh [build dir]
#   LACOS    busy loops per core (20: on an otherwise quiet machine six leave the login too much)
#   NUCLEOS  the two cores ("6 7")
#   SO_PAR=1 the window tests' pair alone
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
lacos=${LACOS:-20}
read -r -a nucleos <<<"${NUCLEOS:-6 7}"
rodadas=8
limite=1800  # seconds a program may take, starved, before it counts as hung
registros=$(mktemp -d /tmp/logins-famintos.XXXXXX)

for p in test_janelas test_mainwindow; do
  [ -x "$build/tests/$p" ] || { echo "logins-famintos: $build/tests/$p not built" >&2; exit 2; }
done

ocupantes=()
trap 'kill "${ocupantes[@]}" 2>/dev/null' EXIT
for n in "${nucleos[@]}"; do
  for _ in $(seq "$lacos"); do
    taskset -c "$n" sh -c 'while :; do :; done' &
    ocupantes+=($!)
  done
done

# One run on core $1, its output in $2.
rodar() {
  local nucleo=$1 saida=$2
  export QT_QPA_PLATFORM=offscreen
  timeout "$limite" taskset -c "$nucleo" "$build/tests/test_janelas" logoffFechaEEsvazia logoffDuranteAsEsperas \
    >"$saida" 2>&1 || return 1
  [ "${SO_PAR:-0}" = 1 ] && return 0
  timeout "$limite" taskset -c "$nucleo" "$build/tests/test_mainwindow" logoffELoginRepetidos >>"$saida" 2>&1
}

passaram=0
feitas=0
while [ "$feitas" -lt "$rodadas" ]; do
  pids=()
  saidas=()
  for n in "${nucleos[@]}"; do
    [ "$feitas" -lt "$rodadas" ] || break
    feitas=$((feitas + 1))
    saida="$registros/rodada$feitas-nucleo$n.log"
    rodar "$n" "$saida" &
    pids+=($!)
    saidas+=("$saida")
  done
  for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
      passaram=$((passaram + 1))
      rm -f "${saidas[$i]}"
    else
      echo "failed: ${saidas[$i]}" >&2
    fi
  done
done
echo "$passaram of $rodadas"
rmdir "$registros" 2>/dev/null || echo "logs of the failed runs: $registros" >&2
[ "$passaram" -eq "$rodadas" ]
