#pragma once
// The flexible grid's model on a QTableWidget: row 0 holds the headings and column 0 the row
// numbers (both fixed), cells are addressed by (row, column), column widths are in twips, the
// current row can be 0, and redraw can be switched off while filling. Assistive tools read it as
// the user sees it (FlexGridAccessible.h).
#include <QAccessible>
#include <QTableWidget>
#include <QVector>

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);
    ~FlexGrid() override;

    int rows() const { return rowCount(); }
    int cols() const { return columnCount(); }
    void setRows(int n);
    void setCols(int n);
    int fixedRows() const { return 1; }

    QString textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);
    void setCellBold(int row, int col, bool bold);
    bool cellBold(int row, int col) const;
    void setCellFontSize(int row, int col, double points);
    void setCellAlignment(int row, int col, Qt::Alignment a);
    Qt::Alignment cellAlignment(int row, int col) const;
    void setCellBackground(int row, int col, const QColor& c);

    void setColWidthTwips(int col, int twips);
    int colWidthTwips(int col) const;
    // Column 0, the row numbers: `twips` wide as designed, or wider by what the largest number
    // shown there needs at `font` (as many of the font's widest digit), with the grid line and the
    // margins an item view leaves beside a cell's text. The grid's width follows.
    void setRowNumberWidthTwips(int twips, qint64 largest, const QFont& font);
    // A column `twips` wide as designed, or wider by what the widest text of its cells below the
    // heading row needs, each cell measured at its own font, with the same grid line and margins.
    // The headings are the design's. With `keyCol`, only the rows whose cell there holds text count
    // (the rows of data, not a separator row between them). The grid's width follows.
    void setColWidthToTextTwips(int col, int twips, int keyCol = -1);
    void setRowHeightTwips(int row, int twips);
    int rowHeightTwips(int row) const;
    void setGridHeightTwips(int twips);
    int gridHeightTwips() const;
    // The width the grid is designed to. It is that wide, or wider by what its columns, its frame
    // and, with more rows than it shows, the vertical scroll bar need: no column lies under a
    // scroll bar and no horizontal bar shows while the columns fit. A grid that widens or
    // narrows keeps its centre, as the windows centre their grids in their frames.
    void setGridWidthTwips(int twips);
    int gridWidthTwips() const;
    // The widest the grid may grow to (0: no limit), as the room its frame has for it; columns
    // wider than that are reached by the horizontal scroll bar.
    void setMaxGridWidthTwips(int twips);

    // The current row; 0 is the heading row (nothing chosen). Setting it puts the view's current
    // cell in that row too: in a chosen row at its first column right of the row numbers, in the
    // heading row in a column offered.
    int currentRowIndex() const { return m_row; }
    void setCurrentRowIndex(int row);

    // The last row below the headings that shows a text, 0 when none does. The rows after it
    // only pad the grid (a row kept for a line that is not drawn, rows a stopped read left
    // empty): no key chooses them, and assistive tools are offered the rows down to it.
    int lastDataRow() const;
    // The columns assistive tools are offered, in order: those shown right of the row numbers
    // with a heading or a text below it. A column of no width keeps what the user is not shown
    // (an identifier), and an empty column without a heading only pads the grid.
    const QVector<int>& offeredColumns() const;

    void setRedraw(bool on);
    bool redraw() const { return m_redraw; }
    // Empties every cell, headings included; keeps the counts.
    void clearAll();

signals:
    // A double click or Enter on a row.
    void rowOpened(int row);
    // A double click on the heading row.
    void headingDoubleClicked();
    void rightClicked(int row, const QPoint& globalPos);

protected:
    void changeEvent(QEvent* e) override;
    // Qt's table view tells assistive tools of a new current cell, and of a new selection, as if
    // the view had the focus whether it has it or not, and by its own count of the cells: the grid
    // tells them only while it has the focus, by the cells its table offers.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    // The keys move the current row over the rows below the headings only, down to the last row
    // that shows a text: the heading row is never chosen by a key, so the first Down on a grid
    // with nothing chosen chooses row 1, and a grid with no such row offers none. They move the
    // current cell over the columns offered to assistive tools only (End to the last of them), so
    // that a tool is told of every cell the user comes to.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QTableWidgetItem* itemAt_(int row, int col);
    void fitWidth();
    // The twips a cell's text of `textPx` pixels needs with the cell's margins and grid line.
    int cellTwipsFor(int textPx) const;
    bool columnShown(int col) const;
    int firstShownColumn() const;
    // Where a step by `action` from column `from` lands, which the view puts at column `to`: `to`
    // when it is offered, otherwise an offered column as the step goes.
    int offeredColumnFor(CursorAction action, int from, int to) const;
    // The tool is told of the cell at `i` (row 1 or below, in a column offered), if it has one.
    void tell(QAccessible::Event e, const QModelIndex& i);
    // What the rows and columns offered were counted from has changed.
    void contentsChanged();
    int m_row = 0;
    bool m_redraw = true;
    bool m_avain = false; // a key press is moving the current cell
    QMap<int, int> m_colTwips;
    QMap<int, int> m_rowTwips;
    int m_heightTwips = 0;
    int m_widthTwips = 0;
    int m_maxWidthTwips = 0;
    mutable int m_lastDataRow = -1; // -1: to be counted again
    mutable QVector<int> m_offeredColumns;
    mutable bool m_columnsCounted = false;
};
