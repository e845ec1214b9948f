#pragma once
// The played-match procedures on the program's state: the result text with its message for a
// missing match, its parts, and the latest-match lines of the reader's list mode.
#include "ottelut/OttelunLukija.h"
#include "platform/Seams.h"

#include <QString>

namespace matches {

// The result text of match iPeli; a missing match shows "Ottelua ei löytynyt tunnuksella: " and
// the id (information box), and gives "".
QString MuodostaTulosteksti(db::Connection& c, platform::MessageBoxes& viestit, qint32 iPeli);

// The result text formed anew and taken apart by mode (one read per call). A missing match shows
// the same box; the parts are then " - ", "-" and "".
QString ParsiLopputulos(db::Connection& c, platform::MessageBoxes& viestit, qint32 iPeli, int iMode);

// The reader's list mode: rewrites the shared lines and identifiers with at most riveja lines
// (the setting giLuetutottelutlkm, or the N of the caller); with no match two "" lines, and the
// identifiers stay as they were.
void lueViimeisetOttelut(db::Connection& c, const ottelut::LukuEhdot& e, int riveja, ottelut::ViimeisetTaulut taulut);

} // namespace matches
