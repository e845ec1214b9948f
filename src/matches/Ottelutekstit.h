#pragma once
// The played-match procedures of the shared module, on the program's state: the result text with
// its message for a missing match, its parts, and the latest-match lines of the reader's list mode.
#include "core/basVersalo.h"
#include "ottelut/OttelunLukija.h"

#include <QString>

namespace matches {

// The result text of match iPeli; a missing match shows "Ottelua ei löytynyt tunnuksella: " and
// the id (information box), and gives "".
QString MuodostaTulosteksti(basVersalo& bas, qint32 iPeli);

// The result text formed anew and taken apart by mode (one read per call). A missing match shows
// the same box; the parts are then " - ", "-" and "".
QString ParsiLopputulos(basVersalo& bas, qint32 iPeli, int iMode);

// The reader's list mode: rewrites gsViimeisetOttelut and glViimeisetPeliId with at most
// giLuetutottelutlkm lines; with no match two "" lines, and the identifiers stay as they were.
void lueViimeisetOttelut(basVersalo& bas, const ottelut::LukuEhdot& e);

} // namespace matches
