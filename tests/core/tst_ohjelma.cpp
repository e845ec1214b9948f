// Two runs of the program on one fresh installation, from the start-up road through the main
// window to its orderly close, with every seam scripted.
#include "support/Fixture.h"
#include "support/UiFixture.h"

#include "app/Kaynnistys.h"
#include "app/Nakymat.h"
#include "core/Sovellus.h"
#include "app/frmMain.h"

#include <QApplication>
#include <QFile>
#include <QTest>

#include <functional>

using platform::Answer;
using platform::Icon;

namespace {

// The delivered database of this process's mode, with no data source file yet.
class Asennus : public fixture::ProgramFolder {
public:
    Asennus()
    {
        QFile::remove(path() + QStringLiteral("/Versalo.dsn"));
        if (!fixture::odbcMode())
            QFile(path() + QStringLiteral("/UsingJet.tvx")).open(QIODevice::WriteOnly);
    }
};

struct Ajo {
    QList<fakes::ShownBox> laatikot;
    bool kaynnistyi = false;
    bool suljettu = false;
};

// One run: start, then the user closes the main window and answers OK. `alussa` scripts the
// boxes the start-up shows before the main window is there to close.
Ajo aja(const Asennus& asennus, const std::function<void(fakes::FakeMessageBoxes&)>& alussa)
{
    fakes::FakeServices fk;
    basVersalo bas;
    bas.palvelut = fk.services();
    Ajo ajo;
    alussa(fk.messages);
    {
        Sovellus app(bas);
        rekisteroiNakymat(app);
        ajo.kaynnistyi =
            kaynnistys::Main(bas, asennus.path(), asennus.keyFile(), [&] { app.lomake<frmMain>().show(); });
        QCoreApplication::processEvents();
        fk.messages.answer(Answer::Ok);
        app.lomake<frmMain>().widget()->close();
        ajo.suljettu = app.lomake<frmMain>().suljettuJarjestyksessa();
    }
    ajo.laatikot = fk.messages.shown();
    return ajo;
}

} // namespace

class TestOhjelma : public QObject {
    Q_OBJECT
private slots:
    void firstStartWelcomesAndSecondDoesNot();
};

void TestOhjelma::firstStartWelcomesAndSecondDoesNot()
{
    Asennus asennus;
    const Ajo eka = aja(asennus, [](fakes::FakeMessageBoxes& m) {
        m.expectOk(QStringLiteral("Ohjelma ei löytänyt asetusarvoja. Oletusarvot ovat käytössä."));
        fixture::expectGreeting(m);
    });
    QVERIFY(eka.kaynnistyi);
    QVERIFY(eka.suljettu);
    QCOMPARE(eka.laatikot.size(), 3);
    QCOMPARE(eka.laatikot.at(0).text, QStringLiteral("Ohjelma ei löytänyt asetusarvoja. Oletusarvot ovat käytössä."));
    QCOMPARE(eka.laatikot.at(1).icon, Icon::Information);
    QVERIFY(eka.laatikot.at(1).text.startsWith(
        QStringLiteral("Olet käynnistänyt Tarvanti ohjelman ensimmäistä kertaa, tervetuloa!")));
    QCOMPARE(eka.laatikot.at(2).text, QStringLiteral("Suljetaanko Tarvanti?"));

    const Ajo toka = aja(asennus, [](fakes::FakeMessageBoxes&) {});
    QVERIFY(toka.kaynnistyi);
    QVERIFY(toka.suljettu);
    QCOMPARE(toka.laatikot.size(), 1);
    QCOMPARE(toka.laatikot.at(0).text, QStringLiteral("Suljetaanko Tarvanti?"));
}

QTEST_MAIN(TestOhjelma)
#include "tst_ohjelma.moc"
