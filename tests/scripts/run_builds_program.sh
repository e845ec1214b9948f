#!/usr/bin/env bash
# What ./run.sh asks the build for: the program and the database maker with the libraries they
# link, and the program folder, but no test, test support or benchmark (a first start on a fresh
# machine would otherwise wait for the whole suite to compile).
# Arguments: the source folder, the build folder and the ninja that builds it.
set -euo pipefail
src=$1 build=$2 ninja=${3:-ninja}
targets=$(sed -n 's|^scripts/build\.sh\( \+\)\(.*\)$|\2|p' "$src/run.sh")
if [ -z "$targets" ]; then
  echo "run.sh builds no named target: it would build everything" >&2
  exit 1
fi
# shellcheck disable=SC2086
commands=$("$ninja" -C "$build" -t commands $targets)
fail=0
for wanted in '-o tarvanti( |$)' '-o ([^ ]*/)?tarvanti-make-database( |$)' 'copy_directory [^ ]*/xml [^ ]*/Tarvanti/xml'; do
  if ! grep -qE -- "$wanted" <<<"$commands"; then
    echo "run.sh's build does not make what it starts: no command with '$wanted'" >&2
    fail=1
  fi
done
extra=$(grep -oE '(^| )(tests|bench)/[^ ]*' <<<"$commands" | sort -u | head -20 || true)
if [ -n "$extra" ]; then
  echo "run.sh's build compiles tests or benchmarks:" >&2
  printf '%s\n' "$extra" >&2
  fail=1
fi
exit $fail
