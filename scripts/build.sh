#!/usr/bin/env bash
# Configures and builds Tarvanti into build/, staging the program folder at build/Tarvanti/.
# With targets as arguments it builds only those (./run.sh builds the program folder alone);
# without, everything: the program, the tests and the benchmarks.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVANTI_WERROR="${TARVANTI_WERROR:-OFF}" >/dev/null
ninja -C build "$@"
