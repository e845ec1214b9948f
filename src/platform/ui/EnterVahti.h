#pragma once
// The Enter key in the program's windows. Enter on a focused push button or toolbar button presses
// it, as Space does, in every window: the application object delivers each key press through
// `deliverPressingButtons`. A control that gives Enter a meaning of its own says so with the Enter
// hook, and where a window takes Enter before the button sees it (a filter that handles the key),
// the window's meaning holds.
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>

#include <functional>
#include <utility>

class QAbstractButton;

namespace ui {

// Return, or the keypad's Enter, whatever the modifiers.
inline bool isEnter(const QKeyEvent& e)
{
    return e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter;
}

// The button an Enter press without a modifier (the keypad's apart) is sent to, when it is a
// push button or a tool button that can be pressed; none for every other event.
QAbstractButton* enterButton(QObject* receiver, QEvent* e);

// Delivers the Enter press on `b` through `deliver` and presses `b`, unless something else on
// the way took the key: the button itself (a dialog's default and autoDefault buttons press
// themselves), a filter, or the window. In a dialog, which would press its default button in its
// place or swallow the key, `b` is pressed at once and nothing else sees the key.
bool deliverEnter(QAbstractButton* b, QEvent* e, const std::function<bool()>& deliver);

// Delivers any event through `deliver` and gives back what it did, Enter on a button as above.
template <class F> bool deliverPressingButtons(QObject* receiver, QEvent* e, F&& deliver)
{
    if (QAbstractButton* b = enterButton(receiver, e))
        return deliverEnter(b, e, std::forward<F>(deliver));
    return deliver();
}

// The Enter hook: runs a function in place of the watched widget's own use of Enter, whenever
// `kun` holds (always without it), and goes with the widget.
class EnterVahti : public QObject {
public:
    EnterVahti(QWidget* w, std::function<void()> f, std::function<bool()> kun = {})
        : QObject(w),
          m_f(std::move(f)),
          m_kun(std::move(kun))
    {
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (o == parent() && e->type() == QEvent::KeyPress && isEnter(*static_cast<QKeyEvent*>(e)) &&
            (!m_kun || m_kun())) {
            m_f();
            return true;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
    std::function<bool()> m_kun;
};

} // namespace ui
