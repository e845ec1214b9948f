#include "FlexGridAccessible.h"

#include "FlexGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QItemSelectionModel>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace ui {
namespace {

// What a cell is to a tool: a cell of data, the heading of its column (the heading row's cell) or
// the number of its row (column 0's cell).
enum class Part { Cell, ColumnHeader, RowHeader };

class GridTable;

GridTable* tableOf(FlexGrid* g);

bool rowNumbersShown(const FlexGrid* g)
{
    return g->cols() > 0 && !g->isColumnHidden(0) && g->columnWidth(0) > 0;
}

// One cell of the grid by its place in the grid. It is the grid's table's to make and to delete.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCell(FlexGrid* g, Part part, int row, int column) : m_grid(g), m_part(part), m_row(row), m_column(column) { }

    FlexGrid* grid() const { return m_grid; }
    Part part() const { return m_part; }
    int gridRow() const { return m_row; }
    int gridColumn() const { return m_column; }

    bool isValid() const override { return m_grid && m_row < m_grid->rows() && m_column < m_grid->cols(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_grid ? m_grid->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(m_grid); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name || !isValid())
            return {};
        // A heading is read without the blanks that place it in its cell.
        return m_part == Part::ColumnHeader ? m_grid->textMatrix(0, m_column).trimmed()
                                            : m_grid->textMatrix(m_row, m_column);
    }
    void setText(QAccessible::Text, const QString&) override { }

    QRect rect() const override
    {
        if (!isValid() || !m_grid->isVisible())
            return {};
        const QRect r = m_grid->visualRect(index());
        if (r.isEmpty())
            return {};
        return QRect(m_grid->viewport()->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::Role role() const override
    {
        switch (m_part) {
        case Part::ColumnHeader:
            return QAccessible::ColumnHeader;
        case Part::RowHeader:
            return QAccessible::RowHeader;
        case Part::Cell:
            break;
        }
        return QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid())
            return s;
        const QRect nakyma(m_grid->viewport()->mapToGlobal(QPoint(0, 0)), m_grid->viewport()->size());
        if (!nakyma.intersects(rect()))
            s.invisible = true;
        s.readOnly = true;
        if (m_part == Part::Cell) {
            s.selectable = true;
            s.focusable = true;
            s.selected = isSelected();
            // Only the cell the user works in reads as focused: a current cell that a fill or a
            // choice by the program set while the focus is elsewhere is no focus.
            s.focused = m_grid->hasFocus() && m_grid->currentIndex() == index();
        }
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface && m_part == Part::Cell)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override
    {
        return isValid() && m_grid->selectionModel() && m_grid->selectionModel()->isSelected(index());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return m_grid ? int(m_grid->offeredColumns().indexOf(m_column)) : -1; }
    int rowIndex() const override { return m_grid ? m_row - m_grid->fixedRows() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QModelIndex index() const { return m_grid->model()->index(m_part == Part::ColumnHeader ? 0 : m_row, m_column); }

    QPointer<FlexGrid> m_grid;
    Part m_part;
    int m_row;
    int m_column;
};

// The grid as a table: first the headers of its columns, then its rows, each as its number and
// its cells.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(FlexGrid* g) : QAccessibleWidget(g, QAccessible::Table) { }
    ~GridTable() override
    {
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    FlexGrid* grid() const { return static_cast<FlexGrid*>(object()); }

    // The cell at a place of the grid (its heading by its column, its number by its row), made once.
    GridCell* cell(Part part, int row, int column) const
    {
        const quint64 key = (quint64(part) << 62) | (quint64(quint32(row)) << 24) | quint64(quint32(column));
        if (const auto it = m_cells.constFind(key); it != m_cells.constEnd())
            if (QAccessibleInterface* c = QAccessible::accessibleInterface(*it))
                return static_cast<GridCell*>(c);
        auto* c = new GridCell(grid(), part, row, column);
        m_cells.insert(key, QAccessible::registerAccessibleInterface(c));
        return c;
    }

    // The child index of the grid's cell at `i`, or -1 where no cell is offered there.
    int indexOf(const QModelIndex& i) const
    {
        if (!isValid() || !i.isValid())
            return -1;
        const QVector<int>& sarakkeet = grid()->offeredColumns();
        const int r = i.row() - grid()->fixedRows();
        if (r < -1 || r >= rowCount())
            return -1;
        const int columns = int(sarakkeet.size());
        const int numero = rowNumbersShown(grid()) ? 1 : 0;
        if (i.column() == 0 && r >= 0)
            return numero ? columns + r * (columns + numero) : -1;
        const int j = int(sarakkeet.indexOf(i.column()));
        if (j < 0)
            return -1;
        return r < 0 ? j : columns + r * (columns + numero) + numero + j;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // As Qt's own table: the grid goes by its own name and description only.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return widget()->accessibleName();
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return {};
    }

    int childCount() const override
    {
        const int columns = columnCount();
        return columns + rowCount() * (columns + (rowNumbersShown(grid()) ? 1 : 0));
    }

    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || index >= childCount())
            return nullptr;
        const QVector<int>& sarakkeet = grid()->offeredColumns();
        if (index < columns)
            return cell(Part::ColumnHeader, 0, sarakkeet[index]);
        const int numero = rowNumbersShown(grid()) ? 1 : 0;
        const int r = (index - columns) / (columns + numero);
        const int k = (index - columns) % (columns + numero);
        const int rivi = r + grid()->fixedRows();
        if (k < numero)
            return cell(Part::RowHeader, rivi, 0);
        return cell(Part::Cell, rivi, sarakkeet[k - numero]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* c = dynamic_cast<const GridCell*>(child);
        if (!c || c->grid() != grid())
            return -1;
        const QModelIndex i =
            grid()->model()->index(c->part() == Part::ColumnHeader ? 0 : c->gridRow(), c->gridColumn());
        return indexOf(i);
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QModelIndex i = grid()->indexAt(grid()->viewport()->mapFromGlobal(QPoint(x, y)));
        return child(indexOf(i));
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }

    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return cell(Part::Cell, row + grid()->fixedRows(), grid()->offeredColumns()[column]);
    }

    int columnCount() const override { return isValid() ? int(grid()->offeredColumns().size()) : 0; }

    // A grid without a column to offer offers no rows either.
    int rowCount() const override
    {
        if (columnCount() == 0)
            return 0;
        return qMax(0, grid()->lastDataRow() - grid()->fixedRows() + 1);
    }

    QString columnDescription(int column) const override
    {
        if (column < 0 || column >= columnCount())
            return {};
        return grid()->textMatrix(0, grid()->offeredColumns()[column]).trimmed();
    }

    QString rowDescription(int row) const override
    {
        if (row < 0 || row >= rowCount() || !rowNumbersShown(grid()))
            return {};
        return grid()->textMatrix(row + grid()->fixedRows(), 0);
    }

    int selectedCellCount() const override { return int(selectedCells().size()); }

    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> out;
        if (!isValid() || !grid()->selectionModel())
            return out;
        for (const QModelIndex& i : grid()->selectionModel()->selectedIndexes()) {
            const int r = i.row() - grid()->fixedRows();
            const int j = int(grid()->offeredColumns().indexOf(i.column()));
            if (r >= 0 && r < rowCount() && j >= 0)
                out << cellAt(r, j);
        }
        return out;
    }

    int selectedColumnCount() const override { return int(selectedColumns().size()); }
    int selectedRowCount() const override { return int(selectedRows().size()); }

    QList<int> selectedColumns() const override
    {
        QList<int> out;
        for (int j = 0; j < columnCount(); ++j)
            if (isColumnSelected(j))
                out << j;
        return out;
    }

    QList<int> selectedRows() const override
    {
        QList<int> out;
        if (!isValid() || !grid()->selectionModel())
            return out;
        for (const QModelIndex& i : grid()->selectionModel()->selectedRows()) {
            const int r = i.row() - grid()->fixedRows();
            if (r >= 0 && r < rowCount())
                out << r;
        }
        std::sort(out.begin(), out.end());
        return out;
    }

    bool isColumnSelected(int column) const override
    {
        return column >= 0 && column < columnCount() && grid()->selectionModel() &&
            grid()->selectionModel()->isColumnSelected(grid()->offeredColumns()[column], QModelIndex());
    }

    bool isRowSelected(int row) const override
    {
        return row >= 0 && row < rowCount() && grid()->selectionModel() &&
            grid()->selectionModel()->isRowSelected(row + grid()->fixedRows(), QModelIndex());
    }

    // A tool chooses a row as a click does; one row is chosen at a time, and a column never.
    bool selectRow(int row) override
    {
        if (row < 0 || row >= rowCount())
            return false;
        grid()->setCurrentRowIndex(row + grid()->fixedRows());
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }

    // The cells are kept by their places: a change of the texts leaves them, one of the counts
    // drops those that no longer have a place.
    void modelChange(QAccessibleTableModelChangeEvent* event) override
    {
        if (event->modelChangeType() == QAccessibleTableModelChangeEvent::DataChanged || !isValid())
            return;
        for (auto it = m_cells.begin(); it != m_cells.end();) {
            QAccessibleInterface* c = QAccessible::accessibleInterface(*it);
            if (c && c->isValid()) {
                ++it;
                continue;
            }
            if (c)
                QAccessible::deleteAccessibleInterface(*it);
            it = m_cells.erase(it);
        }
    }

private:
    mutable QHash<quint64, QAccessible::Id> m_cells;
};

GridTable* tableOf(FlexGrid* g)
{
    return g ? dynamic_cast<GridTable*>(QAccessible::queryAccessibleInterface(g)) : nullptr;
}

QList<QAccessibleInterface*> GridCell::columnHeaderCells() const
{
    if (GridTable* t = tableOf(m_grid); t && isValid())
        return {t->cell(Part::ColumnHeader, 0, m_column)};
    return {};
}

QList<QAccessibleInterface*> GridCell::rowHeaderCells() const
{
    if (GridTable* t = tableOf(m_grid); t && isValid() && rowNumbersShown(m_grid))
        return {t->cell(Part::RowHeader, m_row, 0)};
    return {};
}

QAccessibleInterface* gridFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("FlexGrid") && object && object->isWidgetType())
        return new GridTable(static_cast<FlexGrid*>(object));
    return nullptr;
}

} // namespace

void adoptFlexGridAccessibility(FlexGrid* grid)
{
    static const bool asennettu = [] {
        QAccessible::installFactory(gridFactory);
        return true;
    }();
    Q_UNUSED(asennettu);
    // While a tool listens, Qt may look the grid up while its table widget is being made, before
    // it is a flexible grid, and keep Qt's own table for it: that one goes.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(grid);
    if (i && !dynamic_cast<GridTable*>(i))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(i));
}

int flexGridChildIndex(FlexGrid* grid, const QModelIndex& index)
{
    GridTable* t = tableOf(grid);
    return t ? t->indexOf(index) : -1;
}

} // namespace ui
