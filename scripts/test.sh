#!/usr/bin/env bash
# Installs what is missing, builds once and runs every test offscreen.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${NELVI_BUILD_DIR:-$top/build}
bash "$top/scripts/install-deps.sh"
bash "$top/scripts/build.sh"
cd "$build"
export QT_QPA_PLATFORM=offscreen
ctest --output-on-failure -j"$(nproc)"
