#pragma once
// The resize hook: runs a function after every resize event of the watched widget, and goes with
// the widget.
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <functional>

namespace ui {

class KokoVahti : public QObject {
public:
    KokoVahti(QWidget* w, std::function<void()> f) : QObject(w), m_f(std::move(f)) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Resize && o == parent() && m_f)
            m_f();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_f;
};

} // namespace ui
