#!/usr/bin/env bash
# The whole suite as a loaded machine runs it: ctest -j16 beside sixteen busy loops, RODADAS
# times (default 2), in the build folder (build/ or $NELVI_BUILD_DIR, built already). Prints
# each run's result and the slowest test functions of the last run with the bound they run
# under. The busy loops end with the script, whatever happens.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${NELVI_BUILD_DIR:-$top/build}
rodadas=${RODADAS:-2}
cmake -S "$top" -B "$build" -DNELVI_TESTES_XML=ON >/dev/null
lacos=()
trap 'kill "${lacos[@]}" 2>/dev/null || true; cmake -S "$top" -B "$build" -DNELVI_TESTES_XML=OFF >/dev/null' EXIT
for _ in $(seq 16); do
  (while :; do :; done) &
  lacos+=($!)
done
falhou=0
for r in $(seq "$rodadas"); do
  inicio=$(date +%s)
  if (cd "$build" && QT_QPA_PLATFORM=offscreen ctest -j16 --output-on-failure > "$build/suite-sob-carga-$r.log" 2>&1); then
    echo "run $r: green in $(( $(date +%s) - inicio )) s (load $(cut -d' ' -f1-3 /proc/loadavg))"
  else
    falhou=1
    echo "run $r: RED in $(( $(date +%s) - inicio )) s; failed:"
    grep -E '^\s*[0-9]+ - ' "$build/suite-sob-carga-$r.log" || true
  fi
done
bound=$(grep -o 'QTEST_FUNCTION_TIMEOUT=[0-9]*' "$build/tests/CTestTestfile.cmake" | head -1 | cut -d= -f2)
echo "slowest test functions of the last run (each runs under QTest's function bound of $((bound / 1000)) s):"
python3 - "$build/tests/pastas" <<'PY'
import glob, sys, xml.etree.ElementTree as ET
linhas = []
for f in glob.glob(sys.argv[1] + '/*.xml'):
    prog = f.rsplit('/', 1)[1][:-4]
    try:
        raiz = ET.parse(f).getroot()
    except ET.ParseError:
        continue
    for fn in raiz.iter('TestFunction'):
        d = fn.find('Duration')
        if d is not None:
            linhas.append((float(d.get('msecs')) / 1000, prog, fn.get('name')))
for t, prog, n in sorted(linhas, reverse=True)[:8]:
    print(f'  {t:8.1f} s  {prog}::{n}')
PY
exit $falhou
