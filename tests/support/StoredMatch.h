#pragma once
// A match row written straight into Ottelut, past the program's save, so that a test decides
// every stored flag itself (also a Null one or one that disagrees with the goals).
#include "platform/db/Connection.h"

#include <QString>
#include <QVariantList>

namespace fixture {

// flags: Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, Vierashavio, Jatkoaika, Rankkarikisa.
// The period and shoot-out goals are stored as unknown (-1), the comment as "-". Gives Peli_Id.
qint32 insertStoredMatch(db::Connection& c, qint16 homeLeague, qint16 home, qint16 awayLeague, qint16 away, int H,
                         int A, const QVariantList& flags, bool practice, const QString& time);

// n home wins 1-0 of one pairing, an hour apart from the time first on, so each later-entered
// match is the newer, written by one statement (a large league in well under a second). Gives
// the Peli_Id of the newest; the others count down from it.
qint32 insertStoredMatches(db::Connection& c, int n, qint16 homeLeague, qint16 home, qint16 awayLeague, qint16 away,
                           const QString& first);

} // namespace fixture
