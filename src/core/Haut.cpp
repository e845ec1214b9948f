/*
 * Four single-row look-ups on the connection the caller passes. Each runs a parameterised query
 * and returns its first column. When no row matches, the id look-ups give 0 and the name look-ups
 * give an empty string.
 */
#include "Haut.h"

#include "../platform/db/Recordset.h"

namespace haut {

qint16 HaeJoukkueId(db::Connection& c, const QString& sJoukkue, qint16 iLiiga)
{
    db::Recordset rs(c, QStringLiteral("SELECT Joukkue_Id FROM Joukkueet WHERE Joukkue = ? AND Joukkuelista_Id = ?"),
                     {sJoukkue, iLiiga});
    // Only the first row is read, so a name that appears twice in one league gives whichever of
    // those rows the query returns first.
    return rs.eof() ? qint16(0) : rs.field(0).toInt16();
}

QString HaeJoukkueenNimi(db::Connection& c, qint16 iJoukkue, qint16 iLiiga)
{
    db::Recordset rs(c, QStringLiteral("SELECT Joukkue FROM Joukkueet WHERE Joukkue_Id = ? AND Joukkuelista_Id = ?"),
                     {iJoukkue, iLiiga});
    return rs.eof() ? QString(QLatin1String("")) : rs.field(0).toText();
}

qint16 HaeLiigaId(db::Connection& c, const QString& sLiiga)
{
    db::Recordset rs(c, QStringLiteral("SELECT Joukkuelista_Id FROM Liigat WHERE LiiganNimi = ?"), {sLiiga});
    return rs.eof() ? qint16(0) : rs.field(0).toInt16();
}

QString HaeLiiganNimi(db::Connection& c, qint16 iLiiga)
{
    db::Recordset rs(c, QStringLiteral("SELECT LiiganNimi FROM Liigat WHERE Joukkuelista_Id = ?"), {iLiiga});
    return rs.eof() ? QString(QLatin1String("")) : rs.field(0).toText();
}

} // namespace haut
