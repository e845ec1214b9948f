/*
 * Writes the XML bodies of the standings report and the form-table report, and gives each report
 * its settings. Both body writers open a <sarjataulukot> element and go through table kinds 1 to 3
 * in turn. For each kind they collect rows from the database, add the team name and the streak
 * text, and pass the rows to kirjoitaLohko, which writes one <sarjataulukko> for that kind. The
 * standings writer asks the caller for one query per kind. The form-table writer instead has the
 * caller fill a scratch table per kind before reading it. When the league or the query is missing,
 * both show a message and return false after the opening tag has been written.
 */
#include "SarjataulukkoRaportti.h"

#include "Kuntopuntari.h"
#include "Menestys.h"

#include "core/Haut.h"

#include <QDir>

namespace sarja {

using raportti::xmlAttribuutti;
using raportti::xmlTeksti;

// Index k - 1 gives the heading for kind k: overall, home, away.
LohkonOtsikot sarjataulukonOtsikot()
{
    return {
        {QStringLiteral("Sarjataulukko"), QStringLiteral("Kotisarjataulukko"), QStringLiteral("Vierassarjataulukko")}};
}

LohkonOtsikot kuntopuntarinOtsikot()
{
    return {{QStringLiteral("Kuntopuntari"), QStringLiteral("Kotikuntopuntari"), QStringLiteral("Vieraskuntopuntari")}};
}

// k must be 1 to 3. It indexes o.nimet[k - 1] for the heading, and the link carries it as the
// state next to all three titles. Rows are numbered from 1 in the order given.
void kirjoitaLohko(raportti::XmlOut& out, const QString& liiga, const QString& htmlPolku, int k, const LohkonOtsikot& o,
                   const QVector<RaporttiRivi>& rivit, const QString& aikateksti)
{
    out.rivi(QStringLiteral("<sarjataulukko>"));
    out.rivi(QStringLiteral("<st_alku>"));
    out.rivi(QStringLiteral("<liiga>") + xmlTeksti(liiga) + QStringLiteral("</liiga>"));
    // The HTML path gets native separators and is escaped for use inside the attribute.
    out.rivi(QStringLiteral("<link href=\"file://") + xmlAttribuutti(QDir::toNativeSeparators(htmlPolku)) +
             QStringLiteral("\" state= \"") + QString::number(k) + QStringLiteral("\" inlink_ots1=\"") + o.nimet[0] +
             QStringLiteral("\" inlink_ots2=\"") + o.nimet[1] + QStringLiteral("\" inlink_ots3=\"") + o.nimet[2] +
             QStringLiteral("\"/>"));
    out.rivi(QStringLiteral("<st_otsikko>") + o.nimet[k - 1] + QStringLiteral("</st_otsikko>"));
    out.rivi(QStringLiteral("</st_alku>"));
    int i = 0;
    for (const RaporttiRivi& r : rivit) {
        ++i;
        // Only the first six rows are marked bold: row 6 gives "True", row 7 gives "False".
        const QString b = i <= 6 ? QStringLiteral("True") : QStringLiteral("False");
        // Writes one element carrying this row's bold flag, for example <st_voitot
        // bold="True">12</st_voitot>.
        auto e = [&](const char* nimi, const QString& arvo) {
            const QString n = QLatin1String(nimi);
            out.rivi(QLatin1Char('<') + n + QStringLiteral(" bold=\"") + b + QStringLiteral("\">") + arvo +
                     QStringLiteral("</") + n + QLatin1Char('>'));
        };
        const TaulukkoRivi& a = r.arvot;
        out.rivi(QStringLiteral("<sarjataulukkorivi>"));
        e("st_nro", QString::number(i));
        e("st_joukkue", xmlTeksti(r.joukkue));
        e("st_ottelut", QString::number(a.ottelut));
        e("st_voitot", QString::number(a.voitot));
        e("st_tasapelit", QString::number(a.tasapelit));
        e("st_haviot", QString::number(a.haviot));
        e("st_javoitto", QString::number(a.jatkoaikavoitot));
        e("st_maalit", QString::number(a.maalit));
        // An empty separator element sits between goals for and goals against, with the same bold
        // flag.
        out.rivi(QStringLiteral("<st_vali bold=\"") + b + QStringLiteral("\"/>"));
        e("st_paastot", QString::number(a.paastot));
        // The difference is worked out in int, so 20 for and 25 against gives -5.
        e("st_ero", QString::number(int(a.maalit) - int(a.paastot)));
        e("st_pisteet", QString::number(a.pisteet));
        // A row without a streak shows "-".
        e("st_menestys", r.menestys.isEmpty() ? QStringLiteral("-") : xmlTeksti(r.menestys));
        out.rivi(QStringLiteral("</sarjataulukkorivi>"));
    }
    out.rivi(QStringLiteral("<st_selitys/>"));
    out.rivi(raportti::luontiaikaRivi(aikateksti));
    out.rivi(QStringLiteral("</sarjataulukko>"));
}

namespace {
// Settings shared by both reports. Only the title ending, the title and the name start differ
// between them.
raportti::Asetukset taulukkoraportti(const char* loppu, const char* otsikko, const char* alku)
{
    raportti::Asetukset a;
    a.juuri = QStringLiteral("Versalo_sarjataulukot");
    a.otsikonLoppu = QString::fromUtf8(loppu);
    a.otsikko = QString::fromUtf8(otsikko);
    a.nimenAlku = QString::fromUtf8(alku);
    a.kaksiKellonLukua = true;
    a.luontiaikaRungonJalkeen = false;
    a.siivousTila = QStringLiteral("Valmis");
    a.osoitinNormaaliksiSuljettaessa = true;
    return a;
}

// The shared refusal message, shown with no icon and no title.
void eiKyselya(platform::MessageBoxes& viestit, QWidget* parent)
{
    viestit.tell(platform::Icon::None, QString(), QStringLiteral("Kyselyn välitys epäonnistui!"), parent);
}
} // namespace

// Besides the shared settings, the standings report sets piilotaPaaikkunaKunKaynnistyi and
// siivousNayttaaJaKohdistaa. The form-table report leaves both at their defaults.
raportti::Asetukset sarjataulukkoRaportti()
{
    raportti::Asetukset a = taulukkoraportti(" -sarjataulukot", "Sarjataulukko", "Sarjataulukko-");
    a.piilotaPaaikkunaKunKaynnistyi = true;
    a.siivousNayttaaJaKohdistaa = true;
    return a;
}

raportti::Asetukset kuntopuntariRaportti()
{
    return taulukkoraportti(" -kuntopuntarit", "Kuntopuntari", "Kuntopuntari-");
}

bool KirjoitaSarjataulukot(raportti::XmlOut& out, const QString& htmlPolku, const QString& aikateksti,
                           db::Connection& c, platform::MessageBoxes& viestit, qint16 liiga, bool liigaValittu,
                           const std::function<db::Query(int)>& kysely, QWidget* parent)
{
    out.rivi(QStringLiteral("<sarjataulukot>"));
    for (int k = 1; k <= 3; ++k) {
        // The query is requested before the league is checked, so kysely(1) runs even when no
        // league has been chosen.
        const db::Query q = kysely(k);
        // A query left from an earlier league must not be written as this report.
        if (!liigaValittu || q.sql.isEmpty()) {
            eiKyselya(viestit, parent);
            return false;
        }
        // The league name is looked up again for each kind.
        const QString liiganNimi = haut::HaeLiiganNimi(c, liiga);
        QVector<RaporttiRivi> rivit;
        // Each row's team name comes from its joukkueId, and its streak is built for the same kind
        // k.
        for (const TaulukkoRivi& t : lueSarjataulukko(c, q))
            rivit << RaporttiRivi{haut::HaeJoukkueenNimi(c, t.joukkueId, liiga), t,
                                  MuodostaMenestys(c, liiga, t.joukkueId, k)};
        kirjoitaLohko(out, liiganNimi, htmlPolku, k, sarjataulukonOtsikot(), rivit, aikateksti);
    }
    out.rivi(QStringLiteral("</sarjataulukot>"));
    return true;
}

bool KirjoitaKuntopuntarit(raportti::XmlOut& out, const QString& htmlPolku, const QString& aikateksti,
                           db::Connection& c, platform::MessageBoxes& viestit, qint16 liiga, bool liigaValittu, int n,
                           const std::function<void(int)>& laske, QWidget* parent)
{
    out.rivi(QStringLiteral("<sarjataulukot>"));
    // Here the league is checked before any callback, so laske is never called without a league.
    if (!liigaValittu) {
        eiKyselya(viestit, parent);
        return false;
    }
    for (int k = 1; k <= 3; ++k) {
        // laske(k) must run before lueKuntopuntari, which reads the scratch table that laske has
        // just filled.
        laske(k);
        const QString liiganNimi = haut::HaeLiiganNimi(c, liiga);
        QVector<RaporttiRivi> rivit;
        for (const TaulukkoRivi& t : lueKuntopuntari(c)) {
            // These rows carry the team's name but no usable id, so the id needed for the streak
            // is looked up from the name. n sets the streak that MuodostaMenestys builds.
            const qint16 id = haut::HaeJoukkueId(c, t.joukkue, liiga);
            rivit << RaporttiRivi{t.joukkue, t, MuodostaMenestys(c, liiga, id, k, n)};
        }
        kirjoitaLohko(out, liiganNimi, htmlPolku, k, kuntopuntarinOtsikot(), rivit, aikateksti);
    }
    out.rivi(QStringLiteral("</sarjataulukot>"));
    return true;
}

} // namespace sarja
