/*
 * Drives the team statistics window through the application fixture: its team tabs and result
 * tabs, the boxes and latest-match lists each tab fills, its copies, its toolbar actions, the
 * report it writes and passes to an external process, and how it reacts when teams, leagues or
 * tables change under it. Each test builds a Tilastot fixture with two leagues and opens the
 * shared window through the application's view switch. It then clicks tabs, triggers the toolbar
 * actions tbr_1 … tbr_7 or activates the window again, and reads back widgets, member fields and
 * the fake message boxes and processes. An opening shows the settings' default league unless a
 * test first presets the league, the team and pbOhitaOletusLiiga.
 */
#include "TilastoTestiApu.h"

#include "support/Golden.h"
#include "support/LayoutCheck.h"
#include "support/UiFixture.h"

#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "app/frmMain.h"
#include "platform/Twips.h"
#include "core/frmOtteluLataus.h"
#include "leagues_teams/frmLiiganVaihto.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "statistics/frmTilastoVertailu.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QComboBox>
#include <QFrame>
#include <QFile>
#include <QTimer>
#include <QToolBar>

using namespace tilastotesti;
using platform::Icon;

namespace {

// Two leagues with two teams each. Only Alfa has statistics: 12 matches and 25 points from 7 wins,
// 2 draws and 3 losses, with 30 goals for and 41 against. The first league is the default.
struct Tilastot {
    fixture::AppEnvironment env;
    qint16 sm = 0, mestis = 0, beta = 0, alfa = 0, jokerit = 0, kiekko = 0;
    Tilastot()
    {
        // The Finnish locale gives the decimal commas that the boxes are compared with, such as
        // "58,33 %".
        suomeksi();
        sm = env.addLeague(QStringLiteral("SM-liiga"));
        // Beta is added before Alfa, yet the tabs come out as Alfa, Beta.
        beta = env.addTeam(sm, QStringLiteral("Beta"));
        alfa = env.addTeam(sm, QStringLiteral("Alfa"));
        env.db().execute(QStringLiteral("UPDATE Joukkueet SET Kaupunki = 'Turku' WHERE Joukkue_Id = ?"), {alfa});
        mestis = env.addLeague(QStringLiteral("Mestis"));
        kiekko = env.addTeam(mestis, QStringLiteral("Kiekko"));
        jokerit = env.addTeam(mestis, QStringLiteral("Jokerit"));
        tiedot(env, sm, alfa,
               {"Ottelut", 12, "Pisteet", 25, "Voitot", 7, "Tasapelit", 2, "Haviot", 3, "Maalit", 30, "Paastot", 41});
        env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    }
    frmJoukkueTilastot& avaa()
    {
        // Opens the window through the application's view switch and returns the shared instance.
        env.app.SiirryNakymaan(3, nullptr);
        return env.app.lomake<frmJoukkueTilastot>();
    }
};

QTabBar* valilehdet(Lomake& f, const char* nimi)
{
    return fixture::find<QTabBar>(f, QLatin1String(nimi));
}
QStringList tabit(Lomake& f)
{
    QStringList l;
    QTabBar* t = valilehdet(f, "tbs_Joukkue");
    for (int i = 0; i < t->count(); ++i)
        l << t->tabText(i);
    return l;
}
void napauta(Lomake& f, const char* strip, int i)
{
    QTabBar* t = valilehdet(f, strip);
    // Clicks the tab's centre, so the strip's own mouse handling chooses it as a user's click
    // would.
    QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(i).center());
}
QString box(Lomake& f, int i)
{
    return fixture::find<QLineEdit>(f, QStringLiteral("txtTilasto_%1").arg(i))->text();
}
QString lisa(Lomake& f, int i)
{
    return fixture::find<QLineEdit>(f, QStringLiteral("txtTilastoLisa_%1").arg(i))->text();
}
// Toolbar actions are found by the name tbr_n.
QAction* nappi(Lomake& f, int n)
{
    return fixture::find<QToolBar>(f, QStringLiteral("tbr"))->findChild<QAction*>(QStringLiteral("tbr_%1").arg(n));
}
QListWidget* lista(Lomake& f, const char* nimi)
{
    return fixture::find<QListWidget>(f, QLatin1String(nimi));
}
QPushButton* avaa(Lomake& f, const char* nimi)
{
    return fixture::find<QPushButton>(f, QLatin1String(nimi));
}
// The control that Tab leaves for `w` in its window's walk.
QWidget* edellinenTabilla(QWidget* w)
{
    QWidget* e = w->previousInFocusChain();
    // Steps back past any control that Tab would not stop at: one without tab focus, one that is
    // hidden or one that is disabled.
    while (!(e->focusPolicy() & Qt::TabFocus) || !e->isVisible() || !e->isEnabled())
        e = e->previousInFocusChain();
    return e;
}
QString otsikko(Lomake& f, const char* nimi)
{
    return fixture::find<QLabel>(f, QLatin1String(nimi))->text();
}

} // namespace

class TestFrmJoukkueTilastot : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { fixture::settle(); }
    void firstOpeningWithDefaultLeague();
    void firstOpeningWithoutDefaultLeague();
    void openedFromTheStandings();
    void resultTabsFillTheirLists();
    void openingAListedMatch();
    void latestMatchChosenByTheKeys_data();
    void latestMatchChosenByTheKeys();
    void copiesLiveOnTheirOwn();
    void renamedTeamClosesTheWindows();
    void deletedTeamWithDefaultLeague();
    void defaultLeagueResetRebuildsSilently();
    void defaultLeagueResetWithoutDefaultLeague();
    void copyFollowsTheLeagueItShows();
    void leagueWithoutTeamsCloses();
    void unloadResetsTheMembers();
    void chartsAndComparisonGetTheLeague();
    void chooseLeagueBuildsItsTabs();
    void activationWhileTheDialogClosesWaitsForTheTabs();
    void activationWhileMatchesAreRead();
    void databaseFailureShowsOneBox();
    void lowWindowKeepsItsFramesAt100();
    void reportOfWhatTheWindowShows();
    void reportWithoutMatchesAwayHasNoPointsPerMatch();
    void doubleClickOnNoLine_data();
    void doubleClickOnNoLine();
    void framesStandWholeInTheirTabs();
    void longNameHeadingsBreakWithinTheirFrames_data();
    void longNameHeadingsBreakWithinTheirFrames();
};

namespace {
// Runs the report of the window with the question answered No; gives the report XML's bytes.
QByteArray raportti(Tilastot& t, Lomake& f)
{
    // The report XML is read while the fake process runs, because afterwards the file is gone
    // (reportOfWhatTheWindowShows checks this); its path is the process's third argument.
    QByteArray xml;
    t.env.fakes.processes.onRun = [&xml](const fakes::FakeProcessLauncher::Started& st) {
        QFile tiedosto(st.arguments.value(2));
        QVERIFY(tiedosto.open(QIODevice::ReadOnly));
        xml = tiedosto.readAll();
    };
    t.env.fakes.messages.answer(platform::Answer::No);
    // Toolbar action 4 writes the report and starts the process.
    nappi(f, 4)->trigger();
    return xml;
}
} // namespace

void TestFrmJoukkueTilastot::reportOfWhatTheWindowShows()
{
    Tilastot t;
    t.env.bas.giLuetutottelutlkm = 3;
    // Home and away figures that add up to the fixture's totals: 6 + 6 matches, 14 + 11 = 25
    // points, 4 + 3 = 7 wins, 17 + 13 = 30 goals for and 18 + 23 = 41 against.
    tiedot(t.env, t.sm, t.alfa, {"Kotiottelut",  6,  "Kotipisteet",   14, "Kotivoitot",    4,  "Kotimaalit",      17,
                                 "Kotipaastot",  18, "Vierasottelut", 6,  "Vieraspisteet", 11, "Vierasvoitot",    3,
                                 "Vierasmaalit", 13, "Vieraspaastot", 23, "Nollapelit",    1,  "Jatkoaikavoitot", 1});
    const qint32 eka = ottelu(t.env, t.sm, t.alfa, t.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00"));
    // The first match's three periods, 1-0, 1-1 and 1-0, add up to its 3-1 score.
    erat(t.env, eka, 1, 0, 1, 1, 1, 0);
    ottelu(t.env, t.sm, t.beta, t.alfa, 2, 1, kotivoittoJatkoajalla(), QStringLiteral("2026-01-02 18:00:00"));
    // Showing the main window greets a first start; the greeting is expected here and cleared
    // below.
    fixture::expectGreeting(t.env.fakes.messages);
    t.env.app.lomake<frmMain>().show();
    // Records, for each box shown, whether the main window was visible at that moment.
    t.env.fakes.messages.mainWindowVisibleProbe = [&t] { return t.env.app.paaikkunanWidget()->isVisible(); };
    auto& f = t.avaa();
    t.env.fakes.messages.clear(); // the main window's first-start greeting
    // Started on the fourth tab: the three lists are read in turn and the fourth tab comes back.
    napauta(f, "tbs", 3);
    const QByteArray xml = raportti(t, f);
    COMPARE_GOLDEN(xml, QStringLiteral("Tilastoraportti.xml"));
    QCOMPARE(t.env.fakes.processes.started().size(), 1);
    const QString kansio = t.env.folder.path();
    QCOMPARE(t.env.fakes.processes.started()[0].program, kansio + QStringLiteral("/xml/saxon"));
    // The process gets an output HTML path under temp named after the team, then the XML input,
    // then the stylesheet; raportti reads the input through this third argument.
    QCOMPARE(t.env.fakes.processes.started()[0].arguments,
             (QStringList{QStringLiteral("-o"), kansio + QStringLiteral("/temp/Tilasto(Alfa)-14122026_153005.html"),
                          kansio + QStringLiteral("/temp/xml.xml"), kansio + QStringLiteral("/xml/Versalo.xsl")}));
    QCOMPARE(t.env.fakes.messages.shown().size(), 1);
    QCOMPARE(t.env.fakes.messages.shown()[0].title, QStringLiteral("Näytä raportti?"));
    // The question box was shown while the main window was hidden, and afterwards the main window
    // is visible again.
    QCOMPARE(t.env.fakes.messages.shown()[0].mainWindowVisible, false);
    QCOMPARE(t.env.app.paaikkunanWidget()->isVisible(), true);
    // The report leaves the fourth tab chosen, with its frame hidden and both lists empty, just as
    // that tab showed before.
    QCOMPARE(valilehdet(f, "tbs")->currentIndex(), 3);
    QCOMPARE(fixture::find<QWidget>(f, QStringLiteral("fraTilastot"))->isVisibleTo(f.widget()), false);
    QCOMPARE(lista(f, "lst6viim")->count(), 0);
    QCOMPARE(lista(f, "lst6viim_v")->count(), 0);
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    QCOMPARE(f.widget()->cursor().shape(), Qt::ArrowCursor);
    // The XML the process read is removed once the report is done.
    QCOMPARE(QFile::exists(kansio + QStringLiteral("/temp/xml.xml")), false);
}

void TestFrmJoukkueTilastot::reportWithoutMatchesAwayHasNoPointsPerMatch()
{
    Tilastot t;
    // Sets only home figures: 12 home matches, 25 home points and no away matches.
    tiedot(t.env, t.sm, t.alfa, {"Kotiottelut", 12, "Kotipisteet", 25});
    auto& f = t.avaa();
    QCOMPARE(box(f, 19), QStringLiteral("12"));
    QCOMPARE(box(f, 38), QStringLiteral("0"));
    const QString xml = QString::fromLatin1(raportti(t, f));
    QCOMPARE(t.env.fakes.processes.started().size(), 1);
    // With no away matches, points per match are written as n/a in all three columns, while the
    // points keep their numbers: 25 in total and at home, 0 away.
    QVERIFY(xml.contains(
        QStringLiteral("<tilasto_otsikko>Pisteitä / ottelu</tilasto_otsikko>\r\n<tilasto_kok>n/a</tilasto_kok>\r\n"
                       "<tilasto_koti>n/a</tilasto_koti>\r\n<tilasto_vieras>n/a</tilasto_vieras>\r\n")));
    QVERIFY(
        xml.contains(QStringLiteral("<tilasto_otsikko>Pisteet</tilasto_otsikko>\r\n<tilasto_kok>25</tilasto_kok>\r\n"
                                    "<tilasto_koti>25</tilasto_koti>\r\n<tilasto_vieras>0</tilasto_vieras>\r\n")));
    // Four latest matches, none played: four empty elements.
    QCOMPARE(xml.count(QStringLiteral("<lisatilasto_ottelu_kok></lisatilasto_ottelu_kok>")), 4);
    QVERIFY(xml.contains(QStringLiteral("<lisatilasto_ottelut lkm=\"4\">")));
    QCOMPARE(t.env.fakes.messages.shown().size(), 1);
    // With no tab clicked, the report runs from the first tab and leaves that tab chosen.
    QCOMPARE(valilehdet(f, "tbs")->currentIndex(), 0);
}

void TestFrmJoukkueTilastot::firstOpeningWithDefaultLeague()
{
    Tilastot t;
    ottelu(t.env, t.sm, t.alfa, t.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00"));
    auto& f = t.avaa();
    // Tabs are sorted by name, each tab's tooltip adds the team's city, and the first tab is
    // chosen.
    QCOMPARE(tabit(f), (QStringList{"Alfa", "Beta"}));
    QCOMPARE(valilehdet(f, "tbs_Joukkue")->tabToolTip(0), QStringLiteral("Alfa, Turku"));
    QCOMPARE(valilehdet(f, "tbs_Joukkue")->currentIndex(), 0);
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("Joukkueen tilastot  (SM-liiga)"));
    QCOMPARE(f.piJoukkue_Id, t.alfa);
    QCOMPARE(otsikko(f, "lblOtsikko"), QStringLiteral("Alfa"));
    QCOMPARE(otsikko(f, "lblOtsikko_k"), QStringLiteral("Alfa (kotona)"));
    QCOMPARE(otsikko(f, "lblOtsikko_v"), QStringLiteral("Alfa (vieraana)"));
    QCOMPARE(otsikko(f, "lblOtsikko_l"), QStringLiteral("Alfa, lisätiedot"));
    QCOMPARE(box(f, 0), QStringLiteral("12"));
    // Worked from the fixture: 30 - 41 = -11, 7 wins of 12 matches = 58,33 %, and 25 / 12 = 2,08
    // in the tooltip of box 1.
    QCOMPARE(box(f, 7), QStringLiteral("-11"));
    QCOMPARE(box(f, 10), QStringLiteral("58,33 %"));
    QCOMPARE(fixture::find<QLineEdit>(f, QStringLiteral("txtTilasto_1"))->toolTip(),
             QStringLiteral("Pisteitä / Ottelu: 2,08"));
    QCOMPARE(box(f, 27), QStringLiteral("n/a"));
    QCOMPARE(box(f, 16), QStringLiteral("1"));
    QCOMPARE(lisa(f, 0), QStringLiteral("n/a"));
    QCOMPARE(fixture::find<QGroupBox>(f, QStringLiteral("fraViim6_m"))->title(),
             QStringLiteral("Neljä viimeistä ottelua"));
    QCOMPARE(fixture::find<QGroupBox>(f, QStringLiteral("fraViim6_v"))->title(),
             QStringLiteral("Neljä viimeistä ottelua vieraissa"));
    QCOMPARE(lista(f, "lst6viim")->count(), 1);
    // The one stored match is listed as home - away followed by the score, with two spaces before
    // the score.
    QCOMPARE(lista(f, "lst6viim")->item(0)->text(), QStringLiteral("Alfa - Beta  3-1"));
    QCOMPARE(avaa(f, "cmdAvaaValittu6")->isEnabled(), true);
    QCOMPARE(fixture::find<QWidget>(f, QStringLiteral("fraTilastot"))->isVisibleTo(f.widget()), true);
    // On opening, only the first result tab's frame is visible.
    QCOMPARE(fixture::find<QWidget>(f, QStringLiteral("fraTilastot_lisa"))->isVisibleTo(f.widget()), false);
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    QCOMPARE(t.env.fakes.messages.shown().size(), 0);
}

void TestFrmJoukkueTilastot::firstOpeningWithoutDefaultLeague()
{
    Tilastot t;
    t.env.bas.gsOletusliiga.clear();
    auto& f = t.avaa();
    QCOMPARE(tabit(f), QStringList{QStringLiteral("Ei valittua liigaa")});
    // With no default league, only actions 1, 3 and 7 stay usable, and both tab strips are
    // disabled.
    for (int n : {2, 4, 5, 6})
        QCOMPARE(nappi(f, n)->isEnabled(), false);
    for (int n : {1, 3, 7})
        QCOMPARE(nappi(f, n)->isEnabled(), true);
    QCOMPARE(valilehdet(f, "tbs_Joukkue")->isEnabled(), false);
    QCOMPARE(valilehdet(f, "tbs")->isEnabled(), false);
    QCOMPARE(box(f, 0), QStringLiteral("n/a"));
    QCOMPARE(otsikko(f, "lblOtsikko"), QStringLiteral("Ei valittua liigaa"));
    QCOMPARE(t.env.fakes.messages.shown().size(), 0);
}

void TestFrmJoukkueTilastot::openedFromTheStandings()
{
    Tilastot t;
    auto& f = t.env.app.lomake<frmJoukkueTilastot>();
    f.piJoukkuelista_Id = t.mestis;
    f.piJoukkue_Id = t.kiekko;
    // Presetting the league and team with pbOhitaOletusLiiga set opens that team instead of the
    // default league's first; opening clears the flag.
    f.pbOhitaOletusLiiga = true;
    t.avaa();
    QCOMPARE(tabit(f), (QStringList{"Jokerit", "Kiekko"}));
    // After sorting, the preset team is second, so its index is 1.
    QCOMPARE(valilehdet(f, "tbs_Joukkue")->currentIndex(), 1);
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("Joukkueen tilastot  (Mestis)"));
    QCOMPARE(f.pbOhitaOletusLiiga, false);
    QCOMPARE(otsikko(f, "lblOtsikko"), QStringLiteral("Kiekko"));
}

void TestFrmJoukkueTilastot::resultTabsFillTheirLists()
{
    Tilastot t;
    ottelu(t.env, t.sm, t.alfa, t.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00"));
    ottelu(t.env, t.sm, t.beta, t.alfa, 2, 1, kotivoittoJatkoajalla(), QStringLiteral("2026-01-02 18:00:00"));
    auto& f = t.avaa();
    napauta(f, "tbs", 2);
    // Only the shown tab's list holds lines: on the away tab the all-matches list is empty.
    QCOMPARE(fixture::find<QWidget>(f, QStringLiteral("fraTilastot_vieras"))->isVisibleTo(f.widget()), true);
    QCOMPARE(fixture::find<QWidget>(f, QStringLiteral("fraTilastot"))->isVisibleTo(f.widget()), false);
    QCOMPARE(lista(f, "lst6viim")->count(), 0);
    // An overtime win is marked with " ja." after the score.
    QCOMPARE(lista(f, "lst6viim_v")->item(0)->text(), QStringLiteral("Beta - Alfa  2-1 ja."));
    QCOMPARE(box(f, 56), QStringLiteral("1"));
    napauta(f, "tbs", 1);
    QCOMPARE(lista(f, "lst6viim_k")->count(), 1);
    QCOMPARE(lista(f, "lst6viim_v")->count(), 0);
    // Tab 4: every list empty, the buttons keep their state.
    napauta(f, "tbs", 3);
    QCOMPARE(lista(f, "lst6viim_k")->count(), 0);
    QCOMPARE(avaa(f, "cmdAvaaValittu6_k")->isEnabled(), true);
    // listatutPelit follows the lists, so it is empty on the fourth tab.
    QCOMPARE(f.listatutPelit().size(), 0);
}

void TestFrmJoukkueTilastot::openingAListedMatch()
{
    Tilastot t;
    ottelu(t.env, t.sm, t.alfa, t.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00"));
    const qint32 uusin = ottelu(t.env, t.sm, t.beta, t.alfa, 2, 1, kotivoitto(), QStringLiteral("2026-01-02 18:00:00"));
    auto& f = t.avaa();
    // Pressing the open button with no line chosen asks for one in a box without an icon, and
    // nothing opens.
    t.env.fakes.messages.expectOk(QStringLiteral("Valitse avattava ottelu."));
    QTest::mouseClick(avaa(f, "cmdAvaaValittu6"), Qt::LeftButton);
    QCOMPARE(t.env.fakes.messages.texts(), QStringList{QStringLiteral("Valitse avattava ottelu.")});
    QCOMPARE(t.env.fakes.messages.shown()[0].icon, Icon::None);
    // Row 0 is the newest match, so the match opened is uusin.
    lista(f, "lst6viim")->setCurrentRow(0);
    QTest::mouseClick(avaa(f, "cmdAvaaValittu6"), Qt::LeftButton);
    QCOMPARE(t.env.app.lomake<frmOttelu>().piPeli_Id, uusin);
    // The match window shows that match.
    QCOMPARE(t.env.app.lomake<frmOttelu>().isLoaded(), true);
    QCOMPARE(t.env.app.lomake<frmOttelu>().widget()->isVisible(), true);
    // No period scores were stored, so each period shows as x-x.
    QCOMPARE(t.env.app.lomake<frmOttelu>().lblOttelu->text(), QStringLiteral("Beta - Alfa    2 - 1  ( x-x,x-x,x-x )"));
    // A double-click on a line opens it too, with its full 32-bit identifier.
    t.env.db().execute(QStringLiteral("UPDATE Ottelut SET Peli_Id = 40000 WHERE Peli_Id = ?"), {uusin});
    // Clicking the tab reads the list again, now with the new id.
    napauta(f, "tbs", 0);
    QCOMPARE(f.listatutPelit().value(0), 40000);
    QListWidget* l = lista(f, "lst6viim");
    const QPoint kohta = l->visualItemRect(l->item(0)).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, kohta);
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, kohta);
    QCOMPARE(t.env.app.lomake<frmOttelu>().piPeli_Id, 40000);
    QCOMPARE(t.env.app.lomake<frmOttelu>().lblOttelu->text(), QStringLiteral("Beta - Alfa    2 - 1  ( x-x,x-x,x-x )"));
    // A tab whose list is empty has its button disabled.
    napauta(f, "tbs", 1);
    QCOMPARE(avaa(f, "cmdAvaaValittu6_k")->isEnabled(), true);
    // With every match deleted, choosing the away tab reads an empty list and disables its button.
    t.env.db().execute(QStringLiteral("DELETE FROM Ottelut"));
    napauta(f, "tbs", 2);
    QCOMPARE(avaa(f, "cmdAvaaValittu6_v")->isEnabled(), false);
}

void TestFrmJoukkueTilastot::latestMatchChosenByTheKeys_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("newest");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("opened"); // the match window's line
    // The matches are 3-1 and 4-0 at Alfa's home, then the newest, 2-1 at Beta's home: the
    // all-matches list shows that one first, and Alfa's home list starts with 4-0.
    QTest::newRow("all matches, Down") << 0 << "lst6viim" << int(Qt::Key_Down) << "Beta - Alfa  2-1"
                                       << "Alfa - Beta  4-0"
                                       << "Beta - Alfa    2 - 1  ( x-x,x-x,x-x )";
    QTest::newRow("all matches, Up") << 0 << "lst6viim" << int(Qt::Key_Up) << "Beta - Alfa  2-1"
                                     << "Alfa - Beta  4-0"
                                     << "Beta - Alfa    2 - 1  ( x-x,x-x,x-x )";
    QTest::newRow("at home, Down") << 1 << "lst6viim_k" << int(Qt::Key_Down) << "Alfa - Beta  4-0"
                                   << "Alfa - Beta  3-1"
                                   << "Alfa - Beta    4 - 0  ( x-x,x-x,x-x )";
}

// A keyboard user reaches a latest-match list by Tab: the first Down (or Up) chooses its newest
// match, the next Down the one before, and Enter opens the one chosen.
void TestFrmJoukkueTilastot::latestMatchChosenByTheKeys()
{
    QFETCH(int, tab);
    QFETCH(QString, list);
    QFETCH(int, key);
    QFETCH(QString, newest);
    QFETCH(QString, second);
    QFETCH(QString, opened);
    Tilastot t;
    ottelu(t.env, t.sm, t.alfa, t.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00"));
    ottelu(t.env, t.sm, t.alfa, t.beta, 4, 0, kotivoitto(), QStringLiteral("2026-01-02 18:00:00"));
    ottelu(t.env, t.sm, t.beta, t.alfa, 2, 1, kotivoitto(), QStringLiteral("2026-01-03 18:00:00"));
    auto& f = t.avaa();
    // Keys reach the list only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(f.widget()));
    napauta(f, "tbs", tab);
    QListWidget* l = lista(f, qPrintable(list));
    QCOMPARE(l->item(0)->text(), newest);
    // Focus goes to the control before the list, and Tab then moves it on, the way a keyboard user
    // arrives.
    QWidget* edella = edellinenTabilla(l);
    edella->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edella, Qt::Key_Tab);
    QCOMPARE(f.widget()->focusWidget(), l);
    // Arriving by Tab selects no line yet.
    QCOMPARE(l->selectedItems().size(), 0);
    // Down or Up alike then selects the newest line, row 0.
    QTest::keyClick(l, Qt::Key(key));
    QCOMPARE(l->currentRow(), 0);
    QCOMPARE(l->selectedItems().size(), 1);
    QTest::keyClick(l, Qt::Key_Down);
    QCOMPARE(l->currentItem()->text(), second);
    // The selection follows the current line.
    QCOMPARE(l->selectedItems().value(0), l->currentItem());
    QTest::keyClick(l, Qt::Key_Up);
    QCOMPARE(l->currentRow(), 0);
    // Return opens the match of the chosen line, the one that listatutPelit holds for row 0.
    QTest::keyClick(l, Qt::Key_Return);
    auto& avattu = t.env.app.lomake<frmOttelu>();
    QCOMPARE(avattu.isLoaded(), true);
    QCOMPARE(avattu.piPeli_Id, f.listatutPelit().value(0));
    QCOMPARE(avattu.lblOttelu->text(), opened);
}

void TestFrmJoukkueTilastot::copiesLiveOnTheirOwn()
{
    Tilastot t;
    auto& f = t.env.app.lomake<frmJoukkueTilastot>();
    f.piJoukkuelista_Id = t.mestis;
    f.piJoukkue_Id = t.kiekko;
    f.pbOhitaOletusLiiga = true;
    t.avaa();
    // Action 2 makes a copy of the window that shows the same league and team.
    nappi(f, 2)->trigger();
    const auto kopiot = t.env.app.lomakkeet<frmJoukkueTilastot>();
    // lomakkeet lists the copies only; the shared window f is not among them.
    QCOMPARE(kopiot.size(), 1);
    frmJoukkueTilastot& c = *kopiot[0];
    QCOMPARE(c.Tag, QStringLiteral("Kopio"));
    QCOMPARE(c.widget()->windowTitle(), QStringLiteral("Joukkueen tilastot  (Mestis) (kopio)"));
    QCOMPARE(tabit(c), (QStringList{"Jokerit", "Kiekko"}));
    QCOMPARE(valilehdet(c, "tbs_Joukkue")->currentIndex(), 1);
    // A copy disables actions 3, 5 and 7 and the mnuSiirry menu, but it can be copied again, which
    // adds another " (kopio)" to the title.
    for (int n : {3, 5, 7})
        QCOMPARE(nappi(c, n)->isEnabled(), false);
    QCOMPARE(nappi(c, 2)->isEnabled(), true);
    QCOMPARE(fixture::find<QMenu>(c, QStringLiteral("mnuSiirry"))->isEnabled(), false);
    nappi(c, 2)->trigger();
    QCOMPARE(t.env.app.lomakkeet<frmJoukkueTilastot>().size(), 2);
    QCOMPARE(t.env.app.lomakkeet<frmJoukkueTilastot>()[1]->widget()->windowTitle(),
             QStringLiteral("Joukkueen tilastot  (Mestis) (kopio) (kopio)"));
    // The shared window goes on with its own team.
    napauta(f, "tbs_Joukkue", 0);
    // Clicking the first tab in the shared window moves only that window's team; the copy keeps
    // the preset team.
    QCOMPARE(f.piJoukkue_Id, t.jokerit);
    QCOMPARE(c.piJoukkue_Id, t.kiekko);
}

void TestFrmJoukkueTilastot::renamedTeamClosesTheWindows()
{
    Tilastot t;
    auto& f = t.avaa();
    // The team is renamed behind the open window; the next activation shows a critical error box
    // and then an information box, and unloads the window.
    t.env.db().execute(QStringLiteral("UPDATE Joukkueet SET Joukkue = 'Aalto' WHERE Joukkue_Id = ?"), {t.alfa});
    // The expected boxes are queued before the activation that shows them, in the order they
    // appear.
    t.env.fakes.messages.expectOk(QStringLiteral("Ohjelman suorituksessa on tapahtunut virhe!"));
    t.env.fakes.messages.expectOk(QStringLiteral("Tilastoikkunat suljetaan."));
    f.aktivoi();
    QCOMPARE(t.env.fakes.messages.texts(),
             (QStringList{"Ohjelman suorituksessa on tapahtunut virhe!", "Tilastoikkunat suljetaan."}));
    QCOMPARE(t.env.fakes.messages.shown()[0].icon, Icon::Critical);
    QCOMPARE(t.env.fakes.messages.shown()[0].title, QStringLiteral("Virhe!"));
    QCOMPARE(t.env.fakes.messages.shown()[1].icon, Icon::Information);
    QCOMPARE(f.isLoaded(), false);
}

void TestFrmJoukkueTilastot::deletedTeamWithDefaultLeague()
{
    Tilastot t;
    auto& f = t.avaa();
    napauta(f, "tbs_Joukkue", 1);
    QCOMPARE(f.piJoukkue_Id, t.beta);
    // Beta is deleted while its tab is chosen; clicking that tab again reports the deletion and
    // rebuilds the strip with Alfa alone, shown at once.
    t.env.db().execute(QStringLiteral("DELETE FROM Joukkueet WHERE Joukkue_Id = ?"), {t.beta});
    t.env.fakes.messages.expectOk(QStringLiteral("Joukkue Beta on poistettu."));
    napauta(f, "tbs_Joukkue", 1);
    QCOMPARE(t.env.fakes.messages.texts(), QStringList{QStringLiteral("Joukkue Beta on poistettu.")});
    QCOMPARE(tabit(f), QStringList{QStringLiteral("Alfa")});
    QCOMPARE(otsikko(f, "lblOtsikko"), QStringLiteral("Alfa"));
    QCOMPARE(box(f, 0), QStringLiteral("12"));
}

void TestFrmJoukkueTilastot::defaultLeagueResetRebuildsSilently()
{
    Tilastot t;
    auto& f = t.env.app.lomake<frmJoukkueTilastot>();
    f.piJoukkuelista_Id = t.mestis;
    f.piJoukkue_Id = t.kiekko;
    f.pbOhitaOletusLiiga = true;
    t.avaa();
    // What a pick in the settings window's default-league list does.
    f.piJoukkuelista_Id = 0;
    f.piJoukkue_Id = 0;
    // Activation with both ids at zero falls back to the default league, with no box.
    f.aktivoi();
    QCOMPARE(t.env.fakes.messages.shown().size(), 0);
    QCOMPARE(tabit(f), (QStringList{"Alfa", "Beta"}));
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("Joukkueen tilastot  (SM-liiga)"));
    QCOMPARE(box(f, 0), QStringLiteral("12"));
}

void TestFrmJoukkueTilastot::defaultLeagueResetWithoutDefaultLeague()
{
    Tilastot t;
    auto& f = t.avaa();
    // The default is cleared after opening, so the same reset lands on the placeholder tab.
    t.env.bas.gsOletusliiga.clear();
    f.piJoukkuelista_Id = 0;
    f.piJoukkue_Id = 0;
    f.aktivoi();
    QCOMPARE(t.env.fakes.messages.shown().size(), 0);
    QCOMPARE(tabit(f), QStringList{QStringLiteral("Ei valittua liigaa")});
    QCOMPARE(valilehdet(f, "tbs_Joukkue")->isEnabled(), false);
}

void TestFrmJoukkueTilastot::copyFollowsTheLeagueItShows()
{
    Tilastot t;
    auto& f = t.env.app.lomake<frmJoukkueTilastot>();
    f.piJoukkuelista_Id = t.mestis;
    f.piJoukkue_Id = t.kiekko;
    f.pbOhitaOletusLiiga = true;
    t.avaa();
    nappi(f, 2)->trigger();
    frmJoukkueTilastot& c = *t.env.app.lomakkeet<frmJoukkueTilastot>()[0];
    // Deleting the copy's team makes the copy fall back to the default league and retitle itself,
    // still marked as a copy; the shared window keeps its own league.
    t.env.db().execute(QStringLiteral("DELETE FROM Joukkueet WHERE Joukkue_Id = ?"), {t.kiekko});
    t.env.fakes.messages.expectOk(QStringLiteral("Joukkue Kiekko on poistettu."));
    napauta(c, "tbs_Joukkue", 1);
    QCOMPARE(t.env.fakes.messages.texts(), QStringList{QStringLiteral("Joukkue Kiekko on poistettu.")});
    QCOMPARE(tabit(c), (QStringList{"Alfa", "Beta"}));
    QCOMPARE(c.widget()->windowTitle(), QStringLiteral("Joukkueen tilastot  (SM-liiga) (kopio)"));
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("Joukkueen tilastot  (Mestis)"));
}

void TestFrmJoukkueTilastot::leagueWithoutTeamsCloses()
{
    Tilastot t;
    t.env.addLeague(QStringLiteral("Tyhjä"));
    t.env.bas.gsOletusliiga = QStringLiteral("Tyhjä");
    // Expected before opening, because the box shows during the opening itself.
    t.env.fakes.messages.expectOk(QStringLiteral("Liigassa ei ole yhtään joukkuetta\r\nLuo joukkueita."));
    auto& f = t.avaa();
    QCOMPARE(t.env.fakes.messages.texts(),
             QStringList{QStringLiteral("Liigassa ei ole yhtään joukkuetta\r\nLuo joukkueita.")});
    QCOMPARE(t.env.fakes.messages.shown()[0].icon, Icon::Information);
    // A default league with no teams leaves the window unloaded after the box.
    QCOMPARE(f.isLoaded(), false);
}

void TestFrmJoukkueTilastot::unloadResetsTheMembers()
{
    Tilastot t;
    auto& f = t.env.app.lomake<frmJoukkueTilastot>();
    f.piJoukkuelista_Id = t.mestis;
    f.piJoukkue_Id = t.kiekko;
    f.pbOhitaOletusLiiga = true;
    t.avaa();
    // Action 1 unloads the window, which zeroes its league and team and clears pbOhitaOletusLiiga,
    // so the next opening goes by the default league.
    nappi(f, 1)->trigger();
    QCOMPARE(f.isLoaded(), false);
    QCOMPARE(f.piJoukkuelista_Id, qint16(0));
    QCOMPARE(f.piJoukkue_Id, qint16(0));
    QCOMPARE(f.pbOhitaOletusLiiga, false);
    t.avaa();
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("Joukkueen tilastot  (SM-liiga)"));
}

void TestFrmJoukkueTilastot::chartsAndComparisonGetTheLeague()
{
    Tilastot t;
    tiedot(t.env, t.sm, t.beta, {"Voitot", 1});
    auto& f = t.avaa();
    // Actions 5 and 6 open the charts window and the comparison window for the league shown.
    nappi(f, 5)->trigger();
    QCOMPARE(t.env.app.lomake<frmGrafiikka>().piLiiga_Id, t.sm);
    QCOMPARE(t.env.app.lomake<frmGrafiikka>().isLoaded(), true);
    nappi(f, 6)->trigger();
    QCOMPARE(t.env.app.lomake<frmTilastoVertailu>().piLiiga_Id, t.sm);
    QCOMPARE(t.env.app.lomake<frmTilastoVertailu>().isLoaded(), true);
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    QCOMPARE(t.env.fakes.messages.shown().size(), 0);
}

// Picks the league in the choose-league dialog once its list is filled, and presses OK.
// aktivoitava: a window whose activation the window system gives while the dialog still closes.
void valitseLiigaDialogissa(fixture::AppEnvironment& env, const QString& liiga, Lomake* aktivoitava = nullptr)
{
    // Until the dialog is loaded and its combo box has items, the timer sets itself again every 10
    // ms. It is set before the action that opens the dialog, so it fires while the dialog is open.
    QTimer::singleShot(10, [&env, liiga, aktivoitava] {
        auto& d = env.app.lomake<frmLiiganVaihto>();
        auto* cbo = d.isLoaded() ? d.child<QComboBox>(QStringLiteral("cboLiiga")) : nullptr;
        if (!cbo || cbo->count() == 0) {
            valitseLiigaDialogissa(env, liiga, aktivoitava);
            return;
        }
        fixture::pick(cbo, cbo->findText(liiga));
        QTest::mouseClick(d.child<QPushButton>(QStringLiteral("cmdOK")), Qt::LeftButton);
        // The activation comes right after OK, while the dialog is still closing.
        if (aktivoitava)
            aktivoitava->aktivoi();
    });
}

void TestFrmJoukkueTilastot::chooseLeagueBuildsItsTabs()
{
    Tilastot t;
    // With no default league, the team strip holds only the placeholder tab until a league is
    // chosen.
    t.env.bas.gsOletusliiga.clear();
    auto& f = t.avaa();
    valitseLiigaDialogissa(t.env, QStringLiteral("Mestis"));
    // Action 7 opens the choose-league dialog, which the timer answers.
    nappi(f, 7)->trigger();
    QCOMPARE(tabit(f), (QStringList{"Jokerit", "Kiekko"}));
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("Joukkueen tilastot  (Mestis)"));
    QCOMPARE(nappi(f, 2)->isEnabled(), true);
    QCOMPARE(valilehdet(f, "tbs_Joukkue")->isEnabled(), true);
    // The activation after the dialog selects the league's first team.
    f.aktivoi();
    QCOMPARE(otsikko(f, "lblOtsikko"), QStringLiteral("Jokerit"));
    QCOMPARE(f.piJoukkue_Id, t.jokerit);
}

void TestFrmJoukkueTilastot::activationWhileTheDialogClosesWaitsForTheTabs()
{
    Tilastot t;
    auto& f = t.avaa();
    napauta(f, "tbs_Joukkue", 1);
    // The second team tab was chosen in the old league; with an activation arriving during the
    // close, the test expects no box, a loaded window and the new league's first team.
    valitseLiigaDialogissa(t.env, QStringLiteral("Mestis"), &f);
    nappi(f, 7)->trigger();
    QCOMPARE(t.env.fakes.messages.shown().size(), 0);
    QCOMPARE(f.isLoaded(), true);
    QCOMPARE(tabit(f), (QStringList{"Jokerit", "Kiekko"}));
    QCOMPARE(otsikko(f, "lblOtsikko"), QStringLiteral("Jokerit"));
}

void TestFrmJoukkueTilastot::activationWhileMatchesAreRead()
{
    Tilastot t;
    auto& f = t.avaa();
    // Beta is asked for while a match read is in progress; the activation leaves the team tab as
    // it is until the flag is cleared.
    f.piJoukkue_Id = t.beta;
    t.env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = true;
    f.aktivoi();
    QCOMPARE(valilehdet(f, "tbs_Joukkue")->currentIndex(), 0);
    t.env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = false;
    f.aktivoi();
    QCOMPARE(valilehdet(f, "tbs_Joukkue")->currentIndex(), 1);
}

void TestFrmJoukkueTilastot::databaseFailureShowsOneBox()
{
    Tilastot t;
    auto& f = t.avaa();
    // With the matches table gone, reading the home tab's list fails; one critical box with an OK
    // button follows, and the window stays loaded and ready.
    t.env.db().execute(QStringLiteral("DROP TABLE Ottelut"));
    // The database words its refusal after its driver, so the box is looked at after it shows.
    t.env.fakes.messages.answer(platform::Answer::Ok);
    napauta(f, "tbs", 1);
    QCOMPARE(t.env.fakes.messages.shown().size(), 1);
    QCOMPARE(t.env.fakes.messages.shown()[0].icon, Icon::Critical);
    QCOMPARE(t.env.fakes.messages.shown()[0].buttons, platform::Buttons::Ok);
    QVERIFY(t.env.fakes.messages.shown()[0].text.startsWith(QStringLiteral("Virhe: ")));
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    QCOMPARE(f.isLoaded(), true);
}

void TestFrmJoukkueTilastot::lowWindowKeepsItsFramesAt100()
{
    Tilastot t;
    auto& f = t.avaa();
    // 40 px is far lower than the content needs; the frames and the result strip keep a floor of
    // 100 twips, converted with the window's vertical logical DPI.
    f.widget()->resize(f.widget()->width(), 40);
    fixture::settle();
    const double dpi = f.widget()->logicalDpiY();
    QCOMPARE(fixture::find<QWidget>(f, QStringLiteral("fraTilastot"))->height(), twips::toPx(100, dpi));
    QCOMPARE(fixture::find<QWidget>(f, QStringLiteral("fraTilastot_lisa"))->height(), twips::toPx(100, dpi));
    QCOMPARE(valilehdet(f, "tbs")->height(), twips::toPx(100, dpi));
}

void TestFrmJoukkueTilastot::doubleClickOnNoLine_data()
{
    QTest::addColumn<int>("rivit");
    QTest::newRow("empty list") << 0;
    QTest::newRow("blank part below the line") << 1;
}

// A double-click that hits no line of the latest-match list asks for one, also while a line is
// selected; nothing opens.
void TestFrmJoukkueTilastot::doubleClickOnNoLine()
{
    QFETCH(int, rivit);
    Tilastot t;
    for (int i = 0; i < rivit; ++i)
        ottelu(t.env, t.sm, t.alfa, t.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00"));
    auto& f = t.avaa();
    QListWidget* l = lista(f, "lst6viim");
    QCOMPARE(l->count(), rivit);
    // The last line selected, or none on the empty list.
    l->setCurrentRow(rivit - 1);
    // A point 4 px above the bottom of the viewport, centred across it; the check below makes sure
    // no line lies there.
    const QPoint tyhja(l->viewport()->width() / 2, l->viewport()->height() - 4);
    QVERIFY(!l->itemAt(tyhja));
    t.env.fakes.messages.expectOk(QStringLiteral("Valitse avattava ottelu."));
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, tyhja);
    QCOMPARE(t.env.fakes.messages.texts(), QStringList{QStringLiteral("Valitse avattava ottelu.")});
    QCOMPARE(t.env.fakes.messages.shown()[0].icon, Icon::None);
    // The match window is never loaded.
    QCOMPARE(t.env.app.lomake<frmOttelu>().isLoaded(), false);
}

// At the window's opening size every frame of every result tab lies whole inside its tab's
// content, and what a frame holds lies inside its border, below its title.
void TestFrmJoukkueTilastot::framesStandWholeInTheirTabs()
{
    fixture::FormFont fontti;
    Tilastot t;
    auto& f = t.avaa();
    int kehyksia = 0;
    for (const char* nimi : {"fraTilastot", "fraTilastot_koti", "fraTilastot_vieras", "fraTilastot_lisa"}) {
        QWidget* sisalto = fixture::find<QWidget>(f, QLatin1String(nimi));
        // Only group boxes that are direct children of each tab's content widget are checked.
        for (QGroupBox* g : sisalto->findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
            ++kehyksia;
            const QString kuka = QLatin1String(nimi) + QLatin1Char('/') + g->title();
            QVERIFY2(sisalto->rect().contains(g->geometry()), qPrintable(kuka));
            const QRect sisus = g->contentsRect();
            // The content starts at least one text line down, below the title.
            QVERIFY2(sisus.top() >= g->fontMetrics().height(), qPrintable(kuka));
            for (QWidget* w : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!w->isVisibleTo(g))
                    continue;
                // A dividing line runs across the frame from border to border.
                auto* viiva = qobject_cast<QFrame*>(w);
                // A horizontal line may reach past the content's sides to the border, so only its
                // vertical range is held to the content.
                const bool poikki = viiva && viiva->frameShape() == QFrame::HLine;
                const QRect r = w->geometry();
                QVERIFY2(r.top() >= sisus.top() && r.bottom() <= sisus.bottom(),
                         qPrintable(kuka + QLatin1Char(' ') + w->objectName()));
                QVERIFY2(poikki || (r.left() >= sisus.left() && r.right() <= sisus.right()),
                         qPrintable(kuka + QLatin1Char(' ') + w->objectName()));
            }
        }
    }
    // Counting every frame checked means the test fails if a frame stops being a direct child of
    // its tab's content: 3 * 3 + 6 = 15.
    QCOMPARE(kehyksia, 3 * 3 + 6);
}

void TestFrmJoukkueTilastot::longNameHeadingsBreakWithinTheirFrames_data()
{
    QTest::addColumn<QString>("nimi");
    QTest::addColumn<bool>("katkeaa"); // the team's own heading takes more than a line
    QTest::newRow("50 characters in capitals")
        << QStringLiteral("AHVENANMAAN JÄÄKIEKKOSEURAN EDUSTUSJOUKKUE RY ALFA") << true;
    QTest::newRow("wide capitals without blanks") << QStringLiteral("AWMÄÖ").repeated(10) << true;
    QTest::newRow("letters without blanks")
        << QStringLiteral("Ahvenanmaanjaakiekkoseuranedustusjoukkueryhmaalfa") << false;
}

// A heading of a long name breaks within its frame's edges, at its blanks or, in a word wider
// than the frame, where it reaches the edge; on every tab the frames under it make room.
void TestFrmJoukkueTilastot::longNameHeadingsBreakWithinTheirFrames()
{
    QFETCH(QString, nimi);
    QFETCH(bool, katkeaa);
    fixture::FormFont fontti;
    Tilastot t;
    // Alfa is renamed before opening, so every heading and tab is built with the long name.
    t.env.db().execute(QStringLiteral("UPDATE Joukkueet SET Joukkue = ? WHERE Joukkue_Id = ?"), {nimi, t.alfa});
    auto& f = t.avaa();
    fixture::settle();
    QCOMPARE(tabit(f), (QStringList{nimi, QStringLiteral("Beta")}));
    const QStringList otsikot{nimi, nimi + QStringLiteral(" (kotona)"), nimi + QStringLiteral(" (vieraana)"),
                              nimi + QStringLiteral(", lisätiedot")};
    const char* nimet[] = {"lblOtsikko", "lblOtsikko_k", "lblOtsikko_v", "lblOtsikko_l"};
    for (int i = 0; i < 4; ++i) {
        // Each result tab is shown in turn, so its heading is laid out before it is measured.
        napauta(f, "tbs", i);
        fixture::settle();
        auto* l = fixture::find<QLabel>(f, QLatin1String(nimet[i]));
        QCOMPARE(l->text(), otsikot[i]);
        QCOMPARE(l->parentWidget()->rect().contains(l->geometry()), true);
        // layout::faults is expected to find nothing on any tab.
        QCOMPARE(layout::faults(f.widget()), QStringList());
    }
    auto* oma = fixture::find<QLabel>(f, QStringLiteral("lblOtsikko"));
    // The first tab's heading spans at least two line spacings exactly when the name is expected
    // to break.
    QCOMPARE(oma->height() >= 2 * oma->fontMetrics().lineSpacing(), katkeaa);
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmJoukkueTilastot)
#include "tst_frmJoukkueTilastot.moc"
