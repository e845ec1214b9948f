#pragma once
// The values of the league comparison: one basic statistic of a team from its statistics row, or
// one per-period average from its played matches, for all, home or away matches. Unrounded.
#include "ottelut/Ottelutulos.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <optional>

class ChartGrid;

namespace tilastot {

// 0 all matches, 1 home matches, 2 away matches.
enum Puoli { Kaikki = 0, Koti = 1, Vieras = 2 };

class ComparisonValues {
public:
    // Basic statistic 0..13 from the current row of a Tiedot recordset (columns read by name).
    static double tilastoArvo(int indeksi, int puoli, const db::Recordset& tiedot);
    // The same from the team's statistics row in the league; none when the row is missing.
    static std::optional<double> tilastoArvo(db::Connection& c, qint16 liiga, qint16 joukkue, int indeksi, int puoli);
    // Per-period average 0..5 of team T's matches in league L; 0 without recorded periods.
    static double eraArvo(db::Connection& c, qint16 liiga, qint16 joukkue, int indeksi, int puoli);

    // The same values written as the current column's data of a chart.
    static void AsetaTilastoArvo(ChartGrid& kaavio, int indeksi, int puoli, const db::Recordset& tiedot);
    static void AsetaEraArvo(ChartGrid& kaavio, db::Connection& c, qint16 liiga, qint16 joukkue, int indeksi,
                             int puoli);

    // The match rows of a side, as the period averages read them (also for the team statistics).
    static QString eraKysely(int puoli);
    // The period sums of team T's matches of the side in league L, which both the comparison and
    // the team statistics average.
    static ottelut::EraSummat eraSummat(db::Connection& c, qint16 liiga, qint16 joukkue, int puoli);
};

} // namespace tilastot
