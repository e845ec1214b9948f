/*
 * Tests the standings code in sarja: the SQL text per table kind, the row order lueSarjataulukko
 * returns, the league filter, the team count, and the layout numbers from sijoittele, varatutRivit
 * and korkeudet. Table kinds 1, 2 and 3 select the overall, home (Koti) and away (Vieras) column
 * sets of Tiedot. The ordering tests fill those columns directly with aseta instead of storing
 * matches, so only the query and the reading are exercised. The layout tests are pure computations
 * and need no database.
 */
#include "support/Fixture.h"

#include "standings/Sarjataulukko.h"

#include <QTest>

class TestSarjataulukko : public QObject {
    Q_OBJECT
private slots:
    void queryTextPerKind_data();
    void queryTextPerKind();
    void orderByPointsDifferenceGoals_data();
    void orderByPointsDifferenceGoals();
    void eachKeyDecidesInItsTurn_data();
    void eachKeyDecidesInItsTurn();
    void otherLeaguesRowsStayOut();
    void reservedRows_data();
    void reservedRows();
    void placesAndDividingLines_data();
    void placesAndDividingLines();
    void heights_data();
    void heights();
};

void TestSarjataulukko::queryTextPerKind_data()
{
    QTest::addColumn<int>("taulu");
    QTest::addColumn<QString>("sql");
    // Every kind sorts by its own points, then goal difference, then goals, all descending; 12 is
    // the league id written into the WHERE clause.
    QTest::newRow("overall")
        << 1
        << QStringLiteral(" SELECT Joukkue_Id, Ottelut, Voitot, Tasapelit, Haviot,  Jatkoaikavoitot, Maalit, Paastot, "
                          "Pisteet  FROM Tiedot WHERE Joukkuelista_Id = 12 ORDER BY Pisteet DESC, "
                          "(Maalit-Paastot) DESC, Maalit DESC");
    QTest::newRow("home")
        << 2
        << QStringLiteral(
               " SELECT Joukkue_Id, Kotiottelut, Kotivoitot, Kotitasapelit,  Kotihaviot, Kotijatkoaikavoitot, "
               "Kotimaalit, Kotipaastot,  Kotipisteet FROM Tiedot WHERE Joukkuelista_Id = 12 ORDER BY "
               "Kotipisteet DESC, (Kotimaalit-Kotipaastot) DESC, Kotimaalit DESC");
    QTest::newRow("away") << 3
                          << QStringLiteral(
                                 " SELECT Joukkue_Id, Vierasottelut, Vierasvoitot, Vierastasapelit,  Vierashaviot, "
                                 "Vierasjatkoaikavoitot, Vierasmaalit, Vieraspaastot,  Vieraspisteet FROM Tiedot WHERE "
                                 "Joukkuelista_Id = 12 ORDER BY Vieraspisteet DESC, (Vierasmaalit-Vieraspaastot) DESC, "
                                 "Vierasmaalit DESC");
}

void TestSarjataulukko::queryTextPerKind()
{
    QFETCH(int, taulu);
    QFETCH(QString, sql);
    // The comparison is on the exact text, double spaces included, so any change in whitespace
    // fails it.
    QCOMPARE(sarja::sarjataulukonSQL(taulu, 12), sql);
}

namespace {
// Sets one team's nine counters of the chosen twin (prefix "", "Koti" or "Vieras").
void aseta(fixture::Environment& env, qint16 t, const QString& etu, int pisteet, int maalit, int paastot,
           int ottelut = 10)
{
    // %1 is the twin's prefix, so the empty prefix gives the overall columns. Wins, draws, losses
    // and overtime wins get fixed values 1 to 4, so reading each field into the right member can
    // be checked.
    const QString sql =
        QStringLiteral("UPDATE Tiedot SET %1ottelut = ?, %1pisteet = ?, %1maalit = ?, %1paastot = ?, %1voitot = 1, "
                       "%1tasapelit = 2, %1haviot = 3, %1jatkoaikavoitot = 4 WHERE Joukkue_Id = ?")
            .arg(etu);
    // The UPDATE must touch exactly one row, which also proves the team has its Tiedot row.
    QCOMPARE(env.db().execute(sql, {ottelut, pisteet, maalit, paastot, t}), qint64(1));
}
} // namespace

void TestSarjataulukko::orderByPointsDifferenceGoals_data()
{
    QTest::addColumn<int>("taulu");
    QTest::addColumn<QString>("etu");
    QTest::newRow("overall") << 1 << QString();
    QTest::newRow("home") << 2 << QStringLiteral("Koti");
    QTest::newRow("away") << 3 << QStringLiteral("Vieras");
}

void TestSarjataulukko::orderByPointsDifferenceGoals()
{
    QFETCH(int, taulu);
    QFETCH(QString, etu);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 a = env.addTeam(l, QStringLiteral("A")), b = env.addTeam(l, QStringLiteral("B")),
                 c = env.addTeam(l, QStringLiteral("C"));
    const qint16 d = env.addTeam(l, QStringLiteral("D")), e = env.addTeam(l, QStringLiteral("E")),
                 f = env.addTeam(l, QStringLiteral("F"));
    // Expected order: b on points; then among the 10-point teams d and c at +1, with d ahead on 30
    // goals to 25; then a, e and f, tied on all keys, in the order they were made.
    aseta(env, a, etu, 10, 20, 20); // 10 p, +0
    aseta(env, b, etu, 12, 10, 15); // most points
    aseta(env, c, etu, 10, 25, 24); // 10 p, +1
    aseta(env, d, etu, 10, 30, 29); // 10 p, +1, more goals than c
    aseta(env, e, etu, 10, 20, 20); // equal to a on all three keys: made later
    aseta(env, f, etu, 10, 20, 20);
    // An empty binding list is enough because sarjataulukonSQL writes the league id into the text.
    const auto rivit = sarja::lueSarjataulukko(env.db(), db::Query{sarja::sarjataulukonSQL(taulu, l), {}});
    QVector<qint16> jarjestys;
    for (const auto& r : rivit)
        jarjestys << r.joukkueId;
    QCOMPARE(jarjestys, (QVector<qint16>{b, d, c, a, e, f}));
    // Row 0 is b, so its counters are the ones given to b plus the fixed 1 to 4 from aseta.
    QCOMPARE(rivit[0].ottelut, qint16(10));
    QCOMPARE(rivit[0].voitot, qint16(1));
    QCOMPARE(rivit[0].tasapelit, qint16(2));
    QCOMPARE(rivit[0].haviot, qint16(3));
    QCOMPARE(rivit[0].jatkoaikavoitot, qint16(4));
    QCOMPARE(rivit[0].maalit, qint16(10));
    QCOMPARE(rivit[0].paastot, qint16(15));
    QCOMPARE(rivit[0].pisteet, qint16(12));
}

void TestSarjataulukko::eachKeyDecidesInItsTurn_data()
{
    QTest::addColumn<int>("taulu");
    QTest::addColumn<QString>("etu");
    // Two teams, A made before B; each as points, goals and goals against. In every case but the
    // full tie B comes first, so the order of making cannot pass for the key.
    QTest::addColumn<QVector<int>>("a");
    QTest::addColumn<QVector<int>>("b");
    QTest::addColumn<QStringList>("jarjestys");
    const struct {
        const char* nimi;
        QVector<int> a, b;
        QStringList jarjestys;
    } tapaukset[] = {
        {"points before goal difference", {10, 40, 10}, {11, 10, 30}, {"B", "A"}},
        {"goal difference before goals", {10, 40, 39}, {10, 15, 10}, {"B", "A"}},
        {"goal difference below zero", {10, 10, 20}, {10, 10, 12}, {"B", "A"}},
        {"goals when the difference is equal", {10, 20, 15}, {10, 25, 20}, {"B", "A"}},
        {"full tie in the order of making", {10, 20, 15}, {10, 20, 15}, {"A", "B"}},
    };
    const struct {
        int taulu;
        const char* nimi;
        const char* etu;
    } taulut[] = {{1, "overall", ""}, {2, "home", "Koti"}, {3, "away", "Vieras"}};
    // Every case runs for each of the three kinds, giving 15 rows named like "home, points before
    // goal difference".
    for (const auto& k : taulut)
        for (const auto& t : tapaukset)
            QTest::addRow("%s, %s", k.nimi, t.nimi)
                << k.taulu << QString::fromLatin1(k.etu) << t.a << t.b << t.jarjestys;
}

void TestSarjataulukko::eachKeyDecidesInItsTurn()
{
    QFETCH(int, taulu);
    QFETCH(QString, etu);
    QFETCH(QVector<int>, a);
    QFETCH(QVector<int>, b);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 ta = env.addTeam(l, QStringLiteral("A")), tb = env.addTeam(l, QStringLiteral("B"));
    aseta(env, ta, etu, a[0], a[1], a[2]);
    aseta(env, tb, etu, b[0], b[1], b[2]);
    QStringList nimet;
    for (const auto& r : sarja::lueSarjataulukko(env.db(), db::Query{sarja::sarjataulukonSQL(taulu, l), {}}))
        nimet << env.bas.HaeJoukkueenNimi(r.joukkueId, l);
    QTEST(nimet, "jarjestys");
}

void TestSarjataulukko::otherLeaguesRowsStayOut()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 m = env.addLeague(QStringLiteral("Mestis"));
    const qint16 a = env.addTeam(l, QStringLiteral("A"));
    env.addTeam(m, QStringLiteral("B"));
    // Both teams exist, but only the team of league l comes back. joukkueidenMaara gives 0 for a
    // league id that was never made.
    const auto rivit = sarja::lueSarjataulukko(env.db(), db::Query{sarja::sarjataulukonSQL(1, l), {}});
    QCOMPARE(rivit.size(), 1);
    QCOMPARE(rivit[0].joukkueId, a);
    QCOMPARE(sarja::joukkueidenMaara(env.db(), l), qint64(1));
    QCOMPARE(sarja::joukkueidenMaara(env.db(), 99), qint64(0));
}

void TestSarjataulukko::reservedRows_data()
{
    QTest::addColumn<int>("maara");
    QTest::addColumn<bool>("viiva1");
    QTest::addColumn<bool>("viiva2");
    QTest::addColumn<int>("rivit");
    // The number of rows reserved for a table of maara teams with the chosen dividing lines; with
    // no lines, 30 teams reserve 31.
    QTest::newRow("6 both") << 6 << true << true << 8;
    QTest::newRow("7 both") << 7 << true << true << 9;
    QTest::newRow("8 line 1") << 8 << true << false << 9;
    QTest::newRow("9 line 1") << 9 << true << false << 11;
    QTest::newRow("12 both") << 12 << true << true << 15;
    QTest::newRow("30 none") << 30 << false << false << 31;
}

void TestSarjataulukko::reservedRows()
{
    QFETCH(int, maara);
    QFETCH(bool, viiva1);
    QFETCH(bool, viiva2);
    QFETCH(int, rivit);
    QCOMPARE(sarja::varatutRivit(maara, viiva1, viiva2), rivit);
}

void TestSarjataulukko::placesAndDividingLines_data()
{
    QTest::addColumn<int>("maara");
    QTest::addColumn<bool>("viiva1");
    QTest::addColumn<bool>("viiva2");
    QTest::addColumn<QVector<int>>("viivat");
    QTest::addColumn<int>("viimeisenRivi");
    QTest::addColumn<int>("kaytetyt");
    // With 6 teams no line is placed even when both are asked for. With 7, the first line takes
    // row 7 and pushes the seventh team to row 8. In every row kaytetyt is one past the last
    // team's row.
    QTest::newRow("6 both") << 6 << true << true << QVector<int>{} << 6 << 7;
    QTest::newRow("7 both") << 7 << true << true << QVector<int>{7} << 8 << 9;
    QTest::newRow("11 both") << 11 << true << true << QVector<int>{7, 12} << 13 << 14;
    QTest::newRow("12 both") << 12 << true << true << QVector<int>{7, 12} << 14 << 15;
    QTest::newRow("12 line 2") << 12 << false << true << QVector<int>{12} << 13 << 14;
    QTest::newRow("11 line 2") << 11 << false << true << QVector<int>{} << 11 << 12;
    QTest::newRow("8 line 1") << 8 << true << false << QVector<int>{7} << 9 << 10;
    QTest::newRow("5 none") << 5 << false << false << QVector<int>{} << 5 << 6;
}

void TestSarjataulukko::placesAndDividingLines()
{
    QFETCH(int, maara);
    QFETCH(bool, viiva1);
    QFETCH(bool, viiva2);
    QFETCH(QVector<int>, viivat);
    QFETCH(int, viimeisenRivi);
    QFETCH(int, kaytetyt);
    const auto s = sarja::sijoittele(maara, viiva1, viiva2);
    QCOMPARE(s.viivaRivit, viivat);
    // One row per team is expected whatever lines are placed.
    QCOMPARE(s.joukkueRivit.size(), maara);
    QCOMPARE(s.joukkueRivit.last(), viimeisenRivi);
    QCOMPARE(s.kaytetyt, kaytetyt);
}

void TestSarjataulukko::heights_data()
{
    QTest::addColumn<int>("kaytetyt");
    QTest::addColumn<bool>("viiva1");
    QTest::addColumn<bool>("viiva2");
    QTest::addColumn<int>("taulu");
    // With both lines the table height stays 5530 for 7 rows and for 15 rows.
    QTest::newRow("both lines, 7 rows") << 7 << true << true << 5530;
    QTest::newRow("both lines, 15 rows") << 15 << true << true << 5530;
    QTest::newRow("line 2 only") << 7 << false << true << 5200;
    QTest::newRow("line 1, 10 rows") << 10 << true << false << 3550;
    QTest::newRow("line 1, 14 rows") << 14 << true << false << 5200;
    // Without lines the height grows by 330 per row: 2230 + 25 × 330 = 10480 for 31 rows, and
    // 10480 + 68 × 330 = 32920 for 99.
    QTest::newRow("none, 6 rows") << 6 << false << false << 2230;
    QTest::newRow("none, 31 rows") << 31 << false << false << 10480;
    QTest::newRow("none, 99 rows") << 99 << false << false << 32920;
}

void TestSarjataulukko::heights()
{
    QFETCH(int, kaytetyt);
    QFETCH(bool, viiva1);
    QFETCH(bool, viiva2);
    QFETCH(int, taulu);
    const auto k = sarja::korkeudet(kaytetyt, viiva1, viiva2);
    QCOMPARE(k.taulu, taulu);
    // The frame and the tabs keep fixed offsets of 1740 and 2540 above the table in every case.
    QCOMPARE(k.kehys, taulu + 1740);
    QCOMPARE(k.valilehdet, taulu + 2540);
}

QTEST_GUILESS_MAIN(TestSarjataulukko)
#include "tst_sarjataulukko.moc"
