#pragma once
// The reads of the statistics windows that are not figures: a league's teams by name.
#include "platform/db/Connection.h"

#include <QVector>

namespace tilastot {

struct LiiganJoukkue {
    qint16 id = 0;
    QString nimi; // as stored
    QString kaupunki;
};

// The league's teams ordered by name.
QVector<LiiganJoukkue> liiganJoukkueet(db::Connection& c, qint16 liiga);

} // namespace tilastot
