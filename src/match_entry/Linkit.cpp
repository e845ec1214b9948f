/*
 * Reads and stores the link addresses kept in table Linkit by Linkki_Id. Checks that a typed
 * address is an http or https page, and opens such an address in the program the shell names for
 * text/html. Opening writes a small scratch page in the program folder's temp directory and
 * removes it before returning, whatever the result.
 */
#include "Linkit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>
#include <QUrl>

#include <cstdio>

namespace match_entry {

QStringList lueLinkit(db::Connection& db)
{
    const db::ResultSet rs = db.query(QStringLiteral("SELECT Linkki FROM Linkit ORDER BY Linkki_Id"));
    QStringList l;
    for (const auto& rivi : rs.rows) {
        // Stops after six rows, however many the table holds.
        if (l.size() == 6)
            break;
        l << (rivi.value(0).isNull() ? QString() : rivi.value(0).toString());
    }
    return l;
}

QString lueLinkki(db::Connection& db, qint16 n)
{
    const auto linkki = db.scalarIfAny(QStringLiteral("SELECT Linkki FROM Linkit WHERE Linkki_Id = ?"), {n});
    if (!linkki || linkki->isNull())
        return QString();
    return linkki->value().toString();
}

void tallennaLinkki(db::Connection& db, qint16 n, const QString& osoite)
{
    const qint64 muutettu = db.execute(QStringLiteral("UPDATE Linkit SET Linkki = ? WHERE Linkki_Id = ?"),
                                       {osoite.isNull() ? QString(QLatin1String("")) : osoite, n});
    // Any changed-row count other than one is an error; 0 means no row has that identifier.
    if (muutettu != 1)
        throw db::DbError(QStringLiteral("Linkkiä %1 ei löytynyt.").arg(n), db.sourceName());
}

std::optional<QString> selainosoite(const QString& osoite)
{
    QString s = osoite.trimmed();
    if (s.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
        s.prepend(QStringLiteral("http://"));
    const QUrl url(s, QUrl::TolerantMode);
    if (!url.isValid())
        return std::nullopt;
    const QString skeema = url.scheme().toLower();
    // An address without a host, such as "http:page", is refused as well.
    if ((skeema != QLatin1String("http") && skeema != QLatin1String("https")) || url.host().isEmpty())
        return std::nullopt;
    return s;
}

LinkinAvaus avaaLinkki(const QString& osoite, const QString& ohjelmanKansio, platform::Shell& shell,
                       platform::ProcessLauncher& prosessit)
{
    const QString temp = ohjelmanKansio + QStringLiteral("/temp");
    // If the folder cannot be made, opening the scratch file fails and the writing is skipped.
    QDir().mkpath(temp);
    const QString tyotiedosto = temp + QStringLiteral("/temphtm.HTM");
    {
        // Written as a new file of its own and renamed over the old name: a link left there (to
        // any file at all) is replaced, never followed and written through.
        QTemporaryFile f(temp + QStringLiteral("/temphtm.XXXXXX"));
        if (f.open()) {
            f.write("\"<HTML> <\\HTML>\"\r\n");
            f.close();
            // The file survives its QTemporaryFile only when the rename succeeded; otherwise it is
            // removed as f goes out of scope.
            if (::rename(QFile::encodeName(f.fileName()).constData(), QFile::encodeName(tyotiedosto).constData()) == 0)
                f.setAutoRemove(false);
        }
    }
    LinkinAvaus tulos = LinkinAvaus::EiAvautunut;
    // With no registered program the result is EiSelainta, even for an address that would be
    // refused.
    const QString ohjelma = shell.programFor(QStringLiteral("text/html")).trimmed();
    if (ohjelma.isEmpty()) {
        tulos = LinkinAvaus::EiSelainta;
    } else if (const auto url = selainosoite(osoite)) {
        if (prosessit.startDetached(ohjelma, {*url}))
            tulos = LinkinAvaus::Avattu;
    }
    // Removed whatever the outcome.
    QFile::remove(tyotiedosto);
    return tulos;
}

} // namespace match_entry
