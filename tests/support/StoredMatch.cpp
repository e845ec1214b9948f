#include "StoredMatch.h"

namespace fixture {

qint32 insertStoredMatch(db::Connection& c, qint16 homeLeague, qint16 home, qint16 awayLeague, qint16 away, int H,
                         int A, const QVariantList& flags, bool practice, const QString& time)
{
    db::Params p{homeLeague, awayLeague, home, away, H, A};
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

} // namespace fixture
