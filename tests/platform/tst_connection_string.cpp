// A program folder whose path holds the characters that separate connection settings: the
// connection opens the database in that folder, and nothing of the path becomes a setting.
#include "support/Fixture.h"

#include "app/Kaynnistys.h"
#include "platform/db/OdbcConnection.h"
#include "platform/db/SqlCipherConnection.h"

#include <QDir>
#include <QTest>

// Each case works on a throw-away folder, so the awkward names never touch a real program folder,
// and QTEST_GUILESS_MAIN runs the cases without any window.
class TestConnectionString : public QObject {
    Q_OBJECT
private slots:
    void valuesAreQuoted_data();
    void valuesAreQuoted();
    void folderWithSeparatorsOpens_data();
    void folderWithSeparatorsOpens();
};

// Each row gives a program folder and the whole string expected for it. FILEDSN carries the raw
// path inside braces. Database carries the same path as a file: URI, in which blanks, letters
// outside ASCII, '=', ';', '?', '#', '%' and braces are percent-encoded, so none of them can end
// or start a setting.
void TestConnectionString::valuesAreQuoted_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain") << QStringLiteral("/opt/tarvanti")
                           << QStringLiteral(
                                  "FILEDSN={/opt/tarvanti/Versalo.dsn};DRIVER={SQLite3};"
                                  "Database=file:/opt/tarvanti/Data/Versalo.mdb;NoCreat=1;UID=sa;Timeout=3000");
    QTest::newRow("blank and letters")
        << QStringLiteral("/home/pää kansio")
        << QStringLiteral("FILEDSN={/home/pää kansio/Versalo.dsn};DRIVER={SQLite3};"
                          "Database=file:/home/p%C3%A4%C3%A4%20kansio/Data/Versalo.mdb;NoCreat=1;UID=sa;Timeout=3000");
    // With a semicolon in the folder the expected string has no FILEDSN part at all. Only the
    // encoded URI names the folder, so the text "Timeout=1" can never be read as a second Timeout
    // setting.
    QTest::newRow("semicolon and setting")
        << QStringLiteral("/opt/a=b;Timeout=1")
        << QStringLiteral("DRIVER={SQLite3};"
                          "Database=file:/opt/a%3Db%3BTimeout%3D1/Data/Versalo.mdb;NoCreat=1;UID=sa;Timeout=3000");
    // Inside the braced FILEDSN value a closing brace is written twice and an opening brace stays
    // single. The URI form encodes both.
    QTest::newRow("closing brace doubled")
        << QStringLiteral("/opt/x}y{")
        << QStringLiteral("FILEDSN={/opt/x}}y{/Versalo.dsn};DRIVER={SQLite3};"
                          "Database=file:/opt/x%7Dy%7B/Data/Versalo.mdb;NoCreat=1;UID=sa;Timeout=3000");
    // The '%' already in the path is itself encoded, so '%41' becomes '%2541' and the URI names
    // the characters literally instead of being decoded once more.
    QTest::newRow("URI characters")
        << QStringLiteral("/opt/x?mode=memory#%41")
        << QStringLiteral(
               "FILEDSN={/opt/x?mode=memory#%41/Versalo.dsn};DRIVER={SQLite3};"
               "Database=file:/opt/x%3Fmode%3Dmemory%23%2541/Data/Versalo.mdb;NoCreat=1;UID=sa;Timeout=3000");
}

void TestConnectionString::valuesAreQuoted()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    QCOMPARE(db::odbcConnectionString(folder), expected);
}

void TestConnectionString::folderWithSeparatorsOpens_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("semicolon") << QStringLiteral("Tarvanti;kopio");
    QTest::newRow("a setting in the name") << QStringLiteral("a=b;Timeout=1");
    QTest::newRow("braces") << QStringLiteral("{x}}y};z");
    // This name reads like a second Database setting. Were it taken as one, the insert below would
    // land in another file, and the checks on Data and on the parent folder would catch that.
    QTest::newRow("another database named") << QStringLiteral("k;Database=muu.mdb;");
    QTest::newRow("a driver setting") << QStringLiteral("k;JournalMode=delete;x=");
    QTest::newRow("URI characters") << QStringLiteral("x?mode=ro#%41");
}

void TestConnectionString::folderWithSeparatorsOpens()
{
    QFETCH(QString, name);
    // A complete program folder is made under a plain name and then moved under the awkward one,
    // so the name never passes through the fixture's own creation steps. The rename must succeed
    // for the case to mean anything.
    fixture::ProgramFolder made;
    QTemporaryDir parent;
    const QString folder = parent.path() + QLatin1Char('/') + name;
    QVERIFY(QDir().rename(made.path(), folder));
    // The data source file is removed and, in ODBC mode only, written again for the new path, so
    // the file the connection reads is the one written for this folder.
    QFile::remove(folder + QStringLiteral("/Versalo.dsn"));
    if (fixture::odbcMode())
        QVERIFY(kaynnistys::kirjoitaDsnJosPuuttuu(folder));

    kaynnistys::asetaAvain(made.keyFile());
    auto c = kaynnistys::luoYhteys(fixture::odbcMode(), folder);
    kaynnistys::avaa(*c);
    // A setting read out of the path would have changed the journal of the file for good.
    QCOMPARE(c->query(QStringLiteral("PRAGMA journal_mode")).rows.value(0).value(0).toString(), QStringLiteral("wal"));
    c->execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi, Kaytossa) VALUES (?, ?)"),
               {QStringLiteral("Polkuliiga"), true});
    c->close();

    // The row is in the folder's own file, read without any connection string.
    db::SqlCipherConnection direct(folder + QStringLiteral("/Data/Versalo.mdb"));
    direct.open();
    const auto rs = direct.query(QStringLiteral("SELECT count(*) FROM Liigat WHERE LiiganNimi = ?"),
                                 {QStringLiteral("Polkuliiga")});
    QCOMPARE(rs.rows.value(0).value(0).toLongLong(), qint64(1));
    direct.close();
    // Only Versalo.mdb lies in Data, so no second database was made from a setting in the name.
    QCOMPARE(QDir(folder + QStringLiteral("/Data")).entryList({QStringLiteral("*.mdb")}, QDir::Files),
             QStringList{QStringLiteral("Versalo.mdb")});
    // The parent holds only the renamed folder, so no file or folder was created from a piece of
    // the path.
    QCOMPARE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{name});
}

QTEST_GUILESS_MAIN(TestConnectionString)
#include "tst_connection_string.moc"
