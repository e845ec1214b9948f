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
// nimi is the table's name as its first tab and its title read it ("Sarjataulukko",
// "Kuntopuntari"); the grid's left edge is in twips.
TaulukonOsat luoTaulukonOsat(QWidget* keski, const QString& nimi, int taulunVasen, double dpi);

// Two rows of 13 columns, the headings and widths of the table.
void alustaTaulukko(FlexGrid* g);
// Writes the rows from grid row 1 on; the grid grows when a row beyond its count is written.
// Gives the grid rows used, the heading included.
int taytaTaulukko(FlexGrid* g, const QVector<RaporttiRivi>& rivit, bool viiva1, bool viiva2);

// Gives the window this outer height (pixels), frame included; a window not shown yet gets it
// again when it shows, once its frame is known.
void asetaUlkokorkeus(QWidget* ikkuna, int korkeus);

} // namespace sarja
