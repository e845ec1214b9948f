#pragma once
// The standings of a league from its statistics rows, and the table layout that the standings
// and the form table share: places, the two dividing lines and the heights.
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QVector>

namespace sarja {

// One team's line: the nine fields of the standings query (or of the scratch table).
struct TaulukkoRivi {
    qint16 joukkueId = 0; // standings only
    QString joukkue; // form table only: the name stored in the scratch table
    qint16 ottelut = 0, voitot = 0, tasapelit = 0, haviot = 0, jatkoaikavoitot = 0, maalit = 0, paastot = 0,
           pisteet = 0;
};

// The eight counts of a line from the current row of a table query, columns 1 to 8 (column 0
// is the team, by identifier or by name).
void lueLuvut(const db::Recordset& rs, TaulukkoRivi& r);

// The text of the standings query of table kind 1 (all), 2 (home) or 3 (away), kept by the window.
QString sarjataulukonSQL(int taulu, qint16 liiga);
// Runs a standings query; teams equal on all three keys come in the order they were made.
QVector<TaulukkoRivi> lueSarjataulukko(db::Connection& c, const db::Query& kysely);
qint64 joukkueidenMaara(db::Connection& c, qint16 liiga);

// The grid's rows before filling: the heading, one per team, one for line 2 when it is on, and
// one for line 1 when it is on and there are more than 8 teams.
int varatutRivit(qint64 maara, bool viiva1, bool viiva2);

// Where the rows of a table go in the grid.
struct Sijoittelu {
    QVector<int> joukkueRivit; // grid row of team i (place i + 1)
    QVector<int> viivaRivit; // grid rows of the dividing lines drawn
    int kaytetyt = 1; // grid rows used, the heading included
};
Sijoittelu sijoittele(int joukkueita, bool viiva1, bool viiva2);

// The rows the table's height is made for.
int korkeusRivit(int kaytetyt, bool viiva1, bool viiva2);
struct Korkeudet {
    int taulu = 0, kehys = 0, valilehdet = 0; // twips
};
Korkeudet korkeudet(int kaytetyt, bool viiva1, bool viiva2);

// The dividing line's text in columns 2 to 11.
inline QString viivaTeksti()
{
    return QStringLiteral("------------------------");
}

} // namespace sarja
