#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the run need; skips what is there.
set -euo pipefail
PKGS=(
  g++ cmake make ccache pkg-config zlib1g-dev
  qtbase5-dev qtbase5-private-dev qtbase5-dev-tools libqt5sql5-sqlite libsqlite3-dev libqt5svg5-dev
  qtmultimedia5-dev libqt5multimedia5-plugins gstreamer1.0-plugins-good qtwebengine5-dev
  qttools5-dev-tools qttranslations5-l10n
  libsodium-dev qtkeychain-qt5-dev libcurl4-openssl-dev libxcb1-dev
  xvfb xauth openbox fonts-dejavu-core xdg-utils xdotool
  # the sanitizer build of the test command: clang, its sanitizer runtimes, llvm-symbolizer
  clang libclang-rt-dev llvm
  espeak-ng lame
  locales
)
missing=()
for p in "${PKGS[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
