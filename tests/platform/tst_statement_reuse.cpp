#include "support/Failure.h"
#include "support/Fixture.h"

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
};

void TestStatementReuse::failedStatementRunsAgain_data()
{
    QTest::addColumn<QVariant>("league");
    QTest::addColumn<QVariant>("team");
    QTest::addColumn<QString>("description");
    QTest::newRow("team without a value") << QVariant(1) << QVariant() << QStringLiteral("NOT NULL constraint failed: Tiedot.Joukkue_Id");
    QTest::newRow("league without a value") << QVariant() << QVariant(7)
                                            << QStringLiteral("NOT NULL constraint failed: Tiedot.Joukkuelista_Id");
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
    QCOMPARE(env.db().query(QStringLiteral("SELECT Linkki FROM Linkit WHERE Linkki_Id = 1")).rows.value(0).value(0).toString(),
             QStringLiteral("x"));
    QCOMPARE(env.db().query(sql, {-3}).rows.size(), 6);
}

QTEST_GUILESS_MAIN(TestStatementReuse)
#include "tst_statement_reuse.moc"
