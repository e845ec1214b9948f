#include "Kuntopuntari.h"

#include "platform/db/Recordset.h"

namespace sarja {

int kuntopuntarinPelit(const QString& teksti)
{
    bool ok = false;
    const int n = teksti.trimmed().toInt(&ok);
    if (!ok)
        return 5;
    return qBound(1, n, 99);
}

qint64 tiedotRivienMaara(db::Connection& c, qint16 liiga)
{
    const db::ResultSet rs = c.query(QStringLiteral("SELECT COUNT(*) FROM Tiedot WHERE Joukkuelista_Id = ?"), {liiga});
    return rs.rows.isEmpty() ? 0 : rs.rows[0][0].toLongLong();
}

namespace {
bool lippu(const QVariant& v)
{
    return v.isValid() && !v.isNull() && v.toLongLong() != 0;
}
} // namespace

KuntoTulos laskeKuntopuntari(db::Connection& c, qint16 liiga, int taulu, int n, const Pisteet& asetukset,
                             const std::function<void()>& tyhjennetty)
{
    n = qBound(1, n, 99);
    // Home and away tables count with points of their own, whatever the settings hold.
    const Pisteet p = taulu == 1 ? asetukset : Pisteet{2, 1, 0, 2, 1};
    db::Transaction tx(c);
    c.execute(QStringLiteral("DELETE FROM Kuntopuntari_temp"));
    if (c.query(QStringLiteral("SELECT COUNT(*) FROM Kuntopuntari_temp")).rows.value(0).value(0).toLongLong() > 0) {
        tx.commit();
        return KuntoTulos::TyhjennysEpaonnistui;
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
        if (taulu == 2 || taulu == 3)
            pp << liiga << t;
        else
            pp << liiga << t << t;
        pp << n;
        const db::ResultSet ottelut = c.query(ottelutSql, pp);
        if (ottelut.rows.isEmpty()) {
            tulos = KuntoTulos::Keskeytetty;
            break;
        }
        int ott = 0, vo = 0, ta = 0, ha = 0, jv = 0, ma = 0, pa = 0, pi = 0;
        for (const auto& r : ottelut.rows) {
            const bool kotona = taulu == 2 || (taulu == 1 && qint16(r[0].toInt()) == t);
            const bool jatkoaika = lippu(r[8]);
            const bool voitto = taulu == 2 ? lippu(r[3])
                : taulu == 3               ? lippu(r[4])
                                           : (kotona ? lippu(r[3]) : lippu(r[4]));
            const bool havio = taulu == 2 ? lippu(r[6])
                : taulu == 3              ? lippu(r[7])
                                          : (kotona ? lippu(r[6]) : lippu(r[7]));
            if (voitto) {
                if (jatkoaika) {
                    ++jv;
                    ++ta;
                    pi += p.jatkoaikavoitto;
                } else {
                    ++vo;
                    pi += p.voitto;
                }
            }
            if (lippu(r[5])) {
                ++ta;
                pi += p.tasapeli;
            }
            if (havio) {
                if (jatkoaika) {
                    ++ta;
                    pi += p.jatkoaikahavio;
                } else {
                    ++ha;
                    pi += p.havio;
                }
            }
            ++ott;
            const int koti = r[1].toInt(), vieras = r[2].toInt();
            ma += kotona ? koti : vieras;
            pa += kotona ? vieras : koti;
        }
        c.execute(QStringLiteral(
                      "INSERT INTO Kuntopuntari_temp (Joukkue, Ottelut, Voitot, Tasapelit, Haviot, Jatkoaikavoitot, "
                      "Maalit, Paastot, Pisteet) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {j[1].toString(), ott, vo, ta, ha, jv, ma, pa, pi});
    }
    tx.commit();
    return tulos;
}

QVector<TaulukkoRivi> lueKuntopuntari(db::Connection& c)
{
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
