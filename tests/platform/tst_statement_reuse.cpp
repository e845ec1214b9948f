#include "support/Failure.h"
#include "support/Fixture.h"

#include "core/Kaynnistys.h"

#include <QTest>

using fixture::failureOf;

// A connection may keep its prepared statements for the next run of the same text; a statement
// that failed, or one pushed out by many others, must run as well as a fresh one.
class TestStatementReuse : public QObject {
    Q_OBJECT
private slots:
    void failedStatementRunsAgain_data();
    void failedStatementRunsAgain();
    void manyTextsThenTheFirstAgain();
    void failedReadEndsItsRead();
    void changedRowsCountedEachRun();
    void keptStatementsInUnits();
    void reopenedConnectionRunsTheSameTexts();
};

void TestStatementReuse::failedStatementRunsAgain_data()
{
    QTest::addColumn<QVariant>("league");
    QTest::addColumn<QVariant>("team");
    QTest::addColumn<QString>("description");
    QTest::newRow("team without a value")
        << QVariant(1) << QVariant() << QStringLiteral("NOT NULL constraint failed: Tiedot.Joukkue_Id");
    QTest::newRow("league without a value")
        << QVariant() << QVariant(7) << QStringLiteral("NOT NULL constraint failed: Tiedot.Joukkuelista_Id");
}

void TestStatementReuse::failedStatementRunsAgain()
{
    QFETCH(QVariant, league);
    QFETCH(QVariant, team);
    QFETCH(QString, description);
    fixture::Environment env;
    const QString sql = QStringLiteral("INSERT INTO Tiedot (Joukkuelista_Id, Joukkue_Id) VALUES (?, ?)");

    // The driver of each mode words the failure in its own frame around SQLite's text.
    const QString failure = failureOf([&] { env.db().execute(sql, {league, team}); });
    QVERIFY2(failure.contains(description), qPrintable(failure));
    QCOMPARE(env.db().execute(sql, {1, 7}), 1);
    QCOMPARE(env.db().execute(sql, {2, 7}), 1);

    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Tiedot WHERE Joukkue_Id = 7")), 2);
}

void TestStatementReuse::manyTextsThenTheFirstAgain()
{
    fixture::Environment env;
    const QString first = QStringLiteral("SELECT count(*) FROM Liigat WHERE Joukkuelista_Id > ?");
    QCOMPARE(env.count(first, {0}), 0);
    for (int i = 0; i < 200; ++i)
        env.db().execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi) VALUES ('Liiga %1')").arg(i));

    QCOMPARE(env.count(first, {0}), 200);
    QCOMPARE(env.count(first, {150}), 50);
}

void TestStatementReuse::failedReadEndsItsRead()
{
    fixture::Environment env;
    // A read that fails part-way must end its read: neither may it hold the file against a second
    // connection's write, nor keep showing this connection the rows as they were before it.
    const QString sql = QStringLiteral("SELECT abs(?) FROM Linkit");
    const QString failure = failureOf([&] { env.db().query(sql, {std::numeric_limits<qint64>::min()}); });
    QVERIFY2(failure.contains(QStringLiteral("integer overflow")), qPrintable(failure));
    auto toinen = env.folder.connect();
    QCOMPARE(toinen->execute(QStringLiteral("UPDATE Linkit SET Linkki = 'x' WHERE Linkki_Id = 1")), 1);
    toinen->close();
    QCOMPARE(env.db()
                 .query(QStringLiteral("SELECT Linkki FROM Linkit WHERE Linkki_Id = 1"))
                 .rows.value(0)
                 .value(0)
                 .toString(),
             QStringLiteral("x"));
    QCOMPARE(env.db().query(sql, {-3}).rows.size(), 6);
}

void TestStatementReuse::changedRowsCountedEachRun()
{
    fixture::Environment env;
    // Each run tells the rows it changed itself: never a count left from its own last run or from
    // another statement, reads between them included.
    const QString update = QStringLiteral("UPDATE Linkit SET Linkki = ? WHERE Linkki_Id > ?");
    const QString remove = QStringLiteral("DELETE FROM Linkit WHERE Linkki_Id = ?");
    const QString insert = QStringLiteral(
        "INSERT INTO Linkit (Linkki_Id, Linkki) SELECT Linkki_Id + ?, Linkki FROM Linkit WHERE Linkki_Id <= ?");
    struct Run {
        QString sql;
        db::Params params;
        qint64 changed;
    };
    const Run runs[] = {
        {update, {QStringLiteral("a"), 4}, 2},
        {update, {QStringLiteral("b"), 99}, 0},
        {update, {QStringLiteral("b"), QVariant()}, 0},
        {remove, {6}, 1},
        {update, {QStringLiteral("c"), 4}, 1},
        {remove, {6}, 0},
        {insert, {10, 3}, 3},
        {insert, {20, 0}, 0},
        {update, {QStringLiteral("d"), 0}, 8},
    };
    for (const Run& r : runs) {
        QCOMPARE(env.db().execute(r.sql, r.params), r.changed);
        QVERIFY(env.count(QStringLiteral("SELECT count(*) FROM Linkit")) > 0);
    }
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Linkit WHERE Linkki = 'd'")), 8);
}

void TestStatementReuse::keptStatementsInUnits()
{
    fixture::Environment env;
    auto& c = env.db();
    const QString insert = QStringLiteral("INSERT INTO Liigat (LiiganNimi) VALUES (?)");
    // The same texts, the units' own SAVEPOINT, RELEASE and ROLLBACK TO among them, run again and
    // again in units that end every way.
    for (int round = 0; round < 3; ++round) {
        {
            db::Transaction tx(c);
            QCOMPARE(c.execute(insert, {QStringLiteral("pois %1").arg(round)}), 1);
            db::Transaction inner(c);
            QCOMPARE(c.execute(insert, {QStringLiteral("sisältä pois %1").arg(round)}), 1);
            inner.commit();
        }
        db::Transaction tx(c);
        QCOMPARE(c.execute(insert, {QStringLiteral("jää %1").arg(round)}), 1);
        const qint64 id = c.lastInsertId();
        QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Liigat WHERE Joukkuelista_Id = ?"), {id}), 1);
        {
            db::Transaction inner(c);
            QCOMPARE(c.execute(insert, {QStringLiteral("sisältä pois %1").arg(round)}), 1);
            const QString failure = failureOf([&] { c.execute(insert, {QVariant()}); });
            QVERIFY2(failure.contains(QLatin1String("NOT NULL constraint failed: Liigat.LiiganNimi")),
                     qPrintable(failure));
        }
        QCOMPARE(c.unitDepth(), 1);
        tx.commit();
    }
    QCOMPARE(c.unitDepth(), 0);
    const QStringList jaavat{QStringLiteral("jää 0"), QStringLiteral("jää 1"), QStringLiteral("jää 2")};
    QStringList names;
    for (const auto& row : c.query(QStringLiteral("SELECT LiiganNimi FROM Liigat ORDER BY Joukkuelista_Id")).rows)
        names << row.value(0).toString();
    QCOMPARE(names, jaavat);
    // Committed for real: another connection reads the same.
    auto toinen = env.folder.connect();
    QCOMPARE(toinen->query(QStringLiteral("SELECT count(*) FROM Liigat")).rows.value(0).value(0), QVariant(qint64(3)));
}

void TestStatementReuse::reopenedConnectionRunsTheSameTexts()
{
    fixture::Environment env;
    auto& c = env.db();
    const QString insert = QStringLiteral("INSERT INTO Liigat (LiiganNimi) VALUES (?)");
    const QString count = QStringLiteral("SELECT count(*) FROM Liigat WHERE LiiganNimi <> ?");
    QCOMPARE(c.execute(insert, {QStringLiteral("A")}), 1);
    QCOMPARE(env.count(count, {QString()}), 1);
    c.close();
    QCOMPARE(failureOf([&] { c.execute(insert, {QStringLiteral("B")}); }), QStringLiteral("Yhteys ei ole auki."));
    QCOMPARE(c.lastInsertId(), 0);

    kaynnistys::avaa(c);
    QCOMPARE(c.execute(insert, {QStringLiteral("B")}), 1);
    QCOMPARE(c.lastInsertId(), 2);
    QCOMPARE(env.count(count, {QStringLiteral("A")}), 1);
    QCOMPARE(env.count(count, {QString()}), 2);
}

QTEST_GUILESS_MAIN(TestStatementReuse)
#include "tst_statement_reuse.moc"
