#include "FlexGrid.h"

#include "FlexGridAccessible.h"
#include "platform/Twips.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <cmath>
#include <optional>

FlexGrid::FlexGrid(QWidget* parent) : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // As the flexible grid draws: one line a cell, cut at the cell's edge without an ellipsis.
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setRowCount(1);
    setColumnCount(1);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
        if (row >= 1)
            m_row = row;
    });
    QAbstractItemModel* m = model();
    const auto muuttui = [this] { contentsChanged(); };
    connect(m, &QAbstractItemModel::dataChanged, this, muuttui);
    connect(m, &QAbstractItemModel::rowsInserted, this, muuttui);
    connect(m, &QAbstractItemModel::rowsRemoved, this, muuttui);
    connect(m, &QAbstractItemModel::columnsInserted, this, muuttui);
    connect(m, &QAbstractItemModel::columnsRemoved, this, muuttui);
    connect(m, &QAbstractItemModel::modelReset, this, muuttui);
    connect(m, &QAbstractItemModel::layoutChanged, this, muuttui);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, muuttui);
    ui::adoptFlexGridAccessibility(this);
}

FlexGrid::~FlexGrid()
{
    // The table widget's own teardown empties its model and header after this part of the grid
    // has gone: what they tell then must not reach it.
    model()->disconnect(this);
    horizontalHeader()->disconnect(this);
}

void FlexGrid::contentsChanged()
{
    m_lastDataRow = -1;
    m_columnsCounted = false;
}

bool FlexGrid::columnShown(int col) const
{
    return !isColumnHidden(col) && columnWidth(col) > 0;
}

// The first column right of the row numbers that shows: column 1 is of no width in the windows
// that keep an identifier there.
int FlexGrid::firstShownColumn() const
{
    for (int c = 1; c < columnCount(); ++c)
        if (columnShown(c))
            return c;
    return qMin(1, columnCount() - 1);
}

int FlexGrid::lastDataRow() const
{
    if (m_lastDataRow >= 0)
        return m_lastDataRow;
    m_lastDataRow = 0;
    for (int r = rowCount() - 1; r >= fixedRows() && m_lastDataRow == 0; --r)
        for (int c = 0; c < columnCount(); ++c)
            if (columnShown(c) && !textMatrix(r, c).isEmpty()) {
                m_lastDataRow = r;
                break;
            }
    return m_lastDataRow;
}

const QVector<int>& FlexGrid::offeredColumns() const
{
    if (m_columnsCounted)
        return m_offeredColumns;
    m_offeredColumns.clear();
    const int viimeinen = lastDataRow();
    for (int c = 1; c < columnCount(); ++c) {
        if (!columnShown(c))
            continue;
        bool teksti = !textMatrix(0, c).trimmed().isEmpty();
        for (int r = fixedRows(); r <= viimeinen && !teksti; ++r)
            teksti = !textMatrix(r, c).isEmpty();
        if (teksti)
            m_offeredColumns << c;
    }
    m_columnsCounted = true;
    return m_offeredColumns;
}

void FlexGrid::setRows(int n)
{
    setRowCount(qMax(1, n));
    if (m_row >= rowCount())
        m_row = 0;
    fitWidth();
}

void FlexGrid::setCols(int n)
{
    setColumnCount(qMax(1, n));
    fitWidth();
}

QTableWidgetItem* FlexGrid::itemAt_(int row, int col)
{
    QTableWidgetItem* it = item(row, col);
    if (!it) {
        it = new QTableWidgetItem;
        if (row == 0 || col == 0) {
            QFont f = it->font();
            it->setBackground(palette().button());
        }
        setItem(row, col, it);
    }
    return it;
}

QString FlexGrid::textMatrix(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? it->text() : QString();
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    itemAt_(row, col)->setText(text);
}

void FlexGrid::setCellBold(int row, int col, bool bold)
{
    auto* it = itemAt_(row, col);
    QFont f = it->font();
    f.setBold(bold);
    it->setFont(f);
}

bool FlexGrid::cellBold(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it && it->font().bold();
}

void FlexGrid::setCellFontSize(int row, int col, double points)
{
    auto* it = itemAt_(row, col);
    QFont f = it->font();
    f.setPointSizeF(points);
    it->setFont(f);
}

void FlexGrid::setCellAlignment(int row, int col, Qt::Alignment a)
{
    itemAt_(row, col)->setTextAlignment(Qt::Alignment(a));
}

Qt::Alignment FlexGrid::cellAlignment(int row, int col) const
{
    const QTableWidgetItem* it = item(row, col);
    return it ? Qt::Alignment(it->textAlignment()) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void FlexGrid::setCellBackground(int row, int col, const QColor& c)
{
    itemAt_(row, col)->setBackground(c);
}

void FlexGrid::setColWidthTwips(int col, int tw)
{
    m_colTwips[col] = tw;
    if (tw <= 0) {
        setColumnHidden(col, true);
    } else {
        setColumnHidden(col, false);
        setColumnWidth(col, twips::toPx(tw, logicalDpiX()));
    }
    contentsChanged();
    fitWidth();
}

void FlexGrid::setRowNumberWidthTwips(int tw, qint64 largest, const QFont& font)
{
    const QFontMetrics fm(font);
    // As many of each digit as the largest has, measured whole: a digit's advance is fractional,
    // and a run of them is wider than the rounded advance of one times their count.
    const QString number = QString::number(qMax<qint64>(0, largest));
    int text = fm.horizontalAdvance(number);
    for (char c = '0'; c <= '9'; ++c)
        text = qMax(text, fm.horizontalAdvance(QString(number.size(), QLatin1Char(c))));
    setColWidthTwips(0, qMax(tw, cellTwipsFor(text)));
}

void FlexGrid::setColWidthToTextTwips(int col, int tw, int keyCol)
{
    // A list of many matches holds few names, mostly at one font: each is measured once.
    std::optional<QFontMetrics> metrics;
    QFont measured;
    QHash<QString, int> widths;
    int text = 0;
    for (int r = fixedRows(); r < rowCount(); ++r) {
        const QTableWidgetItem* it = item(r, col);
        if (!it || it->text().isEmpty() || (keyCol >= 0 && textMatrix(r, keyCol).isEmpty()))
            continue;
        // As the view draws the cell: what the item's font sets, over the grid's own.
        QFont f = font();
        if (const QVariant v = it->data(Qt::FontRole); v.isValid())
            f = v.value<QFont>().resolve(f);
        if (!metrics || f != measured) {
            measured = f;
            metrics.emplace(f);
            widths.clear();
        }
        auto w = widths.constFind(it->text());
        if (w == widths.constEnd())
            w = widths.insert(it->text(), metrics->horizontalAdvance(it->text()));
        text = qMax(text, *w);
    }
    setColWidthTwips(col, qMax(tw, cellTwipsFor(text)));
}

int FlexGrid::cellTwipsFor(int textPx) const
{
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int gridLine = showGrid() ? 1 : 0;
    const int px = textPx + 2 * margin + gridLine;
    // Rounded up, so that the pixels the twips come back to are never fewer.
    return int(std::ceil(px * 1440.0 / logicalDpiX()));
}

int FlexGrid::colWidthTwips(int col) const
{
    return m_colTwips.contains(col) ? m_colTwips.value(col) : twips::fromPx(columnWidth(col), logicalDpiX());
}

void FlexGrid::setRowHeightTwips(int row, int tw)
{
    m_rowTwips[row] = tw;
    setRowHeight(row, twips::toPx(tw, logicalDpiY()));
    fitWidth();
}

int FlexGrid::rowHeightTwips(int row) const
{
    return m_rowTwips.contains(row) ? m_rowTwips.value(row) : twips::fromPx(rowHeight(row), logicalDpiY());
}

void FlexGrid::setGridHeightTwips(int tw)
{
    m_heightTwips = tw;
    setFixedHeight(twips::toPx(tw, logicalDpiY()));
    fitWidth();
}

int FlexGrid::gridHeightTwips() const
{
    return m_heightTwips ? m_heightTwips : twips::fromPx(height(), logicalDpiY());
}

void FlexGrid::setGridWidthTwips(int tw)
{
    m_widthTwips = tw;
    fitWidth();
}

void FlexGrid::setMaxGridWidthTwips(int tw)
{
    m_maxWidthTwips = tw;
    fitWidth();
}

int FlexGrid::gridWidthTwips() const
{
    return m_widthTwips ? m_widthTwips : twips::fromPx(width(), logicalDpiX());
}

// The sizes of the columns and rows are known exactly (set in twips, not by their contents), so
// what the grid needs follows from its headers' lengths and the style's frame and scroll bar.
void FlexGrid::fitWidth()
{
    if (m_widthTwips <= 0)
        return;
    const int frame = 2 * frameWidth();
    const bool overflows = verticalHeader()->length() > height() - frame;
    int bar = 0;
    if (overflows) {
        bar = verticalScrollBar()->sizeHint().width();
        if (style()->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, this))
            bar += style()->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, this);
    }
    int w = qMax(twips::toPx(m_widthTwips, logicalDpiX()), horizontalHeader()->length() + frame + bar);
    if (m_maxWidthTwips > 0)
        w = qMin(w, twips::toPx(m_maxWidthTwips, logicalDpiX()));
    if (w != width())
        setGeometry(x() + (width() - w) / 2, y(), w, height());
}

void FlexGrid::changeEvent(QEvent* e)
{
    QTableWidget::changeEvent(e);
    // The frame and the scroll bar are the style's.
    if (e->type() == QEvent::StyleChange || e->type() == QEvent::FontChange)
        fitWidth();
}

void FlexGrid::setCurrentRowIndex(int row)
{
    m_row = (row >= 0 && row < rowCount()) ? row : 0;
    if (m_row >= 1) {
        setCurrentCell(m_row, qMin(1, columnCount() - 1));
        return;
    }
    clearSelection();
    // The view's own current cell goes up to the headings as well: left on the row chosen before,
    // the next Down would choose that row again, which the view takes for no move at all. It keeps
    // to a column offered: the same grid reads another table into it (another tab), where the
    // column it stood in may be empty.
    const QModelIndex nyt = currentIndex();
    if (!nyt.isValid())
        return;
    const int column = offeredColumnFor(MoveUp, nyt.column(), nyt.column());
    if (nyt.row() >= fixedRows() || column != nyt.column())
        selectionModel()->setCurrentIndex(model()->index(0, column), QItemSelectionModel::NoUpdate);
}

void FlexGrid::setRedraw(bool on)
{
    m_redraw = on;
    setUpdatesEnabled(on);
}

void FlexGrid::clearAll()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (auto* it = item(r, c))
                it->setText(QString());
}

void FlexGrid::keyPressEvent(QKeyEvent* e)
{
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m_row >= 1) {
        emit rowOpened(m_row);
        return;
    }
    const QScopedValueRollback avain(m_avain, true);
    QTableWidget::keyPressEvent(e);
}

QModelIndex FlexGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // The view takes no step from a cell in a column that does not show, where the program's
    // choice of a row leaves it; the step is taken from the row's first column that shows.
    const QModelIndex nyt = currentIndex();
    const bool piilossa = m_avain && nyt.isValid() && nyt.row() >= fixedRows() && !columnShown(nyt.column());
    if (piilossa) {
        const QSignalBlocker hiljaa(selectionModel());
        selectionModel()->setCurrentIndex(model()->index(nyt.row(), firstShownColumn()), QItemSelectionModel::NoUpdate);
    }
    const QModelIndex i = QTableWidget::moveCursor(action, modifiers);
    if (piilossa) {
        const QSignalBlocker hiljaa(selectionModel());
        selectionModel()->setCurrentIndex(nyt, QItemSelectionModel::NoUpdate);
    }
    // The view also asks where to start when it takes the focus; that chooses nothing.
    if (!m_avain)
        return i;
    // No key goes past the last row that shows a text, and a grid with none offers no row.
    const int viimeinen = lastDataRow();
    if (viimeinen < fixedRows())
        return {};
    // With nothing chosen the view's own current cell may still stand where a fill left it; the
    // first step down or up chooses the first row below the headings.
    int row = i.isValid() ? i.row() : m_row;
    if (m_row < fixedRows() && (action == MoveDown || action == MoveUp))
        row = fixedRows();
    const int column = offeredColumnFor(action, nyt.isValid() ? nyt.column() : currentColumn(),
                                        i.isValid() ? i.column() : currentColumn());
    return model()->index(qBound(fixedRows(), row, viimeinen), column);
}

int FlexGrid::offeredColumnFor(CursorAction action, int from, int to) const
{
    const QVector<int>& tarjotut = offeredColumns();
    if (tarjotut.isEmpty())
        return firstShownColumn();
    if (tarjotut.contains(to))
        return to;
    // Right steps over a column not offered to the next one that is, Left back to the one before.
    if (action == MoveRight || action == MoveNext)
        for (int c : tarjotut)
            if (c > from)
                return c;
    if (action == MoveLeft || action == MovePrevious)
        for (auto c = tarjotut.crbegin(); c != tarjotut.crend(); ++c)
            if (*c < from)
                return *c;
    // End, a key that keeps the column, or a step with no column offered beyond: the last column
    // offered up to the view's, or the first one when none stands before it.
    for (auto c = tarjotut.crbegin(); c != tarjotut.crend(); ++c)
        if (*c <= to)
            return *c;
    return tarjotut.first();
}

void FlexGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    // The table view's own step is passed over: it tells a tool of the new cell whatever has the
    // focus, so a fill or the program's choice of a row made a screen reader read the grid while
    // the user was in another control. Only the cell the user moves to in the grid is told.
    QAbstractItemView::currentChanged(current, previous);
    if (hasFocus())
        tell(QAccessible::Focus, current);
}

void FlexGrid::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!hasFocus() || !QAccessible::isActive())
        return;
    const auto ensimmainen = [this](const QItemSelection& s) {
        for (const QModelIndex& i : s.indexes())
            if (i.row() >= fixedRows() && offeredColumns().contains(i.column()))
                return i;
        return QModelIndex();
    };
    tell(QAccessible::SelectionAdd, ensimmainen(selected));
    tell(QAccessible::SelectionRemove, ensimmainen(deselected));
}

void FlexGrid::tell(QAccessible::Event e, const QModelIndex& i)
{
    if (!QAccessible::isActive() || !i.isValid() || i.row() < fixedRows())
        return;
    const int lapsi = ui::flexGridChildIndex(this, i);
    if (lapsi < 0)
        return;
    QAccessibleEvent tapahtuma(this, e);
    tapahtuma.setChild(lapsi);
    QAccessible::updateAccessibility(&tapahtuma);
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    const int row = rowAt(int(e->position().y()));
    if (row >= 1) {
        setCurrentRowIndex(row);
        emit rowOpened(row);
        return;
    }
    if (row == 0) {
        emit headingDoubleClicked();
        return;
    }
    QTableWidget::mouseDoubleClickEvent(e);
}

void FlexGrid::mousePressEvent(QMouseEvent* e)
{
    QTableWidget::mousePressEvent(e);
    const int row = rowAt(int(e->position().y()));
    if (row >= 1)
        m_row = row;
    if (e->button() == Qt::RightButton)
        emit rightClicked(row, e->globalPosition().toPoint());
}
