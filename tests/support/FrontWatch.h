#pragma once
// After every box, the window that showed it is active again: the box hands the front back to its
// window, and a window the program hid around the box comes back behind it. The window tests'
// fakes report every box here (AppEnvironment wires them).
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace fixture {

class FrontWatch : public QObject {
public:
    // inFront: the window the program has in front (its registry's), null when none.
    explicit FrontWatch(std::function<QWidget*()> inFront = {}) : m_inFront(std::move(inFront)) { }
    // The window that shows the box is the modal dialog in front, or else the window the program
    // has in front, the active one, or the one the box was given. Its check runs once the box's
    // handler is over, when events run next.
    void boxShows(const QString& text, QWidget* parent);
    // Lets the window system's events run and checks every box since the last check: its window is
    // active, unless it has closed or hidden since, or a window that had never shown at the box
    // (an opener's) has taken the front. It waits for one of those, a few seconds at most, as an
    // activation takes its time on a loaded machine.
    void checkPending();
    // A test's end drops the boxes not checked yet: its windows go, and the events of their going
    // are not what a box left behind.
    void forget() { m_pending.clear(); }

private:
    struct Box {
        QString text;
        QPointer<QWidget> window;
        QList<QPointer<QWidget>> windowsBefore;
    };
    std::function<QWidget*()> m_inFront;
    QList<Box> m_pending;
};

} // namespace fixture
