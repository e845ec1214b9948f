/*
 * Builds the SQL of a league-pairing filter and runs it for the played-matches window's list,
 * report and grid reads. Every query goes through ehtoOsa, so a count and its rows share one
 * condition, and counts are clamped to 32 bits. Team names are loaded per league once per read
 * into a hash. The rest is plain text and arithmetic: grid sizes, status texts and a team's
 * summary.
 */
#include "OttelunLukija.h"

#include "Ottelutulos.h"
#include "Tulosteksti.h"

#include <QHash>

#include <limits>

namespace ottelut {

namespace {
QString n(qint64 v)
{
    return QString::number(v);
}

// Clamps to the 32-bit range instead of wrapping: a count of 3000000000 becomes 2147483647.
qint32 rajattu32(qint64 v)
{
    return qint32(qBound(qint64(std::numeric_limits<qint32>::min()), v, qint64(std::numeric_limits<qint32>::max())));
}
} // namespace

QString ehtoOsa(const LukuEhdot& e)
{
    // The ending is chosen by which of H and A is 0 and by molemmat, which matters only once a
    // team is chosen. Example: H = 5, A = 0, molemmat set adds " AND (Kotijoukkue_Id = 5 OR
    // Vierasjoukkue_Id = 5))".
    const qint16 H = e.kotiJoukkue, A = e.vierasJoukkue;
    QString t = QStringLiteral(" WHERE (KotiJoukkuelista_Id = ") + n(e.kotiLiiga) +
        QStringLiteral(" AND VierasJoukkuelista_Id = ") + n(e.vierasLiiga);
    if (H == 0 && A == 0)
        t += QStringLiteral(")");
    else if (H == 0 && !e.molemmat)
        t += QStringLiteral(" AND Vierasjoukkue_Id = ") + n(A) + QStringLiteral(")");
    else if (H == 0)
        t += QStringLiteral(" AND (Vierasjoukkue_Id = ") + n(A) + QStringLiteral(" OR Kotijoukkue_Id = ") + n(A) +
            QStringLiteral("))");
    else if (A == 0 && !e.molemmat)
        t += QStringLiteral(" AND Kotijoukkue_Id = ") + n(H) + QStringLiteral(")");
    else if (A == 0)
        t += QStringLiteral(" AND (Kotijoukkue_Id = ") + n(H) + QStringLiteral(" OR Vierasjoukkue_Id = ") + n(H) +
            QStringLiteral("))");
    else if (!e.molemmat)
        t += QStringLiteral(" AND Kotijoukkue_Id = ") + n(H) + QStringLiteral(" AND Vierasjoukkue_Id = ") + n(A) +
            QStringLiteral(")");
    else
        t += QStringLiteral(" AND (Kotijoukkue_Id = ") + n(H) + QStringLiteral(" AND Vierasjoukkue_Id = ") + n(A) +
            QStringLiteral(" ) OR (Kotijoukkue_Id = ") + n(A) + QStringLiteral(" AND Vierasjoukkue_Id = ") + n(H) +
            QStringLiteral("))");
    // Booleans are stored -1/0: False is tested as 0.
    if (e.lista)
        t += QStringLiteral(" AND Harjoitusottelu = 0");
    return t;
}

QString laskentaKysely(const LukuEhdot& e)
{
    return QStringLiteral("SELECT COUNT(*) FROM Ottelut ") + ehtoOsa(e);
}

QString otteluKysely(const LukuEhdot& e)
{
    QString t = QStringLiteral("SELECT * FROM Ottelut") + ehtoOsa(e) +
        QStringLiteral(" ORDER BY TapahtumaAika DESC, Peli_Id DESC");
    if (e.lkm != 0)
        t += QStringLiteral(" LIMIT ") + n(e.lkm);
    return t;
}

qint32 laskeOttelut(db::Connection& c, const LukuEhdot& e)
{
    // The count query has no LIMIT, so this counts every match of the filter whatever e.lkm is.
    return rajattu32(c.scalar(laskentaKysely(e)).toInt64());
}

Taulumitat laskeTaulumitat(int yhteensa, int lkm, bool viiva, int vali)
{
    Taulumitat m;
    if (yhteensa <= 0)
        return m;
    // A limit counts only when it is positive and smaller than the total; otherwise every match is
    // shown.
    m.naytetaan = lkm > 0 && lkm < yhteensa ? lkm : yhteensa;
    // The settings keep the switch and an interval of at least 2 together; a smaller one draws none.
    if (viiva && vali >= 2) {
        m.vali = vali;
        const int g = vali - 1;
        // g matches stand between separators, and ceil(naytetaan / g) - 1 leaves none after the
        // last group. Example: 10 matches and vali 5 give g = 4, (10 + 3) / 4 - 1 = 2 separators
        // and 13 rows.
        m.erottimet = (m.naytetaan + g - 1) / g - 1;
    }
    m.rivit = m.naytetaan + m.erottimet + 1;
    return m;
}

QString alkuteksti(int naytetaan)
{
    return QStringLiteral("Luetaan otteluita (") + n(naytetaan) + QStringLiteral(" kpl), odota . . .");
}

QString lopputeksti(int E, int naytetaan, int yhteensa, int L)
{
    // E equal to naytetaan means the fill ran to its end; otherwise it was stopped at E. Example:
    // limit 50, 200 under the filter, stopped at 30 gives "30 / 50 / 200  ottelua luettu.".
    if (E == naytetaan) {
        if (L == 0 || yhteensa <= L)
            return n(naytetaan) + QStringLiteral(" ottelu(a) luettu.");
        return n(L) + QStringLiteral(" / ") + n(yhteensa) + QStringLiteral("  ottelua luettu.");
    }
    if (L == 0)
        return n(E) + QStringLiteral(" / ") + n(yhteensa) + QStringLiteral("  ottelua luettu.");
    if (naytetaan != yhteensa)
        return n(E) + QStringLiteral(" / ") + n(naytetaan) + QStringLiteral(" / ") + n(yhteensa) +
            QStringLiteral("  ottelua luettu.");
    return n(E) + QStringLiteral(" / ") + n(naytetaan) + QStringLiteral("  ottelua luettu.");
}

QString Ottelurivi(const QString& koti, const QString& vieras, qint32 kotimaalit, qint32 vierasmaalit, bool jatkoaika,
                   bool rankkarikisa)
{
    QString t = koti + QStringLiteral(" - ") + vieras + QStringLiteral("  ") + n(kotimaalit) + QLatin1Char('-') +
        n(vierasmaalit);
    if (jatkoaika)
        t += QStringLiteral(" ja.");
    else if (rankkarikisa)
        t += QStringLiteral(" rl.");
    return t;
}

namespace {

int sarake(const QStringList& sarakkeet, const char* nimi)
{
    for (int i = 0; i < sarakkeet.size(); ++i)
        if (sarakkeet[i].compare(QLatin1String(nimi), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

qint64 luku(const QVector<QVariant>& rivi, int i)
{
    // An index of -1 or past the row, and a null value, all read as 0.
    return i >= 0 && i < rivi.size() && !rivi[i].isNull() ? rivi[i].toLongLong() : 0;
}

// The teams of one league by id, as HaeJoukkueenNimi finds them.
class Nimet {
public:
    Nimet(db::Connection& c, qint16 liiga)
    {
        const db::ResultSet rs =
            c.query(QStringLiteral("SELECT Joukkue_Id, Joukkue FROM Joukkueet WHERE Joukkuelista_Id = ?"), {liiga});
        // A null name is stored as empty; a repeated id keeps the last row's name.
        for (const auto& r : rs.rows)
            m_nimet.insert(r[0].toLongLong(), r[1].isNull() ? QString(QLatin1String("")) : r[1].toString());
    }
    QString nimi(qint64 id) const { return m_nimet.value(id, QString(QLatin1String(""))); }

private:
    QHash<qint64, QString> m_nimet;
};

} // namespace

Viimeisimmat viimeisetOttelut(db::Connection& c, LukuEhdot e, int riveja)
{
    // The copy is forced into list mode, so practice matches are left out of both the count and
    // the rows.
    e.lista = true;
    Viimeisimmat v;
    const qint32 yhteensa = laskeOttelut(c, e);
    if (yhteensa <= 0) {
        v.rivit = QStringList{QString(QLatin1String("")), QString(QLatin1String(""))};
        return v;
    }
    v.tyhja = false;
    // Example: riveja 5 and 3 matches give n = 3 and four lines, the last one empty with id 0,
    // marking the end.
    const int n = qMax(0, qMin<int>(yhteensa, riveja));
    v.idt = QVector<qint32>(n + 1, 0);
    for (int i = 0; i <= n; ++i)
        v.rivit << QString(QLatin1String(""));
    if (n == 0)
        return v;
    const Nimet koti(c, e.kotiLiiga), vieras(c, e.vierasLiiga);
    int i = 0;
    c.forEachRow(otteluKysely(e), {}, [&](const db::Row& r) {
        const auto arvo = [&](const char* nimi) { return r.field(QLatin1String(nimi)); };
        const auto luku = [&](const char* nimi) { return arvo(nimi).isNull() ? qint64(0) : arvo(nimi).toInt64(); };
        v.rivit[i] = Ottelurivi(koti.nimi(luku("Kotijoukkue_Id")), vieras.nimi(luku("Vierasjoukkue_Id")),
                                qint32(luku("Kotimaalit")), qint32(luku("Vierasmaalit")), arvo("Jatkoaika").toBool(),
                                arvo("Rankkarikisa").toBool());
        v.idt[i] = qint32(luku("Peli_Id"));
        // The query's LIMIT comes from e.lkm, not riveja, so the walk stops itself after n rows;
        // fewer rows leave the rest empty.
        return ++i < n;
    });
    return v;
}

Raporttikysely raporttikysely(db::Connection& c, LukuEhdot e)
{
    Raporttikysely k;
    // The count ignores e.lkm while the query text carries its LIMIT, so lkm can exceed the rows
    // the report reads.
    k.lkm = laskeOttelut(c, e);
    k.sql = otteluKysely(e);
    return k;
}

void kayOttelut(db::Connection& c, const LukuEhdot& e, const std::function<bool(const Taulurivi&)>& kukin)
{
    const Nimet koti(c, e.kotiLiiga), vieras(c, e.vierasLiiga);
    int cId = -1, cKoti = -1, cVieras = -1;
    QVector<QVariant> arvot;
    // The rows come one at a time from a statement of the read's own; what kukin does between
    // them (the events of the progress) may run other statements.
    c.forEachRow(otteluKysely(e), {}, [&](const db::Row& r) {
        if (cId < 0) {
            cId = sarake(r.columns(), "Peli_Id");
            cKoti = sarake(r.columns(), "Kotijoukkue_Id");
            cVieras = sarake(r.columns(), "Vierasjoukkue_Id");
        }
        // The buffer is reused across rows; values are copied so the result-text builder gets the
        // row as plain values.
        arvot.resize(r.size());
        for (int i = 0; i < r.size(); ++i)
            arvot[i] = r.value(i);
        Taulurivi t;
        t.peliId = qint32(luku(arvot, cId));
        t.koti = koti.nimi(luku(arvot, cKoti));
        t.vieras = vieras.nimi(luku(arvot, cVieras));
        t.tulosteksti = formatTulosteksti(tulosriviSarakkeista(r.columns(), arvot));
        return kukin(t);
    });
}

void laskeOttelu(Yhteenveto& y, int omat, int vastustajan, const std::function<QString()>& loput)
{
    // loput is only called when the score is not level, by the && short-circuit.
    const bool jatkolla = omat != vastustajan && !loput().isEmpty();
    // A fresh Kertyma per match adds only this match's counts; its points, from default Pisteet,
    // are not kept.
    Kertyma k;
    k.lisaa(tulosMaaleista(omat, vastustajan, jatkolla), jatkolla, Pisteet{});
    y.voitot += k.voitot;
    y.tasapelit += k.tasapelit;
    y.haviot += k.haviot;
    y.jatkoaikavoitot += k.jatkoaikavoitot;
}

QPair<int, int> maalit(const QString& lopputulos)
{
    // Split at the first "-"; each side is trimmed and read with toInt, so text that is not wholly
    // a number gives 0. Example: "3 - 2" gives (3, 2), "7" gives (7, 0).
    const int i = int(lopputulos.indexOf(QLatin1Char('-')));
    if (i < 0)
        return {lopputulos.trimmed().toInt(), 0};
    return {lopputulos.left(i).trimmed().toInt(), lopputulos.mid(i + 1).trimmed().toInt()};
}

QString yhteenvetoteksti(const QString& vanha, const Yhteenveto& y)
{
    // Each count stands after one blank of its own, and " / " stands between them.
    const QStringList luvut{QStringLiteral(" %1").arg(y.voitot), QStringLiteral(" %1").arg(y.tasapelit),
                            QStringLiteral(" %1").arg(y.haviot), QStringLiteral(" %1").arg(y.jatkoaikavoitot)};
    // Example: 3 wins, 1 draw, 2 losses and 0 overtime wins give " 3 /  1 /  2 /  0" between the
    // markers; an old text of one character or none leaves nothing before " === ".
    return vanha.left(qMax<qsizetype>(0, vanha.size() - 1)) + QStringLiteral(" === ") +
        luvut.join(QStringLiteral(" / ")) + QStringLiteral(" === voitot/tasapelit/häviöt/jatk.voitot");
}

} // namespace ottelut
