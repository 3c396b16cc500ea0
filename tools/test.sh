#!/usr/bin/env bash
# Sets up, builds and runs every test; then builds the tests again with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-sanitize/ and runs them there, so that a memory fault,
# a leak or undefined behaviour fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
# The number-format tests also run under a comma-decimal locale; make one where none exists.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo localedef -i de_DE -c -f UTF-8 de_DE.UTF-8 || echo "No comma-decimal locale could be made; those checks will be skipped."
fi
(cd build && ctest --output-on-failure -j"$(nproc)")

# The same suite under the sanitizers; it runs the ffmpeg that setup.sh put in build/.
# Undefined behaviour stops the test at once rather than only being reported.
sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="$sanitizers" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DORVANE_BUNDLED_FFMPEG="$PWD/build/ffmpeg/ffmpeg" >/dev/null
cmake --build build-sanitize -j"$(nproc)"
(cd build-sanitize && ctest --output-on-failure -j"$(nproc)")
