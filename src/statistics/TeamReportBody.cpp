/*
 * Builds the XML body of a team statistics report as a list of lines, one element or tag per line,
 * from texts already read off the statistics window. League and team elements come first. Then
 * come twenty statistics rows with columns for all, home and away matches, six period-average
 * rows, and the N latest-match lines of each group. The only value computed here is points per
 * match, which divides one box's number by another's. Every element value passes through
 * raportti::xmlTeksti.
 */
#include "TeamReportBody.h"

#include "TeamStatsCalc.h"

#include "reports/RaporttiXml.h"

namespace tilastot {

namespace {

// Only the value is escaped; the tag name is inserted as given, so callers pass literal tag names
// only.
QString elementti(const char* nimi, const QString& arvo)
{
    const QString n = QLatin1String(nimi);
    return QLatin1Char('<') + n + QLatin1Char('>') + raportti::xmlTeksti(arvo) + QStringLiteral("</") + n +
        QLatin1Char('>');
}

// A match count of a box: the box's integer, or 0 for "n/a" and any other text.
int maara(const QString& s)
{
    bool ok = false;
    // Surrounding blanks are trimmed before parsing, so " 12 " gives 12, while "n/a" or "" fails
    // and gives 0.
    const int m = s.trimmed().toInt(&ok);
    return ok ? m : 0;
}

} // namespace

QStringList TeamReportBody(const TilastoraportinTiedot& t)
{
    // QStringList::value returns an empty string past the end, so a short box list yields empty
    // elements rather than reading out of range.
    const auto laatikko = [&t](int b) { return t.laatikot.value(b); };
    QStringList r;
    r << elementti("liiga", t.liiga) << elementti("joukkue", t.joukkue);
    r << QStringLiteral("<tilastot>") << QStringLiteral("<norm_tilastot>");

    // Points per match only when every group has played.
    const bool pelattu = maara(laatikko(0)) > 0 && maara(laatikko(19)) > 0 && maara(laatikko(38)) > 0;
    const auto pisteetOttelua = [&](int g) {
        if (!pelattu)
            return QStringLiteral("n/a");
        // The match-count guard above keeps every divisor above zero. For example, home box 20
        // "45" over box 19 "20" gives 2.25, in the user's number format. If any one group has 0
        // matches, all three columns show n/a.
        return TeamStatsCalc::F(double(maara(laatikko(19 * g + 1))) / double(maara(laatikko(19 * g))));
    };
    const QString n = QString::number(t.n);
    struct Rivi {
        QString otsikko;
        int siirto; // offset of the box; -1 an empty row, -2 the points per match
    };
    // The empty rows stand where offsets 3, 11 and 17 (the draw figures) would fall, so those
    // boxes are never written to the report.
    const Rivi rivit[] = {
        {QStringLiteral("Ottelut"), 0},
        {QStringLiteral("Pisteet"), 1},
        {QStringLiteral("Pisteitä / ottelu"), -2},
        {QStringLiteral("Voitot"), 2},
        {QString(), -1},
        {QStringLiteral("Häviöt"), 4},
        {QStringLiteral("Maalit"), 5},
        {QStringLiteral("Päästöt"), 6},
        {QStringLiteral("+ / -"), 7},
        {QStringLiteral("Maalit / ottelu"), 8},
        {QStringLiteral("Päästöt / ottelu"), 9},
        {QStringLiteral("Voittoprosentti"), 10},
        {QString(), -1},
        {QStringLiteral("Häviöprosentti"), 12},
        {QStringLiteral("Nollapelit"), 13},
        {QStringLiteral("Jatkoaikavoitot"), 14},
        {QStringLiteral("Jatkoaikahäviöt"), 15},
        {QStringLiteral("Voitot ( ") + n + QStringLiteral(" viim. ott.)"), 16},
        {QString(), -1},
        {QStringLiteral("Häviöt ( ") + n + QStringLiteral(" viim. ott.)"), 18},
    };
    for (const Rivi& rivi : rivit) {
        r << QStringLiteral("<tilastorivi>");
        if (rivi.siirto != -1) {
            r << elementti("tilasto_otsikko", rivi.otsikko);
            const char* sarakkeet[] = {"tilasto_kok", "tilasto_koti", "tilasto_vieras"};
            for (int g = 0; g < 3; ++g)
                r << elementti(sarakkeet[g], rivi.siirto == -2 ? pisteetOttelua(g) : laatikko(19 * g + rivi.siirto));
        }
        r << QStringLiteral("</tilastorivi>");
    }
    r << QStringLiteral("</norm_tilastot>") << QStringLiteral("<lisatilastojen_otsikko/>")
      << QStringLiteral("<lisa_tilastot>") << QStringLiteral("<lisatilastorivit>");
    const QString lisaOtsikot[] = {QStringLiteral("Maalit ka. / 1. erä"),  QStringLiteral("Maalit ka. / 2. erä"),
                                   QStringLiteral("Maalit ka. / 3. erä"),  QStringLiteral("Päästöt ka. / 1. erä"),
                                   QStringLiteral("Päästöt ka. / 2. erä"), QStringLiteral("Päästöt ka. / 3. erä")};
    // Period averages are stored 6g + j, so row j takes j, j + 6 and j + 12 for all, home and
    // away.
    for (int j = 0; j < 6; ++j) {
        r << QStringLiteral("<lisatilastorivi>") << elementti("lisatilasto_otsikko", lisaOtsikot[j])
          << elementti("lisatilasto_kok", t.lisa.value(j)) << elementti("lisatilasto_koti", t.lisa.value(j + 6))
          << elementti("lisatilasto_vieras", t.lisa.value(j + 12)) << QStringLiteral("</lisatilastorivi>");
    }
    r << QStringLiteral("</lisatilastorivit>");
    r << QStringLiteral("<lisatilasto_ottelut lkm=\"") + n + QStringLiteral("\">");
    // The match lines are three blocks of N, one per group, so line i of the home list is at N +
    // i. When N is 0 the list element is left empty.
    for (int i = 0; i < t.n; ++i) {
        r << QStringLiteral("<lisatilasto_ottelu>") << elementti("lisatilasto_ottelu_kok", t.ottelut.value(i))
          << elementti("lisatilasto_ottelu_koti", t.ottelut.value(t.n + i))
          << elementti("lisatilasto_ottelu_vieras", t.ottelut.value(2 * t.n + i))
          << QStringLiteral("</lisatilasto_ottelu>");
    }
    r << QStringLiteral("</lisatilasto_ottelut>") << QStringLiteral("</lisa_tilastot>")
      << QStringLiteral("</tilastot>");
    return r;
}

} // namespace tilastot
