#pragma once
// The flexible grid's model on a QTableWidget: row 0 holds the headings and column 0 the row
// numbers (both fixed), cells are addressed by (row, column), column widths are in twips, the
// current row can be 0, and redraw can be switched off while filling.
#include <QTableWidget>

class FlexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit FlexGrid(QWidget* parent = nullptr);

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

    // The current row; 0 is the heading row (nothing chosen).
    int currentRowIndex() const { return m_row; }
    void setCurrentRowIndex(int row);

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
    // The keys move the current row over the rows below the headings only: the heading row is
    // never chosen by a key, so the first Down on a grid with nothing chosen chooses row 1.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QTableWidgetItem* itemAt_(int row, int col);
    void fitWidth();
    // The twips a cell's text of `textPx` pixels needs with the cell's margins and grid line.
    int cellTwipsFor(int textPx) const;
    int m_row = 0;
    bool m_redraw = true;
    bool m_avain = false; // a key press is moving the current cell
    QMap<int, int> m_colTwips;
    QMap<int, int> m_rowTwips;
    int m_heightTwips = 0;
    int m_widthTwips = 0;
    int m_maxWidthTwips = 0;
};
