/*
 * Checks that the per-team counter rows in Tiedot stay equal to what the stored matches add up to.
 * The first test runs 120 rounds of random saves and deletions in this process, applying the same
 * deltas to an in-memory model. After each round it compares the table with that model, with a
 * rebuild from Ottelut that leaves points out, and with the row identities. The second test starts
 * the SAVE_LOOP child six times against one database and kills it during its work. It then checks
 * the ids the child reported on stdout against what is stored, and checks that every row equals a
 * full rebuild.
 */
#include "support/Fixture.h"
#include "support/StatsRows.h"

#include "ottelut/OttelunTallennus.h"
#include "ottelut/Tilastokirjaus.h"
#include "ottelut/OttelunPoisto.h"

#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QThread>

#include <functional>

using ottelut::Counter;
using ottelut::OttelunTiedot;
using ottelut::RowDeltas;
using ottelut::SaveOutcome;

Q_DECLARE_METATYPE(ottelut::SaveOutcome)

namespace {

using Key = QPair<qint32, qint32>; // league, team
using Rows = QMap<Key, RowDeltas>;

// Column i of this list is counter i, so after the two key columns in databaseRows, counter i is
// read from result column i + 2.
QString countersSelect()
{
    QStringList cols;
    for (int i = 0; i < ottelut::kCounterCount; ++i)
        cols << ottelut::counterColumn(i);
    return cols.join(QStringLiteral(", "));
}

Rows databaseRows(db::Connection& c)
{
    const auto rs = c.query(QStringLiteral("SELECT Joukkuelista_Id, Joukkue_Id, ") + countersSelect() +
                            QStringLiteral(" FROM Tiedot"));
    Rows out;
    for (const auto& r : rs.rows) {
        RowDeltas d;
        for (int i = 0; i < ottelut::kCounterCount; ++i)
            d.values[std::size_t(i)] = qint32(r[i + 2].toLongLong());
        // QMap::insert replaces on a repeated key, so two Tiedot rows for one league and team
        // would leave only the later one.
        out.insert(Key(r[0].toInt(), r[1].toInt()), d);
    }
    return out;
}

QStringList dump(const Rows& rows)
{
    QStringList out;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        out << QStringLiteral("%1/%2: ").arg(it.key().first).arg(it.key().second) + statsrows::format(it.value());
    return out;
}

// The same rows with the points columns left out, for comparing counts that do not depend on
// which points were in force.
Rows withoutPoints(Rows rows)
{
    for (auto& d : rows) {
        d[Counter::Pisteet] = 0;
        d[Counter::Kotipisteet] = 0;
        d[Counter::Vieraspisteet] = 0;
    }
    return rows;
}

// sign is 1 to count a match and -1 to take it back. operator[] adds a key not yet present, and
// when home and away are the same key, both halves land on one row.
void apply(Rows& rows, const Key& home, const Key& away, const ottelut::MatchDeltas& d, int sign)
{
    for (int i = 0; i < ottelut::kCounterCount; ++i)
        rows[home].values[std::size_t(i)] += sign * d.koti.values[std::size_t(i)];
    for (int i = 0; i < ottelut::kCounterCount; ++i)
        rows[away].values[std::size_t(i)] += sign * d.vieras.values[std::size_t(i)];
}

std::optional<bool> flagOf(const QVariant& v)
{
    // A NULL column becomes nullopt rather than false, so classifyStored sees an unset flag as
    // unset. Any nonzero value, -1 included, is true.
    return v.isNull() ? std::nullopt : std::optional<bool>(v.toLongLong() != 0);
}

// Every Tiedot row rebuilt from nothing as the rule applied over the stored matches; pointsOf
// gives the points a stored match was counted with.
Rows rebuiltFromStoredMatches(db::Connection& c, const std::function<Pisteet(const QString& kommentit)>& pointsOf)
{
    Rows rows;
    // Each key already in Tiedot starts empty, so the rebuilt map has the same keys as
    // databaseRows even for teams no match touches.
    for (const auto& [key, d] : databaseRows(c).asKeyValueRange())
        rows.insert(key, RowDeltas{});
    const auto rs = c.query(QStringLiteral(
        "SELECT Kotijoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkuelista_Id, Vierasjoukkue_Id, Kotimaalit, Vierasmaalit, "
        "Kotivoitto, Vierasvoitto, Tasapeli, Vierashavio, Jatkoaika, Rankkarikisa, Kommentit FROM Ottelut "
        "WHERE Harjoitusottelu = 0"));
    for (const auto& r : rs.rows) {
        // Indices follow the SELECT: 0–3 are the two keys, 4–5 the goals, 6–11 the six flags, and
        // 12 the comment handed to pointsOf.
        const ottelut::StoredFlags f{flagOf(r[6]), flagOf(r[7]),  flagOf(r[8]),
                                     flagOf(r[9]), flagOf(r[10]), flagOf(r[11])};
        const auto d = ottelut::Tilastokirjaus(ottelut::classifyStored(f, false), r[4].toInt(), r[5].toInt(),
                                               pointsOf(r[12].toString()));
        apply(rows, Key(r[0].toInt(), r[1].toInt()), Key(r[2].toInt(), r[3].toInt()), d, 1);
    }
    return rows;
}

// Ottelut - (Voitot + Tasapelit + Haviot), and each total less its two twins: all zero on a true row.
QList<qint32> identities(const Rows& rows)
{
    QList<qint32> out;
    for (const auto& d : rows) {
        out << d[Counter::Ottelut] - d[Counter::Voitot] - d[Counter::Tasapelit] - d[Counter::Haviot];
        // There are ten totals at 0–9, each with twins at +10 and +20, so each row yields 1 + 10 =
        // 11 values. That is why callers compare with zeros(size * 11).
        for (int i = 0; i < 10; ++i)
            out << d.values[std::size_t(i)] - d.values[std::size_t(i + 10)] - d.values[std::size_t(i + 20)];
    }
    return out;
}

QList<qint32> zeros(int n)
{
    return QList<qint32>(n, 0);
}

Pisteet randomPoints(QRandomGenerator& rng)
{
    // The upper bound of bounded is exclusive, so, for example, the third value is -1, 0 or 1.
    return {qint16(rng.bounded(0, 5)), qint16(rng.bounded(0, 3)), qint16(rng.bounded(-1, 2)), qint16(rng.bounded(0, 4)),
            qint16(rng.bounded(0, 3))};
}

OttelunTiedot randomMatch(QRandomGenerator& rng, const QList<Key>& teams)
{
    // Home and away are drawn independently, so a team can meet itself or a team of the other
    // league.
    const Key koti = teams[int(rng.bounded(teams.size()))];
    const Key vieras = teams[int(rng.bounded(teams.size()))];
    // entry takes only the away team, not its league, which is set on the next line. Each score is
    // 0 to 6.
    OttelunTiedot t = statsrows::entry(qint16(koti.first), qint16(koti.second), qint16(vieras.second),
                                       qint16(rng.bounded(0, 7)), qint16(rng.bounded(0, 7)));
    t.miVierasLiiga = qint16(vieras.first);
    // The flags are drawn independently, so combinations that contradict each other or the score
    // are generated too, each about one time in five, six or eight.
    t.pbKotiJatkovoitto = rng.bounded(5) == 0;
    t.pbVierasJatkovoitto = rng.bounded(5) == 0;
    t.pbRankkarikisa = rng.bounded(6) == 0;
    t.jatkoaikaRasti = rng.bounded(8) == 0;
    t.rankkariRasti = rng.bounded(8) == 0;
    t.harjoitusottelu = rng.bounded(8) == 0;
    return t;
}

// What the save counts for an entry, by the entry's own flags.
ottelut::MatchDeltas entryDeltas(const OttelunTiedot& t, const Pisteet& p)
{
    // Only element 0 of each score array is used, both for the outcome and for the goals counted.
    const auto o = ottelut::deriveOutcome(t.giKotiTulos[0], t.giVierasTulos[0], t.pbKotiJatkovoitto,
                                          t.pbVierasJatkovoitto, t.pbRankkarikisa, t.jatkoaikaRasti, t.rankkariRasti);
    return ottelut::Tilastokirjaus(ottelut::classifyEntry(o, t.harjoitusottelu), t.giKotiTulos[0], t.giVierasTulos[0],
                                   p);
}

Key homeOf(const OttelunTiedot& t)
{
    return Key(t.miKotiLiiga, t.miKotiJoukkue);
}
Key awayOf(const OttelunTiedot& t)
{
    return Key(t.miVierasLiiga, t.miVierasJoukkue);
}

// Two leagues of four teams; a match may pair teams of different leagues or a team with itself.
QList<Key> makeTeams(fixture::Environment& env)
{
    QList<Key> teams;
    const qint16 liiga = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"));
    for (const char* n : {"Kärpät", "Ässät", "Tappara", "Ilves"})
        teams << Key(liiga, env.addTeam(liiga, QString::fromUtf8(n)));
    for (const char* n : {"Jokerit", "Hermes", "KeuPa", "Ketterä"})
        teams << Key(mestis, env.addTeam(mestis, QString::fromUtf8(n)));
    return teams;
}

// Reads five space-separated integers from Kommentit. A missing or non-numeric part becomes 0
// through value() and toInt().
Pisteet pointsFromComment(const QString& kommentit)
{
    const QStringList n = kommentit.split(QLatin1Char(' '));
    return {qint16(n.value(0).toInt()), qint16(n.value(1).toInt()), qint16(n.value(2).toInt()),
            qint16(n.value(3).toInt()), qint16(n.value(4).toInt())};
}

} // namespace

class TestTilastojenEheys : public QObject {
    Q_OBJECT
private slots:
    void randomSavesAndDeletionsKeepRowsTrue();
    void killedWhileSavingLeavesNoHalfMatch();
};

void TestTilastojenEheys::randomSavesAndDeletionsKeepRowsTrue()
{
    fixture::Environment env;
    const QList<Key> teams = makeTeams(env);
    // The fixed seed makes every run draw the same matches and points.
    QRandomGenerator rng(20260117);
    // The model starts from the rows the environment already holds, so only the changes made here
    // are added to it.
    Rows model = databaseRows(env.db());
    QMap<qint32, OttelunTiedot> stored;
    int saves = 0;
    int deletions = 0;

    for (int step = 0; step < 120; ++step) {
        // A save, with the points of this moment.
        const Pisteet p = randomPoints(rng);
        const OttelunTiedot t = randomMatch(rng, teams);
        const auto r = ottelut::TallennaOttelu(env.db(), t, p);
        QCOMPARE(r.outcome, SaveOutcome::Written);
        apply(model, homeOf(t), awayOf(t), entryDeltas(t, p), 1);
        // The entry is kept by its id so a later deletion can be taken out of the model with the
        // entry's own flags.
        stored.insert(r.peliId, t);
        ++saves;

        // Save-then-delete with the same points leaves every counter where it was.
        const QStringList before = statsrows::tableDump(env.db(), QStringLiteral("Tiedot"));
        const Pisteet q = randomPoints(rng);
        const auto kaksi = ottelut::TallennaOttelu(env.db(), randomMatch(rng, teams), q);
        QCOMPARE(kaksi.outcome, SaveOutcome::Written);
        // The same points q are passed to the deletion as to the save, which is what lets the dump
        // come back unchanged.
        ottelut::PoistaOttelu(env.db(), kaksi.peliId, q);
        QCOMPARE(statsrows::tableDump(env.db(), QStringLiteral("Tiedot")), before);
        saves += 1;
        deletions += 1;

        // Deletions of stored matches, with points that have moved on since their saves.
        const int n = qMin(int(rng.bounded(0, 3)), int(stored.size()));
        for (int k = 0; k < n; ++k) {
            const Pisteet now = randomPoints(rng);
            const qint32 id = stored.keys().at(int(rng.bounded(stored.size())));
            const OttelunTiedot m = stored.take(id);
            ottelut::PoistaOttelu(env.db(), id, now);
            // The model takes the match back with the points in force now, not those of its save.
            // The full dump comparison below therefore holds only if the deletion counts with its
            // own points too.
            apply(model, homeOf(m), awayOf(m), entryDeltas(m, now), -1);
            ++deletions;
        }

        const Rows actual = databaseRows(env.db());
        QCOMPARE(dump(actual), dump(model));
        // Matches were saved under different points, so the rebuild with zero points is compared
        // on the non-points columns only.
        QCOMPARE(dump(withoutPoints(actual)),
                 dump(withoutPoints(rebuiltFromStoredMatches(env.db(), [](const QString&) { return Pisteet{}; }))));
        QCOMPARE(identities(actual), zeros(int(actual.size()) * 11));
        QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Ottelut")), qint64(stored.size()));
    }
    // The 240 saves are certain, while deletions reach 200 only if the random deletions over the
    // 120 rounds add at least 80 to the 120 paired ones.
    QVERIFY2(saves >= 200 && deletions >= 200,
             qPrintable(QStringLiteral("%1 saves, %2 deletions").arg(saves).arg(deletions)));
}

void TestTilastojenEheys::killedWhileSavingLeavesNoHalfMatch()
{
    fixture::Environment env;
    QStringList teamArg;
    for (const Key& k : makeTeams(env))
        teamArg << QStringLiteral("%1:%2").arg(k.first).arg(k.second);
    QRandomGenerator rng(4242);
    QSet<qint32> reportedSaved;
    QSet<qint32> reportedDeleted;
    // The sets and the database persist across rounds, so later rounds check ids reported in every
    // earlier run.
    QSet<qint32> announcedDeletions;

    for (int round = 0; round < 6; ++round) {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QStringLiteral(SAVE_LOOP),
                    {fixture::modeName(), env.folder.path(), env.folder.keyFile(), QString::number(round + 1),
                     teamArg.join(QLatin1Char(','))});
        QVERIFY(child.waitForStarted(10000));
        // Let it store a handful, then kill it at some moment of its work.
        const int wanted = 12 + int(rng.bounded(0, 12));
        QByteArray out;
        // Reading stops once enough newline-ended lines have arrived, or when 20 seconds pass with
        // no new output.
        while (out.count('\n') < wanted && child.waitForReadyRead(20000))
            out += child.readAll();
        // A wait of 0 to 8 ms varies the moment of the kill relative to the child's work.
        QThread::usleep(rng.bounded(0, 8000));
        child.kill();
        QVERIFY(child.waitForFinished(10000));
        out += child.readAll();
        // A line the kill cut short reports nothing.
        const QStringList lines =
            QString::fromUtf8(out.left(out.lastIndexOf('\n'))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // kill() ends the child abnormally, so QProcess reports a crash exit.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        // Any line starting with "!" fails the round.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^!"))), QStringList());
        // If the child produced too few lines, its stderr is shown as the failure message.
        QVERIFY2(lines.size() >= wanted, qPrintable(QString::fromUtf8(child.readAllStandardError())));
        // Lines starting with "+" report a saved id, "-" a deleted one, and "?" a deletion that
        // has begun.
        for (const QString& s : lines.filter(QRegularExpression(QStringLiteral("^\\+"))))
            reportedSaved.insert(s.mid(1).toInt());
        for (const QString& s : lines.filter(QRegularExpression(QStringLiteral("^-"))))
            reportedDeleted.insert(s.mid(1).toInt());
        for (const QString& s : lines.filter(QRegularExpression(QStringLiteral("^\\?"))))
            announcedDeletions.insert(s.mid(1).toInt());

        // The file opens whole, every reported save is there unless a deletion of it had begun,
        // every reported deletion is gone, and every row is exactly the rule over the matches
        // that are stored.
        QCOMPARE(env.db().query(QStringLiteral("PRAGMA integrity_check")).rows.value(0).value(0).toString(),
                 QStringLiteral("ok"));
        QSet<qint32> storedIds;
        for (const auto& r : env.db().query(QStringLiteral("SELECT Peli_Id FROM Ottelut")).rows)
            storedIds.insert(r[0].toInt());
        // A reported save may be missing only if its deletion was announced. For example, if "+7"
        // was reported and "?7" never was, id 7 must be in Ottelut.
        QCOMPARE(QSet<qint32>(reportedSaved).subtract(announcedDeletions).subtract(storedIds), QSet<qint32>());
        QCOMPARE(QSet<qint32>(reportedDeleted).intersect(storedIds), QSet<qint32>());
        const Rows actual = databaseRows(env.db());
        // Unlike the first test, this rebuild includes points, taking each match's points from its
        // own comment.
        QCOMPARE(dump(actual), dump(rebuiltFromStoredMatches(env.db(), pointsFromComment)));
        QCOMPARE(identities(actual), zeros(int(actual.size()) * 11));
    }
}

QTEST_GUILESS_MAIN(TestTilastojenEheys)
#include "tst_tilastojen_eheys.moc"
