#pragma once
// The latest matches of one team for the statistics window: the played-match reader in list mode
// (both leagues the team's league, practice matches left out, newest first), its lines and
// identifiers copied at once from the module's latest-match arrays.
#include "ottelut/OttelunLukija.h"

#include <QStringList>
#include <QVector>

namespace tilastot {

struct ViimeisetOttelut {
    QStringList rivit; // at most N lines, newest first
    QVector<qint32> peliIdt; // Peli_Id of each line
};

// Result tab 1 all matches, 2 home matches, 3 away matches; any other tab reads nothing. The read
// goes through the shared lines, as every list-mode read does.
ViimeisetOttelut lueViimeisetOttelut(db::Connection& c, ottelut::ViimeisetTaulut taulut, qint16 liiga, qint16 joukkue,
                                     int valilehti, int n);

} // namespace tilastot
