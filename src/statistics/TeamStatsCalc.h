#pragma once
// The figures of the team statistics window for one team of one league: the box texts of the
// totals and derived values, the points-per-match tool tips, the last-N counts, the period
// averages, the last-N frame captions and the latest-match lines. The window binds them to its
// boxes; the report writes the same texts.
//
// Box numbering: txtTilasto 19g + offset (g 0 all, 1 home, 2 away; offset 0..18), txtTilastoLisa
// 6g + 3c + (p - 1) (c 0 scored, 1 conceded; p the period 1..3).
#include "ViimeisetOttelut.h"

#include <array>

namespace tilastot {

class TeamStatsCalc {
public:
    using Laatikot = std::array<QString, 57>;
    using Lisalaatikot = std::array<QString, 18>;
    using Vihjeet = std::array<QString, 3>;

    // Two decimals in the program's number format.
    static QString F(double x);
    // N as the window uses it: the setting held within 1..12.
    static int rajattuN(int n);
    // The captions of the three last-N frames (all, home, away).
    static QStringList viimeistenOtsikot(int n);

    // Boxes 19g + 0..15 and the tool tips of the points boxes 19g + 1; other boxes are left alone.
    static void perustilastot(db::Connection& c, qint16 liiga, qint16 joukkue, Laatikot& txt, Vihjeet& vihje);
    // Boxes 19g + 16..18: wins, draws and losses among the last N matches.
    static void viimeistenTulokset(db::Connection& c, qint16 liiga, qint16 joukkue, int n, Laatikot& txt);
    // The eighteen period averages.
    static void eraKeskiarvot(db::Connection& c, qint16 liiga, qint16 joukkue, Lisalaatikot& lisa);

    // Everything the window shows for one team name and result tab, at once.
    struct Tulos {
        qint16 joukkue = 0;
        Laatikot txtTilasto;
        Lisalaatikot txtTilastoLisa;
        Vihjeet vihjeet;
        QStringList otsikot;
        ViimeisetOttelut viimeiset;
    };
    // The latest-match lines go through the module's arrays, as every list-mode read does.
    static Tulos laske(db::Connection& c, ottelut::ViimeisetTaulut taulut, qint16 liiga, const QString& nimi, int n,
                       int valilehti);
};

} // namespace tilastot
