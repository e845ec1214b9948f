/*
 * Tests the deletion of stored matches: PoistaOttelu takes one match off both teams' Tiedot rows
 * and removes it, while PoistaLiiganOttelut and PoistaJoukkueenOttelut do the same for every match
 * of a league or a team. Each test builds a fresh fixture::Environment with leagues and teams.
 * Matches get there either through TallennaOttelu or as stored rows with chosen flags, and
 * counters are often first set to a baseline. The tests then compare per-counter changes,
 * whole-table dumps, or the set deletion against a match-by-match run that is rolled back first.
 * Failure cases check the error text and that every dump and the unit depth are unchanged.
 */
#include "support/Failure.h"
#include "support/Fixture.h"
#include "support/StatsRows.h"
#include "support/StoredMatch.h"

#include "ottelut/OttelunTallennus.h"
#include "ottelut/OttelunPoisto.h"

#include <QRandomGenerator>
#include <QTest>

using fixture::failureOf;
using ottelut::OttelunTiedot;
using ottelut::PoistaOttelu;
using ottelut::SaveOutcome;
using ottelut::TallennaOttelu;

// Registers SaveOutcome with Qt's meta-type system so that values of it can be held in a QVariant.
Q_DECLARE_METATYPE(ottelut::SaveOutcome)

namespace {

// Five distinct values, so the points column of each expected delta shows which outcome was
// reversed: the data below take 7 off for a regulation win, 1 for a regulation loss, 3 for a draw,
// 5 for an overtime or shootout win and 2 for the loss.
const Pisteet kPisteet{7, 3, 1, 5, 2};

// Every counter of every row at 100, so that a subtraction shows as a difference.
void setBaseline(db::Connection& c)
{
    // One UPDATE with no WHERE sets every counter column of every row present at the call; rows
    // added afterwards keep whatever the table gives them.
    QStringList sets;
    for (int i = 0; i < ottelut::kCounterCount; ++i)
        sets << ottelut::counterColumn(i) + QStringLiteral(" = 100");
    c.execute(QStringLiteral("UPDATE Tiedot SET ") + sets.join(QStringLiteral(", ")));
}

// Puts both sides in the same league with a fixed kickoff time and hands back the id
// fixture::insertStoredMatch returns, which the tests use as the Peli_Id.
qint32 insertStoredMatch(db::Connection& c, qint16 league, qint16 home, qint16 away, int H, int A,
                         const QVariantList& flags, bool practice)
{
    return fixture::insertStoredMatch(c, league, home, league, away, H, A, flags, practice,
                                      QStringLiteral("2026-03-01 18:30:00"));
}

// Every Tiedot row in key order, and the matches still stored.
QStringList tiedotAndMatches(db::Connection& c)
{
    QStringList cols;
    for (int i = 0; i < ottelut::kCounterCount; ++i)
        cols << ottelut::counterColumn(i);
    QStringList out;
    for (const auto& row :
         c.query(QStringLiteral("SELECT Joukkuelista_Id, Joukkue_Id, ") + cols.join(QStringLiteral(", ")) +
                 QStringLiteral(" FROM Tiedot ORDER BY Joukkuelista_Id, Joukkue_Id"))
             .rows) {
        QStringList v;
        for (const QVariant& x : row)
            v << (x.isNull() ? QStringLiteral("null") : x.toString());
        out << v.join(QLatin1Char(' '));
    }
    QStringList ids;
    for (const auto& row : c.query(QStringLiteral("SELECT Peli_Id FROM Ottelut ORDER BY Peli_Id")).rows)
        ids << row.value(0).toString();
    // The last line lists the remaining Peli_Ids, so one comparison catches both wrong counters
    // and a match removed or left behind.
    out << QStringLiteral("matches: ") + ids.join(QLatin1Char(' '));
    return out;
}

// Two leagues whose teams also meet across them, and a few hundred stored matches of every kind:
// random goals and flags (some without a value, some disagreeing with the goals), practice matches.
// The match table's indexes as the database defines them.
QStringList indexes(db::Connection& c)
{
    QStringList out;
    // Compares each index by name and definition text, so an index that is missing, renamed or
    // recreated differently changes the list.
    for (const auto& r : c.query(QStringLiteral("SELECT name || ': ' || sql FROM sqlite_master WHERE type = 'index' "
                                                "AND tbl_name = 'Ottelut' ORDER BY name"))
                             .rows)
        out << r.value(0).toString();
    return out;
}

// A fixed seed gives the same leagues, teams and matches on every run, which lets the set-deletion
// tests compare exact dumps. A has 8 teams and B has 4. The baseline is set before any match is
// inserted, so every row starts at 100.
struct RandomLeagues {
    qint16 a = 0, b = 0;
    QList<qint16> teamsA, teamsB;
    explicit RandomLeagues(fixture::Environment& env, quint32 seed)
    {
        a = env.addLeague(QStringLiteral("A-sarja"));
        b = env.addLeague(QStringLiteral("B-sarja"));
        for (int i = 1; i <= 8; ++i)
            teamsA << env.addTeam(a, QStringLiteral("A%1").arg(i));
        for (int i = 1; i <= 4; ++i)
            teamsB << env.addTeam(b, QStringLiteral("B%1").arg(i));
        setBaseline(env.db());
        QRandomGenerator rng(seed);
        // k runs 0..9, so about 1 flag in 10 has no value, 4 in 10 are -1 and 5 in 10 are 0,
        // independent of the goals drawn.
        const auto flag = [&rng] {
            const int k = int(rng.bounded(10));
            return k == 0 ? QVariant() : QVariant(k < 5 ? -1 : 0);
        };
        for (int i = 0; i < 300; ++i) {
            // Each side comes from league A with probability 4 in 5, so many matches cross leagues
            // and belong to both A's and B's sets.
            const bool homeInA = rng.bounded(5) != 0, awayInA = rng.bounded(5) != 0;
            const qint16 hl = homeInA ? a : b, al = awayInA ? a : b;
            const QList<qint16>& ht = homeInA ? teamsA : teamsB;
            const QList<qint16>& at = awayInA ? teamsA : teamsB;
            QVariantList flags;
            for (int f = 0; f < 7; ++f)
                flags << flag();
            // Each team is picked independently, so a match may have the same team on both sides.
            // bounded(0, 7) gives goals 0..6, and 1 match in 8 is a practice match.
            fixture::insertStoredMatch(env.db(), hl, ht[int(rng.bounded(ht.size()))], al,
                                       at[int(rng.bounded(at.size()))], int(rng.bounded(0, 7)), int(rng.bounded(0, 7)),
                                       flags, rng.bounded(8) == 0, QStringLiteral("2026-03-01 18:30:00"));
        }
    }
};

} // namespace

class TestOttelunPoisto : public QObject {
    Q_OBJECT
private slots:
    void reversalByStoredFlags_data();
    void reversalByStoredFlags();
    void saveThenDeleteRestores_data();
    void saveThenDeleteRestores();
    void pointsInForceAtDeletion();
    void eachSideUsesTheMatchsLeague();
    void sameTeamOnBothSides();
    void missingMatchThrows();
    void missingStatisticsRowRollsBack_data();
    void missingStatisticsRowRollsBack();
    void practiceMatchNeedsNoStatisticsRow();
    void setDeletionEqualsMatchByMatch_data();
    void setDeletionEqualsMatchByMatch();
    void setDeletionFailureChangesNothing_data();
    void setDeletionFailureChangesNothing();
};

void TestOttelunPoisto::reversalByStoredFlags_data()
{
    // H and A are the home and away goals stored with the match.
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("A");
    // Kotivoitto Vierasvoitto Tasapeli Kotihavio Vierashavio Jatkoaika Rankkarikisa; QVariant() is no value
    QTest::addColumn<QVariantList>("flags");
    QTest::addColumn<bool>("harjoitusottelu");
    // what the deletion takes off each row: totals | home twins | away twins
    QTest::addColumn<QString>("homeChange");
    QTest::addColumn<QString>("awayChange");
    // Traced: a 4-2 regulation win takes 1 game, 7 points, 1 from the third column, 4 goals for
    // and 2 against off the home team's totals and home block only. The away team loses 1 game, 1
    // point, 1 from the fifth column and goals 2/4 from its totals and away block.
    QTest::newRow("home regulation win")
        << 4 << 2
        << QVariantList{QVariant(-1), QVariant(0), QVariant(0), QVariant(0), QVariant(-1), QVariant(0), QVariant(0)}
        << false << QStringLiteral("-1 -7 -1 0 0 -4 -2 0 0 0 | -1 -7 -1 0 0 -4 -2 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -1 0 0 -1 -2 -4 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | -1 -1 0 0 -1 -2 -4 0 0 0");
    QTest::newRow("away regulation win")
        << 1 << 3
        << QVariantList{QVariant(0), QVariant(-1), QVariant(0), QVariant(-1), QVariant(0), QVariant(0), QVariant(0)}
        << false << QStringLiteral("-1 -1 0 0 -1 -1 -3 0 0 0 | -1 -1 0 0 -1 -1 -3 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -7 -1 0 0 -3 -1 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | -1 -7 -1 0 0 -3 -1 0 0 0");
    QTest::newRow("home overtime win")
        << 3 << 2
        << QVariantList{QVariant(-1), QVariant(0), QVariant(0), QVariant(0), QVariant(-1), QVariant(-1), QVariant(0)}
        << false << QStringLiteral("-1 -5 0 -1 0 -3 -2 0 -1 0 | -1 -5 0 -1 0 -3 -2 0 -1 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -2 0 -1 0 -2 -3 0 0 -1 | 0 0 0 0 0 0 0 0 0 0 | -1 -2 0 -1 0 -2 -3 0 0 -1");
    QTest::newRow("away overtime win")
        << 2 << 3
        << QVariantList{QVariant(0), QVariant(-1), QVariant(0), QVariant(-1), QVariant(0), QVariant(-1), QVariant(0)}
        << false << QStringLiteral("-1 -2 0 -1 0 -2 -3 0 0 -1 | -1 -2 0 -1 0 -2 -3 0 0 -1 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -5 0 -1 0 -3 -2 0 -1 0 | 0 0 0 0 0 0 0 0 0 0 | -1 -5 0 -1 0 -3 -2 0 -1 0");
    QTest::newRow("home shootout win")
        << 4 << 3
        << QVariantList{QVariant(-1), QVariant(0), QVariant(0), QVariant(0), QVariant(-1), QVariant(0), QVariant(-1)}
        << false << QStringLiteral("-1 -5 0 -1 0 -4 -3 0 -1 0 | -1 -5 0 -1 0 -4 -3 0 -1 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -2 0 -1 0 -3 -4 0 0 -1 | 0 0 0 0 0 0 0 0 0 0 | -1 -2 0 -1 0 -3 -4 0 0 -1");
    QTest::newRow("away shootout win")
        << 2 << 3
        << QVariantList{QVariant(0), QVariant(-1), QVariant(0), QVariant(-1), QVariant(0), QVariant(0), QVariant(-1)}
        << false << QStringLiteral("-1 -2 0 -1 0 -2 -3 0 0 -1 | -1 -2 0 -1 0 -2 -3 0 0 -1 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -5 0 -1 0 -3 -2 0 -1 0 | 0 0 0 0 0 0 0 0 0 0 | -1 -5 0 -1 0 -3 -2 0 -1 0");
    // A 1-0 overtime win still takes the shut-out column (eighth) off the winner, besides the
    // overtime columns (fourth and ninth or tenth).
    QTest::newRow("1-0 overtime win takes a shut-out")
        << 1 << 0
        << QVariantList{QVariant(-1), QVariant(0), QVariant(0), QVariant(0), QVariant(-1), QVariant(-1), QVariant(0)}
        << false << QStringLiteral("-1 -5 0 -1 0 -1 0 -1 -1 0 | -1 -5 0 -1 0 -1 0 -1 -1 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -2 0 -1 0 0 -1 0 0 -1 | 0 0 0 0 0 0 0 0 0 0 | -1 -2 0 -1 0 0 -1 0 0 -1");
    QTest::newRow("0-1 shootout win takes a shut-out")
        << 0 << 1
        << QVariantList{QVariant(0), QVariant(-1), QVariant(0), QVariant(-1), QVariant(0), QVariant(0), QVariant(-1)}
        << false << QStringLiteral("-1 -2 0 -1 0 0 -1 0 0 -1 | -1 -2 0 -1 0 0 -1 0 0 -1 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -5 0 -1 0 -1 0 -1 -1 0 | 0 0 0 0 0 0 0 0 0 0 | -1 -5 0 -1 0 -1 0 -1 -1 0");
    QTest::newRow("draw") << 2 << 2 << QVariantList{QVariant(0), QVariant(0), QVariant(-1), QVariant(0),
                                                    QVariant(0), QVariant(0), QVariant(0)}
                          << false
                          << QStringLiteral("-1 -3 0 -1 0 -2 -2 0 0 0 | -1 -3 0 -1 0 -2 -2 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
                          << QStringLiteral(
                                 "-1 -3 0 -1 0 -2 -2 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | -1 -3 0 -1 0 -2 -2 0 0 0");
    QTest::newRow("goalless draw")
        << 0 << 0
        << QVariantList{QVariant(0), QVariant(0), QVariant(-1), QVariant(0), QVariant(0), QVariant(0), QVariant(0)}
        << false << QStringLiteral("-1 -3 0 -1 0 0 0 -1 0 0 | -1 -3 0 -1 0 0 0 -1 0 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -3 0 -1 0 0 0 -1 0 0 | 0 0 0 0 0 0 0 0 0 0 | -1 -3 0 -1 0 0 0 -1 0 0");
    // Jatkoaika set on a drawn match changes nothing: the expected deltas are those of the plain
    // 2-2 draw.
    QTest::newRow("draw marked as overtime is a plain draw")
        << 2 << 2
        << QVariantList{QVariant(0), QVariant(0), QVariant(-1), QVariant(0), QVariant(0), QVariant(-1), QVariant(0)}
        << false << QStringLiteral("-1 -3 0 -1 0 -2 -2 0 0 0 | -1 -3 0 -1 0 -2 -2 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -3 0 -1 0 -2 -2 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | -1 -3 0 -1 0 -2 -2 0 0 0");
    QTest::newRow("home shut-out")
        << 2 << 0
        << QVariantList{QVariant(-1), QVariant(0), QVariant(0), QVariant(0), QVariant(-1), QVariant(0), QVariant(0)}
        << false << QStringLiteral("-1 -7 -1 0 0 -2 0 -1 0 0 | -1 -7 -1 0 0 -2 0 -1 0 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -1 0 0 -1 0 -2 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | -1 -1 0 0 -1 0 -2 0 0 0");
    QTest::newRow("away shut-out")
        << 0 << 3
        << QVariantList{QVariant(0), QVariant(-1), QVariant(0), QVariant(-1), QVariant(0), QVariant(0), QVariant(0)}
        << false << QStringLiteral("-1 -1 0 0 -1 0 -3 0 0 0 | -1 -1 0 0 -1 0 -3 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -7 -1 0 0 -3 0 -1 0 0 | 0 0 0 0 0 0 0 0 0 0 | -1 -7 -1 0 0 -3 0 -1 0 0");
    // A practice match takes nothing off either row, even with win flags stored.
    QTest::newRow("practice match") << 5 << 1 << QVariantList{QVariant(-1), QVariant(0), QVariant(0), QVariant(0),
                                                              QVariant(-1), QVariant(0), QVariant(0)}
                                    << true
                                    << QStringLiteral("0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
                                    << QStringLiteral(
                                           "0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0");
    // With no flag holding a value, only the game count and the goals come off, and no points or
    // result columns.
    QTest::newRow("every flag without a value")
        << 3 << 1 << QVariantList{QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}
        << false << QStringLiteral("-1 0 0 0 0 -3 -1 0 0 0 | -1 0 0 0 0 -3 -1 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 0 0 0 0 -1 -3 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | -1 0 0 0 0 -1 -3 0 0 0");
    // Without a value in Tasapeli the home side keeps its win and points, yet the away side's loss
    // and one point still come off.
    QTest::newRow("home win with Tasapeli without a value")
        << 4 << 2
        << QVariantList{QVariant(-1), QVariant(0), QVariant(), QVariant(0), QVariant(-1), QVariant(0), QVariant(0)}
        << false << QStringLiteral("-1 0 0 0 0 -4 -2 0 0 0 | -1 0 0 0 0 -4 -2 0 0 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -1 0 0 -1 -2 -4 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | -1 -1 0 0 -1 -2 -4 0 0 0");
    // Rankkarikisa alone is enough for the overtime reversal: the deltas equal those of the home
    // overtime win above.
    QTest::newRow("overtime win with Jatkoaika without a value")
        << 3 << 2
        << QVariantList{QVariant(-1), QVariant(0), QVariant(0), QVariant(0), QVariant(-1), QVariant(), QVariant(-1)}
        << false << QStringLiteral("-1 -5 0 -1 0 -3 -2 0 -1 0 | -1 -5 0 -1 0 -3 -2 0 -1 0 | 0 0 0 0 0 0 0 0 0 0")
        << QStringLiteral("-1 -2 0 -1 0 -2 -3 0 0 -1 | 0 0 0 0 0 0 0 0 0 0 | -1 -2 0 -1 0 -2 -3 0 0 -1");
}

void TestOttelunPoisto::reversalByStoredFlags()
{
    QFETCH(int, H);
    QFETCH(int, A);
    QFETCH(QVariantList, flags);
    QFETCH(bool, harjoitusottelu);
    QFETCH(QString, homeChange);
    QFETCH(QString, awayChange);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 koti = env.addTeam(l, QStringLiteral("Kärpät"));
    const qint16 vieras = env.addTeam(l, QStringLiteral("Ässät"));
    setBaseline(env.db());
    // Stored directly rather than through TallennaOttelu, so the deletion must work only from the
    // flags and goals in the row, however odd they are.
    const qint32 id = insertStoredMatch(env.db(), l, koti, vieras, H, A, flags, harjoitusottelu);
    // A second match between the same teams checks that only the chosen Peli_Id is removed and
    // that its rows are not taken from the other match.
    const qint32 other = insertStoredMatch(env.db(), l, vieras, koti, 1, 0, {-1, 0, 0, 0, -1, 0, 0}, false);
    // Snapshots after both inserts, so deltaText measures the deletion alone.
    const auto kotiBefore = statsrows::counters(env.db(), l, koti);
    const auto vierasBefore = statsrows::counters(env.db(), l, vieras);

    PoistaOttelu(env.db(), id, kPisteet);

    QCOMPARE(statsrows::deltaText(kotiBefore, statsrows::counters(env.db(), l, koti)), homeChange);
    QCOMPARE(statsrows::deltaText(vierasBefore, statsrows::counters(env.db(), l, vieras)), awayChange);
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Ottelut WHERE Peli_Id = ?"), {id}), 0);
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Ottelut WHERE Peli_Id = ?"), {other}), 1);
    // After success, no unit of work is left open on the connection.
    QCOMPARE(env.db().unitDepth(), 0);
}

void TestOttelunPoisto::saveThenDeleteRestores_data()
{
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("A");
    QTest::addColumn<bool>("pbKotiJatkovoitto");
    QTest::addColumn<bool>("pbRankkarikisa");
    QTest::addColumn<bool>("harjoitusottelu");
    QTest::newRow("home regulation win") << 5 << 2 << false << false << false;
    QTest::newRow("away regulation shut-out") << 0 << 2 << false << false << false;
    QTest::newRow("home overtime shut-out") << 1 << 0 << true << false << false;
    QTest::newRow("away shootout win") << 3 << 4 << false << true << false;
    QTest::newRow("goalless draw") << 0 << 0 << false << false << false;
    QTest::newRow("draw marked as shootout") << 3 << 3 << false << true << false;
    QTest::newRow("practice match") << 2 << 1 << false << false << true;
}

// Saving and then deleting must leave Tiedot exactly as it was, across outcomes, a drawn score
// marked as a shootout and a practice match.
void TestOttelunPoisto::saveThenDeleteRestores()
{
    QFETCH(int, H);
    QFETCH(int, A);
    QFETCH(bool, pbKotiJatkovoitto);
    QFETCH(bool, pbRankkarikisa);
    QFETCH(bool, harjoitusottelu);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Mestis"));
    const qint16 koti = env.addTeam(l, QStringLiteral("Hermes"));
    const qint16 vieras = env.addTeam(l, QStringLiteral("Kiekko-Espoo"));
    setBaseline(env.db());
    // The dump is taken after the baseline and before the save, so every counter the save adds
    // must come back off.
    const QStringList tiedotBefore = statsrows::tableDump(env.db(), QStringLiteral("Tiedot"));
    OttelunTiedot t = statsrows::entry(l, koti, vieras, qint16(H), qint16(A));
    t.pbKotiJatkovoitto = pbKotiJatkovoitto;
    t.pbRankkarikisa = pbRankkarikisa;
    t.harjoitusottelu = harjoitusottelu;

    const auto r = TallennaOttelu(env.db(), t, kPisteet);
    QCOMPARE(r.outcome, SaveOutcome::Written);
    PoistaOttelu(env.db(), r.peliId, kPisteet);

    QCOMPARE(statsrows::tableDump(env.db(), QStringLiteral("Tiedot")), tiedotBefore);
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Ottelut")), 0);
}

// The points subtracted are the ones passed at deletion, not the ones in force when the match was
// saved.
void TestOttelunPoisto::pointsInForceAtDeletion()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 koti = env.addTeam(l, QStringLiteral("Tappara"));
    const qint16 vieras = env.addTeam(l, QStringLiteral("Ilves"));
    const auto r = TallennaOttelu(env.db(), statsrows::entry(l, koti, vieras, 3, 1), env.bas.pisteet());
    QCOMPARE(r.outcome, SaveOutcome::Written);
    // Changes only the win value between save and delete, and the rows start from the table
    // default with no baseline.
    env.bas.giVoittopisteet = 3;

    PoistaOttelu(env.db(), r.peliId, env.bas.pisteet());

    // The home points end at -1: the deletion took off 3 for the win, one more than the save had
    // added, while the loser's row returns to zero.
    QCOMPARE(statsrows::rowText(env.db(), l, koti),
             QStringLiteral("0 -1 0 0 0 0 0 0 0 0 | 0 -1 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0"));
    QCOMPARE(statsrows::rowText(env.db(), l, vieras),
             QStringLiteral("0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0"));
}

// Home and away are in different leagues, and each side's counters must come off the row of the
// league the match stored for that side.
void TestOttelunPoisto::eachSideUsesTheMatchsLeague()
{
    fixture::Environment env;
    const qint16 liiga = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"));
    const qint16 jukurit = env.addTeam(liiga, QStringLiteral("Jukurit"));
    const qint16 imatra = env.addTeam(mestis, QStringLiteral("Imatran Ketterä"));
    // Decoy rows for the opposite league of each team must stay at 100, so a deletion using the
    // wrong league would show.
    env.db().execute(QStringLiteral("INSERT INTO Tiedot (Joukkuelista_Id, Joukkue_Id) VALUES (?, ?), (?, ?)"),
                     {mestis, jukurit, liiga, imatra});
    OttelunTiedot t = statsrows::entry(liiga, jukurit, imatra, 1, 2);
    // Sets the away side's league apart from the home side's league, which is taken from the
    // entry.
    t.miVierasLiiga = mestis;
    const auto r = TallennaOttelu(env.db(), t, kPisteet);
    QCOMPARE(r.outcome, SaveOutcome::Written);
    // The baseline comes after the save, so the expected rows show exactly what the deletion
    // subtracts from 100.
    setBaseline(env.db());
    // Where the teams play now plays no part: the match row names the rows to take it from.
    env.db().execute(QStringLiteral("UPDATE Joukkueet SET Joukkuelista_Id = ?"), {mestis});

    PoistaOttelu(env.db(), r.peliId, kPisteet);

    // Jukurit lost 1-2 at home: 1 game, 1 point, 1 loss, 1 goal for and 2 against come off its
    // totals and home block. Imatra won away, losing 7 points, 1 win and goals 2/1 from totals and
    // away block.
    QCOMPARE(
        statsrows::rowText(env.db(), liiga, jukurit),
        QStringLiteral(
            "99 99 100 100 99 99 98 100 100 100 | 99 99 100 100 99 99 98 100 100 100 | 100 100 100 100 100 100 100 100 100 100"));
    QCOMPARE(
        statsrows::rowText(env.db(), mestis, imatra),
        QStringLiteral(
            "99 93 99 100 100 98 99 100 100 100 | 100 100 100 100 100 100 100 100 100 100 | 99 93 99 100 100 98 99 100 100 100"));
    QCOMPARE(
        statsrows::rowText(env.db(), mestis, jukurit),
        QStringLiteral(
            "100 100 100 100 100 100 100 100 100 100 | 100 100 100 100 100 100 100 100 100 100 | 100 100 100 100 100 100 100 100 100 100"));
    QCOMPARE(
        statsrows::rowText(env.db(), liiga, imatra),
        QStringLiteral(
            "100 100 100 100 100 100 100 100 100 100 | 100 100 100 100 100 100 100 100 100 100 | 100 100 100 100 100 100 100 100 100 100"));
}

// With one team on both sides, its row takes both the home and the away share, and deletion must
// take both off again.
void TestOttelunPoisto::sameTeamOnBothSides()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("Harjoitussarja"));
    const qint16 j = env.addTeam(l, QStringLiteral("HIFK"));
    const auto r = TallennaOttelu(env.db(), statsrows::entry(l, j, j, 4, 4), kPisteet);
    QCOMPARE(r.outcome, SaveOutcome::Written);
    // After the 4-4 save: 2 games and 6 points in the totals, with one draw's worth (1 game, 3
    // points, 4 goals each way) in each of the home and away blocks.
    QCOMPARE(statsrows::rowText(env.db(), l, j),
             QStringLiteral("2 6 0 2 0 8 8 0 0 0 | 1 3 0 1 0 4 4 0 0 0 | 1 3 0 1 0 4 4 0 0 0"));

    PoistaOttelu(env.db(), r.peliId, kPisteet);

    QCOMPARE(statsrows::rowText(env.db(), l, j),
             QStringLiteral("0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 0 0 0 0 0 0"));
}

void TestOttelunPoisto::missingMatchThrows()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 koti = env.addTeam(l, QStringLiteral("Sport"));
    const qint16 vieras = env.addTeam(l, QStringLiteral("KooKoo"));
    QCOMPARE(TallennaOttelu(env.db(), statsrows::entry(l, koti, vieras, 2, 3), kPisteet).outcome, SaveOutcome::Written);
    const QStringList before = statsrows::databaseDump(env.db());

    // 999 names no stored match here. The call must fail with this text, and failureOf returns the
    // message of what was thrown.
    QCOMPARE(failureOf([&] { PoistaOttelu(env.db(), 999, kPisteet); }),
             QStringLiteral("Ottelua ei löytynyt (Peli_Id 999)."));

    // A failed lookup writes nothing anywhere in the database and leaves no unit open.
    QCOMPARE(statsrows::databaseDump(env.db()), before);
    QCOMPARE(env.db().unitDepth(), 0);
}

void TestOttelunPoisto::missingStatisticsRowRollsBack_data()
{
    QTest::addColumn<bool>("awayMissing");
    QTest::addColumn<QString>("description");
    // The expected message names the league and team of whichever row was removed, home or away.
    QTest::newRow("away team's row missing")
        << true << QStringLiteral("Joukkueen tilastoriviä ei löytynyt (liiga 1, joukkue 2).");
    QTest::newRow("home team's row missing")
        << false << QStringLiteral("Joukkueen tilastoriviä ei löytynyt (liiga 1, joukkue 1).");
}

void TestOttelunPoisto::missingStatisticsRowRollsBack()
{
    QFETCH(bool, awayMissing);
    QFETCH(QString, description);
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 koti = env.addTeam(l, QStringLiteral("Pelicans"));
    const qint16 vieras = env.addTeam(l, QStringLiteral("Lukko"));
    const auto r = TallennaOttelu(env.db(), statsrows::entry(l, koti, vieras, 2, 0), kPisteet);
    QCOMPARE(r.outcome, SaveOutcome::Written);
    // Removes one side's row after a normal save, so the deletion meets it partway through.
    env.db().execute(QStringLiteral("DELETE FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                     {l, awayMissing ? vieras : koti});
    const QStringList before = statsrows::databaseDump(env.db());

    QCOMPARE(failureOf([&] { PoistaOttelu(env.db(), r.peliId, kPisteet); }), description);

    // The whole database must match the dump: the match stays, and the other team's row keeps its
    // counters even if it was processed before the missing one.
    QCOMPARE(statsrows::databaseDump(env.db()), before);
    QCOMPARE(env.db().unitDepth(), 0);
}

void TestOttelunPoisto::practiceMatchNeedsNoStatisticsRow()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 koti = env.addTeam(l, QStringLiteral("JYP"));
    const qint16 vieras = env.addTeam(l, QStringLiteral("HPK"));
    OttelunTiedot t = statsrows::entry(l, koti, vieras, 6, 1);
    t.harjoitusottelu = true;
    const auto r = TallennaOttelu(env.db(), t, kPisteet);
    QCOMPARE(r.outcome, SaveOutcome::Written);
    // With every statistics row gone, only the practice flag can let the deletion succeed.
    env.db().execute(QStringLiteral("DELETE FROM Tiedot"));

    PoistaOttelu(env.db(), r.peliId, kPisteet);

    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Ottelut")), 0);
}

void TestOttelunPoisto::setDeletionEqualsMatchByMatch_data()
{
    QTest::addColumn<bool>("league");
    QTest::addColumn<int>("index"); // which league, or which team of league A
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("alone"); // the other matches are taken out first: the set is every match
    QTest::newRow("league A") << true << 0 << 11u << false;
    QTest::newRow("league B, whose teams also play in A's matches") << true << 1 << 12u << false;
    QTest::newRow("a team of A") << false << 3 << 13u << false;
    QTest::newRow("another team of A") << false << 0 << 14u << false;
    QTest::newRow("league A, every stored match") << true << 0 << 15u << true;
    QTest::newRow("league B, every stored match") << true << 1 << 16u << true;
    QTest::newRow("a team of A, every stored match") << false << 2 << 17u << true;
}

void TestOttelunPoisto::setDeletionEqualsMatchByMatch()
{
    QFETCH(bool, league);
    QFETCH(int, index);
    QFETCH(quint32, seed);
    QFETCH(bool, alone);
    fixture::Environment env;
    RandomLeagues l(env, seed);
    db::Connection& c = env.db();
    // The same id is bound twice below, once for each side of the filter.
    const qint32 id = league ? (index == 0 ? l.a : l.b) : l.teamsA[index];
    const QString ehto = league ? QStringLiteral("Kotijoukkuelista_Id = ? OR Vierasjoukkuelista_Id = ?")
                                : QStringLiteral("Kotijoukkue_Id = ? OR Vierasjoukkue_Id = ?");
    // Clearing the other matches one at a time first makes the set deletion below remove every
    // stored match.
    if (alone) {
        const auto muut = c.query(QStringLiteral("SELECT Peli_Id FROM Ottelut WHERE NOT (") + ehto +
                                      QStringLiteral(") ORDER BY Peli_Id"),
                                  {id, id});
        QVERIFY(!muut.rows.isEmpty());
        for (const auto& r : muut.rows)
            PoistaOttelu(c, qint32(r.value(0).toLongLong()), kPisteet);
    }
    // sqlite_sequence holds the highest id AUTOINCREMENT has handed out for Ottelut.
    const QString sarja = QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'Ottelut'");
    const qint64 viimeinen = env.count(sarja);

    // The match-by-match path, rolled back afterwards so that the set path starts from the same rows.
    c.beginUnit();
    const auto ids = c.query(
        QStringLiteral("SELECT Peli_Id FROM Ottelut WHERE ") + ehto + QStringLiteral(" ORDER BY Peli_Id"), {id, id});
    for (const auto& r : ids.rows)
        PoistaOttelu(c, qint32(r.value(0).toLongLong()), kPisteet);
    const QStringList yksitellen = tiedotAndMatches(c);
    // Undoes the match-by-match deletions, so the set path starts from the same rows and the same
    // sequence value.
    c.rollbackUnit();
    const QStringList alussa = tiedotAndMatches(c);
    const QStringList indeksit = indexes(c);
    // The match table is expected to hold exactly three indexes before the set deletion.
    QCOMPARE(indeksit.size(), 3);

    const qint64 n =
        league ? ottelut::PoistaLiiganOttelut(c, id, kPisteet) : ottelut::PoistaJoukkueenOttelut(c, id, kPisteet);
    // The set deletion reports one match per row the filter found, the same count the
    // match-by-match path removed.
    QCOMPARE(n, qint64(ids.rows.size()));
    // Guards against a seed whose set is too small to exercise the comparison.
    QVERIFY(n > 10);
    // Checks that the match-by-match path changed something, so the equality below cannot pass on
    // untouched data.
    QVERIFY(yksitellen != alussa);
    QCOMPARE(tiedotAndMatches(c), yksitellen);
    // Ottelut is empty afterwards exactly in the cases where the other matches were taken out
    // first.
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Ottelut")) == 0, alone);
    // The next match is numbered on from the last one ever stored, not from the matches left.
    QCOMPARE(env.count(sarja), viimeinen);
    // Whichever way the rows went, the indexes stand as defined and agree with the table.
    QCOMPARE(indexes(c), indeksit);
    QCOMPARE(c.scalar(QStringLiteral("PRAGMA integrity_check")).toText(), QStringLiteral("ok"));
}

void TestOttelunPoisto::setDeletionFailureChangesNothing_data()
{
    QTest::addColumn<QString>("damage");
    // Each statement breaks the random data so that a deletion for league A fails at a different
    // step: a missing statistics row, a goal without a value, or a DELETE refused by a trigger.
    QTest::newRow("a statistics row missing") << QStringLiteral(
        "DELETE FROM Tiedot WHERE Joukkue_Id = (SELECT max(Kotijoukkue_Id) FROM Ottelut WHERE Harjoitusottelu = 0)");
    QTest::newRow("goals without a value") << QStringLiteral(
        "UPDATE Ottelut SET Vierasmaalit = NULL WHERE Peli_Id = (SELECT max(Peli_Id) FROM Ottelut WHERE Harjoitusottelu = 0)");
    // Fails the DELETE itself, after the indexes of a league that holds most matches are set aside.
    QTest::newRow("the engine refuses the deletion") << QStringLiteral(
        "CREATE TRIGGER Kielto BEFORE DELETE ON Ottelut WHEN old.Peli_Id = (SELECT max(Peli_Id) FROM Ottelut) "
        "BEGIN SELECT RAISE(ABORT, 'kielletty'); END");
}

void TestOttelunPoisto::setDeletionFailureChangesNothing()
{
    QFETCH(QString, damage);
    fixture::Environment env;
    // A fixed seed keeps the damaged rows the same on every run.
    RandomLeagues l(env, 21);
    db::Connection& c = env.db();
    c.execute(damage);
    const QStringList alussa = tiedotAndMatches(c);
    const QStringList indeksit = indexes(c);
    // The failure must surface as db::DbError, and nothing below may differ from the snapshot
    // taken before the call.
    QVERIFY_THROWS_EXCEPTION(db::DbError, ottelut::PoistaLiiganOttelut(c, l.a, kPisteet));
    QCOMPARE(tiedotAndMatches(c), alussa);
    QCOMPARE(indexes(c), indeksit);
    // After the failure, no unit of work is left open.
    QCOMPARE(c.unitDepth(), 0);
}

// Generates a main that runs every private slot with a non-GUI application object.
QTEST_GUILESS_MAIN(TestOttelunPoisto)
#include "tst_ottelun_poisto.moc"
