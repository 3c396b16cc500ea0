#!/usr/bin/env bash
# Sets up, builds and starts Orvane Master.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
exec ./build/orvane-master
