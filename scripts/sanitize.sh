#!/usr/bin/env bash
# Builds the program and its tests with the address, undefined-behaviour and leak sanitizers in
# build-asan/ and runs the whole suite there (both connection modes). Any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVANTI_SANITIZE=ON
ninja -C build-asan -j "${JOBS:-4}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd build-asan
ctest --output-on-failure -j "${JOBS:-4}" --timeout 1800
