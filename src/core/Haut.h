#pragma once
// The shared look-ups between names and identifiers of teams and leagues, on the connection a
// caller hands over; 0 or "" when there is none. The module's own look-ups are these on its
// connection, so logic below the windows can look names up without the whole module.
#include "../platform/db/Connection.h"

#include <QString>

namespace haut {

qint16 HaeJoukkueId(db::Connection& c, const QString& sJoukkue, qint16 iLiiga);
QString HaeJoukkueenNimi(db::Connection& c, qint16 iJoukkue, qint16 iLiiga);
qint16 HaeLiigaId(db::Connection& c, const QString& sLiiga);
QString HaeLiiganNimi(db::Connection& c, qint16 iLiiga);

} // namespace haut
