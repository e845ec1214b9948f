#pragma once
// The bodies of the standings report and the form-table report: <sarjataulukot> with one
// <sarjataulukko> per table kind, overall, home and away.
#include "Sarjataulukko.h"

#include "platform/Seams.h"
#include "platform/db/Connection.h"
#include "reports/TeeRaportti.h"

#include <array>
#include <functional>

namespace sarja {

struct LohkonOtsikot {
    std::array<QString, 3> nimet; // the tables' titles, kinds 1 to 3
};
LohkonOtsikot sarjataulukonOtsikot();
LohkonOtsikot kuntopuntarinOtsikot();

// One row of a report table, the streak already looked up ("" gives "-").
struct RaporttiRivi {
    QString joukkue;
    TaulukkoRivi arvot;
    QString menestys;
};

// One <sarjataulukko> element of table kind k.
void kirjoitaLohko(raportti::XmlOut& out, const QString& liiga, const QString& htmlPolku, int k,
                   const LohkonOtsikot& otsikot, const QVector<RaporttiRivi>& rivit, const QString& aikateksti);

// The report's parameters for the sequence.
raportti::Asetukset sarjataulukkoRaportti();
raportti::Asetukset kuntopuntariRaportti();

// The standings body. kysely(k) has the window build table kind k's query in report mode and gives
// it (an empty text when none was built). Without a chosen league or a query it shows "Kyselyn välitys
// epäonnistui!" and stops the report before any table is written.
bool KirjoitaSarjataulukot(raportti::XmlOut& out, const QString& htmlPolku, const QString& aikateksti,
                           db::Connection& c, platform::MessageBoxes& viestit, qint16 liiga, bool liigaValittu,
                           const std::function<db::Query(int)>& kysely, QWidget* parent);

// The form-table body. laske(k) has the window fill the scratch table for kind k in report mode;
// n is the N shown. Without a chosen league it stops as the standings body does.
bool KirjoitaKuntopuntarit(raportti::XmlOut& out, const QString& htmlPolku, const QString& aikateksti,
                           db::Connection& c, platform::MessageBoxes& viestit, qint16 liiga, bool liigaValittu, int n,
                           const std::function<void(int)>& laske, QWidget* parent);

} // namespace sarja
