#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing, puts the
# bundled ffmpeg in place (built once, the first time), then configures and builds the project
# in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh

# The machine's ffmpeg and ffprobe make and measure the tests' songs. xvfb and xauth serve the
# benchmark, which runs on a real X server.
install_missing cmake g++ make qt6-base-dev ffmpeg perl libgtest-dev libgmock-dev fonts-dejavu-core locales xvfb xauth

bash tools/bundled-ffmpeg.sh build
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
