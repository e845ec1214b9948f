#pragma once
// The six result links of the add-match window: kept in table Linkit, opened in the program
// registered for web pages.
#include "platform/Seams.h"
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace match_entry {

// The addresses of the rows of Linkit in Linkki_Id order, at most six; Null reads as "".
QStringList lueLinkit(db::Connection& db);
// Link n's address; "" when the row is missing or holds Null.
QString lueLinkki(db::Connection& db, qint16 n);
// Stores link n's address as given. Throws DbError when there is no row n.
void tallennaLinkki(db::Connection& db, qint16 n, const QString& osoite);

// The address as a browser is given it: only http and https pages, and a bare "www." host as
// http. nullopt for anything else, so a typed text never reaches a program as an option or a
// local file.
std::optional<QString> selainosoite(const QString& osoite);

enum class LinkinAvaus {
    Avattu,
    EiSelainta, // no program is registered for web pages
    EiAvautunut, // the address is not a web page, or the program did not start
};

// Opens the address in the program registered for text/html, the address as its one argument.
// The scratch page temp/temphtm.HTM of the program folder exists only while this runs.
LinkinAvaus avaaLinkki(const QString& osoite, const QString& ohjelmanKansio, platform::Shell& shell,
                       platform::ProcessLauncher& prosessit);

} // namespace match_entry
