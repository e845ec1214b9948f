#pragma once
// The flexible grid as assistive tools read it. Qt's own table reads the heading row as the first
// row of data under column headers "1", "2"..., counts the columns of no width and the empty rows
// that only pad the grid, and numbers the rows one too far. The grid's table reads instead as the
// user sees it: each column goes by its heading (without the blanks about it), the rows run from
// the first below the headings to the last that holds a text, each with its row number as its
// header; a column of no width (an identifier kept out of sight) and an empty one are not offered.
class FlexGrid;
class QModelIndex;

namespace ui {

// Makes `grid` read so, as every flexible grid does from its making.
void adoptFlexGridAccessibility(FlexGrid* grid);

// The child index under which a tool knows the cell at (row, column) of the grid, or -1 when the
// cell is not offered (a heading, a row number, a column of no width or a padding row).
int flexGridChildIndex(FlexGrid* grid, const QModelIndex& index);

} // namespace ui
