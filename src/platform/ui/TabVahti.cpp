#include "TabVahti.h"

#include "Announce.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QListView>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace ui {
namespace {

// The button a toolbar shows for the buttons that do not fit, hidden and disabled while they fit.
bool isOverflowButton(const QWidget* w)
{
    return qobject_cast<const QToolButton*>(w) && qobject_cast<const QToolBar*>(w->parentWidget()) &&
        w->objectName() == QLatin1String("qt_toolbar_ext_button");
}

// The button a toolbar shows for its overflow is no command of the window.
bool isToolbarButton(const QWidget* w)
{
    return qobject_cast<const QToolButton*>(w) && qobject_cast<const QToolBar*>(w->parentWidget()) &&
        !isOverflowButton(w);
}

// A button whose caption is empty for now (a neighbour button with no neighbour) goes by its
// designed caption, which the toolbar's builder keeps on its action.
void nameByCaption(QToolButton* b)
{
    QString nimi = toolbarButtonName(b->text());
    if (nimi.isEmpty() && b->defaultAction())
        nimi = toolbarButtonName(b->defaultAction()->property(kDesignedCaption).toString());
    b->setAccessibleName(nimi);
}

// A window that shows with no control focused by its load gives the focus to its first own
// control that is shown and enabled, as it shows: it has it when the window system activates the
// window, and also when a window is shown behind another and activated by the user later. Qt keeps
// a walk that is already in order round the window's end and may leave the toolbar's buttons at
// its start, where Qt would focus one of them. A dialog is left to Qt (it focuses its default
// button) unless its toolbar's buttons stand first.
void focusFirstControl(QWidget* window)
{
    putToolbarsLast(window);
    if (window->focusWidget())
        return;
    const bool dialogi = qobject_cast<QDialog*>(window) != nullptr;
    bool napitEnsin = false;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || w->window() != window || !w->isVisibleTo(window) ||
            !w->isEnabled())
            continue;
        if (isToolbarButton(w)) {
            napitEnsin = true;
            continue;
        }
        if (napitEnsin || !dialogi)
            w->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
}

// A list makes its first item current, but not chosen, when the focus comes by Tab, so the first
// Down would choose the second item; a list with nothing chosen chooses its first item by the
// first Down or Up instead, as a grid chooses its first row. A list that chooses several items
// by the keys, or none, and the list of a drop-down, are left to Qt.
class FirstStepChoosesFirst : public QObject {
public:
    static constexpr char kName[] = "firstStepChoosesFirst";

    explicit FirstStepChoosesFirst(QListView* v) : QObject(v), m_view(v)
    {
        setObjectName(QLatin1String(kName));
        v->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == m_view && e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && !(k->modifiers() & ~Qt::KeypadModifier) &&
                chooseFirst())
                return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool chooseFirst()
    {
        QItemSelectionModel* valinta = m_view->selectionModel();
        QAbstractItemModel* malli = m_view->model();
        const auto tapa = m_view->selectionMode();
        if (!valinta || !malli || valinta->hasSelection() || tapa == QAbstractItemView::NoSelection ||
            tapa == QAbstractItemView::MultiSelection || m_view->window()->windowType() == Qt::Popup)
            return false;
        const int rivit = malli->rowCount(m_view->rootIndex());
        for (int r = 0; r < rivit; ++r) {
            if (m_view->isRowHidden(r))
                continue;
            const QModelIndex i = malli->index(r, m_view->modelColumn(), m_view->rootIndex());
            if (!(i.flags() & Qt::ItemIsEnabled) || !(i.flags() & Qt::ItemIsSelectable))
                continue;
            // Made current by the view's own rule, which chooses it as a step of the keys does.
            const bool joNykyinen = m_view->currentIndex() == i;
            m_view->setCurrentIndex(i);
            // The item the focus brought made current already: the view tells a tool of no move,
            // and a screen reader would be silent on the first item. It is told as the view tells
            // any other move, as the focused item.
            if (joNykyinen)
                kerroKohdistus(i);
            return true;
        }
        return false;
    }

    void kerroKohdistus(const QModelIndex& i)
    {
        if (!m_view->hasFocus())
            return;
        QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(m_view);
        QAccessibleTableInterface* taulu = lista ? lista->tableInterface() : nullptr;
        QAccessibleInterface* kohta = taulu ? taulu->cellAt(i.row(), 0) : nullptr;
        if (!kohta)
            return;
        QAccessibleEvent e(m_view, QAccessible::Focus);
        e.setChild(lista->indexOfChild(kohta));
        tellTools(&e);
    }

    QListView* m_view;
};

} // namespace

bool isTabPress(const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    return (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) &&
        !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void prepareForKeyboard(QWidget* w)
{
    if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
        v->setTabKeyNavigation(false);
        if (auto* lista = qobject_cast<QListView*>(v); lista &&
            !lista->findChild<QObject*>(QLatin1String(FirstStepChoosesFirst::kName), Qt::FindDirectChildrenOnly))
            new FirstStepChoosesFirst(lista);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        t->setTabChangesFocus(true);
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        t->setTabChangesFocus(true);
    } else if (isToolbarButton(w)) {
        auto* b = static_cast<QToolButton*>(w);
        // Tab alone: a click leaves the focus where the user works.
        b->setFocusPolicy(Qt::TabFocus);
        nameByCaption(b);
        // The button takes its action's new caption before the action tells of the change.
        if (QAction* a = b->defaultAction())
            QObject::connect(a, &QAction::changed, b, [b] { nameByCaption(b); });
    } else if (isOverflowButton(w)) {
        // It shows an arrow and no caption; a tool reads what it opens.
        w->setAccessibleName(QStringLiteral("Muut painikkeet"));
    }
}

void putToolbarsLast(QWidget* window)
{
    QList<QWidget*> napit;
    for (QToolBar* tb : window->findChildren<QToolBar*>()) {
        if (tb->window() != window)
            continue;
        for (QAction* a : tb->actions()) {
            QWidget* b = tb->widgetForAction(a);
            if (b && isToolbarButton(b) && (b->focusPolicy() & Qt::TabFocus))
                napit << b;
        }
    }
    if (napit.isEmpty())
        return;
    const auto omaOhjain = [&](QWidget* w) {
        return w->focusPolicy() != Qt::NoFocus && w->window() == window && !napit.contains(w);
    };
    QWidget* eka = nullptr;
    QWidget* vika = nullptr;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (omaOhjain(w)) {
            eka = eka ? eka : w;
            vika = w;
        }
    if (!vika)
        return;
    // The chain runs from the window round to it again: a window that shows gives the focus to the
    // first in it, so the buttons stand between the last control and the window.
    QList<QWidget*> perassa;
    for (QWidget* w = vika->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (w->focusPolicy() != Qt::NoFocus && w->window() == window)
            perassa << w;
    if (perassa == napit)
        return;
    // Qt moves a widget only when the one before it is not already the one asked for, round the
    // chain's end too: the buttons go behind the first control, then behind the last.
    for (QWidget* edella : {eka, vika}) {
        for (QWidget* b : napit) {
            QWidget::setTabOrder(edella, b);
            edella = b;
        }
    }
}

QString toolbarButtonName(const QString& caption)
{
    QString nimi;
    nimi.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        nimi += caption[i];
    }
    return nimi.trimmed();
}

void beforeDelivery(QObject* receiver, QEvent* e)
{
    if (!receiver->isWidgetType())
        return;
    auto* w = static_cast<QWidget*>(receiver);
    if (e->type() == QEvent::Polish)
        prepareForKeyboard(w);
    else if (isTabPress(e))
        putToolbarsLast(w->window());
    else if (e->type() == QEvent::Show && w->isWindow())
        focusFirstControl(w);
}

} // namespace ui
