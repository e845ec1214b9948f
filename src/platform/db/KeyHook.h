#pragma once
#include <QByteArray>
#include <QString>

namespace db {

// Every SQLite connection the process opens (our own and the ODBC driver's, which binds to the
// SQLCipher library that the program links) is keyed and given the Finnish case-insensitive
// collation in place of NOCASE by one auto-extension hook. The key never stands in SQL text.
void installConnectionHook();

// Sets the key that the hook applies from the next connection on. An empty key leaves new
// connections unkeyed, which makes an encrypted file unreadable (the wrong-key case).
void setDatabaseKey(const QByteArray& key);

// The comparison the database uses for names: Finnish order, letter case ignored.
int compareNames(const QString& a, const QString& b);
bool namesEqual(const QString& a, const QString& b);

// SQLCipher's version on an open handle ("" when the library is plain SQLite).
QString cipherVersionOf(void* sqliteHandle);

} // namespace db
