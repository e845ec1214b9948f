#!/usr/bin/env bash
# Installs what is missing, builds and runs the whole test suite (offscreen, both connection modes).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh
cd build
ctest --output-on-failure -j "$(nproc)" --timeout 900
