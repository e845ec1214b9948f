// The database layer as the program relies on it. Every case runs once per connection mode
// (direct SQLCipher and unixODBC with the SQLite3 driver) and must give the same answers.
#include "support/Fixture.h"

#include "app/Kaynnistys.h"
#include "platform/db/KeyHook.h"
#include "platform/db/OdbcConnection.h"
#include "platform/db/Recordset.h"
#include "platform/os/KeyFile.h"

#include <sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <optional>

// This lets FailureKind be a column of failuresAreClassified_data and be read back with QFETCH.
Q_DECLARE_METATYPE(db::FailureKind)

namespace {

// Every file under a folder with its size, so a failed open can be shown to have made nothing.
QStringList filesUnder(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        // Directories get a trailing slash and files get their size. A file created empty, or one
        // that grew, therefore changes the list just as a new file does.
        out << QDir(folder).relativeFilePath(fi.filePath()) +
                (fi.isDir() ? QStringLiteral("/") : QStringLiteral(" %1").arg(fi.size()));
    }
    // QDirIterator gives no fixed order, so the list is sorted to make two listings taken before
    // and after an open comparable.
    out.sort();
    return out;
}

// The name filter is used without QDir::CaseSensitive, so it matches any letter case and a
// lower-case versalo.dsn is counted too. Hidden files are included.
int dsnFilesIn(const QString& folder)
{
    return int(QDir(folder).entryList({QStringLiteral("*.dsn")}, QDir::Files | QDir::Hidden).size());
}

// Runs f and returns a copy of the DbError it throws, or nullopt when f returns normally. Any
// other exception passes through to the test.
std::optional<db::DbError> failureOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const db::DbError& e) {
        return e;
    }
    return std::nullopt;
}

// A file that cannot be opened reads as an empty array, the same as an empty file.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is opened with Truncate, so a shorter write leaves no tail of the old contents. The
// write must report every byte written.
void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(data), data.size());
}

// A connection of this process's mode on the folder, keyed from its key file but not opened.
std::unique_ptr<db::Connection> unopened(const fixture::ProgramFolder& f)
{
    kaynnistys::asetaAvain(f.keyFile());
    return kaynnistys::luoYhteys(fixture::odbcMode(), f.path());
}

// In ODBC mode the error source is the source name followed by " (" and a five-character state, as
// failuresAreClassified checks. Only this prefix is compared here. In direct mode the source is
// the name alone.
QString expectedSource(const db::Connection& c)
{
    return fixture::odbcMode() ? c.sourceName() + QStringLiteral(" (") : c.sourceName();
}

// Ordered by the autoincrement key, the names come back in the order the leagues were added. Lists
// built by adding can then be compared with it directly.
QStringList leagueNames(db::Connection& c)
{
    QStringList names;
    for (const auto& r : c.query(QStringLiteral("SELECT LiiganNimi FROM Liigat ORDER BY Joukkuelista_Id")).rows)
        names << r.value(0).toString();
    return names;
}

// The name is bound as a parameter. Every other column of the new row is left to the table's
// defaults.
void addLeague(db::Connection& c, const QString& name)
{
    c.execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi) VALUES (?)"), {name});
}

} // namespace

// Most cases build their own ProgramFolder or Environment, so rows added or deleted in one case
// are never seen by another.
class TestDatabase : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    // Opening
    void missingDatabaseIsNeverCreated_data();
    void missingDatabaseIsNeverCreated();
    void driverRefusesToCreateMissingFile();
    void missingDataSourceFileStaysMissing_data();
    void missingDataSourceFileStaysMissing();
    void unreadableFileIsWrongKey_data();
    void unreadableFileIsWrongKey();
    void rightKeyOpensAfterWrongKey();
    void openConnection();

    // Statements
    void failuresAreClassified_data();
    void failuresAreClassified();
    void rowsChanged_data();
    void rowsChanged();
    void lastInsertId();
    void columnNamesAsDeclared();
    void resultTypes_data();
    void resultTypes();
    void textRoundTrip_data();
    void textRoundTrip();
    void parameterStorage_data();
    void parameterStorage();
    void boundRealKeepsPrecision();

    // Recordset
    void fieldsByPosition_data();
    void fieldsByPosition();
    void fieldsByNameIgnoreCase_data();
    void fieldsByNameIgnoreCase();
    void fieldsByNameAlongTheRows();
    void typedReads_data();
    void typedReads();
    void addNewTiedotZeroesCounters();
    void addNewSettingsDefaults();
    void addNewMatchDefaultsAndId();
    void autoincrementIdsAreNotReused();
    void updateAndDeleteCurrentRow();
    void changeOfVanishedRowFails_data();
    void changeOfVanishedRowFails();
    void deleteWhileIterating_data();
    void deleteWhileIterating();
    void findComparesNames_data();
    void findComparesNames();
    void findFromCurrentAndByNumber();
    void writtenValuesAsStored_data();
    void writtenValuesAsStored();

    // Units of work
    void transactionCommitOrNot_data();
    void transactionCommitOrNot();
    void nestedTransactions_data();
    void nestedTransactions();
    void openUnitIsInvisibleToOthers();
    void failedCommitIsRolledBack();
    void standingQueriesUseTheIndexes_data();
    void standingQueriesUseTheIndexes();
    void noIndexOnANameColumn();
    void datesAsStoredAndOtherForms_data();
    void datesAsStoredAndOtherForms();
    void longValueAfterManyRows_data();
    void longValueAfterManyRows();
    void numbersInANumberColumn_data();
    void numbersInANumberColumn();
};

// The mode is chosen outside the test through fixture::odbcMode(), so it is logged once to tell
// which connection kind a failing run used.
void TestDatabase::initTestCase()
{
    qInfo("connection mode: %s", qPrintable(fixture::modeName()));
}

// ---------------------------------------------------------------------------------------------
// Opening

void TestDatabase::missingDatabaseIsNeverCreated_data()
{
    // Each layout lacks the database file in its own way: no Data folder, an empty one, a
    // directory standing at the database path, or an empty Data folder with the data source file
    // gone as well.
    QTest::addColumn<bool>("dataFolder");
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::addColumn<bool>("dataSourceFile");
    QTest::newRow("no Data folder") << false << false << true;
    QTest::newRow("empty Data folder") << true << false << true;
    QTest::newRow("folder named like the file") << true << true << true;
    QTest::newRow("no data source file either") << true << false << false;
}

void TestDatabase::missingDatabaseIsNeverCreated()
{
    QFETCH(bool, dataFolder);
    QFETCH(bool, folderInItsPlace);
    QFETCH(bool, dataSourceFile);
    fixture::ProgramFolder folder(false);
    if (dataFolder)
        QVERIFY(QDir().mkpath(folder.path() + QStringLiteral("/Data")));
    if (folderInItsPlace)
        QVERIFY(QDir().mkpath(folder.databasePath()));
    if (!dataSourceFile)
        QFile::remove(folder.path() + QStringLiteral("/Versalo.dsn"));
    // A snapshot of every file with its size, and of the .dsn count, taken before the open. It
    // lets the checks after the failure show that the open made nothing, not even an empty file.
    const QStringList before = filesUnder(folder.path());
    const int dsnBefore = dsnFilesIn(folder.path());

    auto c = unopened(folder);
    const auto e = failureOf([&] { kaynnistys::avaa(*c); });
    QVERIFY(e);
    // In every layout, including the one where a directory holds the database path, the failure is
    // FileNotFound with SQLite's code 14 and its text for a file it cannot open.
    QCOMPARE(e->kind(), db::FailureKind::FileNotFound);
    QCOMPARE(e->code(), 14);
    QCOMPARE(e->description(), QStringLiteral("unable to open database file"));
    // The source is the bare connection name with no state in parentheses, in either mode. This
    // failure is therefore raised without the driver giving a state.
    QCOMPARE(e->source(), c->sourceName());
    QVERIFY(!c->isOpen());
    QCOMPARE(filesUnder(folder.path()), before);
    QCOMPARE(dsnFilesIn(folder.path()), dsnBefore);
}

void TestDatabase::driverRefusesToCreateMissingFile()
{
    if (!fixture::odbcMode())
        QSKIP("the driver's own refusal exists in ODBC mode only");
    // The pre-check looks at an existing file while the driver is sent to a missing one: what
    // the driver itself does when the file goes away between the two.
    fixture::ProgramFolder existing;
    fixture::ProgramFolder folder(false);
    QVERIFY(QDir().mkpath(folder.path() + QStringLiteral("/Data")));
    const QStringList before = filesUnder(folder.path());
    kaynnistys::asetaAvain(existing.keyFile());
    // The connection string points at the folder with the empty Data folder, while the second
    // argument names the existing database. The existence check passes, and only the driver meets
    // the missing file.
    db::OdbcConnection c(db::odbcConnectionString(folder.path()), existing.databasePath());
    const auto e = failureOf([&] { c.open(); });
    QVERIFY(e);
    QCOMPARE(e->kind(), db::FailureKind::FileNotFound);
    QCOMPARE(e->code(), 14);
    // Here the driver's own failure carries the ODBC state HY000 in the source and "connect
    // failed" in its text. It is still classified as FileNotFound with code 14.
    QCOMPARE(e->source(), QStringLiteral("unixODBC/SQLite3 ODBC (HY000)"));
    QVERIFY2(e->description().contains(QLatin1String("connect failed")), qPrintable(e->description()));
    QVERIFY(!c.isOpen());
    QCOMPARE(filesUnder(folder.path()), before);
}

void TestDatabase::missingDataSourceFileStaysMissing_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("as written") << QStringLiteral("Versalo.dsn");
    QTest::newRow("other case") << QStringLiteral("versalo.dsn");
}

void TestDatabase::missingDataSourceFileStaysMissing()
{
    // The driver manager would leave an empty data source file behind, which the start-up would
    // then take for the real one and never write.
    QFETCH(QString, fileName);
    fixture::ProgramFolder folder;
    QFile::remove(folder.path() + QStringLiteral("/Versalo.dsn"));
    QCOMPARE(dsnFilesIn(folder.path()), 0);
    {
        // The connection lives in a block, so it is closed and destroyed before the .dsn files are
        // counted again.
        auto c = folder.connect();
        QVERIFY(c->isOpen());
        QCOMPARE(c->query(QStringLiteral("SELECT Kantaversio FROM Versiot")).rows.value(0).value(0).toString(),
                 QStringLiteral("1.04"));
    }
    // After the open and close there is still no data source file, under either spelling the data
    // rows ask about.
    QCOMPARE(dsnFilesIn(folder.path()), 0);
    QVERIFY(!QFileInfo::exists(folder.path() + QLatin1Char('/') + fileName));
    // Written afterwards, it is the full one.
    QVERIFY(kaynnistys::kirjoitaDsnJosPuuttuu(folder.path()));
    QVERIFY(QFileInfo(folder.path() + QStringLiteral("/Versalo.dsn")).size() > 0);
    auto again = folder.connect();
    QVERIFY(again->isOpen());
}

void TestDatabase::unreadableFileIsWrongKey_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("another valid key") << QStringLiteral("key");
    QTest::newRow("plain unencrypted SQLite file") << QStringLiteral("plain");
    QTest::newRow("random bytes") << QStringLiteral("random");
    QTest::newRow("text file") << QStringLiteral("text");
    QTest::newRow("damaged first page") << QStringLiteral("damaged");
}

// Five ways the database file can be unreadable. Every one must be reported as WrongKey with code
// 26, never as a missing file. The file must also be left exactly as it was.
void TestDatabase::unreadableFileIsWrongKey()
{
    QFETCH(QString, what);
    fixture::ProgramFolder folder;
    const QString file = folder.databasePath();
    if (what == QLatin1String("key")) {
        QByteArray key = readAll(folder.keyFile()).trimmed();
        // The first character is swapped between 'A' and 'B'. The key stays well formed, as the
        // next line checks, but differs from the one the file was written with.
        key[0] = key[0] == 'A' ? 'B' : 'A';
        QVERIFY(platform::isWellFormedKey(key));
        writeAll(folder.keyFile(), key + '\n');
    } else if (what == QLatin1String("plain")) {
        QVERIFY(QFile::remove(file));
        // The connection hook is installed and the key is set before a raw sqlite3 handle writes a
        // new file in place of the database. The check on the first bytes below then shows the
        // file was written with the plain SQLite header.
        db::installConnectionHook();
        db::setDatabaseKey({});
        sqlite3* h = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(file).constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                 nullptr),
                 SQLITE_OK);
        QCOMPARE(sqlite3_exec(h, "CREATE TABLE Versiot (Kantaversio TEXT); INSERT INTO Versiot VALUES ('1.04');",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(h);
        QVERIFY(readAll(file).startsWith("SQLite format 3"));
    } else if (what == QLatin1String("random")) {
        // 8192 bytes drawn at random, each in 0 to 255.
        QByteArray bytes(8192, '\0');
        for (auto& b : bytes)
            b = char(QRandomGenerator::global()->bounded(256));
        writeAll(file, bytes);
    } else if (what == QLatin1String("text")) {
        // Readable text repeated 200 times, so the file is long but holds no database header.
        writeAll(file, QByteArray("Tämä ei ole tietokanta.\n").repeated(200));
    } else {
        // The file must be longer than 4096 bytes. Bytes 200 to 259 are XORed with a fixed mask,
        // which damages only the start of an otherwise valid file.
        QByteArray bytes = readAll(file);
        QVERIFY(bytes.size() > 4096);
        for (int i = 200; i < 260; ++i)
            bytes[i] = char(bytes[i] ^ 0x5a);
        writeAll(file, bytes);
    }
    // Read after the damage and before the open, so the last check shows the failed open did not
    // alter the file by a single byte.
    const QByteArray before = readAll(file);

    auto c = unopened(folder);
    const auto e = failureOf([&] { kaynnistys::avaa(*c); });
    QVERIFY(e);
    QCOMPARE(e->kind(), db::FailureKind::WrongKey);
    QCOMPARE(e->code(), 26);
    QVERIFY2(e->description().contains(QLatin1String("file is encrypted or is not a database")),
             qPrintable(e->description()));
    // Only the start of the source is compared, because in ODBC mode a driver state follows the
    // name.
    QVERIFY2(e->source().startsWith(expectedSource(*c)), qPrintable(e->source()));
    QVERIFY(!c->isOpen());
    QCOMPARE(readAll(file), before);
}

void TestDatabase::rightKeyOpensAfterWrongKey()
{
    fixture::ProgramFolder folder;
    const QByteArray right = readAll(folder.keyFile());
    QByteArray wrong = right.trimmed();
    // The sixth character is swapped between '0' and '1' to make a wrong key. The original bytes,
    // line ending included, are kept to be written back.
    wrong[5] = wrong[5] == '0' ? '1' : '0';
    writeAll(folder.keyFile(), wrong + '\n');
    const auto e = failureOf([&] { folder.connect(); });
    QVERIFY(e);
    QCOMPARE(e->kind(), db::FailureKind::WrongKey);
    // With the right key restored, the same folder opens. The wrong-key attempt left nothing that
    // blocks a later open.
    writeAll(folder.keyFile(), right);
    auto c = folder.connect();
    // A fresh folder's Linkit table holds six rows. Several cases below rely on this count and on
    // ids 1 to 6.
    QCOMPARE(c->query(QStringLiteral("SELECT count(*) FROM Linkit")).rows.value(0).value(0), QVariant(qint64(6)));
}

void TestDatabase::openConnection()
{
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    QVERIFY(c->isOpen());
    // cipher_version answers with a non-empty value in both modes, so each mode runs on SQLCipher.
    const auto version = c->query(QStringLiteral("PRAGMA cipher_version"));
    QCOMPARE(version.rows.size(), 1);
    QVERIFY(!version.rows[0].value(0).toString().isEmpty());
    // FULL: a change that was reported written survives a power cut.
    QCOMPARE(c->query(QStringLiteral("PRAGMA synchronous")).rows.value(0).value(0), QVariant(qint64(2)));
    // A negative cache_size is a size in KiB, so -65536 asks for 64 MiB of page cache.
    // secure_delete is off.
    QCOMPARE(c->query(QStringLiteral("PRAGMA cache_size")).rows.value(0).value(0), QVariant(qint64(-65536)));
    QCOMPARE(c->query(QStringLiteral("PRAGMA secure_delete")).rows.value(0).value(0), QVariant(qint64(0)));
    QCOMPARE(c->sourceName(),
             fixture::odbcMode() ? QStringLiteral("unixODBC/SQLite3 ODBC") : QStringLiteral("SQLCipher"));
    c->close();
    QVERIFY(!c->isOpen());
    // Once closed, a query and an execute both throw. open() on the same object then makes it
    // usable again.
    QVERIFY(failureOf([&] { c->query(QStringLiteral("SELECT 1")); }));
    QVERIFY(failureOf([&] { c->execute(QStringLiteral("DELETE FROM Linkit")); }));
    c->open();
    QVERIFY(c->isOpen());
    QCOMPARE(c->query(QStringLiteral("SELECT count(*) FROM Linkit")).rows.value(0).value(0), QVariant(qint64(6)));
}

// ---------------------------------------------------------------------------------------------
// Statements

void TestDatabase::failuresAreClassified_data()
{
    // "how" picks the path that fails: a plain query, an execute, or, for "dropped", a recordset
    // opened on a table dropped just before.
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<db::FailureKind>("kind");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("query of a missing table")
        << "query"
        << "SELECT * FROM EiOle" << db::FailureKind::NoSuchTable << 1 << "no such table: EiOle";
    QTest::newRow("insert into a missing table")
        << "execute"
        << "INSERT INTO EiOle VALUES (1)" << db::FailureKind::NoSuchTable << 1 << "no such table: EiOle";
    QTest::newRow("recordset over a dropped Versiot")
        << "dropped"
        << "SELECT * FROM Versiot" << db::FailureKind::NoSuchTable << 1 << "no such table: Versiot";
    QTest::newRow("syntax error") << "query"
                                  << "SELEC 1" << db::FailureKind::Other << 1 << "syntax error";
    QTest::newRow("missing column") << "query"
                                    << "SELECT EiOle FROM Liigat" << db::FailureKind::Other << 1
                                    << "no such column: EiOle";
    // A NOT NULL failure comes with an extended SQLite code. The test masks the code with 0xff to
    // keep the primary code, 19, just as the other rows expect 1.
    QTest::newRow("NOT NULL violated") << "execute"
                                       << "INSERT INTO Liigat (LiiganNimi) VALUES (NULL)" << db::FailureKind::Other
                                       << 19 << "NOT NULL constraint failed";
}

void TestDatabase::failuresAreClassified()
{
    QFETCH(QString, how);
    QFETCH(QString, sql);
    QFETCH(db::FailureKind, kind);
    QFETCH(int, code);
    QFETCH(QString, text);
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    const auto e = failureOf([&] {
        if (how == QLatin1String("query"))
            c->query(sql);
        else if (how == QLatin1String("execute"))
            c->execute(sql);
        else {
            // Versiot is dropped inside the lambda. The recordset opened next must then fail with
            // NoSuchTable, as a query on a missing table does.
            c->execute(QStringLiteral("DROP TABLE Versiot"));
            db::Recordset rs(*c, sql);
        }
    });
    QVERIFY(e);
    QCOMPARE(e->kind(), kind);
    QCOMPARE(e->code() & 0xff, code);
    QVERIFY2(e->description().contains(text), qPrintable(e->description()));
    QVERIFY2(e->source().startsWith(expectedSource(*c)), qPrintable(e->source()));
    // The ODBC source must end in a state of exactly five capital letters or digits in
    // parentheses.
    if (fixture::odbcMode())
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^unixODBC/SQLite3 ODBC \([0-9A-Z]{5}\)$)"))
                     .match(e->source())
                     .hasMatch(),
                 qPrintable(e->source()));
    // The connection stays usable.
    QCOMPARE(c->query(QStringLiteral("SELECT count(*) FROM Linkit")).rows.value(0).value(0), QVariant(qint64(6)));
}

// Linkit starts with ids 1 to 6. Deleting ids above 4 changes 2 rows and leaves 4. Copying each
// row with its id plus 10 changes 6 and leaves 12.
void TestDatabase::rowsChanged_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<qint64>("changed");
    QTest::addColumn<qint64>("rowsAfter");
    QTest::newRow("update all") << "UPDATE Linkit SET Linkki = 'x'" << qint64(6) << qint64(6);
    QTest::newRow("update none") << "UPDATE Linkit SET Linkki = 'x' WHERE Linkki_Id = 99" << qint64(0) << qint64(6);
    QTest::newRow("delete some") << "DELETE FROM Linkit WHERE Linkki_Id > 4" << qint64(2) << qint64(4);
    QTest::newRow("delete none") << "DELETE FROM Linkit WHERE Linkki_Id = 99" << qint64(0) << qint64(6);
    // Only the id is given, so the other column of the row takes its default.
    QTest::newRow("insert one") << "INSERT INTO Linkit (Linkki_Id) VALUES (7)" << qint64(1) << qint64(7);
    QTest::newRow("insert from select") << "INSERT INTO Linkit SELECT Linkki_Id + 10, Linkki FROM Linkit" << qint64(6)
                                        << qint64(12);
}

void TestDatabase::rowsChanged()
{
    QFETCH(QString, sql);
    QFETCH(qint64, changed);
    QFETCH(qint64, rowsAfter);
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    QCOMPARE(c->execute(sql), changed);
    QCOMPARE(c->query(QStringLiteral("SELECT count(*) FROM Linkit")).rows.value(0).value(0), QVariant(rowsAfter));
}

void TestDatabase::lastInsertId()
{
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    addLeague(*c, QStringLiteral("SM-liiga"));
    const qint64 first = c->lastInsertId();
    addLeague(*c, QStringLiteral("Mestis"));
    const qint64 second = c->lastInsertId();
    QVERIFY(first > 0);
    // Two inserts in a row get consecutive ids, and the id read back for Mestis is the one
    // lastInsertId reported.
    QCOMPARE(second, first + 1);
    QCOMPARE(
        c->query(QStringLiteral("SELECT Joukkuelista_Id FROM Liigat WHERE LiiganNimi = ?"), {QStringLiteral("Mestis")})
            .rows.value(0)
            .value(0),
        QVariant(second));
    // A failed insert leaves the last id as it was.
    QVERIFY(failureOf([&] { c->execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi) VALUES (NULL)")); }));
    QCOMPARE(c->lastInsertId(), second);
}

void TestDatabase::columnNamesAsDeclared()
{
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    // "WHERE 0" returns no rows, yet the column names still come back in declared order.
    QCOMPARE(
        c->query(QStringLiteral("SELECT * FROM Liigat WHERE 0")).columns,
        (QStringList{QStringLiteral("Joukkuelista_Id"), QStringLiteral("LiiganNimi"), QStringLiteral("Kaytossa")}));
    // A column named in other case comes back as the table declares it.
    QCOMPARE(c->query(QStringLiteral("SELECT joukkue_id, Joukkue AS Nimi, count(*) FROM Joukkueet")).columns,
             (QStringList{QStringLiteral("Joukkue_Id"), QStringLiteral("Nimi"), QStringLiteral("count(*)")}));
    QCOMPARE(c->query(QStringLiteral("SELECT * FROM Linkit")).rows.size(), 6);
}

void TestDatabase::resultTypes_data()
{
    QTest::addColumn<QString>("sql");
    // "row" picks the result row to read, so the last three entries can look past a first row that
    // is NULL.
    QTest::addColumn<int>("row");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("count(*)") << "SELECT count(*) FROM Linkit" << 0 << QVariant(qint64(6));
    QTest::newRow("count(*) of nothing") << "SELECT count(*) FROM Joukkueet WHERE 0" << 0 << QVariant(qint64(0));
    // last_insert_rowid is 1 because the last insert in resultTypes is the first row of the empty
    // Ottelut table.
    QTest::newRow("last_insert_rowid()") << "SELECT last_insert_rowid()" << 0 << QVariant(qint64(1));
    QTest::newRow("AUTOINCREMENT key") << "SELECT Joukkue_Id FROM Joukkueet" << 0 << QVariant(qint64(1));
    // Integers come back as qint64 whatever the declared column type, SMALLINT and INTEGER alike.
    QTest::newRow("SMALLINT") << "SELECT PerustamisVuosi FROM Joukkueet" << 0 << QVariant(qint64(1946));
    QTest::newRow("INTEGER") << "SELECT Kapasiteetti FROM Joukkueet" << 0 << QVariant(qint64(6614));
    QTest::newRow("negative boolean") << "SELECT Kaytossa FROM Liigat" << 0 << QVariant(qint64(-1));
    QTest::newRow("NULL in SMALLINT") << "SELECT Kotimaalit FROM Ottelut" << 0 << QVariant();
    // Kaupunki is not set by the insert, so it holds the table's default of empty text. It must
    // read as an empty but non-null string.
    QTest::newRow("empty TEXT default") << "SELECT Kaupunki FROM Joukkueet" << 0
                                        << QVariant(QString(QLatin1String("")));
    QTest::newRow("ISO date stays text") << "SELECT TapahtumaAika FROM Ottelut" << 0
                                         << QVariant(QStringLiteral("2024-01-02 19:30:00"));
    QTest::newRow("digits in TEXT stay text")
        << "SELECT Puh FROM Joukkueet" << 0 << QVariant(QStringLiteral("0401234567"));
    QTest::newRow("name") << "SELECT Joukkue FROM Joukkueet" << 0 << QVariant(QStringLiteral("Kärpät"));
    QTest::newRow("max of nothing") << "SELECT max(Maalit) FROM Tiedot WHERE 0" << 0 << QVariant();
    // With ids 1 to 6, sum gives the integer 21 and avg gives the double 3.5.
    QTest::newRow("sum") << "SELECT sum(Linkki_Id) FROM Linkit" << 0 << QVariant(qint64(21));
    QTest::newRow("average") << "SELECT avg(Linkki_Id) FROM Linkit" << 0 << QVariant(3.5);
    QTest::newRow("real literal") << "SELECT 2.0" << 0 << QVariant(2.0);
    QTest::newRow("integer arithmetic") << "SELECT Kapasiteetti - 6000 FROM Joukkueet" << 0 << QVariant(qint64(614));
    // substr of the date gives "2024" as text. Digits alone never turn a text value into a number.
    QTest::newRow("text expression with digits")
        << "SELECT substr(TapahtumaAika, 1, 4) FROM Ottelut" << 0 << QVariant(QStringLiteral("2024"));
    QTest::newRow("blob literal") << "SELECT x'00ff41'" << 0 << QVariant(QByteArray("\x00\xff\x41", 3));
    QTest::newRow("NULL literal") << "SELECT NULL" << 0 << QVariant();
    // The first row decides nothing when it is NULL: the later rows still read as numbers.
    QTest::newRow("numbers after a NULL first row")
        << "SELECT CASE WHEN Linkki_Id = 1 THEN NULL ELSE Linkki_Id * 10 END FROM Linkit ORDER BY Linkki_Id" << 2
        << QVariant(qint64(30));
    QTest::newRow("reals after a NULL first row")
        << "SELECT CASE WHEN Linkki_Id = 1 THEN NULL ELSE Linkki_Id / 2.0 END FROM Linkit ORDER BY Linkki_Id" << 2
        << QVariant(1.5);
    QTest::newRow("digit text after a NULL first row")
        << "SELECT CASE WHEN Linkki_Id = 1 THEN NULL ELSE '00' || Linkki_Id END FROM Linkit ORDER BY Linkki_Id" << 2
        << QVariant(QStringLiteral("003"));
}

void TestDatabase::resultTypes()
{
    QFETCH(QString, sql);
    QFETCH(int, row);
    QFETCH(QVariant, expected);
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    // Three rows are the source of most entries: a league with Kaytossa -1, the team Kärpät, and a
    // match between them.
    c->execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi, Kaytossa) VALUES ('SM-liiga', -1)"));
    c->execute(QStringLiteral(
        "INSERT INTO Joukkueet (Joukkuelista_Id, Joukkue, PerustamisVuosi, Kapasiteetti, Puh) VALUES (1, 'Kärpät', 1946, 6614, '0401234567')"));
    c->execute(QStringLiteral("INSERT INTO Ottelut (Kotijoukkue_Id, TapahtumaAika) VALUES (1, '2024-01-02 19:30:00')"));
    const db::ResultSet rs = c->query(sql);
    QVERIFY(row < rs.rows.size());
    const QVariant v = rs.rows[row].value(0);
    QCOMPARE(v.isValid(), expected.isValid());
    // The type is checked on its own, because two QVariants of different numeric types can compare
    // equal.
    QCOMPARE(v.typeId(), expected.typeId());
    QCOMPARE(v, expected);
    // An expected string must come back as a non-null QString, not merely equal to one.
    if (expected.typeId() == QMetaType::QString)
        QVERIFY(!v.toString().isNull());
    // A recordset keeps the same value, as a field tells it.
    db::Recordset r(*c, sql);
    for (int i = 0; i < row; ++i)
        r.moveNext();
    const db::Field f = r.field(0);
    QCOMPARE(f.value().isValid(), expected.isValid());
    QCOMPARE(f.value().typeId(), expected.typeId());
    QCOMPARE(f.value(), expected);
    QCOMPARE(f.isNull(), expected.isNull());
}

void TestDatabase::textRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("Kärpät") << QStringLiteral("Kärpät");
    QTest::newRow("Ässät") << QStringLiteral("Ässät");
    QTest::newRow("apostrophe") << QStringLiteral("O'Neil");
    QTest::newRow("quotes and semicolon") << QStringLiteral("\"HIFK\"; DROP TABLE Liigat; --");
    QTest::newRow("empty") << QString(QLatin1String(""));
    QTest::newRow("Nordic and euro") << QStringLiteral("ÅÄÖåäöØæ €");
    QTest::newRow("outside the basic plane") << QStringLiteral("Maali \U0001F3D2");
    QTest::newRow("line breaks") << QStringLiteral("rivi 1\r\nrivi 2\n");
    // Longer than one read of the driver, with multi-byte letters across the piece boundaries.
    QTest::newRow("long") << QStringLiteral("äöå€x").repeated(4000);
}

void TestDatabase::textRoundTrip()
{
    QFETCH(QString, text);
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    // The text is bound, so quotes, semicolons and line breaks are stored as data.
    c->execute(QStringLiteral("INSERT INTO Ottelut (Kommentit) VALUES (?)"), {text});
    const auto rs = c->query(
        QStringLiteral("SELECT Kommentit, typeof(Kommentit), length(Kommentit) FROM Ottelut WHERE Kommentit = ?"),
        {text});
    QCOMPARE(rs.rows.size(), 1);
    QCOMPARE(rs.rows[0].value(0).typeId(), int(QMetaType::QString));
    QCOMPARE(rs.rows[0].value(0).toString(), text);
    QCOMPARE(rs.rows[0].value(1).toString(), QStringLiteral("text"));
    // SQLite's length counts characters, and toUcs4 gives one entry per code point. The hockey
    // stick outside the basic plane counts once, although QString stores it as two units.
    QCOMPARE(rs.rows[0].value(2).toLongLong(), qint64(text.toUcs4().size()));
    db::Recordset r(*c, QStringLiteral("SELECT * FROM Ottelut"));
    // The recordset must hand the same text back through toText.
    QCOMPARE(r.field(QStringLiteral("Kommentit")).toText(), text);
}

void TestDatabase::parameterStorage_data()
{
    // Each row binds one QVariant and names the storage class SQLite reports for it and the value
    // read back.
    QTest::addColumn<QVariant>("param");
    QTest::addColumn<QString>("storedType");
    QTest::addColumn<QVariant>("readBack");
    // true is stored as the integer -1 and false as 0.
    QTest::newRow("true") << QVariant(true) << "integer" << QVariant(qint64(-1));
    QTest::newRow("false") << QVariant(false) << "integer" << QVariant(qint64(0));
    // A null QString is stored as empty text, not as NULL. Only an invalid QVariant becomes NULL.
    QTest::newRow("null QString") << QVariant(QString()) << "text" << QVariant(QString(QLatin1String("")));
    QTest::newRow("invalid") << QVariant() << "null" << QVariant();
    QTest::newRow("qint16") << QVariant(qint16(-12)) << "integer" << QVariant(qint64(-12));
    // qint16, int and qint64 parameters all read back as qint64.
    QTest::newRow("int") << QVariant(40000) << "integer" << QVariant(qint64(40000));
    QTest::newRow("large qint64") << QVariant(qint64(1) << 40) << "integer" << QVariant(qint64(1) << 40);
    QTest::newRow("double") << QVariant(2.5) << "real" << QVariant(2.5);
    QTest::newRow("digits as text") << QVariant(QStringLiteral("007")) << "text" << QVariant(QStringLiteral("007"));
    QTest::newRow("blob") << QVariant(QByteArray("\x00\x01\xfe\xff", 4)) << "blob"
                          << QVariant(QByteArray("\x00\x01\xfe\xff", 4));
    // Date-times are stored as text in the form "yyyy-MM-dd HH:mm:ss". A QDate alone gets
    // midnight.
    QTest::newRow("date and time") << QVariant(QDateTime(QDate(2024, 3, 9), QTime(18, 5, 7))) << "text"
                                   << QVariant(QStringLiteral("2024-03-09 18:05:07"));
    QTest::newRow("date") << QVariant(QDate(2024, 3, 9)) << "text" << QVariant(QStringLiteral("2024-03-09 00:00:00"));
}

void TestDatabase::parameterStorage()
{
    QFETCH(QVariant, param);
    QFETCH(QString, storedType);
    QFETCH(QVariant, readBack);
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    // No declared type, so the column keeps exactly what was bound.
    c->execute(QStringLiteral("CREATE TEMP TABLE Arvot (v)"));
    QCOMPARE(c->execute(QStringLiteral("INSERT INTO Arvot (v) VALUES (?)"), {param}), qint64(1));
    const auto rs = c->query(QStringLiteral("SELECT typeof(v), v FROM Arvot"));
    QCOMPARE(rs.rows.size(), 1);
    QCOMPARE(rs.rows[0].value(0).toString(), storedType);
    QCOMPARE(rs.rows[0].value(1).typeId(), readBack.typeId());
    QCOMPARE(rs.rows[0].value(1), readBack);
    // The same value bound again finds the row.
    if (readBack.isValid())
        QCOMPARE(c->query(QStringLiteral("SELECT count(*) FROM Arvot WHERE v = ?"), {param}).rows.value(0).value(0),
                 QVariant(qint64(1)));
}

void TestDatabase::boundRealKeepsPrecision()
{
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    const double v = 0.1 + 0.2; // 0.30000000000000004, no 15-digit text says it
    c->execute(QStringLiteral("CREATE TEMP TABLE Arvot (v)"));
    c->execute(QStringLiteral("INSERT INTO Arvot (v) VALUES (?)"), {v});
    // The comparison is done in SQL, against the same double computed by SQLite and against 0.3.
    // It shows every bit of the bound value was stored.
    QCOMPARE(c->query(QStringLiteral("SELECT v = 0.1 + 0.2, v = 0.3 FROM Arvot")).rows.value(0),
             (QVector<QVariant>{QVariant(qint64(1)), QVariant(qint64(0))}));
    // Binding the same double again finds the row, so the match holds in both directions.
    QCOMPARE(c->query(QStringLiteral("SELECT count(*) FROM Arvot WHERE v = ?"), {v}).rows.value(0).value(0),
             QVariant(qint64(1)));
    // Read back, the ODBC driver hands over SQLite's text of the value, which has 15 significant
    // digits; the direct connection reads the stored double itself.
    const QVariant back = c->query(QStringLiteral("SELECT v FROM Arvot")).rows.value(0).value(0);
    QCOMPARE(back.typeId(), int(QMetaType::Double));
    const double expected = fixture::odbcMode() ? 0.3 : v;
    QVERIFY2(back.toDouble() == expected, qPrintable(QString::number(back.toDouble(), 'g', 17)));
}

// ---------------------------------------------------------------------------------------------
// Recordset

void TestDatabase::fieldsByPosition_data()
{
    // Per table: the number of fields and the names of the first and last. The row added in the
    // test gives the last field the value of that count.
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::newRow("Tiedot") << "Tiedot" << 32 << "Joukkuelista_Id"
                            << "Vierasjatkoaikahaviot";
    QTest::newRow("Versiot") << "Versiot" << 1 << "Kantaversio"
                             << "Kantaversio";
    QTest::newRow("Kuntopuntari_temp") << "Kuntopuntari_temp" << 9 << "Joukkue"
                                       << "Pisteet";
    QTest::newRow("Asetukset") << "Asetukset" << 13 << "Voittopisteet"
                               << "NaytaSartaValiviiva";
    QTest::newRow("Ottelut") << "Ottelut" << 25 << "Peli_Id"
                             << "Harjoitusottelu";
    QTest::newRow("Liigat") << "Liigat" << 3 << "Joukkuelista_Id"
                            << "Kaytossa";
}

void TestDatabase::fieldsByPosition()
{
    QFETCH(QString, table);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);
    fixture::Environment env;
    // Empty tables tell their fields too.
    env.db().execute(QStringLiteral("DELETE FROM ") + table);
    {
        db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM ") + table);
        QVERIFY(rs.eof());
        QCOMPARE(rs.fieldCount(), count);
        QCOMPARE(rs.fieldName(0), first);
        QCOMPARE(rs.fieldName(count - 1), last);
    }
    db::Recordset adder(env.db(), QStringLiteral("SELECT * FROM ") + table);
    adder.addNew();
    // Each field gets its position plus one. Fields ending in _Id are skipped except in Tiedot,
    // where both ids are plain values, so keys the table fills itself are left to it.
    for (int i = 0; i < count; ++i)
        if (!adder.fieldName(i).endsWith(QLatin1String("_Id")) || table == QLatin1String("Tiedot"))
            adder.setValue(adder.fieldName(i), i + 1);
    adder.update();

    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM ") + table);
    QVERIFY(!rs.eof());
    QCOMPARE(rs.fieldCount(), count);
    QCOMPARE(rs.fieldName(0), first);
    QCOMPARE(rs.fieldName(count - 1), last);
    // The row id that makes the rows changeable is no field.
    QCOMPARE(rs.fieldName(count), QString());
    // A position before the first field or after the last gives a null name instead of throwing.
    // Taking field(count) does throw.
    QCOMPARE(rs.fieldName(-1), QString());
    QVERIFY(failureOf([&] { rs.field(count); }));
    QCOMPARE(rs.field(count - 1).name(), last);
    // The last field was set to count - 1 + 1, that is count.
    QCOMPARE(rs.field(count - 1).toInt32(), count);
}

void TestDatabase::fieldsByNameIgnoreCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("as declared") << "Joukkuelista_Id" << true;
    QTest::newRow("mixed case") << "JoukkueLista_Id" << true;
    QTest::newRow("lower case") << "joukkuelista_id" << true;
    QTest::newRow("upper case") << "JOUKKUELISTA_ID" << true;
    QTest::newRow("unknown") << "Joukkuelista" << false;
    // The row id used internally to change rows is not reachable by its name either.
    QTest::newRow("hidden row id") << "__rid" << false;
}

void TestDatabase::fieldsByNameIgnoreCase()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    fixture::Environment env;
    const qint16 league = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(league, QStringLiteral("Kärpät"));
    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Tiedot"));
    // field() throws for an unknown name, so failureOf returns an error exactly when the name is
    // not found. For known names the value must be the league id.
    const auto e = failureOf([&] { QCOMPARE(rs.field(name).toInt16(), league); });
    QCOMPARE(!e.has_value(), found);
    if (found)
        QCOMPARE(rs.field(name).name(), QStringLiteral("Joukkuelista_Id"));
}

void TestDatabase::fieldsByNameAlongTheRows()
{
    fixture::Environment env;
    // Two columns whose names differ only in letter case: any spelling finds the first of them, at
    // every row and on every look-up, and a name that is not there fails every time.
    db::Recordset rs(env.db(), QStringLiteral("SELECT 1 AS Luku, 10 AS luku UNION ALL SELECT 2, 20 ORDER BY 1"));
    QList<int> seen;
    for (; !rs.eof(); rs.moveNext()) {
        for (const char* name : {"Luku", "LUKU", "luku", "Luku"})
            seen << rs.field(QString::fromLatin1(name)).toInt16();
        QVERIFY(failureOf([&] { rs.field(QStringLiteral("Lukuja")); }).has_value());
    }
    QCOMPARE(seen, (QList<int>{1, 1, 1, 1, 2, 2, 2, 2}));
    // requery rereads from the first row, where the look-up by any spelling still finds the column
    // spelled Luku.
    rs.requery();
    QCOMPARE(rs.field(QStringLiteral("lUKU")).toInt16(), qint16(1));
    QCOMPARE(rs.field(QStringLiteral("lUKU")).name(), QStringLiteral("Luku"));
}

void TestDatabase::typedReads_data()
{
    // For each stored value: whether toInt16 and toInt32 succeed, what toBool gives, and the text
    // toText returns.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("int16Ok");
    QTest::addColumn<int>("int16");
    QTest::addColumn<bool>("int32Ok");
    QTest::addColumn<bool>("boolean");
    QTest::addColumn<QString>("text");
    QTest::newRow("Null") << QVariant() << false << 0 << false << false << "";
    QTest::newRow("0") << QVariant(0) << true << 0 << true << false << "0";
    QTest::newRow("-1") << QVariant(-1) << true << -1 << true << true << "-1";
    QTest::newRow("1") << QVariant(1) << true << 1 << true << true << "1";
    QTest::newRow("32767") << QVariant(32767) << true << 32767 << true << true << "32767";
    QTest::newRow("-32768") << QVariant(-32768) << true << -32768 << true << true << "-32768";
    // 32768 is one past the qint16 range, so toInt16 throws while toInt32 still reads it.
    QTest::newRow("32768") << QVariant(32768) << false << 0 << true << true << "32768";
    QTest::newRow("40000") << QVariant(40000) << false << 0 << true << true << "40000";
    // 5000000000 is beyond both ranges, so both typed reads throw, yet toBool is true, as for any
    // non-zero number.
    QTest::newRow("5000000000") << QVariant(qint64(5000000000LL)) << false << 0 << false << true << "5000000000";
    // Text digits written to a number column read as the number 12.
    QTest::newRow("digits as text become a number")
        << QVariant(QStringLiteral("12")) << true << 12 << true << true << "12";
    // A word stays text. Both numeric reads throw and toBool is false.
    QTest::newRow("word in a number column")
        << QVariant(QStringLiteral("abc")) << false << 0 << false << false << "abc";
}

void TestDatabase::typedReads()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, int16Ok);
    QFETCH(int, int16);
    QFETCH(bool, int32Ok);
    QFETCH(bool, boolean);
    QFETCH(QString, text);
    fixture::Environment env;
    const qint16 league = env.addLeague(QStringLiteral("SM-liiga"));
    // The value is bound into PerustamisVuosi, a SMALLINT column, through a plain insert rather
    // than the recordset.
    env.db().execute(
        QStringLiteral("INSERT INTO Joukkueet (Joukkuelista_Id, Joukkue, PerustamisVuosi) VALUES (?, 'Kärpät', ?)"),
        {league, stored});
    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Joukkueet"));
    const db::Field f = rs.field(QStringLiteral("PerustamisVuosi"));
    QCOMPARE(f.isNull(), !stored.isValid());
    if (int16Ok)
        QCOMPARE(int(f.toInt16()), int16);
    else
        QVERIFY_THROWS_EXCEPTION(db::DbError, f.toInt16());
    if (int32Ok)
        QCOMPARE(qint64(f.toInt32()), stored.toLongLong());
    else
        QVERIFY_THROWS_EXCEPTION(db::DbError, f.toInt32());
    QCOMPARE(f.toBool(), boolean);
    QCOMPARE(f.toText(), text);
    // Even for NULL, toText gives an empty string that is not null.
    QVERIFY(!f.toText().isNull());
}

void TestDatabase::addNewTiedotZeroesCounters()
{
    fixture::Environment env;
    const qint16 league = env.addLeague(QStringLiteral("SM-liiga"));
    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Tiedot WHERE Joukkuelista_Id = ?"), {league});
    QVERIFY(rs.eof());
    rs.addNew();
    rs.setValue(QStringLiteral("Joukkuelista_Id"), league);
    rs.setValue(QStringLiteral("Joukkue_Id"), 7);
    // After update the recordset shows the row as stored. The counters not set are read back from
    // the database, not from what was given.
    rs.update();
    QVERIFY(!rs.eof());
    QCOMPARE(rs.recordCount(), 1);
    QCOMPARE(rs.field(0).toInt16(), league);
    QCOMPARE(rs.field(1).toInt16(), qint16(7));
    // Fields 2 to 31 of the 32 are the counters. Each must be 0 rather than NULL.
    for (int i = 2; i < 32; ++i) {
        QVERIFY2(!rs.field(i).isNull(), qPrintable(rs.fieldName(i)));
        QCOMPARE(rs.field(i).toInt16(), qint16(0));
    }
    db::Recordset again(env.db(), QStringLiteral("SELECT * FROM Tiedot WHERE Joukkuelista_Id = ?"), {league});
    QCOMPARE(again.recordCount(), 1);
    QCOMPARE(again.field(QStringLiteral("Vierasjatkoaikahaviot")).toInt16(), qint16(0));
}

void TestDatabase::addNewSettingsDefaults()
{
    // This environment is built with false, and the recordset on Asetukset starts empty.
    fixture::Environment env(false);
    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Asetukset"));
    QVERIFY(rs.isEmpty());
    rs.addNew();
    for (const char* name :
         {"Voittopisteet", "Tasapelipisteet", "Haviopisteet", "Jatkoaikavoittopisteet", "Jatkoaikahaviopisteet",
          "Jatkoaikahavioilmanmaalivahtia", "Luetutottelutlkm", "Ottelulistausvali", "Luettujenotteluidenlkm"})
        rs.setValue(QString::fromLatin1(name), 3);
    rs.update();
    QCOMPARE(rs.field(QStringLiteral("EkaKaynnistys")).toInt16(), qint16(-1));
    QVERIFY(rs.field(QStringLiteral("EkaKaynnistys")).toBool());
    QVERIFY(rs.field(QStringLiteral("Autoread")).isNull());
    QVERIFY(!rs.field(QStringLiteral("Autoread")).toBool());
    QCOMPARE(rs.field(QStringLiteral("Oletusliiga")).toText(), QString());
    // env.count returns the first value of the first row, so it reads the stored -1 here as well
    // as counts.
    QCOMPARE(env.count(QStringLiteral("SELECT EkaKaynnistys FROM Asetukset")), qint64(-1));
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Asetukset WHERE Autoread IS NULL")), qint64(1));
}

void TestDatabase::addNewMatchDefaultsAndId()
{
    fixture::Environment env;
    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Ottelut"));
    rs.addNew();
    rs.setValue(QStringLiteral("Kotijoukkue_Id"), 1);
    rs.setValue(QStringLiteral("Vierasjoukkue_Id"), 2);
    rs.setValue(QStringLiteral("TapahtumaAika"), QDateTime(QDate(2024, 9, 14), QTime(18, 30)));
    rs.update();
    // Peli_Id is filled by the table, and it is the id lastInsertId reports for this insert.
    const qint64 firstId = rs.field(QStringLiteral("Peli_Id")).toInt32();
    QVERIFY(firstId > 0);
    QCOMPARE(firstId, env.db().lastInsertId());
    QCOMPARE(rs.field(QStringLiteral("Harjoitusottelu")).toInt16(), qint16(0));
    QVERIFY(!rs.field(QStringLiteral("Harjoitusottelu")).toBool());
    QVERIFY(rs.field(QStringLiteral("Kotimaalit")).isNull());
    // The date-time was written as a QDateTime. The field holds its text form with seconds, and
    // toDateTime parses it back to the same moment.
    QCOMPARE(rs.field(QStringLiteral("TapahtumaAika")).value(), QVariant(QStringLiteral("2024-09-14 18:30:00")));
    QCOMPARE(rs.field(QStringLiteral("TapahtumaAika")).toDateTime(), QDateTime(QDate(2024, 9, 14), QTime(18, 30)));

    // A second new row with only Harjoitusottelu set gets the next id, and true is stored as -1.
    rs.addNew();
    rs.setValue(QStringLiteral("Harjoitusottelu"), true);
    rs.update();
    QCOMPARE(rs.field(QStringLiteral("Peli_Id")).toInt32(), firstId + 1);
    QCOMPARE(rs.field(QStringLiteral("Harjoitusottelu")).toInt16(), qint16(-1));
    QCOMPARE(rs.recordCount(), 2);
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Ottelut")), qint64(2));
}

void TestDatabase::autoincrementIdsAreNotReused()
{
    fixture::Environment env;
    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Liigat"));
    rs.addNew();
    rs.setValue(QStringLiteral("LiiganNimi"), QStringLiteral("A"));
    rs.update();
    const int a = rs.field(QStringLiteral("Joukkuelista_Id")).toInt32();
    // The row holding the highest id is deleted before the next insert. B still gets a + 1, so a
    // deleted id is never handed out again.
    rs.deleteCurrent();
    rs.addNew();
    rs.setValue(QStringLiteral("LiiganNimi"), QStringLiteral("B"));
    rs.update();
    QCOMPARE(rs.field(QStringLiteral("Joukkuelista_Id")).toInt32(), a + 1);
    QCOMPARE(rs.recordCount(), 1);
    QCOMPARE(leagueNames(env.db()), QStringList{QStringLiteral("B")});
}

void TestDatabase::updateAndDeleteCurrentRow()
{
    fixture::Environment env;
    const qint16 league = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(league, QStringLiteral("Ilves"));
    env.addTeam(league, QStringLiteral("Kärpät"));
    env.addTeam(league, QStringLiteral("Tappara"));
    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Joukkueet ORDER BY Joukkue"));
    // The recordset is in name order, so find moves to Kärpät, the second row, and the changes
    // below apply to that row only.
    QVERIFY(rs.find(QStringLiteral("Joukkue"), QStringLiteral("Kärpät")));
    rs.setValue(QStringLiteral("Kaupunki"), QStringLiteral("Oulu"));
    rs.setValue(QStringLiteral("Kapasiteetti"), 6614);
    rs.update();
    QCOMPARE(rs.field(QStringLiteral("Kaupunki")).toText(), QStringLiteral("Oulu"));
    QCOMPARE(
        env.count(QStringLiteral("SELECT count(*) FROM Joukkueet WHERE Kaupunki = 'Oulu' AND Kapasiteetti = 6614")),
        qint64(1));
    // The two teams not changed keep the empty Kaupunki default.
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Joukkueet WHERE Kaupunki = ''")), qint64(2));

    rs.deleteCurrent();
    // After deleteCurrent there is no current row until the recordset moves. moveNext then lands
    // on Tappara, the row after the deleted one.
    QVERIFY_THROWS_EXCEPTION(db::DbError, rs.field(0));
    rs.moveNext();
    QCOMPARE(rs.field(QStringLiteral("Joukkue")).toText(), QStringLiteral("Tappara"));
    // recordCount drops to 2 at once and stays 2 after a requery.
    QCOMPARE(rs.recordCount(), 2);
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Joukkueet")), qint64(2));
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Joukkueet WHERE Joukkue = 'Kärpät'")), qint64(0));
    rs.requery();
    QCOMPARE(rs.recordCount(), 2);
}

void TestDatabase::changeOfVanishedRowFails_data()
{
    QTest::addColumn<bool>("update");
    QTest::newRow("update") << true;
    QTest::newRow("delete") << false;
}

void TestDatabase::changeOfVanishedRowFails()
{
    QFETCH(bool, update);
    fixture::Environment env;
    const qint16 league = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 ilves = env.addTeam(league, QStringLiteral("Ilves"));
    env.addTeam(league, QStringLiteral("Kärpät"));
    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Joukkueet ORDER BY Joukkue_Id"));
    QCOMPARE(rs.field(QStringLiteral("Joukkue_Id")).toInt16(), ilves);
    // The row under the recordset's cursor is deleted by a separate statement, so the recordset
    // still holds Ilves while the table no longer does.
    QCOMPARE(env.db().execute(QStringLiteral("DELETE FROM Joukkueet WHERE Joukkue_Id = ?"), {ilves}), qint64(1));
    const auto e = failureOf([&] {
        if (update) {
            rs.setValue(QStringLiteral("Kaupunki"), QStringLiteral("Tampere"));
            // Both an update and a delete of the vanished row must throw rather than report
            // success. The other team keeps its row and its empty Kaupunki.
            rs.update();
        } else {
            rs.deleteCurrent();
        }
    });
    QVERIFY(e);
    // Nothing else was touched.
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Joukkueet")), qint64(1));
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Joukkueet WHERE Kaupunki = 'Tampere'")), qint64(0));
}

void TestDatabase::deleteWhileIterating_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("every");
    // With every = 1 each visited row is deleted. Every other of seven deletes the rows visited at
    // 0, 2, 4 and 6 and keeps L1, L3 and L5.
    QTest::newRow("none there") << 0 << 1;
    QTest::newRow("one") << 1 << 1;
    QTest::newRow("all of five") << 5 << 1;
    QTest::newRow("every other of seven") << 7 << 2;
}

void TestDatabase::deleteWhileIterating()
{
    QFETCH(int, rows);
    QFETCH(int, every);
    fixture::Environment env;
    for (int i = 0; i < rows; ++i)
        env.addLeague(QStringLiteral("L%1").arg(i));
    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Liigat ORDER BY Joukkuelista_Id"));
    int visited = 0, deleted = 0;
    QStringList kept;
    while (!rs.eof()) {
        if (visited % every == 0) {
            rs.deleteCurrent();
            ++deleted;
        } else {
            kept << rs.field(QStringLiteral("LiiganNimi")).toText();
        }
        ++visited;
        // moveNext after deleteCurrent goes to the row after the deleted one, so each row is
        // visited exactly once and visited ends equal to rows.
        rs.moveNext();
    }
    QCOMPARE(visited, rows);
    // The recordset's count and the table's count both drop by the rows deleted, and the names
    // left are the ones passed over, in order.
    QCOMPARE(rs.recordCount(), rows - deleted);
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Liigat")), qint64(rows - deleted));
    QCOMPARE(leagueNames(env.db()), kept);
}

void TestDatabase::findComparesNames_data()
{
    // "asked" is the text searched for and "found" the stored name it must reach. Empty means
    // nothing may match.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found");
    QTest::newRow("as stored") << "Kärpät"
                               << "Kärpät";
    QTest::newRow("upper case") << "KÄRPÄT"
                                << "Kärpät";
    QTest::newRow("lower case") << "kärpät"
                                << "Kärpät";
    // Letter case is ignored for ä, Ä, å and Å, but a and ä stay different letters, and a trailing
    // blank keeps a name from matching.
    QTest::newRow("a is not ä") << "Karpat"
                                << "";
    QTest::newRow("trailing blank counts") << "Kärpät "
                                           << "";
    QTest::newRow("Å upper and lower") << "åland"
                                       << "Åland";
    QTest::newRow("apostrophe") << "o'neil"
                                << "O'Neil";
    QTest::newRow("empty") << ""
                           << "";
}

void TestDatabase::findComparesNames()
{
    QFETCH(QString, asked);
    QFETCH(QString, found);
    fixture::Environment env;
    const qint16 league = env.addLeague(QStringLiteral("SM-liiga"));
    for (const char* n : {"Ässät", "Kärpät", "Åland", "O'Neil"})
        env.addTeam(league, QString::fromUtf8(n));
    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Joukkueet"));
    // find reports whether it matched. On no match the recordset is left at eof.
    QCOMPARE(rs.find(QStringLiteral("Joukkue"), asked), !found.isEmpty());
    if (found.isEmpty()) {
        QVERIFY(rs.eof());
    } else {
        QCOMPARE(rs.field(QStringLiteral("Joukkue")).toText(), found);
    }
    // The database compares the same way.
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Joukkueet WHERE Joukkue = ?"), {asked}),
             qint64(found.isEmpty() ? 0 : 1));
}

void TestDatabase::findFromCurrentAndByNumber()
{
    fixture::Environment env;
    const qint16 l1 = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 l2 = env.addLeague(QStringLiteral("Mestis"));
    const qint16 first = env.addTeam(l1, QStringLiteral("Kärpät"));
    env.addTeam(l1, QStringLiteral("Ilves"));
    const qint16 second = env.addTeam(l2, QStringLiteral("KÄRPÄT"));
    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Joukkueet ORDER BY Joukkue_Id"));
    // The field name is matched regardless of case, like the value, and the search starts from the
    // first row.
    QVERIFY(rs.find(QStringLiteral("joukkue"), QStringLiteral("kärpät")));
    QCOMPARE(rs.field(QStringLiteral("Joukkue_Id")).toInt16(), first);
    rs.moveNext();
    // With true the search starts at the current row, Ilves, so it passes the first Kärpät and
    // finds KÄRPÄT of the other league.
    QVERIFY(rs.find(QStringLiteral("Joukkue"), QStringLiteral("kärpät"), true));
    QCOMPARE(rs.field(QStringLiteral("Joukkue_Id")).toInt16(), second);
    rs.moveNext();
    // From past the last row the search finds nothing and leaves the recordset at eof.
    QVERIFY(!rs.find(QStringLiteral("Joukkue"), QStringLiteral("kärpät"), true));
    QVERIFY(rs.eof());
    // Without the flag the search starts again from the first row, although the recordset was at
    // eof.
    QVERIFY(rs.find(QStringLiteral("Joukkuelista_Id"), l2));
    QCOMPARE(rs.field(QStringLiteral("Joukkue")).toText(), QStringLiteral("KÄRPÄT"));
    // A qint64 matches the stored number. An absent value returns false, and an unknown field name
    // throws.
    QVERIFY(rs.find(QStringLiteral("Joukkue_Id"), qint64(first)));
    QCOMPARE(rs.field(QStringLiteral("Joukkue")).toText(), QStringLiteral("Kärpät"));
    QVERIFY(!rs.find(QStringLiteral("Joukkue_Id"), 999));
    QVERIFY_THROWS_EXCEPTION(db::DbError, rs.find(QStringLiteral("EiOle"), 1));
}

void TestDatabase::writtenValuesAsStored_data()
{
    // Each value is written through a recordset into the named column of Joukkueet. The storage
    // class and value found in the table are given with it.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("storedType");
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("null QString is empty text")
        << "Kaupunki" << QVariant(QString()) << "text" << QVariant(QString(QLatin1String("")));
    QTest::newRow("invalid is NULL") << "Kaupunki" << QVariant() << "null" << QVariant();
    QTest::newRow("true is -1") << "PerustamisVuosi" << QVariant(true) << "integer" << QVariant(qint64(-1));
    QTest::newRow("false is 0") << "PerustamisVuosi" << QVariant(false) << "integer" << QVariant(qint64(0));
    QTest::newRow("apostrophe") << "Joukkue" << QVariant(QStringLiteral("O'Neil")) << "text"
                                << QVariant(QStringLiteral("O'Neil"));
    // Doubled apostrophes are stored exactly as given, neither collapsed nor escaped again.
    QTest::newRow("two apostrophes") << "Valmentaja" << QVariant(QStringLiteral("D'Arcy O''Brien")) << "text"
                                     << QVariant(QStringLiteral("D'Arcy O''Brien"));
    // Text digits written to an INTEGER column are stored as the integer 4200.
    QTest::newRow("text digits in INTEGER")
        << "Kapasiteetti" << QVariant(QStringLiteral("4200")) << "integer" << QVariant(qint64(4200));
}

void TestDatabase::writtenValuesAsStored()
{
    QFETCH(QString, column);
    QFETCH(QVariant, value);
    QFETCH(QString, storedType);
    QFETCH(QVariant, stored);
    fixture::Environment env;
    const qint16 league = env.addLeague(QStringLiteral("SM-liiga"));
    const QString select = QStringLiteral("SELECT typeof(%1), %1 FROM Joukkueet").arg(column);

    // Through a new row...
    {
        db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Joukkueet"));
        rs.addNew();
        rs.setValue(QStringLiteral("Joukkuelista_Id"), league);
        rs.setValue(column, value);
        rs.update();
        // After update the field shows the value as stored, not as given, so a null QString
        // already reads as empty text here.
        QCOMPARE(rs.field(column).value(), stored);
    }
    auto rows = env.db().query(select).rows;
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].value(0).toString(), storedType);
    QCOMPARE(rows[0].value(1), stored);

    // ...and through a change of an existing one.
    env.db().execute(QStringLiteral("UPDATE Joukkueet SET %1 = 1").arg(column));
    {
        db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Joukkueet"));
        rs.setValue(column, value);
        rs.update();
    }
    rows = env.db().query(select).rows;
    QCOMPARE(rows[0].value(0).toString(), storedType);
    QCOMPARE(rows[0].value(1), stored);
}

// ---------------------------------------------------------------------------------------------
// Units of work

void TestDatabase::transactionCommitOrNot_data()
{
    // The three ends of a unit: commit, leaving its scope, and an exception thrown inside it.
    QTest::addColumn<QString>("end");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("commit") << "commit" << QStringList{QStringLiteral("A"), QStringLiteral("B")};
    QTest::newRow("out of scope") << "scope" << QStringList{};
    QTest::newRow("exception") << "throw" << QStringList{};
}

void TestDatabase::transactionCommitOrNot()
{
    QFETCH(QString, end);
    QFETCH(QStringList, expected);
    fixture::ProgramFolder folder;
    {
        auto c = folder.connect();
        try {
            // Creating a Transaction opens one unit, and unitDepth counts open units.
            db::Transaction tx(*c);
            QCOMPARE(c->unitDepth(), 1);
            addLeague(*c, QStringLiteral("A"));
            addLeague(*c, QStringLiteral("B"));
            // The NOT NULL insert throws. The Transaction is destroyed while the exception leaves
            // the try block, before the catch runs.
            if (end == QLatin1String("throw"))
                c->execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi) VALUES (NULL)"));
            if (end == QLatin1String("commit"))
                tx.commit();
        } catch (const db::DbError&) {
            QCOMPARE(end, QStringLiteral("throw"));
        }
        // Whichever way the block ended, no unit remains open, and only a commit kept A and B.
        QCOMPARE(c->unitDepth(), 0);
        QCOMPARE(leagueNames(*c), expected);
    }
    // What was committed is in the file.
    auto again = folder.connect();
    QCOMPARE(leagueNames(*again), expected);
}

void TestDatabase::nestedTransactions_data()
{
    // An inner unit's rows last only if every enclosing unit commits too. A rolled-back unit drops
    // its own rows and those of the units inside it. Example: middle rolled back with inner
    // committed keeps only A and D.
    QTest::addColumn<bool>("outer");
    QTest::addColumn<bool>("middle");
    QTest::addColumn<bool>("inner");
    QTest::addColumn<QStringList>("expected");
    const QString a = QStringLiteral("A"), b = QStringLiteral("B"), c = QStringLiteral("C"), d = QStringLiteral("D");
    QTest::newRow("all commit") << true << true << true << QStringList{a, b, c, d};
    QTest::newRow("inner rolled back") << true << true << false << QStringList{a, b, d};
    QTest::newRow("middle rolled back") << true << false << true << QStringList{a, d};
    QTest::newRow("only outer commits") << true << false << false << QStringList{a, d};
    QTest::newRow("outer rolled back") << false << true << true << QStringList{};
    QTest::newRow("none commit") << false << false << false << QStringList{};
}

void TestDatabase::nestedTransactions()
{
    QFETCH(bool, outer);
    QFETCH(bool, middle);
    QFETCH(bool, inner);
    QFETCH(QStringList, expected);
    fixture::ProgramFolder folder;
    {
        auto c = folder.connect();
        {
            db::Transaction t1(*c);
            addLeague(*c, QStringLiteral("A"));
            {
                db::Transaction t2(*c);
                addLeague(*c, QStringLiteral("B"));
                {
                    db::Transaction t3(*c);
                    // Three nested Transactions give a depth of 3.
                    QCOMPARE(c->unitDepth(), 3);
                    addLeague(*c, QStringLiteral("C"));
                    if (inner)
                        t3.commit();
                }
                if (middle)
                    t2.commit();
            }
            // The outer unit goes on after its inner ones ended either way.
            addLeague(*c, QStringLiteral("D"));
            if (outer)
                t1.commit();
        }
        QCOMPARE(c->unitDepth(), 0);
        QCOMPARE(leagueNames(*c), expected);
    }
    auto again = folder.connect();
    QCOMPARE(leagueNames(*again), expected);
}

void TestDatabase::openUnitIsInvisibleToOthers()
{
    fixture::ProgramFolder folder;
    // Two connections on the same folder. The reader sees 0 leagues while the writer's unit is
    // open, though the writer sees its own 1.
    auto writer = folder.connect();
    auto reader = folder.connect();
    const QString count = QStringLiteral("SELECT count(*) FROM Liigat");
    {
        db::Transaction tx(*writer);
        addLeague(*writer, QStringLiteral("A"));
        QCOMPARE(writer->query(count).rows.value(0).value(0), QVariant(qint64(1)));
        QCOMPARE(reader->query(count).rows.value(0).value(0), QVariant(qint64(0)));
        tx.commit();
    }
    QCOMPARE(reader->query(count).rows.value(0).value(0), QVariant(qint64(1)));
    // Outside a unit every statement is written at once.
    addLeague(*writer, QStringLiteral("B"));
    QCOMPARE(reader->query(count).rows.value(0).value(0), QVariant(qint64(2)));
}

void TestDatabase::failedCommitIsRolledBack()
{
    // A commit can fail (here a deferred constraint, in life a locked or full disk). The unit
    // must then still be open for the Transaction to roll back, not left half-done.
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    // Foreign keys are switched on for this connection only. A deferred reference is checked at
    // commit, not at the insert.
    c->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    c->execute(QStringLiteral("CREATE TEMP TABLE Vanhempi (Id INTEGER PRIMARY KEY)"));
    c->execute(QStringLiteral(
        "CREATE TEMP TABLE Lapsi (VanhempiId INTEGER REFERENCES Vanhempi (Id) DEFERRABLE INITIALLY DEFERRED)"));
    const auto e = failureOf([&] {
        db::Transaction tx(*c);
        addLeague(*c, QStringLiteral("A"));
        // Row 99 has no parent. The insert succeeds, and the failure comes only from tx.commit.
        c->execute(QStringLiteral("INSERT INTO Lapsi VALUES (99)"));
        tx.commit();
    });
    QVERIFY(e);
    QVERIFY2(e->description().contains(QLatin1String("FOREIGN KEY constraint failed")), qPrintable(e->description()));
    // After the failed commit no unit is open, and both the league A and the child row are gone.
    QCOMPARE(c->unitDepth(), 0);
    QCOMPARE(leagueNames(*c), QStringList{});
    QCOMPARE(c->query(QStringLiteral("SELECT count(*) FROM Lapsi")).rows.value(0).value(0), QVariant(qint64(0)));
    // The connection works normally afterwards.
    {
        db::Transaction tx(*c);
        addLeague(*c, QStringLiteral("B"));
        tx.commit();
    }
    // A second connection sees only B, so the later unit was written to the file.
    auto other = folder.connect();
    QCOMPARE(leagueNames(*other), QStringList{QStringLiteral("B")});
}

// ---------------------------------------------------------------------------------------------
// The delivered indexes

void TestDatabase::standingQueriesUseTheIndexes_data()
{
    QTest::addColumn<QString>("sql");
    // Each row gives a standing query and the index names its plan must use.
    QTest::addColumn<QStringList>("indexes"); // the indexes the plan searches, in its order
    QTest::newRow("team lookup by name")
        << QStringLiteral("SELECT Joukkue_Id FROM Joukkueet WHERE Joukkue = 'HPK' AND Joukkuelista_Id = 1")
        << QStringList{QStringLiteral("Joukkueet_Liiga")};
    QTest::newRow("teams of a league") << QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkuelista_Id = 1")
                                       << QStringList{QStringLiteral("Joukkueet_Liiga")};
    QTest::newRow("matches of two leagues, newest first")
        << QStringLiteral("SELECT Peli_Id FROM Ottelut WHERE Kotijoukkuelista_Id = 1 AND Vierasjoukkuelista_Id = 1 "
                          "ORDER BY TapahtumaAika DESC, Peli_Id DESC")
        << QStringList{QStringLiteral("Ottelut_Liigat")};
    QTest::newRow("home matches of a team, newest first")
        << QStringLiteral("SELECT * FROM Ottelut WHERE Kotijoukkue_Id = 3 ORDER BY TapahtumaAika DESC, Peli_Id DESC")
        << QStringList{QStringLiteral("Ottelut_Koti")};
    QTest::newRow("away matches of a team, newest first")
        << QStringLiteral("SELECT * FROM Ottelut WHERE Vierasjoukkue_Id = 3 ORDER BY TapahtumaAika DESC")
        << QStringList{QStringLiteral("Ottelut_Vieras")};
    // With an OR over two columns the plan searches two indexes, one for each side.
    QTest::newRow("a team's matches for its deletion")
        << QStringLiteral("SELECT Peli_Id FROM Ottelut WHERE Kotijoukkue_Id = 3 OR Vierasjoukkue_Id = 3")
        << QStringList{QStringLiteral("Ottelut_Koti"), QStringLiteral("Ottelut_Vieras")};
    QTest::newRow("statistics row") << QStringLiteral(
                                           "SELECT Ottelut FROM Tiedot WHERE Joukkuelista_Id = 1 AND Joukkue_Id = 2")
                                    << QStringList{QStringLiteral("Tiedot_Liiga_Joukkue")};
}

void TestDatabase::standingQueriesUseTheIndexes()
{
    QFETCH(QString, sql);
    QFETCH(QStringList, indexes);
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    // It takes the index name from a plan step that reads "USING INDEX name" or "USING COVERING
    // INDEX name".
    static const QRegularExpression search(QStringLiteral("USING (COVERING )?INDEX (\\w+)"));
    QStringList steps;
    // The fourth column of EXPLAIN QUERY PLAN is the text of a step. The steps are joined with
    // '|', so one global match walks all of them in plan order.
    for (const auto& row : c->query(QStringLiteral("EXPLAIN QUERY PLAN ") + sql).rows)
        steps << row.value(3).toString();
    QStringList used;
    for (auto it = search.globalMatch(steps.join(QLatin1Char('|'))); it.hasNext();)
        used << it.next().captured(2);
    QCOMPARE(used, indexes);
    // The index gives the order: no sort step.
    QCOMPARE(steps.filter(QStringLiteral("TEMP B-TREE")), QStringList());
}

void TestDatabase::noIndexOnANameColumn()
{
    // Other tools see the built-in NOCASE: an index on a name column would sort differently there.
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    QStringList columns;
    // "sql IS NOT NULL" leaves out the indexes SQLite makes itself for keys and constraints. The
    // third column of index_info is the column name, so each entry reads index.column.
    for (const auto& index :
         c->query(
              QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name"))
             .rows)
        for (const auto& col : c->query(QStringLiteral("PRAGMA index_info('%1')").arg(index.value(0).toString())).rows)
            columns << index.value(0).toString() + QLatin1Char('.') + col.value(2).toString();
    // The expected list goes by index name, then by the column order inside each index. None of
    // these columns holds a name.
    QCOMPARE(columns,
             (QStringList{
                 QStringLiteral("Joukkueet_Liiga.Joukkuelista_Id"), QStringLiteral("Ottelut_Koti.Kotijoukkue_Id"),
                 QStringLiteral("Ottelut_Koti.TapahtumaAika"), QStringLiteral("Ottelut_Liigat.Kotijoukkuelista_Id"),
                 QStringLiteral("Ottelut_Liigat.Vierasjoukkuelista_Id"), QStringLiteral("Ottelut_Liigat.TapahtumaAika"),
                 QStringLiteral("Ottelut_Vieras.Vierasjoukkue_Id"), QStringLiteral("Ottelut_Vieras.TapahtumaAika"),
                 QStringLiteral("Tiedot_Liiga_Joukkue.Joukkuelista_Id"),
                 QStringLiteral("Tiedot_Liiga_Joukkue.Joukkue_Id")}));
}

void TestDatabase::datesAsStoredAndOtherForms_data()
{
    // A stored value and the QDateTime toDateTime must give. An invalid QDateTime means the text
    // is refused.
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QDateTime>("read");
    QTest::newRow("stored form") << QVariant(QStringLiteral("2026-01-17 18:30:05"))
                                 << QDateTime(QDate(2026, 1, 17), QTime(18, 30, 5));
    QTest::newRow("leap day, midnight") << QVariant(QStringLiteral("2024-02-29 00:00:00"))
                                        << QDateTime(QDate(2024, 2, 29), QTime(0, 0));
    QTest::newRow("last second of a year")
        << QVariant(QStringLiteral("1999-12-31 23:59:59")) << QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59));
    // The ISO form with T is accepted as well as the stored form with a blank, and a date alone
    // reads as midnight.
    QTest::newRow("ISO form with T") << QVariant(QStringLiteral("2026-01-17T18:30:05"))
                                     << QDateTime(QDate(2026, 1, 17), QTime(18, 30, 5));
    QTest::newRow("date alone") << QVariant(QStringLiteral("2026-01-17")) << QDateTime(QDate(2026, 1, 17), QTime(0, 0));
    // A day that does not exist, an hour past 23, a letter or a sign among the digits, NULL, and
    // empty text all give an invalid QDateTime.
    QTest::newRow("no such day") << QVariant(QStringLiteral("2026-02-30 10:00:00")) << QDateTime();
    QTest::newRow("no such hour") << QVariant(QStringLiteral("2026-02-03 25:00:00")) << QDateTime();
    QTest::newRow("a letter among the digits") << QVariant(QStringLiteral("2026-0a-03 10:00:00")) << QDateTime();
    QTest::newRow("a sign among the digits") << QVariant(QStringLiteral("2026-+1-03 10:00:00")) << QDateTime();
    QTest::newRow("Null") << QVariant() << QDateTime();
    QTest::newRow("empty") << QVariant(QStringLiteral("")) << QDateTime();
}

void TestDatabase::datesAsStoredAndOtherForms()
{
    QFETCH(QVariant, stored);
    QFETCH(QDateTime, read);
    // The Field is built directly from a value, so the parsing is tested without a database.
    const db::Field f(QStringLiteral("TapahtumaAika"), stored, QStringLiteral("test"));
    QCOMPARE(f.toDateTime(), read);
    QCOMPARE(f.toDateTime().isValid(), read.isValid());
}

void TestDatabase::longValueAfterManyRows_data()
{
    QTest::addColumn<QString>("column");
    // Row 149 holds the number 149. A text column gives it back as "149", a number column as the
    // integer 149.
    QTest::addColumn<QVariant>("short149"); // the value 149 as the column gives it back
    QTest::newRow("text column") << QStringLiteral("Kommentit") << QVariant(QStringLiteral("149"));
    QTest::newRow("number column holding text") << QStringLiteral("Kotimaalit") << QVariant(qint64(149));
}

void TestDatabase::longValueAfterManyRows()
{
    QFETCH(QString, column);
    QFETCH(QVariant, short149);
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    // 5 characters repeated 300 times make 1500 characters, most of them taking more than one
    // byte.
    const QString pitka = QStringLiteral("äöå€x").repeated(300);
    {
        db::Transaction tx(*c);
        // 200 rows in one unit. Row 150 gets the long text in the column under test and every
        // other row the number i. Vierasmaalit gets i in every row, to show later values are not
        // shifted.
        for (int i = 0; i < 200; ++i)
            c->execute(QStringLiteral("INSERT INTO Ottelut (%1, Vierasmaalit) VALUES (?, ?)").arg(column),
                       {i == 150 ? QVariant(pitka) : QVariant(qint64(i)), i});
        tx.commit();
    }
    const QString sql = QStringLiteral("SELECT %1, Vierasmaalit FROM Ottelut ORDER BY Peli_Id").arg(column);
    const auto rs = c->query(sql);
    QCOMPARE(rs.rows.size(), 200);
    // Checked around the long value: the row itself, the one before it, and the last row's second
    // column.
    QCOMPARE(rs.rows[150].value(0), QVariant(pitka));
    QCOMPARE(rs.rows[149].value(0), short149);
    QCOMPARE(rs.rows[199].value(1), QVariant(qint64(199)));
    // A streamed read gives the same rows, the long value whole and the rows after it unshifted.
    QList<QVector<QVariant>> streamed;
    // Returning true asks for the next row. The streamed rows must equal the whole result read at
    // once.
    c->forEachRow(sql, {}, [&](const db::Row& r) {
        streamed.push_back({r.value(0), r.value(1)});
        return true;
    });
    QCOMPARE(streamed, rs.rows);
    // So does a recordset, which reads the whole result again when the long value does not fit.
    QList<QVector<QVariant>> kept;
    for (db::Recordset r(*c, sql); !r.eof(); r.moveNext())
        kept.push_back({r.value(0), r.value(1)});
    QCOMPARE(kept, rs.rows);
}

void TestDatabase::numbersInANumberColumn_data()
{
    QTest::addColumn<QString>("sqlValue");
    QTest::addColumn<QVariant>("read");
    // Each row gives an SQL literal written into Kotimaalit and the value read back.
    QTest::newRow("zero") << QStringLiteral("0") << QVariant(qint64(0));
    QTest::newRow("negative") << QStringLiteral("-12") << QVariant(qint64(-12));
    // The ends of the qint64 range read back exactly.
    QTest::newRow("largest") << QStringLiteral("9223372036854775807") << QVariant(std::numeric_limits<qint64>::max());
    QTest::newRow("smallest") << QStringLiteral("-9223372036854775808") << QVariant(std::numeric_limits<qint64>::min());
    QTest::newRow("real") << QStringLiteral("2.5") << QVariant(2.5);
    // Quoted values with a leading zero, a sign, minus zero or letters read back as the exact text
    // written.
    QTest::newRow("text with a leading zero") << QStringLiteral("'007'") << QVariant(QStringLiteral("007"));
    QTest::newRow("text with a sign") << QStringLiteral("'+5'") << QVariant(QStringLiteral("+5"));
    QTest::newRow("text minus zero") << QStringLiteral("'-0'") << QVariant(QStringLiteral("-0"));
    QTest::newRow("text of letters") << QStringLiteral("'abc'") << QVariant(QStringLiteral("abc"));
}

void TestDatabase::numbersInANumberColumn()
{
    QFETCH(QString, sqlValue);
    QFETCH(QVariant, read);
    fixture::ProgramFolder folder;
    auto c = folder.connect();
    // The value is placed in the SQL text as a literal, not bound, so the column's own handling of
    // the literal decides what is stored.
    c->execute(QStringLiteral("INSERT INTO Ottelut (Kotimaalit) VALUES (%1)").arg(sqlValue));
    const auto rs = c->query(QStringLiteral("SELECT Kotimaalit FROM Ottelut"));
    QCOMPARE(rs.rows.value(0).value(0), read);
    QVariant streamed;
    // The streamed read must give the same value as the whole-result query.
    c->forEachRow(QStringLiteral("SELECT Kotimaalit FROM Ottelut"), {}, [&](const db::Row& r) {
        streamed = r.value(0);
        return true;
    });
    QCOMPARE(streamed, read);
    // A recordset keeps what the query gives, of the same type.
    const db::Recordset r(*c, QStringLiteral("SELECT Kotimaalit FROM Ottelut"));
    // The recordset must give the same type as the query as well as an equal value.
    QCOMPARE(r.value(0).typeId(), rs.rows.value(0).value(0).typeId());
    QCOMPARE(r.value(0), read);
}

QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
