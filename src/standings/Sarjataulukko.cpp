/*
 * Builds the standings query text and reads its rows into TaulukkoRivi lines. It also works out
 * the grid layout the standings and the form table share: which grid row each team and dividing
 * line takes, and the heights in twips derived from the rows used.
 */
#include "Sarjataulukko.h"

#include "platform/db/Recordset.h"

namespace sarja {

// The league number is written into the text instead of being bound. Each form ends with an ORDER
// BY list so that lueSarjataulukko can append ", rowid" to it.
QString sarjataulukonSQL(int taulu, qint16 liiga)
{
    const QString id = QString::number(liiga);
    switch (taulu) {
    case 2:
        return QStringLiteral(" SELECT Joukkue_Id, Kotiottelut, Kotivoitot, Kotitasapelit, ") +
            QStringLiteral(" Kotihaviot, Kotijatkoaikavoitot, Kotimaalit, Kotipaastot, ") +
            QStringLiteral(" Kotipisteet FROM Tiedot WHERE Joukkuelista_Id = ") + id +
            QStringLiteral(" ORDER BY Kotipisteet DESC, (Kotimaalit-Kotipaastot) DESC, Kotimaalit DESC");
    case 3:
        return QStringLiteral(" SELECT Joukkue_Id, Vierasottelut, Vierasvoitot, Vierastasapelit, ") +
            QStringLiteral(" Vierashaviot, Vierasjatkoaikavoitot, Vierasmaalit, Vieraspaastot, ") +
            QStringLiteral(" Vieraspisteet FROM Tiedot WHERE Joukkuelista_Id = ") + id +
            QStringLiteral(" ORDER BY Vieraspisteet DESC, (Vierasmaalit-Vieraspaastot) DESC, Vierasmaalit DESC");
    default:
        return QStringLiteral(" SELECT Joukkue_Id, Ottelut, Voitot, Tasapelit, Haviot, ") +
            QStringLiteral(" Jatkoaikavoitot, Maalit, Paastot, Pisteet ") +
            QStringLiteral(" FROM Tiedot WHERE Joukkuelista_Id = ") + id +
            QStringLiteral(" ORDER BY Pisteet DESC, (Maalit-Paastot) DESC, Maalit DESC");
    }
}

void lueLuvut(const db::Recordset& rs, TaulukkoRivi& r)
{
    r.ottelut = rs.field(1).toInt16();
    r.voitot = rs.field(2).toInt16();
    r.tasapelit = rs.field(3).toInt16();
    r.haviot = rs.field(4).toInt16();
    r.jatkoaikavoitot = rs.field(5).toInt16();
    r.maalit = rs.field(6).toInt16();
    r.paastot = rs.field(7).toInt16();
    r.pisteet = rs.field(8).toInt16();
}

QVector<TaulukkoRivi> lueSarjataulukko(db::Connection& c, const db::Query& kysely)
{
    // Full ties keep the statistics rows' order of making.
    db::Recordset rs(c, kysely.sql + QStringLiteral(", rowid"), kysely.params);
    QVector<TaulukkoRivi> rivit;
    for (; !rs.eof(); rs.moveNext()) {
        TaulukkoRivi r;
        r.joukkueId = rs.field(0).toInt16();
        lueLuvut(rs, r);
        rivit << r;
    }
    return rivit;
}

qint64 joukkueidenMaara(db::Connection& c, qint16 liiga)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkuelista_Id = ?"), {liiga});
    return rs.rows.isEmpty() ? 0 : rs.rows[0][0].toLongLong();
}

int varatutRivit(qint64 maara, bool viiva1, bool viiva2)
{
    qint64 n = maara + 1;
    if (viiva1 && maara > 8)
        ++n;
    if (viiva2)
        ++n;
    return int(qMin<qint64>(n, 1 << 20));
}

Sijoittelu sijoittele(int joukkueita, bool viiva1, bool viiva2)
{
    Sijoittelu s;
    int b = 1;
    for (int i = 0; i < joukkueita; ++i) {
        // Grid row 0 is the heading, and a line is placed only when a team follows it. With 12
        // teams and both lines, the teams take rows 1-6, 8-11, 13 and 14, the lines take 7 and 12,
        // and kaytetyt is 15.
        if (b == 7 && viiva1)
            s.viivaRivit << b++;
        if (b == 12 && viiva2)
            s.viivaRivit << b++;
        s.joukkueRivit << b++;
    }
    s.kaytetyt = b;
    return s;
}

int korkeusRivit(int h, bool viiva1, bool viiva2)
{
    if ((h > 13 && viiva1) || viiva2)
        h = 15;
    if (h > 14 && viiva1 && viiva2)
        h = 16;
    return h;
}

Korkeudet korkeudet(int kaytetyt, bool viiva1, bool viiva2)
{
    Korkeudet k;
    // Example: 10 rows with no lines give a table of 10 × 330 + 250 = 3550, a frame of 5290 and
    // tabs of 6090.
    k.taulu = korkeusRivit(kaytetyt, viiva1, viiva2) * 330 + 250;
    k.kehys = k.taulu + 1740;
    k.valilehdet = k.kehys + 800;
    return k;
}

} // namespace sarja
