// The start-up road: mode, data source file, key, connection, version check, settings load, and
// the boxes of each way it can fail.
#include "support/Fixture.h"

#include "app/Kaynnistys.h"
#include "platform/db/KeyHook.h"
#include "platform/db/SqlCipherConnection.h"
#include "platform/os/KeyFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>
#include <unistd.h>

using platform::Icon;

namespace {

// Outcome of one start-up, kept in two parts so a test can tell a start that returned without
// opening the main view from one that opened it: shown is set only by the callback handed to
// kaynnistys::Main, and result is Main's return value.
struct Run {
    bool shown = false;
    bool result = false;
};

// A program folder in this process's mode, without the data source file.
class StartFolder : public fixture::ProgramFolder {
public:
    // withDatabase goes straight to ProgramFolder, and missingDatabaseFile passes false to get a
    // folder without the database. Versalo.dsn is removed so that every start begins without one,
    // and dataSourceFile can see whether Main writes it.
    explicit StartFolder(bool withDatabase = true) : ProgramFolder(withDatabase)
    {
        QFile::remove(path() + QStringLiteral("/Versalo.dsn"));
        // The empty marker file exists only outside ODBC mode.
        // firstStartWritesSettingsAndShowsMain expects bas.gbKaytaODBC to equal
        // fixture::odbcMode(), and that rests on this marker being there in exactly that case.
        if (!fixture::odbcMode()) {
            QFile f(path() + QStringLiteral("/UsingJet.tvx"));
            // Opening for writing creates the empty file, and it is closed when f leaves scope;
            // the result of open is not checked.
            f.open(QIODevice::WriteOnly);
        }
    }
};

// The fakes' services are given to bas before Main runs, so every box Main shows is recorded in
// fk.messages. The lambda captures r by reference, which is fine because r outlives the call.
Run start(basVersalo& bas, fakes::FakeServices& fk, const fixture::ProgramFolder& folder)
{
    bas.palvelut = fk.services();
    Run r;
    r.result = kaynnistys::Main(bas, folder.path(), folder.keyFile(), [&] { r.shown = true; });
    return r;
}

// Runs SQL on the folder's database with its own key.
void alter(const fixture::ProgramFolder& folder, const QString& sql)
{
    // The key is read from the folder's own key file and set before the connection opens, so the
    // change lands in the same encrypted file that Main will open. Each call opens and closes its
    // own connection, so versionTable can run statements one call at a time. The key file must
    // exist and be readable, because the result is dereferenced unchecked.
    db::installConnectionHook();
    db::setDatabaseKey(*platform::readKeyFile(folder.keyFile()));
    db::SqlCipherConnection c(folder.databasePath());
    c.open();
    c.execute(sql);
    c.close();
}

const QString CRLF = QStringLiteral("\r\n");

// Builds the exact text of the version-conflict box. The program version in it is fixed at
// 0.98.0100, the same value firstStartWritesSettingsAndShowsMain expects in gsOhjelmanVersio, and
// only the database version varies. For example, conflictText("1.4") puts 1.4 right after the
// "Tietokannan versio: " label, and an empty QString leaves the label followed directly by the
// line breaks.
QString conflictText(const QString& dbVersion)
{
    return QStringLiteral("Ohjelman ja tietokannan versionumerot eivät täsmää.\r\n"
                          "Tämä tarkoittaa sitä, että tietokannan rakenne on muuttunut ja \r\n"
                          "ohjelmisto ei välttämättä osaa käsitellä sitä oikein.\r\n\r\n"
                          "Asenna alkuperäinen ohjelma uudelleen tai hae uusin versio internetistä.\r\n\r\n"
                          "Ohjelman versio: 0.98.0100\r\n"
                          "Tietokannan versio: ") +
        dbVersion + QStringLiteral("\r\n\r\nTarvanti poistuu areenalta.");
}

// The text versionTable expects, under the title Tarvanti, when the version value cannot be read
// at all (a NULL, or a column that is misnamed or out of place), as opposed to a value that is
// read but differs.
const QString kNoConnection =
    QStringLiteral("Tarvanti ei saanut tietokantaan yhteyttä.\r\n"
                   "Asenna koneellesi Microsoftin Data Access Components (MDAC) 2.7 tai uudempi.\r\n\r\n"
                   "Tarvanti poistuu areenalta.");
// The third box of every keyFailures row. The blank before the CRLF belongs to the text, so the
// exact comparison needs it.
const QString kWrongKey =
    QStringLiteral("Ohjelman salasana ei täsmää kannan salasana kanssa. \r\nAsenna ohjelma uudelleen.");

} // namespace

// QtTest runs each private slot as a test. Each slot ending in _data supplies rows to the slot of
// the same name without that suffix, and that slot reads them with QFETCH.
class TestKaynnistys : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesSettingsAndShowsMain();
    void dataSourceFile();
    void editedDataSourceFileIsLeftAsItIs();
    void unwritableDataSourceFileGivesNoMessage();
    void dataSourceFileLines();
    void missingDatabaseFile();
    void keyFailures_data();
    void keyFailures();
    void versionTable_data();
    void versionTable();
    void missingVersionTable();
    void nullInIntegerSetting();
    void storedSettingsLoad();
    void requiredVersionMap_data();
    void requiredVersionMap();
};

// The delivered database has no settings row. Main must therefore show exactly one warning, write
// the default row, call the main-view callback and return true. The nine qint16 values are
// compared in the listed member order, so for example giLuettujenotteluidenlkm must be 30 and
// giOttelulistausvali 0.
void TestKaynnistys::firstStartWritesSettingsAndShowsMain()
{
    StartFolder folder;
    fakes::FakeServices fk;
    fk.messages.expectOk(QStringLiteral("Ohjelma ei löytänyt asetusarvoja. Oletusarvot ovat käytössä."));
    basVersalo bas;
    const Run r = start(bas, fk, folder);
    QVERIFY(r.result);
    QVERIFY(r.shown);
    QCOMPARE(bas.gbKaytaODBC, fixture::odbcMode());
    QCOMPARE(bas.gsOhjelmanVersio, QStringLiteral("0.98.0100"));
    QCOMPARE(bas.gsKannanVersio, QStringLiteral("1.04"));
    QCOMPARE(bas.gsTaustaKeltainen, QStringLiteral("12648447"));
    QCOMPARE(bas.gsTaustaValkoinen, QStringLiteral("16777215"));
    // Main changes the process's current directory to the program folder, and later tests in the
    // same process inherit that change.
    QCOMPARE(QDir::currentPath(), folder.path());
    QCOMPARE(fk.messages.shown().size(), 1);
    QCOMPARE(fk.messages.shown()[0].icon, Icon::Warning);
    QCOMPARE(fk.messages.shown()[0].title, QStringLiteral("Tarvanti"));
    QCOMPARE(fk.messages.shown()[0].text,
             QStringLiteral("Ohjelma ei löytänyt asetusarvoja. Oletusarvot ovat käytössä."));
    QCOMPARE(bas.gbEkaKaynnistys, true);
    const QList<qint16> values{
        bas.giVoittopisteet,          bas.giTasapelipisteet,       bas.giHaviopisteet,
        bas.giJatkoaikavoittopisteet, bas.giJatkoaikahaviopisteet, bas.giJatkoaikahavioilmanmaalivahtia,
        bas.giLuetutottelutlkm,       bas.giOttelulistausvali,     bas.giLuettujenotteluidenlkm};
    QCOMPARE(values, (QList<qint16>{2, 1, 0, 2, 1, 0, 4, 0, 30}));
    QCOMPARE(bas.gsOletusliiga, QString());
    QCOMPARE(bas.gbAutoread, true);
    QCOMPARE(bas.gbNaytaSartaValiviiva, true);
    QCOMPARE(bas.gbNaytaSartaValiviiva2, true);
    QCOMPARE(bas.gbOttelulistausviiva, false);
    // A count of 1 shows that exactly one settings row was written. EkaKaynnistys is stored as -1
    // while bas.gbEkaKaynnistys reads true.
    const auto rs = bas.yhteys().query(QStringLiteral("SELECT count(*), max(EkaKaynnistys) FROM Asetukset"));
    QCOMPARE(rs.rows[0][0].toInt(), 1);
    QCOMPARE(rs.rows[0][1].toInt(), -1);

    // The save at the orderly exit stores the first start as done: no welcome next time.
    bas.TallennaAsetukset();
    // The connection is closed before a second basVersalo starts against the same folder.
    bas.goYhteys->close();
    basVersalo again;
    fakes::FakeServices fk2;
    QVERIFY(start(again, fk2, folder).result);
    QCOMPARE(again.gbEkaKaynnistys, false);
    // A second start finds the saved row with the first start marked done, so it shows no box at
    // all.
    QCOMPARE(fk2.messages.shown().size(), 0);
}

// The file should exist only in ODBC mode. The lower-case names are checked separately because
// file names are case-sensitive here, so a wrongly cased versalo.dsn or versalo.mdb would be a
// different file; the start must create neither, nor an .mdb.
void TestKaynnistys::dataSourceFile()
{
    StartFolder folder;
    fakes::FakeServices fk;
    // The delivered database has no settings row yet.
    fk.messages.expectOk(QStringLiteral("Ohjelma ei löytänyt asetusarvoja. Oletusarvot ovat käytössä."));
    basVersalo bas;
    QVERIFY(start(bas, fk, folder).result);
    QFile f(folder.path() + QStringLiteral("/Versalo.dsn"));
    // Direct mode writes no data source file at all.
    QCOMPARE(f.exists(), fixture::odbcMode());
    QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/versalo.dsn")));
    QCOMPARE(QFile::exists(folder.path() + QStringLiteral("/Data/versalo.mdb")), false);
}

void TestKaynnistys::editedDataSourceFileIsLeftAsItIs()
{
    StartFolder folder;
    // Main must leave an existing Versalo.dsn alone even when its lines differ from the ones it
    // would write, and the bytes are compared exactly. Outside ODBC mode nothing is written, so
    // the check holds there as well.
    const QByteArray edited = "[odbc]\r\nDRIVER=Jotain muuta\r\n";
    {
        QFile f(folder.path() + QStringLiteral("/Versalo.dsn"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(edited);
    }
    fakes::FakeServices fk;
    // The delivered database has no settings row yet.
    fk.messages.expectOk(QStringLiteral("Ohjelma ei löytänyt asetusarvoja. Oletusarvot ovat käytössä."));
    basVersalo bas;
    QVERIFY(start(bas, fk, folder).result);
    QFile f(folder.path() + QStringLiteral("/Versalo.dsn"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), edited);
}

void TestKaynnistys::unwritableDataSourceFileGivesNoMessage()
{
    // A read-only folder does not stop root, who runs these tests; a data source file whose place
    // cannot be written (a link into a folder that does not exist) fails the write the same way.
    StartFolder folder;
    const QString dsn = folder.path() + QStringLiteral("/Versalo.dsn");
    // The link points into puuttuva, which does not exist, so writing through it fails. The start
    // must still succeed, with the settings note as its only box.
    QVERIFY(QFile::link(folder.path() + QStringLiteral("/puuttuva/Versalo.dsn"), dsn));
    fakes::FakeServices fk;
    fk.messages.expectOk(QStringLiteral("Ohjelma ei löytänyt asetusarvoja. Oletusarvot ovat käytössä."));
    basVersalo bas;
    const Run r = start(bas, fk, folder);
    QVERIFY(r.result);
    QVERIFY(r.shown);
    QCOMPARE(bas.gsKannanVersio, QStringLiteral("1.04"));
    QCOMPARE(fk.messages.shown().size(), 1);
    QCOMPARE(fk.messages.shown()[0].text,
             QStringLiteral("Ohjelma ei löytänyt asetusarvoja. Oletusarvot ovat käytössä."));
    // QFileInfo::exists follows the link, so the dangling link counts as absent. The next line
    // checks that the failed write did not create the missing folder either.
    QVERIFY(!QFileInfo::exists(dsn));
    QVERIFY(!QFileInfo::exists(folder.path() + QStringLiteral("/puuttuva")));
}

// kirjoitaDsnJosPuuttuu is called directly, so this runs the same in either mode. The space in
// "pro g" checks that the folder path goes into the lines as it is, without quotes. The first call
// returns true because it wrote the file, and the second returns false because the file was
// already there; the content read afterwards is the first call's.
void TestKaynnistys::dataSourceFileLines()
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/pro g");
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(kaynnistys::kirjoitaDsnJosPuuttuu(folder));
    QVERIFY(!kaynnistys::kirjoitaDsnJosPuuttuu(folder));
    QFile f(folder + QStringLiteral("/Versalo.dsn"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray expected = QByteArray("[odbc]\r\n"
                                           "DRIVER=Microsoft Access Driver (*.mdb)\r\n"
                                           "UID = admin\r\n"
                                           "UserCommitSync = Yes\r\n"
                                           "Threads = 3\r\n"
                                           "SafeTransactions = 0\r\n"
                                           "PageTimeout = 5\r\n"
                                           "MaxScanRows = 8\r\n"
                                           "MaxBufferSize = 2048\r\n"
                                           "FIL=MS Access\r\n"
                                           "DriverId = 25\r\n"
                                           "DefaultDir= ") +
        folder.toUtf8() +
        "/Data\r\n"
        "DBQ= " +
        folder.toUtf8() + "/Data/Versalo.mdb\r\n";
    QCOMPARE(f.readAll(), expected);
}

// A folder without a database must give three boxes in order: the driver's error (prefix Virhe: ),
// its source (prefix Mistä johtui: ), then the program's own warning, titled Kantaa ei löydy! and
// naming the expected path. The first two are answered Ok and checked only by prefix. The callback
// must not fire.
void TestKaynnistys::missingDatabaseFile()
{
    StartFolder folder(false);
    fakes::FakeServices fk;
    // The failure and its source are worded by the database driver: they are read afterwards.
    fk.messages.answerAll({platform::Answer::Ok, platform::Answer::Ok});
    fk.messages.expectOk(
        QStringLiteral("Ohjelma ei löytänyt käyttämäänsä tietokantaa.\r\n(") + folder.path() +
        QStringLiteral("/Data/Versalo.mdb)\r\n\r\n"
                       "Asenna alkuperäinen ohjelma uudelleen tai hae uusin versio internetistä.\r\n\r\n"
                       "Tarvanti poistuu areenalta..."));
    basVersalo bas;
    const Run r = start(bas, fk, folder);
    QVERIFY(!r.result);
    QVERIFY(!r.shown);
    QCOMPARE(fk.messages.shown().size(), 3);
    for (const auto& b : fk.messages.shown())
        QCOMPARE(b.buttons, platform::Buttons::Ok);
    QVERIFY(fk.messages.shown()[0].text.startsWith(QStringLiteral("Virhe: ")));
    QCOMPARE(fk.messages.shown()[0].icon, Icon::None);
    QVERIFY(fk.messages.shown()[1].text.startsWith(QStringLiteral("Mistä johtui: ")));
    QCOMPARE(fk.messages.shown()[2].icon, Icon::Warning);
    QCOMPARE(fk.messages.shown()[2].title, QStringLiteral("Kantaa ei löydy!"));
    QCOMPARE(fk.messages.shown()[2].text,
             QStringLiteral("Ohjelma ei löytänyt käyttämäänsä tietokantaa.\r\n(") + folder.path() +
                 QStringLiteral("/Data/Versalo.mdb)\r\n\r\n"
                                "Asenna alkuperäinen ohjelma uudelleen tai hae uusin versio internetistä.\r\n\r\n"
                                "Tarvanti poistuu areenalta..."));
    // The failed start must not create the database file under either spelling.
    QVERIFY(!QFile::exists(folder.databasePath()));
    QVERIFY(!QFile::exists(folder.path() + QStringLiteral("/Data/versalo.mdb")));
}

// Five ways of breaking the key or the file. Every one must end the same way: three Ok boxes, the
// last being kWrongKey.
void TestKaynnistys::keyFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("another key") << QStringLiteral("other");
    QTest::newRow("key file missing") << QStringLiteral("missing");
    QTest::newRow("key file ill-formed") << QStringLiteral("illformed");
    QTest::newRow("plain SQLite file") << QStringLiteral("plain");
    QTest::newRow("damaged file") << QStringLiteral("damaged");
}

void TestKaynnistys::keyFailures()
{
    QFETCH(QString, kind);
    StartFolder folder;
    // The real key is read before any tampering, so that afterwards the test can check no box text
    // contains it.
    const QByteArray realKey = *platform::readKeyFile(folder.keyFile());
    if (kind == QLatin1String("other")) {
        QFile::remove(folder.keyFile());
        // Per the row name, a newly created key file stands for a key that differs from the one
        // the database was made with.
        QVERIFY(platform::createKeyFile(folder.keyFile()));
    } else if (kind == QLatin1String("missing")) {
        QFile::remove(folder.keyFile());
    } else if (kind == QLatin1String("illformed")) {
        QFile f(folder.keyFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The file is truncated first, so the key file holds only these bytes.
        f.write("ei kelpaa");
    } else if (kind == QLatin1String("plain")) {
        QFile::remove(folder.databasePath());
        sqlite3* h = nullptr;
        // The key is cleared before the raw sqlite3_open, so the new file is plain SQLite. Its
        // Versiot row holds 1.04, the version that would otherwise pass the check.
        db::setDatabaseKey({});
        QCOMPARE(sqlite3_open(folder.databasePath().toUtf8().constData(), &h), SQLITE_OK);
        QCOMPARE(sqlite3_exec(h, "CREATE TABLE Versiot (Kantaversio TEXT); INSERT INTO Versiot VALUES ('1.04');",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(h);
    } else {
        QFile f(folder.databasePath());
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(0);
        // Overwrites the first 4096 bytes with x, damaging the start of the file while keeping its
        // size.
        f.write(QByteArray(4096, 'x'));
    }
    fakes::FakeServices fk;
    // The failure and its source are worded by the database driver: they are read afterwards.
    fk.messages.answerAll({platform::Answer::Ok, platform::Answer::Ok});
    fk.messages.expectOk(kWrongKey);
    basVersalo bas;
    const Run r = start(bas, fk, folder);
    QVERIFY(!r.result);
    QCOMPARE(fk.messages.shown().size(), 3);
    for (const auto& b : fk.messages.shown())
        QCOMPARE(b.buttons, platform::Buttons::Ok);
    QVERIFY(fk.messages.shown()[0].text.startsWith(QStringLiteral("Virhe: ")));
    QVERIFY(fk.messages.shown()[1].text.startsWith(QStringLiteral("Mistä johtui: ")));
    QCOMPARE(fk.messages.shown()[2].text, kWrongKey);
    QCOMPARE(fk.messages.shown()[2].icon, Icon::Warning);
    QCOMPARE(fk.messages.shown()[2].title, QStringLiteral("Tarvanti"));
    // The key itself never reaches a box.
    for (const auto& b : fk.messages.shown())
        QVERIFY(!b.text.contains(QString::fromLatin1(realKey)));
}

// Each row gives the title, the text and the gsKannanVersio left behind. Values that are read but
// differ ('1.04 ', '1.4', or no row at all, which gives an empty string) produce the conflict box
// with the value exactly as read, without trimming. A NULL, or a column that differs in case or is
// not first, instead gives kNoConnection and "-1".
void TestKaynnistys::versionTable_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expectedTitle");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("kannanVersio");
    QTest::newRow("trailing blank") << QStringLiteral("UPDATE Versiot SET Kantaversio = '1.04 '")
                                    << QStringLiteral("Tarvanti, versioristiriita")
                                    << conflictText(QStringLiteral("1.04 ")) << QStringLiteral("1.04 ");
    QTest::newRow("1.4") << QStringLiteral("UPDATE Versiot SET Kantaversio = '1.4'")
                         << QStringLiteral("Tarvanti, versioristiriita") << conflictText(QStringLiteral("1.4"))
                         << QStringLiteral("1.4");
    QTest::newRow("empty table") << QStringLiteral("DELETE FROM Versiot")
                                 << QStringLiteral("Tarvanti, versioristiriita") << conflictText(QString())
                                 << QString();
    QTest::newRow("null") << QStringLiteral("UPDATE Versiot SET Kantaversio = NULL") << QStringLiteral("Tarvanti")
                          << kNoConnection << QStringLiteral("-1");
    QTest::newRow("misnamed by case")
        << QStringLiteral(
               "DROP TABLE Versiot; CREATE TABLE Versiot (kantaversio TEXT); INSERT INTO Versiot VALUES ('1.04')")
        << QStringLiteral("Tarvanti") << kNoConnection << QStringLiteral("-1");
    QTest::newRow("other first column")
        << QStringLiteral(
               "DROP TABLE Versiot; CREATE TABLE Versiot (Id INTEGER, Kantaversio TEXT); INSERT INTO Versiot VALUES (1, '1.04')")
        << QStringLiteral("Tarvanti") << kNoConnection << QStringLiteral("-1");
}

void TestKaynnistys::versionTable()
{
    QFETCH(QString, sql);
    QFETCH(QString, expectedTitle);
    QFETCH(QString, expectedText);
    QFETCH(QString, kannanVersio);
    StartFolder folder;
    // The statements are split on "; " so that each one runs in its own alter call, and the SQL in
    // the data rows depends on that exact separator.
    for (const QString& s : sql.split(QStringLiteral("; ")))
        alter(folder, s);
    fakes::FakeServices fk;
    fk.messages.expectOk(expectedText);
    basVersalo bas;
    const Run r = start(bas, fk, folder);
    QVERIFY(!r.result);
    QVERIFY(!r.shown);
    QCOMPARE(bas.gsKannanVersio, kannanVersio);
    QCOMPARE(fk.messages.shown().size(), 1);
    QCOMPARE(fk.messages.shown()[0].title, expectedTitle);
    QCOMPARE(fk.messages.shown()[0].text, expectedText);
    // Every failing start in this table must leave bas.goYhteys empty.
    QVERIFY(!bas.goYhteys);
}

// A missing Versiot table has its own single warning, distinct from both the conflict box and
// kNoConnection.
void TestKaynnistys::missingVersionTable()
{
    StartFolder folder;
    alter(folder, QStringLiteral("DROP TABLE Versiot"));
    fakes::FakeServices fk;
    fk.messages.expectOk(
        QStringLiteral("Tietokannan versiotaulu on vahingoittunut tai\r\nohjelma ja kanta eivät ole yhteensopivia."));
    basVersalo bas;
    const Run r = start(bas, fk, folder);
    QVERIFY(!r.result);
    QCOMPARE(fk.messages.shown().size(), 1);
    QCOMPARE(fk.messages.shown()[0].icon, Icon::Warning);
    QCOMPARE(
        fk.messages.shown()[0].text,
        QStringLiteral("Tietokannan versiotaulu on vahingoittunut tai\r\nohjelma ja kanta eivät ole yhteensopivia."));
    QVERIFY(!bas.goYhteys);
}

void TestKaynnistys::nullInIntegerSetting()
{
    StartFolder folder;
    // The row supplies all thirteen columns of Asetukset, with a non-null Luetutottelutlkm at
    // first.
    alter(folder, QStringLiteral("INSERT INTO Asetukset VALUES (2,1,0,2,1,0,4,0,'',-1,0,30,-1)"));
    // Voittopisteet is NOT NULL, so a Null is made by rebuilding the table without the constraint.
    alter(folder, QStringLiteral("ALTER TABLE Asetukset RENAME TO vanha"));
    // CREATE TABLE ... AS SELECT copies the rows without the NOT NULL constraint, so the UPDATE
    // that follows can store a NULL. The renamed table vanha stays in the file.
    alter(folder, QStringLiteral("CREATE TABLE Asetukset AS SELECT * FROM vanha"));
    alter(folder, QStringLiteral("UPDATE Asetukset SET Luetutottelutlkm = NULL"));
    fakes::FakeServices fk;
    // The first box must name the column exactly. The second box, the source, is answered Ok and
    // then checked only by prefix and button.
    fk.messages.expectOk(QStringLiteral("Virhe: Invalid use of Null (Luetutottelutlkm)"));
    // The source is named by the database driver: it is read afterwards.
    fk.messages.answer(platform::Answer::Ok);
    basVersalo bas;
    const Run r = start(bas, fk, folder);
    QVERIFY(!r.result);
    QVERIFY(!r.shown);
    QCOMPARE(fk.messages.shown().size(), 2);
    QVERIFY(fk.messages.shown()[0].text.startsWith(QStringLiteral("Virhe: ")));
    QVERIFY(fk.messages.shown()[1].text.startsWith(QStringLiteral("Mistä johtui: ")));
    QCOMPARE(fk.messages.shown()[1].buttons, platform::Buttons::Ok);
}

// The first of two rows is the one loaded: 3, 6 and 2 come from it, and none of the 9s of the
// second row appear. The league name is trimmed of its blanks. Because a row exists, no box is
// shown.
void TestKaynnistys::storedSettingsLoad()
{
    StartFolder folder;
    alter(folder, QStringLiteral("INSERT INTO Asetukset VALUES (3,2,1,3,2,1,6,2,'  SM-liiga  ',0,0,0,0)"));
    alter(folder, QStringLiteral("INSERT INTO Asetukset VALUES (9,9,9,9,9,9,9,9,'toinen',-1,-1,9,-1)"));
    fakes::FakeServices fk;
    basVersalo bas;
    // The field is set to false before the start and is expected to be true afterwards, so the
    // start sets it itself rather than keeping the caller's value.
    bas.gbNaytaSartaValiviiva2 = false;
    QVERIFY(start(bas, fk, folder).result);
    QCOMPARE(fk.messages.shown().size(), 0);
    QCOMPARE(bas.giVoittopisteet, qint16(3));
    QCOMPARE(bas.giLuetutottelutlkm, qint16(6));
    QCOMPARE(bas.giOttelulistausvali, qint16(2));
    QCOMPARE(bas.gbOttelulistausviiva, true);
    QCOMPARE(bas.gsOletusliiga, QStringLiteral("SM-liiga"));
    QCOMPARE(bas.gbAutoread, false);
    QCOMPARE(bas.giLuettujenotteluidenlkm, qint16(0));
    QCOMPARE(bas.gbNaytaSartaValiviiva, false);
    QCOMPARE(bas.gbNaytaSartaValiviiva2, true);
}

// The map from program version to required database version. An unknown program version gives a
// null QString, which the test compares with QString().
void TestKaynnistys::requiredVersionMap_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("database");
    QTest::newRow("0.95.0210") << QStringLiteral("0.95.0210") << QStringLiteral("1.01");
    QTest::newRow("0.95.0220") << QStringLiteral("0.95.0220") << QStringLiteral("1.02");
    QTest::newRow("0.96.0500") << QStringLiteral("0.96.0500") << QStringLiteral("1.03");
    QTest::newRow("0.98.0100") << QStringLiteral("0.98.0100") << QStringLiteral("1.04");
    QTest::newRow("unknown") << QStringLiteral("0.99.0000") << QString();
}

void TestKaynnistys::requiredVersionMap()
{
    QFETCH(QString, program);
    QFETCH(QString, database);
    QCOMPARE(kaynnistys::vaadittuKantaversio(program), database);
}

// The test runs without a GUI application, and its boxes go only through the fakes.
QTEST_GUILESS_MAIN(TestKaynnistys)
#include "tst_kaynnistys.moc"
