#pragma once
// What the standings and the form-table windows show alike: the grid's empty layout, a table's
// rows with places, dividing lines and the top six set off, and the heights that follow the table.
#include "SarjataulukkoRaportti.h"

#include <QString>

class FlexGrid;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMainWindow;
class QTabBar;
class QWidget;

namespace sarja {

// The controls the two windows lay out alike: the tab strip of the three tables over its panel,
// the frame with its title, the league picker and the grid.
struct TaulukonOsat {
    QFrame* tbsPohja = nullptr;
    QTabBar* tbs = nullptr;
    QGroupBox* kehys = nullptr;
    QLabel* lblOtsikko = nullptr;
    QLabel* lblValitseLiiga = nullptr;
    QComboBox* cboLiiga = nullptr;
    FlexGrid* Sarjataulu = nullptr;
};
// The tool bar's and the status bar's heights in twips, as both windows are designed.
constexpr int kTbrKorkeus = 630, kStbKorkeus = 375;

// nimi is the table's name as its first tab and its title read it ("Sarjataulukko",
// "Kuntopuntari"); the grid's left edge is in twips.
TaulukonOsat luoTaulukonOsat(QWidget* keski, const QString& nimi, int taulunVasen, double dpi);

// Lays the controls out for the window's size, as both windows do on a resize: the tool bar as
// wide as the window, the title and the league picker centred, the tab panel, the frame and the
// grid grown with the window. The tab panel's height is kept in tbsKorkeus from call to call.
void asetteleTaulukko(QMainWindow* ikkuna, const TaulukonOsat& osat, int& tbsKorkeus);

// Two rows of 13 columns, the headings and widths of the table.
void alustaTaulukko(FlexGrid* g);
// Writes the rows from grid row 1 on; the grid grows when a row beyond its count is written.
// Gives the grid rows used, the heading included.
int taytaTaulukko(FlexGrid* g, const QVector<RaporttiRivi>& rivit, bool viiva1, bool viiva2);
// When the grid has grown past its frame (a long team name): widens the window as far as the
// screen allows, keeping it on the screen, and lays the tool bar, the tab panel, the frame, the
// grid, the title and the league picker out across it as a resize does. Otherwise leaves all be.
void sovitaLeveys(QMainWindow* ikkuna, const TaulukonOsat& osat);

// Makes the window as high as a tab strip of `valilehdet` twips needs: below its menu bar, the
// toolbar, the status bar, the strip and the 200 twips the resize rule leaves besides, so that
// the status bar lies just under the strip and a later resize keeps the strip as it is. The
// frame plays no part: it is not known before the window manager has framed the window.
void sovitaKorkeus(QMainWindow* ikkuna, int valilehdet);

} // namespace sarja
