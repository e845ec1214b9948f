#pragma once
// A played match's fixed-width result text (Tulosteksti) and its parser. The pure functions work
// on a row's values alone; the database wrappers read the row by Peli_Id first.
#include "core/basVersalo.h"
#include "platform/db/Connection.h"

#include <QString>

#include <optional>

namespace ottelut {

// The columns of an Ottelut row that the result text reads.
struct Tulosrivi {
    qint32 kotimaalit = 0, vierasmaalit = 0;
    // EkaEraKoti, EkaEraVieras, TokaEraKoti, TokaEraVieras, KolmasEraKoti, KolmasEraVieras; -1 = not recorded.
    qint32 erat[6] = {-1, -1, -1, -1, -1, -1};
    qint32 rankkariKoti = -1, rankkariVieras = -1;
    bool jatkoaika = false, rankkarikisa = false, kotivoitto = false, vierasvoitto = false, harjoitusottelu = false;
};

// "  3 - 2  ( 1-0,0-1,2-1 )": the final score in eleven characters for counts 0..99, the period
// scores (or x-x when not recorded) and the overtime, shootout and practice marks.
QString formatTulosteksti(const Tulosrivi& r);

// Takes a result text apart: 1 the final score "h - a"; 2..4 the score of that period ("x-x"
// when not recorded); 5 everything after the closing bracket, untrimmed; any other mode "".
QString parseLopputulos(const QString& t, int iMode);

// The values of one row of "SELECT * FROM Ottelut", columns found by name in any letter case.
// A Null number reads as 0 and a Null flag as False.
Tulosrivi tulosriviSarakkeista(const QStringList& sarakkeet, const QVector<QVariant>& rivi);

// The row of match iPeli, nothing when it does not exist.
std::optional<Tulosrivi> lueTulosrivi(db::Connection& c, qint32 iPeli);

// The result text of match iPeli; a missing row shows "Ottelua ei löytynyt tunnuksella: " and
// the id, and gives "".
QString MuodostaTulosteksti(basVersalo& bas, qint32 iPeli);

// The result text of match iPeli formed anew and taken apart by mode. A missing row shows the
// same box; the parts are then " - ", "-" and "".
QString ParsiLopputulos(basVersalo& bas, qint32 iPeli, int iMode);

} // namespace ottelut
