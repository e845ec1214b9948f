/*
 * Fills and reads the form table. laskeKuntopuntari empties Kuntopuntari_temp inside one
 * transaction and checks that it is empty. Then, for each team of the league in identifier order,
 * it reads the team's latest non-practice matches, folds them into an ottelut::Kertyma with the
 * chosen points, and writes one summary row. lueKuntopuntari reads those rows back sorted, so it
 * shows the tally of the latest run. tiedotRivienMaara only counts the league's rows in Tiedot.
 */
#include "Kuntopuntari.h"

#include "ottelut/Ottelutulos.h"
#include "platform/Tuote.h"
#include "platform/db/Recordset.h"

namespace sarja {

int kuntopuntarinPelit(const QString& teksti)
{
    bool ok = false;
    // Blanks around the number are dropped before parsing: "abc" gives 5, "0" and "-3" give 1, and
    // "150" gives 99.
    const int n = teksti.trimmed().toInt(&ok);
    if (!ok)
        return 5;
    return qBound(1, n, 99);
}

qint64 tiedotRivienMaara(db::Connection& c, qint16 liiga)
{
    const db::ResultSet rs = c.query(QStringLiteral("SELECT COUNT(*) FROM Tiedot WHERE Joukkuelista_Id = ?"), {liiga});
    // A result with no row counts as 0.
    return rs.rows.isEmpty() ? 0 : rs.rows[0][0].toLongLong();
}

KuntoTulos laskeKuntopuntari(db::Connection& c, qint16 liiga, int taulu, int n, const Pisteet& asetukset,
                             const std::function<void()>& tyhjennetty)
{
    n = qBound(1, n, 99);
    // Home and away tables count with points of their own, whatever the settings hold.
    const Pisteet p = taulu == 1 ? asetukset : Pisteet{2, 1, 0, 2, 1};
    // The delete, the emptiness check and every insert share this transaction, so the single
    // commit at the end makes the whole table visible at once.
    db::Transaction tx(c);
    c.execute(QStringLiteral("DELETE FROM Kuntopuntari_temp"));
    // If rows survive the delete, the transaction is committed and NotEmptied is thrown before
    // tyhjennetty runs or any team is read.
    if (c.query(QStringLiteral("SELECT COUNT(*) FROM Kuntopuntari_temp")).rows.value(0).value(0).toLongLong() > 0) {
        tx.commit();
        throw db::DbError(QStringLiteral("Väliaikaisen kuntopuntaritaulun tyhjennys epäonnistui!"), tuote::nimi(), 0,
                          db::FailureKind::NotEmptied);
    }
    if (tyhjennetty)
        tyhjennetty();
    QString ehto;
    switch (taulu) {
    case 2:
        ehto = QStringLiteral("Kotijoukkuelista_Id = ? AND Kotijoukkue_Id = ?");
        break;
    case 3:
        ehto = QStringLiteral("Vierasjoukkuelista_Id = ? AND Vierasjoukkue_Id = ?");
        break;
    default:
        ehto = QStringLiteral("((Kotijoukkuelista_Id = ? AND Kotijoukkue_Id = ?) OR Vierasjoukkue_Id = ?)");
        break;
    }
    const QString ottelutSql =
        QStringLiteral("SELECT Kotijoukkue_Id, Kotimaalit, Vierasmaalit, Kotivoitto, Vierasvoitto, "
                       "Tasapeli, Kotihavio, Vierashavio, Jatkoaika FROM Ottelut WHERE ") +
        ehto + QStringLiteral(" AND Harjoitusottelu = 0 ORDER BY TapahtumaAika DESC LIMIT ?");
    const db::ResultSet joukkueet = c.query(
        QStringLiteral("SELECT Joukkue_Id, Joukkue FROM Joukkueet WHERE Joukkuelista_id = ? ORDER BY Joukkue_Id"),
        {liiga});
    KuntoTulos tulos = KuntoTulos::Valmis;
    for (const auto& j : joukkueet.rows) {
        const qint16 t = qint16(j[0].toInt());
        db::Params pp;
        // The whole table's condition has three placeholders (league, team, team) and the home and
        // away ones have two; n always fills the LIMIT placeholder last.
        if (taulu == 2 || taulu == 3)
            pp << liiga << t;
        else
            pp << liiga << t << t;
        pp << n;
        const db::ResultSet pelatut = c.query(ottelutSql, pp);
        // A team with no matching match stops the loop. Rows already inserted for earlier teams
        // stay and are committed below, and later teams get no row.
        if (pelatut.rows.isEmpty()) {
            tulos = KuntoTulos::Keskeytetty;
            break;
        }
        ottelut::Kertyma k;
        for (const auto& r : pelatut.rows) {
            ottelut::TallennettuTulos m;
            m.koti = qint16(r[0].toInt());
            m.kotimaalit = r[1].toInt();
            m.vierasmaalit = r[2].toInt();
            m.kotivoitto = ottelut::lippu(r[3]);
            m.vierasvoitto = ottelut::lippu(r[4]);
            m.tasapeli = ottelut::lippu(r[5]);
            m.kotihavio = ottelut::lippu(r[6]);
            m.vierashavio = ottelut::lippu(r[7]);
            m.jatkoaika = ottelut::lippu(r[8]);
            // In the whole table the team is at home when the home column names it, else away.
            const bool kotona = taulu == 2 || (taulu == 1 && m.koti == t);
            const ottelut::OmaTulos o = ottelut::omaTulos(m, ottelut::Puolet::kotona(kotona));
            // Only the overtime mark tells the form table that a match went past regulation.
            k.lisaa(o, o.jatkoaika, p);
        }
        // The row stores the team's name rather than its identifier, which is why lueKuntopuntari
        // fills joukkue and leaves joukkueId at 0.
        c.execute(QStringLiteral(
                      "INSERT INTO Kuntopuntari_temp (Joukkue, Ottelut, Voitot, Tasapelit, Haviot, Jatkoaikavoitot, "
                      "Maalit, Paastot, Pisteet) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {j[1].toString(), k.ottelut, k.voitot, k.tasapelit, k.haviot, k.jatkoaikavoitot, k.maalit, k.paastot,
                   k.pisteet});
    }
    tx.commit();
    return tulos;
}

QVector<TaulukkoRivi> lueKuntopuntari(db::Connection& c)
{
    // rowid breaks full ties by insertion order, which is team identifier order. Each row gives
    // the name from field 0 and the eight counts through lueLuvut.
    db::Recordset rs(
        c,
        QStringLiteral(
            "SELECT * FROM Kuntopuntari_temp ORDER BY Pisteet DESC, (Maalit-Paastot) DESC, Maalit DESC, rowid"));
    QVector<TaulukkoRivi> rivit;
    for (; !rs.eof(); rs.moveNext()) {
        TaulukkoRivi r;
        r.joukkue = rs.field(0).toText();
        lueLuvut(rs, r);
        rivit << r;
    }
    return rivit;
}

} // namespace sarja
