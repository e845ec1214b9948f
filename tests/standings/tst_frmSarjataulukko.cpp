/*
 * Tests for the league standings window frmSarjataulukko, each building its own application
 * environment and driving the window through its actions, tabs, league picker, keys and mouse.
 * Sarja makes one league called SM-liiga with a given number of teams and, unless told not to,
 * names it the default league; its accessors find the grid, tab bar, picker and heading label by
 * object name. OikeaSarja instead fills the league through sarjatesti::oikeatJoukkueet, sets both
 * dividing-line settings and shows the window before a test starts. Message boxes, started
 * processes and opened documents go to the environment's fakes, which the tests prime with
 * expected texts and answers before acting and read afterwards.
 */
#include "SarjaTestiApu.h"
#include "OttelunTeko.h"

#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "app/frmMain.h"
#include "standings/frmKuntopuntari.h"
#include "standings/frmSarjataulukko.h"
#include "platform/Twips.h"
#include "platform/ui/FlexGrid.h"
#include "support/LayoutCheck.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>

using sarjatesti::koko;
using sarjatesti::toiminto;

namespace {
// The text a dividing-line row holds in the team and points columns; tests find the lines by
// comparing cells against it.
const QString viiva = QStringLiteral("------------------------");

// With oletus false the default-league setting is left alone, so the window opens with no league
// chosen and the test picks one itself.
struct Sarja {
    fixture::AppEnvironment env;
    qint16 liiga = 0;
    // Team ids in the order sarjatesti::joukkueet returns them; t[0] and t[1] serve as the first
    // and second team when matches are written.
    QVector<qint16> t;
    explicit Sarja(int n = 7, bool oletus = true)
    {
        liiga = env.addLeague(QStringLiteral("SM-liiga"));
        t = sarjatesti::joukkueet(env, liiga, n);
        if (oletus)
            env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    }
    // Every accessor looks its widget up by object name inside the form env.app.lomake gives, so
    // renaming a widget in the form breaks each test that reaches it.
    frmSarjataulukko& f() { return env.app.lomake<frmSarjataulukko>(); }
    FlexGrid* g() { return fixture::find<FlexGrid>(f(), QStringLiteral("Sarjataulu")); }
    QTabBar* tbs() { return fixture::find<QTabBar>(f(), QStringLiteral("tbs")); }
    QComboBox* cbo() { return fixture::find<QComboBox>(f(), QStringLiteral("cboLiiga")); }
    QString otsikko() { return fixture::find<QLabel>(f(), QStringLiteral("lblOtsikko"))->text(); }
};
} // namespace

// Each slot ending in _data feeds the slot of the same name without it, which QtTest runs once per
// row the _data slot adds.
class TestFrmSarjataulukko : public QObject {
    Q_OBJECT
private slots:
    void openingShowsTheDefaultLeague();
    void windowAndControls();
    void openingWithoutDefaultLeague();
    void noLeagueInUse();
    void leagueWithoutTeams();
    void defaultLeagueNotInTheList();
    void tabsShowHomeAndAway();
    void dividingLinesFromTheMenu_data();
    void dividingLinesFromTheMenu();
    void lineToggleWithoutLeague();
    void topSixSetOff();
    void streaksOfTheSelectedTab();
    void openTeamStatistics();
    void anotherWindowSetsTheLeague();
    void reportWritesAllThreeTables();
    void reportEndsWithTheWindowInFront_data();
    void reportEndsWithTheWindowInFront();
    void reportAfterReopeningWithoutLeague();
    void formTableButton();
    void databaseFailureIsShown();
    void openerSetsTheLeague();
    void enterOnTheHeadingRow();
    void tabLeavesTheGrid();
    void keysAndTabsKeepTheCellHeard_data();
    void keysAndTabsKeepTheCellHeard();
    void doubleClickOnTheHeadingRow();
    void gridShowsEveryColumn_data();
    void gridShowsEveryColumn();
    void rowNumbersShowWhole_data();
    void rowNumbersShowWhole();
    void longTeamNameShowsWhole_data();
    void longTeamNameShowsWhole();
    void captionsFitTheirFont_data();
    void captionsFitTheirFont();
    void gridFollowsTheWindowsHeight();
    void userResizeWaitsForATabClick();
    void maximizedWindowKeepsItsHeight();
    void sameLeagueOrTabAgainDoesNothing();
};

void TestFrmSarjataulukko::openingShowsTheDefaultLeague()
{
    Sarja s;
    // Opening goes through the application's navigation with 4, not show(); the form must come out
    // loaded, with the default league chosen and the overall table shown.
    s.env.app.SiirryNakymaan(4, nullptr);
    QCOMPARE(s.f().isLoaded(), true);
    QCOMPARE(s.cbo()->currentText(), QStringLiteral("SM-liiga"));
    QCOMPARE(s.otsikko(), QStringLiteral("Sarjataulukko"));
    QCOMPARE(s.f().tila(), QStringLiteral("Valmis."));
    FlexGrid* g = s.g();
    // Thirteen columns: place, a hidden one, team, the statistics, points and the streak column
    // last, whose heading, like the first two, is empty.
    QCOMPARE(g->cols(), 13);
    const QStringList otsikot{"", "", "Joukkue", "Ott", "Vo", "Ta", "Hä", "Jv", "Ma", "-", "Pä", "Pisteet", ""};
    for (int c = 0; c < 13; ++c)
        QCOMPARE(g->textMatrix(0, c), otsikot[c]);
    // Both lines on: the seventh team below the line in grid row 7, the grid 16 rows high.
    QCOMPARE(g->rows(), 9);
    // Row 1 holds the leading team; its figures come from what sarjatesti::joukkueet writes for
    // Joukkue 1, and column 9 holds only a dash between columns 8 and 10.
    QCOMPARE(g->textMatrix(1, 2), QStringLiteral("Joukkue 1"));
    QCOMPARE(g->textMatrix(1, 3), QStringLiteral("10"));
    QCOMPARE(g->textMatrix(1, 8), QStringLiteral("39"));
    QCOMPARE(g->textMatrix(1, 9), QStringLiteral("-"));
    QCOMPARE(g->textMatrix(1, 10), QStringLiteral("21"));
    QCOMPARE(g->textMatrix(1, 11), QStringLiteral("58"));
    // Row 7 is the first dividing line, after six teams: dashes in the team and points columns,
    // the place and streak cells blank.
    QCOMPARE(g->textMatrix(7, 2), viiva);
    QCOMPARE(g->textMatrix(7, 11), viiva);
    QCOMPARE(g->textMatrix(7, 0), QString());
    QCOMPARE(g->textMatrix(7, 12), QString());
    // The line row takes no place, so row 8, below the heading, six teams and one line, holds the
    // seventh team with place 7.
    QCOMPARE(g->textMatrix(8, 0), QStringLiteral("7"));
    QCOMPARE(g->textMatrix(8, 2), QStringLiteral("Joukkue 7"));
    // With both lines on the grid stays 5530 twips high, and the window's tab strip is that height
    // plus 1740 and 800 more.
    QCOMPARE(g->gridHeightTwips(), 5530);
    QCOMPARE(s.f().valilehtienKorkeus(), 5530 + 1740 + 800);
    // Row 0 is the heading row, so nothing is chosen after the opening; actions that need a team
    // answer "Valitse joukkue." there.
    QCOMPARE(g->currentRowIndex(), 0);
    // The window opens ignoring resizes; userResizeWaitsForATabClick shows the flag drops only
    // after a tab click.
    QCOMPARE(s.f().pbOhitaResize, true);
    QCOMPARE(s.f().piLiiganId, s.liiga);
    QCOMPARE(s.env.fakes.messages.shown().size(), 0);
}

void TestFrmSarjataulukko::windowAndControls()
{
    // Held for the whole test so the window is laid out with the font fixture::FormFont puts in
    // place.
    fixture::FormFont fontti;
    Sarja s;
    s.f().show();
    QWidget* w = s.f().widget();
    QCOMPARE(w->windowTitle(), QStringLiteral("Sarjataulukko"));
    // Texts are compared with their trailing spaces, so the padding of the toolbar captions is
    // part of what is checked.
    const QStringList napit{"Sulje          ", "Avaa tilasto  ", "Tee raportti  ", "Grafiikka    ", "Kuntopuntari "};
    const QStringList vihjeet{"Sulkee ikkunan", "Avaa valitun joukkueen tilastotiedot",
                              "Tekee sarjataulukosta HTML -raportin", "Näyttää graafisia tilastoja", "Kuntopuntari"};
    // The five toolbar actions are named tbr_1 to tbr_5, hence i + 1.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(toiminto(s.f(), QStringLiteral("tbr_%1").arg(i + 1))->text(), napit[i]);
        QCOMPARE(toiminto(s.f(), QStringLiteral("tbr_%1").arg(i + 1))->toolTip(), vihjeet[i]);
    }
    QCOMPARE(s.tbs()->count(), 3);
    QCOMPARE(s.tbs()->tabText(1), QStringLiteral("Sarjataulukko (koti)"));
    QCOMPARE(s.tbs()->tabToolTip(2), QStringLiteral("Vieras sarjataulukko"));
    QCOMPARE(toiminto(s.f(), QStringLiteral("mnuNaytaValiviiva"))->text(), QStringLiteral("Näytä väliviiva"));
    QCOMPARE(toiminto(s.f(), QStringLiteral("mnuNaytaValiviiva"))->isChecked(), true);
    QCOMPARE(toiminto(s.f(), QStringLiteral("mnuNaytaValiviiva2"))->isChecked(), true);
    QCOMPARE(toiminto(s.f(), QStringLiteral("mnuHiirimenuAvaa"))->text(), QStringLiteral("&Avaa tilastotiedot"));
    QCOMPARE(fixture::find<QLabel>(s.f(), QStringLiteral("lblValitseLiiga"))->text(), QStringLiteral("Valitse Liiga:"));
    // Widths are in twips; column 1 is hidden, and gridShowsEveryColumn checks it at width 0.
    QCOMPARE(s.g()->colWidthTwips(2), 1600);
    QCOMPARE(s.g()->colWidthTwips(11), 1200);
    QCOMPARE(s.g()->colWidthTwips(12), 1000);
    QCOMPARE(s.g()->isColumnHidden(1), true);
}

void TestFrmSarjataulukko::openingWithoutDefaultLeague()
{
    // The league exists and is in use but is not the default, so the picker lists it as its one
    // item with nothing selected.
    Sarja s(7, false);
    s.f().show();
    QCOMPARE(s.cbo()->currentText(), QString());
    QCOMPARE(s.cbo()->count(), 1);
    QCOMPARE(s.f().tila(), QStringLiteral("Valitse liiga alasvetovalikosta."));
    // With no league the grid keeps only the heading and one empty row.
    QCOMPARE(s.g()->rows(), 2);
    // Opening statistics needs a team and so a league, while the report action stays on;
    // reportAfterReopeningWithoutLeague shows what the report does then.
    QCOMPARE(toiminto(s.f(), QStringLiteral("tbr_2"))->isEnabled(), false);
    QCOMPARE(toiminto(s.f(), QStringLiteral("mnuHiirimenuAvaa"))->isEnabled(), false);
    QCOMPARE(toiminto(s.f(), QStringLiteral("tbr_3"))->isEnabled(), true);
    // Picking the only item is what loads the table and turns the statistics action on.
    fixture::pick(s.cbo(), 0);
    QCOMPARE(s.g()->textMatrix(1, 2), QStringLiteral("Joukkue 1"));
    QCOMPARE(toiminto(s.f(), QStringLiteral("tbr_2"))->isEnabled(), true);
}

void TestFrmSarjataulukko::noLeagueInUse()
{
    fixture::AppEnvironment env;
    // The second argument false adds the league out of use, so the picker has nothing to list.
    env.addLeague(QStringLiteral("Vanha"), false);
    auto& f = env.app.lomake<frmSarjataulukko>();
    // The box comes while the window opens, so its text is expected before show().
    env.fakes.messages.expectOk(QStringLiteral("Yhtään liigaa ei löytynyt\r\nLuo uusi liiga."));
    f.show();
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Yhtään liigaa ei löytynyt\r\nLuo uusi liiga.")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, platform::Icon::Information);
    QCOMPARE(fixture::find<QComboBox>(f, QStringLiteral("cboLiiga"))->count(), 0);
    // With no league at all both the statistics and the report actions are off, unlike opening
    // without a default league, where the report stays on.
    QCOMPARE(toiminto(f, QStringLiteral("tbr_2"))->isEnabled(), false);
    QCOMPARE(toiminto(f, QStringLiteral("tbr_3"))->isEnabled(), false);
}

void TestFrmSarjataulukko::leagueWithoutTeams()
{
    Sarja s;
    // A second league with no teams, reached by index 1 after SM-liiga.
    s.env.addLeague(QStringLiteral("Tyhjä"));
    s.f().show();
    // Read before the pick, to prove the empty result replaced a table that was there.
    const QString ennen = s.g()->textMatrix(1, 2);
    s.env.fakes.messages.expectOk(QStringLiteral("Liigassa ei ollut yhtään joukkuetta!"));
    fixture::pick(s.cbo(), 1);
    QCOMPARE(s.env.fakes.messages.shown().size(), 1);
    QCOMPARE(s.env.fakes.messages.shown()[0].title, QStringLiteral("Huom!"));
    QCOMPARE(s.env.fakes.messages.shown()[0].text, QStringLiteral("Liigassa ei ollut yhtään joukkuetta!"));
    // The box has the title "Huom!" and no icon, and the grid falls back to the heading plus one
    // empty row.
    QCOMPARE(s.env.fakes.messages.shown()[0].icon, platform::Icon::None);
    QCOMPARE(ennen, QStringLiteral("Joukkue 1"));
    QCOMPARE(s.g()->rows(), 2);
    QCOMPARE(s.g()->textMatrix(1, 2), QString());
    QCOMPARE(toiminto(s.f(), QStringLiteral("tbr_2"))->isEnabled(), false);
    // The next opening shows the default league again.
    s.f().close();
    // Settling lets the close finish before the window is shown again.
    fixture::settle();
    s.f().show();
    QCOMPARE(s.cbo()->currentText(), QStringLiteral("SM-liiga"));
    QCOMPARE(s.g()->textMatrix(1, 2), QStringLiteral("Joukkue 1"));
    QCOMPARE(toiminto(s.f(), QStringLiteral("tbr_2"))->isEnabled(), true);
}

void TestFrmSarjataulukko::defaultLeagueNotInTheList()
{
    Sarja s;
    // Every league, SM-liiga too, goes out of use, so the default league names one the picker does
    // not list.
    s.env.db().execute(QStringLiteral("UPDATE Liigat SET Kaytossa = 0"));
    // Added after the update, Mestis stays in use and is the picker's only item, yet it is not
    // chosen for the user.
    s.env.addLeague(QStringLiteral("Mestis"));
    s.f().show();
    QCOMPARE(s.cbo()->currentText(), QString());
    QCOMPARE(s.g()->rows(), 2);
    QCOMPARE(s.g()->textMatrix(1, 2), QString());
    QCOMPARE(s.f().tila(), QStringLiteral("Valitse liiga alasvetovalikosta."));
}

void TestFrmSarjataulukko::tabsShowHomeAndAway()
{
    Sarja s(3);
    s.f().show();
    // Tab 1 is the home table and tab 2 the away table; a tab click also clears the opening's
    // resize guard, pbOhitaResize.
    s.tbs()->setCurrentIndex(1);
    QCOMPARE(s.otsikko(), QStringLiteral("Kotisarjataulukko"));
    QCOMPARE(s.g()->textMatrix(1, 2), QStringLiteral("Joukkue 1"));
    QCOMPARE(s.g()->textMatrix(1, 11), QStringLiteral("29"));
    QCOMPARE(s.f().pbOhitaResize, false);
    s.tbs()->setCurrentIndex(2);
    QCOMPARE(s.otsikko(), QStringLiteral("Vierassarjataulukko"));
    // The away table turns the order round: Joukkue 3 leads and Joukkue 1 is last in row 3, three
    // teams having no line row between them.
    QCOMPARE(s.g()->textMatrix(1, 2), QStringLiteral("Joukkue 3"));
    QCOMPARE(s.g()->textMatrix(3, 2), QStringLiteral("Joukkue 1"));
    QCOMPARE(s.f().tila(), QStringLiteral("Valmis."));
}

void TestFrmSarjataulukko::dividingLinesFromTheMenu_data()
{
    // rivit is the grid's row count with the heading, viivat the rows whose team cell holds the
    // dashes, korkeus the grid height in twips.
    QTest::addColumn<int>("joukkueita");
    QTest::addColumn<bool>("viiva1");
    QTest::addColumn<bool>("viiva2");
    QTest::addColumn<int>("rivit");
    QTest::addColumn<QVector<int>>("viivat");
    QTest::addColumn<int>("korkeus");
    QTest::newRow("6 teams, both") << 6 << true << true << 8 << QVector<int>{} << 5530;
    QTest::newRow("8 teams, line 1 only, grid grows") << 8 << true << false << 10 << QVector<int>{7} << 3550;
    QTest::newRow("12 teams, both") << 12 << true << true << 15 << QVector<int>{7, 12} << 5530;
    QTest::newRow("12 teams, line 2") << 12 << false << true << 14 << QVector<int>{12} << 5200;
    QTest::newRow("11 teams, line 2, empty last row") << 11 << false << true << 13 << QVector<int>{} << 5200;
    QTest::newRow("5 teams, none") << 5 << false << false << 6 << QVector<int>{} << 2230;
}

void TestFrmSarjataulukko::dividingLinesFromTheMenu()
{
    QFETCH(int, joukkueita);
    QFETCH(bool, viiva1);
    QFETCH(bool, viiva2);
    QFETCH(int, rivit);
    QFETCH(QVector<int>, viivat);
    QFETCH(int, korkeus);
    Sarja s(joukkueita);
    s.f().show();
    // Both lines start on, so only a line to turn off is triggered from its menu; the trigger must
    // also write the setting into env.bas.
    if (!viiva1)
        toiminto(s.f(), QStringLiteral("mnuNaytaValiviiva"))->trigger();
    if (!viiva2)
        toiminto(s.f(), QStringLiteral("mnuNaytaValiviiva2"))->trigger();
    QCOMPARE(s.env.bas.gbNaytaSartaValiviiva, viiva1);
    QCOMPARE(s.env.bas.gbNaytaSartaValiviiva2, viiva2);
    QCOMPARE(s.g()->rows(), rivit);
    // Collects every row showing dashes; a blank line row is not counted, so viivat lists only
    // lines with a team below them.
    QVector<int> nahdyt;
    for (int r = 1; r < s.g()->rows(); ++r)
        if (s.g()->textMatrix(r, 2) == viiva)
            nahdyt << r;
    QCOMPARE(nahdyt, viivat);
    QCOMPARE(s.g()->gridHeightTwips(), korkeus);
    // The places run on without gaps.
    int paikka = 0;
    // Rows with an empty place cell are line rows and are skipped; every other row must carry the
    // next number, so the final count equals the teams only if no team lost or repeated a place.
    for (int r = 1; r < s.g()->rows(); ++r)
        if (!s.g()->textMatrix(r, 0).isEmpty())
            QCOMPARE(s.g()->textMatrix(r, 0), QString::number(++paikka));
    QCOMPARE(paikka, joukkueita);
}

void TestFrmSarjataulukko::lineToggleWithoutLeague()
{
    // Without a league the menu still toggles the setting and its check mark, but the grid stays
    // at two rows and no box appears.
    Sarja s(7, false);
    s.f().show();
    toiminto(s.f(), QStringLiteral("mnuNaytaValiviiva2"))->trigger();
    QCOMPARE(s.env.bas.gbNaytaSartaValiviiva2, false);
    QCOMPARE(toiminto(s.f(), QStringLiteral("mnuNaytaValiviiva2"))->isChecked(), false);
    QCOMPARE(s.g()->rows(), 2);
    QCOMPARE(s.env.fakes.messages.shown().size(), 0);
}

void TestFrmSarjataulukko::topSixSetOff()
{
    Sarja s(8);
    s.f().show();
    // The top six show their team name at 14 pt bold and their points bold; koko reads a cell's
    // font size.
    for (int r : {1, 6}) {
        QCOMPARE(s.g()->cellBold(r, 2), true);
        QCOMPARE(koko(s.g(), r, 2), 14.0);
        QCOMPARE(s.g()->cellBold(r, 11), true);
    }
    // Below the line the name is no longer bold, while the place cell stays bold at 12 pt and
    // centred.
    QCOMPARE(s.g()->cellBold(8, 2), false);
    QCOMPARE(s.g()->cellBold(8, 0), true);
    QCOMPARE(koko(s.g(), 8, 0), 12.0);
    QCOMPARE(s.g()->cellAlignment(8, 0), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(s.g()->cellAlignment(8, 9), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(s.g()->cellAlignment(8, 12), Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    // Row 7 is the line row, whose statistic cells are centred like the others.
    QCOMPARE(s.g()->cellAlignment(7, 5), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(s.g()->cellBold(0, 2), true);
    QCOMPARE(koko(s.g(), 0, 2), 16.0);
}

void TestFrmSarjataulukko::streaksOfTheSelectedTab()
{
    Sarja s(2);
    // Going by the later comment on these strings, entries without "@a" are the first team's home
    // matches, so three of these five wins were at home.
    ottelut::kirjoita(s.env.db(), s.liiga, s.t[0], s.t[1], {"RW", "RW@a", "RW", "RW@a", "RW"});
    s.f().show();
    // The overall table gives both teams a streak of 5, the text keeping its leading and trailing
    // spaces.
    QCOMPARE(s.g()->textMatrix(1, 12), QStringLiteral(" 5 v    "));
    QCOMPARE(s.g()->textMatrix(2, 12), QStringLiteral(" 5 h    "));
    s.tbs()->setCurrentIndex(1);
    // On the home tab only the three home matches count for the first team, and the second team
    // shows no streak.
    QCOMPARE(s.g()->textMatrix(1, 12), QStringLiteral(" 3 v    "));
    QCOMPARE(s.g()->textMatrix(2, 12), QString());
}

void TestFrmSarjataulukko::openTeamStatistics()
{
    Sarja s;
    s.f().show();
    s.env.fakes.messages.clear();
    s.env.fakes.messages.expectOk(QStringLiteral("Valitse joukkue."));
    // With the heading row current, the statistics action asks for a team in a box with no icon
    // and opens nothing.
    toiminto(s.f(), QStringLiteral("tbr_2"))->trigger();
    QCOMPARE(s.env.fakes.messages.texts(), QStringList{QStringLiteral("Valitse joukkue.")});
    QCOMPARE(s.env.fakes.messages.shown()[0].icon, platform::Icon::None);
    s.env.fakes.messages.clear();
    // Row 7 is the dividing line with seven teams; opening from it shows no box and puts the
    // current row back to the heading.
    s.g()->setCurrentRowIndex(7);
    toiminto(s.f(), QStringLiteral("mnuHiirimenuAvaa"))->trigger();
    QCOMPARE(s.g()->currentRowIndex(), 0);
    QCOMPARE(s.env.fakes.messages.shown().size(), 0);
    s.g()->setCurrentRowIndex(2);
    // Emitting rowOpened directly opens the team of row 2, the second team, so the statistics
    // window must get s.t[1] along with the league.
    emit s.g()->rowOpened(2);
    // View 3 is opened through navigation: the team statistics window shows the league's tabs
    // with the chosen team's tab selected, and its activation has used the handed-over league.
    auto& t = s.env.app.lomake<frmJoukkueTilastot>();
    QCOMPARE(t.isLoaded(), true);
    QCOMPARE(t.widget()->windowTitle(), QStringLiteral("Joukkueen tilastot  (SM-liiga)"));
    QCOMPARE(t.piJoukkuelista_Id, s.liiga);
    QCOMPARE(t.piJoukkue_Id, s.t[1]);
    QCOMPARE(t.pbOhitaOletusLiiga, false);
    QTabBar* joukkueet = fixture::find<QTabBar>(t, QStringLiteral("tbs_Joukkue"));
    QCOMPARE(joukkueet->count(), int(s.t.size()));
    QCOMPARE(joukkueet->tabText(joukkueet->currentIndex()), QStringLiteral("Joukkue 2"));
    QCOMPARE(s.env.fakes.messages.shown().size(), 0);
    // After handing the team over, the grid is back on the heading row.
    QCOMPARE(s.g()->currentRowIndex(), 0);
}

void TestFrmSarjataulukko::anotherWindowSetsTheLeague()
{
    Sarja s(3);
    const qint16 b = s.env.addLeague(QStringLiteral("Mestis"));
    s.env.addTeam(b, QStringLiteral("Jokerit"));
    s.f().show();
    // Starting on the away tab shows that a new league also brings the window back to the overall
    // table.
    s.tbs()->setCurrentIndex(2);
    // Setting piLiiganId and calling aktivoi() is how another window hands a league over.
    s.f().piLiiganId = b;
    s.f().aktivoi();
    QCOMPARE(s.cbo()->currentText(), QStringLiteral("Mestis"));
    QCOMPARE(s.tbs()->currentIndex(), 0);
    QCOMPARE(s.otsikko(), QStringLiteral("Sarjataulukko"));
    QCOMPARE(s.g()->textMatrix(1, 2), QStringLiteral("Jokerit"));
    // Mestis has the one team, so row 2 stays empty.
    QCOMPARE(s.g()->textMatrix(2, 2), QString());
    // Activation again with the same league changes nothing.
    s.g()->setTextMatrix(1, 2, QStringLiteral("merkki"));
    s.f().aktivoi();
    QCOMPARE(s.g()->textMatrix(1, 2), QStringLiteral("merkki"));
}

void TestFrmSarjataulukko::reportWritesAllThreeTables()
{
    Sarja s;
    // The main window greets on its first start, so that box is expected and cleared once the
    // window opens.
    fixture::expectGreeting(s.env.fakes.messages);
    s.env.app.lomake<frmMain>().show();
    // Records, for each box, whether the main window was visible when it came; the report's
    // question must come with it hidden.
    s.env.fakes.messages.mainWindowVisibleProbe = [&s] { return s.env.app.paaikkunanWidget()->isVisible(); };
    s.f().show();
    s.env.fakes.messages.clear(); // the main window's first-start greeting
    QString xml;
    // The report's XML is read while the fake process runs, from argument 2, because no xml.xml is
    // left once the report ends.
    s.env.fakes.processes.onRun = [&](const fakes::FakeProcessLauncher::Started& st) {
        QFile f(st.arguments.value(2));
        QVERIFY(f.open(QIODevice::ReadOnly));
        xml = QString::fromLatin1(f.readAll());
    };
    // The page name the question must show; it has to match character for character, date and time
    // part included.
    const QString html = s.env.folder.path() + QStringLiteral("/temp/Sarjataulukko-14122026_153005.html");
    s.env.fakes.messages.answer(
        platform::Answer::No,
        QStringLiteral("Haluatko katsella tehtyä HTML -raporttia?\r\nRaportin sijainti ja nimi: ") + html);
    toiminto(s.f(), QStringLiteral("tbr_3"))->trigger();
    QCOMPARE(s.env.fakes.processes.started().size(), 1);
    // Argument 1 of the started program is the page path the question names.
    QCOMPARE(s.env.fakes.processes.started()[0].arguments.value(1), html);
    QCOMPARE(xml.count(QStringLiteral("<sarjataulukko>")), 3);
    // Three tables of seven teams each give 21 rows, so dividing lines do not become report rows.
    QCOMPARE(xml.count(QStringLiteral("<sarjataulukkorivi>")), 21);
    // The seventh team, below the top six, is written not bold.
    QVERIFY(xml.contains(QStringLiteral("<st_joukkue bold=\"False\">Joukkue 7</st_joukkue>")));
    QCOMPARE(s.env.fakes.messages.shown().size(), 1);
    QCOMPARE(s.env.fakes.messages.shown()[0].mainWindowVisible, false);
    QCOMPARE(s.env.app.paaikkunanWidget()->isVisible(), true);
    // On this path the status is "Valmis" without the full stop the other paths leave.
    QCOMPARE(s.f().tila(), QStringLiteral("Valmis"));
    QCOMPARE(QFile::exists(s.env.folder.path() + QStringLiteral("/temp/xml.xml")), false);
    // The window shows the table it showed before.
    QCOMPARE(s.g()->textMatrix(8, 2), QStringLiteral("Joukkue 7"));
    QCOMPARE(s.otsikko(), QStringLiteral("Sarjataulukko"));
}

void TestFrmSarjataulukko::reportEndsWithTheWindowInFront_data()
{
    QTest::addColumn<int>("vastaus"); // platform::Answer to the question
    QTest::addColumn<QList<int>>("avaukset"); // platform::OpenResult of each opening of the page
    QTest::addColumn<QStringList>("laatikot"); // the boxes after the question
    const int kylla = int(platform::Answer::Yes);
    // Only the answer Yes opens the page, so No queues no results; a failed opening adds one OK
    // box after the question.
    QTest::newRow("not viewed") << int(platform::Answer::No) << QList<int>() << QStringList();
    QTest::newRow("viewed") << kylla << QList<int>{int(platform::OpenResult::Opened)} << QStringList();
    QTest::newRow("the page does not open") << kylla << QList<int>{int(platform::OpenResult::Failed)}
                                            << QStringList{QStringLiteral("Tarvanti ei saanut raporttia auki.")};
}

// However the report ends after the main window was hidden, the main window comes back behind the
// report's window, which is in front and active.
void TestFrmSarjataulukko::reportEndsWithTheWindowInFront()
{
    QFETCH(int, vastaus);
    QFETCH(QList<int>, avaukset);
    QFETCH(QStringList, laatikot);
    Sarja s;
    fixture::expectGreeting(s.env.fakes.messages);
    s.env.app.lomake<frmMain>().show();
    s.f().show();
    // Settling first makes the standings window the active one before the report, so the closing
    // check shows activation came back to it.
    fixture::settle();
    QCOMPARE(QApplication::activeWindow(), s.f().widget());
    s.env.fakes.messages.clear();
    s.env.fakes.messages.mainWindowVisibleProbe = [&s] { return s.env.app.paaikkunanWidget()->isVisible(); };
    // Creates the page at argument 1, the page path, as the report program would, so there is a
    // file to open.
    s.env.fakes.processes.onRun = [](const fakes::FakeProcessLauncher::Started& st) {
        QFile f(st.arguments.value(1));
        QVERIFY(f.open(QIODevice::WriteOnly));
    };
    const QString html = s.env.folder.path() + QStringLiteral("/temp/Sarjataulukko-14122026_153005.html");
    s.env.fakes.messages.answer(
        platform::Answer(vastaus),
        QStringLiteral("Haluatko katsella tehtyä HTML -raporttia?\r\nRaportin sijainti ja nimi: ") + html);
    // Boxes after the question are expected in the order given.
    for (const QString& laatikko : laatikot)
        s.env.fakes.messages.expectOk(laatikko);
    for (int avaus : avaukset)
        s.env.fakes.shell.documentResults.enqueue(platform::OpenResult(avaus));
    toiminto(s.f(), QStringLiteral("tbr_3"))->trigger();
    fixture::settle();
    QCOMPARE(s.env.fakes.processes.started().size(), 1);
    QCOMPARE(s.env.fakes.shell.openedDocuments().size(), avaukset.size());
    QCOMPARE(s.env.fakes.messages.shown().size(), 1 + laatikot.size());
    // The question came while the main window was hidden; by the end the main window shows again
    // and the standings window is active.
    QCOMPARE(s.env.fakes.messages.shown()[0].mainWindowVisible, false);
    QCOMPARE(s.env.app.paaikkunanWidget()->isVisible(), true);
    QCOMPARE(QApplication::activeWindow(), s.f().widget());
}

void TestFrmSarjataulukko::reportAfterReopeningWithoutLeague()
{
    Sarja s(3, false);
    s.f().show();
    // The league is picked by hand, then the window closed and reopened; with no default league
    // nothing is chosen after reopening.
    fixture::pick(s.cbo(), 0);
    s.f().close();
    fixture::settle();
    s.f().show();
    // With no league the report's query fails with this box and no program starts.
    s.env.fakes.messages.expectOk(QStringLiteral("Kyselyn välitys epäonnistui!"));
    toiminto(s.f(), QStringLiteral("tbr_3"))->trigger();
    QCOMPARE(s.env.fakes.messages.texts(), QStringList{QStringLiteral("Kyselyn välitys epäonnistui!")});
    QCOMPARE(s.env.fakes.processes.started().size(), 0);
    QCOMPARE(s.f().tila(), QStringLiteral("Valmis."));
    // The cursor is back to the arrow after the failure, so a busy cursor must not stay set on
    // this path.
    QCOMPARE(s.f().widget()->cursor().shape(), Qt::ArrowCursor);
}

void TestFrmSarjataulukko::formTableButton()
{
    Sarja s;
    s.f().show();
    // tbr_5 opens the form table window; tbr_4 then opens the charts window, handing it the league
    // id.
    toiminto(s.f(), QStringLiteral("tbr_5"))->trigger();
    QCOMPARE(s.env.app.lomake<frmKuntopuntari>().isLoaded(), true);
    QCOMPARE(s.f().tila(), QStringLiteral("Valmis."));
    toiminto(s.f(), QStringLiteral("tbr_4"))->trigger();
    QCOMPARE(s.env.app.lomake<frmGrafiikka>().piLiiga_Id, s.liiga);
    // The charts window shows, listing the league's teams.
    QCOMPARE(s.env.app.lomake<frmGrafiikka>().isLoaded(), true);
    QCOMPARE(s.env.app.lomake<frmGrafiikka>().widget()->isVisible(), true);
    QCOMPARE(fixture::find<QListWidget>(s.env.app.lomake<frmGrafiikka>(), QStringLiteral("lstJoukkueet"))->count(),
             int(s.t.size()));
    QCOMPARE(s.f().tila(), QStringLiteral("Valmis."));
}

void TestFrmSarjataulukko::databaseFailureIsShown()
{
    Sarja s(3, false);
    s.f().show();
    // Dropping a table after the opening makes the next read fail, and picking the league is that
    // read.
    s.env.db().execute(QStringLiteral("DROP TABLE Tiedot"));
    // The driver's words after "Virhe: " differ between the connections; the box is read below.
    s.env.fakes.messages.answer(platform::Answer::Ok);
    fixture::pick(s.cbo(), 0);
    QCOMPARE(s.env.fakes.messages.shown().size(), 1);
    QCOMPARE(s.env.fakes.messages.shown()[0].icon, platform::Icon::Critical);
    QVERIFY(s.env.fakes.messages.shown()[0].text.startsWith(QStringLiteral("Virhe: ")));
    // The grid's drawing is back on after the failure.
    QCOMPARE(s.g()->redraw(), true);
}

void TestFrmSarjataulukko::openerSetsTheLeague()
{
    Sarja s(3);
    const qint16 b = s.env.addLeague(QStringLiteral("Mestis"));
    s.env.addTeam(b, QStringLiteral("Jokerit"));
    // Set before navigating, the league overrides the default one.
    s.f().piLiiganId = b;
    s.env.app.SiirryNakymaan(4, nullptr);
    QCOMPARE(s.cbo()->currentText(), QStringLiteral("Mestis"));
    QCOMPARE(s.g()->textMatrix(1, 2), QStringLiteral("Jokerit"));
    QCOMPARE(s.f().tila(), QStringLiteral("Valmis."));
    // Closing forgets the league; the next opening takes the default one.
    s.f().close();
    fixture::settle();
    // piLiiganId is 0 after closing, so the next show() falls back to SM-liiga.
    QCOMPARE(s.f().piLiiganId, qint16(0));
    s.f().show();
    QCOMPARE(s.cbo()->currentText(), QStringLiteral("SM-liiga"));
}

// Tab and Shift+Tab leave the grid and come back to it; Tab with Ctrl moves no row.
void TestFrmSarjataulukko::tabLeavesTheGrid()
{
    Sarja s;
    s.f().show();
    FlexGrid* g = s.g();
    QWidget* w = s.f().widget();
    g->setCurrentRowIndex(2);
    g->setFocus();
    // Ctrl+Tab keeps the focus in the grid and moves no row.
    QTest::keyClick(g, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(w->focusWidget(), g);
    QCOMPARE(g->currentRowIndex(), 2);
    // Plain Tab moves the focus out of the grid.
    QTest::keyClick(g, Qt::Key_Tab);
    QVERIFY(w->focusWidget() != g);
    // Shift+Tab from the widget the focus reached brings it back to the grid, and Shift+Tab from
    // the grid leaves it the other way.
    QTest::keyClick(w->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(w->focusWidget(), g);
    QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(w->focusWidget() != g);
    // None of these keys changed the current row.
    QCOMPARE(g->currentRowIndex(), 2);
}

void TestFrmSarjataulukko::keysAndTabsKeepTheCellHeard_data()
{
    QTest::addColumn<int>("alku"); // the tab the keys start in
    QTest::addColumn<QList<int>>("nappaimet");
    QTest::addColumn<int>("valilehti"); // the tab chosen after them
    QTest::addColumn<QList<int>>("jatko"); // the keys after that
    QTest::addColumn<QStringList>("kohdistettu"); // the cell a tool reads as focused, by its heading

    // Down then End reaches the first team's row and its last column the keys can go to.
    const QList<int> loppuun{Qt::Key_Down, Qt::Key_End};
    // Column 12's heading is empty, so the overall table's streak cell reads as ": " followed by "
    // 3 v    ".
    QTest::newRow("end in the overall table") << 0 << loppuun << 0 << QList<int>()
                                              << QStringList{QStringLiteral(":  3 v    ")};
    // No team has a streak at home or away: the streak column only pads those tables.
    QTest::newRow("end in the home table") << 1 << loppuun << 1 << QList<int>()
                                           << QStringList{QStringLiteral("Pisteet: 29")};
    QTest::newRow("end in the away table") << 2 << loppuun << 2 << QList<int>()
                                           << QStringList{QStringLiteral("Pisteet: 44")};
    // Another tab reads its table afresh: the keys start from its first column, as after the opening.
    QTest::newRow("down after the home tab from the streak column")
        << 0 << loppuun << 1 << QList<int>{Qt::Key_Down} << QStringList{QStringLiteral("Joukkue: Joukkue 1")};
    QTest::newRow("right after the away tab from the streak column")
        << 0 << loppuun << 2 << QList<int>{Qt::Key_Down, Qt::Key_Right} << QStringList{QStringLiteral("Ott: 10")};
    QTest::newRow("end after the home tab from the streak column")
        << 0 << loppuun << 1 << loppuun << QStringList{QStringLiteral("Pisteet: 29")};
}

// The grid's tables share one grid: whatever table the keys move in, and after a tab has read
// another table into it, the cell the keys come to is one a tool reads, named by its column.
void TestFrmSarjataulukko::keysAndTabsKeepTheCellHeard()
{
    QFETCH(int, alku);
    QFETCH(QList<int>, nappaimet);
    QFETCH(int, valilehti);
    QFETCH(QList<int>, jatko);
    QFETCH(QStringList, kohdistettu);
    Sarja s(2);
    // The first team has won its last three matches, two of them at home, the second lost them.
    ottelut::kirjoita(s.env.db(), s.liiga, s.t[0], s.t[1], {"RW", "RW@a", "RW"});
    s.f().show();
    QWidget* w = s.f().widget();
    // The window is made active and waited for before the focus is set, and the grid holding the
    // focus is checked before any key.
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // The tab the keys start in; index 0 is the overall table the window already shows.
    s.tbs()->setCurrentIndex(alku);
    FlexGrid* g = s.g();
    g->setFocus(Qt::TabFocusReason);
    QCOMPARE(w->focusWidget(), g);
    for (int n : nappaimet)
        QTest::keyClick(g, Qt::Key(n));
    s.tbs()->setCurrentIndex(valilehti);
    for (int n : jatko)
        QTest::keyClick(g, Qt::Key(n));
    QStringList kohdistetut;
    // Walks the grid's accessible children, keeps those that report focus and are table cells, and
    // names each by its column heading, heading text then ": " then cell text; exactly one cell
    // must come out.
    QAccessibleInterface* taulu = QAccessible::queryAccessibleInterface(g);
    for (int i = 0; i < taulu->childCount(); ++i)
        if (QAccessibleInterface* c = taulu->child(i); c && c->state().focused && c->tableCellInterface())
            for (QAccessibleInterface* o : c->tableCellInterface()->columnHeaderCells())
                kohdistetut << o->text(QAccessible::Name) + QStringLiteral(": ") + c->text(QAccessible::Name);
    QCOMPARE(kohdistetut, kohdistettu);
}

void TestFrmSarjataulukko::enterOnTheHeadingRow()
{
    Sarja s;
    s.f().show();
    // The current row after opening is the heading row, so Return has no team to open.
    QCOMPARE(s.g()->currentRowIndex(), 0);
    s.env.fakes.messages.expectOk(QStringLiteral("Valitse joukkue."));
    QTest::keyClick(s.g(), Qt::Key_Return);
    QCOMPARE(s.env.fakes.messages.texts(), QStringList{QStringLiteral("Valitse joukkue.")});
}

void TestFrmSarjataulukko::doubleClickOnTheHeadingRow()
{
    Sarja s;
    s.f().show();
    FlexGrid* g = s.g();
    // A team chosen first: the headings still ask for one and open nothing.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(2, 2)).center());
    QCOMPARE(g->currentRowIndex(), 2);
    s.env.fakes.messages.expectOk(QStringLiteral("Valitse joukkue."));
    // Double-clicking a heading cell asks for a team in a box with no icon and no title, puts the
    // current row back to the heading and leaves the statistics window unloaded.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, 5)).center());
    QCOMPARE(s.env.fakes.messages.texts(), QStringList{QStringLiteral("Valitse joukkue.")});
    QCOMPARE(s.env.fakes.messages.shown()[0].icon, platform::Icon::None);
    QCOMPARE(s.env.fakes.messages.shown()[0].title, QString());
    QCOMPARE(g->currentRowIndex(), 0);
    QCOMPARE(s.env.app.lomake<frmJoukkueTilastot>().isLoaded(), false);
}

namespace {
// A league of real teams in the standings window, with the dividing lines as given.
struct OikeaSarja {
    // Declared before env, the font fixture is built first and undone last, so the form font is in
    // place for the whole environment's life.
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    explicit OikeaSarja(int joukkueita, bool viiva1 = true, bool viiva2 = true)
    {
        const qint16 liiga = env.addLeague(QStringLiteral("Liiga"));
        sarjatesti::oikeatJoukkueet(env, liiga, joukkueita);
        env.bas.gsOletusliiga = QStringLiteral("Liiga");
        // The line settings are set before show(), so the first layout already uses them; settling
        // lets it finish.
        env.bas.gbNaytaSartaValiviiva = viiva1;
        env.bas.gbNaytaSartaValiviiva2 = viiva2;
        f().show();
        fixture::settle();
    }
    frmSarjataulukko& f() { return env.app.lomake<frmSarjataulukko>(); }
    FlexGrid* g() { return fixture::find<FlexGrid>(f(), QStringLiteral("Sarjataulu")); }
};
} // namespace

void TestFrmSarjataulukko::gridShowsEveryColumn_data()
{
    QTest::addColumn<int>("joukkueita");
    QTest::addColumn<bool>("viiva1");
    QTest::addColumn<bool>("viiva2");
    QTest::addColumn<int>("korkeus");
    // pystypalkki tells whether the vertical scroll bar must show.
    QTest::addColumn<bool>("pystypalkki");
    // With either line, heading, fourteen teams and the lines are more rows than the height holds.
    QTest::newRow("14 teams, both lines") << 14 << true << true << 5530 << true;
    QTest::newRow("14 teams, line 1") << 14 << true << false << 5200 << true;
    QTest::newRow("14 teams, line 2") << 14 << false << true << 5200 << true;
    // With no lines, 15 rows need 500 + 14 × 330 + 80 = 5200 twips, exactly the height, so no
    // scroll bar; either line adds a row beyond it.
    QTest::newRow("14 teams, no lines") << 14 << false << false << 5200 << false;
    QTest::newRow("7 teams, both lines") << 7 << true << true << 5530 << false;
}

// The columns keep their widths and the grid its height; the grid gives them room, and the
// vertical scroll bar when the rows need it, inside its frame.
void TestFrmSarjataulukko::gridShowsEveryColumn()
{
    QFETCH(int, joukkueita);
    QFETCH(bool, viiva1);
    QFETCH(bool, viiva2);
    QFETCH(int, korkeus);
    QFETCH(bool, pystypalkki);
    OikeaSarja s(joukkueita, viiva1, viiva2);
    FlexGrid* g = s.g();
    QCOMPARE(g->textMatrix(1, 2), QStringLiteral("Tappara"));
    // gridFaults lists layout faults of the grid; an empty list is the pass.
    QCOMPARE(layout::gridFaults(g), QStringList());
    QCOMPARE(g->verticalScrollBar()->isVisible(), pystypalkki);
    QCOMPARE(g->horizontalScrollBar()->isVisible(), false);
    // Column 1 is the hidden column, at width 0.
    const QList<int> leveydet{400, 0, 1600, 700, 700, 700, 700, 700, 700, 400, 700, 1200, 1000};
    for (int c = 0; c < 13; ++c)
        QCOMPARE(g->colWidthTwips(c), leveydet[c]);
    QCOMPARE(g->gridHeightTwips(), korkeus);
    // The heading row is 500 twips high and a team row 330.
    QCOMPARE(g->rowHeightTwips(0), 500);
    QCOMPARE(g->rowHeightTwips(1), 330);
    // The streak column ends inside what the grid shows, left of the scroll bar.
    QVERIFY(g->columnViewportPosition(12) + g->columnWidth(12) <= g->viewport()->width());
}

void TestFrmSarjataulukko::rowNumbersShowWhole_data()
{
    QTest::addColumn<int>("joukkueita");
    // The places' column is 400 twips as designed: two digits of them fit it, three do not.
    QTest::newRow("99 teams") << 99;
    QTest::newRow("100 teams") << 100;
}

// Every place of a large league shows whole: the places' column is as wide as the last place
// needs, and the grid gives it room inside its frame.
void TestFrmSarjataulukko::rowNumbersShowWhole()
{
    QFETCH(int, joukkueita);
    fixture::FormFont fontti;
    Sarja s(joukkueita);
    s.env.app.SiirryNakymaan(4, nullptr);
    fixture::settle();
    FlexGrid* g = s.g();
    // The last row holds the last place, 99 or 100.
    QCOMPARE(g->textMatrix(g->rows() - 1, 0), QString::number(joukkueita));
    QCOMPARE(layout::faults(s.f().widget()), QStringList());
    // The places column may grow past its 400 twips but never below it.
    QCOMPARE(g->colWidthTwips(0) >= 400, true);
}

void TestFrmSarjataulukko::longTeamNameShowsWhole_data()
{
    QTest::addColumn<QString>("nimi");
    QTest::addColumn<int>("pisteet");
    QTest::addColumn<int>("rivi");
    QTest::addColumn<int>("valilehti");
    QTest::addColumn<bool>("vaakapalkki");
    const QString pisin = QStringLiteral("Kiekko-Espoon Pitkänimisten Jääkiekkoilijain Seura");
    const QString pitka = QStringLiteral("Kiekkoseura Espoo");
    // Seven teams have 58..46 points (29..23 at home): a team of 60 leads, one of 10 is eighth,
    // under the line. The test's screen is 800 pixels wide: the window grows to it, and a grid
    // wider than that leaves its frame's room and reaches the rest by its scroll bar.
    QTest::newRow("50 characters, first, at 14 pt bold") << pisin << 60 << 1 << 0 << true;
    QTest::newRow("50 characters, eighth, at the grid's font") << pisin << 10 << 9 << 0 << true;
    QTest::newRow("50 characters, first, home table") << pisin << 60 << 1 << 1 << true;
    QTest::newRow("17 characters, first, at 14 pt bold") << pitka << 60 << 1 << 0 << false;
    QTest::newRow("17 characters, first, home table") << pitka << 60 << 1 << 1 << false;
}

// A name as long as the team window takes shows whole at its cell's font, the grid inside its
// frame and the window, the window on the screen.
void TestFrmSarjataulukko::longTeamNameShowsWhole()
{
    QFETCH(QString, nimi);
    QFETCH(int, pisteet);
    QFETCH(int, rivi);
    QFETCH(int, valilehti);
    QFETCH(bool, vaakapalkki);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    const qint16 liiga = env.addLeague(QStringLiteral("Liiga"));
    sarjatesti::oikeatJoukkueet(env, liiga, 7);
    // Adds the long-named team with the given points, making it first at 60 or eighth at 10.
    sarjatesti::tilastot(env, env.addTeam(liiga, nimi), pisteet, 30, 30);
    env.bas.gsOletusliiga = QStringLiteral("Liiga");
    env.bas.gbNaytaSartaValiviiva = true;
    env.bas.gbNaytaSartaValiviiva2 = false;
    auto& f = env.app.lomake<frmSarjataulukko>();
    f.show();
    fixture::settle();
    fixture::find<QTabBar>(f, QStringLiteral("tbs"))->setCurrentIndex(valilehti);
    fixture::settle();
    FlexGrid* g = fixture::find<FlexGrid>(f, QStringLiteral("Sarjataulu"));
    QCOMPARE(g->textMatrix(rivi, 2), nimi);
    // The item's font is resolved against the grid's, so attributes the item leaves unset come
    // from the grid.
    const QFont solunFontti = g->item(rivi, 2)->font().resolve(g->font());
    // The focus frame's margin plus one on each side, and one pixel more, must fit beside the text
    // in the column.
    const int reunus = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    QCOMPARE(g->columnWidth(2) >= QFontMetrics(solunFontti).horizontalAdvance(nimi) + 2 * reunus + 1, true);
    QCOMPARE(layout::faults(f.widget()), QStringList());
    QCOMPARE(g->horizontalScrollBar()->isVisible(), vaakapalkki);
    const QRect ruutu = f.widget()->screen()->availableGeometry();
    // The window's frame stays within the screen's available area.
    QCOMPARE(ruutu.contains(f.widget()->frameGeometry()), true);
}

void TestFrmSarjataulukko::captionsFitTheirFont_data()
{
    QTest::addColumn<QString>("perhe");
    QTest::addColumn<double>("koko");
    QTest::addColumn<bool>("oletus"); // the default league shown at the opening
    // The form font, and the font a system without its family shows the window in instead.
    QTest::newRow("Liberation Sans 8.25") << QStringLiteral("Liberation Sans") << 8.25 << true;
    QTest::newRow("DejaVu Sans 9") << QStringLiteral("DejaVu Sans") << 9.0 << true;
    QTest::newRow("DejaVu Sans 9, no league chosen") << QStringLiteral("DejaVu Sans") << 9.0 << false;
    QTest::newRow("Liberation Sans 10") << QStringLiteral("Liberation Sans") << 10.0 << true;
}

// Whatever the font, the label before the league picker ends before it, in the window as it
// opens and after a resize.
void TestFrmSarjataulukko::captionsFitTheirFont()
{
    QFETCH(QString, perhe);
    QFETCH(double, koko);
    QFETCH(bool, oletus);
    // The program's substitutes for its fonts stand, and the test's own font comes back after.
    fixture::FormFont lomakefontti;
    QFont fontti(perhe);
    fontti.setPointSizeF(koko);
    // Applied application-wide before Sarja builds the environment, so the window opens in this
    // font.
    QApplication::setFont(fontti);
    Sarja s(7, oletus);
    s.env.app.SiirryNakymaan(4, nullptr);
    fixture::settle();
    // overlappingSiblings lists sibling widgets that overlap; none may, neither at opening nor
    // after growing 120 by 60 pixels.
    QCOMPARE(layout::overlappingSiblings(s.f().widget()), QStringList());
    s.f().widget()->resize(s.f().widget()->width() + 120, s.f().widget()->height() + 60);
    fixture::settle();
    QCOMPARE(layout::overlappingSiblings(s.f().widget()), QStringList());
}

void TestFrmSarjataulukko::gridFollowsTheWindowsHeight()
{
    OikeaSarja s(14);
    FlexGrid* g = s.g();
    QWidget* w = s.f().widget();
    const double dpi = w->logicalDpiY();
    auto* kehys = fixture::find<QGroupBox>(s.f(), QStringLiteral("fraSarjataulukko"));
    // Fourteen teams and both lines overflow 5530 twips, so the scroll bar shows at first.
    QCOMPARE(g->verticalScrollBar()->isVisible(), true);
    // After a tab click the window's own size rules the grid: a taller one shows every row.
    fixture::find<QTabBar>(s.f(), QStringLiteral("tbs"))->setCurrentIndex(1);
    fixture::find<QTabBar>(s.f(), QStringLiteral("tbs"))->setCurrentIndex(0);
    QCOMPARE(s.f().pbOhitaResize, false);
    // twips::toPx turns the twips into pixels at the window's vertical dpi.
    w->resize(w->width(), w->height() + twips::toPx(1500, dpi));
    fixture::settle();
    QVERIFY(g->gridHeightTwips() > 5530);
    QCOMPARE(layout::gridFaults(g), QStringList());
    QCOMPARE(g->verticalScrollBar()->isVisible(), false);
    // Centred in its frame, as the resize lays it out.
    QVERIFY2(qAbs(kehys->width() - g->width() - 2 * g->x()) <= 2, qPrintable(QString::number(g->x())));
    // And a lower one brings the scroll bar back, with every column beside it.
    w->resize(w->width(), w->height() - twips::toPx(2000, dpi));
    fixture::settle();
    QCOMPARE(g->verticalScrollBar()->isVisible(), true);
    QCOMPARE(layout::gridFaults(g), QStringList());
    QVERIFY2(qAbs(kehys->width() - g->width() - 2 * g->x()) <= 2, qPrintable(QString::number(g->x())));
}

void TestFrmSarjataulukko::userResizeWaitsForATabClick()
{
    Sarja s;
    s.f().show();
    QWidget* w = s.f().widget();
    const double dpi = w->logicalDpiY();
    // Below the menu bar: toolbar 630 + status bar 375 + tab strip 8070 + the 200 the resize rule
    // leaves, whatever the window's frame.
    QCOMPARE(w->height() - qobject_cast<QMainWindow*>(w)->menuBar()->height(),
             twips::toPx(630 + 375 + 8070 + 200, dpi));
    QCOMPARE(s.f().pbOhitaResize, true);
    // While pbOhitaResize holds, a taller window leaves the grid at 5530.
    w->resize(w->width(), w->height() + twips::toPx(1500, dpi));
    QCOMPARE(s.g()->gridHeightTwips(), 5530);
    s.tbs()->setCurrentIndex(1);
    QCOMPARE(s.f().pbOhitaResize, false);
    w->resize(w->width(), w->height() + twips::toPx(1500, dpi));
    QVERIFY(s.g()->gridHeightTwips() > 5530);
}

void TestFrmSarjataulukko::maximizedWindowKeepsItsHeight()
{
    Sarja s(3, false);
    s.f().show();
    s.f().widget()->setWindowState(Qt::WindowMaximized);
    // Cleared by hand so a resize would take effect; picking the league must neither change the
    // maximized window's height nor set the flag again.
    s.f().pbOhitaResize = false;
    const int korkeus = s.f().widget()->height();
    fixture::pick(s.cbo(), 0);
    QCOMPARE(s.g()->textMatrix(1, 2), QStringLiteral("Joukkue 1"));
    QCOMPARE(s.f().pbOhitaResize, false);
    QCOMPARE(s.f().widget()->height(), korkeus);
}

void TestFrmSarjataulukko::sameLeagueOrTabAgainDoesNothing()
{
    Sarja s;
    s.f().show();
    // The marker stays only if choosing the league already shown and the tab already current reads
    // nothing again.
    s.g()->setTextMatrix(1, 2, QStringLiteral("merkki"));
    fixture::pick(s.cbo(), 0);
    QCOMPARE(s.g()->textMatrix(1, 2), QStringLiteral("merkki"));
    s.tbs()->setCurrentIndex(0);
    QCOMPARE(s.g()->textMatrix(1, 2), QStringLiteral("merkki"));
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmSarjataulukko)
#include "tst_frmSarjataulukko.moc"
