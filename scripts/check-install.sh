#!/usr/bin/env bash
# Proves that scripts/install-deps.sh brings, on a bare Debian 12, every package whose files the
# build, the tests and the program use, whatever this machine happens to have installed.
#
#   scripts/check-install.sh [install script] (default scripts/install-deps.sh; needs a build in build/)
#
# 1. The install script runs with stand-ins for dpkg-query (nothing is installed), apt-get (it
#    records the packages it is asked to install), sudo and odbcinst.
# 2. The real apt-get resolves what those exact arguments install on a system with an empty package
#    status, without recommendations. A bare system (debootstrap's minbase) also holds the
#    archive's Essential and Priority: required packages and what they need: those count as
#    present.
# 3. Every file the build and the program use is traced to its owning package with dpkg -S: the
#    config file of every package folder (*_DIR) in build/CMakeCache.txt, the .pc files of the
#    pkg-config modules, every system header the compiler read, every library on a link line, the
#    build tools, every library that ldd shows for the staged programs, the tests, the benchmark,
#    the Qt plugins and the tools the program runs, the registered ODBC driver, the fonts and the
#    Finnish Qt translations. The C and C++ runtime is left aside.
#    dpkg names a package with its architecture (libqt6core6:amd64), apt without: names are
#    compared without it. Links are followed to the file they end at (/usr/bin/c++ through
#    /etc/alternatives to g++-12's compiler). A package that apt would choose on a bare system in
#    place of the one used here (the other side of an "A | B" dependency, such as another font for
#    fontconfig) does not count: the file used is the package's own.
# Each owning package outside the resolved set is named, and the check fails.
set -euo pipefail
deps=${1:-scripts/install-deps.sh}
if [ -n "${1:-}" ]; then deps=$(realpath -m "$1"); fi
cd "$(dirname "$0")/.."
root=$PWD
build=$root/build
cache=$build/CMakeCache.txt
[ -f "$deps" ] || { echo "check-install: no install script $deps" >&2; exit 2; }
[ -f "$cache" ] && [ -f "$build/build.ninja" ] || { echo "check-install: build first (no $cache)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# --- 1. The install script, with stand-ins -------------------------------------------------------
mkdir "$work/bin"
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
# Nothing is installed.
exit 1
EOF
cat >"$work/bin/apt-get" <<EOF
#!/usr/bin/env bash
# Records the packages of every "install"; every other command does nothing.
[ "\${1:-}" = install ] || exit 0
shift
while [ "\$#" -gt 0 ]; do
  case "\$1" in
    -o|-t|-c|--option|--target-release|--config-file) shift ;;
    -*) ;;
    *) printf '%s\n' "\$1" >>"$work/asked" ;;
  esac
  shift
done
EOF
cat >"$work/bin/sudo" <<'EOF'
#!/bin/sh
exec "$@"
EOF
cat >"$work/bin/odbcinst" <<'EOF'
#!/bin/sh
# The driver counts as registered; what registers it on a real machine is checked below.
exit 0
EOF
chmod +x "$work/bin/"*
: >"$work/asked"
if ! PATH="$work/bin:$PATH" bash "$deps" >"$work/deps.log" 2>&1; then
  echo "check-install: $deps failed with the stand-ins:" >&2
  cat "$work/deps.log" >&2
  exit 1
fi
mapfile -t asked < <(sort -u "$work/asked")
if [ "${#asked[@]}" -eq 0 ]; then
  echo "check-install: $deps asked apt-get to install nothing" >&2
  exit 1
fi

# --- 2. What apt installs from exactly those arguments on a bare system --------------------------
# simulate <log> <package>...: what apt installs on a system with nothing installed.
: >"$work/status"
simulate() {
  local log=$1
  shift
  apt-get -s -o Dir::State::status="$work/status" -o Debug::NoLocking=1 \
    install --no-install-recommends "$@" >"$log" 2>&1
}
# A bare system: the Essential and Priority: required packages of the archive, and what they need.
required() { apt-cache dumpavail | awk '/^Package: / { p = $2 } /^(Priority: required|Essential: yes)$/ { print p }' | sort -u; }
mapfile -t bare < <(required)
if [ "${#bare[@]}" -eq 0 ]; then
  # A machine whose package lists were never fetched cannot resolve anything yet.
  if [ "$(id -u)" -eq 0 ]; then apt-get update -qq >/dev/null 2>&1 || true; else sudo apt-get update -qq >/dev/null 2>&1 || true; fi
  mapfile -t bare < <(required)
fi
if [ "${#bare[@]}" -eq 0 ]; then
  echo "check-install: apt knows no packages (apt-get update failed?)" >&2
  exit 1
fi
simulate "$work/bare.log" "${bare[@]}" &
bare_job=$!
if ! simulate "$work/sim.log" "${asked[@]}"; then
  echo "check-install: apt cannot install ${asked[*]} on a bare system:" >&2
  cat "$work/sim.log" >&2
  exit 1
fi
if ! wait "$bare_job"; then
  echo "check-install: apt cannot tell what a bare system holds:" >&2
  cat "$work/bare.log" >&2
  exit 1
fi
awk '$1 == "Inst" { sub(/:.*/, "", $2); print $2 }' "$work/sim.log" | sort -u >"$work/closure"
awk '$1 == "Inst" { sub(/:.*/, "", $2); print $2 }' "$work/bare.log" | sort -u >"$work/base"

# --- 3. The files used, each with what used it ---------------------------------------------------
uses=$work/uses # lines: <what used it><TAB><absolute path>
: >"$uses"
use() { printf '%s\t%s\n' "$1" "$2" >>"$uses"; }
outside_tree() { case "$1" in "$root"/* | "$build"/*) return 1 ;; *) return 0 ;; esac; }

# Package config files found by find_package.
while IFS= read -r line; do
  name=${line%%_DIR:PATH=*}
  dir=${line#*_DIR:PATH=}
  case "$name" in *_INCLUDE) continue ;; esac
  case "$dir" in *-NOTFOUND | "") continue ;; esac
  outside_tree "$dir" || continue
  lower=$(printf '%s' "$name" | tr '[:upper:]' '[:lower:]')
  if [ -f "$dir/${name}Config.cmake" ]; then
    use "CMake package $name" "$dir/${name}Config.cmake"
  elif [ -f "$dir/$lower-config.cmake" ]; then
    use "CMake package $name" "$dir/$lower-config.cmake"
  else
    use "CMake package $name" "$dir/${name}Config.cmake"
  fi
done < <(grep -E '^[A-Za-z0-9_]+_DIR:PATH=' "$cache")

# pkg-config modules.
while IFS= read -r line; do
  IFS=';' read -ra args <<<"${line#*:INTERNAL=}"
  for m in "${args[@]}"; do
    case "$m" in REQUIRED | QUIET | IMPORTED_TARGET | GLOBAL | NO_CMAKE_PATH | NO_CMAKE_ENVIRONMENT_PATH | "") continue ;; esac
    m=${m%%[<>=]*}
    pc=$(pkg-config --path "$m" 2>/dev/null || true)
    use "pkg-config module $m" "${pc:-pkg-config module $m}"
  done
done < <(grep -E '^__pkg_config_arguments_[A-Za-z0-9_]+:INTERNAL=' "$cache")

# System headers the compiler read, libraries on the link lines, and the tools.
# (One pass each: a shell loop over a thousand headers would be the slowest part of the check.)
ninja -C "$build" -t deps 2>/dev/null | awk -v a="$root/" -v b="$build/" '
  /^[ \t]+\// && index($1, a) != 1 && index($1, b) != 1 { print $1 }' | sort -u |
  xargs -r -d '\n' realpath -ms | awk '{ print "header\t" $0 }' >>"$uses"
grep -E '^[[:space:]]+LINK_LIBRARIES = ' "$build/build.ninja" | tr ' ' '\n' | grep '^/' | sort -u |
  awk -v a="$root/" -v b="$build/" 'index($0, a) != 1 && index($0, b) != 1 { print "linked library\t" $0 }' >>"$uses"
for v in CMAKE_C_COMPILER CMAKE_CXX_COMPILER CMAKE_LINKER CMAKE_MAKE_PROGRAM CMAKE_COMMAND PKG_CONFIG_EXECUTABLE; do
  p=$(grep -E "^$v:[A-Z]+=" "$cache" | head -n 1 | cut -d= -f2-)
  if [ -n "$p" ]; then use "build tool $v" "$p"; fi
done
grep -ohE '/usr/[^ ;"]*/libexec/[A-Za-z0-9_]+' "$build/build.ninja" | sort -u | while IFS= read -r t; do
  use "build tool" "$t"
done

# What the program runs on and with.
qtcore=$(ldd "$build/Tarvanti/tarvanti" | awk '$1 ~ /^libQt6Core\.so/ { print $3 }')
plugins=${qtcore:+$(dirname "$qtcore")/qt6/plugins}
binaries=()
while IFS= read -r -d '' f; do
  if [ "$(head -c 4 "$f")" = $'\x7fELF' ]; then binaries+=("$f"); fi
done < <(for d in "$build/Tarvanti" "$build/tests" "$build/bench"; do
  if [ -d "$d" ]; then find "$d" -type f -perm -u+x -not -path '*/CMakeFiles/*' -print0; fi
done)
for p in platforms/libqoffscreen.so platforms/libqxcb.so imageformats/libqgif.so imageformats/libqjpeg.so; do
  use "Qt plugin" "$plugins/$p"
  if [ -f "$plugins/$p" ]; then binaries+=("$plugins/$p"); fi
done
# The report processor, the shell's opener, and the file-type tool that xdg-mime and xdg-open run
# on a desktop without an opener of its own; odbcinst registers the ODBC driver.
for t in xsltproc xdg-open xdg-mime mimetype odbcinst; do
  p=$(command -v "$t" || true)
  use "program $t" "${p:-/usr/bin/$t}"
  if [ -n "$p" ] && [ "$(head -c 4 "$p")" = $'\x7fELF' ]; then binaries+=("$p"); fi
done
# The ODBC mode connects with DRIVER={SQLite3}; unixODBC looks for a bare driver name in its own
# driver folder.
drivers=$(odbcinst -j 2>/dev/null | awk -F': ' '/^DRIVERS/ { print $2 }')
drv=$(awk -F= '/^\[/ { s = ($0 == "[SQLite3]") } s && $1 ~ /^[ \t]*Driver[ \t]*$/ { gsub(/^[ \t]+|[ \t]+$/, "", $2); print $2; exit }' "${drivers:-/etc/odbcinst.ini}" 2>/dev/null || true)
if [ -z "$drv" ]; then
  use "ODBC driver SQLite3" "ODBC driver SQLite3 (not registered)"
else
  case "$drv" in
    /*) ;;
    *) drv=$(dirname "$(ldconfig -p | awk '$1 == "libodbc.so.2" { print $NF; exit }')")/odbc/$drv ;;
  esac
  use "ODBC driver SQLite3" "$drv"
  # What install-deps.sh registers the driver from.
  use "ODBC driver registration" /usr/share/sqliteodbc/unixodbc.ini
  if [ -f "$drv" ]; then binaries+=("$drv"); fi
fi
for family in "Liberation Sans" "Liberation Serif"; do
  found=$(fc-match -f '%{family[0]}|%{file}' "$family" 2>/dev/null || true)
  if [ "${found%%|*}" = "$family" ]; then
    use "font $family" "${found#*|}"
  else
    use "font $family" "font $family (not found)"
  fi
done
use "Finnish Qt translations" "/usr/share/qt6/translations/qtbase_fi.qm"

for b in "${binaries[@]}"; do
  { ldd "$b" 2>/dev/null || true; } | awk -v who="${b#"$root"/}" '
    $2 == "=>" && $3 == "not" { print "library of " who "\t" $1 " (not found)"; next }
    $2 == "=>" && $3 ~ /^\// {
      n = $3; sub(/.*\//, "", n)
      # The C and C++ runtime is on every system.
      if (n ~ /^(libc|libm|libstdc\+\+|libgcc_s)\.so\./ || n ~ /^ld-linux/) next
      print "library of " who "\t" $3
    }'
done >>"$uses"

# --- 4. Owners -------------------------------------------------------------------------------------
# A path is tried as given, with its links resolved, and across the merged /usr (a library that
# ldd finds under /lib is shipped under /usr/lib, and the other way round).
cut -f2 "$uses" | sort -u >"$work/paths"
xargs -r -d '\n' realpath -m <"$work/paths" >"$work/resolved"
paste "$work/paths" "$work/resolved" | awk -F'\t' '
  function swap(q) { if (q ~ /^\/usr\//) return substr(q, 5); if (q ~ /^\/(lib|lib64|bin|sbin)\//) return "/usr" q; return "" }
  { n = 0; c[++n] = $1; c[++n] = swap($1); c[++n] = $2; c[++n] = swap($2)
    for (i = 1; i <= n; i++) if (c[i] ~ /^\//) print $1 "\t" i "\t" c[i] }' >"$work/cands"
cut -f3 "$work/cands" | sort -u | xargs -r -d '\n' dpkg-query -S 2>/dev/null | grep -v '^diversion by' |
  awk '{ i = index($0, ": "); o = substr($0, 1, i - 1); gsub(/:[a-z0-9]+/, "", o); gsub(/ /, "", o); print substr($0, i + 2) "\t" o }' >"$work/owners" || true

# One line per package that is used but not installed (with the first use that needs it), and one
# per used path that no package owns.
awk -F'\t' -v closure="$work/closure" -v base="$work/base" -v owners="$work/owners" -v cands="$work/cands" '
  BEGIN {
    while ((getline l < closure) > 0) have[l] = 1
    while ((getline l < base) > 0) have[l] = 1
    while ((getline l < owners) > 0) { split(l, f, "\t"); own[f[1]] = f[2] }
    # The first candidate of each path that a package owns.
    while ((getline l < cands) > 0) {
      split(l, f, "\t")
      if (!(f[1] in best) && (f[3] in own)) best[f[1]] = own[f[3]]
    }
  }
  {
    who = $1; path = $2
    if (!(path in best)) { if (!(path in told)) print "unowned\t" who "\t" path; told[path] = 1; next }
    n = split(best[path], o, ",")
    ok = 0
    for (i = 1; i <= n; i++) if (o[i] in have) ok = 1
    if (!ok && !(o[1] in named)) { named[o[1]] = 1; print "missing\t" o[1] "\t" who ": " path }
  }' "$uses" | sort >"$work/verdict"

status=0
while IFS=$'\t' read -r kind a b; do
  if [ "$kind" = missing ]; then
    echo "check-install: $deps does not install $a (needed by $b)" >&2
  elif [ -e "$b" ]; then
    echo "check-install: no package owns what $a uses: $b" >&2
  else
    echo "check-install: $a: $b is not on this machine (run $deps first)" >&2
  fi
  status=1
done <"$work/verdict"
if [ "$status" -eq 0 ]; then
  echo "check-install: $(cut -f2 "$uses" | sort -u | wc -l) files used, all from the $(wc -l <"$work/closure") packages that $deps installs on a bare system"
fi
exit "$status"
