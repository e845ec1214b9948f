/*
 * Two read-only queries on Joukkueet through db::Recordset: a league's team names sorted by name,
 * and a team's Logo field found by league and team identifiers.
 */
#include "LisaysKanta.h"

#include "platform/db/Recordset.h"

namespace match_entry {

QStringList liiganJoukkueetNimenMukaan(db::Connection& c, qint16 liiga)
{
    QStringList nimet;
    db::Recordset rs(c, QStringLiteral(" SELECT * FROM Joukkueet  WHERE Joukkuelista_Id = ? ORDER BY Joukkue ASC"),
                     {liiga});
    for (; !rs.eof(); rs.moveNext())
        nimet << rs.field(QStringLiteral("Joukkue")).toText();
    return nimet;
}

std::optional<QString> joukkueenLogo(db::Connection& c, qint16 liiga, qint16 joukkue)
{
    db::Recordset rs(c, QStringLiteral(" SELECT * FROM Joukkueet WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                     {liiga, joukkue});
    // No row means the team is not in that league, which stays distinct from a row with an empty
    // logo.
    if (rs.eof())
        return std::nullopt;
    return rs.field(QStringLiteral("Logo")).toText();
}

} // namespace match_entry
