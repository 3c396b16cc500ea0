#!/usr/bin/env bash
# Sets up, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# The number-format tests also run under a comma-decimal locale; make one where none exists.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || echo "No comma-decimal locale could be made; those checks will be skipped."
fi
cd build
ctest --output-on-failure -j"$(nproc)"
