#!/usr/bin/env bash
# Installs what is missing, builds once and runs every test offscreen; then builds the client
# under AddressSanitizer and UBSan and runs there the window walk and a whole session
# (scripts/test-sanitizers.sh): any sanitizer report fails. The sanitizer stage runs even when
# a test failed before it; the script fails when either stage did, and names it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${NELVI_BUILD_DIR:-$top/build}
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
falhas=()
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)") \
  || falhas+=("the test suite (ctest in $build)")
bash "$top/scripts/test-sanitizers.sh" || falhas+=("the sanitizer stage (scripts/test-sanitizers.sh)")
for f in "${falhas[@]}"; do
  echo "test.sh: $f failed" >&2
done
[ ${#falhas[@]} -eq 0 ]
