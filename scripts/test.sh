#!/usr/bin/env bash
# Installs what is missing, builds once and runs every test offscreen; then builds the client
# under AddressSanitizer and UBSan and runs there the window walk and a whole session
# (scripts/test-sanitizers.sh): any sanitizer report fails.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${NELVI_BUILD_DIR:-$top/build}
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
(
  cd "$build"
  export QT_QPA_PLATFORM=offscreen
  ctest --output-on-failure -j"$(nproc)"
)
bash "$top/scripts/test-sanitizers.sh"
