#pragma once
// The score entry of the add-match window (frmLisaaOttelu): the goal boxes, the period line, the
// overtime and shootout ticks and "Syötä ottelun lopputulos", which starts the guided entry on the
// number pad. Its code is members of frmLisaaOttelu defined in Tulossyotto.cpp; this header holds
// what the score entry and the rest of the window build their controls with.
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace match_entry::lisays {

// The window's labels and frame are in Times New Roman.
QFont tnr(double pt, bool lihava = false, bool alleviivattu = false);

// A label of the window, placed in twips and sized to its text.
QLabel* selite(QWidget* isa, const char* nimi, const QString& teksti, int x, int y, const QFont& fontti, double dpi);

} // namespace match_entry::lisays
