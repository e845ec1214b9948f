#pragma once
// Small pieces that the league windows share: a Resize hook, placing a window as the program's
// main windows open, and the box that reports a refused database statement.
#include "platform/Seams.h"
#include "platform/Twips.h"
#include "platform/db/DbError.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <functional>

namespace liigat {

// Runs a function after every resize of the watched widget.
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

inline int px(const QWidget* w, int tw) { return twips::toPx(tw, w->logicalDpiY()); }
inline int tw(const QWidget* w, int pixels) { return twips::fromPx(pixels, w->logicalDpiY()); }

// Centred horizontally, 400 twips below the top of the screen.
inline void sijoitaYlas(QWidget* w)
{
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->availableGeometry();
        w->move(g.left() + twips::centredLeft(g.width(), w->frameGeometry().width()), g.top() + px(w, 400));
    }
}

// A statement the database refused: its own description, and nothing is reported as done.
inline void naytaTietokantavirhe(platform::MessageBoxes& viestit, const db::DbError& e, QWidget* parent)
{
    viestit.tell(platform::Icon::Critical, QString(), QStringLiteral("Virhe: ") + e.description(), parent);
}

} // namespace liigat
