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

// The button a toolbar shows for its overflow is no command of the window.
bool isToolbarButton(const QWidget* w)
{
    return qobject_cast<const QToolButton*>(w) && qobject_cast<const QToolBar*>(w->parentWidget()) &&
        w->objectName() != QLatin1String("qt_toolbar_ext_button");
}

void nameByCaption(QToolButton* b)
{
    b->setAccessibleName(toolbarButtonName(b->text()));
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
    QWidget* edella = window->previousInFocusChain();
    while (edella != window &&
           (napit.contains(edella) || edella->focusPolicy() == Qt::NoFocus || edella->window() != window))
        edella = edella->previousInFocusChain();
    if (edella == window)
        return;
    for (QWidget* b : napit) {
        QWidget::setTabOrder(edella, b);
        edella = b;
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
}

} // namespace ui
