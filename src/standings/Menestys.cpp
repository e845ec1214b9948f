#include "Menestys.h"

#include "platform/db/Recordset.h"

namespace sarja {

QString menestysTeksti(const QVector<MenestysOttelu>& ottelut, qint16 t)
{
    int w = 0, u = 0, l = 0, n = 0;
    bool wJatkuu = true, uJatkuu = true, lJatkuu = true, nJatkuu = true;
    for (const MenestysOttelu& o : ottelut) {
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
        if (!wJatkuu && !uJatkuu && !lJatkuu && !nJatkuu)
            break;
    }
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
        ehto = QStringLiteral("(Kotijoukkuelista_Id = ? OR Vierasjoukkuelista_Id = ?) AND (Kotijoukkue_Id = ? OR Vierasjoukkue_Id = ?)");
        p << liiga << liiga << joukkue << joukkue;
        break;
    }
    QString sql = QStringLiteral("SELECT Kotijoukkue_Id, Vierasjoukkue_Id, Kotivoitto, Vierasvoitto, Kotihavio, Vierashavio, "
                                 "Tasapeli, Jatkoaika, Rankkarikisa FROM Ottelut WHERE ")
        + ehto + QStringLiteral(" AND Harjoitusottelu = 0 ORDER BY TapahtumaAika DESC, Peli_Id DESC");
    if (raja) {
        sql += QStringLiteral(" LIMIT ?");
        p << *raja;
    }
    const db::ResultSet rs = c.query(sql, p);
    QVector<MenestysOttelu> ottelut;
    ottelut.reserve(rs.rows.size());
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
        ottelut << o;
    }
    return menestysTeksti(ottelut, joukkue);
}

} // namespace sarja
