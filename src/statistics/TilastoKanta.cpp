/*
 * Reads a league's teams ordered by name, keeping each team's id, name and city as stored and
 * walking the recordset until its end.
 */
#include "TilastoKanta.h"

#include "platform/db/Recordset.h"

namespace tilastot {

QVector<LiiganJoukkue> liiganJoukkueet(db::Connection& c, qint16 liiga)
{
    QVector<LiiganJoukkue> v;
    db::Recordset rs(
        c,
        QStringLiteral(
            "SELECT Joukkue_Id, Joukkue, Kaupunki FROM Joukkueet WHERE Joukkuelista_Id = ? ORDER BY Joukkue ASC"),
        {liiga});
    for (; !rs.eof(); rs.moveNext())
        v.append({rs.field(0).toInt16(), rs.field(1).toText(), rs.field(2).toText()});
    return v;
}

} // namespace tilastot
