/*
 * Writes match rows straight into Ottelut with plain SQL, one row at a time or many in a single
 * statement, and gives back the id the database assigned to the last row written.
 */
#include "StoredMatch.h"

namespace fixture {

qint32 insertStoredMatch(db::Connection& c, qint16 homeLeague, qint16 home, qint16 awayLeague, qint16 away, int H,
                         int A, const QVariantList& flags, bool practice, const QString& time)
{
    // The parameters follow the column order, both leagues before both teams, not the order of
    // this function's arguments.
    db::Params p{homeLeague, awayLeague, home, away, H, A};
    // There are fifteen placeholders, so `flags` must hold exactly seven values.
    p << flags << QVariant(practice) << time;
    c.execute(QStringLiteral(
                  "INSERT INTO Ottelut (Kotijoukkuelista_Id, Vierasjoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkue_Id, "
                  "Kotimaalit, Vierasmaalit, Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, Vierashavio, Jatkoaika, "
                  "Rankkarikisa, Harjoitusottelu, EkaEraKoti, TokaEraKoti, KolmasEraKoti, EkaEraVieras, "
                  "TokaEraVieras, KolmasEraVieras, RankkariKoti, RankkariVieras, TapahtumaAika, Kommentit) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, -1, -1, -1, -1, -1, -1, -1, -1, ?, '-')"),
              p);
    return qint32(c.lastInsertId());
}

qint32 insertStoredMatches(db::Connection& c, int n, qint16 homeLeague, qint16 home, qint16 awayLeague, qint16 away,
                           const QString& first)
{
    // The recursive count gives i = 0 … n-1, and row i is stamped `first` plus i hours; n = 3
    // gives 0, 1 and 2 hours. The seed row always exists, so an n of 0 or 1 still writes one row.
    c.execute(QStringLiteral(
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
                  "INSERT INTO Ottelut (Kotijoukkuelista_Id, Vierasjoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkue_Id, "
                  "Kotimaalit, Vierasmaalit, Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, Vierashavio, Jatkoaika, "
                  "Rankkarikisa, Harjoitusottelu, EkaEraKoti, TokaEraKoti, KolmasEraKoti, EkaEraVieras, "
                  "TokaEraVieras, KolmasEraVieras, RankkariKoti, RankkariVieras, TapahtumaAika, Kommentit) "
                  "SELECT ?, ?, ?, ?, 1, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, "
                  "datetime(?, '+' || i || ' hours'), '-' FROM n"),
              {n, homeLeague, awayLeague, home, away, first});
    // This is the id of the row with the largest i, which is the newest match.
    return qint32(c.lastInsertId());
}

} // namespace fixture
