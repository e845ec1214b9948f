/*
 * Turns a team's latest matches into a short streak text. MenestysLaskuri is fed matches newest
 * first. Each call updates four runs that can only end, and the call reports when all of them have
 * ended so the caller can stop reading. menestysTeksti feeds it an in-memory list and
 * MuodostaMenestys feeds it database pages in the same order; both then ask teksti for the result.
 */
#include "Menestys.h"

#include "platform/db/Recordset.h"

namespace sarja {

bool MenestysLaskuri::lisaa(const MenestysOttelu& o)
{
    const ottelut::OmaTulos t = ottelut::omaTulos(o, ottelut::Puolet::joukkueen(o, m_t));
    // A match decided in overtime or by a shootout keeps the team unbeaten even when it lost.
    const bool lisa = t.ratkesiJatkolla();
    // A regulation win keeps the w and u runs going. A draw keeps u and n. An extra-time loss
    // keeps u and n, and an extra-time win keeps only u. Since w can grow only while u also does,
    // w never exceeds u, and likewise l never exceeds n.
    wJatkuu = wJatkuu && t.voitto && !lisa;
    uJatkuu = uJatkuu && (t.voitto || t.tasapeli || lisa);
    lJatkuu = lJatkuu && t.havio && !lisa;
    nJatkuu = nJatkuu && !t.voitto && (t.havio || t.tasapeli || lisa);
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
    // Example, newest first: W, W, W, L gives w = u = 3 and " 3 v    ". W, D, W gives w = 1 and u
    // = 3, so the unbeaten label is chosen: " 3 ih    ".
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
    // If no run reaches three matches there is no text, whichever label was picked above.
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
    // The parameters are pushed in the order of ehto's placeholders; LIMIT and OFFSET are appended
    // for each page.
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
        // With raja, the last page is cut to what remains. raja 40 reads 32 and then 8. raja 5
        // reads 5 and then stops at a page size of zero.
        const int sivu = raja ? qMin(kSivu, *raja - luettu) : kSivu;
        if (sivu <= 0)
            break;
        db::Params pp = p;
        pp << sivu << luettu;
        const db::ResultSet rs = c.query(sql, pp);
        bool jatkuu = true;
        for (const auto& r : rs.rows) {
            MenestysOttelu o;
            o.koti = qint16(r[0].toInt());
            o.vieras = qint16(r[1].toInt());
            o.kotivoitto = ottelut::lippu(r[2]);
            o.vierasvoitto = ottelut::lippu(r[3]);
            o.kotihavio = ottelut::lippu(r[4]);
            o.vierashavio = ottelut::lippu(r[5]);
            o.tasapeli = ottelut::lippu(r[6]);
            o.jatkoaika = ottelut::lippu(r[7]);
            o.rankkarikisa = ottelut::lippu(r[8]);
            if (!laskuri.lisaa(o)) {
                jatkuu = false;
                break;
            }
        }
        luettu += int(rs.rows.size());
        // A page shorter than requested means the matches have run out. luettu moves the OFFSET
        // past every row returned.
        if (!jatkuu || rs.rows.size() < sivu)
            break;
    }
    return laskuri.teksti();
}

} // namespace sarja
