#pragma once
// The team window's boxes of the team's details: what the status line tells of each, and the
// key rule of its whole-number boxes (the founding year, the capacity).
#include "JoukkueetKanta.h"

#include <QKeyEvent>
#include <QString>

namespace joukkueet {

// What the status line says as each box takes the focus, by the box's index.
inline const char* const kTilat[kLaatikoita] = {
    "Joukkueen nimi (vaihdetaan menusta)",
    "Joukkueen kotikaupunki",
    "Vuosi, jolloin joukkue on perustettu",
    "Joukkueen kotihalli",
    "Joukkueen kotihallin yleisökapasiteetti",
    "Joukkueen valmentaja(t)",
    "Joukkueen toimiston osoite",
    "Joukkueen toimiston puhelinnumero",
    "Joukkueen internetkotisivun osoite",
    "Joukkueen e-mail -osoite",
};

// Only digits and Backspace reach a whole-number box; keys that move or delete pass.
inline bool nielaiseEiNumero(QKeyEvent* k)
{
    const QString t = k->text();
    if (t.isEmpty())
        return false;
    switch (k->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return false;
    default:
        break;
    }
    const QChar c = t.at(0);
    return !(t.size() == 1 && c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

} // namespace joukkueet
