#include "support/Failure.h"
#include "support/Fixture.h"

#include "app/Kaynnistys.h"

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
    void valuesOfEachRunReachTheStatement();
    void lastInsertIdAfterOtherStatements();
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
        // A row given the values it has is a changed row all the same.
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

void TestStatementReuse::valuesOfEachRunReachTheStatement()
{
    fixture::Environment env;
    // One text run again and again, its values changing in kind, in length and between a value
    // and none: each run stores what it was given, never a value of the run before.
    // A column of no type keeps each value in the kind it was bound as.
    env.db().execute(QStringLiteral("CREATE TABLE Arvot (Arvo_Id INTEGER PRIMARY KEY, Arvo)"));
    env.db().execute(QStringLiteral("INSERT INTO Arvot (Arvo_Id, Arvo) VALUES (1, 'a'), (2, 'b'), (3, 'c')"));
    const QString update = QStringLiteral("UPDATE Arvot SET Arvo = ? WHERE Arvo_Id = ?");
    const QString read = QStringLiteral("SELECT quote(Arvo), typeof(Arvo) FROM Arvot WHERE Arvo_Id = ?");
    struct Run {
        QVariant value;
        QString stored; // as quote() writes it
        QString type;
    };
    const Run runs[] = {
        {QStringLiteral("pitkä osoite"), QStringLiteral("'pitkä osoite'"), QStringLiteral("text")},
        {QStringLiteral("lyhyt"), QStringLiteral("'lyhyt'"), QStringLiteral("text")},
        {QStringLiteral("vielä pidempi osoite kuin ennen"), QStringLiteral("'vielä pidempi osoite kuin ennen'"),
         QStringLiteral("text")},
        {QStringLiteral("samanpitu"), QStringLiteral("'samanpitu'"), QStringLiteral("text")},
        {QStringLiteral("toinenpit"), QStringLiteral("'toinenpit'"), QStringLiteral("text")},
        {QVariant(), QStringLiteral("NULL"), QStringLiteral("null")},
        {QString(QLatin1String("")), QStringLiteral("''"), QStringLiteral("text")},
        {QVariant(qint64(42)), QStringLiteral("42"), QStringLiteral("integer")},
        {QVariant(qint64(-7)), QStringLiteral("-7"), QStringLiteral("integer")},
        {QVariant(2.5), QStringLiteral("2.5"), QStringLiteral("real")},
        {QVariant(QByteArray("\x01\x02", 2)), QStringLiteral("X'0102'"), QStringLiteral("blob")},
        {QStringLiteral("x"), QStringLiteral("'x'"), QStringLiteral("text")},
    };
    for (const Run& r : runs) {
        QCOMPARE(env.db().execute(update, {r.value, 2}), 1);
        const db::ResultSet rs = env.db().query(read, {2});
        QCOMPARE(rs.rows.value(0).value(0).toString(), r.stored);
        QCOMPARE(rs.rows.value(0).value(1).toString(), r.type);
    }
    // The other rows were never touched.
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Arvot WHERE Arvo IN ('a', 'c')")), 2);
}

void TestStatementReuse::lastInsertIdAfterOtherStatements()
{
    fixture::Environment env;
    auto& c = env.db();
    const QString insert = QStringLiteral("INSERT INTO Liigat (LiiganNimi) VALUES (?)");
    const QString rename = QStringLiteral("UPDATE Liigat SET LiiganNimi = ? WHERE Joukkuelista_Id = ?");
    QCOMPARE(c.execute(insert, {QStringLiteral("A")}), 1);
    const qint64 a = c.lastInsertId();
    QVERIFY(a > 0);
    QCOMPARE(c.lastInsertId(), a);
    // Only an insert moves it: an update that changes a row, one that meets none, a read and a
    // delete that meets none leave it where the last insert put it.
    QCOMPARE(c.execute(rename, {QStringLiteral("AA"), a}), 1);
    QCOMPARE(c.lastInsertId(), a);
    QCOMPARE(c.execute(rename, {QStringLiteral("B"), a + 100}), 0);
    QCOMPARE(c.lastInsertId(), a);
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Liigat")), 1);
    QCOMPARE(c.lastInsertId(), a);
    QCOMPARE(c.execute(QStringLiteral("DELETE FROM Liigat WHERE Joukkuelista_Id = ?"), {a + 100}), 0);
    QCOMPARE(c.lastInsertId(), a);
    QCOMPARE(c.execute(insert, {QStringLiteral("B")}), 1);
    const qint64 b = c.lastInsertId();
    QCOMPARE(b, a + 1);
    // An insert of many rows gives the last of them.
    QCOMPARE(c.execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi) SELECT LiiganNimi || '2' FROM Liigat")), 2);
    QCOMPARE(c.lastInsertId(), b + 2);
    QCOMPARE(env.count(QStringLiteral("SELECT max(Joukkuelista_Id) FROM Liigat")), b + 2);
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
