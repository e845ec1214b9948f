/*
 * Exercises the form table of a league: sarja::kuntopuntarinPelit turns text into the number of
 * last matches, sarja::laskeKuntopuntari fills Kuntopuntari_temp for a league, a mode and that
 * number, and sarja::lueKuntopuntari reads the rows back sorted. Each test builds a fresh
 * fixture::Environment, adds a league and teams, and writes matches through ottelut::kirjoita as
 * short result codes seen from the first team's side; it then computes and reads. Mode 1 takes the
 * points values it is given, while modes 2 and 3 count only home or away matches with fixed
 * points. A computation reports Keskeytetty when a team has no counted match, keeping the rows
 * already written, and it throws db::DbError when the scratch table cannot be emptied.
 */
#include "OttelunTeko.h"

#include "support/Fixture.h"

#include "standings/Kuntopuntari.h"

#include <QTest>

#include <optional>

namespace {
// League id and the ids of its two teams, as returned by the environment.
struct Liiga {
    qint16 l, a, b;
};
// Adds Ässät before Blues; the practice-match test relies on Ässät's row being written before
// Blues is reached.
Liiga kaksiJoukkuetta(fixture::Environment& env)
{
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    return {l, env.addTeam(l, QStringLiteral("Ässät")), env.addTeam(l, QStringLiteral("Blues"))};
}
// A copy of the team's row: the rows are read into a temporary.
std::optional<sarja::TaulukkoRivi> rivi(const QVector<sarja::TaulukkoRivi>& rivit, const QString& nimi)
{
    for (const auto& r : rivit)
        if (r.joukkue == nimi)
            return r;
    // No row for that name, as for teams past the point where a computation stopped.
    return std::nullopt;
}
} // namespace

class TestKuntopuntari : public QObject {
    Q_OBJECT
private slots:
    void numberOfMatchesFromItsText_data();
    void numberOfMatchesFromItsText();
    void tallyOfTheLastMatches_data();
    void tallyOfTheLastMatches();
    void homeAndAwayUseFixedPoints();
    void onlyTheLastNCount();
    void practiceMatchesNeverCount();
    void teamWithoutMatchAbandonsTheTable();
    void sortedWithFullTiesInWritingOrder();
    void readBackByPointsDifferenceGoals_data();
    void readBackByPointsDifferenceGoals();
    void emptiedBeforeEachComputation();
    void scratchTableThatDoesNotEmpty();
};

// Each row pairs a text with the count expected from it: values above 99 clamp to 99, zero and
// negatives clamp to 1, and an empty text gives 5.
void TestKuntopuntari::numberOfMatchesFromItsText_data()
{
    QTest::addColumn<QString>("teksti");
    QTest::addColumn<int>("n");
    QTest::newRow("5") << QStringLiteral("5") << 5;
    QTest::newRow("99") << QStringLiteral("99") << 99;
    QTest::newRow("above") << QStringLiteral("150") << 99;
    QTest::newRow("zero") << QStringLiteral("0") << 1;
    QTest::newRow("negative") << QStringLiteral("-3") << 1;
    // Text that is not only digits also gives 5; this row cannot tell a fallback to the default
    // from reading the leading 5.
    QTest::newRow("not a number") << QStringLiteral("5; DROP TABLE Ottelut") << 5;
    QTest::newRow("empty") << QString() << 5;
}

void TestKuntopuntari::numberOfMatchesFromItsText()
{
    QFETCH(QString, teksti);
    QFETCH(int, n);
    QCOMPARE(sarja::kuntopuntarinPelit(teksti), n);
}

void TestKuntopuntari::tallyOfTheLastMatches_data()
{
    QTest::addColumn<QStringList>("ottelut");
    QTest::addColumn<QVector<int>>("odotettu"); // Ott Vo Ta Hä Jv Ma Pä Pisteet
    // Regulation win, regulation loss and draw give 3 matches, one of each result, 6 goals for and
    // 8 against, and 3 + 1 + 0 = 4 points from the values set in the test.
    QTest::newRow("regulation") << QStringList{"RW", "RL", "D"} << QVector<int>{3, 1, 1, 1, 0, 6, 8, 3 + 1 + 0};
    // An overtime win adds to both the draw and the overtime-win columns, but it scores 2, the
    // overtime-win value, not the draw's 1; its goals come out as 3 for and 2 against.
    QTest::newRow("overtime win is a draw and an overtime win")
        << QStringList{"OW"} << QVector<int>{1, 0, 1, 0, 1, 3, 2, 2};
    QTest::newRow("overtime loss is a draw only") << QStringList{"OL@a"} << QVector<int>{1, 0, 1, 0, 0, 1, 4, 1};
    // Shootout results land in the win and loss columns with no draw, so SW and SL give 3 + 0
    // points.
    QTest::newRow("shootout counts as regulation") << QStringList{"SW", "SL"} << QVector<int>{2, 1, 0, 1, 0, 4, 6, 3};
    QTest::newRow("draw with the overtime mark") << QStringList{"DO"} << QVector<int>{1, 0, 1, 0, 0, 2, 2, 1};
    // @a puts Ässät on the road without changing whose result the code describes, so the away win
    // still counts 3 for Ässät.
    QTest::newRow("away win") << QStringList{"RW@a"} << QVector<int>{1, 1, 0, 0, 0, 3, 2, 3};
}

void TestKuntopuntari::tallyOfTheLastMatches()
{
    QFETCH(QStringList, ottelut);
    QFETCH(QVector<int>, odotettu);
    fixture::Environment env;
    const Liiga g = kaksiJoukkuetta(env);
    ottelut::kirjoita(env.db(), g.l, g.a, g.b, ottelut);
    // Win 3, draw 1, loss 0, overtime win 2, overtime loss 1.
    const Pisteet p{3, 1, 0, 2, 1};
    // Mode 1 with N 5 covers every match written in these rows, so the row holds all of them.
    QCOMPARE(sarja::laskeKuntopuntari(env.db(), g.l, 1, 5, p), sarja::KuntoTulos::Valmis);
    const auto r = rivi(sarja::lueKuntopuntari(env.db()), QStringLiteral("Ässät"));
    QVERIFY(r);
    // Gathered in the column order of the data, so one compare checks the whole row.
    const QVector<int> saatu{r->ottelut,         r->voitot, r->tasapelit, r->haviot,
                             r->jatkoaikavoitot, r->maalit, r->paastot,   r->pisteet};
    QCOMPARE(saatu, odotettu);
}

void TestKuntopuntari::homeAndAwayUseFixedPoints()
{
    fixture::Environment env;
    const Liiga g = kaksiJoukkuetta(env);
    // Ässät hosts RW and plays away in RW@a and OW@a, so Blues hosts two matches and Ässät hosts
    // one.
    ottelut::kirjoita(env.db(), g.l, g.a, g.b, {"RW", "RW@a", "OW@a"});
    const Pisteet p{3, 1, 0, 2, 1};
    // In the home table Ässät's single home win gives 2 points although p gives a win 3; Blues
    // gets 0 for the regulation loss plus 1 for the overtime loss, and 2 + 2 goals.
    QCOMPARE(sarja::laskeKuntopuntari(env.db(), g.l, 2, 5, p), sarja::KuntoTulos::Valmis);
    auto rivit = sarja::lueKuntopuntari(env.db());
    QCOMPARE(rivi(rivit, QStringLiteral("Ässät"))->pisteet, qint16(2));
    QCOMPARE(rivi(rivit, QStringLiteral("Ässät"))->ottelut, qint16(1));
    QCOMPARE(rivi(rivit, QStringLiteral("Blues"))->pisteet, qint16(1));
    QCOMPARE(rivi(rivit, QStringLiteral("Blues"))->maalit, qint16(4));
    QCOMPARE(rivi(rivit, QStringLiteral("Blues"))->ottelut, qint16(2));
    // In the away table Ässät's away regulation win and overtime win give 2 + 2 = 4, and Blues has
    // only its one away match.
    QCOMPARE(sarja::laskeKuntopuntari(env.db(), g.l, 3, 5, p), sarja::KuntoTulos::Valmis);
    rivit = sarja::lueKuntopuntari(env.db());
    QCOMPARE(rivi(rivit, QStringLiteral("Ässät"))->pisteet, qint16(4));
    QCOMPARE(rivi(rivit, QStringLiteral("Ässät"))->voitot, qint16(1));
    QCOMPARE(rivi(rivit, QStringLiteral("Ässät"))->jatkoaikavoitot, qint16(1));
    QCOMPARE(rivi(rivit, QStringLiteral("Blues"))->ottelut, qint16(1));
    // Mode 1 does use p: 3 + 3 + 2 over all three matches.
    QCOMPARE(sarja::laskeKuntopuntari(env.db(), g.l, 1, 5, p), sarja::KuntoTulos::Valmis);
    QCOMPARE(rivi(sarja::lueKuntopuntari(env.db()), QStringLiteral("Ässät"))->pisteet, qint16(3 + 3 + 2));
}

void TestKuntopuntari::onlyTheLastNCount()
{
    fixture::Environment env;
    const Liiga g = kaksiJoukkuetta(env);
    ottelut::kirjoita(env.db(), g.l, g.a, g.b, {"RW", "RW", "RL", "RL", "RL", "D"});
    // With N 2 only two matches count and both are wins, so the two RW codes are the ones the
    // computation treats as last.
    QCOMPARE(sarja::laskeKuntopuntari(env.db(), g.l, 1, 2, Pisteet{}), sarja::KuntoTulos::Valmis);
    const auto r = rivi(sarja::lueKuntopuntari(env.db()), QStringLiteral("Ässät"));
    QCOMPARE(r->ottelut, qint16(2));
    QCOMPARE(r->voitot, qint16(2));
    QCOMPARE(r->haviot, qint16(0));
    // N beyond its range counts as 99.
    QCOMPARE(sarja::laskeKuntopuntari(env.db(), g.l, 1, 500, Pisteet{}), sarja::KuntoTulos::Valmis);
    // All six written matches count once the cap is past their number.
    QCOMPARE(rivi(sarja::lueKuntopuntari(env.db()), QStringLiteral("Ässät"))->ottelut, qint16(6));
}

void TestKuntopuntari::practiceMatchesNeverCount()
{
    fixture::Environment env;
    const Liiga g = kaksiJoukkuetta(env);
    // A home practice match: the overall table's either-side condition must not let it in.
    ottelut::kirjoita(env.db(), g.l, g.a, g.b, {"RW@p", "RL@a@p", "RL"});
    // Only the plain RL counts, since both @p matches are dropped.
    QCOMPARE(sarja::laskeKuntopuntari(env.db(), g.l, 1, 5, Pisteet{}), sarja::KuntoTulos::Valmis);
    QCOMPARE(rivi(sarja::lueKuntopuntari(env.db()), QStringLiteral("Ässät"))->ottelut, qint16(1));
    // Blues has only a practice match at home: the home table stops at it, after Ässät's row.
    QCOMPARE(sarja::laskeKuntopuntari(env.db(), g.l, 2, 5, Pisteet{}), sarja::KuntoTulos::Keskeytetty);
    QCOMPARE(rivi(sarja::lueKuntopuntari(env.db()), QStringLiteral("Ässät"))->ottelut, qint16(1));
    // The away table stops as well, because Ässät's only away match is a practice one.
    QCOMPARE(sarja::laskeKuntopuntari(env.db(), g.l, 3, 5, Pisteet{}), sarja::KuntoTulos::Keskeytetty);
}

void TestKuntopuntari::teamWithoutMatchAbandonsTheTable()
{
    fixture::Environment env;
    const Liiga g = kaksiJoukkuetta(env);
    // Cobrat gets no match at all, while Dynamo gets one as host of Ässät.
    const qint16 c = env.addTeam(g.l, QStringLiteral("Cobrat"));
    const qint16 d = env.addTeam(g.l, QStringLiteral("Dynamo"));
    ottelut::kirjoita(env.db(), g.l, g.a, g.b, {"RW"});
    ottelut::kirjoita(env.db(), g.l, d, g.a, {"RW"}, QDateTime(QDate(2026, 1, 1), QTime(18, 0)));
    Q_UNUSED(c);
    // The computation stops at Cobrat. Ässät and Blues keep their rows, and Dynamo, which has a
    // match, still gets none, so teams after the stopping one are never reached.
    QCOMPARE(sarja::laskeKuntopuntari(env.db(), g.l, 1, 5, Pisteet{}), sarja::KuntoTulos::Keskeytetty);
    const auto rivit = sarja::lueKuntopuntari(env.db());
    QCOMPARE(rivit.size(), 2);
    QVERIFY(rivi(rivit, QStringLiteral("Ässät")));
    QVERIFY(rivi(rivit, QStringLiteral("Blues")));
}

void TestKuntopuntari::sortedWithFullTiesInWritingOrder()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 a = env.addTeam(l, QStringLiteral("A")), b = env.addTeam(l, QStringLiteral("B"));
    const qint16 c = env.addTeam(l, QStringLiteral("C")), d = env.addTeam(l, QStringLiteral("D"));
    // A and B draw each other; C beats D.
    ottelut::kirjoita(env.db(), l, a, b, {"D"});
    ottelut::kirjoita(env.db(), l, c, d, {"RW"});
    QCOMPARE(sarja::laskeKuntopuntari(env.db(), l, 1, 5, Pisteet{}), sarja::KuntoTulos::Valmis);
    QStringList nimet;
    for (const auto& r : sarja::lueKuntopuntari(env.db()))
        nimet << r.joukkue;
    // C leads and D trails; A and B tie on every key and come out in the order their rows were
    // written.
    QCOMPARE(nimet, (QStringList{"C", "A", "B", "D"}));
}

void TestKuntopuntari::readBackByPointsDifferenceGoals_data()
{
    // Two scratch rows, A written before B; each as points, goals and goals against. In every
    // case but the full tie B comes first, so the order of writing cannot pass for the key.
    QTest::addColumn<QVector<int>>("a");
    QTest::addColumn<QVector<int>>("b");
    QTest::addColumn<QStringList>("jarjestys");
    // B's one extra point outranks A's goal difference of +18 against B's -10.
    QTest::newRow("points before goal difference")
        << QVector<int>{5, 20, 2} << QVector<int>{6, 5, 15} << QStringList{"B", "A"};
    // With equal points, B's 8 - 3 = 5 beats A's 20 - 19 = 1 despite A's 20 goals.
    QTest::newRow("goal difference before goals")
        << QVector<int>{5, 20, 19} << QVector<int>{5, 8, 3} << QStringList{"B", "A"};
    // Both differences are below zero, and B's 4 - 6 = -2 ranks above A's 4 - 14 = -10.
    QTest::newRow("goal difference below zero")
        << QVector<int>{5, 4, 14} << QVector<int>{5, 4, 6} << QStringList{"B", "A"};
    // Both differences are +3, so B's 12 goals put it first.
    QTest::newRow("goals when the difference is equal")
        << QVector<int>{5, 10, 7} << QVector<int>{5, 12, 9} << QStringList{"B", "A"};
    QTest::newRow("full tie in the order of writing")
        << QVector<int>{5, 10, 7} << QVector<int>{5, 10, 7} << QStringList{"A", "B"};
}

void TestKuntopuntari::readBackByPointsDifferenceGoals()
{
    QFETCH(QVector<int>, a);
    QFETCH(QVector<int>, b);
    fixture::Environment env;
    // Rows go straight into the scratch table, so lueKuntopuntari's ordering is checked without a
    // computation; the other columns are equal in both rows.
    const QString sql = QStringLiteral("INSERT INTO Kuntopuntari_temp (Joukkue, Ottelut, Voitot, Tasapelit, Haviot, "
                                       "Jatkoaikavoitot, Pisteet, Maalit, Paastot) VALUES (?, 5, 1, 2, 2, 0, ?, ?, ?)");
    QCOMPARE(env.db().execute(sql, {QStringLiteral("A"), a[0], a[1], a[2]}), qint64(1));
    QCOMPARE(env.db().execute(sql, {QStringLiteral("B"), b[0], b[1], b[2]}), qint64(1));
    QStringList nimet;
    for (const auto& r : sarja::lueKuntopuntari(env.db()))
        nimet << r.joukkue;
    // QTEST compares against the jarjestys column of the current data row.
    QTEST(nimet, "jarjestys");
}

void TestKuntopuntari::emptiedBeforeEachComputation()
{
    fixture::Environment env;
    const Liiga g = kaksiJoukkuetta(env);
    ottelut::kirjoita(env.db(), g.l, g.a, g.b, {"RW"});
    // A stale row that the computation has to remove before writing.
    env.db().execute(QStringLiteral("INSERT INTO Kuntopuntari_temp (Joukkue, Pisteet) VALUES ('Vanha', 99)"));
    QCOMPARE(sarja::laskeKuntopuntari(env.db(), g.l, 1, 5, Pisteet{}), sarja::KuntoTulos::Valmis);
    // Only the two teams' rows remain, and the stale one is gone.
    QCOMPARE(sarja::lueKuntopuntari(env.db()).size(), 2);
    QCOMPARE(sarja::tiedotRivienMaara(env.db(), g.l), qint64(2));
}

void TestKuntopuntari::scratchTableThatDoesNotEmpty()
{
    fixture::Environment env;
    const Liiga g = kaksiJoukkuetta(env);
    ottelut::kirjoita(env.db(), g.l, g.a, g.b, {"RW"});
    env.db().execute(QStringLiteral("INSERT INTO Kuntopuntari_temp (Joukkue, Pisteet) VALUES ('Vanha', 99)"));
    // A row that comes back as soon as it is deleted.
    env.db().execute(
        QStringLiteral("CREATE TRIGGER palaa AFTER DELETE ON Kuntopuntari_temp BEGIN "
                       "INSERT INTO Kuntopuntari_temp (Joukkue, Pisteet) VALUES (old.Joukkue, old.Pisteet); END"));
    bool tyhjennetty = false;
    try {
        // The callback flags whether the table was emptied; the call has to throw before it would
        // run.
        sarja::laskeKuntopuntari(env.db(), g.l, 1, 5, Pisteet{}, [&] { tyhjennetty = true; });
        QFAIL("the scratch table that does not empty is a database failure");
    } catch (const db::DbError& e) {
        QCOMPARE(e.description(), QStringLiteral("Väliaikaisen kuntopuntaritaulun tyhjennys epäonnistui!"));
        QCOMPARE(e.kind(), db::FailureKind::NotEmptied);
    }
    // The callback never ran, because the emptying did not succeed.
    QCOMPARE(tyhjennetty, false);
    // The trigger put back the deleted stale row and no team rows were written, so exactly one row
    // remains.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Kuntopuntari_temp")), qint64(1));
}

QTEST_GUILESS_MAIN(TestKuntopuntari)
#include "tst_kuntopuntari.moc"
