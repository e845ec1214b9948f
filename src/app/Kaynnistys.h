#pragma once
// The start-up road up to the main window: connection mode, the data source file, the key, the
// one connection, the version check and the settings load, with the start-up's message boxes.
#include "core/basVersalo.h"

#include <functional>

namespace kaynnistys {

// The 13 lines of the data source file for a program folder (no trailing slash), without ends.
QStringList dsnRivit(const QString& kansio);
// Writes Versalo.dsn when it is missing; an existing file is left as it is. A folder that cannot
// be written gives no message: the connection string carries what the connect needs.
bool kirjoitaDsnJosPuuttuu(const QString& kansio);

// The connection of the mode, not yet opened.
std::unique_ptr<db::Connection> luoYhteys(bool odbc, const QString& kansio);

// Reads the key file and gives the key to the connection hook. A missing or ill-formed file
// throws the wrong-key failure, and a file that others than its owner can read or write throws
// KeyFileExposed, both naming the file, never its content.
void asetaAvain(const QString& avaintiedosto);

// Opens the connection and checks that SQLCipher serves it.
void avaa(db::Connection& c);

// The database version that a program version needs; "" when the program version is unknown.
QString vaadittuKantaversio(const QString& ohjelmanVersio);

// The version check on the open connection. A missing version table throws NoSuchTable.
bool TarkistaKantaversio(basVersalo& bas);

// The whole road. naytaPaaikkuna loads and shows the main window (steps 10 and 11). Returns true
// when the main window is shown, false when the start-up ended the program.
bool Main(basVersalo& bas, const QString& kansio, const QString& avaintiedosto,
          const std::function<void()>& naytaPaaikkuna);

} // namespace kaynnistys
