#pragma once
// What the match window reads and writes of one played match, without its widgets: the match
// as shown, the matches of its league pairing newest first with the neighbours of one of them,
// and the store of a changed comment or date.
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVector>

#include <optional>

namespace ottelut {

struct NaytettavaOttelu {
    qint32 peliId = 0;
    qint16 kotiJoukkue = 0, kotiLiiga = 0, vierasJoukkue = 0, vierasLiiga = 0;
    QString kotiNimi, vierasNimi;
    QString tulosteksti;
    QDateTime aika; // invalid when not stored
    QString kommentti; // as the box shows it: "-" and Null are ""
    QString kotiLogo, vierasLogo; // the Logo columns, read by Joukkue_Id alone ("" for Null or no row)
};

// The match as the window shows it: names looked up with the league the row gives for each side
// ("" for a team not in that league), each team's Logo read by Joukkue_Id alone. Nothing when the
// match does not exist.
std::optional<NaytettavaOttelu> lueNaytettava(db::Connection& c, qint32 peliId);

// The Peli_Id of every match of the league pairing (practice matches included), newest first,
// the later-entered first at equal times.
QVector<qint32> parinOttelut(db::Connection& c, qint16 kotiLiiga, qint16 vierasLiiga);

struct Naapurit {
    bool loytyi = false;
    qint32 seuraava = 0; // the next newer match, 0 = none
    qint32 edellinen = 0; // the next older match, 0 = none
};
Naapurit naapurit(const QVector<qint32>& pari, qint32 peliId);

// Stores the comment ("-" for an empty one) and, when a date was picked, the new date with the
// match's stored time of day; a comment-only store leaves TapahtumaAika as it was. False when
// the match no longer exists: nothing is written.
bool tallennaMuutokset(db::Connection& c, qint32 peliId, const QString& kommentti, const std::optional<QDate>& pvm);

// Whether the match row still exists.
bool otteluOn(db::Connection& c, qint32 peliId);

} // namespace ottelut
