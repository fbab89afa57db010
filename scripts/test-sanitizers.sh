#!/usr/bin/env bash
# The client under AddressSanitizer and UBSan (clang, no recovery), in a build folder of its
# own (build-asan-clang, or $NELVI_ASAN_DIR): only what the run below needs is built, at -O0 with
# precompiled headers, which compiles fastest. Then, there:
#   - the window walk: every window the program builds, opened and closed, as a window manager
#     frames them (moldura_janelas) and in the three languages (test_textos);
#   - a whole session of the real programs (scripts/sessao-sanitizada.sh): logins, logoff, the
#     language restart and the quit.
# Any sanitizer report fails the program that made it, and this script. Part of scripts/test.sh.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
asan=${NELVI_ASAN_DIR:-$top/build-asan-clang}

cmake -S "$top" -B "$asan" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DNELVI_SANITIZE=ON \
  -DNELVI_SANITIZE_OTIMIZACAO=-O0 -DNELVI_BENCH=OFF >/dev/null
cmake --build "$asan" -j"$(nproc)" --target nelvi nelvi-sim moldura_janelas test_textos
cd "$asan"
# The session needs xvfb-run and xdotool at configure time: without them it would be left out.
# (grep reads the whole list: with pipefail, a grep that stops at the first match fails ctest's
# write.)
ctest -N -L sanitizada | grep sessao_sanitizada >/dev/null \
  || { echo "test-sanitizers: no whole-session test (xvfb-run, xdotool: scripts/install-deps.sh)" >&2; exit 1; }
ctest --output-on-failure -j"$(nproc)" -L sanitizada
