#include "FrontWatch.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <functional>

namespace fixture {

namespace {
// Lets events run until `done` holds, at most kBound: a pass of the events at once, then a loop of
// them that asks `done` every few milliseconds. A nested loop, so objects deleted later by the
// code that showed the box stay until that code is back in its own loop.
constexpr int kBound = 5000;

bool waitFor(const std::function<bool()>& done)
{
    QCoreApplication::processEvents();
    if (done())
        return true;
    const QDeadlineTimer deadline(kBound);
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    tick.start();
    loop.exec();
    return done();
}

QString nameOf(const QWidget* w)
{
    if (!w)
        return QStringLiteral("no window");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}
} // namespace

void FrontWatch::boxShows(const QString& text, QWidget* parent)
{
    // Offscreen, an activation lands at the next pass of events; a window manager takes its own
    // time, and a test run to look at the windows under one is not checked.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        return;
    // The window system's activation of a window just shown may still be on its way; a modal
    // dialog in front, or the window the program has brought forward, is the one a box shows over.
    QWidget* window = QApplication::activeModalWidget();
    if (!window && m_inFront)
        window = m_inFront();
    if (!window)
        window = QApplication::activeWindow();
    if (!window && parent)
        window = parent->window();
    if (!window || !window->isVisible())
        return;
    // A window that has never shown yet (one loading, whose load shows the box) may take the
    // front when its opener shows it; one shown before, hidden around the box, may not.
    QList<QPointer<QWidget>> before;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->testAttribute(Qt::WA_WState_ExplicitShowHide))
            before.append(w);
    const bool first = m_pending.isEmpty();
    m_pending.append({text, window, before});
    if (first)
        QMetaObject::invokeMethod(
            this, [this] { checkPending(); }, Qt::QueuedConnection);
}

void FrontWatch::checkPending()
{
    if (m_pending.isEmpty())
        return;
    const QList<Box> boxes = std::exchange(m_pending, {});
    for (const Box& b : boxes) {
        // Whatever the window system or the program has posted on its way may take its time on a
        // loaded machine: the check waits for the box's window to be active again (or for one of
        // the other ends a box may have) as long as that may take, within a bound.
        const auto ended = [&b] {
            QWidget* active = QApplication::activeWindow();
            return !b.window || !b.window->isVisible() || active == b.window ||
                (active && !b.windowsBefore.contains(active));
        };
        if (waitFor(ended))
            continue;
        if (QTest::currentTestFunction() && !QTest::currentTestFailed())
            QTest::qFail(
                qPrintable(QStringLiteral("after the box \"%1\" the active window is %2, not %3 that showed it")
                               .arg(b.text, nameOf(QApplication::activeWindow()), nameOf(b.window))),
                __FILE__, __LINE__);
        return;
    }
}

} // namespace fixture
