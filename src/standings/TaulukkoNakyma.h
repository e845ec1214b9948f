#pragma once
// What the standings and the form-table windows show alike: the grid's empty layout, a table's
// rows with places, dividing lines and the top six set off, and the heights that follow the table.
#include "SarjataulukkoRaportti.h"

class FlexGrid;
class QWidget;

namespace sarja {

// Two rows of 13 columns, the headings and widths of the table.
void alustaTaulukko(FlexGrid* g);
// Writes the rows from grid row 1 on; the grid grows when a row beyond its count is written.
// Gives the grid rows used, the heading included.
int taytaTaulukko(FlexGrid* g, const QVector<RaporttiRivi>& rivit, bool viiva1, bool viiva2);

// Gives the window this outer height (pixels), frame included; a window not shown yet gets it
// again when it shows, once its frame is known.
void asetaUlkokorkeus(QWidget* ikkuna, int korkeus);

} // namespace sarja
