/*
 * Creates a new SQLCipher-keyed database from the schema text and removes the file again if any
 * step fails. luoTietokanta builds the file path from the program folder and ensures that a key
 * file exists. It then hands the key read from that file to luoTietokantaAvaimella. That function
 * installs the key, opens the file with create rights, and checks that the handle reports a cipher
 * version. It then runs the whole schema and switches the journal to write-ahead logging.
 */
#include "TietokannanLuonti.h"

#include "platform/db/KeyHook.h"
#include "platform/os/KeyFile.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

const char* tarvantiSchemaSql();

namespace schema {

const char* schemaSql()
{
    return tarvantiSchemaSql();
}

LuontiTulos luoTietokantaAvaimella(const QString& databasePath, const QByteArray& key)
{
    // The existence check runs before the key is installed or any file is touched, so an existing
    // database is never opened or keyed here.
    if (QFileInfo::exists(databasePath))
        return {false, QStringLiteral("Tietokanta on jo olemassa: %1").arg(databasePath)};
    if (!QDir().mkpath(QFileInfo(databasePath).absolutePath()))
        return {false, QStringLiteral("Kansiota ei voitu luoda: %1").arg(QFileInfo(databasePath).absolutePath())};
    db::installConnectionHook();
    // The key is set before sqlite3_open_v2, so it is already in place when the new connection is
    // made.
    db::setDatabaseKey(key);
    sqlite3* h = nullptr;
    const QByteArray path = databasePath.toUtf8();
    int rc = sqlite3_open_v2(path.constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    QString error;
    if (rc == SQLITE_OK && db::cipherVersionOf(h).isEmpty())
        error = QStringLiteral("SQLCipher ei ole käytössä");
    if (rc == SQLITE_OK && error.isEmpty()) {
        char* msg = nullptr;
        // The schema runs inside one BEGIN/COMMIT. sqlite3_exec stops at the first failing
        // statement, so COMMIT is never reached and the file is removed below.
        const QByteArray sql = QByteArray("BEGIN;\n") + schemaSql() + "\nCOMMIT;";
        rc = sqlite3_exec(h, sql.constData(), nullptr, nullptr, &msg);
        if (rc != SQLITE_OK)
            error = QString::fromUtf8(msg ? msg : sqlite3_errstr(rc));
        sqlite3_free(msg);
        // Write-ahead logging stays with the file, so both connection modes use it. With the full
        // sync that every connection sets, a commit is one sync of the log instead of the
        // rollback journal's several, and a stored match still survives a power cut.
        if (error.isEmpty()) {
            msg = nullptr;
            rc = sqlite3_exec(h, "PRAGMA journal_mode = WAL", nullptr, nullptr, &msg);
            if (rc != SQLITE_OK)
                error = QString::fromUtf8(msg ? msg : sqlite3_errstr(rc));
            sqlite3_free(msg);
        }
    } else if (error.isEmpty()) {
        error = QString::fromUtf8(h ? sqlite3_errmsg(h) : sqlite3_errstr(rc));
    }
    // sqlite3_open_v2 can return a handle even when it fails, so the handle is closed on every
    // path. Closing a null handle is a no-op in SQLite.
    sqlite3_close(h);
    if (!error.isEmpty()) {
        // The file is closed before it is removed, so a half-made or unencrypted file is not left
        // behind to block the next attempt.
        QFile::remove(databasePath);
        return {false, error};
    }
    // Only the owner may read and write the finished file.
    QFile::setPermissions(databasePath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return {true, {}};
}

LuontiTulos luoTietokanta(const QString& programFolder, const QString& keyFilePath)
{
    const QString dbPath = programFolder + QStringLiteral("/Data/Versalo.mdb");
    if (QFileInfo::exists(dbPath))
        return {false, QStringLiteral("Tietokanta on jo olemassa: %1").arg(dbPath)};
    // An existing key file is reused. A new one is made only when it is missing. The database
    // check above comes first, so no key file is created for a database that already exists.
    if (!QFileInfo::exists(keyFilePath) && !platform::createKeyFile(keyFilePath))
        return {false, QStringLiteral("Avaintiedostoa ei voitu luoda: %1").arg(keyFilePath)};
    const auto key = platform::readKeyFile(keyFilePath);
    if (!key)
        return {false, QStringLiteral("tietokannan avaintiedosto puuttuu tai on virheellinen: %1").arg(keyFilePath)};
    return luoTietokantaAvaimella(dbPath, *key);
}

} // namespace schema
