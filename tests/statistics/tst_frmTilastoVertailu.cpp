/*
 * Tests the statistics comparison window frmTilastoVertailu with Qt Test. The Vertailu fixture
 * builds one league with three teams and their statistics rows, then opens the window for that
 * league. The tests click options by object name, then read both charts through small helpers:
 * msc1 is the upper chart and msc2 the lower. They check titles, team columns and values, and
 * which options are checked, enabled or visible. They also cover message boxes, the status text,
 * the cursor and layout. cleanup() settles pending events after every test, and data-driven tests
 * take their rows from the matching _data slots.
 */
#include "KaavioAkselit.h"
#include "TilastoTestiApu.h"
#include "Valintatavat.h"

#include "support/LayoutCheck.h"
#include "support/LongNames.h"
#include "support/UiFixture.h"

#include "statistics/KaavioNakyma.h"
#include "statistics/frmTilastoVertailu.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QtCharts/QChart>

using namespace tilastotesti;
using platform::Icon;

namespace {

// Shared fixture with one league and three teams. The teams are added as Gamma, " Alfa ", Beta,
// but the charts list them as Alfa, Beta, Gamma. So the columns follow the names, not the order of
// insertion, and the surrounding blanks of " Alfa " do not show.
struct Vertailu {
    fixture::AppEnvironment env;
    // The league id and the three team ids, all set by the constructor.
    qint16 L = 0, alfa = 0, beta = 0, gamma = 0;
    Vertailu()
    {
        L = env.addLeague(QStringLiteral("SM-liiga"));
        gamma = env.addTeam(L, QStringLiteral("Gamma"));
        alfa = env.addTeam(L, QStringLiteral(" Alfa "));
        beta = env.addTeam(L, QStringLiteral("Beta"));
        // Alfa's figures give the expected values below. Home goals per match are 7/2 = 3.5, away
        // loss % is 1/2 = 50, and goal difference is 12-5 = 7.
        tiedot(env, L, alfa,
               {"Ottelut", 4, "Voitot", 3, "Maalit", 12, "Paastot", 5, "Kotiottelut", 2, "Kotimaalit", 7,
                "Vierasottelut", 2, "Vierashaviot", 1});
        // Beta's figures give 3/1 = 3 home goals per match, 2/2 = 100 away loss %, and a goal
        // difference of 6-9 = -3.
        tiedot(env, L, beta,
               {"Ottelut", 3, "Voitot", 1, "Maalit", 6, "Paastot", 9, "Kotiottelut", 1, "Kotimaalit", 3,
                "Vierasottelut", 2, "Vierashaviot", 2});
        // Gamma has no away rows, yet the tests expect 0 for its away loss %. Its goal difference
        // is 1-2 = -1.
        tiedot(env, L, gamma,
               {"Ottelut", 1, "Voitot", 0, "Maalit", 1, "Paastot", 2, "Kotiottelut", 1, "Kotimaalit", 1});
    }
    // Sets the league before show(). Right after show() the tests expect both charts already drawn
    // for that league.
    frmTilastoVertailu& avaa()
    {
        auto& f = env.app.lomake<frmTilastoVertailu>();
        f.piLiiga_Id = L;
        f.show();
        return f;
    }
};

// Finds the chart view by object name and returns its grid, the data the tests read titles, labels
// and values from.
ChartGrid& kaavio(Lomake& f, const char* nimi)
{
    return fixture::find<KaavioNakyma>(f, QLatin1String(nimi))->grid();
}
QRadioButton* optio(Lomake& f, const QString& nimi)
{
    return fixture::find<QRadioButton>(f, nimi);
}
void valitse(Lomake& f, const QString& nimi)
{
    optio(f, nimi)->click();
}

// Grid columns are numbered from 1 up to columnCount() inclusive, one per team.
QStringList sarakkeet(const ChartGrid& k)
{
    QStringList l;
    for (int c = 1; c <= k.columnCount(); ++c)
        l << k.columnLabel(c);
    return l;
}

// Reads only row 1 as text. These charts carry a single row, as opensWithWinsOnBothCharts checks
// with rowCount().
QStringList arvot(const ChartGrid& k)
{
    QStringList l;
    for (int c = 1; c <= k.columnCount(); ++c)
        l << k.dataText(1, c);
    return l;
}

} // namespace

class TestFrmTilastoVertailu : public QObject {
    Q_OBJECT
private slots:
    // Lets queued events finish after each test so nothing from one window reaches the next test.
    void cleanup() { fixture::settle(); }
    void opensWithWinsOnBothCharts();
    void lowerChartKeepsItsOwnChoice();
    void sideSuffix_data();
    void sideSuffix();
    void periodStatistic();
    void activationResetsEveryChoice();
    void hidingTheLowerChart();
    void teamWithoutStatisticsRowClosesTheWindow();
    void leagueWithoutTeams();
    void databaseFailureShowsOneBox();
    void activationPutsTheWindowBack();
    void legendShowsLongNamesWhole_data();
    void legendShowsLongNamesWhole();
    void chartsKeepTheirPlaceWithFourteenTeams_data();
    void chartsKeepTheirPlaceWithFourteenTeams();
    void toolbarAndMenuClose();
    void captionsShowWhole();
    void axesCarryLabelsAReaderCanUse_data();
    void axesCarryLabelsAReaderCanUse();
    void choicesRedrawHoweverMade_data();
    void choicesRedrawHoweverMade();
};

// Default state: upper chart chosen, ordinary statistics, both sides, choice 0 (wins). The period
// frame is hidden, the status is "Valmis." and no box is shown.
void TestFrmTilastoVertailu::opensWithWinsOnBothCharts()
{
    Vertailu v;
    auto& f = v.avaa();
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("Tilastovertailu"));
    for (const char* nimi : {"msc1", "msc2"}) {
        const ChartGrid& k = kaavio(f, nimi);
        QCOMPARE(k.chartType(), 1);
        QCOMPARE(k.showLegend(), true);
        QCOMPARE(k.rowCount(), 1);
        QCOMPARE(k.title(), QStringLiteral("Voitot"));
        QCOMPARE(k.rowLabel(1), QStringLiteral("Voitot"));
        QCOMPARE(sarakkeet(k), (QStringList{"Alfa", "Beta", "Gamma"}));
        QCOMPARE(arvot(k), (QStringList{"3", "1", "0"}));
    }
    QCOMPARE(optio(f, QStringLiteral("optYlaTaulu"))->isChecked(), true);
    QCOMPARE(optio(f, QStringLiteral("optTilasto"))->isChecked(), true);
    QCOMPARE(optio(f, QStringLiteral("optKotiVieras"))->isChecked(), true);
    QCOMPARE(optio(f, QStringLiteral("optTilastoValinta_0"))->isChecked(), true);
    QCOMPARE(fixture::find<QGroupBox>(f, QStringLiteral("fraValinta"))->isVisibleTo(f.widget()), true);
    QCOMPARE(fixture::find<QGroupBox>(f, QStringLiteral("fraLisaValinta"))->isVisibleTo(f.widget()), false);
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    QCOMPARE(v.env.fakes.messages.shown().size(), 0);
}

// One set of statistic options serves both charts. The upper/lower radio button decides which
// chart a click changes, and each chart keeps its own choice in ylaTaulu() or alaTaulu().
void TestFrmTilastoVertailu::lowerChartKeepsItsOwnChoice()
{
    Vertailu v;
    auto& f = v.avaa();
    valitse(f, QStringLiteral("optAlaTaulu"));
    valitse(f, QStringLiteral("optTilastoValinta_3"));
    QCOMPARE(kaavio(f, "msc2").title(), QStringLiteral("Maalit"));
    QCOMPARE(arvot(kaavio(f, "msc2")), (QStringList{"12", "6", "1"}));
    QCOMPARE(kaavio(f, "msc1").title(), QStringLiteral("Voitot"));
    QCOMPARE(arvot(kaavio(f, "msc1")), (QStringList{"3", "1", "0"}));
    QCOMPARE(f.alaTaulu().Tilasto, qint16(3));
    QCOMPARE(f.ylaTaulu().Tilasto, qint16(0));
    // The upper chart's choice comes back into the options, and back again.
    valitse(f, QStringLiteral("optYlaTaulu"));
    QCOMPARE(optio(f, QStringLiteral("optTilastoValinta_0"))->isChecked(), true);
    valitse(f, QStringLiteral("optAlaTaulu"));
    QCOMPARE(optio(f, QStringLiteral("optTilastoValinta_3"))->isChecked(), true);
}

// Expected values come from the fixture's figures. Gamma's 1 home goal in 1 home match gives 1,
// and its missing away rows give 0 loss %.
void TestFrmTilastoVertailu::sideSuffix_data()
{
    QTest::addColumn<QString>("puoli");
    QTest::addColumn<QString>("tilasto");
    QTest::addColumn<QString>("otsikko");
    QTest::addColumn<QStringList>("arvot");
    // Side options add " (koti)" or " (vieras)" to the title, while the both-sides row keeps the
    // bare title.
    QTest::newRow("home goals per match") << "optKoti"
                                          << "optTilastoValinta_6"
                                          << "Maalit/ottelu (koti)" << QStringList{"3.5", "3", "1"};
    QTest::newRow("away loss %") << "optVieras"
                                 << "optTilastoValinta_10"
                                 << "Häviö % (vieras)" << QStringList{"50", "100", "0"};
    QTest::newRow("all difference") << "optKotiVieras"
                                    << "optTilastoValinta_5"
                                    << "+ / -" << QStringList{"7", "-3", "-1"};
}

// The same text is expected as both the chart title and the row label.
void TestFrmTilastoVertailu::sideSuffix()
{
    QFETCH(QString, puoli);
    QFETCH(QString, tilasto);
    QFETCH(QString, otsikko);
    QFETCH(QStringList, arvot);
    Vertailu v;
    auto& f = v.avaa();
    valitse(f, puoli);
    valitse(f, tilasto);
    QCOMPARE(kaavio(f, "msc1").title(), otsikko);
    QCOMPARE(kaavio(f, "msc1").rowLabel(1), otsikko);
    // Qualified with :: because the fetched local arvot hides the helper of the same name.
    QCOMPARE(::arvot(kaavio(f, "msc1")), arvot);
}

// Period statistics come from the single match recorded here, where alfa is the away side against
// beta. Beta and gamma have no away period goals, so they show 0.
void TestFrmTilastoVertailu::periodStatistic()
{
    Vertailu v;
    erat(v.env, ottelu(v.env, v.L, v.beta, v.alfa, 1, 4, vierasvoitto(), QStringLiteral("2026-01-01 18:00:00")), 1, 0,
         0, 3, 0, 1);
    auto& f = v.avaa();
    // Choosing period statistics swaps the visible option frame from fraValinta to fraLisaValinta.
    valitse(f, QStringLiteral("optLisaTilasto"));
    QCOMPARE(fixture::find<QGroupBox>(f, QStringLiteral("fraValinta"))->isVisibleTo(f.widget()), false);
    QCOMPARE(fixture::find<QGroupBox>(f, QStringLiteral("fraLisaValinta"))->isVisibleTo(f.widget()), true);
    valitse(f, QStringLiteral("optVieras"));
    valitse(f, QStringLiteral("optLisaTilastoValinta_4"));
    // The title is compared exactly, including the three blanks before the period number.
    QCOMPARE(kaavio(f, "msc1").title(), QStringLiteral("Päästöt   2. erässä (vieras)"));
    QCOMPARE(arvot(kaavio(f, "msc1")), (QStringList{"0", "0", "0"}));
    valitse(f, QStringLiteral("optLisaTilastoValinta_1"));
    QCOMPARE(arvot(kaavio(f, "msc1")), (QStringList{"3", "0", "0"}));
    // After the redraw the status text and the arrow cursor are both restored.
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    QCOMPARE(f.widget()->cursor().shape(), Qt::ArrowCursor);
    // The lower chart keeps its wins.
    QCOMPARE(kaavio(f, "msc2").title(), QStringLiteral("Voitot"));
    QCOMPARE(arvot(kaavio(f, "msc2")), (QStringList{"3", "1", "0"}));
}

// aktivoi() returns every choice to its default, including the lower chart's side and type. It
// also reloads the league, so a team added after opening appears.
void TestFrmTilastoVertailu::activationResetsEveryChoice()
{
    Vertailu v;
    auto& f = v.avaa();
    valitse(f, QStringLiteral("optAlaTaulu"));
    valitse(f, QStringLiteral("optKoti"));
    valitse(f, QStringLiteral("optLisaTilasto"));
    // Delta is added while the window is open, with only wins given. After aktivoi() it appears
    // between Beta and Gamma, in name order.
    const qint16 delta = v.env.addTeam(v.L, QStringLiteral("Delta"));
    tiedot(v.env, v.L, delta, {"Voitot", 2});
    f.aktivoi();
    QCOMPARE(optio(f, QStringLiteral("optYlaTaulu"))->isChecked(), true);
    QCOMPARE(optio(f, QStringLiteral("optTilasto"))->isChecked(), true);
    QCOMPARE(optio(f, QStringLiteral("optKotiVieras"))->isChecked(), true);
    QCOMPARE(f.alaTaulu().Tyyppi, qint16(0));
    QCOMPARE(f.alaTaulu().KotiVieras, qint16(0));
    QCOMPARE(kaavio(f, "msc2").title(), QStringLiteral("Voitot"));
    QCOMPARE(sarakkeet(kaavio(f, "msc2")), (QStringList{"Alfa", "Beta", "Delta", "Gamma"}));
    QCOMPARE(arvot(kaavio(f, "msc2")), (QStringList{"3", "1", "2", "0"}));
}

// Before hiding, the upper chart holds choice 4 and the lower chart holds choice 3, with the lower
// chart chosen.
void TestFrmTilastoVertailu::hidingTheLowerChart()
{
    Vertailu v;
    auto& f = v.avaa();
    valitse(f, QStringLiteral("optAlaTaulu"));
    valitse(f, QStringLiteral("optTilastoValinta_3"));
    valitse(f, QStringLiteral("optYlaTaulu"));
    valitse(f, QStringLiteral("optTilastoValinta_4"));
    valitse(f, QStringLiteral("optAlaTaulu"));
    auto* chk = fixture::find<QCheckBox>(f, QStringLiteral("chkPiilotaAlaTaulu"));
    // Hiding makes the upper chart the chosen one and shows its choice 4. It disables both chart
    // radio buttons and hides msc2.
    chk->click();
    QCOMPARE(optio(f, QStringLiteral("optYlaTaulu"))->isChecked(), true);
    QCOMPARE(optio(f, QStringLiteral("optTilastoValinta_4"))->isChecked(), true);
    QCOMPARE(optio(f, QStringLiteral("optYlaTaulu"))->isEnabled(), false);
    QCOMPARE(optio(f, QStringLiteral("optAlaTaulu"))->isEnabled(), false);
    QCOMPARE(fixture::find<KaavioNakyma>(f, QStringLiteral("msc2"))->isVisibleTo(f.widget()), false);
    // Showing msc2 again re-enables the radio buttons, and the lower chart still holds its earlier
    // choice, Maalit.
    chk->click();
    QCOMPARE(optio(f, QStringLiteral("optAlaTaulu"))->isEnabled(), true);
    QCOMPARE(fixture::find<KaavioNakyma>(f, QStringLiteral("msc2"))->isVisibleTo(f.widget()), true);
    QCOMPARE(kaavio(f, "msc2").title(), QStringLiteral("Maalit"));
}

// A team without a Tiedot row makes the first draw fail.
void TestFrmTilastoVertailu::teamWithoutStatisticsRowClosesTheWindow()
{
    Vertailu v;
    v.env.db().execute(QStringLiteral("DELETE FROM Tiedot WHERE Joukkue_Id = ?"), {v.beta});
    // The reply is queued before avaa() because the box appears during show().
    v.env.fakes.messages.expectOk(QStringLiteral(
        "Grafiikan päivityksessä tapahtui virhe (yksi joukkueista on poistettu/ei pelattuja otteluita)."));
    auto& f = v.avaa();
    QCOMPARE(v.env.fakes.messages.texts(),
             QStringList{QStringLiteral(
                 "Grafiikan päivityksessä tapahtui virhe (yksi joukkueista on poistettu/ei pelattuja otteluita).")});
    QCOMPARE(v.env.fakes.messages.shown()[0].icon, Icon::Information);
    QCOMPARE(v.env.fakes.messages.shown()[0].title, QString());
    // The window closes after that single information box, which has an empty title.
    QCOMPARE(f.isLoaded(), false);
}

// An empty league draws no columns and shows no box, both for ordinary and for period statistics.
// The title still follows the default choice.
void TestFrmTilastoVertailu::leagueWithoutTeams()
{
    fixture::AppEnvironment env;
    auto& f = env.app.lomake<frmTilastoVertailu>();
    f.piLiiga_Id = env.addLeague(QStringLiteral("Tyhjä"));
    f.show();
    QCOMPARE(f.isLoaded(), true);
    QCOMPARE(kaavio(f, "msc1").columnCount(), 0);
    QCOMPARE(kaavio(f, "msc1").title(), QStringLiteral("Voitot"));
    valitse(f, QStringLiteral("optLisaTilasto"));
    QCOMPARE(kaavio(f, "msc1").columnCount(), 0);
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

void TestFrmTilastoVertailu::databaseFailureShowsOneBox()
{
    Vertailu v;
    auto& f = v.avaa();
    // The table is dropped after opening, so the first draw succeeds and only the later period
    // query fails.
    v.env.db().execute(QStringLiteral("DROP TABLE Ottelut"));
    // The database words its refusal after its driver, so the box is looked at after it shows.
    v.env.fakes.messages.answer(platform::Answer::Ok);
    valitse(f, QStringLiteral("optLisaTilasto"));
    // The failure shows one critical box with an Ok button. The status and cursor are still reset,
    // and the window stays open.
    QCOMPARE(v.env.fakes.messages.shown().size(), 1);
    QCOMPARE(v.env.fakes.messages.shown()[0].icon, Icon::Critical);
    QCOMPARE(v.env.fakes.messages.shown()[0].buttons, platform::Buttons::Ok);
    QVERIFY(v.env.fakes.messages.shown()[0].text.startsWith(QStringLiteral("Virhe: ")));
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    QCOMPARE(f.widget()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(f.isLoaded(), true);
}

// aktivoi() moves a window the user has shifted back to the position it had when shown.
void TestFrmTilastoVertailu::activationPutsTheWindowBack()
{
    Vertailu v;
    auto& f = v.avaa();
    const QPoint paikka = f.widget()->pos();
    f.widget()->move(paikka + QPoint(50, 60));
    f.aktivoi();
    QCOMPARE(f.widget()->pos(), paikka);
}

void TestFrmTilastoVertailu::toolbarAndMenuClose()
{
    Vertailu v;
    auto& f = v.avaa();
    // The caption is compared with its trailing blanks.
    QCOMPARE(fixture::find<QWidget>(f, QStringLiteral("tbr"))->findChild<QAction*>(QStringLiteral("tbr_1"))->text(),
             QStringLiteral("Sulje      "));
    // The toolbar button closes the window, then the window is opened again to check the File
    // menu's close item.
    fixture::find<QWidget>(f, QStringLiteral("tbr"))->findChild<QAction*>(QStringLiteral("tbr_1"))->trigger();
    QCOMPARE(f.isLoaded(), false);
    v.avaa();
    f.widget()->findChild<QAction*>(QStringLiteral("mnuTiedostoSulje"))->trigger();
    QCOMPARE(f.isLoaded(), false);
}

// In the program's own font every option and check box shows its whole caption, inside its frame
// (the period choices on two lines), and no two statistic choices overlap.
void TestFrmTilastoVertailu::captionsShowWhole()
{
    // Holds the program's own font for the length of the test, so caption widths match the real
    // window.
    fixture::FormFont fontti;
    Vertailu v;
    auto& f = v.avaa();
    // An empty list means no caption in the window is cut.
    QCOMPARE(fixture::cutCaptions(f.widget()), QStringList());
    // The period choices wrap their caption onto a second line.
    QCOMPARE(optio(f, QStringLiteral("optLisaTilastoValinta_3"))->text(), QStringLiteral("Päästöt   1.\nerässä"));
    // Widened to their captions, the statistic choices still end short of the next column.
    const auto optiot = fixture::find<QGroupBox>(f, QStringLiteral("fraValinta"))->findChildren<QRadioButton*>();
    // Compares every pair of statistic choices, skipping each one against itself. A failure names
    // the first button of the overlapping pair.
    for (auto* a : optiot)
        for (auto* b : optiot)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()), qPrintable(a->objectName()));
}

// alfanVierasmaalit sets alfa's away goals, and the other teams have none. With 1 goal in 2 away
// matches, alfa's 0.5 is the largest value, so the axis runs from 0,0 to 0,5 in tenths.
void TestFrmTilastoVertailu::axesCarryLabelsAReaderCanUse_data()
{
    QTest::addColumn<QString>("puoli");
    QTest::addColumn<QString>("tilasto");
    QTest::addColumn<QStringList>("luokat");
    QTest::addColumn<QStringList>("arvot");
    QTest::addColumn<int>("alfanVierasmaalit");
    QTest::newRow("wins") << "optKotiVieras"
                          << "optTilastoValinta_0" << QStringList{"Voitot"} << QStringList{"0", "1", "2", "3"} << 0;
    QTest::newRow("home goals per match")
        << "optKoti"
        << "optTilastoValinta_6" << QStringList{"Maalit/ottelu (koti)"} << QStringList{"0", "1", "2", "3", "4"} << 0;
    // Goals against per match are 5/4 = 1.25, 9/3 = 3 and 2/1 = 2, so the axis tops out at 3 with
    // whole steps.
    QTest::newRow("goals against per match")
        << "optKotiVieras"
        << "optTilastoValinta_7" << QStringList{"Päästöt/ottelu"} << QStringList{"0", "1", "2", "3"} << 0;
    QTest::newRow("away goals per match, all below one")
        << "optVieras"
        << "optTilastoValinta_6" << QStringList{"Maalit/ottelu (vieras)"}
        << QStringList{"0,0", "0,1", "0,2", "0,3", "0,4", "0,5"} << 1;
    QTest::newRow("away loss %") << "optVieras"
                                 << "optTilastoValinta_10" << QStringList{"Häviö % (vieras)"}
                                 << QStringList{"0", "20", "40", "60", "80", "100"} << 0;
}

// The chosen chart's row label along the bottom, its values up the side: whole numbers for a count,
// the decimals the step needs for an average.
void TestFrmTilastoVertailu::axesCarryLabelsAReaderCanUse()
{
    QFETCH(QString, puoli);
    QFETCH(QString, tilasto);
    QFETCH(int, alfanVierasmaalit);
    // Sets the Finnish locale, which gives the comma decimals expected in the away-goals row.
    suomeksi();
    fixture::FormFont fontti;
    Vertailu v;
    // Written before avaa(), so the first load already includes it. Rows other than the away-goals
    // one pass 0.
    tiedot(v.env, v.L, v.alfa, {"Vierasmaalit", alfanVierasmaalit});
    auto& f = v.avaa();
    valitse(f, puoli);
    valitse(f, tilasto);
    auto* msc1 = fixture::find<KaavioNakyma>(f, QStringLiteral("msc1"));
    QTEST(tilastotesti::luokkaAkseli(*msc1), "luokat");
    QTEST(tilastotesti::arvoAkseli(*msc1), "arvot");
    // The lower chart keeps its wins, in whole numbers.
    auto* msc2 = fixture::find<KaavioNakyma>(f, QStringLiteral("msc2"));
    QCOMPARE(tilastotesti::luokkaAkseli(*msc2), QStringList{QStringLiteral("Voitot")});
    QCOMPARE(tilastotesti::arvoAkseli(*msc2), (QStringList{"0", "1", "2", "3"}));
}

namespace {

// Reads the title of the QChart actually drawn, as against the grid title that kaavio() returns.
// It shows that the chart was rebuilt, not just its data.
QString piirretty(Lomake& f, const char* nimi)
{
    return fixture::find<KaavioNakyma>(f, QLatin1String(nimi))->chart()->title();
}

} // namespace

// Adds one row per way of making a choice; the test body fetches it as the int column tapa.
void TestFrmTilastoVertailu::choicesRedrawHoweverMade_data()
{
    lisaaTavat();
}

// Every change of a choice redraws the chosen chart, whoever makes it; the chart drawn is the new
// one, not only its data.
void TestFrmTilastoVertailu::choicesRedrawHoweverMade()
{
    QFETCH(int, tapa);
    const Tapa t = Tapa(tapa);
    Vertailu v;
    auto& f = v.avaa();
    // vaihda moves the choice from the first named control to the second in the way t.
    vaihda(f, "optTilastoValinta_0", "optTilastoValinta_1", t);
    QCOMPARE(kaavio(f, "msc1").title(), QStringLiteral("Tasapelit"));
    QCOMPARE(piirretty(f, "msc1"), QStringLiteral("Tasapelit"));
    vaihda(f, "optKotiVieras", "optKoti", t);
    QCOMPARE(piirretty(f, "msc1"), QStringLiteral("Tasapelit (koti)"));
    // Choosing home sets the upper chart's side to 1.
    QCOMPARE(f.ylaTaulu().KotiVieras, qint16(1));
    // The lower chart chosen: its own choice comes into the options.
    vaihda(f, "optYlaTaulu", "optAlaTaulu", t);
    QCOMPARE(optio(f, QStringLiteral("optKotiVieras"))->isChecked(), true);
    QCOMPARE(optio(f, QStringLiteral("optTilastoValinta_0"))->isChecked(), true);
    vaihda(f, "optTilastoValinta_0", "optTilastoValinta_1", t);
    QCOMPARE(piirretty(f, "msc2"), QStringLiteral("Tasapelit"));
    // Changing the lower chart leaves the upper chart's home draws as drawn.
    QCOMPARE(piirretty(f, "msc1"), QStringLiteral("Tasapelit (koti)"));
    vaihda(f, "optTilasto", "optLisaTilasto", t);
    QCOMPARE(fixture::find<QGroupBox>(f, QStringLiteral("fraLisaValinta"))->isVisibleTo(f.widget()), true);
    QCOMPARE(piirretty(f, "msc2"), QStringLiteral("Maalit   1. erässä"));
    vaihda(f, "optLisaTilastoValinta_0", "optLisaTilastoValinta_1", t);
    QCOMPARE(piirretty(f, "msc2"), QStringLiteral("Maalit   2. erässä"));
    // Hiding the lower chart makes the upper one the chosen chart again.
    vaihda(f, nullptr, "chkPiilotaAlaTaulu", t);
    QCOMPARE(optio(f, QStringLiteral("optYlaTaulu"))->isChecked(), true);
    // The options show the upper chart's home side again.
    QCOMPARE(optio(f, QStringLiteral("optKoti"))->isChecked(), true);
    QCOMPARE(fixture::find<KaavioNakyma>(f, QStringLiteral("msc2"))->isVisibleTo(f.widget()), false);
    QCOMPARE(v.env.fakes.messages.shown().size(), 0);
}

void TestFrmTilastoVertailu::legendShowsLongNamesWhole_data()
{
    QTest::addColumn<QString>("nimi");
    // True when the name is expected to wrap onto more than one legend line.
    QTest::addColumn<bool>("katkeaa"); // wider than half the chart
    QTest::newRow("50 characters in capitals")
        << QStringLiteral("AHVENANMAAN JÄÄKIEKKOSEURAN EDUSTUSJOUKKUE RY ALFA") << true;
    QTest::newRow("wide capitals without blanks") << QStringLiteral("AWMÄÖ").repeated(10) << true;
    QTest::newRow("letters without blanks")
        << QStringLiteral("Ahvenanmaanjaakiekkoseuranedustusjoukkueryhmaalfa") << false;
}

// A team's long name shows whole in both charts' legends: on one line where half the chart's
// width holds it, else on as many lines as it needs.
void TestFrmTilastoVertailu::legendShowsLongNamesWhole()
{
    QFETCH(QString, nimi);
    QFETCH(bool, katkeaa);
    fixture::FormFont fontti;
    Vertailu v;
    // The name is changed in the database before opening, so both legends are built from it.
    v.env.db().execute(QStringLiteral("UPDATE Joukkueet SET Joukkue = ? WHERE Joukkue_Id = ?"), {nimi, v.alfa});
    auto& f = v.avaa();
    // Waits for layout to finish so the legend has its final width before wrapping is measured.
    fixture::settle();
    for (const char* kaavio : {"msc1", "msc2"}) {
        const auto& e = fixture::find<KaavioNakyma>(f, QLatin1String(kaavio))->selite();
        // One entry per team. Every test name sorts before Beta, so e[0] is alfa.
        QCOMPARE(e.size(), 3);
        QCOMPARE(e[0].nimi, nimi);
        QCOMPARE(e[0].rivit.size() > 1, katkeaa);
        // Joining the lines and dropping blanks makes the check hold whether the name breaks at a
        // blank or inside a word.
        QCOMPARE(QString(e[0].rivit.join(QString())).remove(QLatin1Char(' ')), QString(nimi).remove(QLatin1Char(' ')));
    }
    // An empty list means no legend fault was found in the window.
    QCOMPARE(layout::chartLegends(f.widget()), QStringList());
}

void TestFrmTilastoVertailu::chartsKeepTheirPlaceWithFourteenTeams_data()
{
    QTest::addColumn<QStringList>("nimet");
    const QStringList pitkat = names::longTeams();
    QTest::newRow("fourteen long names") << pitkat;
    // Mixes short and long names, so legends with only a few long entries are also covered.
    QTest::newRow("nine long names among five short")
        << names::shortTeams() + pitkat.mid(0, 9);
    QTest::newRow("four long names among ten short")
        << QStringList{"Gamma", "HIFK", "Ilves", "JYP", "KalPa", "Kärpät", "Lukko", "Sport", "Tappara", "Ässät"} +
            pitkat.mid(0, 4);
}

// However long the names, both charts keep the width the layout gives them (that of the
// statistic choices above them) inside the window, with an entry for every team beside a plot
// of at least a third of the chart's width.
void TestFrmTilastoVertailu::chartsKeepTheirPlaceWithFourteenTeams()
{
    QFETCH(QStringList, nimet);
    fixture::FormFont fontti;
    Vertailu v;
    // A new league replaces L, so only the names from this row are charted and the fixture's three
    // teams are left out.
    v.L = v.env.addLeague(QStringLiteral("Suomi-sarja"));
    for (const QString& nimi : nimet)
        v.env.addTeam(v.L, nimi);
    auto& f = v.avaa();
    fixture::settle();
    // The statistic options frame sets the width both charts are expected to take.
    const int leveys = fixture::find<QGroupBox>(f, QStringLiteral("fraValinta"))->width();
    for (const char* nimi : {"msc1", "msc2"}) {
        auto* k = fixture::find<KaavioNakyma>(f, QLatin1String(nimi));
        QCOMPARE(k->width(), leveys);
        // The chart must lie wholly inside its parent's rectangle.
        QCOMPARE(k->parentWidget()->rect().contains(k->geometry()), true);
        QCOMPARE(k->selite().size(), nimet.size());
        // The plot area keeps at least a third of the chart's width however wide the legend grows.
        QCOMPARE(k->chart()->plotArea().width() >= k->width() / 3.0, true);
    }
    QCOMPARE(v.env.fakes.messages.shown().size(), 0);
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmTilastoVertailu)
#include "tst_frmTilastoVertailu.moc"
