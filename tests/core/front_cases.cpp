// The uses of the window tests' watch on the window after a box that must fail a test, each a
// test function of its own; tst_front_watch runs them in a process of their own and reads how
// each ended.
#include "support/FrontWatch.h"
#include "support/UiFixture.h"

#include <QApplication>
#include <QTest>

class FrontCases : public QObject {
    Q_OBJECT
private slots:
    // A window shown before, hidden while the box showed, comes back and takes the front.
    void hiddenWindowTakesTheFront()
    {
        QWidget front, hidden;
        front.setObjectName(QStringLiteral("front"));
        hidden.setObjectName(QStringLiteral("hidden"));
        hidden.show();
        front.show();
        front.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&front));
        hidden.hide();
        fixture::FrontWatch watch;
        watch.boxShows(QStringLiteral("Ottelu tallennettu!"), &front);
        hidden.show();
        fixture::settle();
    }
    // Another window shown before the box is brought to the front after it.
    void anotherWindowActivated()
    {
        QWidget front, other;
        front.setObjectName(QStringLiteral("front"));
        other.setObjectName(QStringLiteral("other"));
        other.show();
        front.show();
        front.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&front));
        fixture::FrontWatch watch;
        watch.boxShows(QStringLiteral("Valmis."), nullptr);
        other.activateWindow();
        fixture::settle();
    }
    // The box closes and leaves no window active at all.
    void noWindowActive()
    {
        QWidget front;
        front.setObjectName(QStringLiteral("front"));
        front.show();
        front.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&front));
        fixture::FrontWatch watch;
        watch.boxShows(QStringLiteral("Ottelu poistettu."), &front);
        QApplication::setActiveWindow(nullptr);
        fixture::settle();
    }
};

QTEST_MAIN(FrontCases)
#include "front_cases.moc"
