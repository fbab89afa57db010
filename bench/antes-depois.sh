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
cp "$top/bench/bench_leitura.cpp" "$top/bench/simemthread.h" "$alvo/bench/"
# Both trees under one folder: the compiler cache takes what the two share.
export CCACHE_BASEDIR=$(cd "$top/.." && pwd)
cmake -S "$alvo" -B "$alvo/build" -DCMAKE_BUILD_TYPE=Release -DNELVI_TESTS=OFF >/dev/null
cmake --build "$alvo/build" -j"$(nproc)" --target bench_leitura >/dev/null
cmake --build "${NELVI_BUILD_DIR:-$top/build}" -j"$(nproc)" --target bench_leitura >/dev/null
export REPETICOES=1
melhor() { sort -n | tail -1; }
declare -a antesL antesP depoisL depoisP
for i in 1 2 3; do
  read -r _ _ l _ p < <("$alvo/build/bench/bench_leitura" | grep '^leitura:')
  antesL+=("$l"); antesP+=("$p")
  read -r _ _ l _ p < <("${NELVI_BUILD_DIR:-$top/build}/bench/bench_leitura" | grep '^leitura:')
  depoisL+=("$l"); depoisP+=("$p")
done
aL=$(printf '%s\n' "${antesL[@]}" | melhor); aP=$(printf '%s\n' "${antesP[@]}" | melhor)
dL=$(printf '%s\n' "${depoisL[@]}" | melhor); dP=$(printf '%s\n' "${depoisP[@]}" | melhor)
echo "events acknowledged per second, best of 3 (load: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '  %-28s nothing open %8s   quit question up %8s\n' "$curto (before)" "$aL" "$aP"
printf '  %-28s nothing open %8s   quit question up %8s\n' "this tree" "$dL" "$dP"
awk -v a="$aL" -v d="$dL" -v q="$dP" 'BEGIN {
  printf "  this tree / before, nothing open: %.2f   this tree, question up / nothing open: %.2f\n", d / a, q / d }'
