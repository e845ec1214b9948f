#!/usr/bin/env bash
# Installs what Tarvanti needs to build, test and run, from Debian's packages. Safe to run again:
# it installs only what is missing.
set -euo pipefail

# Recommendations are not installed, so everything used is named here; scripts/check-install.sh
# proves the list against what the build and the program use. libqt6opengl6-dev: Qt Charts' CMake
# package needs Qt's OpenGL one, which qt6-base-dev only recommends. libfile-mimeinfo-perl: the
# file-type tool that xdg-open and xdg-mime run on a desktop without an opener of its own (xdg-utils
# only recommends it). qt6-svg-dev: the program's icon is drawn from SVG.
PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libqt6opengl6-dev qt6-charts-dev qt6-svg-dev qt6-translations-l10n
  libsqlcipher-dev sqlcipher
  unixodbc unixodbc-dev odbcinst libsqliteodbc
  xsltproc xdg-utils libfile-mimeinfo-perl fonts-liberation2
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ "${#missing[@]}" -gt 0 ]; then
  echo "Asennetaan: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The ODBC mode connects with DRIVER={SQLite3}; the package registers it, but make sure.
if ! odbcinst -q -d -n SQLite3 >/dev/null 2>&1; then
  if [ -f /usr/share/sqliteodbc/unixodbc.ini ]; then
    $SUDO odbcinst -i -d -f /usr/share/sqliteodbc/unixodbc.ini >/dev/null
  fi
fi
if ! odbcinst -q -d -n SQLite3 >/dev/null 2>&1; then
  drv=$(find /usr/lib -name 'libsqlite3odbc.so' 2>/dev/null | head -n 1)
  if [ -n "$drv" ]; then
    printf '[SQLite3]\nDescription=SQLite3 ODBC Driver\nDriver=%s\nSetup=%s\n' "$drv" "$drv" > /tmp/tarvanti-sqlite3-odbc.ini
    $SUDO odbcinst -i -d -f /tmp/tarvanti-sqlite3-odbc.ini >/dev/null
    rm -f /tmp/tarvanti-sqlite3-odbc.ini
  fi
fi
odbcinst -q -d -n SQLite3 >/dev/null 2>&1 || { echo "SQLite3 ODBC -ajuria ei saatu rekisteröityä" >&2; exit 1; }
