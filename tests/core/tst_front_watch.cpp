// The window tests' watch on the window after a box: what a box may leave passes, and a window
// shown before that takes the front from the box's window, or no window active at all, fails the
// test. The failing uses run in a child process each, since a test that fails there must fail.
#include "support/FrontWatch.h"
#include "support/UiFixture.h"

#include <QProcess>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

class TestFrontWatch : public QObject {
    Q_OBJECT
private slots:
    void misuseFails_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("failure");
        QTest::newRow("a hidden window comes back in front")
            << "hiddenWindowTakesTheFront"
            << "after the box \"Ottelu tallennettu!\" the active window is hidden, not front that showed it";
        QTest::newRow("another window is activated")
            << "anotherWindowActivated"
            << "after the box \"Valmis.\" the active window is other, not front that showed it";
        QTest::newRow("no window is active")
            << "noWindowActive"
            << "after the box \"Ottelu poistettu.\" the active window is no window, not front that showed it";
    }
    void misuseFails()
    {
        QFETCH(QString, function);
        QFETCH(QString, failure);
        QProcess child;
        child.start(QStringLiteral(FRONT_CASES), {function});
        QVERIFY(child.waitForFinished(30000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QVERIFY2(out.contains(QStringLiteral("FAIL!  : FrontCases::%1()").arg(function)), qPrintable(out));
        QVERIFY2(out.contains(failure), qPrintable(out));
    }

    void whatABoxMayLeavePasses_data()
    {
        QTest::addColumn<QString>("after");
        QTest::newRow("the window is active again") << "back";
        QTest::newRow("a window shown for the first time takes the front") << "new";
        QTest::newRow("the box's window has closed") << "closed";
    }
    void whatABoxMayLeavePasses()
    {
        QFETCH(QString, after);
        QWidget front, hidden;
        const auto fresh = std::make_unique<QWidget>();
        hidden.show();
        front.show();
        front.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&front));
        hidden.hide();
        fixture::FrontWatch watch;
        watch.boxShows(QStringLiteral("Ottelu tallennettu!"), &front);
        const std::map<QString, std::function<void()>> act{
            {QStringLiteral("back"),
             [&] {
                 hidden.show();
                 front.activateWindow();
             }},
            {QStringLiteral("new"), [&] { fresh->show(); }},
            {QStringLiteral("closed"),
             [&] {
                 front.close();
                 hidden.show();
             }},
        };
        act.at(after)();
        fixture::settle();
    }
};

QTEST_MAIN(TestFrontWatch)
#include "tst_front_watch.moc"
