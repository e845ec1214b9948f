#pragma once
#include <QByteArray>
#include <QString>

// Makes the delivered database Data/Versalo.mdb in a program folder from the schema, keyed with
// the installation's key. It never overwrites an existing database.
//
// The file is written with SQLCipher 3 (Debian 12's library, v3 cipher defaults). A move to
// SQLCipher 4 must open existing files with PRAGMA cipher_compatibility = 3 or migrate them.
namespace schema {

const char* schemaSql();

struct LuontiTulos {
    bool ok = false;
    QString viesti; // what went wrong; never holds the key
};

// Makes the key file first when it is missing.
LuontiTulos luoTietokanta(const QString& programFolder, const QString& keyFilePath);

// The same with a given key (test fixtures); the database file path is given whole.
LuontiTulos luoTietokantaAvaimella(const QString& databasePath, const QByteArray& key);

} // namespace schema
