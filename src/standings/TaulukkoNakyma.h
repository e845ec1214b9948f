#pragma once
// What the standings and the form-table windows show alike: the grid's empty layout, a table's
// rows with places, dividing lines and the top six set off, and the heights that follow the table.
#include "SarjataulukkoRaportti.h"

class FlexGrid;

namespace sarja {

// Two rows of 13 columns, the headings and widths of the table.
void alustaTaulukko(FlexGrid* g);
// Writes the rows from grid row 1 on; the grid grows when a row beyond its count is written.
// Gives the grid rows used, the heading included.
int taytaTaulukko(FlexGrid* g, const QVector<RaporttiRivi>& rivit, bool viiva1, bool viiva2);

} // namespace sarja
