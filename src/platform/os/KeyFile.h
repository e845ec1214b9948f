#pragma once
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

// The per-installation database key: 20 upper-case hexadecimal digits in a file of mode 0600,
// outside the program folder. Its content is never shown or logged.
QString keyFilePath(); // TARVANTI_KEY_FILE, else $XDG_CONFIG_HOME/tarvanti/tietokanta.avain
std::optional<QByteArray> readKeyFile(const QString& path); // nullopt when missing, unreadable or ill-formed
bool isWellFormedKey(const QByteArray& key);
// True when the file's group and others can neither read nor write it. A file that is missing
// counts as private: the read then tells that it is missing.
bool keyFileIsPrivate(const QString& path);
// Makes a new key file from the system's random source. A missing folder is made for the owner
// alone; an existing one keeps its mode. False when it fails.
bool createKeyFile(const QString& path);

// The program folder: TARVANTI_PROGRAM_DIR, else the executable's folder. No trailing slash.
QString programFolder();

} // namespace platform
