// A text told once its window is the active window: at once while it is, else when the window is
// activated next, and only once; a newer text waiting for the same window takes the older's place.
#include "support/AccessibleEvents.h"
#include "support/UiFixture.h"

#include <QWidget>

#include <memory>

namespace {

// The list window and the window that has the activation meanwhile (a progress window).
struct Ikkunat {
    Ikkunat()
    {
        lista->setObjectName(QStringLiteral("frmOttelut"));
        lista->setGeometry(50, 50, 300, 200);
        muu->setObjectName(QStringLiteral("frmOtteluLataus"));
        muu->setGeometry(400, 50, 200, 100);
        lista->show();
        muu->show();
    }

    static bool aktivoi(QWidget* w)
    {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w);
    }

    std::unique_ptr<QWidget> lista = std::make_unique<QWidget>();
    std::unique_ptr<QWidget> muu = std::make_unique<QWidget>();
    fixture::AccessibleEvents kerrotut;
};

} // namespace

class TestToldWhenActive : public QObject {
    Q_OBJECT
private slots:
    void toldOnceActive_data();
    void toldOnceActive();
    void closedWindowTellsNothing();
};

void TestToldWhenActive::toldOnceActive_data()
{
    QTest::addColumn<bool>("listaAktiivinen"); // the list window has the activation as the texts are told
    QTest::addColumn<QStringList>("tekstit");
    QTest::addColumn<QStringList>("heti"); // told before the list is activated (again)
    QTest::addColumn<QStringList>("aktivoituna");
    const QString viisi = QStringLiteral("5 ottelu(a) luettu.");
    const QString osa = QStringLiteral("30 / 57  ottelua luettu.");
    QTest::newRow("the list active") << true << QStringList{viisi} << QStringList{viisi} << QStringList{viisi};
    QTest::newRow("another window active") << false << QStringList{viisi} << QStringList() << QStringList{viisi};
    QTest::newRow("a newer text in the older's place")
        << false << QStringList{viisi, osa} << QStringList() << QStringList{osa};
    QTest::newRow("two while active") << true << QStringList{viisi, osa} << QStringList{viisi, osa}
                                      << QStringList{viisi, osa};
}

void TestToldWhenActive::toldOnceActive()
{
    QFETCH(bool, listaAktiivinen);
    QFETCH(QStringList, tekstit);
    QFETCH(QStringList, heti);
    QFETCH(QStringList, aktivoituna);
    Ikkunat k;
    QVERIFY(Ikkunat::aktivoi(listaAktiivinen ? k.lista.get() : k.muu.get()));
    for (const QString& t : tekstit)
        ui::announceWhenActive(k.lista.get(), t);
    QCOMPARE(k.kerrotut.announcements(), heti);
    QVERIFY(Ikkunat::aktivoi(k.lista.get()));
    QTRY_COMPARE(k.kerrotut.announcements(), aktivoituna);
    // Told once: the list's next activation tells nothing again.
    QVERIFY(Ikkunat::aktivoi(k.muu.get()));
    QVERIFY(Ikkunat::aktivoi(k.lista.get()));
    fixture::settle();
    QCOMPARE(k.kerrotut.announcements(), aktivoituna);
}

// A window closed while its text waits tells nothing, and the next window activated hears none.
void TestToldWhenActive::closedWindowTellsNothing()
{
    Ikkunat k;
    QVERIFY(Ikkunat::aktivoi(k.muu.get()));
    ui::announceWhenActive(k.lista.get(), QStringLiteral("5 ottelu(a) luettu."));
    k.lista.reset();
    QVERIFY(Ikkunat::aktivoi(k.muu.get()));
    fixture::settle();
    QCOMPARE(k.kerrotut.announcements(), QStringList());
}

TARVANTI_WINDOW_TEST_MAIN(TestToldWhenActive)
#include "tst_told_when_active.moc"
