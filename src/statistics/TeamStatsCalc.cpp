/*
 * Works out the texts of the team statistics boxes from the database. perustilastot turns one
 * stored row of counters per group into counts, averages and percentages. viimeistenTulokset
 * counts wins, draws and losses among the last N non-practice matches of each group. eraKeskiarvot
 * formats the period averages. laske resolves the team by name and then runs these with one
 * clamped N, together with the latest-match lines and the frame captions. All decimals go through
 * F, so the window and the report show the same texts.
 */
#include "TeamStatsCalc.h"

#include "ComparisonValues.h"

#include "core/Haut.h"
#include "ottelut/Ottelutulos.h"
#include "platform/db/Recordset.h"

#include <QLocale>

namespace tilastot {

namespace {
// The text placed in a box that has no value to show.
const QString kNa = QStringLiteral("n/a");

// Number words for N = 1..12, indexed N − 1; rajattuN keeps that index within the table.
const char* const kLuvut[] = {"Yksi",      "Kaksi",     "Kolme",    "Neljä",    "Viisi",      "Kuusi",
                              "Seitsemän", "Kahdeksan", "Yhdeksän", "Kymmenen", "Yksitoista", "Kaksitoista"};
} // namespace

QString TeamStatsCalc::F(double x)
{
    // The default locale is the user's number format; it rounds an exact half upwards.
    return QLocale().toString(x, 'f', 2);
}

int TeamStatsCalc::rajattuN(int n)
{
    // For example, a setting of 0 becomes 1 and 20 becomes 12.
    return qBound(1, n, 12);
}

QStringList TeamStatsCalc::viimeistenOtsikot(int n)
{
    n = rajattuN(n);
    // N = 1 gets a singular caption; for N = 6, kLuvut[5] is followed by " viimeistä ottelua", and
    // the home and away captions add their suffix.
    const QString perus = n == 1 ? QStringLiteral("Viimeisin ottelu")
                                 : QString::fromUtf8(kLuvut[n - 1]) + QStringLiteral(" viimeistä ottelua");
    return {perus, perus + QStringLiteral(" kotona"), perus + QStringLiteral(" vieraissa")};
}

void TeamStatsCalc::perustilastot(db::Connection& c, qint16 liiga, qint16 joukkue, Laatikot& txt, Vihjeet& vihje)
{
    // The columns in their stored order: per group ten counters from position 2 + 10g.
    db::Recordset rs(c, QStringLiteral(" SELECT * FROM Tiedot  WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                     {liiga, joukkue});
    // Group g's counter k sits in column 2 + 10g + k; for example, home wins (g = 1, k = 2) are
    // column 14.
    for (int g = 0; g < 3; ++g) {
        const int b = 19 * g;
        // The tip is cleared first, so a group with no row or no matches keeps an empty tip.
        vihje[g] = QString(QLatin1String(""));
        // With no stored row every group gets n/a in boxes 0..15; boxes 16..18 are left to
        // viimeistenTulokset.
        if (rs.eof()) {
            for (int k = 0; k <= 15; ++k)
                txt[b + k] = kNa;
            continue;
        }
        auto luku = [&](int k) { return int(rs.field(2 + 10 * g + k).toInt16()); };
        for (int k = 0; k <= 6; ++k)
            txt[b + k] = QString::number(luku(k));
        // Counters 7..9 go to boxes 13..15, skipping the derived boxes 8..12.
        for (int k = 0; k <= 2; ++k)
            txt[b + 13 + k] = QString::number(luku(7 + k));
        // The counters are held as doubles so the divisions below are not integer divisions.
        const double m = luku(0), pts = luku(1), w = luku(2), d = luku(3), l = luku(4), gf = luku(5), ga = luku(6);
        // A plain ASCII minus, never the locale's sign.
        txt[b + 7] = QString::number(luku(5) - luku(6));
        // The match count's own text is tested, so zero matches gives n/a for the averages and
        // shares instead of a division by zero, and the tip stays empty.
        if (txt[b + 0] == QLatin1String("0")) {
            for (int k = 8; k <= 12; ++k)
                txt[b + k] = kNa;
            continue;
        }
        txt[b + 8] = F(gf / m);
        txt[b + 9] = F(ga / m);
        // For example, 12 wins in 20 matches gives 60.00 followed by " %".
        txt[b + 10] = F((w / m) * 100) + QStringLiteral(" %");
        txt[b + 11] = F((d / m) * 100) + QStringLiteral(" %");
        txt[b + 12] = F((l / m) * 100) + QStringLiteral(" %");
        vihje[g] = QStringLiteral("Pisteitä / Ottelu: ") + F(pts / m);
    }
}

void TeamStatsCalc::viimeistenTulokset(db::Connection& c, qint16 liiga, qint16 joukkue, int n, Laatikot& txt)
{
    // Tab 1's condition binds AND before OR: home matches in the league, and every away match.
    static const QString ehdot[3] = {QStringLiteral(" AND Kotijoukkue_Id = ? OR Vierasjoukkue_Id = ?"),
                                     QStringLiteral(" AND Kotijoukkue_Id = ?"),
                                     QStringLiteral(" AND Vierasjoukkue_Id = ?")};
    for (int g = 0; g < 3; ++g) {
        // The parameters follow the placeholders: league, team, a second team for group 0's OR,
        // then N for LIMIT.
        db::Params p{liiga, joukkue};
        if (g == 0)
            p << joukkue;
        p << n;
        // The newest matches come first, by event time and then by Peli_Id for matches at the same
        // time, and only N rows are read.
        const auto rs =
            c.query(QStringLiteral("SELECT Kotijoukkue_Id, Tasapeli, Kotivoitto, Vierasvoitto FROM Ottelut "
                                   " WHERE (KotiJoukkuelista_Id = ?") +
                        ehdot[g] +
                        QStringLiteral(") AND Harjoitusottelu = 0 ORDER BY TapahtumaAika DESC, Peli_Id DESC LIMIT ?"),
                    p);
        int w = 0, d = 0, l = 0;
        for (const auto& r : rs.rows) {
            ottelut::TallennettuTulos m;
            m.koti = qint16(r[0].toInt());
            m.tasapeli = ottelut::lippu(r[1]);
            m.kotivoitto = ottelut::lippu(r[2]);
            m.vierasvoitto = ottelut::lippu(r[3]);
            // The team is at home when the home column names it, else away; the other side's win
            // is its loss, so a match decided after regulation counts as a win or a loss.
            const ottelut::OmaTulos t = ottelut::omaTulos(m, ottelut::Puolet::kotona(m.koti == joukkue));
            // A draw is counted once; otherwise the team's and the opponent's win flags are added,
            // so a row with neither flag set adds nothing.
            if (t.tasapeli) {
                ++d;
            } else {
                w += t.voitto;
                l += t.vastustajanVoitto;
            }
        }
        txt[19 * g + 16] = QString::number(w);
        txt[19 * g + 17] = QString::number(d);
        txt[19 * g + 18] = QString::number(l);
    }
}

void TeamStatsCalc::eraKeskiarvot(db::Connection& c, qint16 liiga, qint16 joukkue, Lisalaatikot& lisa)
{
    for (int g = 0; g < 3; ++g) {
        // When a group has no matches, all six of its boxes show n/a instead of an average.
        const ottelut::EraSummat e = ComparisonValues::eraSummat(c, liiga, joukkue, g);
        for (int j = 0; j < 6; ++j)
            lisa[6 * g + j] = e.ottelut == 0 ? kNa : F(e.keskiarvo(j));
    }
}

TeamStatsCalc::Tulos TeamStatsCalc::laske(db::Connection& c, ottelut::ViimeisetTaulut taulut, qint16 liiga,
                                          const QString& nimi, int n, int valilehti)
{
    // N is clamped once, so the captions, the match lines and the counts all use the same N.
    n = rajattuN(n);
    Tulos t;
    t.otsikot = viimeistenOtsikot(n);
    t.joukkue = haut::HaeJoukkueId(c, nimi, liiga);
    // perustilastot and viimeistenTulokset fill separate boxes of the same array (0..15 and
    // 16..18), so neither overwrites the other.
    perustilastot(c, liiga, t.joukkue, t.txtTilasto, t.vihjeet);
    t.viimeiset = lueViimeisetOttelut(c, taulut, liiga, t.joukkue, valilehti, n);
    viimeistenTulokset(c, liiga, t.joukkue, n, t.txtTilasto);
    eraKeskiarvot(c, liiga, t.joukkue, t.txtTilastoLisa);
    return t;
}

} // namespace tilastot
