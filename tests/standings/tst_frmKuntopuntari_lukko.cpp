// The form table while another program holds the database's write lock: opening it, refreshing it
// and its report fail after the busy wait with a box that tells, in Finnish, that the database is
// in another program's use and to try again shortly; the chosen league stays chosen and the status
// says the window is ready again. Once the lock is let go, the same refresh shows the table.
#include "OttelunTeko.h"
#include "SarjaTestiApu.h"

#include "platform/db/SqlCipherConnection.h"
#include "platform/ui/FlexGrid.h"
#include "standings/frmKuntopuntari.h"

#include <QComboBox>
#include <QTabBar>

using sarjatesti::toiminto;

namespace {

const QString kBusy = QStringLiteral("Tietokanta on toisen ohjelman käytössä. Yritä hetken kuluttua uudelleen.");

// The one box shown: `alku`, our text, and the driver's own words after it in brackets.
void lukostaKerrottu(const fakes::FakeMessageBoxes& viestit, const QString& alku)
{
    const QStringList t = viestit.texts();
    QCOMPARE(t.size(), 1);
    QVERIFY2(t[0].startsWith(alku + kBusy + QStringLiteral(" (")), qPrintable(t[0]));
    QVERIFY2(t[0].contains(QLatin1String("database is locked")), qPrintable(t[0]));
    QVERIFY2(t[0].endsWith(QLatin1Char(')')), qPrintable(t[0]));
}

struct Lukko {
    fixture::AppEnvironment env;
    qint16 liiga = 0;
    std::unique_ptr<db::SqlCipherConnection> haltija;
    Lukko()
    {
        liiga = env.addLeague(QStringLiteral("SM-liiga"));
        const qint16 a = env.addTeam(liiga, QStringLiteral("Ässät"));
        const qint16 b = env.addTeam(liiga, QStringLiteral("Blues"));
        ottelut::kirjoita(env.db(), liiga, a, b, {"RW", "RW@a"}, QDateTime(QDate(2026, 3, 1), QTime(18, 0)));
        env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    }
    ~Lukko() { vapauta(); }
    // Another program's connection straight on the file, holding the write lock.
    void lukitse()
    {
        haltija = std::make_unique<db::SqlCipherConnection>(env.folder.databasePath());
        haltija->open();
        haltija->execute(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
    }
    void vapauta()
    {
        if (haltija)
            haltija->execute(QStringLiteral("ROLLBACK TRANSACTION"));
        haltija.reset();
    }
    frmKuntopuntari& f() { return env.app.lomake<frmKuntopuntari>(); }
    FlexGrid* g() { return fixture::find<FlexGrid>(f(), QStringLiteral("Sarjataulu")); }
    QComboBox* cbo() { return fixture::find<QComboBox>(f(), QStringLiteral("cboLiiga")); }
    void paivita() { toiminto(f(), QStringLiteral("tbr_3"))->trigger(); }
};

// What makes the window read its table again.
using Toimi = void (*)(Lukko&);
} // namespace

Q_DECLARE_METATYPE(Toimi)

class TestFrmKuntopuntariLukko : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { fixture::settle(); }
    void openingWhileLocked();
    void refreshWhileLocked_data();
    void refreshWhileLocked();
    void reportWhileLocked();
};

void TestFrmKuntopuntariLukko::openingWhileLocked()
{
    Lukko k;
    k.lukitse();
    // The driver's words in the box differ between the connections: lukostaKerrottu reads it.
    k.env.fakes.messages.answer(platform::Answer::Ok);
    k.f().show();
    lukostaKerrottu(k.env.fakes.messages, QStringLiteral("Virhe: "));
    QCOMPARE(k.env.fakes.messages.shown()[0].icon, platform::Icon::Critical);
    QCOMPARE(k.cbo()->currentText(), QStringLiteral("SM-liiga"));
    QCOMPARE(k.f().piLiiganId, k.liiga);
    QCOMPARE(k.f().tila(), QStringLiteral("Valmis."));
    QCOMPARE(k.g()->redraw(), true);

    // Refreshed after the lock went, the league's table shows.
    k.vapauta();
    k.env.fakes.messages.clear();
    k.paivita();
    QCOMPARE(k.env.fakes.messages.texts(), QStringList());
    QCOMPARE(k.g()->textMatrix(1, 2), QStringLiteral("Ässät"));
    QCOMPARE(k.f().tila(), QStringLiteral("Valmis."));
}

void TestFrmKuntopuntariLukko::refreshWhileLocked_data()
{
    QTest::addColumn<Toimi>("toimi");
    QTest::addColumn<QString>("first"); // the first team of the table shown at last
    QTest::newRow("Päivitä") << Toimi([](Lukko& k) { k.paivita(); }) << QStringLiteral("Ässät");
    QTest::newRow("home tab") << Toimi([](Lukko& k) {
        fixture::find<QTabBar>(k.f(), QStringLiteral("tbs"))->setCurrentIndex(1);
    }) << QStringLiteral("Ässät");
}

void TestFrmKuntopuntariLukko::refreshWhileLocked()
{
    QFETCH(Toimi, toimi);
    QFETCH(QString, first);
    Lukko k;
    k.f().show();
    QCOMPARE(k.g()->textMatrix(1, 2), QStringLiteral("Ässät"));
    QCOMPARE(k.env.fakes.messages.texts(), QStringList());
    k.lukitse();
    k.env.fakes.messages.answer(platform::Answer::Ok);
    toimi(k);
    lukostaKerrottu(k.env.fakes.messages, QStringLiteral("Virhe: "));
    QCOMPARE(k.cbo()->currentText(), QStringLiteral("SM-liiga"));
    QCOMPARE(k.f().tila(), QStringLiteral("Valmis."));
    QCOMPARE(k.g()->redraw(), true);

    k.vapauta();
    k.env.fakes.messages.clear();
    k.paivita();
    QCOMPARE(k.env.fakes.messages.texts(), QStringList());
    QCOMPARE(k.g()->textMatrix(1, 2), first);
    QCOMPARE(k.f().tila(), QStringLiteral("Valmis."));
}

void TestFrmKuntopuntariLukko::reportWhileLocked()
{
    Lukko k;
    k.f().show();
    k.lukitse();
    k.env.fakes.messages.answer(platform::Answer::Ok);
    toiminto(k.f(), QStringLiteral("tbr_2"))->trigger();
    lukostaKerrottu(k.env.fakes.messages, QStringLiteral("Raportin tietoja ei voitu lukea:\r\n"));
    QCOMPARE(k.env.fakes.processes.started().size(), 0);
    QCOMPARE(k.f().tila(), QStringLiteral("Valmis."));
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmKuntopuntariLukko)
#include "tst_frmKuntopuntari_lukko.moc"
