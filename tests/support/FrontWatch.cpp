#include "FrontWatch.h"

#include <QApplication>
#include <QTest>

namespace fixture {

namespace {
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
    // An activation the window system has posted is on its way; the check is of where it lands.
    QCoreApplication::processEvents();
    const QList<Box> boxes = std::exchange(m_pending, {});
    QWidget* active = QApplication::activeWindow();
    for (const Box& b : boxes) {
        if (!b.window || !b.window->isVisible() || active == b.window)
            continue;
        if (active && !b.windowsBefore.contains(active))
            continue;
        if (QTest::currentTestFunction() && !QTest::currentTestFailed())
            QTest::qFail(
                qPrintable(QStringLiteral("after the box \"%1\" the active window is %2, not %3 that showed it")
                               .arg(b.text, nameOf(active), nameOf(b.window))),
                __FILE__, __LINE__);
        return;
    }
}

} // namespace fixture
