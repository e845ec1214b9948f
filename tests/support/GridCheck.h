#pragma once
// What a shown grid lets the user see: the scroll bars it shows that its rows and columns do not
// need, the columns that lie partly under a scroll bar or past the visible part, and a grid that
// reaches out of the control that holds it. Let the grid's layout settle before asking.
#include <QAbstractItemModel>
#include <QScrollBar>
#include <QStringList>
#include <QTableView>

namespace fixture {

inline QStringList gridFaults(QTableView* g)
{
    QStringList faults;
    const QWidget* vp = g->viewport();
    int rows = 0;
    for (int r = 0; r < g->model()->rowCount(); ++r)
        if (!g->isRowHidden(r))
            rows += g->rowHeight(r);
    int columns = 0;
    for (int c = 0; c < g->model()->columnCount(); ++c)
        if (!g->isColumnHidden(c))
            columns += g->columnWidth(c);
    if (g->horizontalScrollBar()->isVisible())
        faults << QStringLiteral("horizontal scroll bar shown for %1 px of columns in %2 px")
                      .arg(columns)
                      .arg(vp->width());
    if (g->verticalScrollBar()->isVisible() && rows <= vp->height())
        faults << QStringLiteral("vertical scroll bar shown for %1 px of rows in %2 px").arg(rows).arg(vp->height());
    for (int c = 0; c < g->model()->columnCount(); ++c) {
        if (g->isColumnHidden(c) || g->columnWidth(c) == 0)
            continue;
        const int left = g->columnViewportPosition(c), right = left + g->columnWidth(c);
        if (left < 0 || right > vp->width())
            faults << QStringLiteral("column %1 lies at %2..%3 of a viewport %4 px wide")
                          .arg(c)
                          .arg(left)
                          .arg(right)
                          .arg(vp->width());
    }
    if (g->parentWidget() && !g->parentWidget()->rect().contains(g->geometry()))
        faults << QStringLiteral("the grid reaches out of %1").arg(g->parentWidget()->objectName());
    return faults;
}

} // namespace fixture
