#include "TeeRaportti.h"

#include "platform/Tuote.h"
#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBoundaryFinder>

namespace raportti {

Asetukset otteluraportti()
{
    Asetukset a;
    a.juuri = QStringLiteral("Versalo_ottelut");
    a.otsikonLoppu = QStringLiteral(" -ottelulistaus");
    a.otsikko = QStringLiteral("Raportti pelatuista otteluista");
    a.nimenAlku = QStringLiteral("Ottelut-");
    a.valmisteluAloittaa = true;
    a.luontiaikaRungonJalkeen = true;
    a.siivousNayttaaJaKohdistaa = true;
    a.siivousTila = QStringLiteral("Valmis");
    return a;
}

Asetukset tilastoraportti(const QString& joukkueenNimi)
{
    Asetukset a;
    a.juuri = QStringLiteral("Versalo_tilastot");
    a.otsikonLoppu = QStringLiteral(" -tilastolistaus");
    a.otsikko = QStringLiteral("Raportti joukkueen tilastoista");
    a.nimenAlku = QStringLiteral("Tilasto(");
    a.nimenTieto = joukkueenNimi;
    a.nimenLoppu = QStringLiteral(")-");
    a.luontiaikaRungonJalkeen = true;
    a.piilotaPaaikkunaKunKaynnistyi = true;
    a.siivousNayttaaJaKohdistaa = true;
    a.eiKaynnistynytTeksti = QStringLiteral("XML -> HTML muunnos ei onnistunut!");
    a.siivousTila = QStringLiteral("Valmis.");
    return a;
}

QString leimaTiedostonimeen(const QDateTime& t)
{
    return t.toString(QStringLiteral("ddMMyyyy_HHmmss"));
}
QString aikateksti(const QDateTime& t)
{
    return t.toString(QStringLiteral("dd.MM.yyyy  HH:mm:ss"));
}

QString turvallinenNimi(const QString& nimi)
{
    static const QString kielletyt = QStringLiteral("/\\:*?\"<>|");
    QString r = nimi;
    for (QChar& c : r)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || (c.unicode() >= 0x80 && c.unicode() < 0xA0) ||
            kielletyt.contains(c))
            c = QLatin1Char('_');
    if (r.startsWith(QLatin1Char('.')))
        r[0] = QLatin1Char('_');
    return r;
}

namespace {

qsizetype tavuja(const QString& s)
{
    return s.toUtf8().size();
}

// The longest start of s that takes at most the given bytes, ending between two characters as the
// reader sees them (a letter with its combining marks, a pair of surrogates, stays whole).
QString alkuTavuina(const QString& s, qsizetype tavut)
{
    QTextBoundaryFinder rajat(QTextBoundaryFinder::Grapheme, s);
    qsizetype hyva = 0, kaytetty = 0;
    for (qsizetype alku = 0, loppu = rajat.toNextBoundary(); loppu > 0; alku = loppu, loppu = rajat.toNextBoundary()) {
        kaytetty += tavuja(s.mid(alku, loppu - alku));
        if (kaytetty > tavut)
            break;
        hyva = loppu;
    }
    return s.left(hyva);
}

} // namespace

QString htmlTiedostonimi(const Asetukset& a, const QDateTime& t)
{
    const QString loppu = leimaTiedostonimeen(t) + QStringLiteral(".html");
    // The safe form replaces characters one for one, so each part keeps its place in it.
    const QString koko = turvallinenNimi(a.nimenAlku + a.nimenTieto + a.nimenLoppu);
    const QString alku = koko.left(a.nimenAlku.size());
    const QString tieto = koko.mid(a.nimenAlku.size(), a.nimenTieto.size());
    const QString jalki = koko.mid(a.nimenAlku.size() + a.nimenTieto.size());
    const qsizetype tilaa = kTiedostonimenTavuraja - tavuja(alku) - tavuja(jalki) - tavuja(loppu);
    return alku + (tavuja(tieto) > tilaa ? alkuTavuina(tieto, tilaa) : tieto) + jalki + loppu;
}

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

bool kaynnissa = false;

// Everything a report switches on is switched off at every end, also when a failure ends it.
class Palautus {
public:
    explicit Palautus(const Ikkuna& i) : m_i(i) { }
    ~Palautus()
    {
        raporttitilaPois();
        osoitinNormaaliksi();
        naytaPaaikkuna();
        kaynnissa = false;
    }
    void raporttitilaPaalle()
    {
        if (m_i.raporttitila) {
            m_i.raporttitila(true);
            m_raporttitila = true;
        }
    }
    void raporttitilaPois()
    {
        if (m_raporttitila && m_i.raporttitila)
            m_i.raporttitila(false);
        m_raporttitila = false;
    }
    void odotus()
    {
        if (m_i.odotusosoitin)
            m_i.odotusosoitin(true);
        m_odotus = true;
    }
    void osoitinNormaaliksi()
    {
        if (m_odotus && m_i.odotusosoitin)
            m_i.odotusosoitin(false);
        m_odotus = false;
    }
    void piilotaPaaikkuna()
    {
        if (m_i.paaikkuna)
            m_i.paaikkuna(false);
        m_piilossa = true;
    }
    void paaikkunaPiilotettu() { m_piilossa = true; }
    // The hourglass that the preparation turns on is turned off at the end like the sequence's own.
    void odotusValmistelulta() { m_odotus = true; }
    void naytaPaaikkuna()
    {
        if (m_piilossa && m_i.paaikkuna)
            m_i.paaikkuna(true);
        m_piilossa = false;
    }

private:
    const Ikkuna& m_i;
    bool m_raporttitila = false, m_odotus = false, m_piilossa = false;
};

// Waits for the processor to end, letting window events run, at most the bound. True when it ended
// with exit code 0.
bool odotaMuunnin(const platform::Services& p, platform::RunningProcess& muunnin)
{
    const QDateTime raja = p.clock->now().addSecs(kMuuntimenOdotusSekunteina);
    while (!muunnin.isFinished()) {
        if (muunnin.waitForFinished(50))
            break;
        p.pump->processEvents();
        if (p.clock->now() >= raja)
            break;
    }
    return muunnin.isFinished() && muunnin.exitCode() == 0;
}

// The shell's "open": the file is not there, it opened, or the opener failed.
platform::OpenResult avaa(platform::Shell& shell, const QString& polku)
{
    if (!QFileInfo::exists(polku))
        return platform::OpenResult::NotFound;
    return shell.openDocument(polku);
}

} // namespace

Tulos TeeRaportti(const platform::Services& palvelut, const QString& ohjelmanKansio, const Asetukset& asetukset,
                  const Ikkuna& ikkuna, const Runko& runko)
{
    // The sequence lets window events run while it waits; a second report command meanwhile does
    // nothing.
    if (kaynnissa)
        return Tulos::JoKaynnissa;
    kaynnissa = true;
    Palautus palautus(ikkuna);
    platform::MessageBoxes& viestit = *palvelut.messages;
    const auto isa = [&ikkuna]() -> QWidget* { return ikkuna.parent ? ikkuna.parent() : nullptr; };
    auto tila = [&](const QString& t) {
        if (ikkuna.asetaTila)
            ikkuna.asetaTila(t);
    };
    const QString valmis = QStringLiteral("Valmis.");
    auto virhe = [&](const QString& teksti) {
        palautus.raporttitilaPois();
        palautus.osoitinNormaaliksi();
        palautus.naytaPaaikkuna();
        viestit.tell(Icon::Warning, QString(), teksti, isa());
        tila(valmis);
        return Tulos::Virhe;
    };

    // 1. Start.
    if (asetukset.valmisteluAloittaa) {
        palautus.odotusValmistelulta();
    } else {
        tila(QStringLiteral("Tehdään raporttia, odota . . ."));
        palautus.odotus();
    }
    palautus.raporttitilaPaalle();

    const QString kansio = ohjelmanKansio + QStringLiteral("/temp");
    const QString xmlPolku = kansio + QStringLiteral("/xml.xml");
    QString htmlPolku;
    QFile tiedosto(xmlPolku);
    // A preparation that hid the main window and then failed still has it shown again.
    bool piilotettu = false;
    try {
        // 2. Data made ready.
        if (ikkuna.valmistelu) {
            const bool jatka = ikkuna.valmistelu(piilotettu);
            if (piilotettu)
                palautus.paaikkunaPiilotettu();
            if (!jatka) {
                tila(valmis);
                return Tulos::RunkoPysaytti;
            }
        }
        // 3. The report folder.
        if (!QDir().mkpath(kansio))
            return virhe(QStringLiteral("Raporttikansiota ei voitu luoda:\r\n") + QDir::toNativeSeparators(kansio));
        // 4. The name and the time text.
        const QDateTime t1 = palvelut.clock->now();
        htmlPolku = kansio + QLatin1Char('/') + htmlTiedostonimi(asetukset, t1);
        const QString aika = aikateksti(asetukset.kaksiKellonLukua ? palvelut.clock->now() : t1);
        // 5. The envelope.
        if (!tiedosto.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return virhe(QStringLiteral("Raporttitiedostoa ei voitu kirjoittaa:\r\n") +
                         QDir::toNativeSeparators(xmlPolku));
        XmlOut out(tiedosto);
        kirjoitaKuorenAlku(out, asetukset.juuri, asetukset.otsikonLoppu, asetukset.otsikko);
        // 6. The body.
        if (!runko(out, htmlPolku, aika)) {
            tiedosto.close();
            palautus.raporttitilaPois();
            palautus.osoitinNormaaliksi();
            tila(valmis);
            return Tulos::RunkoPysaytti;
        }
        // 7. The end of the file.
        if (asetukset.luontiaikaRungonJalkeen)
            out.rivi(luontiaikaRivi(aika));
        kirjoitaKuorenLoppu(out, asetukset.juuri);
        const bool kirjoitettu = out.ok() && tiedosto.flush();
        tiedosto.close();
        if (!kirjoitettu || tiedosto.error() != QFileDevice::NoError)
            return virhe(QStringLiteral("Raporttitiedostoa ei voitu kirjoittaa:\r\n") +
                         QDir::toNativeSeparators(xmlPolku));
        if (ikkuna.tiedostoSuljettu)
            ikkuna.tiedostoSuljettu();
    } catch (const db::DbError& e) {
        if (piilotettu)
            palautus.paaikkunaPiilotettu();
        if (tiedosto.isOpen())
            tiedosto.close();
        return virhe(QStringLiteral("Raportin tietoja ei voitu lukea:\r\n") + e.description());
    }
    palautus.raporttitilaPois();
    if (asetukset.osoitinNormaaliksiSuljettaessa)
        palautus.osoitinNormaaliksi();

    // 8. The processor, with an argument vector.
    const QString xsl = ohjelmanKansio + QStringLiteral("/xml/Versalo.xsl");
    std::unique_ptr<platform::RunningProcess> muunnin = palvelut.processes->start(
        ohjelmanKansio + QStringLiteral("/xml/saxon"), {QStringLiteral("-o"), htmlPolku, xmlPolku, xsl});
    palautus.osoitinNormaaliksi();
    // 9. Not started.
    if (!muunnin) {
        viestit.tell(Icon::Information, QString(), asetukset.eiKaynnistynytTeksti, isa());
        tila(valmis);
        return Tulos::EiKaynnistynyt;
    }
    // 10. Started.
    tila(valmis);
    if (asetukset.piilotaPaaikkunaKunKaynnistyi)
        palautus.piilotaPaaikkuna();
    // 11. The question.
    const Answer vastaus =
        viestit.show(Icon::Question, QStringLiteral("Näytä raportti?"),
                     QStringLiteral("Haluatko katsella tehtyä HTML -raporttia?\r\nRaportin sijainti ja nimi: ") +
                         QDir::toNativeSeparators(htmlPolku),
                     Buttons::YesNo, Answer::Yes, isa());
    // The processor reads xml.xml and writes the page: neither is touched before it has ended.
    const bool muunnettu = odotaMuunnin(palvelut, *muunnin);
    // One still running after the wait is left to itself: waiting on for it when it goes would
    // hold the windows without their events.
    if (!muunnin->isFinished())
        muunnin->letRunOn();
    const auto sivuValmis = [&] { return muunnettu && QFileInfo::exists(htmlPolku); };
    Tulos tulos = Tulos::EiNaytetty;
    if (vastaus == Answer::Yes) {
        // 12. The page is not there yet.
        if (!sivuValmis())
            viestit.tell(Icon::None, QString(), QStringLiteral("Raportin teko kesken...Valmis!"), isa());
        palvelut.pump->processEvents();
        tila(QStringLiteral("Avataan raporttia, odota . . ."));
        if (!sivuValmis()) {
            viestit.tell(Icon::None, QString(), QStringLiteral("Raportin teko vieläkin kesken..."), isa());
            palvelut.pump->processEvents();
            palvelut.pump->processEvents();
        }
        // 13. Opening the page.
        const auto eiAuki = [&] {
            viestit.tell(Icon::Information, QString(), tuote::nimi() + QStringLiteral(" ei saanut raporttia auki."),
                         isa());
            tila(valmis);
            return Tulos::EiAuki;
        };
        const platform::OpenResult a = sivuValmis() ? avaa(*palvelut.shell, htmlPolku) : platform::OpenResult::NotFound;
        if (a == platform::OpenResult::NotFound) {
            viestit.tell(Icon::Information, QString(),
                         QStringLiteral("XML --> HTML muunnos ei onnistunut. Raportin luominen epäonnistui. \r\n"
                                        "Yritetään avata raportti ilman muunnosta."),
                         isa());
            const platform::OpenResult x = avaa(*palvelut.shell, xmlPolku);
            if (x == platform::OpenResult::NotFound) {
                viestit.tell(
                    Icon::Warning, QString(),
                    QStringLiteral(
                        "Raportin tarvitsemaa xml-tiedostoa ei löytynyt.\r\nRaportin teko/näyttö ei onnistunut."),
                    isa());
                tila(valmis);
                return Tulos::EiLoytynyt;
            }
            // The user was told the raw XML would open: an opener that fails on it says so too.
            if (x == platform::OpenResult::Failed)
                return eiAuki();
            tila(valmis);
            return Tulos::XmlAvattu;
        }
        if (a == platform::OpenResult::Failed)
            return eiAuki();
        tulos = Tulos::Avattu;
    }
    // 15. The clean-up; its failures are ignored.
    QFile::remove(xmlPolku);
    tila(asetukset.siivousTila);
    if (asetukset.siivousNayttaaJaKohdistaa) {
        palautus.naytaPaaikkuna();
        if (ikkuna.kohdista)
            ikkuna.kohdista();
    }
    return tulos;
}

} // namespace raportti
