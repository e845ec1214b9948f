/*
 * Fills a ChartGrid with the data of the two points charts. PiirraPisteet reads each named team's
 * points column for the side from its Tiedot row into one bar per team. PiirraEdistys reads each
 * team's non-practice matches of the side in time order and adds up their points row by row, with
 * row 1 as the starting zero. SuurinOttelumaara sizes the rows beforehand, and ottelunPisteet
 * turns one match row into the team's points. Before each setData, the code picks the cell with
 * setColumn and setRow.
 */
#include "PointsCharts.h"

#include "ChartGrid.h"

#include "core/Haut.h"
#include "platform/db/Recordset.h"

namespace tilastot {

void PointsBars::PiirraPisteet(ChartGrid& k, db::Connection& yhteys, qint16 liiga, const QStringList& joukkueet,
                               int puoli)
{
    k.setShowLegend(true);
    k.setChartType(ChartGrid::Bar2d);
    k.setColumnCount(int(joukkueet.size()));
    k.setRowCount(1);
    k.setRow(1);
    k.setRowLabel(QStringLiteral("Pisteet"));
    k.setTitle(QStringLiteral("Joukkueiden pisteet"));
    // Any side other than PisteetKoti or PisteetVieras, including values outside the enum, reads
    // the total Pisteet column.
    const char* sarake = puoli == PisteetKoti ? "Kotipisteet" : puoli == PisteetVieras ? "Vieraspisteet" : "Pisteet";
    int c = 1;
    for (const QString& nimi : joukkueet) {
        const qint16 t = haut::HaeJoukkueId(yhteys, nimi, liiga);
        db::Recordset rs(yhteys,
                         QStringLiteral("SELECT %1 FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?")
                             .arg(QLatin1String(sarake)),
                         {liiga, t});
        k.setColumn(c);
        k.setColumnLabel(nimi);
        // With no Tiedot row for the team in this league, the column keeps its label but gets no
        // value.
        if (!rs.eof())
            k.setData(rs.field(0).toInt16());
        ++c;
    }
}

qint16 PointsProgression::SuurinOttelumaara(db::Connection& c, qint16 liiga, int puoli)
{
    const QString sarake = puoli == PisteetKoti ? QStringLiteral("Kotiottelut")
        : puoli == PisteetVieras                ? QStringLiteral("Vierasottelut")
                                                : QStringLiteral("Ottelut");
    db::Recordset rs(
        c, QStringLiteral("SELECT %1 FROM Tiedot WHERE Joukkuelista_Id = ? ORDER BY %1 DESC LIMIT 1").arg(sarake),
        {liiga});
    // Sorting descending with LIMIT 1 gives the largest count. A league without rows gives 0, so
    // the progression chart then starts with a single row.
    return rs.eof() ? qint16(0) : rs.field(0).toInt16();
}

qint16 PointsProgression::ottelunPisteet(const db::Recordset& o, qint16 t, const Pisteet& p)
{
    // The shootout mark is not read here: its winner gets the win points and its loser the loss
    // points.
    ottelut::TallennettuTulos m;
    m.koti = o.field(QStringLiteral("Kotijoukkue_Id")).toInt16();
    m.vieras = o.field(QStringLiteral("Vierasjoukkue_Id")).toInt16();
    m.jatkoaika = o.field(QStringLiteral("Jatkoaika")).toBool();
    m.kotivoitto = o.field(QStringLiteral("Kotivoitto")).toBool();
    m.vierasvoitto = o.field(QStringLiteral("Vierasvoitto")).toBool();
    m.kotihavio = o.field(QStringLiteral("Kotihavio")).toBool();
    m.vierashavio = o.field(QStringLiteral("Vierashavio")).toBool();
    m.tasapeli = o.field(QStringLiteral("Tasapeli")).toBool();
    // The stored flags are read into a TallennettuTulos, then seen from team T's side, so a home
    // win counts as a loss when T is the away team.
    return ottelunPisteet(ottelut::omaTulos(m, ottelut::Puolet::joukkueen(m, t)), p);
}

qint16 PointsProgression::ottelunPisteet(const ottelut::OmaTulos& o, const Pisteet& p)
{
    // Only the overtime mark counts: a lost overtime gives the overtime-loss points and, its
    // loss flag being set, the loss points as well; a draw marked as overtime the overtime-loss
    // points and the draw points.
    int pisteet = 0;
    if (o.voitto)
        pisteet += o.jatkoaika ? p.jatkoaikavoitto : p.voitto;
    else if (o.jatkoaika)
        pisteet += p.jatkoaikahavio;
    if (o.tasapeli)
        pisteet += p.tasapeli;
    if (o.havio)
        pisteet += p.havio;
    return qint16(pisteet);
}

void PointsProgression::PiirraEdistys(ChartGrid& k, db::Connection& c, const Pisteet& p, qint16 liiga,
                                      const QStringList& joukkueet, int puoli)
{
    k.setShowLegend(true);
    k.setChartType(ChartGrid::Line2d);
    k.setColumnCount(int(joukkueet.size()));
    // The extra row holds the zero before the first match. For example, a largest count of 10
    // gives 11 rows.
    k.setRowCount(SuurinOttelumaara(c, liiga, puoli) + 1);
    k.setTitle(QStringLiteral("Joukkueiden pisteiden kertymä"));
    const QString joukkueehto = puoli == PisteetKoti ? QStringLiteral("Kotijoukkue_Id = ?")
        : puoli == PisteetVieras                     ? QStringLiteral("Vierasjoukkue_Id = ?")
                                                     : QStringLiteral("(Kotijoukkue_Id = ? OR Vierasjoukkue_Id = ?)");
    // Matches at the same time come in the order they were stored.
    const QString sql =
        QStringLiteral("SELECT Kotijoukkue_Id, Vierasjoukkue_Id, Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, "
                       "Vierashavio, Jatkoaika FROM Ottelut WHERE (Kotijoukkuelista_Id = ? OR "
                       "Vierasjoukkuelista_Id = ?) AND Harjoitusottelu = 0 AND ") +
        joukkueehto + QStringLiteral(" ORDER BY TapahtumaAika ASC, Peli_Id ASC");
    int col = 1;
    for (const QString& nimi : joukkueet) {
        const qint16 t = haut::HaeJoukkueId(c, nimi, liiga);
        // The league id fills both list placeholders. For all matches the team id is bound twice,
        // once for each side of the OR.
        db::Params params{liiga, liiga, t};
        if (puoli != PisteetKoti && puoli != PisteetVieras)
            params << t;
        db::Recordset rs(c, sql, params);
        k.setColumn(col);
        k.setColumnLabel(nimi);
        k.setRow(1);
        k.setData(0);
        qint16 yhteensa = 0;
        int rivi = 1;
        for (; !rs.eof(); rs.moveNext()) {
            // Match k goes in row k + 1. For example, three matches worth 2, 0 and 3 points fill
            // rows 2 to 4 with 2, 2 and 5.
            ++rivi;
            // Matches beyond the league's largest count (played while the team was in another
            // league) grow the chart instead of being lost.
            if (rivi > k.rowCount())
                k.growRows(rivi);
            k.setRow(rivi);
            // The running total is kept in qint16, the same width as each match's points.
            yhteensa = qint16(yhteensa + ottelunPisteet(rs, t, p));
            k.setData(yhteensa);
        }
        ++col;
    }
    // The labels are set after every column is filled, so rows added by growRows get one too.
    // Label 1 marks the start, not a match.
    for (int r = 1; r <= k.rowCount(); ++r) {
        k.setRow(r);
        k.setRowLabel(QString::number(r));
    }
}

} // namespace tilastot
