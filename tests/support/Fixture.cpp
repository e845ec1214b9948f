/*
 * Builds the world each test runs in. ProgramFolder makes a temporary program folder with a fresh
 * key file and, if asked, the database; in ODBC mode it also writes a DSN. It then hands out
 * connections that are already open. Environment owns one folder, the fakes and a basVersalo, and
 * wires them together in its constructor. That constructor relies on `folder` being declared
 * first, so the folder exists before the constructor asks it for its path and a connection.
 */
#include "Fixture.h"

#include "TietokannanLuonti.h"
#include "app/Kaynnistys.h"
#include "platform/db/KeyHook.h"
#include "platform/db/Recordset.h"
#include "platform/os/KeyFile.h"

#include <QDir>
#include <QTest>

namespace fixture {

bool odbcMode()
{
    return qEnvironmentVariable("TARVANTI_TEST_MODE") == QLatin1String("odbc");
}
QString modeName()
{
    return odbcMode() ? QStringLiteral("odbc") : QStringLiteral("direct");
}

ProgramFolder::ProgramFolder(bool withDatabase)
{
    // A blank in the path on purpose: every path the program builds must survive it.
    m_path = m_dir.path() + QStringLiteral("/ohjelma kansio");
    QDir().mkpath(m_path);
    m_keyFile = m_dir.path() + QStringLiteral("/config/tarvanti/tietokanta.avain");
    // The paths go into the process environment, so they stay set for the rest of the process
    // until another folder overwrites them.
    qputenv("TARVANTI_PROGRAM_DIR", m_path.toUtf8());
    qputenv("TARVANTI_KEY_FILE", m_keyFile.toUtf8());
    if (!platform::createKeyFile(m_keyFile))
        qFatal("cannot make the test key file");
    if (withDatabase) {
        const auto r = schema::luoTietokanta(m_path, m_keyFile);
        if (!r.ok)
            qFatal("cannot make the test database: %s", qPrintable(r.viesti));
    }
    if (odbcMode())
        kaynnistys::kirjoitaDsnJosPuuttuu(m_path);
}

ProgramFolder::~ProgramFolder() = default;

std::unique_ptr<db::Connection> ProgramFolder::connect() const
{
    kaynnistys::asetaAvain(m_keyFile);
    auto c = kaynnistys::luoYhteys(odbcMode(), m_path);
    kaynnistys::avaa(*c);
    return c;
}

Environment::Environment(bool loadSettings)
{
    bas.palvelut = fakes.services();
    bas.gsOhjelmanKansio = folder.path();
    bas.gbKaytaODBC = odbcMode();
    bas.gsOhjelmanVersio = basVersalo::ohjelmanVersio();
    bas.gsKannanVersio = QStringLiteral("1.04");
    bas.gsTaustaKeltainen = QString::number(0xC0FFFF);
    bas.gsTaustaValkoinen = QString::number(0xFFFFFF);
    bas.goYhteys = folder.connect();
    if (loadSettings) {
        // The default settings are created first, so that LueAsetukset has a row to read.
        bas.LuoOletusasetukset();
        bas.LueAsetukset();
    }
}

Environment::~Environment()
{
    if (bas.goYhteys)
        bas.goYhteys->close();
}

qint16 Environment::addLeague(const QString& name, bool inUse)
{
    db().execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi, Kaytossa) VALUES (?, ?)"), {name, inUse});
    return qint16(db().lastInsertId());
}

qint16 Environment::addTeam(qint16 league, const QString& name)
{
    db().execute(QStringLiteral("INSERT INTO Joukkueet (Joukkuelista_Id, Joukkue) VALUES (?, ?)"), {league, name});
    // This id is read before the Tiedot insert so that it is the team's id; the cast to qint16
    // keeps only its low 16 bits.
    const qint16 id = qint16(db().lastInsertId());
    db().execute(QStringLiteral("INSERT INTO Tiedot (Joukkuelista_Id, Joukkue_Id) VALUES (?, ?)"), {league, id});
    return id;
}

qint64 Environment::count(const QString& sql, const db::Params& params)
{
    const auto rs = db().query(sql, params);
    // Returns -1 when the query gives no row; otherwise it returns the first column of the first
    // row, so a COUNT(*) over three rows gives 3.
    return rs.rows.isEmpty() ? -1 : rs.rows.first().value(0).toLongLong();
}

} // namespace fixture
