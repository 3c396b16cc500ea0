#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing, then
# configures and builds the project in ./build.
set -euo pipefail
cd "$(dirname "$0")/.."

# xvfb and xauth serve the benchmark, which runs on a real X server.
packages=(cmake g++ make qt6-base-dev ffmpeg libgtest-dev libgmock-dev fonts-dejavu-core locales xvfb xauth)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)"
