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

// The deletion of many matches at once, with the same end result as PoistaOttelu on each of them
// in turn: the matches are read once, the reversal of each is summed per Tiedot row with the same
// rule and points, each affected row takes one update, and one statement deletes the matches, all
// in one transaction. Any failure PoistaOttelu would meet on one of them rolls everything back.
// Every match in which the team played, at home or away (team identifiers are unique over all
// leagues); returns the number of matches deleted.
qint64 PoistaJoukkueenOttelut(db::Connection& db, qint32 joukkueId, const Pisteet& p);
// Every match in which a team of the league played, at home or away.
qint64 PoistaLiiganOttelut(db::Connection& db, qint32 liigaId, const Pisteet& p);

} // namespace ottelut
