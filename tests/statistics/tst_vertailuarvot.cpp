/*
 * Checks ComparisonValues against a fixture database and checks the ChartGrid that it writes into.
 * A team's stored totals, or the period scores of its matches, go in; then the text of one 1-based
 * grid cell is compared with the expected value. The `puoli` column picks the side, going by the
 * row names: 0 is all, 1 is home and 2 is away. The last two tests check ChartGrid alone: resizing
 * clears the cells but keeps the labels, and growing keeps the cells.
 */
#include "TilastoTestiApu.h"

#include "statistics/ChartGrid.h"
#include "statistics/ComparisonValues.h"

#include <QTest>

using tilastot::ComparisonValues;
using namespace tilastotesti;

class TestVertailuarvot : public QObject {
    Q_OBJECT
private slots:
    void basicStatistics_data();
    void basicStatistics();
    void basicStatisticsWithoutMatches();
    void periodAverages_data();
    void periodAverages();
    void periodAverageWritesTheCurrentColumn();
    void chartGridCountsClearTheData();
    void chartGridGrowsKeepingItsData();
};

// The expected texts come from the totals below. Goals per match for all is 22/7 =
// 3.14285714285714. Away difference is 10 - 15 = -5. Win % for all is 4/7*100. Loss % away is
// 2/3*100. Home goals against per match is 7/4 = 1.75. Index 14 lies past the handled range and
// still writes "0".
void TestVertailuarvot::basicStatistics_data()
{
    QTest::addColumn<int>("indeksi");
    QTest::addColumn<int>("puoli");
    QTest::addColumn<QString>("arvo");
    QTest::newRow("wins all") << 0 << 0 << QStringLiteral("4");
    QTest::newRow("draws home") << 1 << 1 << QStringLiteral("1");
    QTest::newRow("losses away") << 2 << 2 << QStringLiteral("2");
    QTest::newRow("goals home") << 3 << 1 << QStringLiteral("12");
    QTest::newRow("against away") << 4 << 2 << QStringLiteral("15");
    QTest::newRow("difference away") << 5 << 2 << QStringLiteral("-5");
    QTest::newRow("difference all") << 5 << 0 << QStringLiteral("2");
    QTest::newRow("goals per match all") << 6 << 0 << QStringLiteral("3.14285714285714");
    QTest::newRow("against per match home") << 7 << 1 << QStringLiteral("1.75");
    QTest::newRow("win % all") << 8 << 0 << QStringLiteral("57.1428571428571");
    QTest::newRow("draw % all") << 9 << 0 << QStringLiteral("14.2857142857143");
    QTest::newRow("loss % away") << 10 << 2 << QStringLiteral("66.6666666666667");
    QTest::newRow("shut-outs home") << 11 << 1 << QStringLiteral("2");
    QTest::newRow("ot wins all") << 12 << 0 << QStringLiteral("1");
    QTest::newRow("ot losses away") << 13 << 2 << QStringLiteral("1");
    QTest::newRow("outside") << 14 << 0 << QStringLiteral("0");
}

// The grid gets one column and one row, so AsetaTilastoArvo writes cell (1, 1), which the check
// then reads back as text.
void TestVertailuarvot::basicStatistics()
{
    QFETCH(int, indeksi);
    QFETCH(int, puoli);
    QFETCH(QString, arvo);
    fixture::Environment env;
    const qint16 L = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 t = env.addTeam(L, QStringLiteral("Alfa"));
    tiedot(env, L, t,
           {"Ottelut",
            7,
            "Voitot",
            4,
            "Tasapelit",
            1,
            "Haviot",
            2,
            "Maalit",
            22,
            "Paastot",
            20,
            "Jatkoaikavoitot",
            1,
            "Kotiottelut",
            4,
            "Kotivoitot",
            3,
            "Kotitasapelit",
            1,
            "Kotimaalit",
            12,
            "Kotipaastot",
            7,
            "Kotinollapelit",
            2,
            "Vierasottelut",
            3,
            "Vierasvoitot",
            1,
            "Vierashaviot",
            2,
            "Vierasmaalit",
            10,
            "Vieraspaastot",
            15,
            "Vierasjatkoaikahaviot",
            1});
    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                     {L, t});
    ChartGrid k;
    k.setColumnCount(1);
    k.setRowCount(1);
    ComparisonValues::AsetaTilastoArvo(k, indeksi, puoli, rs);
    QCOMPARE(k.dataText(1, 1), arvo);
}

void TestVertailuarvot::basicStatisticsWithoutMatches()
{
    fixture::Environment env;
    const qint16 L = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 t = env.addTeam(L, QStringLiteral("Alfa"));
    db::Recordset rs(env.db(), QStringLiteral("SELECT * FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                     {L, t});
    for (int i = 0; i <= 13; ++i)
        QCOMPARE(ComparisonValues::tilastoArvo(i, 1, rs), 0.0);
}

// Only matches with period scores are counted. Goals in the home 1st period are (1 + 2) / 2 = 1.5,
// not divided by all three home matches. Against in the 3rd period for all is (1 + 0 + 0) / 3.
// Away goals in the 2nd period come from the single away match, which gives 3.
void TestVertailuarvot::periodAverages_data()
{
    QTest::addColumn<int>("indeksi");
    QTest::addColumn<int>("puoli");
    QTest::addColumn<QString>("arvo");
    QTest::newRow("goals 1st home") << 0 << 1 << QStringLiteral("1.5");
    QTest::newRow("against 1st home") << 3 << 1 << QStringLiteral("0.5");
    QTest::newRow("goals 2nd away") << 1 << 2 << QStringLiteral("3");
    QTest::newRow("against 3rd all") << 5 << 0 << QStringLiteral("0.333333333333333");
    QTest::newRow("goals 1st all") << 0 << 0 << QStringLiteral("1");
    QTest::newRow("outside") << 6 << 0 << QStringLiteral("0");
}

// The period arguments to erat run home 1st, away 1st, home 2nd, away 2nd, home 3rd, away 3rd. The
// practice match has 5 in every period, so it would shift every expected average if it were
// counted.
void TestVertailuarvot::periodAverages()
{
    QFETCH(int, indeksi);
    QFETCH(int, puoli);
    QFETCH(QString, arvo);
    fixture::Environment env;
    const qint16 L = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 muu = env.addLeague(QStringLiteral("Mestis"));
    const qint16 a = env.addTeam(L, QStringLiteral("Alfa"));
    const qint16 b = env.addTeam(L, QStringLiteral("Beta"));
    const qint16 m = env.addTeam(muu, QStringLiteral("Muu"));
    // Home: 1-0 and 2-1 in the first period, one match without periods.
    erat(env, ottelu(env, L, a, b, 2, 1, kotivoitto(), QStringLiteral("2026-01-01 18:00:00")), 1, 0, 0, 0, 1, 1);
    erat(env, ottelu(env, L, a, b, 2, 1, kotivoitto(), QStringLiteral("2026-01-02 18:00:00")), 2, 1, 0, 0, 0, 0);
    ottelu(env, L, a, b, 2, 1, kotivoitto(), QStringLiteral("2026-01-03 18:00:00"));
    // Away at a team of another league, the away side stored in L: in "all" and in "away".
    erat(env, ottelu(env, muu, m, a, 0, 3, vierasvoitto(), QStringLiteral("2026-01-04 18:00:00"), false, L), 0, 0, 0, 3,
         0, 0);
    // Practice never counts.
    erat(env, ottelu(env, L, b, a, 5, 5, tasapeli(), QStringLiteral("2026-01-05 18:00:00"), true), 5, 5, 5, 5, 5, 5);
    ChartGrid k;
    k.setColumnCount(1);
    k.setRowCount(1);
    ComparisonValues::AsetaEraArvo(k, env.db(), L, a, indeksi, puoli);
    QCOMPARE(k.dataText(1, 1), arvo);
}

// With column 2 current, the value goes there and column 1 stays empty. With no matches the
// average is written as "0".
void TestVertailuarvot::periodAverageWritesTheCurrentColumn()
{
    fixture::Environment env;
    const qint16 L = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 a = env.addTeam(L, QStringLiteral("Alfa"));
    ChartGrid k;
    k.setColumnCount(3);
    k.setRowCount(1);
    k.setColumn(2);
    ComparisonValues::AsetaEraArvo(k, env.db(), L, a, 0, 0);
    QCOMPARE(k.dataText(1, 1), QString());
    QCOMPARE(k.dataText(1, 2), QStringLiteral("0"));
}

// setData writes to the current row and column. A value of 200/7 shows as "28.5714285714286".
// Setting the column count again, even to the same count, clears the data but not the labels. With
// no columns, a later setData leaves nothing to read.
void TestVertailuarvot::chartGridCountsClearTheData()
{
    ChartGrid k;
    k.setColumnCount(2);
    k.setRowCount(1);
    k.setColumn(2);
    k.setColumnLabel(QStringLiteral("Beta"));
    k.setData(200.0 / 7);
    QCOMPARE(k.dataText(1, 2), QStringLiteral("28.5714285714286"));
    QCOMPARE(k.data(1, 1).has_value(), false);
    k.setColumnCount(2);
    QCOMPARE(k.data(1, 2).has_value(), false);
    QCOMPARE(k.columnLabel(2), QStringLiteral("Beta"));
    k.setColumnCount(0);
    QCOMPARE(k.columnCount(), 0);
    k.setData(1);
    QCOMPARE(k.dataText(1, 1), QString());
}

// growRows keeps existing cells, such as 5 at (2, 2), and the rows it adds are empty.
void TestVertailuarvot::chartGridGrowsKeepingItsData()
{
    ChartGrid k;
    k.setColumnCount(2);
    k.setRowCount(2);
    k.setRow(2);
    k.setColumn(2);
    k.setData(5);
    k.growRows(4);
    QCOMPARE(k.rowCount(), 4);
    QCOMPARE(k.dataText(2, 2), QStringLiteral("5"));
    QCOMPARE(k.data(4, 2).has_value(), false);
}

QTEST_GUILESS_MAIN(TestVertailuarvot)
#include "tst_vertailuarvot.moc"
