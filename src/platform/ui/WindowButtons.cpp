#include "WindowButtons.h"

#include <QEvent>
#include <QWidget>

namespace ui {

bool asksNoMinMaxButtons(const QWidget* window)
{
    if (!window || !window->isWindow())
        return false;
    switch (window->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        break;
    default:
        return false;
    }
    const Qt::WindowFlags f = window->windowFlags();
    if (f & (Qt::FramelessWindowHint | Qt::BypassWindowManagerHint))
        return false;
    return !(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

void beforeShowing(QObject* receiver, QEvent* e)
{
    if (e->type() != QEvent::Show || !receiver->isWidgetType())
        return;
    auto* w = static_cast<QWidget*>(receiver);
    // Set before the window maps: the window manager reads a window's kind only then. Elsewhere
    // than on X11 the mark does nothing.
    if (asksNoMinMaxButtons(w) && !w->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar))
        w->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
}

} // namespace ui
