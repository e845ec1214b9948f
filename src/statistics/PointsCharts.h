#pragma once
// The data of the points charts: each chosen team's points as one bar, or its points gathered
// match by match, oldest match first, as one line.
#include "ottelut/Ottelutulos.h"
#include "ottelut/Pisteet.h"
#include "platform/db/Recordset.h"

#include <QStringList>

class ChartGrid;

namespace tilastot {

// The side of the points charts: 1 all matches, 2 home matches, 3 away matches.
enum PisteetPuoli { PisteetKaikki = 1, PisteetKoti = 2, PisteetVieras = 3 };

class PointsBars {
public:
    // One column per name in the given order; a name that gives no statistics row of the league
    // keeps its label and gets no value.
    static void PiirraPisteet(ChartGrid& kaavio, db::Connection& c, qint16 liiga, const QStringList& joukkueet,
                              int puoli);
};

class PointsProgression {
public:
    // The largest match count of the side over every statistics row of the league; 0 without rows.
    static qint16 SuurinOttelumaara(db::Connection& c, qint16 liiga, int puoli);
    // The points of one match for team T, with the points in force now.
    static qint16 ottelunPisteet(const db::Recordset& ottelu, qint16 joukkue, const Pisteet& p);
    static qint16 ottelunPisteet(const ottelut::OmaTulos& ottelu, const Pisteet& p);
    // Each team's line with the points given, the points in force at the drawing.
    static void PiirraEdistys(ChartGrid& kaavio, db::Connection& c, const Pisteet& p, qint16 liiga,
                              const QStringList& joukkueet, int puoli);
};

} // namespace tilastot
