#!/usr/bin/env bash
# bench_leitura of this tree beside the same benchmark built against another commit of the
# client (default: the last one whose read turned the event loop inside itself), run one after
# the other three times on the same machine; prints the best of each and their ratios.
#   bash bench/antes-depois.sh [COMMIT]     (SEGUNDOS, VEICULOS... pass through)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
ref=${1:-925b5670}
curto=$(git -C "$top" rev-parse --short "$ref")
alvo=$(cd "$top/.." && pwd)/nelvi-antes-$curto
[ -d "$alvo" ] || git -C "$top" worktree add -q --detach "$alvo" "$ref"
cp "$top/bench/bench_leitura.cpp" "$top/bench/simemthread.h" "$top/bench/sessaobench.h" "$alvo/bench/"
grep -q 'bench_leitura PRIVATE Qt5::GuiPrivate' "$alvo/bench/CMakeLists.txt" \
  || grep 'bench_leitura PRIVATE Qt5::GuiPrivate' "$top/bench/CMakeLists.txt" >> "$alvo/bench/CMakeLists.txt"
# Both trees under one folder: the compiler cache takes what the two share.
export CCACHE_BASEDIR=$(cd "$top/.." && pwd)
cmake -S "$alvo" -B "$alvo/build" -DCMAKE_BUILD_TYPE=Release -DNELVI_TESTS=OFF >/dev/null
cmake --build "$alvo/build" -j"$(nproc)" --target bench_leitura >/dev/null
cmake --build "${NELVI_BUILD_DIR:-$top/build}" -j"$(nproc)" --target bench_leitura >/dev/null
export REPETICOES=1
# "leitura: livre N pergunta N tecla MIN MAX"
declare -a antes depois
for i in 1 2 3; do
  antes+=("$("$alvo/build/bench/bench_leitura" 2>/dev/null | grep '^leitura:')")
  depois+=("$("${NELVI_BUILD_DIR:-$top/build}/bench/bench_leitura" 2>/dev/null | grep '^leitura:')")
done
echo "best of 3 runs each (load: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%s\n' "${antes[@]}" | sed 's/^/before /' > /tmp/antes-depois.$$
printf '%s\n' "${depois[@]}" | sed 's/^/after /' >> /tmp/antes-depois.$$
awk -v ref="$curto" '
  { q = $1; l[q] = ($4 > l[q]) ? $4 : l[q]; p[q] = ($6 > p[q]) ? $6 : p[q];
    if (!(q in t) || $8 < t[q]) t[q] = $8 }
  END {
    printf "  %-22s events/s nothing open %8.0f   question up %8.0f   key in a long list %7.1f ms\n", ref " (before)", l["before"], p["before"], t["before"]
    printf "  %-22s events/s nothing open %8.0f   question up %8.0f   key in a long list %7.1f ms\n", "this tree", l["after"], p["after"], t["after"]
    printf "  this tree / before, nothing open: %.2f   this tree, question up / nothing open: %.2f   before, question up / nothing open: %.2f\n", l["after"] / l["before"], p["after"] / l["after"], p["before"] / l["before"]
  }' /tmp/antes-depois.$$
rm -f /tmp/antes-depois.$$
