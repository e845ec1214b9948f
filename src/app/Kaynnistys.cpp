/*
 * Runs the program's start-up against a basVersalo and fills its global fields in order. It picks
 * ODBC mode unless the marker file UsingJet.tvx exists, and in that mode writes the data source
 * file. It then makes the connection, installs the key, opens the connection and checks the
 * cipher, and compares the database version with the program version. Only when the versions match
 * does it load the settings and call the main-window callback. Every DbError thrown on the way is
 * caught in Main. There it becomes message boxes chosen by failure kind, and the connection is
 * closed and dropped before Main returns false.
 */
#include "Kaynnistys.h"

#include "platform/db/KeyHook.h"
#include "platform/db/OdbcConnection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlCipherConnection.h"
#include "platform/os/KeyFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using platform::Icon;

namespace kaynnistys {

namespace {
const QString CRLF = QStringLiteral("\r\n");
}

QStringList dsnRivit(const QString& kansio)
{
    // Every line is built from the folder as given. For kansio "/opt/v" the last line is "DBQ=
    // /opt/v/Data/Versalo.mdb", keeping the space after the equals sign.
    return {
        QStringLiteral("[odbc]"),
        QStringLiteral("DRIVER=Microsoft Access Driver (*.mdb)"),
        QStringLiteral("UID = admin"),
        QStringLiteral("UserCommitSync = Yes"),
        QStringLiteral("Threads = 3"),
        QStringLiteral("SafeTransactions = 0"),
        QStringLiteral("PageTimeout = 5"),
        QStringLiteral("MaxScanRows = 8"),
        QStringLiteral("MaxBufferSize = 2048"),
        QStringLiteral("FIL=MS Access"),
        QStringLiteral("DriverId = 25"),
        QStringLiteral("DefaultDir= ") + kansio + QStringLiteral("/Data"),
        QStringLiteral("DBQ= ") + kansio + QStringLiteral("/Data/Versalo.mdb"),
    };
}

bool kirjoitaDsnJosPuuttuu(const QString& kansio)
{
    const QString polku = kansio + QStringLiteral("/Versalo.dsn");
    if (QFileInfo::exists(polku))
        return false;
    QFile f(polku);
    // NewOnly makes the open fail if the file appears between the exists check and this open, so
    // an existing file is never truncated.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    QByteArray data;
    for (const QString& rivi : dsnRivit(kansio))
        data += rivi.toLocal8Bit() + "\r\n";
    const bool ok = f.write(data) == data.size();
    f.close();
    // A short write removes the partial file, so the next start finds it missing and writes it
    // again.
    if (!ok)
        f.remove();
    return ok;
}

std::unique_ptr<db::Connection> luoYhteys(bool odbc, const QString& kansio)
{
    const QString tiedosto = kansio + QStringLiteral("/Data/Versalo.mdb");
    // ODBC mode gets a connection string built from the folder plus the file path. The other mode
    // gets only the path. Neither connection is opened here.
    if (odbc)
        return std::make_unique<db::OdbcConnection>(db::odbcConnectionString(kansio), tiedosto);
    return std::make_unique<db::SqlCipherConnection>(tiedosto);
}

void asetaAvain(const QString& avaintiedosto)
{
    db::installConnectionHook();
    // A key that others can read is no secret: the file is refused before it is read.
    if (!platform::keyFileIsPrivate(avaintiedosto)) {
        // The key is cleared before each throw, so a key installed earlier does not stay with the
        // hook for later connections.
        db::setDatabaseKey({});
        throw db::DbError(
            QStringLiteral("tietokannan avaintiedostoa voivat lukea tai muuttaa muutkin kuin sen omistaja: ") +
                avaintiedosto,
            QStringLiteral("Tarvanti"), 26, db::FailureKind::KeyFileExposed);
    }
    const auto key = platform::readKeyFile(avaintiedosto);
    if (!key) {
        db::setDatabaseKey({});
        throw db::DbError(QStringLiteral("tietokannan avaintiedosto puuttuu tai on virheellinen: ") + avaintiedosto,
                          QStringLiteral("Tarvanti"), 26, db::FailureKind::WrongKey);
    }
    db::setDatabaseKey(*key);
}

void avaa(db::Connection& c)
{
    c.open();
    // scalarIfAny may return no row. Both no row and empty text count as an empty version, which
    // means the connection is not served by SQLCipher.
    const auto rivi = c.scalarIfAny(QStringLiteral("PRAGMA cipher_version"));
    const QString versio = rivi ? rivi->toText() : QString();
    if (versio.isEmpty()) {
        // The connection is closed before the throw, so the caller gets back an unopened
        // connection.
        c.close();
        throw db::DbError(QStringLiteral("SQLCipher ei ole käytössä"), c.sourceName());
    }
}

QString vaadittuKantaversio(const QString& v)
{
    // The lists are built once, on the first call. For example, "0.96.0200" is in v102 and gives
    // "1.02". "0.99.0000" is in no list and gives an empty string, which makes TarkistaKantaversio
    // fail.
    static const QStringList v101{QStringLiteral("0.95.0000"), QStringLiteral("0.95.0100"), QStringLiteral("0.95.0200"),
                                  QStringLiteral("0.95.0210")};
    static const QStringList v102{QStringLiteral("0.95.0220"), QStringLiteral("0.96.0000"),
                                  QStringLiteral("0.96.0200")};
    static const QStringList v103{QStringLiteral("0.96.0400"), QStringLiteral("0.96.0450"), QStringLiteral("0.96.0460"),
                                  QStringLiteral("0.96.0500")};
    static const QStringList v104{QStringLiteral("0.97.0000"), QStringLiteral("0.97.0100"), QStringLiteral("0.98.0000"),
                                  QStringLiteral("0.98.0100")};
    if (v101.contains(v))
        return QStringLiteral("1.01");
    if (v102.contains(v))
        return QStringLiteral("1.02");
    if (v103.contains(v))
        return QStringLiteral("1.03");
    if (v104.contains(v))
        return QStringLiteral("1.04");
    return {};
}

bool TarkistaKantaversio(basVersalo& bas)
{
    try {
        db::Recordset rs(bas.yhteys(), QStringLiteral("SELECT * FROM Versiot"));
        // The first column must be named Kantaversio. Otherwise "-1" marks the table as
        // unreadable, and Main shows the MDAC box instead of the version conflict box.
        if (rs.fieldCount() < 1 || rs.fieldName(0) != QLatin1String("Kantaversio")) {
            bas.gsKannanVersio = QStringLiteral("-1");
            return false;
        }
        if (rs.eof())
            return false; // an empty table: the conflict box with an empty version
        if (rs.field(0).isNull()) {
            bas.gsKannanVersio = QStringLiteral("-1");
            return false;
        }
        bas.gsKannanVersio = rs.field(0).toText();
    } catch (const db::DbError& e) {
        // Only a missing table leaves this function as an exception. Every other DbError is
        // reported as a failed check.
        if (e.kind() == db::FailureKind::NoSuchTable)
            throw;
        return false;
    }
    const QString vaadittu = vaadittuKantaversio(bas.gsOhjelmanVersio);
    if (vaadittu.isEmpty())
        return false;
    // The comparison is exact text. For example, program "0.97.0100" needs "1.04", so a stored
    // "1.03" fails and Main shows the conflict box with both numbers.
    return bas.gsKannanVersio == vaadittu;
}

bool Main(basVersalo& bas, const QString& kansio, const QString& avaintiedosto,
          const std::function<void()>& naytaPaaikkuna)
{
    auto& msg = bas.viestit();
    const QString tuote = basVersalo::tuotenimi();
    bas.gsOhjelmanKansio = kansio;

    // ODBC is the default. Only the marker file UsingJet.tvx switches the program to the SQLCipher
    // connection.
    bas.gbKaytaODBC = !QFileInfo::exists(kansio + QStringLiteral("/UsingJet.tvx"));
    if (bas.gbKaytaODBC)
        kirjoitaDsnJosPuuttuu(kansio);
    QDir::setCurrent(kansio);
    bas.gsOhjelmanVersio = basVersalo::ohjelmanVersio();

    try {
        bas.goYhteys = luoYhteys(bas.gbKaytaODBC, kansio);
        // The connection object exists before the key is read. When the key step throws, the outer
        // catch therefore still finds goYhteys set and closes it.
        asetaAvain(avaintiedosto);
        avaa(*bas.goYhteys);
        // The colours are stored as decimal text, so 0xFFFFFF becomes "16777215".
        bas.gsTaustaKeltainen = QString::number(0xC0FFFF);
        bas.gsTaustaValkoinen = QString::number(0xFFFFFF);

        bool versioOk;
        try {
            versioOk = TarkistaKantaversio(bas);
        } catch (const db::DbError&) {
            msg.tell(Icon::Warning, tuote,
                     QStringLiteral("Tietokannan versiotaulu on vahingoittunut tai") + CRLF +
                         QStringLiteral("ohjelma ja kanta eivät ole yhteensopivia."));
            bas.goYhteys->close();
            bas.goYhteys.reset();
            return false;
        }
        if (!versioOk) {
            bas.goYhteys->close();
            bas.goYhteys.reset();
            // "-1" means that the version table could not be read, so it gets the connection box
            // rather than the version conflict box.
            if (bas.gsKannanVersio != QLatin1String("-1")) {
                msg.tell(
                    Icon::Warning, tuote + QStringLiteral(", versioristiriita"),
                    QStringLiteral("Ohjelman ja tietokannan versionumerot eivät täsmää.") + CRLF +
                        QStringLiteral("Tämä tarkoittaa sitä, että tietokannan rakenne on muuttunut ja ") + CRLF +
                        QStringLiteral("ohjelmisto ei välttämättä osaa käsitellä sitä oikein.") + CRLF + CRLF +
                        QStringLiteral("Asenna alkuperäinen ohjelma uudelleen tai hae uusin versio internetistä.") +
                        CRLF + CRLF + QStringLiteral("Ohjelman versio: ") + bas.gsOhjelmanVersio + CRLF +
                        QStringLiteral("Tietokannan versio: ") + bas.gsKannanVersio + CRLF + CRLF + tuote +
                        QStringLiteral(" poistuu areenalta."));
            } else {
                msg.tell(
                    Icon::Information, tuote,
                    tuote + QStringLiteral(" ei saanut tietokantaan yhteyttä.") + CRLF +
                        QStringLiteral("Asenna koneellesi Microsoftin Data Access Components (MDAC) 2.7 tai uudempi.") +
                        CRLF + CRLF + tuote + QStringLiteral(" poistuu areenalta."));
            }
            return false;
        }

        // Settings are read only after the version check passes, and before the main window is
        // shown.
        bas.LueAsetukset();
        naytaPaaikkuna();
        return true;
    } catch (const db::DbError& e) {
        // These two lines are shown for every caught failure. Kinds that have no branch below get
        // nothing more than these lines.
        msg.tell(Icon::None, tuote, QStringLiteral("Virhe: ") + e.description());
        msg.tell(Icon::None, tuote, QStringLiteral("Mistä johtui: ") + e.source());
        if (bas.goYhteys) {
            bas.goYhteys->close();
            bas.goYhteys.reset();
        }
        if (e.kind() == db::FailureKind::FileNotFound) {
            msg.tell(Icon::Warning, QStringLiteral("Kantaa ei löydy!"),
                     QStringLiteral("Ohjelma ei löytänyt käyttämäänsä tietokantaa.") + CRLF + QStringLiteral("(") +
                         kansio + QStringLiteral("/Data/Versalo.mdb)") + CRLF + CRLF +
                         QStringLiteral("Asenna alkuperäinen ohjelma uudelleen tai hae uusin versio internetistä.") +
                         CRLF + CRLF + tuote + QStringLiteral(" poistuu areenalta..."));
        } else if (e.kind() == db::FailureKind::CannotOpen) {
            msg.tell(Icon::Warning, QStringLiteral("Kantaa ei voi avata!"),
                     QStringLiteral("Ohjelma löysi käyttämänsä tietokannan, mutta ei voinut avata sitä:") + CRLF +
                         e.description() + CRLF + QStringLiteral("(") + kansio + QStringLiteral("/Data/Versalo.mdb)") +
                         CRLF + CRLF + QStringLiteral("Tarkista, ettei tiedosto tai sen kansio ole vain luettavissa.") +
                         CRLF + CRLF + tuote + QStringLiteral(" poistuu areenalta..."));
        } else if (e.kind() == db::FailureKind::KeyFileExposed) {
            msg.tell(Icon::Warning, tuote,
                     QStringLiteral("Tietokannan avaintiedostoa voivat lukea tai muuttaa muutkin kuin sen omistaja:") +
                         CRLF + avaintiedosto + CRLF + CRLF + QStringLiteral("Korjaa tiedoston oikeudet komennolla") +
                         CRLF + QStringLiteral("chmod 600 \"") + avaintiedosto + QStringLiteral("\"") + CRLF +
                         QStringLiteral("ja käynnistä ohjelma uudelleen."));
        } else if (e.kind() == db::FailureKind::WrongKey) {
            msg.tell(Icon::Warning, tuote,
                     QStringLiteral("Ohjelman salasana ei täsmää kannan salasana kanssa. ") + CRLF +
                         QStringLiteral("Asenna ohjelma uudelleen."));
        }
        return false;
    }
}

} // namespace kaynnistys
