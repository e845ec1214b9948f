/*
 * Drives the league's team list window through the application fixture. Each test builds its own
 * environment of leagues and teams, shows the window and picks a league in the combo box. It then
 * reads the FlexGrid's cells, widths, heights and alignments, the toolbar actions and the message
 * boxes the fakes recorded. Team edit windows opened from the list are counted through the
 * application's window list. Row 0 of the grid is the heading row, so team n stands in row n, and
 * a league of n teams fills n + 1 rows.
 */
#include "leagues_teams/frmJoukkueTiedot.h"
#include "leagues_teams/frmJoukkueTietojenMuutos.h"

#include "core/frmOtteluLataus.h"
#include "platform/Twips.h"
#include "platform/ui/FlexGrid.h"
#include "support/LayoutCheck.h"
#include "support/UiFixture.h"

#include <QAction>
#include <QComboBox>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyle>
#include <QTest>

using platform::Icon;

namespace {

// Every control in this file is looked up by its object name through fixture::find.
FlexGrid* taulu(Lomake& f)
{
    return fixture::find<FlexGrid>(f, QStringLiteral("Taulu"));
}
// The toolbar actions are named tbr_1, tbr_2 and so on; going by the captions checked below, 1
// closes, 2 makes a new team and 3 opens the chosen one.
QAction* nappi(Lomake& f, int n)
{
    return f.widget()->findChild<QAction*>(QStringLiteral("tbr_%1").arg(n));
}
QComboBox* liigat(Lomake& f)
{
    return fixture::find<QComboBox>(f, QStringLiteral("cboLiigaValinta"));
}

// Picks by shown text; findText gives -1 for a name the combo box does not hold, and that index is
// passed on as it is.
void valitse(Lomake& f, const QString& liiga)
{
    fixture::pick(liigat(f), liigat(f)->findText(liiga));
}

// Only edit windows that are still loaded count, so a window that was created and then closed is
// left out of the titles.
QStringList avoimetJoukkueet(Sovellus& app)
{
    QStringList l;
    for (auto* f : app.lomakkeet<frmJoukkueTietojenMuutos>())
        if (f->isLoaded())
            l << f->widget()->windowTitle();
    return l;
}

// Fills every column the grid shows in one UPDATE after addTeam. A null QVariant writes SQL NULL,
// which the grid shows as "-". Osoite is always NULL.
qint16 joukkue(fixture::Environment& env, qint16 liiga, const QString& nimi, const QString& kaupunki,
               const QVariant& vuosi, const QVariant& kapasiteetti, const QVariant& www)
{
    const qint16 id = env.addTeam(liiga, nimi);
    env.db().execute(
        QStringLiteral("UPDATE Joukkueet SET Kaupunki = ?, PerustamisVuosi = ?, Kotihalli = 'Halli', Kapasiteetti = ?, "
                       "Valmentaja = 'Valmentaja', Osoite = NULL, Puh = '09 123', www = ?, Email = 'a@b.fi' "
                       "WHERE Joukkue_Id = ?"),
        {kaupunki, vuosi, kapasiteetti, www, id});
    return id;
}

// The SM-liiga with three teams in this order by name.
qint16 kolmeJoukkuetta(fixture::Environment& env)
{
    // The teams go in with Kiekko-Vantaa first, so the grid's order by name differs from the order
    // of insertion.
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    joukkue(env, l, QStringLiteral("Kiekko-Vantaa"), QStringLiteral("Vantaa"), 1994, 12500,
            QStringLiteral("www.kiekko-vantaa.fi"));
    joukkue(env, l, QStringLiteral("Blues"), QStringLiteral("Espoo"), 1984, 999, QStringLiteral("www.blues.fi"));
    // HPK has no year and no web address, and its capacity of 1000 checks the digit grouping.
    joukkue(env, l, QStringLiteral("HPK"), QStringLiteral("Hämeenlinna"), QVariant(), 1000, QVariant());
    return l;
}

} // namespace

// Each slot builds its own AppEnvironment, so no database or window state passes from one test to
// the next; each _data slot feeds rows through QFETCH to the slot of the same name.
class TestFrmJoukkueTiedot : public QObject {
    Q_OBJECT
private slots:
    void opensAsView6WithoutLeague();
    void leaguePickerKeepsTableOrder();
    void noLeagueInUse();
    void gridCellsAndWidths();
    void gridHeights_data();
    void gridHeights();
    void leagueWithoutTeamsOpensNewTeam();
    void defaultLeagueIsShownAtOnce();
    void openingTheChosenRow_data();
    void openingTheChosenRow();
    void reReadAtActivation();
    void rowNumbersShowWhole_data();
    void rowNumbersShowWhole();
    void longTeamNameShowsWhole_data();
    void longTeamNameShowsWhole();
};

void TestFrmJoukkueTiedot::opensAsView6WithoutLeague()
{
    fixture::AppEnvironment env;
    kolmeJoukkuetta(env);
    // View 6 opens the list with no league chosen: an empty grid, a status that asks for a league,
    // new and open turned off, and no message box.
    env.app.SiirryNakymaan(6, nullptr);
    auto& f = env.app.lomake<frmJoukkueTiedot>();
    QVERIFY(f.isLoaded());
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("JoukkueTiedot"));
    QCOMPARE(f.tila(), QStringLiteral("Valitse Liiga."));
    QCOMPARE(taulu(f)->rows(), 0);
    // Captions are compared whole, trailing blanks included.
    QCOMPARE(nappi(f, 1)->text(), QStringLiteral("Sulje   "));
    QCOMPARE(nappi(f, 2)->iconText(), QStringLiteral("Uusi   "));
    QCOMPARE(nappi(f, 3)->iconText(), QStringLiteral("Avaa "));
    QCOMPARE(nappi(f, 2)->isEnabled(), false);
    QCOMPARE(nappi(f, 3)->isEnabled(), false);
    QCOMPARE(f.widget()->findChild<QAction*>(QStringLiteral("mnuHiirimenuAvaa"))->isEnabled(), false);
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

void TestFrmJoukkueTiedot::leaguePickerKeepsTableOrder()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Mestis"));
    env.addLeague(QStringLiteral("Ässät-liiga"));
    // With false, the league is added as not in use. The combo box lists only leagues in use, in
    // table order and not sorted, so "Ässät-liiga" stays between "Mestis" and "Bliiga".
    env.addLeague(QStringLiteral("A-liiga"), false);
    env.addLeague(QStringLiteral("Bliiga"));
    auto& f = env.app.lomake<frmJoukkueTiedot>();
    f.show();
    QStringList nimet;
    for (int i = 0; i < liigat(f)->count(); ++i)
        nimet << liigat(f)->itemText(i);
    QCOMPARE(nimet, (QStringList{"Mestis", "Ässät-liiga", "Bliiga"}));
    // Showing the window picks no league: the current index is -1.
    QCOMPARE(liigat(f)->currentIndex(), -1);
}

void TestFrmJoukkueTiedot::noLeagueInUse()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Vanha"), false);
    // expectOk is registered before the show, because the box comes up while the window loads. Its
    // only league is out of use, so the box carries the Information icon and the combo box stays
    // empty.
    env.fakes.messages.expectOk(QStringLiteral("Yhtään käytössä olevaa liigaa ei löytynyt!\r\nLuo uusi liiga."));
    env.app.lomake<frmJoukkueTiedot>().show();
    QCOMPARE(env.fakes.messages.texts(),
             QStringList{QStringLiteral("Yhtään käytössä olevaa liigaa ei löytynyt!\r\nLuo uusi liiga.")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Information);
    QCOMPARE(liigat(env.app.lomake<frmJoukkueTiedot>())->count(), 0);
}

void TestFrmJoukkueTiedot::gridCellsAndWidths()
{
    fixture::AppEnvironment env;
    kolmeJoukkuetta(env);
    auto& f = env.app.lomake<frmJoukkueTiedot>();
    f.show();
    valitse(f, QStringLiteral("SM-liiga"));
    FlexGrid* g = taulu(f);

    // Three teams plus the heading row make 4 rows.
    QCOMPARE(g->rows(), 4);
    QCOMPARE(g->cols(), 13);
    QCOMPARE(f.tila(), QStringLiteral("3 joukkuetta"));
    // Current row 0 is the heading, so no team is chosen right after loading.
    QCOMPARE(g->currentRowIndex(), 0);
    QStringList otsikot;
    for (int c = 0; c < 13; ++c)
        otsikot << g->textMatrix(0, c);
    QCOMPARE(otsikot,
             (QStringList{"", "Joukkue Id", "Joukkuelista Id", "Joukkue", "Kaupunki", "Perustamisvuosi", "Kotihalli",
                          "Kapasiteetti", "Valmentaja(t)", "Osoite", "Puhelin", "WWW-osoite", "E-Mail"}));
    // In the name column only the heading cell is bold.
    QCOMPARE(g->cellBold(0, 3), true);
    QCOMPARE(g->cellBold(1, 3), false);

    QStringList nimet, kapasiteetit, vuodet;
    for (int r = 1; r <= 3; ++r) {
        nimet << g->textMatrix(r, 0) + QLatin1Char(' ') + g->textMatrix(r, 3);
        kapasiteetit << g->textMatrix(r, 7);
        vuodet << g->textMatrix(r, 5);
    }
    // Column 0 numbers the rows 1 to 3, and the names come by name even though Kiekko-Vantaa was
    // added first.
    QCOMPARE(nimet, (QStringList{"1 Blues", "2 HPK", "3 Kiekko-Vantaa"}));
    // Capacities are grouped by thousands with a blank: 1000 becomes "1 000" and 12500 becomes "12
    // 500", while 999 stays as it is.
    QCOMPARE(kapasiteetit, (QStringList{"999", "1 000", "12 500"}));
    // HPK's NULL year shows as "-". So do its NULL web address and Osoite, which is NULL in every
    // row.
    QCOMPARE(vuodet, (QStringList{"1984", "-", "1994"}));
    QCOMPARE(g->textMatrix(2, 11), QStringLiteral("-"));
    QCOMPARE(g->textMatrix(1, 9), QStringLiteral("-"));
    // Columns 1 and 2 hold the team id and the league id, although their widths are 0.
    QCOMPARE(g->textMatrix(1, 2).toInt(), int(env.bas.HaeLiigaId(QStringLiteral("SM-liiga"))));
    QCOMPARE(g->textMatrix(1, 1).toInt(),
             int(env.bas.HaeJoukkueId(QStringLiteral("Blues"), env.bas.HaeLiigaId(QStringLiteral("SM-liiga")))));

    // Worked widths at 94 twips a character: the name column is 13 × 94 = 1222, Kaupunki 11 × 94 =
    // 1034 and WWW 20 × 94 = 1880. The id columns are 0, and every other column keeps its designed
    // width.
    QList<int> leveydet;
    for (int c = 0; c < 13; ++c)
        leveydet << g->colWidthTwips(c);
    // Kaupunki widens for "Hämeenlinna" (11 characters), Joukkue for "Kiekko-Vantaa" (13) and the
    // web address column for "www.kiekko-vantaa.fi" (20); the year never widens its column.
    QCOMPARE(leveydet, (QList<int>{400, 0, 0, 1222, 1034, 1800, 1080, 1440, 1560, 720, 840, 1880, 720}));

    // Row numbers, names and arenas are centred, capacity is set right, and the ids and web
    // addresses are set left.
    QCOMPARE(g->cellAlignment(1, 0), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(g->cellAlignment(1, 1), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(g->cellAlignment(1, 3), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(g->cellAlignment(1, 6), Qt::AlignHCenter | Qt::AlignVCenter);
    QCOMPARE(g->cellAlignment(1, 7), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(g->cellAlignment(1, 11), Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(g->toolTip(),
             QStringLiteral("Voit avata joukkueen tiedot kaksoisklikkaamalla joukkuetta tai valita joukkueen ja painaa "
                            "työkalurivin 'Avaa' -painiketta"));
    // Once a league with teams is chosen, new and open are turned on.
    QCOMPARE(nappi(f, 2)->isEnabled(), true);
    QCOMPARE(nappi(f, 3)->isEnabled(), true);
}

// The window's inner size below the menu and the grid's expected size, all in twips. The grid is
// 3200 lower and 600 narrower than the inner area: 7215 gives 4015 and 9975 gives 9375. At an
// inner height of 3195, subtracting 3200 would leave less than nothing, so the grid keeps its
// designed 4015.
void TestFrmJoukkueTiedot::gridHeights_data()
{
    QTest::addColumn<int>("innerHeight");
    QTest::addColumn<int>("innerWidth");
    QTest::addColumn<int>("gridHeight");
    QTest::addColumn<int>("gridWidth");
    QTest::newRow("as designed") << 7215 << 9975 << 4015 << 9375;
    QTest::newRow("lower and narrower") << 4995 << 6000 << 1795 << 5400;
    QTest::newRow("too low to change the height") << 3195 << 9975 << 4015 << 9375;
}

void TestFrmJoukkueTiedot::gridHeights()
{
    QFETCH(int, innerHeight);
    QFETCH(int, innerWidth);
    QFETCH(int, gridHeight);
    QFETCH(int, gridWidth);
    fixture::AppEnvironment env;
    kolmeJoukkuetta(env);
    auto& f = env.app.lomake<frmJoukkueTiedot>();
    f.show();
    // The form's widget is taken to be a QMainWindow, so that its menu widget can be measured.
    auto* w = static_cast<QMainWindow*>(f.widget());
    const double dpi = w->logicalDpiY();
    // The pixel height is the inner twips plus the menu bar's hint, so the area below the menu
    // matches the row's inner height.
    w->resize(twips::toPx(innerWidth, dpi), twips::toPx(innerHeight, dpi) + w->menuWidget()->sizeHint().height());
    // settle comes before any reading, so the window has handled the resize first.
    fixture::settle();
    QCOMPARE(taulu(f)->gridHeightTwips(), gridHeight);
    // The width is converted back to twips and has to give the row's value exactly.
    QCOMPARE(twips::fromPx(taulu(f)->width(), dpi), gridWidth);
}

void TestFrmJoukkueTiedot::leagueWithoutTeamsOpensNewTeam()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Mestis"));
    auto& f = env.app.lomake<frmJoukkueTiedot>();
    f.show();
    // The box is expected before the pick, because choosing the empty league shows it at once.
    env.fakes.messages.expectOk(QStringLiteral("Liigassa ei ollut yhtään joukkuetta!"));
    valitse(f, QStringLiteral("Mestis"));
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Liigassa ei ollut yhtään joukkuetta!")});
    QCOMPARE(env.fakes.messages.shown()[0].title, QStringLiteral("Huom!"));
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::None);
    QCOMPARE(f.tila(), QStringLiteral("0 joukkuetta"));
    // A league with no teams opens a new-team window right away, titled "[Uusi]", and new stays
    // on.
    QCOMPARE(avoimetJoukkueet(env.app), QStringList{QStringLiteral("[Uusi]")});
    QCOMPARE(nappi(f, 2)->isEnabled(), true);

    // The same league again reads nothing.
    valitse(f, QStringLiteral("Mestis"));
    // Picking the league that is already current reads nothing, so no second box comes.
    QCOMPARE(env.fakes.messages.shown().size(), 1);
}

void TestFrmJoukkueTiedot::defaultLeagueIsShownAtOnce()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Mestis"));
    kolmeJoukkuetta(env);
    // The default league is set before the window is first shown, so the show picks it and fills
    // the grid without valitse.
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    auto& f = env.app.lomake<frmJoukkueTiedot>();
    f.show();
    QCOMPARE(liigat(f)->currentText(), QStringLiteral("SM-liiga"));
    QCOMPARE(taulu(f)->rows(), 4);
    QCOMPARE(f.tila(), QStringLiteral("3 joukkuetta"));
    QCOMPARE(nappi(f, 3)->isEnabled(), true);
}

// Five ways to open the chosen row. The last two name menu actions that are found by their object
// names.
void TestFrmJoukkueTiedot::openingTheChosenRow_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("double click") << "double click";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("toolbar") << "toolbar";
    QTest::newRow("menu") << "mnuTiedostoAvaa";
    QTest::newRow("pop-up") << "mnuHiirimenuAvaa";
}

void TestFrmJoukkueTiedot::openingTheChosenRow()
{
    QFETCH(QString, how);
    fixture::AppEnvironment env;
    kolmeJoukkuetta(env);
    auto& f = env.app.lomake<frmJoukkueTiedot>();
    f.show();
    valitse(f, QStringLiteral("SM-liiga"));
    FlexGrid* g = taulu(f);
    // Double clicks the centre of row 2's name cell, presses Return on the grid, triggers open on
    // the toolbar, or triggers the action named by how.
    auto avaa = [&] {
        if (how == QLatin1String("double click"))
            QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(2, 3)).center());
        else if (how == QLatin1String("Enter"))
            QTest::keyClick(g, Qt::Key_Return);
        else if (how == QLatin1String("toolbar"))
            nappi(f, 3)->trigger();
        else
            f.widget()->findChild<QAction*>(how)->trigger();
    };
    // Nothing chosen: nothing opens.
    nappi(f, 3)->trigger();
    // Current row 0 is the heading, so opening does nothing.
    QCOMPARE(avoimetJoukkueet(env.app), QStringList{});

    g->setCurrentRowIndex(2);
    avaa();
    // HPK is row 2 by name. After opening, the grid's current row goes back to 0.
    QCOMPARE(avoimetJoukkueet(env.app), QStringList{QStringLiteral("Tietojen muutos (HPK)")});
    QCOMPARE(g->currentRowIndex(), 0);
    // With row 0 current again this trigger does nothing. Opening HPK a second time keeps the one
    // window and shows no box.
    nappi(f, 3)->trigger();
    g->setCurrentRowIndex(2);
    avaa();
    QCOMPARE(avoimetJoukkueet(env.app), QStringList{QStringLiteral("Tietojen muutos (HPK)")});
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

void TestFrmJoukkueTiedot::reReadAtActivation()
{
    fixture::AppEnvironment env;
    const qint16 l = kolmeJoukkuetta(env);
    auto& f = env.app.lomake<frmJoukkueTiedot>();
    f.show();
    valitse(f, QStringLiteral("SM-liiga"));
    // Ässät is added after the grid was filled, so the grid still shows three teams until it is
    // read again.
    env.addTeam(l, QStringLiteral("Ässät"));
    AvaaUusiJoukkue(env.app);

    // While matches are being read the list stays as it was and keeps its flag.
    f.pbLueTauluUudelleen = true;
    env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = true;
    f.show();
    // While matches are read, showing the list keeps its 4 rows and leaves the flag set.
    QCOMPARE(taulu(f)->rows(), 4);
    QCOMPARE(f.pbLueTauluUudelleen, true);

    // Once reading is done, the next show reads the table again. Ässät lands in row 4, after
    // Kiekko-Vantaa, and the flag is cleared.
    env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = false;
    AvaaUusiJoukkue(env.app);
    f.show();
    QCOMPARE(taulu(f)->rows(), 5);
    QCOMPARE(taulu(f)->textMatrix(4, 3), QStringLiteral("Ässät"));
    QCOMPARE(f.pbLueTauluUudelleen, false);
    QCOMPARE(f.tila(), QStringLiteral("4 joukkuetta"));
}

void TestFrmJoukkueTiedot::rowNumbersShowWhole_data()
{
    QTest::addColumn<int>("joukkueita");
    // The numbers' column is 400 twips as designed, its cells' margins narrow: four digits of the
    // form font fit it, five do not.
    QTest::newRow("9,999 teams") << 9999;
    QTest::newRow("10,000 teams") << 10000;
}

// Every team of a large league shows its number whole: the numbers' column is as wide as the
// largest needs, and the grid gives it room.
void TestFrmJoukkueTiedot::rowNumbersShowWhole()
{
    QFETCH(int, joukkueita);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    // The teams come from the one recursive insert below, with i running from 1 to joukkueita.
    // Each name is 'Joukkue ' plus i padded to five digits: substr('0000' || 7, -5) gives '00007',
    // and i = 10000 gives '10000'.
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    // Written by one statement, as a league this large would take long team by team.
    env.db().execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                    "INSERT INTO Joukkueet (Joukkuelista_Id, Joukkue) "
                                    "SELECT ?, 'Joukkue ' || substr('0000' || i, -5) FROM n"),
                     {joukkueita, l});
    auto& f = env.app.lomake<frmJoukkueTiedot>();
    f.show();
    valitse(f, QStringLiteral("SM-liiga"));
    fixture::settle();
    FlexGrid* g = taulu(f);
    // The last team's row index equals the team count, because row 0 is the heading, and it shows
    // its whole number as text.
    QCOMPARE(g->textMatrix(joukkueita, 0), QString::number(joukkueita));
    // Both layout checks return a list of what they find wrong; an empty list passes.
    QCOMPARE(layout::textFaults(g), QStringList());
    QCOMPARE(layout::gridFaults(g), QStringList());
    // Column 0 never shrinks below its designed 400 twips.
    QCOMPARE(g->colWidthTwips(0) >= 400, true);
}

void TestFrmJoukkueTiedot::longTeamNameShowsWhole_data()
{
    QTest::addColumn<QString>("nimi");
    QTest::addColumn<bool>("saannonLeveys"); // 94 twips a character, as the fill's rule sets it
    QTest::newRow("13 characters") << QStringLiteral("Kiekko-Vantaa") << true;
    QTest::newRow("50 characters in capitals")
        << QStringLiteral("POHJOIS-KARJALAN JÄÄKIEKKOSEURAN EDUSTUSJOUKKUE RY") << false;
    // "ÄÖÅWM" repeated ten times makes 50 wide characters with no blanks.
    QTest::newRow("50 wide capitals without blanks") << QStringLiteral("ÄÖÅWM").repeated(10) << false;
}

// A team's name shows whole in its column at the grid's font, where the rule of 94 twips a
// character leaves a name of wide letters short; the grid's scroll bar reaches it.
void TestFrmJoukkueTiedot::longTeamNameShowsWhole()
{
    QFETCH(QString, nimi);
    QFETCH(bool, saannonLeveys);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(l, QStringLiteral("Blues"));
    env.addTeam(l, nimi);
    auto& f = env.app.lomake<frmJoukkueTiedot>();
    f.show();
    valitse(f, QStringLiteral("SM-liiga"));
    fixture::settle();
    FlexGrid* g = taulu(f);
    QCOMPARE(g->textMatrix(2, 3), nimi);
    // reunus is the style's focus frame margin plus one pixel. The name column must fit the text's
    // advance, that margin on both sides, and one more pixel.
    const int reunus = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    QCOMPARE(g->columnWidth(3) >= g->fontMetrics().horizontalAdvance(nimi) + 2 * reunus + 1, true);
    // Only the 13-character row lands exactly on the rule: 13 × 94 = 1222. Both 50-character rows
    // come out wider than 94 × 50 = 4700, because the measured text needs more.
    QCOMPARE(g->colWidthTwips(3) == 94 * int(nimi.size()), saannonLeveys);
    QCOMPARE(g->colWidthTwips(3) >= 94 * int(nimi.size()), true);
    // The name must show uncut anywhere in the window, and the grid's layout must report no
    // faults.
    QCOMPARE(layout::cellsCut(f.widget(), {nimi}), QStringList());
    QCOMPARE(layout::gridFaults(g), QStringList());
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmJoukkueTiedot)
#include "tst_frmjoukkuetiedot.moc"
