#include "Menestys.h"

#include "platform/db/Recordset.h"

namespace sarja {

bool MenestysLaskuri::lisaa(const MenestysOttelu& o)
{
    const qint16 t = m_t;
    const bool voitto = (o.kotivoitto && o.koti == t) || (o.vierasvoitto && o.vieras == t);
    const bool havio = (o.kotihavio && o.koti == t) || (o.vierashavio && o.vieras == t);
    const bool lisa = o.jatkoaika || o.rankkarikisa;
    wJatkuu = wJatkuu && voitto && !lisa;
    uJatkuu = uJatkuu && (voitto || o.tasapeli || lisa);
    lJatkuu = lJatkuu && havio && !lisa;
    nJatkuu = nJatkuu && !voitto && (havio || o.tasapeli || lisa);
    w += wJatkuu;
    u += uJatkuu;
    l += lJatkuu;
    n += nJatkuu;
    return wJatkuu || uJatkuu || lJatkuu || nJatkuu;
}

QString MenestysLaskuri::teksti() const
{
    int maara;
    const char* nimi;
    if (w == u && w > 0) {
        maara = w;
        nimi = " v    ";
    } else if (u > n && u > l) {
        maara = u;
        nimi = " ih    ";
    } else if (l == n && l > 0) {
        maara = l;
        nimi = " h    ";
    } else {
        maara = n;
        nimi = " iv    ";
    }
    if (w <= 2 && u <= 2 && l <= 2 && n <= 2)
        return QString(QLatin1String(""));
    return QLatin1Char(' ') + QString::number(maara) + QLatin1String(nimi);
}

QString menestysTeksti(const QVector<MenestysOttelu>& ottelut, qint16 t)
{
    MenestysLaskuri laskuri(t);
    for (const MenestysOttelu& o : ottelut)
        if (!laskuri.lisaa(o))
            break;
    return laskuri.teksti();
}

QString MuodostaMenestys(db::Connection& c, qint16 liiga, qint16 joukkue, int taulu, std::optional<int> raja)
{
    QString ehto;
    db::Params p;
    switch (taulu) {
    case 2:
        ehto = QStringLiteral("Kotijoukkuelista_Id = ? AND Kotijoukkue_Id = ?");
        p << liiga << joukkue;
        break;
    case 3:
        ehto = QStringLiteral("Vierasjoukkuelista_Id = ? AND Vierasjoukkue_Id = ?");
        p << liiga << joukkue;
        break;
    default:
        ehto = QStringLiteral(
            "(Kotijoukkuelista_Id = ? OR Vierasjoukkuelista_Id = ?) AND (Kotijoukkue_Id = ? OR Vierasjoukkue_Id = ?)");
        p << liiga << liiga << joukkue << joukkue;
        break;
    }
    const QString sql =
        QStringLiteral("SELECT Kotijoukkue_Id, Vierasjoukkue_Id, Kotivoitto, Vierasvoitto, Kotihavio, Vierashavio, "
                       "Tasapeli, Jatkoaika, Rankkarikisa FROM Ottelut WHERE ") +
        ehto + QStringLiteral(" AND Harjoitusottelu = 0 ORDER BY TapahtumaAika DESC, Peli_Id DESC LIMIT ? OFFSET ?");
    // The rows come a page at a time, newest first, until every run has ended: a streak rarely
    // reaches past the first page, and a team's older matches never change it. The order is
    // total (Peli_Id breaks ties), so the pages follow one another exactly.
    constexpr int kSivu = 32;
    MenestysLaskuri laskuri(joukkue);
    int luettu = 0;
    for (;;) {
        const int sivu = raja ? qMin(kSivu, *raja - luettu) : kSivu;
        if (sivu <= 0)
            break;
        db::Params pp = p;
        pp << sivu << luettu;
        const db::ResultSet rs = c.query(sql, pp);
        bool jatkuu = true;
        for (const auto& r : rs.rows) {
            auto lippu = [&](int i) { return r[i].isValid() && !r[i].isNull() && r[i].toLongLong() != 0; };
            MenestysOttelu o;
            o.koti = qint16(r[0].toInt());
            o.vieras = qint16(r[1].toInt());
            o.kotivoitto = lippu(2);
            o.vierasvoitto = lippu(3);
            o.kotihavio = lippu(4);
            o.vierashavio = lippu(5);
            o.tasapeli = lippu(6);
            o.jatkoaika = lippu(7);
            o.rankkarikisa = lippu(8);
            if (!laskuri.lisaa(o)) {
                jatkuu = false;
                break;
            }
        }
        luettu += int(rs.rows.size());
        if (!jatkuu || rs.rows.size() < sivu)
            break;
    }
    return laskuri.teksti();
}

} // namespace sarja
