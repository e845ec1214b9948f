#!/usr/bin/env bash
# Installs what is missing, builds, makes the delivered database on the first run and starts
# Tarvanti from its program folder build/Tarvanti/. It builds only the program folder (the program,
# the database maker, xml/ and kuvat/): ./test.sh and the benchmark build the rest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh stage
folder="$PWD/build/Tarvanti"
if [ ! -f "$folder/Data/Versalo.mdb" ]; then
  "$folder/tarvanti-make-database" "$folder"
fi
exec "$folder/tarvanti" "$@"
