/*
 * A helper object parented to an item view cuts the link from its selection model's currentChanged
 * signal to the view's currentChanged slot while the view is hidden, and restores the link on
 * show. keepQuietWhileHidden attaches at most one helper per view and finds it again by object
 * name. newQuietCalendar builds a calendar while a temporary accessibility handler drops focus
 * events, then restores the previous handler and attaches a helper to the calendar's day view.
 */
#include "QuietWhileHidden.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCalendarWidget>
#include <QEvent>
#include <QItemSelectionModel>

namespace ui {
namespace {

constexpr char kName[] = "quietWhileHidden";

class QuietWhileHidden : public QObject {
public:
    explicit QuietWhileHidden(QAbstractItemView* view) : QObject(view), m_view(view)
    {
        setObjectName(QLatin1String(kName));
        m_selection = view->selectionModel();
        // The filter only watches Show and Hide and never consumes an event.
        view->installEventFilter(this);
        // Run at once, so a view made hidden is disconnected before it is ever shown.
        follow();
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show || e->type() == QEvent::Hide)
            follow();
        return false;
    }

private:
    // The view's own link to its selection, which Qt makes with the view, comes and goes with it.
    void follow()
    {
        const bool shows = m_view->isVisible();
        if (!m_selection || shows == m_hears)
            return;
        if (shows)
            connect(m_selection, SIGNAL(currentChanged(QModelIndex, QModelIndex)), m_view,
                    SLOT(currentChanged(QModelIndex, QModelIndex)));
        else
            disconnect(m_selection, SIGNAL(currentChanged(QModelIndex, QModelIndex)), m_view, nullptr);
        m_hears = shows;
    }

    QAbstractItemView* m_view;
    QItemSelectionModel* m_selection = nullptr;
    // Starts true because Qt's own connection exists when the view is made, so the first follow()
    // on a hidden view disconnects it.
    bool m_hears = true;
};

QuietWhileHidden* keeperOf(QAbstractItemView* view)
{
    // Direct children only, so a helper belonging to a nested view is not mistaken for this
    // view's.
    return view->findChild<QuietWhileHidden*>(QLatin1String(kName), Qt::FindDirectChildrenOnly);
}

} // namespace

void keepQuietWhileHidden(QAbstractItemView* view)
{
    if (view && !keeperOf(view))
        new QuietWhileHidden(view);
}

bool isKeptQuietWhileHidden(QAbstractItemView* view)
{
    return view && keeperOf(view);
}

namespace {
QAccessible::UpdateHandler g_before = nullptr;

// While a month view is made: its focus goes untold, everything else goes on as it would.
void dropFocus(QAccessibleEvent* e)
{
    // Focus events raised while the calendar is built are discarded.
    if (e->type() == QAccessible::Focus)
        return;
    if (g_before) {
        g_before(e);
        return;
    }
    // With no earlier handler, Qt's default delivery is reached by removing this handler for one
    // call and reinstalling it afterwards.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(e);
    QAccessible::installUpdateHandler(dropFocus);
}
} // namespace

QCalendarWidget* newQuietCalendar(QWidget* parent)
{
    g_before = QAccessible::installUpdateHandler(dropFocus);
    auto* kalenteri = new QCalendarWidget(parent);
    // The previous handler is restored right after construction, so only events raised while the
    // calendar is being made are filtered.
    QAccessible::installUpdateHandler(g_before);
    g_before = nullptr;
    if (auto* paivat = kalenteri->findChild<QAbstractItemView*>())
        keepQuietWhileHidden(paivat);
    return kalenteri;
}

} // namespace ui
