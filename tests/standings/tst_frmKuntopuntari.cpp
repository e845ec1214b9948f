/*
 * Drives the form-table window only through its widgets, actions and the environment's fakes: each
 * test builds a league in its own application environment, opens the window, then reads the grid,
 * status text, message boxes and launched processes. Kunto writes a three-team league whose dates
 * make the Ässät–Blues series the newest, which decides which matches fall inside the last-N
 * window. The grid is recomputed on opening, Refresh, a league pick or a tab change, never by the
 * spinner alone. Every expected box is scripted before the action that raises it, and the report
 * tests read the XML handed to the converter process.
 */
#include "OttelunTeko.h"
#include "SarjaTestiApu.h"

#include "app/frmMain.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Ohjaimet.h"
#include "standings/frmKuntopuntari.h"
#include "support/LayoutCheck.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabBar>

using sarjatesti::toiminto;

namespace {
// Three teams, each with home and away matches: A beats everyone, C loses to everyone.
struct Kunto {
    fixture::AppEnvironment env;
    // League and team ids from addLeague and addTeam; they hold zero only until the constructor
    // sets them.
    qint16 liiga = 0, a = 0, b = 0, c = 0;
    // With oletus the default league is SM-liiga, so show() loads its table at once; Kunto(false)
    // opens with an empty combo and the status asking for a pick, which the no-league,
    // empty-league and failure tests rely on.
    explicit Kunto(bool oletus = true)
    {
        liiga = env.addLeague(QStringLiteral("SM-liiga"));
        a = env.addTeam(liiga, QStringLiteral("Ässät"));
        b = env.addTeam(liiga, QStringLiteral("Blues"));
        c = env.addTeam(liiga, QStringLiteral("Cobrat"));
        // Date anchor: Ässät–Blues end here one day apart, Ässät–Cobrat 30 days before,
        // Blues–Cobrat 60 days before. Example: Blues' last five are all losses to Ässät, so its
        // two wins over Cobrat fall outside N = 5.
        const QDateTime t(QDate(2026, 3, 1), QTime(18, 0));
        // Index 0 is the newest match and plain codes are home games, so Ässät is at home in three
        // of the six and away in three.
        ottelut::kirjoita(env.db(), liiga, a, b, {"RW", "RW@a", "RW", "RW@a", "RW", "RW@a"}, t);
        ottelut::kirjoita(env.db(), liiga, a, c, {"RW", "RW@a"}, t.addDays(-30));
        ottelut::kirjoita(env.db(), liiga, b, c, {"RW", "RW@a"}, t.addDays(-60));
        if (oletus)
            env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    }
    // Each accessor looks its widget up by object name on every call, so no widget pointer is held
    // across a close and reopen.
    frmKuntopuntari& f() { return env.app.lomake<frmKuntopuntari>(); }
    FlexGrid* g() { return fixture::find<FlexGrid>(f(), QStringLiteral("Sarjataulu")); }
    QTabBar* tbs() { return fixture::find<QTabBar>(f(), QStringLiteral("tbs")); }
    QComboBox* cbo() { return fixture::find<QComboBox>(f(), QStringLiteral("cboLiiga")); }
    UpDownBox* upd() { return fixture::find<UpDownBox>(f(), QStringLiteral("updOttlkm")); }
    QString otsikko() { return fixture::find<QLabel>(f(), QStringLiteral("lblOtsikko"))->text(); }
};
} // namespace

class TestFrmKuntopuntari : public QObject {
    Q_OBJECT
private slots:
    void openingShowsTheDefaultLeaguesTable();
    void windowAndControls();
    void openingWithoutDefaultLeague();
    void spinnerAndRefresh();
    void spinnerByKeyboardAndByEar();
    void tabsAndStreaksOverTheLastN();
    void teamWithoutMatchAbandons();
    void leagueWithoutStatisticsRows();
    void reportOfTheThreeTables();
    void statusWhileTheFailedReportsBoxStands_data();
    void statusWhileTheFailedReportsBoxStands();
    void reportWithoutLeague();
    void reopeningStartsAgain();
    void scratchTableThatDoesNotEmpty();
    void databaseFailureIsShown_data();
    void databaseFailureIsShown();
    void gridShowsEveryColumn_data();
    void gridShowsEveryColumn();
    void rowNumbersShowWhole_data();
    void rowNumbersShowWhole();
};

void TestFrmKuntopuntari::openingShowsTheDefaultLeaguesTable()
{
    Kunto k;
    k.f().show();
    QCOMPARE(k.cbo()->currentText(), QStringLiteral("SM-liiga"));
    QCOMPARE(k.otsikko(), QStringLiteral("Kuntopuntari"));
    QCOMPARE(k.f().tila(), QStringLiteral("Valmis."));
    // Columns read here: 0 the place, 2 team, 3 matches, 4 wins, 6 losses, 11 points, 12 the
    // streak text; row 0 is the heading.
    FlexGrid* g = k.g();
    // Ässät: its last five, all won; Cobrat: its four matches lost 2-3; Blues: five lost 2-3.
    QCOMPARE(g->textMatrix(1, 2), QStringLiteral("Ässät"));
    QCOMPARE(g->textMatrix(1, 3), QStringLiteral("5"));
    QCOMPARE(g->textMatrix(1, 4), QStringLiteral("5"));
    // Five wins at two points each: 5 × 2 = 10.
    QCOMPARE(g->textMatrix(1, 11), QStringLiteral("10"));
    // Compared exactly, padding included: the count, then v for wins, h for losses as in Cobrat's
    // and Blues' rows.
    QCOMPARE(g->textMatrix(1, 12), QStringLiteral(" 5 v    "));
    QCOMPARE(g->textMatrix(2, 2), QStringLiteral("Cobrat"));
    // Cobrat played only four matches, two against each rival, so N = 5 takes them all.
    QCOMPARE(g->textMatrix(2, 3), QStringLiteral("4"));
    QCOMPARE(g->textMatrix(2, 6), QStringLiteral("4"));
    QCOMPARE(g->textMatrix(2, 12), QStringLiteral(" 4 h    "));
    QCOMPARE(g->textMatrix(3, 2), QStringLiteral("Blues"));
    QCOMPARE(g->textMatrix(3, 3), QStringLiteral("5"));
    QCOMPARE(g->textMatrix(3, 12), QStringLiteral(" 5 h    "));
    QCOMPARE(g->textMatrix(3, 0), QStringLiteral("3"));
    // Line 2 on: the grid is 15 rows high.
    QCOMPARE(g->gridHeightTwips(), 5530);
    QCOMPARE(g->rows(), 5);
    // True right after opening on the first tab; tabsAndStreaksOverTheLastN expects false after a
    // tab switch.
    QCOMPARE(k.f().pbOhitaResize, true);
    // A successful open shows no box at all.
    QCOMPARE(k.env.fakes.messages.shown().size(), 0);
}

void TestFrmKuntopuntari::windowAndControls()
{
    Kunto k;
    k.f().show();
    QCOMPARE(k.f().widget()->windowTitle(), QStringLiteral("Kuntopuntari"));
    // Captions keep their trailing spaces, and QCOMPARE is exact, so trimming them fails these
    // checks.
    QCOMPARE(toiminto(k.f(), QStringLiteral("tbr_1"))->text(), QStringLiteral("Sulje          "));
    QCOMPARE(toiminto(k.f(), QStringLiteral("tbr_2"))->text(), QStringLiteral("Tee raportti  "));
    QCOMPARE(toiminto(k.f(), QStringLiteral("tbr_2"))->toolTip(),
             QStringLiteral("Tekee kuntopuntarista HTML -raportin"));
    QCOMPARE(toiminto(k.f(), QStringLiteral("tbr_3"))->text(), QStringLiteral("Päivitä       "));
    QCOMPARE(toiminto(k.f(), QStringLiteral("tbr_3"))->toolTip(), QStringLiteral("Päivittää kuntopuntarin"));
    QCOMPARE(k.tbs()->tabText(2), QStringLiteral("Kuntopuntari (vieras)"));
    QCOMPARE(k.tbs()->tabToolTip(0), QStringLiteral("Tämän hetken kuntopuntari"));
    QCOMPARE(fixture::find<QLabel>(k.f(), QStringLiteral("txtLuetut"))->text(),
             QStringLiteral("Montako viimeistä ottelua \nluetaan kuntopuntariin:"));
    // Read-only: the count changes only through the spinner, which the tests below drive by mouse
    // and by keys.
    auto* txt = fixture::find<QLineEdit>(k.f(), QStringLiteral("txtOttlkm"));
    QCOMPARE(txt->text(), QStringLiteral("5"));
    QCOMPARE(txt->isReadOnly(), true);
    QCOMPARE(k.upd()->value(), 5);
    QCOMPARE(k.upd()->minimum(), 1);
    QCOMPARE(k.upd()->maximum(), 99);
}

void TestFrmKuntopuntari::openingWithoutDefaultLeague()
{
    Kunto k(false);
    k.f().show();
    QCOMPARE(k.cbo()->currentText(), QString());
    QCOMPARE(k.f().tila(), QStringLiteral("Valitse liiga alasvetovalikosta."));
    // With no league picked the grid holds only its two rows, and Refresh does not fill them.
    QCOMPARE(k.g()->rows(), 2);
    toiminto(k.f(), QStringLiteral("tbr_3"))->trigger();
    QCOMPARE(k.g()->rows(), 2);
    QCOMPARE(k.g()->textMatrix(0, 2), QStringLiteral("Joukkue"));
    // Picking entry 0 loads the table even though the combo started with nothing selected.
    fixture::pick(k.cbo(), 0);
    QCOMPARE(k.g()->textMatrix(1, 2), QStringLiteral("Ässät"));
}

void TestFrmKuntopuntari::spinnerAndRefresh()
{
    Kunto k;
    k.f().show();
    // Two clicks take N from 5 to 7 in the text box at once, while the grid keeps its five-match
    // table until Refresh.
    QTest::mouseClick(k.upd()->upButton(), Qt::LeftButton);
    QTest::mouseClick(k.upd()->upButton(), Qt::LeftButton);
    QCOMPARE(fixture::find<QLineEdit>(k.f(), QStringLiteral("txtOttlkm"))->text(), QStringLiteral("7"));
    QCOMPARE(k.g()->textMatrix(1, 3), QStringLiteral("5"));
    toiminto(k.f(), QStringLiteral("tbr_3"))->trigger();
    // Ässät has eight matches, six with Blues and two with Cobrat, all won, so N = 7 yields seven.
    QCOMPARE(k.g()->textMatrix(1, 3), QStringLiteral("7"));
    QCOMPARE(k.g()->textMatrix(1, 12), QStringLiteral(" 7 v    "));
    // Refresh leaves the tab where it was.
    QCOMPARE(k.tbs()->currentIndex(), 0);
}

// A screen-reader user sets N on the spinner alone: one focus stop, read as a spin box by its
// caption with the value its box shows, stepped by Up and Down.
void TestFrmKuntopuntari::spinnerByKeyboardAndByEar()
{
    Kunto k;
    k.f().show();
    fixture::settle();
    UpDownBox* u = k.upd();
    // Only the spinner itself is a tab stop; its arrow buttons and its buddy text box are skipped.
    QVERIFY(u->focusPolicy() & Qt::TabFocus);
    QCOMPARE(u->upButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(u->downButton()->focusPolicy(), Qt::NoFocus);
    QCOMPARE(u->buddy()->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(u);
    QCOMPARE(i->role(), QAccessible::SpinBox);
    // The caption of txtLuetut with its line break dropped.
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Montako viimeistä ottelua luetaan kuntopuntariin:"));
    QAccessibleValueInterface* v = i->valueInterface();
    QVERIFY(v);
    QCOMPARE(v->currentValue().toInt(), 5);
    QCOMPARE(v->minimumValue().toInt(), 1);
    QCOMPARE(v->maximumValue().toInt(), 99);
    QCOMPARE(v->minimumStepSize().toInt(), 1);
    u->setFocus();
    // Three Ups and one Down: 5 + 3 − 1 = 7, seen both in the box and through the value interface.
    QTest::keyClick(u, Qt::Key_Up);
    QTest::keyClick(u, Qt::Key_Up);
    QTest::keyClick(u, Qt::Key_Up);
    QTest::keyClick(u, Qt::Key_Down);
    QCOMPARE(fixture::find<QLineEdit>(k.f(), QStringLiteral("txtOttlkm"))->text(), QStringLiteral("7"));
    QCOMPARE(v->currentValue().toInt(), 7);
    // As with the mouse, the grid follows only after Refresh.
    toiminto(k.f(), QStringLiteral("tbr_3"))->trigger();
    QCOMPARE(k.g()->textMatrix(1, 3), QStringLiteral("7"));
}

void TestFrmKuntopuntari::tabsAndStreaksOverTheLastN()
{
    Kunto k;
    k.f().show();
    k.tbs()->setCurrentIndex(1);
    QCOMPARE(k.otsikko(), QStringLiteral("Kotikuntopuntari"));
    // Home table: Ässät 4 home wins, 2 points each.
    QCOMPARE(k.g()->textMatrix(1, 2), QStringLiteral("Ässät"));
    // Ässät's home matches: three of the six with Blues and one of the two with Cobrat, so N = 5
    // finds only four, and 4 × 2 = 8 points.
    QCOMPARE(k.g()->textMatrix(1, 3), QStringLiteral("4"));
    QCOMPARE(k.g()->textMatrix(1, 11), QStringLiteral("8"));
    QCOMPARE(k.g()->textMatrix(1, 12), QStringLiteral(" 4 v    "));
    QCOMPARE(k.f().pbOhitaResize, false);
    QCOMPARE(k.f().tila(), QStringLiteral("Valmis."));
    // Switching the league keeps the tab.
    const qint16 m = k.env.addLeague(QStringLiteral("Mestis"));
    const qint16 j = k.env.addTeam(m, QStringLiteral("Jokerit"));
    const qint16 kiekko = k.env.addTeam(m, QStringLiteral("Kiekko"));
    // One draw each way: Jokerit draws at home in the newest match and away the day before.
    ottelut::kirjoita(k.env.db(), m, j, kiekko, {"D", "D@a"});
    k.f().close();
    fixture::settle();
    k.f().show();
    // The tab is chosen before the league, and the pick must not send it back to the first.
    k.tbs()->setCurrentIndex(1);
    fixture::pick(k.cbo(), 1);
    QCOMPARE(k.tbs()->currentIndex(), 1);
    QCOMPARE(k.otsikko(), QStringLiteral("Kotikuntopuntari"));
    QCOMPARE(k.g()->textMatrix(1, 2), QStringLiteral("Jokerit"));
    // Column 5 counts draws: Jokerit's single home draw.
    QCOMPARE(k.g()->textMatrix(1, 5), QStringLiteral("1"));
}

void TestFrmKuntopuntari::teamWithoutMatchAbandons()
{
    Kunto k;
    // A team with no match abandons the whole table with a status text instead of a box, leaving
    // the grid empty.
    k.env.addTeam(k.liiga, QStringLiteral("Uusi"));
    k.f().show();
    QCOMPARE(k.f().tila(), QStringLiteral("Kaikilla joukkueilla ei pelattuja pelejä."));
    QCOMPARE(k.g()->rows(), 2);
    QCOMPARE(k.env.fakes.messages.shown().size(), 0);
}

void TestFrmKuntopuntari::leagueWithoutStatisticsRows()
{
    Kunto k(false);
    // A league with no teams, so no statistics rows; it is entry 1 after SM-liiga.
    k.env.addLeague(QStringLiteral("Tyhjä"));
    k.f().show();
    k.env.fakes.messages.expectOk(QStringLiteral("Liigassa ei ollut yhtään joukkuetta!"));
    fixture::pick(k.cbo(), 1);
    QCOMPARE(k.env.fakes.messages.shown().size(), 1);
    QCOMPARE(k.env.fakes.messages.shown()[0].title, QStringLiteral("Huom!"));
    QCOMPARE(k.env.fakes.messages.shown()[0].text, QStringLiteral("Liigassa ei ollut yhtään joukkuetta!"));
    QCOMPARE(k.g()->rows(), 2);
}

void TestFrmKuntopuntari::reportOfTheThreeTables()
{
    Kunto k;
    // Showing the main window raises its greeting, expected here and then cleared so only the
    // report's box is counted.
    fixture::expectGreeting(k.env.fakes.messages);
    k.env.app.lomake<frmMain>().show();
    k.f().show();
    k.env.fakes.messages.clear();
    // Records, for each box, whether the main window was visible when it appeared.
    k.env.fakes.messages.mainWindowVisibleProbe = [&k] { return k.env.app.paaikkunanWidget()->isVisible(); };
    // N goes to 4 without Refresh: the report takes N from the spinner while the grid keeps its
    // five-match table.
    QTest::mouseClick(k.upd()->downButton(), Qt::LeftButton);
    QByteArray xml;
    // Argument 1 is the HTML output path and argument 2 the XML input, which is read here to check
    // the report's data.
    k.env.fakes.processes.onRun = [&](const fakes::FakeProcessLauncher::Started& st) {
        QFile f(st.arguments.value(2));
        QVERIFY(f.open(QIODevice::ReadOnly));
        xml = f.readAll();
    };
    // The offer to view the report is answered No; its expected text names the same HTML path the
    // converter is given.
    k.env.fakes.messages.answer(
        platform::Answer::No,
        QStringLiteral("Haluatko katsella tehtyä HTML -raporttia?\r\nRaportin sijainti ja nimi: ") +
            k.env.folder.path() + QStringLiteral("/temp/Kuntopuntari-14122026_153005.html"));
    toiminto(k.f(), QStringLiteral("tbr_2"))->trigger();
    QCOMPARE(k.env.fakes.processes.started().size(), 1);
    QCOMPARE(k.env.fakes.processes.started()[0].arguments.value(1),
             k.env.folder.path() + QStringLiteral("/temp/Kuntopuntari-14122026_153005.html"));
    QCOMPARE(xml.count("<sarjataulukko>"), 3);
    // Overall, home and away tables, each with the three teams: 3 × 3 = 9 rows.
    QCOMPARE(xml.count("<sarjataulukkorivi>"), 9);
    // N as shown, 4: Ässät's last four, all won.
    QVERIFY(
        xml.contains("<st_joukkue bold=\"True\">\xC4ss\xE4t</st_joukkue>\r\n<st_ottelut bold=\"True\">4</st_ottelut>"));
    QVERIFY(xml.contains("<st_menestys bold=\"True\"> 4 v    </st_menestys>"));
    QCOMPARE(k.env.fakes.messages.shown().size(), 1);
    QCOMPARE(k.env.fakes.messages.shown()[0].mainWindowVisible, true);
    // The report's ready status has no full stop, unlike the table's.
    QCOMPARE(k.f().tila(), QStringLiteral("Valmis"));
    // The grid keeps the table it showed.
    QCOMPARE(k.g()->textMatrix(1, 3), QStringLiteral("5"));
    QCOMPARE(k.otsikko(), QStringLiteral("Kuntopuntari"));
}

void TestFrmKuntopuntari::statusWhileTheFailedReportsBoxStands_data()
{
    QTest::addColumn<QStringList>("diskos"); // its matches against Ässät, Blues and Cobrat
    QTest::addColumn<QString>("tila");
    // Home win over Ässät, away loss to Blues, home win over Cobrat: Diskos has both kinds, so
    // every table finishes and the status is the away HTML step.
    QTest::newRow("every team at home and away")
        << QStringList{"RW", "RL@a", "RW"} << QString::fromUtf8("Tehdään vieraskuntopuntarista HTML:ää, odota . . .");
    // All three at home: with no away match for Diskos the away table is abandoned and its status
    // stays under the box.
    QTest::newRow("a team never away") << QStringList{"RW", "RW", "RL"}
                                       << QString::fromUtf8("Kaikilla joukkueilla ei pelattuja pelejä.");
    // The home table is abandoned, the away table after it is made whole.
    QTest::newRow("a team never at home") << QStringList{"RW@a", "RW@a", "RL@a"}
                                          << QString::fromUtf8("Tehdään vieraskuntopuntarista HTML:ää, odota . . .");
}

// Four teams that all have played, and the processor missing: while its box stands the status
// bar reads what the report's last step before it wrote, the abandoned away table's text when a
// team has no away match; after the box, "Valmis.".
void TestFrmKuntopuntari::statusWhileTheFailedReportsBoxStands()
{
    QFETCH(QStringList, diskos);
    QFETCH(QString, tila);
    Kunto k;
    const qint16 d = k.env.addTeam(k.liiga, QStringLiteral("Diskos"));
    const QDateTime t(QDate(2026, 2, 1), QTime(18, 0));
    const qint16 vastustajat[] = {k.a, k.b, k.c};
    for (int i = 0; i < 3; ++i)
        ottelut::kirjoita(k.env.db(), k.liiga, d, vastustajat[i], {diskos[i]}, t.addDays(-10 * i));
    k.f().show();
    QCOMPARE(k.f().tila(), QStringLiteral("Valmis."));
    // The converter cannot start; the fake still records the attempt, so started() counts one.
    k.env.fakes.processes.canStart = false;
    QString laatikonAikana;
    k.env.fakes.messages.expectOk(QStringLiteral("XML->HTML muunnos ei onnistunut!"));
    // Catches the status at the moment the failure box appears, before the window resets it.
    k.env.fakes.messages.onNextBox([&] { laatikonAikana = k.f().tila(); });
    toiminto(k.f(), QStringLiteral("tbr_2"))->trigger();
    QCOMPARE(k.env.fakes.processes.started().size(), 1);
    QCOMPARE(k.env.fakes.messages.shown().size(), 1);
    QCOMPARE(k.env.fakes.messages.shown()[0].icon, platform::Icon::Information);
    QCOMPARE(laatikonAikana, tila);
    QCOMPARE(k.f().tila(), QStringLiteral("Valmis."));
}

void TestFrmKuntopuntari::reportWithoutLeague()
{
    Kunto k(false);
    k.f().show();
    // With no league picked the report's query fails, no process is started, and the status
    // returns to ready.
    k.env.fakes.messages.expectOk(QStringLiteral("Kyselyn välitys epäonnistui!"));
    toiminto(k.f(), QStringLiteral("tbr_2"))->trigger();
    QCOMPARE(k.env.fakes.messages.texts(), QStringList{QStringLiteral("Kyselyn välitys epäonnistui!")});
    QCOMPARE(k.env.fakes.processes.started().size(), 0);
    QCOMPARE(k.f().tila(), QStringLiteral("Valmis."));
}

void TestFrmKuntopuntari::reopeningStartsAgain()
{
    Kunto k;
    k.f().show();
    k.tbs()->setCurrentIndex(2);
    QTest::mouseClick(k.upd()->upButton(), Qt::LeftButton);
    k.f().close();
    fixture::settle();
    // Closing clears the league id.
    QCOMPARE(k.f().piLiiganId, qint16(0));
    k.f().show();
    // Reopening resets the tab, N and title, and loads the default league again.
    QCOMPARE(k.tbs()->currentIndex(), 0);
    QCOMPARE(k.upd()->value(), 5);
    QCOMPARE(k.cbo()->count(), 1);
    QCOMPARE(k.otsikko(), QStringLiteral("Kuntopuntari"));
    QCOMPARE(k.f().piLiiganId, k.liiga);
}

void TestFrmKuntopuntari::scratchTableThatDoesNotEmpty()
{
    Kunto k(false);
    // A leftover row plus a trigger that puts each deleted row back, so emptying the scratch table
    // always leaves a row behind.
    k.env.db().execute(QStringLiteral("INSERT INTO Kuntopuntari_temp (Joukkue, Pisteet) VALUES ('Vanha', 99)"));
    k.env.db().execute(
        QStringLiteral("CREATE TRIGGER palaa AFTER DELETE ON Kuntopuntari_temp BEGIN "
                       "INSERT INTO Kuntopuntari_temp (Joukkue, Pisteet) VALUES (old.Joukkue, old.Pisteet); END"));
    k.f().show();
    k.env.fakes.messages.expectOk(QStringLiteral("Väliaikaisen kuntopuntaritaulun tyhjennys epäonnistui!"));
    fixture::pick(k.cbo(), 0);
    QCOMPARE(k.env.fakes.messages.texts(),
             QStringList{QStringLiteral("Väliaikaisen kuntopuntaritaulun tyhjennys epäonnistui!")});
    QCOMPARE(k.env.fakes.messages.shown()[0].icon, platform::Icon::Information);
    // The reserved rows stay empty and the status is left as it was.
    QCOMPARE(k.g()->rows(), 5);
    QCOMPARE(k.g()->textMatrix(1, 2), QString());
    QCOMPARE(k.f().tila(), QStringLiteral("Valitse liiga alasvetovalikosta."));
}

void TestFrmKuntopuntari::databaseFailureIsShown_data()
{
    QTest::addColumn<bool>("valilehti"); // the failing read comes from a tab change, not a league pick
    QTest::newRow("league picked") << false;
    QTest::newRow("tab changed") << true;
}

void TestFrmKuntopuntari::databaseFailureIsShown()
{
    QFETCH(bool, valilehti);
    // With the tab row the default league loads before the tables are dropped, and picking the
    // already current entry 0 must not read again, as only one box is allowed; without it the
    // combo is empty and that pick is the failing read.
    Kunto k(valilehti);
    k.f().show();
    // Dropping both tables makes the next read fail in the driver.
    k.env.db().execute(QStringLiteral("DROP TABLE Tiedot"));
    k.env.db().execute(QStringLiteral("DROP TABLE Ottelut"));
    // The driver's words after "Virhe: " differ between the connections; the box is read below.
    k.env.fakes.messages.answer(platform::Answer::Ok);
    fixture::pick(k.cbo(), 0);
    // In the league-pick row this is the tab already shown, so it adds no second read.
    k.tbs()->setCurrentIndex(valilehti ? 1 : 0);
    QCOMPARE(k.env.fakes.messages.shown().size(), 1);
    QCOMPARE(k.env.fakes.messages.shown()[0].icon, platform::Icon::Critical);
    QVERIFY(k.env.fakes.messages.shown()[0].text.startsWith(QStringLiteral("Virhe: ")));
    QCOMPARE(k.g()->redraw(), true);
}

void TestFrmKuntopuntari::gridShowsEveryColumn_data()
{
    QTest::addColumn<bool>("viiva1");
    QTest::addColumn<bool>("viiva2");
    QTest::addColumn<int>("korkeus");
    QTest::addColumn<bool>("pystypalkki");
    // Heading, fourteen teams and two lines are one row more than the grid's height holds.
    QTest::newRow("both lines") << true << true << 5530 << true;
    // Without lines the fifteen rows fit in 5200 twips and no vertical bar shows.
    QTest::newRow("no lines") << false << false << 5200 << false;
}

// Fourteen real teams, each with matches at home and away: the columns keep their widths and the
// grid its height, and the grid gives them room, with the vertical scroll bar when the rows need it.
void TestFrmKuntopuntari::gridShowsEveryColumn()
{
    QFETCH(bool, viiva1);
    QFETCH(bool, viiva2);
    QFETCH(int, korkeus);
    QFETCH(bool, pystypalkki);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    const qint16 liiga = env.addLeague(QStringLiteral("Liiga"));
    QVector<qint16> t;
    for (const QString& nimi : sarjatesti::liiganJoukkueet())
        t << env.addTeam(liiga, nimi);
    const QDateTime viimeisin(QDate(2026, 3, 1), QTime(18, 30));
    for (int i = 0; i < t.size(); ++i)
        ottelut::kirjoita(env.db(), liiga, t[i], t[(i + 1) % t.size()], {"RW", "RL@a"}, viimeisin.addDays(-3 * i));
    env.bas.gsOletusliiga = QStringLiteral("Liiga");
    env.bas.gbNaytaSartaValiviiva = viiva1;
    env.bas.gbNaytaSartaValiviiva2 = viiva2;
    auto& f = env.app.lomake<frmKuntopuntari>();
    f.show();
    fixture::settle();
    FlexGrid* g = fixture::find<FlexGrid>(f, QStringLiteral("Sarjataulu"));
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    // Heading plus fourteen teams, plus one row for each line setting that is on.
    QCOMPARE(g->rows(), 15 + (viiva1 ? 1 : 0) + (viiva2 ? 1 : 0));
    QCOMPARE(layout::gridFaults(g), QStringList());
    QCOMPARE(g->verticalScrollBar()->isVisible(), pystypalkki);
    QCOMPARE(g->horizontalScrollBar()->isVisible(), false);
    // Widths in twips, column 1 at zero; any change must keep column 12's right edge inside the
    // viewport, checked at the end.
    const QList<int> leveydet{400, 0, 1600, 700, 700, 700, 700, 700, 700, 400, 700, 1200, 1000};
    for (int c = 0; c < 13; ++c)
        QCOMPARE(g->colWidthTwips(c), leveydet[c]);
    QCOMPARE(g->gridHeightTwips(), korkeus);
    QVERIFY(g->columnViewportPosition(12) + g->columnWidth(12) <= g->viewport()->width());
}

void TestFrmKuntopuntari::rowNumbersShowWhole_data()
{
    QTest::addColumn<int>("joukkueita");
    // The places' column is 400 twips as designed: two digits of them fit it, three do not.
    QTest::newRow("99 teams") << 99;
    QTest::newRow("100 teams") << 100;
}

// Every place of a large league's form table shows whole, each team with a match at home and one
// away: the places' column is as wide as the last place needs, the grid gives it room.
void TestFrmKuntopuntari::rowNumbersShowWhole()
{
    QFETCH(int, joukkueita);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    const qint16 liiga = env.addLeague(QStringLiteral("Liiga"));
    QVector<qint16> t;
    for (int i = 1; i <= joukkueita; ++i)
        t << env.addTeam(liiga, QStringLiteral("Joukkue %1").arg(i));
    const QDateTime viimeisin(QDate(2026, 3, 1), QTime(18, 30));
    // One home win each over the next team, the last over the first, so every team has one match
    // at home and one away.
    for (int i = 0; i < t.size(); ++i)
        ottelut::kirjoita(env.db(), liiga, t[i], t[(i + 1) % t.size()], {"RW"}, viimeisin.addDays(-i));
    env.bas.gsOletusliiga = QStringLiteral("Liiga");
    auto& f = env.app.lomake<frmKuntopuntari>();
    f.show();
    fixture::settle();
    FlexGrid* g = fixture::find<FlexGrid>(f, QStringLiteral("Sarjataulu"));
    // The last row holds the last place, equal to the team count: 99 has two digits, 100 three.
    QCOMPARE(g->textMatrix(g->rows() - 1, 0), QString::number(joukkueita));
    QCOMPARE(layout::faults(f.widget()), QStringList());
    // The places' column may grow beyond its designed 400 twips but never shrink below it.
    QCOMPARE(g->colWidthTwips(0) >= 400, true);
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmKuntopuntari)
#include "tst_frmKuntopuntari.moc"
