/*
 * Checks the streak text that sarja::MuodostaMenestys builds for one team from its stored matches,
 * in the overall, home and away tables. Each test makes a fresh fixture::Environment with a league
 * and teams, stores matches with ottelut::kirjoita or fixture::insertStoredMatch, and compares the
 * returned text. As the expected texts show, match lists are read newest first. A streak shorter
 * than three matches yields an empty string. A non-empty text is a leading space, the count, a
 * code and four spaces.
 */
#include "OttelunTeko.h"

#include "support/Fixture.h"

#include "standings/Menestys.h"

#include <QTest>

class TestMenestys : public QObject {
    Q_OBJECT
private slots:
    void streakOfTheLatestMatches_data();
    void streakOfTheLatestMatches();
    void homeAndAwayTablesCountTheirOwnMatches();
    void otherLeaguesMatches();
    void formTableLimitCapsTheStreak_data();
    void formTableLimitCapsTheStreak();
    void sameTimeLaterStoredIsNewer();
    void longStreaks_data();
    void longStreaks();
};

void TestMenestys::streakOfTheLatestMatches_data()
{
    QTest::addColumn<QStringList>("ottelut");
    QTest::addColumn<QString>("teksti");
    auto rivi = [](const char* nimi, const char* ottelut, const char* teksti) {
        // Splits the codes on spaces into one entry per match; SkipEmptyParts turns the empty
        // string of "no matches" into an empty list rather than one empty entry.
        QTest::newRow(nimi) << QString::fromLatin1(ottelut).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                            << QString::fromLatin1(teksti);
    };
    rivi("no matches", "", "");
    // Codes with @p are practice matches, going by the row names; three practice wins still give
    // no streak.
    rivi("practice only", "RW@p RW@p RW@p", "");
    // Two wins fall short of the three-match minimum, so the text is empty.
    rivi("two wins", "RW RW RL", "");
    rivi("three wins", "RW RW RW RL", " 3 v    ");
    // Three wins and a draw form an unbeaten run of 4, reported as ih rather than a v run of 3;
    // the run ends at RL.
    rivi("wins then draw", "RW RW RW D RL", " 4 ih    ");
    // An overtime win at the head is enough to turn the run from v into ih.
    rivi("overtime win first", "OW RW RW RL", " 3 ih    ");
    // A run of draws takes its code from the result that ends it: a later win gives ih (4), a
    // later loss gives iv (4), and with nothing after it three draws read iv.
    rivi("draws then win", "D D D RW", " 4 ih    ");
    rivi("three draws only", "D D D", " 3 iv    ");
    rivi("three losses", "RL RL RL RW", " 3 h    ");
    // An overtime or shootout loss among regular losses turns h into iv, home or away, as the next
    // rows show too.
    rivi("overtime loss in losses", "RL RL OL RW", " 3 iv    ");
    rivi("shootout loss at home", "SL RL RL RW", " 3 iv    ");
    rivi("shootout loss away", "SL@a RL RL RW", " 3 iv    ");
    rivi("overtime loss first", "OL RL RL", " 3 iv    ");
    // Inside an unbeaten run an overtime or shootout loss, home or away, does not break it: RW D
    // OL RW counts as 4.
    rivi("overtime loss inside an unbeaten run", "RW D OL RW RL", " 4 ih    ");
    rivi("away overtime loss inside an unbeaten run", "RW RW OL@a RW RW RL", " 5 ih    ");
    rivi("shootout loss inside an unbeaten run", "D SL@a RW D RL", " 4 ih    ");
    rivi("draws then loss", "D D D RL", " 4 iv    ");
    rivi("shootout win and overtime draw", "SW D DO", " 3 ih    ");
    rivi("wins home and away", "RW RW@a RW RW@a RW RW@a RW RW@a", " 8 v    ");
    rivi("twelve unbeaten", "D RW RW RW D RW RW RW OW RW RW RW RL", " 12 ih    ");
    // The practice loss is skipped, not counted as the end of the run, so the wins on both sides
    // of it join into 3.
    rivi("practice match skipped", "RW RL@p RW RW", " 3 v    ");
}

void TestMenestys::streakOfTheLatestMatches()
{
    QFETCH(QStringList, ottelut);
    QFETCH(QString, teksti);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 t = env.addTeam(l, QStringLiteral("Kärpät"));
    const qint16 o = env.addTeam(l, QStringLiteral("Ilves"));
    ottelut::kirjoita(env.db(), l, t, o, ottelut);
    // The fourth argument 1 selects the overall table; no limit argument is passed here.
    QCOMPARE(sarja::MuodostaMenestys(env.db(), l, t, 1), teksti);
}

void TestMenestys::homeAndAwayTablesCountTheirOwnMatches()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 t = env.addTeam(l, QStringLiteral("Kärpät"));
    const qint16 o = env.addTeam(l, QStringLiteral("Ilves"));
    // Read newest first, t's away matches are all RW and its home matches RL, RL, RL, then SL
    // three times, so only the split tables see a run.
    ottelut::kirjoita(env.db(), l, t, o, {"RW@a", "RL", "RW@a", "RL", "RW@a", "RL", "SL", "SL", "SL"});
    // Overall the results alternate between RW and RL, so no run of three forms.
    QCOMPARE(sarja::MuodostaMenestys(env.db(), l, t, 1), QString());
    // Table 2 counts only home matches: RL RL RL SL SL SL is a winless run of 6.
    QCOMPARE(sarja::MuodostaMenestys(env.db(), l, t, 2), QStringLiteral(" 6 iv    "));
    // Table 3 counts only away matches: three RW give a v run of 3.
    QCOMPARE(sarja::MuodostaMenestys(env.db(), l, t, 3), QStringLiteral(" 3 v    "));
    // The opponent's away matches are t's home games, seen as three regular and three shootout
    // wins: an unbeaten run of 6.
    QCOMPARE(sarja::MuodostaMenestys(env.db(), l, o, 3), QStringLiteral(" 6 ih    "));
}

void TestMenestys::otherLeaguesMatches()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 m = env.addLeague(QStringLiteral("Mestis"));
    const qint16 t = env.addTeam(l, QStringLiteral("Kärpät"));
    const qint16 o = env.addTeam(m, QStringLiteral("Jokerit"));
    // Three home wins over a team of another league, stored with each side's own league.
    for (int i = 0; i < 3; ++i)
        fixture::insertStoredMatch(env.db(), l, t, m, o, 3, 1, {true, false, false, false, true, false, false}, false,
                                   QStringLiteral("2026-01-0%1 18:30:00").arg(i + 1));
    // t is the home side of all three, so both its overall and home tables see them; o's away
    // table (3) sees the same three as losses.
    QCOMPARE(sarja::MuodostaMenestys(env.db(), l, t, 1), QStringLiteral(" 3 v    "));
    QCOMPARE(sarja::MuodostaMenestys(env.db(), l, t, 2), QStringLiteral(" 3 v    "));
    QCOMPARE(sarja::MuodostaMenestys(env.db(), m, o, 1), QStringLiteral(" 3 h    "));
    QCOMPARE(sarja::MuodostaMenestys(env.db(), m, o, 3), QStringLiteral(" 3 h    "));
    // Asked under a league id other than the one a team was stored with, no match is found and the
    // text is empty.
    QCOMPARE(sarja::MuodostaMenestys(env.db(), l, o, 3), QString());
    QCOMPARE(sarja::MuodostaMenestys(env.db(), m, t, 2), QString());
}

void TestMenestys::formTableLimitCapsTheStreak_data()
{
    QTest::addColumn<int>("raja");
    QTest::addColumn<QString>("teksti");
    // The limit caps the count: eight straight wins read 5 under limit 5. Limits 2 and 1 are under
    // the three-match minimum and leave the text empty, and 99 leaves all 8.
    QTest::newRow("N 5") << 5 << QStringLiteral(" 5 v    ");
    QTest::newRow("N 3") << 3 << QStringLiteral(" 3 v    ");
    QTest::newRow("N 2") << 2 << QString();
    QTest::newRow("N 1") << 1 << QString();
    QTest::newRow("N 99") << 99 << QStringLiteral(" 8 v    ");
}

void TestMenestys::formTableLimitCapsTheStreak()
{
    QFETCH(int, raja);
    QFETCH(QString, teksti);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 t = env.addTeam(l, QStringLiteral("Kärpät"));
    const qint16 o = env.addTeam(l, QStringLiteral("Ilves"));
    ottelut::kirjoita(env.db(), l, t, o, {"RW", "RW", "RW", "RW", "RW", "RW", "RW", "RW", "RL"});
    QCOMPARE(sarja::MuodostaMenestys(env.db(), l, t, 1, raja), teksti);
    // Without the fifth argument the same data gives the full run, so the cap comes only from the
    // passed limit.
    QCOMPARE(sarja::MuodostaMenestys(env.db(), l, t, 1), QStringLiteral(" 8 v    "));
}

void TestMenestys::sameTimeLaterStoredIsNewer()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 t = env.addTeam(l, QStringLiteral("Kärpät"));
    const qint16 o = env.addTeam(l, QStringLiteral("Ilves"));
    // All matches share one timestamp, so only the storing order can tell which is newest.
    const QString aika = QStringLiteral("2026-02-01 18:30:00");
    const QVariantList loss{false, true, false, true, false, false, false};
    const QVariantList win{true, false, false, false, true, false, false};
    // Three wins, then a loss stored later at the same moment: the loss is the newest match.
    for (int i = 0; i < 3; ++i)
        fixture::insertStoredMatch(env.db(), l, t, l, o, 3, 1, win, false, aika);
    fixture::insertStoredMatch(env.db(), l, t, l, o, 1, 3, loss, false, aika);
    // The loss stored last is the newest, so the run stops at once and the text is empty.
    QCOMPARE(sarja::MuodostaMenestys(env.db(), l, t, 1), QString());
    for (int i = 0; i < 3; ++i)
        fixture::insertStoredMatch(env.db(), l, t, l, o, 3, 1, win, false, aika);
    // The three wins stored after the loss now come first and end at it: a v run of 3.
    QCOMPARE(sarja::MuodostaMenestys(env.db(), l, t, 1), QStringLiteral(" 3 v    "));
}

void TestMenestys::longStreaks_data()
{
    QTest::addColumn<int>("voittoja");
    QTest::addColumn<int>("raja");
    QTest::addColumn<QString>("teksti");
    // Counts 31, 32 and 33 sit around the size the row names call a page; a limit of 0 in this
    // table means no limit argument is passed.
    QTest::newRow("one page") << 31 << 0 << QStringLiteral(" 31 v    ");
    QTest::newRow("a page exactly") << 32 << 0 << QStringLiteral(" 32 v    ");
    QTest::newRow("past a page") << 33 << 0 << QStringLiteral(" 33 v    ");
    QTest::newRow("three pages") << 70 << 0 << QStringLiteral(" 70 v    ");
    QTest::newRow("limit past a page") << 70 << 40 << QStringLiteral(" 40 v    ");
    QTest::newRow("limit 99") << 70 << 99 << QStringLiteral(" 70 v    ");
}

void TestMenestys::longStreaks()
{
    QFETCH(int, voittoja);
    QFETCH(int, raja);
    QFETCH(QString, teksti);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Liiga"));
    const qint16 t = env.addTeam(l, QStringLiteral("Kärpät"));
    const qint16 o = env.addTeam(l, QStringLiteral("Ilves"));
    QStringList ottelut;
    for (int i = 0; i < voittoja; ++i)
        ottelut << (i % 2 ? QStringLiteral("RW@a") : QStringLiteral("RW"));
    // These are older than the wins: the loss ends the run, and the two wins beyond it must not be
    // added.
    ottelut << QStringLiteral("RL") << QStringLiteral("RW") << QStringLiteral("RW");
    ottelut::kirjoita(env.db(), l, t, o, ottelut);
    QCOMPARE(raja ? sarja::MuodostaMenestys(env.db(), l, t, 1, raja) : sarja::MuodostaMenestys(env.db(), l, t, 1),
             teksti);
    // The loser's run of losses is as long.
    QCOMPARE(sarja::MuodostaMenestys(env.db(), l, o, 1), QStringLiteral(" %1 h    ").arg(voittoja));
}

QTEST_GUILESS_MAIN(TestMenestys)
#include "tst_menestys.moc"
