#pragma once
// Taking a played match back out: the reversal of Tilastokirjaus on both teams' Tiedot rows and
// the delete of the Ottelut row, in one transaction. This is the silent form that the team
// deletion calls; the match window asks and reports around it.
#include "Pisteet.h"

#include "platform/db/Connection.h"

namespace ottelut {

// Deletes match peliId, first subtracting it from the home team's row and then from the away
// team's row (found by the league and team the match row gives for each side), classified from its
// stored flags and goals with the points in force now; a practice match touches no Tiedot row.
// A missing match row, a missing Tiedot row or any database failure rolls everything back and
// throws db::DbError.
void PoistaOttelu(db::Connection& db, qint32 peliId, const Pisteet& p);

} // namespace ottelut
