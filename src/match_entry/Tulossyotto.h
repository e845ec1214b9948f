#pragma once
// The score entry of the add-match window (frmLisaaOttelu): the goal boxes, the period line, the
// overtime and shootout ticks and "Syötä ottelun lopputulos", which starts the guided entry on the
// number pad. Its code is members of frmLisaaOttelu defined in Tulossyotto.cpp; this header holds
// what the score entry and the rest of the window build their controls with.
#include "platform/Twips.h"

#include <QFont>
#include <QLabel>
#include <QString>

class QWidget;

namespace match_entry::lisays {

// The window's labels and frame are in Times New Roman.
QFont tnr(double pt, bool lihava = false, bool alleviivattu = false);

// A label of the window (a plain one, or a label of a name), placed in twips and sized to its text.
template <class L = QLabel>
L* selite(QWidget* isa, const char* nimi, const QString& teksti, int x, int y, const QFont& fontti, double dpi)
{
    auto* l = new L(teksti, isa);
    l->setObjectName(QString::fromLatin1(nimi));
    l->setFont(fontti);
    l->adjustSize();
    l->move(twips::toPx(x, dpi), twips::toPx(y, dpi));
    return l;
}

} // namespace match_entry::lisays
