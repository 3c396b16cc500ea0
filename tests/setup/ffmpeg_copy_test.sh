#!/usr/bin/env bash
# Tests of the build's copy of the bundled ffmpeg among the resources (cmake/BundledFFmpeg.cmake),
# in a scratch project built with a stand-in ffmpeg that lies outside its build folder.
# Usage: ffmpeg_copy_test.sh CMAKE_COMMAND PATH_TO_BundledFFmpeg.cmake
set -euo pipefail
cmake="${1:?usage: $0 CMAKE_COMMAND PATH_TO_BundledFFmpeg.cmake}"
module="$(realpath "${2:?usage: $0 CMAKE_COMMAND PATH_TO_BundledFFmpeg.cmake}")"
# shellcheck source=SCRIPTDIR/checks.sh
source "$(dirname "$0")/checks.sh"

mkdir -p "$scratch/project" "$scratch/bundled"
cat >"$scratch/project/CMakeLists.txt" <<PROJECT
cmake_minimum_required(VERSION 3.21)
project(bundled_ffmpeg_copy NONE)
include("$module")
orvane_bundle_ffmpeg("\${BUNDLED}" "\${CMAKE_BINARY_DIR}")
PROJECT

# configure BUILD_FOLDER BUNDLED, build BUILD_FOLDER: the output goes to BUILD_FOLDER.log.
configure() {
  timeout 60 "$cmake" -S "$scratch/project" -B "$1" -DBUNDLED="$2" >"$1.log" 2>&1 ||
    { failed "configuring the scratch project: expected success, got: $(cat "$1.log")"; return 1; }
}
build() {
  timeout 60 "$cmake" --build "$1" >"$1.log" 2>&1 ||
    { failed "building the scratch project: expected success, got: $(cat "$1.log")"; return 1; }
}
copy="$scratch/build/Resources/FFmpeg-macOS-Intel/ffmpeg"
# The copy must be the stand-in that echoes WORD, executable, and a file of its own, not a link.
expect_copy() {
  local when="$1" content="echo $2"
  if [ ! -f "$copy" ]; then
    failed "$when: expected the copy at Resources/FFmpeg-macOS-Intel/ffmpeg; there is none"
  elif [ "$(tail -n 1 "$copy")" != "$content" ]; then
    failed "$when: expected the copy to end with '$content', it ends with '$(tail -n 1 "$copy")'"
  elif [ -L "$copy" ] || [ ! -x "$copy" ]; then
    failed "$when: expected the copy to be an executable file, not a link; it is: $(ls -l "$copy")"
  fi
}
# Puts a stand-in that echoes WORD at bundled/ffmpeg, as the set-up does: written aside, then moved.
stand_in() {
  printf '#!/bin/sh\necho %s\n' "$1" >"$scratch/bundled/ffmpeg.new"
  chmod +x "$scratch/bundled/ffmpeg.new"
  mv "$scratch/bundled/ffmpeg.new" "$scratch/bundled/ffmpeg"
}

stand_in first
if configure "$scratch/build" "$scratch/bundled/ffmpeg" && build "$scratch/build"; then
  expect_copy "after the first build" first
  rm -f "$copy"
  build "$scratch/build" && expect_copy "after the copy was deleted and the project built" first
  # The copy was made before the bundled ffmpeg is replaced.
  touch -c -d '1 hour ago' "$copy"
  stand_in second
  build "$scratch/build" && expect_copy "after the bundled ffmpeg was replaced and the project built" second
fi

# With no bundled ffmpeg the project still configures and builds, and says why nothing is copied.
if configure "$scratch/without" "$scratch/missing/ffmpeg"; then
  grep -qF "$scratch/missing/ffmpeg does not exist" "$scratch/without.log" ||
    failed "configuring without a bundled ffmpeg: expected a warning that it does not exist, got: $(cat "$scratch/without.log")"
  if build "$scratch/without" && [ -e "$scratch/without/Resources/FFmpeg-macOS-Intel/ffmpeg" ]; then
    failed "building without a bundled ffmpeg: expected no copy among the resources"
  fi
fi

finish
