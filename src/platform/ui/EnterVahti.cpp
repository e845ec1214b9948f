/*
 * Picks out Enter presses on a pressable push or tool button and settles who presses it: the
 * button itself, a direct click in a dialog, or a click after ordinary delivery when nothing
 * accepted the key.
 */
#include "EnterVahti.h"

#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

namespace ui {

QAbstractButton* enterButton(QObject* receiver, QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return nullptr;
    const auto* k = static_cast<QKeyEvent*>(e);
    if (!isEnter(*k) || (k->modifiers() & ~Qt::KeypadModifier))
        return nullptr;
    if (!qobject_cast<QPushButton*>(receiver) && !qobject_cast<QToolButton*>(receiver))
        return nullptr;
    auto* b = qobject_cast<QAbstractButton*>(receiver);
    return b->isEnabled() && b->isVisible() ? b : nullptr;
}

bool deliverEnter(QAbstractButton* b, QEvent* e, const std::function<bool()>& deliver)
{
    // Such a button presses itself on Enter, so clicking it as well would press it twice.
    if (auto* p = qobject_cast<QPushButton*>(b); p && (p->autoDefault() || p->isDefault()))
        return deliver();
    // A dialog would press its default button instead or swallow the key, so the click takes the
    // place of delivery.
    if (qobject_cast<QDialog*>(b->window())) {
        b->click();
        return true;
    }
    // What the key did on its way may have taken the button with it.
    const QPointer<QAbstractButton> nappi(b);
    const bool toimitettu = deliver();
    // An accepted key was handled on its way, and a deleted button cannot be clicked.
    if (e->isAccepted() || !nappi)
        return toimitettu;
    e->accept();
    nappi->click();
    return true;
}

} // namespace ui
