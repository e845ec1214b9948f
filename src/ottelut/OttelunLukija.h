#pragma once
// The played-match reader's logic: the query texts of a league pairing filter, the grid's
// numbers (rows, separators, end text), the latest-match lines of list mode, the report mode's
// count and query, and the rows of a grid fill with their names and result texts.
#include "platform/db/Connection.h"

#include <QString>

#include <functional>

namespace ottelut {

// What the reader selects: the matches of the league pairing (home side in kotiLiiga, away side
// in vierasLiiga), narrowed to a team (0 = any) or a pair; molemmat seeks a chosen team on both
// sides; lkm caps the count (0 = all); lista leaves practice matches out.
struct LukuEhdot {
    qint16 kotiLiiga = 0, vierasLiiga = 0, kotiJoukkue = 0, vierasJoukkue = 0;
    quint8 molemmat = 0;
    // The setting's limit, or the rows a list read, which can be more than a 16-bit count holds.
    qint32 lkm = 0;
    bool lista = false;
};

// " WHERE (KotiJoukkuelista_Id = 1 AND VierasJoukkuelista_Id = 1 ...)": the condition with its
// seven endings (AND binds before OR, as written), and the practice condition in list mode.
QString ehtoOsa(const LukuEhdot& e);
// "SELECT COUNT(*) FROM Ottelut " followed by the condition.
QString laskentaKysely(const LukuEhdot& e);
// The matches newest first, the later-entered first at equal times; at most lkm of them.
QString otteluKysely(const LukuEhdot& e);

// The number of matches under the condition. A league holds more matches than a 16-bit count
// does, so the counts of a read are 32-bit.
qint32 laskeOttelut(db::Connection& c, const LukuEhdot& e);

// The grid of a fill: the matches shown, the separator interval k (0 = none), the separator
// rows and the grid's rows including the heading row.
struct Taulumitat {
    int naytetaan = 0;
    int vali = 0;
    int erottimet = 0;
    int rivit = 2;
};
Taulumitat laskeTaulumitat(int yhteensa, int lkm, bool viiva, int vali);

// The status text at the end of a grid fill: E rows written of the shown, total under the
// filter, L the setting's limit.
QString lopputeksti(int kirjoitettu, int naytetaan, int yhteensa, int raja);
QString alkuteksti(int naytetaan);

// The latest-match line: "Home - Away  3-2 ja.".
QString Ottelurivi(const QString& koti, const QString& vieras, qint32 kotimaalit, qint32 vierasmaalit, bool jatkoaika,
                   bool rankkarikisa);

// List mode: the newest matches (no practice match), at most riveja lines and one "" after them,
// with their identifiers (0 after the last); with no match under the filter two "" lines and no
// identifiers at all (tyhja), which leaves the caller's identifiers as they were.
struct Viimeisimmat {
    bool tyhja = true;
    QStringList rivit;
    QVector<qint32> idt;
};
Viimeisimmat viimeisetOttelut(db::Connection& c, LukuEhdot e, int riveja);

// The program's shared latest-match lines and their identifiers, which every list-mode read
// rewrites and each reader copies at once.
struct ViimeisetTaulut {
    QStringList& rivit;
    QVector<qint32>& peliIdt;
};

// Report mode: the count (not capped) and the query text that the report opens.
struct Raporttikysely {
    qint32 lkm = 0;
    QString sql;
};
Raporttikysely raporttikysely(db::Connection& c, LukuEhdot e);

// One match row of the grid: its id, the names in the filter's leagues, the result text.
struct Taulurivi {
    qint32 peliId = 0;
    QString koti;
    QString vieras;
    QString tulosteksti;
};
// Steps the matches of the query in order and hands each row over until kukin answers false.
// Names are looked up once per read, in the filter's leagues (the home team in kotiLiiga, the
// away team in vierasLiiga); a team not in that league has the empty name.
void kayOttelut(db::Connection& c, const LukuEhdot& e, const std::function<bool(const Taulurivi&)>& kukin);

// The summary of one team over the listed matches.
struct Yhteenveto {
    int voitot = 0, tasapelit = 0, haviot = 0, jatkoaikavoitot = 0;
};
// Counts one match from the chosen team's side: a won or lost match with a rest after the
// bracket (overtime, shootout, practice) counts as a draw, a won one also as an overtime win.
// loput is asked only for a won or lost match.
void laskeOttelu(Yhteenveto& y, int omat, int vastustajan, const std::function<QString()>& loput);
// The goals of a final score "h - a": the number before its first "-" and the one after it.
QPair<int, int> maalit(const QString& lopputulos);
// The status text without its last character, then " === " and the four counts.
QString yhteenvetoteksti(const QString& vanha, const Yhteenveto& y);

} // namespace ottelut
