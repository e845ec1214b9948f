/*
 * Locates, checks, reads and creates the database key file, and finds the program folder.
 * keyFilePath and programFolder take an environment override first and fall back to standard
 * places. readKeyFile accepts a file only when its trimmed content passes isWellFormedKey, and
 * createKeyFile writes a new key of that same form with the owner-only mode. keyFileIsPrivate
 * looks at the file's mode bits alone.
 */
#include "KeyFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <sys/stat.h>

namespace platform {

QString keyFilePath()
{
    const QString over = qEnvironmentVariable("TARVANTI_KEY_FILE");
    if (!over.isEmpty())
        return over;
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty())
        config = QDir::homePath() + QStringLiteral("/.config");
    return config + QStringLiteral("/tarvanti/tietokanta.avain");
}

bool isWellFormedKey(const QByteArray& key)
{
    // Exactly 20 characters, each 0-9 or upper-case A-F; a lower-case a fails.
    if (key.size() != 20)
        return false;
    for (char c : key)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F')))
            return false;
    return true;
}

bool keyFileIsPrivate(const QString& path)
{
    struct stat st { };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return true;
    // Only the group and other read and write bits count; execute bits and the owner are not
    // checked.
    return (st.st_mode & (S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH)) == 0;
}

std::optional<QByteArray> readKeyFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // At most 64 bytes are read, and trimming drops the trailing newline that createKeyFile
    // writes.
    const QByteArray key = f.read(64).trimmed();
    if (!isWellFormedKey(key))
        return std::nullopt;
    return key;
}

bool createKeyFile(const QString& path)
{
    const QFileInfo info(path);
    // Only the folders made here get the owner-only mode: an existing folder (the home folder,
    // the system's temporary folder) is never changed.
    const mode_t before = ::umask(077);
    const bool made = QDir().mkpath(info.absolutePath());
    ::umask(before);
    if (!made)
        return false;
    QByteArray key;
    auto* rng = QRandomGenerator::system();
    static const char hex[] = "0123456789ABCDEF";
    for (int i = 0; i < 20; ++i)
        key.append(hex[rng->bounded(16)]);
    QFile f(path);
    const mode_t old = ::umask(077);
    // NewOnly makes the open fail when the file exists, so an existing key is never overwritten.
    const bool opened = f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    ::umask(old);
    if (!opened)
        return false;
    const bool ok = f.write(key + '\n') == key.size() + 1;
    f.close();
    ::chmod(QFile::encodeName(path).constData(), 0600);
    return ok;
}

QString programFolder()
{
    QString p = qEnvironmentVariable("TARVANTI_PROGRAM_DIR");
    if (p.isEmpty())
        p = QCoreApplication::applicationDirPath();
    p = QDir::cleanPath(QDir(p).absolutePath());
    // cleanPath leaves a trailing slash only on the root "/", which the size check keeps.
    while (p.size() > 1 && p.endsWith(QLatin1Char('/')))
        p.chop(1);
    return p;
}

} // namespace platform
