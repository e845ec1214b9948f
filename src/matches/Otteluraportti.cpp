/*
 * Builds the played-matches report in three steps the caller runs in order. valmisteleRaportti
 * asks whether every match of the league pairing goes in, when the list limit could hide some of
 * them, and then has the caller build the query. lueRaportinOttelut turns that query's rows into
 * team names, result parts, date and comment. kirjoitaOtteluraportti writes them as XML lines. The
 * small predicates hold the rules for when the question is asked and when the report counts as
 * limited.
 */
#include "Otteluraportti.h"

#include "core/Haut.h"
#include "ottelut/Tulosteksti.h"

namespace matches {

using raportti::xmlAttribuutti;
using raportti::xmlTeksti;

QString kaikkiOttelutKysymys()
{
    return QStringLiteral("Liigassa on enemmän pelattuja otteluita kuin ruudulle on luettu. \r\n"
                          "Haluatko sisällyttää kaikki liigan ottelut raporttiin?");
}

qint64 parinOttelut(db::Connection& c, qint16 kotiLiiga, qint16 vierasLiiga)
{
    return c
        .scalar(
            QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE Kotijoukkuelista_Id = ? AND Vierasjoukkuelista_Id = ?"),
            {kotiLiiga, vierasLiiga})
        .toInt64();
}

bool kysytaankoKaikki(bool joukkueValittu, qint16 raja, qint64 parinLkm)
{
    // Example: no team chosen, raja 20 and 35 matches in the pairing asks; 20 matches, a chosen
    // team or raja 0 does not.
    return !joukkueValittu && raja != 0 && parinLkm > raja;
}

bool valmisteleRaportti(db::Connection& c, qint16 raja, platform::MessageBoxes& viestit,
                        const RaportinSuodatin& suodatin, const raportti::Ikkuna& ikkuna, bool& paaikkunaPiilotettu,
                        const std::function<void(bool kaikki)>& rakennaKysely)
{
    bool kaikki = false;
    // The count query runs only when the question can be asked at all, so the team and limit test
    // comes before it, and kysytaankoKaikki then gets false for the team.
    if (!suodatin.joukkueValittu && raja != 0) {
        const qint64 lkm = parinOttelut(c, suodatin.kotiLiiga, suodatin.vierasLiiga);
        if (kysytaankoKaikki(false, raja, lkm)) {
            if (ikkuna.paaikkuna)
                ikkuna.paaikkuna(false);
            // Tells the caller the main window was hidden; it is set even when no paaikkuna
            // callback is given.
            paaikkunaPiilotettu = true;
            // Yes is the default button; any other answer leaves kaikki False.
            kaikki =
                viestit.show(platform::Icon::Question, {}, kaikkiOttelutKysymys(), platform::Buttons::YesNo,
                             platform::Answer::Yes, ikkuna.parent ? ikkuna.parent() : nullptr) == platform::Answer::Yes;
        }
    }
    if (ikkuna.asetaTila)
        ikkuna.asetaTila(QStringLiteral("Tehdään raporttia, odota . . ."));
    if (ikkuna.odotusosoitin)
        ikkuna.odotusosoitin(true);
    // rakennaKysely runs on every path, after the status text and hourglass, told whether all
    // matches were taken.
    rakennaKysely(kaikki);
    return kaikki;
}

bool onRajattu(bool kaikki, qint32 luetut, qint32 lkm)
{
    // Example: not all taken, 15 read, 40 in the filter is limited; luetut 0 is never limited.
    return !kaikki && luetut != 0 && luetut < lkm;
}

QVector<RaportinOttelu> lueRaportinOttelut(db::Connection& c, const db::Query& kysely)
{
    // The rows are taken whole first: the name look-ups run statements of their own.
    struct Rivi {
        qint16 koti, kotiLiiga, vieras, vierasLiiga;
        QString teksti, aika, kommentti;
    };
    QVector<Rivi> rivit;
    QVector<QVariant> arvot;
    c.forEachRow(kysely, [&](const db::Row& r) {
        const auto luku = [&](const char* nimi) {
            const db::Field f = r.field(QLatin1String(nimi));
            // A Null id reads as 0.
            return f.isNull() ? qint16(0) : f.toInt16();
        };
        // arvot is reused from row to row and refilled with this row's values for the result text.
        arvot.resize(r.size());
        for (int i = 0; i < r.size(); ++i)
            arvot[i] = r.value(i);
        Rivi x;
        x.koti = luku("Kotijoukkue_Id");
        x.kotiLiiga = luku("Kotijoukkuelista_Id");
        x.vieras = luku("Vierasjoukkue_Id");
        x.vierasLiiga = luku("Vierasjoukkuelista_Id");
        // The same text ParsiLopputulos forms from the row of this match.
        x.teksti = ottelut::formatTulosteksti(ottelut::tulosriviSarakkeista(r.columns(), arvot));
        const db::Field aika = r.field(QStringLiteral("TapahtumaAika"));
        // A Null time gives an empty date.
        x.aika = aika.isNull() ? QString() : aika.toDateTime().date().toString(QStringLiteral("dd.MM.yyyy"));
        const db::Field kommentti = r.field(QStringLiteral("Kommentit"));
        x.kommentti = kommentti.isNull() ? QString() : kommentti.toText();
        rivit << x;
        return true;
    });
    QVector<RaportinOttelu> tulos;
    tulos.reserve(rivit.size());
    for (const Rivi& x : rivit) {
        RaportinOttelu o;
        o.koti = haut::HaeJoukkueenNimi(c, x.koti, x.kotiLiiga);
        o.vieras = haut::HaeJoukkueenNimi(c, x.vieras, x.vierasLiiga);
        // Modes 1 to 5 of parseLopputulos fill osat[0] to osat[4], each trimmed.
        for (int i = 0; i < 5; ++i)
            o.osat[i] = ottelut::parseLopputulos(x.teksti, i + 1).trimmed();
        o.aika = x.aika;
        o.kommentti = x.kommentti.trimmed().isEmpty() ? QStringLiteral("-") : x.kommentti;
        tulos << o;
    }
    return tulos;
}

QString joukkueRajaus(const RaportinRajaukset& r)
{
    if (r.kotiValittu && r.vierasValittu)
        return r.kotiJoukkue + QStringLiteral(", ") + r.vierasJoukkue;
    if (r.kotiValittu || r.vierasValittu)
        return r.kotiJoukkue + r.vierasJoukkue;
    return QStringLiteral("Ei rajauksia");
}

void kirjoitaOtteluraportti(raportti::XmlOut& out, const RaportinRajaukset& r, const QVector<RaportinOttelu>& ottelut)
{
    out.rivi(QStringLiteral("<rajaukset kotiliiga=\"") + xmlAttribuutti(r.kotiliiga) +
             QStringLiteral("\" vierasliiga=\"") + xmlAttribuutti(r.vierasliiga) +
             QStringLiteral("\" rajausotsikko=\"Rajatut joukkueet: \""));
    out.rivi(QStringLiteral("joukkue=\"") + xmlAttribuutti(joukkueRajaus(r)) + QLatin1Char('"'));
    // The closing "/>" goes on the ottelumaara line when limited, else on a line of its own, so
    // <rajaukset> always takes three lines.
    if (r.raja != 0)
        out.rivi(QStringLiteral("ottelumaara=\"Otteluiden määrä on rajattu viimeiseen ") + QString::number(r.raja) +
                 QStringLiteral(":een otteluun.\"/>"));
    else
        out.rivi(QStringLiteral("/>"));
    out.rivi(QStringLiteral("<ottelut>"));
    // The row number is 32-bit: a filter can hold more matches than a 16-bit count does.
    qint32 n = 0;
    const auto e = [&](const char* nimi, const QString& arvo) {
        const QString t = QLatin1String(nimi);
        out.rivi(QLatin1Char('<') + t + QLatin1Char('>') + arvo + QStringLiteral("</") + t + QLatin1Char('>'));
    };
    for (const RaportinOttelu& o : ottelut) {
        // Incremented first, so the first match is numbered 1.
        ++n;
        out.rivi(QStringLiteral("<ottelu>"));
        e("ottelunro", QString::number(n));
        e("kotijoukkue", xmlTeksti(o.koti));
        e("vierasjoukkue", xmlTeksti(o.vieras));
        out.rivi(QStringLiteral("<lopputulos>"));
        e("tulos", xmlTeksti(o.osat[0]));
        e("era_1", xmlTeksti(o.osat[1]));
        e("era_2", xmlTeksti(o.osat[2]));
        e("era_3", xmlTeksti(o.osat[3]));
        e("ja", xmlTeksti(o.osat[4]));
        out.rivi(QStringLiteral("</lopputulos>"));
        e("aika", o.aika);
        e("kommentti", xmlTeksti(o.kommentti));
        out.rivi(QStringLiteral("</ottelu>"));
    }
    out.rivi(QStringLiteral("</ottelut>"));
}

} // namespace matches
