#include "support/LayoutCheck.h"
#include "support/UiFixture.h"

#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "app/frmMain.h"
#include "core/frmOtteluLataus.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// The reader's side of the protocol, as the played-match reader runs it: it steps the progress
// once per row, and the progress window shows each step.
struct Lukija {
    // Held by reference, so the environment must outlive the Lukija; the reader drives its module
    // progress and its form registry.
    fixture::AppEnvironment& env;
    // Counts only the steps that going() allowed; stopInTheMiddle reads it to prove that no row
    // was read after the stop.
    int luettu = 0;
    void aloita(int rivit)
    {
        // The progress is started before the window is shown, so the window finds its maximum
        // already set, e.g. progBar maximum 10 for 10 rows.
        env.bas.lukuEdistys.start(rivit);
        env.app.lomake<frmOtteluLataus>().show();
    }
    // Reads up to k more rows, as long as the reading may go on.
    void lue(int k)
    {
        // going() is checked before each step, so a stop or the last row ends the loop early:
        // after 3 of 10 rows and a stop, lue(7) adds nothing.
        for (int i = 0; i < k && env.bas.lukuEdistys.going(); ++i) {
            ++luettu;
            env.bas.lukuEdistys.step();
        }
    }
    void lopeta()
    {
        env.bas.lukuEdistys.reset();
        // The window itself leaves this flag set after a stop, as stopInTheMiddle checks; this
        // call is what clears it.
        env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = false;
    }
};

} // namespace

class TestFrmOtteluLataus : public QObject {
    Q_OBJECT
private slots:
    void windowAtQuarterOfFreeHeight();
    void oneRowClosesAtOnce();
    void stopInTheMiddle();
    void escapeIsStop();
    void closeBoxDoesNothing();
    void inputBehindStopStaysGuardedUntilReaderEnds();
};

void TestFrmOtteluLataus::windowAtQuarterOfFreeHeight()
{
    fixture::AppEnvironment env;
    Lukija lukija{env};
    lukija.aloita(10);
    auto& f = env.app.lomake<frmOtteluLataus>();
    QWidget* w = f.widget();
    QCOMPARE(w->windowTitle(), QStringLiteral("Luetaan otteluita . . ."));
    // As wide as its title needs in a window manager's title bar, more than its designed 238 px;
    // the bar and the button keep the middle.
    QCOMPARE(layout::titleCut(w).join(QStringLiteral("; ")), QString());
    // Worked: if the title bar needs 300 px, leveys is 300 and siirto is (300 − 238) / 2 = 31, so
    // the bar moves from x 19 to 50 and the button from 75 to 106; a title that fits in 238 gives
    // a shift of 0.
    const int leveys = std::max(238, layout::titleBarNeed(w->windowTitle(), w));
    QCOMPARE(w->size(), QSize(leveys, 92));
    const QRect ruutu = QGuiApplication::primaryScreen()->geometry();
    // The window is centred across the screen and placed a quarter of the way down the free
    // height: on a 1920×1080 screen with leveys 238, x = 841 and y = (1080 − 92) / 4 = 247.
    QCOMPARE(w->pos(), QPoint((ruutu.width() - leveys) / 2, (ruutu.height() - 92) / 4));
    QCOMPARE(w->windowModality(), Qt::ApplicationModal);
    // The close button hint is masked out; closeBoxDoesNothing shows that a close request is
    // refused anyway.
    QCOMPARE(w->windowFlags() & Qt::WindowCloseButtonHint, Qt::WindowFlags());
    const int siirto = (leveys - 238) / 2;
    QCOMPARE(fixture::find<QProgressBar>(f, QStringLiteral("progBar"))->geometry(), QRect(19 + siirto, 16, 200, 25));
    auto* keskeyta = fixture::find<QPushButton>(f, QStringLiteral("cmdKeskeyta"));
    QCOMPARE(keskeyta->text(), QStringLiteral("Keskeytä"));
    QCOMPARE(keskeyta->geometry(), QRect(75 + siirto, 56, 89, 25));
    QCOMPARE(fixture::find<QProgressBar>(f, QStringLiteral("progBar"))->maximum(), 10);
    QCOMPARE(f.pbOtteluidenLukuKesken, true);
    lukija.lue(10);
    lukija.lopeta();
}

void TestFrmOtteluLataus::oneRowClosesAtOnce()
{
    fixture::AppEnvironment env;
    Lukija lukija{env};
    lukija.aloita(1);
    auto& f = env.app.lomake<frmOtteluLataus>();
    auto* bar = fixture::find<QProgressBar>(f, QStringLiteral("progBar"));
    QCOMPARE(bar->maximum(), 1);
    // The spy is attached after aloita, so it records only the value set by the single step.
    QSignalSpy arvot(bar, &QProgressBar::valueChanged);
    lukija.lue(1);
    // There is exactly one change, to 1, and the window unloads without a single event pump call,
    // whereas in stopInTheMiddle each of the 3 steps pumps once.
    QCOMPARE(arvot.size(), 1);
    QCOMPARE(arvot.first().first().toInt(), 1);
    QVERIFY(!f.isLoaded());
    QCOMPARE(env.bas.gbLukuJatkuu, false);
    QCOMPARE(env.fakes.pump.calls, 0);
    lukija.lopeta();
}

void TestFrmOtteluLataus::stopInTheMiddle()
{
    fixture::AppEnvironment env;
    // Set beforehand so the test can see the stop clear the match list's refresh flag.
    env.app.lomake<frmOttelut>().pbVirkistysTarvitaan = true;
    Lukija lukija{env};
    lukija.aloita(10);
    auto& f = env.app.lomake<frmOtteluLataus>();
    lukija.lue(3);
    QCOMPARE(fixture::find<QProgressBar>(f, QStringLiteral("progBar"))->value(), 3);
    QCOMPARE(env.fakes.pump.calls, 3);
    // The module's variables show the progress.
    QCOMPARE(env.bas.giLukuEdistys, qint16(3));
    QCOMPARE(env.bas.giLukuJaljella, qint16(7));
    QCOMPARE(env.bas.gbLukuJatkuu, true);
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdKeskeyta")), Qt::LeftButton);
    // Asks for the remaining 7 rows, but going() is already false, so luettu stays at 3.
    lukija.lue(7);
    QCOMPARE(lukija.luettu, 3);
    QVERIFY(!f.isLoaded());
    QCOMPARE(env.bas.gbLukuJatkuu, false);
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, false);
    // Only the reader clears the busy flag, once its loop has ended.
    QCOMPARE(f.pbOtteluidenLukuKesken, true);
    lukija.lopeta();
    // lukuKesken() reads false only after lopeta has reset the progress and cleared the flag.
    QCOMPARE(env.app.lukuKesken(), false);
}

void TestFrmOtteluLataus::escapeIsStop()
{
    fixture::AppEnvironment env;
    Lukija lukija{env};
    lukija.aloita(5);
    auto& f = env.app.lomake<frmOtteluLataus>();
    QTest::keyClick(f.widget(), Qt::Key_Escape);
    // Lets the events queued by the key press run before the window's state is checked.
    fixture::settle();
    QVERIFY(!f.isLoaded());
    QCOMPARE(env.bas.gbLukuJatkuu, false);
    lukija.lopeta();
}

void TestFrmOtteluLataus::closeBoxDoesNothing()
{
    fixture::AppEnvironment env;
    Lukija lukija{env};
    lukija.aloita(5);
    auto& f = env.app.lomake<frmOtteluLataus>();
    // A close request is refused: the window stays loaded and the reading goes on, and the 5
    // normal steps still unload it.
    f.widget()->close();
    QVERIFY(f.isLoaded());
    QCOMPARE(env.bas.gbLukuJatkuu, true);
    lukija.lue(5);
    QVERIFY(!f.isLoaded());
    lukija.lopeta();
}

void TestFrmOtteluLataus::inputBehindStopStaysGuardedUntilReaderEnds()
{
    fixture::AppEnvironment env;
    env.bas.gbEkaKaynnistys = false;
    auto& paa = env.app.lomake<frmMain>();
    paa.show();
    Lukija lukija{env};
    lukija.aloita(10);
    auto& f = env.app.lomake<frmOtteluLataus>();
    lukija.lue(2);
    // "Keskeytä" and, among the same events, the main window's quit, its close box and a
    // navigation, all before the reader has seen the stop.
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdKeskeyta")), Qt::LeftButton);
    paa.mnuTiedostoLopeta_Click();
    paa.widget()->close();
    // The three requests come before the reader has seen the stop, and none of them may act: no
    // message box, the main window stays loaded and the connection stays open.
    env.app.SiirryNakymaan(9, &paa);
    QVERIFY(env.fakes.messages.shown().isEmpty());
    QVERIFY(paa.isLoaded());
    QVERIFY(env.bas.goYhteys && env.bas.goYhteys->isOpen());
    lukija.lopeta();
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmOtteluLataus)
#include "tst_frmOtteluLataus.moc"
