#pragma once
// The one report sequence of the program: the report XML into temp/xml.xml, our processor turns it
// into an HTML page in temp/, the user is asked whether to see it, the page opens in the program
// the desktop has for it, and the XML is deleted. Each report gives its parameters, its window's
// hooks and a body writer.
#include "RaporttiXml.h"

#include "platform/Seams.h"

#include <functional>

class QWidget;

namespace raportti {

struct Asetukset {
    QString juuri; // root element, also named in the DOCTYPE line
    QString otsikonLoppu; // follows the product name in <title>
    QString otsikko; // <otsikko>
    QString nimenAlku; // first part of the HTML file name
    // A name from the data inside the HTML file name (a team's) and the text after it. The whole
    // is made safe for a file name here, and the data's name is shortened when the file name
    // would pass the file system's limit.
    QString nimenTieto, nimenLoppu;
    // The report's preparation makes the start step itself, after a question it may ask: the
    // sequence leaves the status text and the hourglass to it.
    bool valmisteluAloittaa = false;
    // The standings and the form table read the clock again for the time text.
    bool kaksiKellonLukua = false;
    // The played matches and the team statistics write <luontiaika> after the body.
    bool luontiaikaRungonJalkeen = false;
    bool piilotaPaaikkunaKunKaynnistyi = false;
    // At the clean-up: show the main window and give the focus to the report's window.
    bool siivousNayttaaJaKohdistaa = false;
    // The standings and the form table turn the hourglass off when the file is closed; the other
    // reports as soon as the processor's start has been tried.
    bool osoitinNormaaliksiSuljettaessa = false;
    QString eiKaynnistynytTeksti = QStringLiteral("XML->HTML muunnos ei onnistunut!");
    QString siivousTila = QStringLiteral("Valmis");
};

// What the sequence does to the report's window and to the main window. Empty hooks do nothing.
struct Ikkuna {
    std::function<void(const QString&)> asetaTila;
    std::function<void(bool)> odotusosoitin;
    std::function<void(bool)> raporttitila;
    // Data made ready before the file is written; may hide the main window (it says so). False
    // ends the report.
    std::function<bool(bool& paaikkunaPiilotettu)> valmistelu;
    // The report's step after the file is closed.
    std::function<void()> tiedostoSuljettu;
    std::function<void(bool nakyvissa)> paaikkuna;
    std::function<void()> kohdista;
    // The boxes' parent, asked at each box: the report's window may close while the sequence waits.
    std::function<QWidget*()> parent;
};

// Writes the body lines; false stops the report (the writer has shown its own box). A database
// failure may be thrown as db::DbError.
using Runko = std::function<bool(XmlOut& out, const QString& htmlPolku, const QString& aikateksti)>;

enum class Tulos {
    JoKaynnissa, // another report of the program is still running
    RunkoPysaytti,
    Virhe, // folder, file or data failure; nothing was started
    EiKaynnistynyt,
    EiNaytetty, // the user answered No
    Avattu,
    XmlAvattu, // the conversion failed; the raw XML was opened instead
    EiLoytynyt, // neither the page nor the raw XML was there
    EiAuki, // the opener failed on the page, or on the raw XML offered instead
};

// The parameters of the played-matches report and of a team's statistics report.
Asetukset otteluraportti();
Asetukset tilastoraportti(const QString& joukkueenNimi);

// "Sarjataulukko-14122026_153005.html" and "14.12.2026  15:30:05".
QString leimaTiedostonimeen(const QDateTime& t);
QString aikateksti(const QDateTime& t);
// A name that stays one plain file name in temp/: / \ : * ? " < > | and control characters
// become "_", and so does a leading ".".
QString turvallinenNimi(const QString& nimi);

// The longest file name the file system takes, in bytes (the names are UTF-8).
constexpr int kTiedostonimenTavuraja = 255;
// The HTML file's name for a report made at t: the safe form of the name's parts, the stamp and
// ".html". When it would be longer than the limit, the data's name loses whole characters from
// its end until it fits; the stamp stays whole, so reports of different seconds keep apart.
QString htmlTiedostonimi(const Asetukset& asetukset, const QDateTime& t);

// The longest wait for the processor, in seconds.
constexpr int kMuuntimenOdotusSekunteina = 30;

Tulos TeeRaportti(const platform::Services& palvelut, const QString& ohjelmanKansio, const Asetukset& asetukset,
                  const Ikkuna& ikkuna, const Runko& runko);

} // namespace raportti
