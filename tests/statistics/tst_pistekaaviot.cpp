/*
 * Tests how tilastot::PointsBars and PointsProgression fill a ChartGrid from the league database.
 * Each test builds a Liiga, a fixture environment with one league and three teams, and writes
 * statistics rows with tiedot and matches with ottelu. It then calls PiirraPisteet or
 * PiirraEdistys with a list of team names and a side number (1 all, 2 home, 3 away in the bar
 * data), and reads back the grid's type, title, labels and cell texts. An empty cell text marks a
 * value that was never set. ottelunPisteet is also checked alone on single matches under different
 * loss-point settings.
 */
#include "TilastoTestiApu.h"

#include "statistics/ChartGrid.h"
#include "statistics/PointsCharts.h"

#include <QTest>

using tilastot::PointsBars;
using tilastot::PointsProgression;
using namespace tilastotesti;

namespace {

// env is declared first, so it exists before the constructor body adds the league and teams to it
// and stores their ids.
struct Liiga {
    fixture::Environment env;
    qint16 L = 0, alfa = 0, beta = 0, gamma = 0;
    Liiga()
    {
        L = env.addLeague(QStringLiteral("SM-liiga"));
        alfa = env.addTeam(L, QStringLiteral("Alfa"));
        beta = env.addTeam(L, QStringLiteral("Beta"));
        gamma = env.addTeam(L, QStringLiteral("Gamma"));
    }
};

// Lists column c's cell texts for rows 1..rowCount.
QStringList sarake(const ChartGrid& k, int c)
{
    QStringList l;
    for (int r = 1; r <= k.rowCount(); ++r)
        l << k.dataText(r, c);
    return l;
}

} // namespace

class TestPistekaaviot : public QObject {
    Q_OBJECT
private slots:
    void barsPerSide_data();
    void barsPerSide();
    void barOfAMissingTeamHasNoValue();
    void barsWithoutTeams();
    void matchPoints_data();
    void matchPoints();
    void progressionLines();
    void progressionOfHomeMatches();
    void progressionGrowsForExtraMatches();
    void progressionWithoutStatisticsRows();
};

// The expected values for Alfa and Gamma come from their Pisteet, Kotipisteet and Vieraspisteet,
// chosen by side.
void TestPistekaaviot::barsPerSide_data()
{
    QTest::addColumn<int>("puoli");
    QTest::addColumn<QStringList>("arvot");
    QTest::newRow("all") << 1 << QStringList{"7", "4"};
    QTest::newRow("home") << 2 << QStringList{"5", "1"};
    QTest::newRow("away") << 3 << QStringList{"2", "3"};
}

void TestPistekaaviot::barsPerSide()
{
    QFETCH(int, puoli);
    QFETCH(QStringList, arvot);
    Liiga l;
    tiedot(l.env, l.L, l.alfa, {"Pisteet", 7, "Kotipisteet", 5, "Vieraspisteet", 2});
    tiedot(l.env, l.L, l.gamma, {"Pisteet", 4, "Kotipisteet", 1, "Vieraspisteet", 3});
    ChartGrid k;
    // Beta is left out of the list, so the columns are just Alfa and Gamma, in the order given.
    PointsBars::PiirraPisteet(k, l.env.db(), l.L, {QStringLiteral("Alfa"), QStringLiteral("Gamma")}, puoli);
    // The bar drawer sets chart type 1, while the progression drawer sets 3.
    QCOMPARE(k.chartType(), 1);
    QCOMPARE(k.showLegend(), true);
    QCOMPARE(k.title(), QStringLiteral("Joukkueiden pisteet"));
    QCOMPARE(k.rowCount(), 1);
    QCOMPARE(k.rowLabel(1), QStringLiteral("Pisteet"));
    QCOMPARE(k.columnCount(), 2);
    QCOMPARE(k.columnLabel(1), QStringLiteral("Alfa"));
    QCOMPARE(k.columnLabel(2), QStringLiteral("Gamma"));
    QCOMPARE((QStringList{k.dataText(1, 1), k.dataText(1, 2)}), arvot);
}

// Alfa loses its statistics row and "Poistettu" is not a team. Both still get a labelled column
// but no value, while Beta shows 3.
void TestPistekaaviot::barOfAMissingTeamHasNoValue()
{
    Liiga l;
    tiedot(l.env, l.L, l.beta, {"Pisteet", 3});
    l.env.db().execute(QStringLiteral("DELETE FROM Tiedot WHERE Joukkue_Id = ?"), {l.alfa});
    ChartGrid k;
    PointsBars::PiirraPisteet(k, l.env.db(), l.L,
                              {QStringLiteral("Alfa"), QStringLiteral("Beta"), QStringLiteral("Poistettu")}, 1);
    QCOMPARE(k.columnLabel(3), QStringLiteral("Poistettu"));
    QCOMPARE((QStringList{k.dataText(1, 1), k.dataText(1, 2), k.dataText(1, 3)}), (QStringList{"", "3", ""}));
}

// An empty team list gives no columns. The progression still leaves one row.
void TestPistekaaviot::barsWithoutTeams()
{
    Liiga l;
    ChartGrid k;
    PointsBars::PiirraPisteet(k, l.env.db(), l.L, {}, 1);
    QCOMPARE(k.columnCount(), 0);
    PointsProgression::PiirraEdistys(k, l.env.db(), l.env.bas.pisteet(), l.L, {}, 1);
    QCOMPARE(k.columnCount(), 0);
    QCOMPARE(k.rowCount(), 1);
}

// The match is Alfa at home against Beta, 3–2. The flags decide the outcome, kotona chooses whose
// points are counted, and haviopisteet sets the points for a loss. For example, a regulation loss
// gives 0, but 1 when loss points are 1.
void TestPistekaaviot::matchPoints_data()
{
    QTest::addColumn<QVariantList>("liput");
    QTest::addColumn<bool>("kotona");
    QTest::addColumn<int>("haviopisteet");
    QTest::addColumn<int>("pisteet");
    QTest::newRow("regulation win") << kotivoitto() << true << 0 << 2;
    QTest::newRow("overtime win") << kotivoittoJatkoajalla() << true << 0 << 2;
    QTest::newRow("draw") << tasapeli() << true << 0 << 1;
    QTest::newRow("overtime loss") << kotivoittoJatkoajalla() << false << 0 << 1;
    QTest::newRow("regulation loss") << kotivoitto() << false << 0 << 0;
    QTest::newRow("shootout winner") << kotivoittoRankkareilla() << true << 0 << 2;
    QTest::newRow("shootout loser") << kotivoittoRankkareilla() << false << 0 << 0;
    QTest::newRow("draw with overtime") << tasapeliJatkoajalla() << false << 0 << 2;
    QTest::newRow("loss, loss points 1") << kotivoitto() << false << 1 << 1;
    QTest::newRow("overtime loss, loss points 1") << vierasvoittoJatkoajalla() << true << 1 << 2;
    QTest::newRow("win, loss points 1") << vierasvoitto() << false << 1 << 2;
}

void TestPistekaaviot::matchPoints()
{
    QFETCH(QVariantList, liput);
    QFETCH(bool, kotona);
    QFETCH(int, haviopisteet);
    QFETCH(int, pisteet);
    Liiga l;
    // Loss points must be set before pisteet() is read below.
    l.env.bas.giHaviopisteet = qint16(haviopisteet);
    const qint32 peli = ottelu(l.env, l.L, l.alfa, l.beta, 3, 2, liput, QStringLiteral("2026-01-01 18:00:00"));
    db::Recordset rs(l.env.db(), QStringLiteral("SELECT * FROM Ottelut WHERE Peli_Id = ?"), {peli});
    // kotona picks Alfa, the home team, or Beta.
    QCOMPARE(int(PointsProgression::ottelunPisteet(rs, kotona ? l.alfa : l.beta, l.env.bas.pisteet())), pisteet);
}

// Alfa, traced: 0 at the start, then 2 for the earlier overtime away win, 2 for the home win, and
// 1 for the draw, giving 0, 2, 4, 5. The 9–0 practice match adds nothing. Beta: 0, a loss for 0, a
// draw for 1, and an empty fourth row past its two matches. There are 4 rows: Alfa's 3 matches
// plus the starting row.
void TestPistekaaviot::progressionLines()
{
    Liiga l;
    tiedot(l.env, l.L, l.alfa, {"Ottelut", 3});
    tiedot(l.env, l.L, l.beta, {"Ottelut", 2});
    tiedot(l.env, l.L, l.gamma, {"Ottelut", 1});
    // Equal times keep the order of storing; practice never moves a line.
    ottelu(l.env, l.L, l.alfa, l.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-02 00:00:00"));
    // This match has the same time as the one above. Storing order puts the win before the draw;
    // the other order would give 0, 2, 3, 5.
    ottelu(l.env, l.L, l.beta, l.alfa, 2, 2, tasapeli(), QStringLiteral("2026-01-02 00:00:00"));
    ottelu(l.env, l.L, l.gamma, l.alfa, 1, 2, vierasvoittoJatkoajalla(), QStringLiteral("2026-01-01 00:00:00"));
    ottelu(l.env, l.L, l.alfa, l.gamma, 9, 0, kotivoitto(), QStringLiteral("2026-01-03 00:00:00"), true);
    ChartGrid k;
    PointsProgression::PiirraEdistys(k, l.env.db(), l.env.bas.pisteet(), l.L,
                                     {QStringLiteral("Alfa"), QStringLiteral("Beta")}, 1);
    QCOMPARE(k.chartType(), 3);
    QCOMPARE(k.showLegend(), true);
    QCOMPARE(k.title(), QStringLiteral("Joukkueiden pisteiden kertymä"));
    QCOMPARE(k.rowCount(), 4);
    QCOMPARE((QStringList{k.rowLabel(1), k.rowLabel(2), k.rowLabel(3), k.rowLabel(4)}),
             (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(k.columnLabel(2), QStringLiteral("Beta"));
    QCOMPARE(sarake(k, 1), (QStringList{"0", "2", "4", "5"}));
    QCOMPARE(sarake(k, 2), (QStringList{"0", "0", "1", ""}));
}

// Only Alfa's home win counts, because the draw was away for Alfa. There are still 3 rows, which
// follows Beta's Kotiottelut of 2 plus the starting row, even though Beta is not drawn.
void TestPistekaaviot::progressionOfHomeMatches()
{
    Liiga l;
    tiedot(l.env, l.L, l.alfa, {"Ottelut", 3, "Kotiottelut", 1});
    tiedot(l.env, l.L, l.beta, {"Kotiottelut", 2});
    ottelu(l.env, l.L, l.alfa, l.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00"));
    ottelu(l.env, l.L, l.beta, l.alfa, 2, 2, tasapeli(), QStringLiteral("2026-01-02 18:00:00"));
    ChartGrid k;
    PointsProgression::PiirraEdistys(k, l.env.db(), l.env.bas.pisteet(), l.L, {QStringLiteral("Alfa")}, 2);
    QCOMPARE(k.rowCount(), 3);
    QCOMPARE(sarake(k, 1), (QStringList{"0", "2", ""}));
}

// The statistics say 1 match but 3 are stored. The rows grow to 4, reaching 6 points, and row 4 is
// labelled "4".
void TestPistekaaviot::progressionGrowsForExtraMatches()
{
    Liiga l;
    tiedot(l.env, l.L, l.alfa, {"Ottelut", 1});
    ottelu(l.env, l.L, l.alfa, l.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00"));
    ottelu(l.env, l.L, l.alfa, l.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-02 18:00:00"));
    ottelu(l.env, l.L, l.alfa, l.beta, 3, 1, kotivoitto(), QStringLiteral("2026-01-03 18:00:00"));
    ChartGrid k;
    PointsProgression::PiirraEdistys(k, l.env.db(), l.env.bas.pisteet(), l.L, {QStringLiteral("Alfa")}, 1);
    QCOMPARE(k.rowCount(), 4);
    QCOMPARE(sarake(k, 1), (QStringList{"0", "2", "4", "6"}));
    QCOMPARE(k.rowLabel(4), QStringLiteral("4"));
}

// With no statistics rows the largest match count is 0. Even a team that does not exist gets the
// single starting row with 0.
void TestPistekaaviot::progressionWithoutStatisticsRows()
{
    Liiga l;
    l.env.db().execute(QStringLiteral("DELETE FROM Tiedot"));
    QCOMPARE(PointsProgression::SuurinOttelumaara(l.env.db(), l.L, 1), qint16(0));
    ChartGrid k;
    PointsProgression::PiirraEdistys(k, l.env.db(), l.env.bas.pisteet(), l.L, {QStringLiteral("Poistettu")}, 1);
    QCOMPARE(k.rowCount(), 1);
    QCOMPARE(sarake(k, 1), QStringList{QStringLiteral("0")});
}

// The grid tests use no widgets.
QTEST_GUILESS_MAIN(TestPistekaaviot)
#include "tst_pistekaaviot.moc"
