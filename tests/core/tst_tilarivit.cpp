// Every window's status bar lies along the window's bottom edge, as wide as the window, and shows
// its three panels whole: the status text, the date and the time, each inside the bar and wide
// and high enough for its text (also the widest date and time of a year), whatever panel 1 says.
// The settings window, opened over the main window, hides the main window's status bar, and the
// standings windows leave no empty band above theirs.
#include "support/StoredMatch.h"
#include "support/UiFixture.h"

#include "app/frmAsetus.h"
#include "app/frmMain.h"
#include "leagues_teams/frmJoukkueTiedot.h"
#include "leagues_teams/frmJoukkueTietojenMuutos.h"
#include "leagues_teams/frmLiigaYllapito.h"
#include "leagues_teams/frmLiigat.h"
#include "match_entry/frmLisaaOttelu.h"
#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "platform/Twips.h"
#include "standings/frmKuntopuntari.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "statistics/frmTilastoVertailu.h"

#include <QLabel>
#include <QLayout>
#include <QStatusBar>

#include <functional>

namespace {

const char* const kJoukkueet[] = {"Ässät",  "HIFK",  "HPK",      "Ilves", "Jukurit", "JYP",     "KalPa",
                                  "Kärpät", "Lukko", "Pelicans", "SaiPa", "Sport",   "Tappara", "TPS"};

// A league of fourteen teams, each of which has played the next one home and away, the default
// league of the settings.
struct Liiga {
    fixture::AppEnvironment env;
    qint16 liiga = 0;
    QVector<qint16> joukkueet;
    qint32 ottelu = 0;
    Liiga()
    {
        liiga = env.addLeague(QStringLiteral("SM-liiga"));
        for (const char* n : kJoukkueet)
            joukkueet << env.addTeam(liiga, QString::fromUtf8(n));
        const QVariantList kotivoitto{true, false, false, false, true, false, false};
        for (int i = 0; i < joukkueet.size(); ++i) {
            const qint16 a = joukkueet[i], b = joukkueet[(i + 1) % joukkueet.size()];
            ottelu =
                fixture::insertStoredMatch(env.db(), liiga, a, liiga, b, 3, 1, kotivoitto, false,
                                           QStringLiteral("2026-01-%1 18:30:00").arg(i + 1, 2, 10, QLatin1Char('0')));
            fixture::insertStoredMatch(env.db(), liiga, b, liiga, a, 4, 2, kotivoitto, false,
                                       QStringLiteral("2026-02-%1 18:30:00").arg(i + 1, 2, 10, QLatin1Char('0')));
        }
        env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
        // Not the first start: the main window greets no one.
        env.bas.gbEkaKaynnistys = false;
    }
};

using Avaaja = std::function<Lomake&(Liiga&)>;

template <class T> Lomake& naytetty(Liiga& l)
{
    auto& f = l.env.app.lomake<T>();
    f.show();
    return f;
}

QRect paikkaIkkunassa(QWidget* w, QWidget* ikkuna)
{
    return QRect(w->mapTo(ikkuna, QPoint(0, 0)), w->size());
}

// The three panels lie inside the bar in order, each high enough for its text; the date and the
// time are shown and wide enough for theirs.
void tarkistaPaneelit(QStatusBar* stb)
{
    stb->layout()->activate();
    QVector<QLabel*> paneelit;
    for (const char* nimi : {"stb_panel1", "stb_paiva", "stb_aika"})
        paneelit << fixture::find<QLabel>(stb, QLatin1String(nimi));
    for (QLabel* paneeli : paneelit) {
        const QString nimi = paneeli->objectName();
        QVERIFY2(paneeli->isVisible(), qPrintable(nimi));
        QVERIFY2(stb->rect().contains(paikkaIkkunassa(paneeli, stb)),
                 qPrintable(nimi + QStringLiteral(" lies outside the bar")));
        QVERIFY2(paneeli->contentsRect().height() >= paneeli->fontMetrics().height(),
                 qPrintable(nimi + QStringLiteral(" is too low for its text")));
    }
    for (QLabel* paneeli : {paneelit[1], paneelit[2]}) {
        QVERIFY2(!paneeli->text().isEmpty(), qPrintable(paneeli->objectName()));
        QVERIFY2(paneeli->contentsRect().width() >= paneeli->fontMetrics().horizontalAdvance(paneeli->text()),
                 qPrintable(paneeli->objectName() + QStringLiteral(" is too narrow for ") + paneeli->text()));
    }
    QVERIFY2(paikkaIkkunassa(paneelit[0], stb).right() < paikkaIkkunassa(paneelit[1], stb).left(),
             "panel 1 runs under the date");
    QVERIFY2(paikkaIkkunassa(paneelit[1], stb).right() < paikkaIkkunassa(paneelit[2], stb).left(),
             "the date runs under the time");
}

} // namespace

Q_DECLARE_METATYPE(Avaaja)

class TestTilarivit : public QObject {
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland)); }
    void cleanup() { fixture::settle(); }
    void statusBarAtTheBottomWithItsPanelsWhole_data();
    void statusBarAtTheBottomWithItsPanelsWhole();
    void settingsWindowCoversTheMainWindow();
    void noBandAboveTheStatusBar_data();
    void noBandAboveTheStatusBar();
};

void TestTilarivit::statusBarAtTheBottomWithItsPanelsWhole_data()
{
    QTest::addColumn<Avaaja>("avaa");
    QTest::newRow("frmMain") << Avaaja(naytetty<frmMain>);
    QTest::newRow("frmAsetus") << Avaaja([](Liiga& l) -> Lomake& {
        l.env.app.lomake<frmMain>().show();
        return naytetty<frmAsetus>(l);
    });
    QTest::newRow("frmLisaaOttelu") << Avaaja(naytetty<frmLisaaOttelu>);
    QTest::newRow("frmJoukkueTilastot") << Avaaja([](Liiga& l) -> Lomake& {
        l.env.app.SiirryNakymaan(3, nullptr);
        return l.env.app.lomake<frmJoukkueTilastot>();
    });
    QTest::newRow("frmSarjataulukko") << Avaaja(naytetty<frmSarjataulukko>);
    QTest::newRow("frmKuntopuntari") << Avaaja(naytetty<frmKuntopuntari>);
    QTest::newRow("frmOttelut") << Avaaja(naytetty<frmOttelut>);
    QTest::newRow("frmOttelu") << Avaaja([](Liiga& l) -> Lomake& {
        auto& f = l.env.app.lomake<frmOttelu>();
        f.avaaOttelu(l.ottelu);
        return f;
    });
    QTest::newRow("frmJoukkueTiedot") << Avaaja(naytetty<frmJoukkueTiedot>);
    QTest::newRow("frmJoukkueTietojenMuutos") << Avaaja([](Liiga& l) -> Lomake& {
        AvaaJoukkueenMuutos(l.env.app, l.joukkueet[7], l.liiga);
        return *l.env.app.lomakkeet<frmJoukkueTietojenMuutos>().last();
    });
    QTest::newRow("frmLiigat") << Avaaja(naytetty<frmLiigat>);
    QTest::newRow("frmLiigaYllapito") << Avaaja([](Liiga& l) -> Lomake& {
        auto& f = l.env.app.lomake<frmLiigaYllapito>();
        f.asetaPiLiiga_Id(l.liiga);
        f.show();
        return f;
    });
    QTest::newRow("frmGrafiikka") << Avaaja([](Liiga& l) -> Lomake& {
        auto& f = l.env.app.lomake<frmGrafiikka>();
        f.piLiiga_Id = l.liiga;
        f.show();
        return f;
    });
    QTest::newRow("frmTilastoVertailu") << Avaaja([](Liiga& l) -> Lomake& {
        auto& f = l.env.app.lomake<frmTilastoVertailu>();
        f.piLiiga_Id = l.liiga;
        f.show();
        return f;
    });
}

void TestTilarivit::statusBarAtTheBottomWithItsPanelsWhole()
{
    QFETCH(Avaaja, avaa);
    const fixture::FormFont fontti;
    Liiga l;
    Lomake& f = avaa(l);
    QWidget* w = f.widget();
    QVERIFY(w && w->isVisible());
    fixture::settle();
    auto* stb = fixture::find<QStatusBar>(w, QStringLiteral("stb"));
    QVERIFY(stb->isVisible());
    const QRect palkki = paikkaIkkunassa(stb, w);
    QCOMPARE(palkki.left(), 0);
    QCOMPARE(palkki.width(), w->width());
    QCOMPARE(palkki.bottom(), w->rect().bottom());

    tarkistaPaneelit(stb);
    // The widest date and time, beside a status text longer than the bar.
    fixture::find<QLabel>(stb, QStringLiteral("stb_panel1"))
        ->setText(QStringLiteral("Tehdään kotikuntopuntarista HTML:ää, odota . . . "
                                 "Tehdään vieraskuntopuntarista HTML:ää, odota . . ."));
    fixture::find<QLabel>(stb, QStringLiteral("stb_paiva"))->setText(QStringLiteral("28.12.2026"));
    fixture::find<QLabel>(stb, QStringLiteral("stb_aika"))->setText(QStringLiteral("20.58"));
    const QSize koko = w->size();
    fixture::settle();
    tarkistaPaneelit(stb);
    // A long status text is cut; it does not widen the window.
    QCOMPARE(w->size(), koko);
    QCOMPARE(paikkaIkkunassa(stb, w), palkki);
}

void TestTilarivit::settingsWindowCoversTheMainWindow()
{
    Liiga l;
    QWidget* paa = naytetty<frmMain>(l).widget();
    QWidget* asetukset = naytetty<frmAsetus>(l).widget();
    const QRect p = paa->frameGeometry(), a = asetukset->frameGeometry();
    QCOMPARE(a.top(), p.top());
    QVERIFY2(a.contains(p),
             qPrintable(QStringLiteral("main window %1,%2 %3x%4 under settings %5,%6 %7x%8")
                            .arg(p.x())
                            .arg(p.y())
                            .arg(p.width())
                            .arg(p.height())
                            .arg(a.x())
                            .arg(a.y())
                            .arg(a.width())
                            .arg(a.height())));
    l.env.app.lomake<frmAsetus>().close();
}

void TestTilarivit::noBandAboveTheStatusBar_data()
{
    QTest::addColumn<Avaaja>("avaa");
    QTest::newRow("frmSarjataulukko") << Avaaja(naytetty<frmSarjataulukko>);
    QTest::newRow("frmKuntopuntari") << Avaaja(naytetty<frmKuntopuntari>);
}

void TestTilarivit::noBandAboveTheStatusBar()
{
    QFETCH(Avaaja, avaa);
    Liiga l;
    Lomake& f = avaa(l);
    QWidget* w = f.widget();
    fixture::settle();
    const QRect valilehdet = paikkaIkkunassa(fixture::find<QWidget>(w, QStringLiteral("tbs_pohja")), w);
    const QRect palkki = paikkaIkkunassa(fixture::find<QStatusBar>(w, QStringLiteral("stb")), w);
    // The strip ends just above the bar: at most the 110 twips of the resize rule between them.
    const int vali = palkki.top() - valilehdet.bottom() - 1;
    QVERIFY2(vali >= 0, qPrintable(QString::number(vali)));
    QVERIFY2(vali <= twips::toPx(110, w->logicalDpiY()) + 1, qPrintable(QString::number(vali)));
}

TARVANTI_WINDOW_TEST_MAIN(TestTilarivit)
#include "tst_tilarivit.moc"
