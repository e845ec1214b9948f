/*
 * Works out one comparison value for a team and side, either from its Tiedot row or from the
 * period goals of its matches, and puts it into a chart's current point. Indexes 0 to 5 and 11 to
 * 13 are counts or a difference; 6 to 10 are per-match averages and percentages. puoli picks all
 * matches, home or away, which changes the column names read and the matches queried.
 */
#include "ComparisonValues.h"

#include "ChartGrid.h"

namespace tilastot {

namespace {

QString sarake(const char* kaikki, int puoli)
{
    // The home and away twins carry the prefix and the rest of the name in lower case.
    const QString s = QString::fromLatin1(kaikki);
    // For example "Voitot" becomes "Kotivoitot" for home and "Vierasvoitot" for away.
    if (puoli == Koti)
        return QStringLiteral("Koti") + s.toLower();
    if (puoli == Vieras)
        return QStringLiteral("Vieras") + s.toLower();
    return s;
}

double luku(const db::Recordset& rs, const char* kaikki, int puoli)
{
    // Read as a 16-bit integer and returned as a double, so the divisions below are not integer
    // divisions.
    return rs.field(sarake(kaikki, puoli)).toInt16();
}

} // namespace

double ComparisonValues::tilastoArvo(int indeksi, int puoli, const db::Recordset& rs)
{
    switch (indeksi) {
    case 0:
        return luku(rs, "Voitot", puoli);
    case 1:
        return luku(rs, "Tasapelit", puoli);
    case 2:
        return luku(rs, "Haviot", puoli);
    case 3:
        return luku(rs, "Maalit", puoli);
    case 4:
        return luku(rs, "Paastot", puoli);
    case 5:
        // Goal difference: goals scored minus goals conceded on the chosen side.
        return luku(rs, "Maalit", puoli) - luku(rs, "Paastot", puoli);
    case 11:
        return luku(rs, "Nollapelit", puoli);
    case 12:
        return luku(rs, "Jatkoaikavoitot", puoli);
    case 13:
        return luku(rs, "Jatkoaikahaviot", puoli);
    default:
        break;
    }
    // Only 6 to 10 go on; negative and other unlisted indexes give 0.
    if (indeksi < 6 || indeksi > 10)
        return 0;
    const double m = luku(rs, "Ottelut", puoli);
    // A team with no matches gets 0 instead of dividing by zero.
    if (m <= 0)
        return 0;
    switch (indeksi) {
    case 6:
        return luku(rs, "Maalit", puoli) / m;
    case 7:
        return luku(rs, "Paastot", puoli) / m;
    case 8:
        // Percentages: 12 wins in 30 matches give 40.
        return (luku(rs, "Voitot", puoli) / m) * 100;
    case 9:
        return (luku(rs, "Tasapelit", puoli) / m) * 100;
    default:
        return (luku(rs, "Haviot", puoli) / m) * 100;
    }
}

std::optional<double> ComparisonValues::tilastoArvo(db::Connection& c, qint16 liiga, qint16 joukkue, int indeksi,
                                                    int puoli)
{
    // Only the first row found is used; a team with no row gives no value at all, not 0.
    db::Recordset rs(c, QStringLiteral("SELECT * FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                     {liiga, joukkue});
    if (rs.eof())
        return std::nullopt;
    return tilastoArvo(indeksi, puoli, rs);
}

QString ComparisonValues::eraKysely(int puoli)
{
    const QString sarakkeet = QStringLiteral(
        "SELECT Kotijoukkue_Id, Vierasjoukkue_Id, EkaEraKoti, TokaEraKoti, KolmasEraKoti, EkaEraVieras, TokaEraVieras, "
        "KolmasEraVieras FROM Ottelut");
    if (puoli == Koti)
        return sarakkeet +
            QStringLiteral(" WHERE Kotijoukkuelista_Id = ? AND Kotijoukkue_Id = ? AND Harjoitusottelu = 0");
    if (puoli == Vieras)
        return sarakkeet +
            QStringLiteral(" WHERE Vierasjoukkuelista_Id = ? AND Vierasjoukkue_Id = ? AND Harjoitusottelu = 0");
    // For all sides, a match counts when either list id and either team id fit; the four
    // parameters are bound in the order league, league, team, team.
    return sarakkeet +
        QStringLiteral(" WHERE (Kotijoukkuelista_Id = ? OR Vierasjoukkuelista_Id = ?)"
                       " AND (Kotijoukkue_Id = ? OR Vierasjoukkue_Id = ?) AND Harjoitusottelu = 0");
}

ottelut::EraSummat ComparisonValues::eraSummat(db::Connection& c, qint16 liiga, qint16 joukkue, int puoli)
{
    // The bound parameters follow the query chosen for the side: four for all sides, two
    // otherwise.
    const db::Params p = puoli == Kaikki ? db::Params{liiga, liiga, joukkue, joukkue} : db::Params{liiga, joukkue};
    const auto rs = c.query(eraKysely(puoli), p);
    ottelut::EraSummat summat;
    for (const auto& r : rs.rows) {
        ottelut::TallennetutErat e;
        e.koti = qint16(r[0].toInt());
        e.vieras = qint16(r[1].toInt());
        // Columns 2 to 4 hold the home side's three periods, and 5 to 7 the away side's.
        for (std::size_t i = 0; i < 3; ++i) {
            e.kotimaalit[i] = r[int(2 + i)].toInt();
            e.vierasmaalit[i] = r[int(5 + i)].toInt();
        }
        // The rows are already the side's matches; of the team's two possible sides only those
        // of the chosen side count.
        ottelut::Puolet puolet = ottelut::Puolet::joukkueen(e.koti, e.vieras, joukkue);
        // A team found on the home side is not counted for away, and the other way round.
        puolet.koti = puolet.koti && puoli != Vieras;
        puolet.vieras = puolet.vieras && puoli != Koti;
        summat.lisaa(e, puolet);
    }
    return summat;
}

double ComparisonValues::eraArvo(db::Connection& c, qint16 liiga, qint16 joukkue, int indeksi, int puoli)
{
    // Only period indexes 0 to 5 are handled; any other gives 0.
    if (indeksi < 0 || indeksi > 5)
        return 0;
    return eraSummat(c, liiga, joukkue, puoli).keskiarvo(indeksi);
}

void ComparisonValues::AsetaTilastoArvo(ChartGrid& kaavio, int indeksi, int puoli, const db::Recordset& tiedot)
{
    // This record-based overload always returns a number, so a point is always set.
    kaavio.setData(tilastoArvo(indeksi, puoli, tiedot));
}

void ComparisonValues::AsetaEraArvo(ChartGrid& kaavio, db::Connection& c, qint16 liiga, qint16 joukkue, int indeksi,
                                    int puoli)
{
    kaavio.setData(eraArvo(c, liiga, joukkue, indeksi, puoli));
}

} // namespace tilastot
