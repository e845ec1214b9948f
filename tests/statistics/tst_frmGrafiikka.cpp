/*
 * Drives the charts window against a three-team league and reads back what it draws: the chart's
 * data grid, the ticks in the team list, the axes' labels and the legend. Each test builds its own
 * Kaaviot fixture, opens the window, then changes ticks, option buttons or push buttons and
 * compares the grid's cells or the chart the view shows. cleanup() lets pending events settle
 * after each test. The list and the chart's columns come out in alphabetical order, although the
 * teams are added as Gamma, Alfa, Beta.
 */
#include "KaavioAkselit.h"
#include "TilastoTestiApu.h"
#include "Valintatavat.h"

#include "support/LayoutCheck.h"
#include "support/UiFixture.h"

#include "statistics/KaavioNakyma.h"
#include "statistics/frmGrafiikka.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace tilastotesti;

namespace {

// One league: Alfa has 3 points (2 at home, 1 away), Beta has 1 (1 at home, none away) and Gamma
// has 0. Two stored matches: Alfa's home win over Beta and a draw at Beta's home.
struct Kaaviot {
    fixture::AppEnvironment env;
    qint16 L = 0, alfa = 0, beta = 0, gamma = 0;
    Kaaviot()
    {
        L = env.addLeague(QStringLiteral("SM-liiga"));
        gamma = env.addTeam(L, QStringLiteral("Gamma"));
        alfa = env.addTeam(L, QStringLiteral("Alfa"));
        beta = env.addTeam(L, QStringLiteral("Beta"));
        tiedot(
            env, L, alfa,
            {"Ottelut", 2, "Pisteet", 3, "Kotiottelut", 1, "Kotipisteet", 2, "Vierasottelut", 1, "Vieraspisteet", 1});
        tiedot(env, L, beta, {"Ottelut", 2, "Pisteet", 1, "Kotiottelut", 1, "Kotipisteet", 1, "Vierasottelut", 1});
        tiedot(env, L, gamma, {"Pisteet", 0});
        ottelu(env, L, alfa, beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00"));
        ottelu(env, L, beta, alfa, 2, 2, tasapeli(), QStringLiteral("2026-01-02 18:00:00"));
    }
    // The league id is set before show(), which fills the team list for that league.
    frmGrafiikka& avaa()
    {
        auto& f = env.app.lomake<frmGrafiikka>();
        f.piLiiga_Id = L;
        f.show();
        return f;
    }
};

ChartGrid& kaavio(Lomake& f)
{
    return fixture::find<KaavioNakyma>(f, QStringLiteral("msc"))->grid();
}
QListWidget* lista(Lomake& f)
{
    return fixture::find<QListWidget>(f, QStringLiteral("lstJoukkueet"));
}
// Sets the item's check state directly, with no click; the window still redraws, as
// ticksDrawInListOrder shows.
void rasti(Lomake& f, int i, bool on)
{
    lista(f)->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}
// Uses click(), which checks the radio button and emits its signals without mouse events.
void valitse(Lomake& f, const char* nimi)
{
    fixture::find<QRadioButton>(f, QLatin1String(nimi))->click();
}
void paina(Lomake& f, const char* nimi)
{
    QTest::mouseClick(fixture::find<QPushButton>(f, QLatin1String(nimi)), Qt::LeftButton);
}

// Each team's text in list order, with " [x]" after a ticked one.
QStringList nimet(Lomake& f)
{
    QStringList l;
    for (int i = 0; i < lista(f)->count(); ++i)
        l << lista(f)->item(i)->text() +
                (lista(f)->item(i)->checkState() == Qt::Checked ? QStringLiteral(" [x]") : QString());
    return l;
}

// Grid columns and rows count from 1; a bar chart has a single data row, so each column gives
// label=value from row 1.
QStringList pylvaat(const ChartGrid& k)
{
    QStringList l;
    for (int c = 1; c <= k.columnCount(); ++c)
        l << k.columnLabel(c) + QLatin1Char('=') + k.dataText(1, c);
    return l;
}

// One line's values, column c, from the first row to the last.
QStringList viiva(const ChartGrid& k, int c)
{
    QStringList l;
    for (int r = 1; r <= k.rowCount(); ++r)
        l << k.dataText(r, c);
    return l;
}

} // namespace

class TestFrmGrafiikka : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { fixture::settle(); }
    void opensWithNoTeamTicked();
    void ticksDrawInListOrder();
    void bothButtonsTickAndUntickAll();
    void barsPerSide();
    void progressionOfHomeMatches();
    void shownForAnotherLeague();
    void closingStartsAfresh();
    void databaseFailureShowsOneBox();
    void axesNameTheRowsAndWholePoints();
    void optionsRedrawHoweverChosen_data();
    void optionsRedrawHoweverChosen();
    void legendShowsLongNamesWhole_data();
    void legendShowsLongNamesWhole();
};

void TestFrmGrafiikka::opensWithNoTeamTicked()
{
    Kaaviot k;
    auto& f = k.avaa();
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("Grafiikka"));
    QCOMPARE(nimet(f), (QStringList{"Alfa", "Beta", "Gamma"}));
    QCOMPARE(kaavio(f).columnCount(), 0);
    QCOMPARE(kaavio(f).title(), QStringLiteral("Joukkueiden pisteet"));
    QCOMPARE(fixture::find<QRadioButton>(f, QStringLiteral("optPisteet"))->isChecked(), true);
    QCOMPARE(fixture::find<QRadioButton>(f, QStringLiteral("optKotiVieras"))->isChecked(), true);
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
}

void TestFrmGrafiikka::ticksDrawInListOrder()
{
    Kaaviot k;
    auto& f = k.avaa();
    // Gamma, ticked first, still draws after Alfa: columns follow the list, not the order of
    // ticking.
    rasti(f, 2, true);
    QCOMPARE(pylvaat(kaavio(f)), QStringList{QStringLiteral("Gamma=0")});
    rasti(f, 0, true);
    QCOMPARE(pylvaat(kaavio(f)), (QStringList{"Alfa=3", "Gamma=0"}));
    rasti(f, 2, false);
    QCOMPARE(pylvaat(kaavio(f)), QStringList{QStringLiteral("Alfa=3")});
}

void TestFrmGrafiikka::bothButtonsTickAndUntickAll()
{
    Kaaviot k;
    auto& f = k.avaa();
    paina(f, "cmdValitseKaikki");
    QCOMPARE(nimet(f), (QStringList{"Alfa [x]", "Beta [x]", "Gamma [x]"}));
    QCOMPARE(pylvaat(kaavio(f)), (QStringList{"Alfa=3", "Beta=1", "Gamma=0"}));
    paina(f, "cmdTyhjennaValinta");
    QCOMPARE(nimet(f), (QStringList{"Alfa", "Beta", "Gamma"}));
    QCOMPARE(kaavio(f).columnCount(), 0);
}

void TestFrmGrafiikka::barsPerSide()
{
    Kaaviot k;
    auto& f = k.avaa();
    paina(f, "cmdValitseKaikki");
    // Home points only: Alfa has 2 from its home win and Beta 1 from its home draw.
    valitse(f, "optKoti");
    QCOMPARE(pylvaat(kaavio(f)), (QStringList{"Alfa=2", "Beta=1", "Gamma=0"}));
    valitse(f, "optVieras");
    // Beta's away points were never set, so its bar reads 0; after drawing, the cursor is an arrow
    // again.
    QCOMPARE(pylvaat(kaavio(f)), (QStringList{"Alfa=1", "Beta=0", "Gamma=0"}));
    QCOMPARE(f.widget()->cursor().shape(), Qt::ArrowCursor);
}

void TestFrmGrafiikka::progressionOfHomeMatches()
{
    Kaaviot k;
    auto& f = k.avaa();
    rasti(f, 0, true);
    rasti(f, 1, true);
    // The progression has one row before any match and one per match: Alfa's line reads 0, then 2
    // after its home win, then 3 after the draw.
    valitse(f, "optEdistys");
    QCOMPARE(kaavio(f).chartType(), 3);
    QCOMPARE(kaavio(f).title(), QStringLiteral("Joukkueiden pisteiden kertymä"));
    QCOMPARE(kaavio(f).rowCount(), 3);
    QCOMPARE(viiva(kaavio(f), 1), (QStringList{"0", "2", "3"}));
    QCOMPARE(viiva(kaavio(f), 2), (QStringList{"0", "0", "1"}));
    // Keeping only home matches leaves one match per team, so there are two rows: Alfa's home win
    // and Beta's home draw.
    valitse(f, "optKoti");
    QCOMPARE(kaavio(f).rowCount(), 2);
    QCOMPARE(viiva(kaavio(f), 1), (QStringList{"0", "2"}));
    QCOMPARE(viiva(kaavio(f), 2), (QStringList{"0", "1"}));
}

void TestFrmGrafiikka::shownForAnotherLeague()
{
    Kaaviot k;
    const qint16 mestis = k.env.addLeague(QStringLiteral("Mestis"));
    k.env.addTeam(mestis, QStringLiteral("Jokipojat"));
    auto& f = k.avaa();
    rasti(f, 0, true);
    // Switching the league and activating again rebuilds the list for the new league and empties
    // the chart.
    f.piLiiga_Id = mestis;
    f.show();
    f.aktivoi();
    QCOMPARE(nimet(f), QStringList{QStringLiteral("Jokipojat")});
    QCOMPARE(kaavio(f).columnCount(), 0);
}

void TestFrmGrafiikka::closingStartsAfresh()
{
    Kaaviot k;
    auto& f = k.avaa();
    rasti(f, 0, true);
    valitse(f, "optEdistys");
    valitse(f, "optVieras");
    // Closing and showing again resets the ticks and both option groups, so a Beta tick draws its
    // total points once more.
    f.close();
    f.show();
    QCOMPARE(nimet(f), (QStringList{"Alfa", "Beta", "Gamma"}));
    QCOMPARE(fixture::find<QRadioButton>(f, QStringLiteral("optPisteet"))->isChecked(), true);
    QCOMPARE(fixture::find<QRadioButton>(f, QStringLiteral("optKotiVieras"))->isChecked(), true);
    rasti(f, 1, true);
    QCOMPARE(pylvaat(kaavio(f)), QStringList{QStringLiteral("Beta=1")});
}

void TestFrmGrafiikka::databaseFailureShowsOneBox()
{
    Kaaviot k;
    auto& f = k.avaa();
    // With the statistics table gone, the read that the next tick triggers fails.
    k.env.db().execute(QStringLiteral("DROP TABLE Tiedot"));
    // The database words its refusal after its driver, so the box is looked at after it shows.
    k.env.fakes.messages.answer(platform::Answer::Ok);
    rasti(f, 0, true);
    QCOMPARE(k.env.fakes.messages.shown().size(), 1);
    QCOMPARE(k.env.fakes.messages.shown()[0].icon, platform::Icon::Critical);
    QCOMPARE(k.env.fakes.messages.shown()[0].buttons, platform::Buttons::Ok);
    QVERIFY(k.env.fakes.messages.shown()[0].text.startsWith(QStringLiteral("Virhe: ")));
    QCOMPARE(kaavio(f).columnCount(), 0);
    // After the failure no bars are drawn and the window stays loaded.
    QCOMPARE(f.isLoaded(), true);
}

// Both charts carry labels a reader can use: the progression's rows 1 … m+1 along the bottom, the
// points up the side in whole numbers; the bars their one row "Pisteet".
void TestFrmGrafiikka::axesNameTheRowsAndWholePoints()
{
    Kaaviot k;
    // The locale and form font are set before opening, so the window is built under them.
    suomeksi();
    fixture::FormFont fontti;
    auto& f = k.avaa();
    auto* msc = fixture::find<KaavioNakyma>(f, QStringLiteral("msc"));
    rasti(f, 0, true);
    rasti(f, 1, true);
    QCOMPARE(tilastotesti::luokkaAkseli(*msc), QStringList{QStringLiteral("Pisteet")});
    // With Alfa on 3 and Beta on 1 ticked, the value axis runs from 0 to 3 in whole-number ticks.
    QCOMPARE(tilastotesti::arvoAkseli(*msc), (QStringList{"0", "1", "2", "3"}));
    valitse(f, "optEdistys");
    QCOMPARE(tilastotesti::luokkaAkseli(*msc), (QStringList{"1@1", "2@2", "3@3"}));
    QCOMPARE(tilastotesti::arvoAkseli(*msc), (QStringList{"0", "1", "2", "3"}));
    valitse(f, "optKoti");
    // Home matches only give two rows along the bottom and a top value of 2.
    QCOMPARE(tilastotesti::luokkaAkseli(*msc), (QStringList{"1@1", "2@2"}));
    QCOMPARE(tilastotesti::arvoAkseli(*msc), (QStringList{"0", "1", "2"}));
}

void TestFrmGrafiikka::optionsRedrawHoweverChosen_data()
{
    lisaaTavat();
}

void TestFrmGrafiikka::optionsRedrawHoweverChosen()
{
    QFETCH(int, tapa);
    Kaaviot k;
    auto& f = k.avaa();
    auto* msc = fixture::find<KaavioNakyma>(f, QStringLiteral("msc"));
    rasti(f, 0, true);
    // Runs once for each way of choosing, here moving from the total-points option to the
    // progression.
    vaihda(f, "optPisteet", "optEdistys", Tapa(tapa));
    QCOMPARE(kaavio(f).chartType(), 3);
    QCOMPARE(viiva(kaavio(f), 1), (QStringList{"0", "2", "3"}));
    // The chart shown is the new one, not only its data.
    QCOMPARE(msc->chart()->title(), QStringLiteral("Joukkueiden pisteiden kertymä"));
    QCOMPARE(msc->chart()->series().size(), 1);
    QCOMPARE(msc->chart()->series().first()->type(), QAbstractSeries::SeriesTypeLine);
    // optKoti is chosen while the progression shows, so the line shrinks to Alfa's one home match.
    vaihda(f, "optKotiVieras", "optKoti", Tapa(tapa));
    QCOMPARE(viiva(kaavio(f), 1), (QStringList{"0", "2"}));
    vaihda(f, "optEdistys", "optPisteet", Tapa(tapa));
    // Back on bars, the home-only option still holds, so Alfa's bar shows its 2 home points
    // instead of 3.
    QCOMPARE(pylvaat(kaavio(f)), QStringList{QStringLiteral("Alfa=2")});
    QCOMPARE(msc->chart()->series().first()->type(), QAbstractSeries::SeriesTypeBar);
    QCOMPARE(f.widget()->cursor().shape(), Qt::ArrowCursor);
}

void TestFrmGrafiikka::legendShowsLongNamesWhole_data()
{
    QTest::addColumn<QString>("kaavio");
    QTest::addColumn<QString>("nimi");
    QTest::addColumn<bool>("katkeaa"); // wider than half the chart
    for (const char* k : {"optPisteet", "optEdistys"}) {
        QTest::addRow("%s, 50 characters in capitals", k)
            << QString::fromLatin1(k) << QStringLiteral("AHVENANMAAN JÄÄKIEKKOSEURAN EDUSTUSJOUKKUE RY ALFA") << true;
        QTest::addRow("%s, wide capitals without blanks", k)
            << QString::fromLatin1(k) << QStringLiteral("AWMÄÖ").repeated(10) << true;
        QTest::addRow("%s, letters without blanks", k)
            << QString::fromLatin1(k) << QStringLiteral("Ahvenanmaanjaakiekkoseuranedustusjoukkueryhmaalfa") << false;
    }
}

// A team's long name shows whole in the legend, in either chart: on one line where half the
// chart's width holds it, else on as many lines as it needs.
void TestFrmGrafiikka::legendShowsLongNamesWhole()
{
    QFETCH(QString, kaavio);
    QFETCH(QString, nimi);
    QFETCH(bool, katkeaa);
    fixture::FormFont fontti;
    Kaaviot k;
    k.env.db().execute(QStringLiteral("UPDATE Joukkueet SET Joukkue = ? WHERE Joukkue_Id = ?"), {nimi, k.alfa});
    auto& f = k.avaa();
    paina(f, "cmdValitseKaikki");
    valitse(f, qPrintable(kaavio));
    // Lets layout finish, so the legend is read at its final width.
    fixture::settle();
    const auto& e = fixture::find<KaavioNakyma>(f, QStringLiteral("msc"))->selite();
    QCOMPARE(e.size(), 3);
    QCOMPARE(e[0].nimi, nimi);
    // e[0] is Alfa, first in the list; its entry is split into lines exactly when katkeaa is set.
    QCOMPARE(e[0].rivit.size() > 1, katkeaa);
    // Joined with the blanks taken out, the lines give back the whole name: a break may drop the
    // blank where it falls, but no letter may go missing.
    QCOMPARE(QString(e[0].rivit.join(QString())).remove(QLatin1Char(' ')), QString(nimi).remove(QLatin1Char(' ')));
    QCOMPARE(layout::chartLegends(f.widget()), QStringList());
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmGrafiikka)
#include "tst_frmGrafiikka.moc"
