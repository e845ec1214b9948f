#include "TabVahti.h"

#include <QAbstractItemView>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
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

// A window that shows with no control focused by its load gives the focus to the first control
// of its walk. Qt keeps a walk that is already in order round the window's end and may leave the
// toolbar's buttons at its start, where Qt would focus one of them: the first own control takes
// the focus then. Any other window is left to Qt (a dialog focuses its default button).
void focusFirstControl(QWidget* window)
{
    putToolbarsLast(window);
    if (window->focusWidget())
        return;
    bool napitEnsin = false;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || w->window() != window || !w->isVisibleTo(window) ||
            !w->isEnabled())
            continue;
        if (isToolbarButton(w)) {
            napitEnsin = true;
            continue;
        }
        if (napitEnsin)
            w->setFocus(Qt::ActiveWindowFocusReason);
        return;
    }
}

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
