#pragma once
// The form table: each team's last N matches tallied into the scratch table Kuntopuntari_temp,
// read back in order of points, goal difference and goals.
#include "Sarjataulukko.h"

#include "ottelut/Pisteet.h"

#include <functional>

namespace sarja {

// N of the form table from the text its spinner writes: a whole number 1..99 (5 when unreadable).
int kuntopuntarinPelit(const QString& teksti);

enum class KuntoTulos {
    Valmis,
    Keskeytetty, // a team had no match in the table: the rows before it stay
};

// Empties the scratch table and fills it with the tally of every team of league L for table kind
// 1 (all), 2 (home) or 3 (away) over its last n matches, as one unit. Table 1 counts with the
// points given; tables 2 and 3 with 2, 2, 1, 1, 0.
// tyhjennetty runs once the scratch table is found empty, before any team is read. A scratch table
// that still holds rows after emptying throws db::DbError of kind NotEmptied.
KuntoTulos laskeKuntopuntari(db::Connection& c, qint16 liiga, int taulu, int n, const Pisteet& pisteet,
                             const std::function<void()>& tyhjennetty = {});
// The scratch rows, best first; full ties in the order they were written.
QVector<TaulukkoRivi> lueKuntopuntari(db::Connection& c);
qint64 tiedotRivienMaara(db::Connection& c, qint16 liiga);

} // namespace sarja
