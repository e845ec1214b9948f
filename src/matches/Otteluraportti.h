#pragma once
// The played-matches report: the question whether every match of the league pairing goes in, the
// matches of the report query with their names and result parts, and the body between the
// heading line and the creation line.
#include "platform/db/Connection.h"
#include "reports/RaporttiXml.h"
#include "reports/TeeRaportti.h"

#include <QString>
#include <QVector>

#include <array>
#include <functional>

namespace matches {

// "Liigassa on enemmän pelattuja otteluita kuin ruudulle on luettu. " CR LF "Haluatko ...?"
QString kaikkiOttelutKysymys();

// Every match of the league pairing, practice matches included.
qint64 parinOttelut(db::Connection& c, qint16 kotiLiiga, qint16 vierasLiiga);

// The question is asked only with no team chosen, a list limit in the settings and more matches
// in the pairing than that limit.
bool kysytaankoKaikki(bool joukkueValittu, qint16 raja, qint64 parinLkm);

// The list's filter as the preparation of the report reads it.
struct RaportinSuodatin {
    qint16 kotiLiiga = 0, vierasLiiga = 0;
    bool joukkueValittu = false; // a home or an away team is chosen
};

// The report's preparation, in its order: the question whether every match of the league pairing
// goes in (asked with the main window hidden, when kysytaankoKaikki says so of the list limit raja), then the start
// step (the status text "Tehdään raporttia, odota . . ." and the hourglass), then the report query is built by
// rakennaKysely, told whether every match was taken. Gives whether they were.
bool valmisteleRaportti(db::Connection& c, qint16 raja, platform::MessageBoxes& viestit,
                        const RaportinSuodatin& suodatin, const raportti::Ikkuna& ikkuna, bool& paaikkunaPiilotettu,
                        const std::function<void(bool kaikki)>& rakennaKysely);

// The report is limited to the matches the list read when the user did not take them all, the
// list read some, and the filter holds more.
bool onRajattu(bool kaikki, qint32 luetut, qint32 lkm);

// The attributes of <rajaukset>.
struct RaportinRajaukset {
    QString kotiliiga, vierasliiga;
    QString kotiJoukkue, vierasJoukkue; // the filter's names, "" for a team not chosen
    bool kotiValittu = false, vierasValittu = false;
    qint32 raja = 0; // the limit, 0 = not limited
};

// One match of the report.
struct RaportinOttelu {
    QString koti, vieras;
    std::array<QString, 5> osat; // final score, three periods, the marks after the bracket; trimmed
    QString aika; // "dd.mm.yyyy"
    QString kommentti; // as stored; "-" for an empty, blank or Null one
};

// The rows of the report query in its order. The names are looked up in each row's own leagues.
QVector<RaportinOttelu> lueRaportinOttelut(db::Connection& c, const db::Query& kysely);

// The joukkue attribute's value: both names with ", ", one name alone, or "Ei rajauksia".
QString joukkueRajaus(const RaportinRajaukset& r);

// <rajaukset .../> on three lines, then <ottelut> with fourteen lines per match, the matches
// numbered from 1.
void kirjoitaOtteluraportti(raportti::XmlOut& out, const RaportinRajaukset& r, const QVector<RaportinOttelu>& ottelut);

} // namespace matches
