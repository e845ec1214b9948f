// The reader for large reads: rows handed one at a time, typed reads of a row, the scalar
// helpers, the progress and stop, and queries as values. Every case runs in both modes.
#include "support/Fixture.h"

#include "platform/db/Connection.h"

#include <QTest>

#include <optional>

namespace {

// Runs f and returns the DbError it threw, or nullopt when f finishes; exceptions of any other
// type are not caught here and pass on.
std::optional<db::DbError> failureOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const db::DbError& e) {
        return e;
    }
    return std::nullopt;
}

// A league for each name, in the order given.
void addLeagues(fixture::Environment& env, const QStringList& names)
{
    // Tests reading kAllLeagues expect names back in the order given here, because that query
    // sorts by the league id.
    for (const QString& n : names)
        env.addLeague(n);
}

// Collects column 0 of each row; with stopAfter negative it reads everything, otherwise the
// callback returns false once the list holds stopAfter names, e.g. stopAfter 2: after row one 1 <
// 2 goes on, after row two 2 < 2 stops.
QStringList readNames(db::Connection& c, const db::Query& q, int stopAfter = -1, db::Progress* progress = nullptr)
{
    QStringList names;
    c.forEachRow(
        q,
        [&](const db::Row& r) {
            names << r.field(0).toText();
            return stopAfter < 0 || names.size() < stopAfter;
        },
        progress);
    return names;
}

// Sorted by id, so reads come back in insertion order; its parameter list is empty.
const db::Query kAllLeagues{QStringLiteral("SELECT LiiganNimi FROM Liigat ORDER BY Joukkuelista_Id"), {}};

} // namespace

class TestReader : public QObject {
    Q_OBJECT
private slots:
    void everyRowInOrder();
    void callbackStopsTheRead_data();
    void callbackStopsTheRead();
    void noRowsCallsNothing();
    void parametersAreBound();
    void typedReadsOfARow_data();
    void typedReadsOfARow();
    void fieldsByNameIgnoreCase();
    void missingFieldFails();
    void failureInTheQueryIsThrown();
    void callbackFailurePassesThroughAndConnectionGoesOn();
    void callbackMayRunOtherStatements();
    void scalarOfACount();
    void scalarMissFails();
    void scalarIfAnyMissGivesNothing();
    void scalarNullAndOverflow_data();
    void scalarNullAndOverflow();
    void queryValueCarriesItsParameters();
    void progressStepsPerRow();
    void progressStopEndsTheRead();
    void progressStoppedBeforeTheReadReadsNothing();
    void progressListeners();
};

void TestReader::everyRowInOrder()
{
    fixture::Environment env;
    addLeagues(env, {QStringLiteral("Ässät-liiga"), QStringLiteral("Mestis"), QStringLiteral("Suomi-sarja")});
    qint64 n = -1;
    QStringList names;
    // This overload takes the text and its parameters apart from each other, and it returns the
    // number of rows handed to the callback, here 3.
    n = env.db().forEachRow(kAllLeagues.sql, {}, [&](const db::Row& r) {
        names << r.field(0).toText();
        return true;
    });
    QCOMPARE(names,
             QStringList({QStringLiteral("Ässät-liiga"), QStringLiteral("Mestis"), QStringLiteral("Suomi-sarja")}));
    QCOMPARE(n, qint64(3));
}

void TestReader::callbackStopsTheRead_data()
{
    QTest::addColumn<int>("stopAfter");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("first row") << 1 << QStringList({QStringLiteral("A")});
    QTest::newRow("second row") << 2 << QStringList({QStringLiteral("A"), QStringLiteral("B")});
    QTest::newRow("last row") << 4
                              << QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                              QStringLiteral("D")});
}

void TestReader::callbackStopsTheRead()
{
    QFETCH(int, stopAfter);
    QFETCH(QStringList, expected);
    fixture::Environment env;
    addLeagues(env, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    int calls = 0;
    // With stopAfter 1 the first call makes calls 1 and returns 1 < 1, false, so the read ends
    // after one row; the row on which false is returned still counts in n.
    const qint64 n = env.db().forEachRow(kAllLeagues, [&](const db::Row&) { return ++calls < stopAfter; });
    QCOMPARE(calls, stopAfter);
    QCOMPARE(n, qint64(stopAfter));
    // The last-row case stops on the fourth of four rows, where the read would have ended anyway,
    // so the count is the same either way.
    QCOMPARE(readNames(env.db(), kAllLeagues, stopAfter), expected);
    // A read broken off leaves nothing open: the same text reads whole again.
    QCOMPARE(readNames(env.db(), kAllLeagues).size(), 4);
}

void TestReader::noRowsCallsNothing()
{
    fixture::Environment env;
    int calls = 0;
    // A fresh Environment has no league here, so the callback must never run and the count is 0.
    const qint64 n = env.db().forEachRow(kAllLeagues, [&](const db::Row&) {
        ++calls;
        return true;
    });
    QCOMPARE(calls, 0);
    QCOMPARE(n, qint64(0));
}

void TestReader::parametersAreBound()
{
    fixture::Environment env;
    // The first name holds quotes and SQL words; bound as a parameter, it must match only itself.
    addLeagues(env, {QStringLiteral("O'Neill ' OR 1=1 --"), QStringLiteral("Mestis"), QStringLiteral("mestis B")});
    const db::Query q{QStringLiteral("SELECT LiiganNimi FROM Liigat WHERE LiiganNimi = ? OR Joukkuelista_Id = ?"),
                      {QStringLiteral("O'Neill ' OR 1=1 --"), 3}};
    // Mestis, the second league, is not returned, so the text inside the bound value did not widen
    // the WHERE; the third league comes in through its id 3.
    QCOMPARE(readNames(env.db(), q), QStringList({QStringLiteral("O'Neill ' OR 1=1 --"), QStringLiteral("mestis B")}));
}

void TestReader::typedReadsOfARow_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("read");
    // Failures read as the message followed by the column name in brackets, here the alias x from
    // the SELECT.
    QTest::addColumn<QString>("expected"); // the value read, or the failure's text
    QTest::newRow("int16") << "12"
                           << "int16"
                           << "12";
    QTest::newRow("int16 top") << "32767"
                               << "int16"
                               << "32767";
    // One past the top of qint16 (32767), so the read fails instead of wrapping.
    QTest::newRow("int16 overflow") << "32768"
                                    << "int16"
                                    << "Overflow (x)";
    QTest::newRow("int16 underflow") << "-32769"
                                     << "int16"
                                     << "Overflow (x)";
    QTest::newRow("int16 null") << "NULL"
                                << "int16"
                                << "Invalid use of Null (x)";
    QTest::newRow("int32") << "2147483647"
                           << "int32"
                           << "2147483647";
    QTest::newRow("int32 overflow") << "2147483648"
                                    << "int32"
                                    << "Overflow (x)";
    QTest::newRow("int32 null") << "NULL"
                                << "int32"
                                << "Invalid use of Null (x)";
    QTest::newRow("int64") << "9223372036854775807"
                           << "int64"
                           << "9223372036854775807";
    // A real far beyond the range of qint64 fails as an overflow, the same as an integer one.
    QTest::newRow("int64 real overflow") << "1e300"
                                         << "int64"
                                         << "Overflow (x)";
    QTest::newRow("int64 null") << "NULL"
                                << "int64"
                                << "Invalid use of Null (x)";
    QTest::newRow("text") << "'Kärpät'"
                          << "text"
                          << "Kärpät";
    // Unlike the number reads, a text read of NULL gives an empty string and no failure.
    QTest::newRow("text null") << "NULL"
                               << "text"
                               << "";
    // -1 reads as true and 0 as false; NULL also gives false rather than a failure.
    QTest::newRow("bool true") << "-1"
                               << "bool"
                               << "true";
    QTest::newRow("bool false") << "0"
                                << "bool"
                                << "false";
    QTest::newRow("bool null") << "NULL"
                               << "bool"
                               << "false";
    QTest::newRow("date") << "'2024-02-29 18:30:00'"
                          << "date"
                          << "2024-02-29T18:30:00";
}

void TestReader::typedReadsOfARow()
{
    QFETCH(QString, expression);
    QFETCH(QString, read);
    QFETCH(QString, expected);
    fixture::Environment env;
    QString got;
    // The read runs inside failureOf, so a conversion that throws is compared by its message
    // instead of by a value.
    const auto failure = failureOf([&] {
        env.db().forEachRow(QStringLiteral("SELECT %1 AS x").arg(expression), {}, [&](const db::Row& r) {
            const db::Field f = r[0];
            if (read == QLatin1String("int16"))
                got = QString::number(f.toInt16());
            else if (read == QLatin1String("int32"))
                got = QString::number(f.toInt32());
            else if (read == QLatin1String("int64"))
                got = QString::number(f.toInt64());
            else if (read == QLatin1String("text"))
                got = f.toText();
            else if (read == QLatin1String("bool"))
                got = f.toBool() ? QStringLiteral("true") : QStringLiteral("false");
            else
                got = f.toDateTime().toString(Qt::ISODate);
            return true;
        });
    });
    // One string carries either outcome, so a row whose read should fail also fails when a value
    // comes back instead.
    QCOMPARE(failure ? failure->description() : got, expected);
}

void TestReader::fieldsByNameIgnoreCase()
{
    fixture::Environment env;
    // Kaytossa is expected to read back as the false given here.
    const qint16 id = env.addLeague(QStringLiteral("Mestis"), false);
    QList<QVariant> got;
    env.db().forEachRow(
        QStringLiteral("SELECT Joukkuelista_Id, LiiganNimi, Kaytossa FROM Liigat"), {}, [&](const db::Row& r) {
            // Names are looked up in another case than the SELECT uses, while columns() keeps the
            // case as written in the SELECT.
            got << r.field(QStringLiteral("joukkuelista_id")).toInt16() << r[QStringLiteral("LIIGANNIMI")].toText()
                << r.field(QStringLiteral("Kaytossa")).toBool() << r.size() << r.columns().join(QLatin1Char(','));
            return true;
        });
    QCOMPARE(got,
             QList<QVariant>(
                 {id, QStringLiteral("Mestis"), false, 3, QStringLiteral("Joukkuelista_Id,LiiganNimi,Kaytossa")}));
}

void TestReader::missingFieldFails()
{
    fixture::Environment env;
    env.addLeague(QStringLiteral("Mestis"));
    const auto byName = failureOf([&] {
        // A missing name throws, and the message names the column that was asked for.
        env.db().forEachRow(kAllLeagues, [](const db::Row& r) { return r.field(QStringLiteral("Ei")).isNull(); });
    });
    QVERIFY(byName.has_value());
    QCOMPARE(byName->description(), QStringLiteral("Item cannot be found in the collection (Ei)."));
    const auto byPosition =
        failureOf([&] { env.db().forEachRow(kAllLeagues, [](const db::Row& r) { return r[1].isNull(); }); });
    QVERIFY(byPosition.has_value());
    QCOMPARE(byPosition->description(), QStringLiteral("Item cannot be found in the collection (1)."));
}

void TestReader::failureInTheQueryIsThrown()
{
    fixture::Environment env;
    int calls = 0;
    const auto failure = failureOf([&] {
        // The table does not exist; the failure comes before any row, so the callback, which would
        // always go on, is never called.
        env.db().forEachRow(QStringLiteral("SELECT * FROM EiOle"), {}, [&](const db::Row&) { return ++calls > 0; });
    });
    QVERIFY(failure.has_value());
    QCOMPARE(failure->kind(), db::FailureKind::NoSuchTable);
    QCOMPARE(calls, 0);
}

void TestReader::callbackFailurePassesThroughAndConnectionGoesOn()
{
    fixture::Environment env;
    addLeagues(env, {QStringLiteral("A"), QStringLiteral("B")});
    const auto failure = failureOf([&] {
        // A DbError thrown by the callback leaves forEachRow unchanged, which the matching
        // description shows.
        env.db().forEachRow(kAllLeagues, [&](const db::Row&) -> bool {
            throw db::DbError(QStringLiteral("kesken"), QStringLiteral("testi"));
        });
    });
    QVERIFY(failure.has_value());
    QCOMPARE(failure->description(), QStringLiteral("kesken"));
    // Nothing of the broken read stays open: a write and a read both go through.
    env.addLeague(QStringLiteral("C"));
    QCOMPARE(readNames(env.db(), kAllLeagues),
             QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

void TestReader::callbackMayRunOtherStatements()
{
    fixture::Environment env;
    addLeagues(env, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    QStringList seen;
    env.db().forEachRow(kAllLeagues, [&](const db::Row& r) {
        const QString name = r.field(0).toText();
        // The same text as the read itself, a count, and a change of another table.
        seen << name + QLatin1Char(':') + QString::number(readNames(env.db(), kAllLeagues).size());
        // The write goes to another table than the one being read, while the read is still open.
        env.db().execute(QStringLiteral("UPDATE Asetukset SET Oletusliiga = ?"), {name});
        return true;
    });
    // Each inner read of the same text sees all three rows, and the outer read goes on through the
    // writes.
    QCOMPARE(seen, QStringList({QStringLiteral("A:3"), QStringLiteral("B:3"), QStringLiteral("C:3")}));
    // Each row's write replaces the one before, so the last name read stays.
    QCOMPARE(env.db().scalar(QStringLiteral("SELECT Oletusliiga FROM Asetukset")).toText(), QStringLiteral("C"));
}

void TestReader::scalarOfACount()
{
    fixture::Environment env;
    addLeagues(env, {QStringLiteral("A"), QStringLiteral("B")});
    // scalar gives the first column of the first row; a COUNT(*) always has that row.
    QCOMPARE(env.db().scalar(QStringLiteral("SELECT COUNT(*) FROM Liigat")).toInt64(), qint64(2));
    // 'b' finds the stored 'B', so this comparison ignores case.
    QCOMPARE(env.db()
                 .scalar(QStringLiteral("SELECT COUNT(*) FROM Liigat WHERE LiiganNimi = ?"), {QStringLiteral("b")})
                 .toInt32(),
             1);
}

void TestReader::scalarMissFails()
{
    fixture::Environment env;
    const auto failure = failureOf([&] {
        // No row matches, and scalar throws where scalarIfAny gives an empty optional.
        env.db().scalar(QStringLiteral("SELECT Joukkuelista_Id FROM Liigat WHERE LiiganNimi = ?"),
                        {QStringLiteral("Ei ole")});
    });
    QVERIFY(failure.has_value());
    QCOMPARE(failure->description(), QStringLiteral("The query gave no row."));
}

void TestReader::scalarIfAnyMissGivesNothing()
{
    fixture::Environment env;
    const qint16 id = env.addLeague(QStringLiteral("Mestis"));
    const db::Query q{QStringLiteral("SELECT Joukkuelista_Id FROM Liigat WHERE LiiganNimi = ?"),
                      {QStringLiteral("Ei ole")}};
    QVERIFY(!env.db().scalarIfAny(q).has_value());
    // The stored 'Mestis' is found by 'MESTIS', again without regard to case.
    const auto hit = env.db().scalarIfAny(QStringLiteral("SELECT Joukkuelista_Id FROM Liigat WHERE LiiganNimi = ?"),
                                          {QStringLiteral("MESTIS")});
    QVERIFY(hit.has_value());
    QCOMPARE(hit->toInt16(), id);
}

void TestReader::scalarNullAndOverflow_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("failure");
    // With no league, MAX gives NULL, so toInt16 fails, and the alias names the column in the
    // message.
    QTest::newRow("null") << "SELECT MAX(Joukkuelista_Id) AS Suurin FROM Liigat"
                          << "Invalid use of Null (Suurin)";
    // 70000 is more than 32767, the top of qint16.
    QTest::newRow("overflow") << "SELECT 70000 AS Iso"
                              << "Overflow (Iso)";
}

void TestReader::scalarNullAndOverflow()
{
    QFETCH(QString, sql);
    QFETCH(QString, failure);
    fixture::Environment env;
    const auto e = failureOf([&] { env.db().scalar(sql).toInt16(); });
    QVERIFY(e.has_value());
    QCOMPARE(e->description(), failure);
}

void TestReader::queryValueCarriesItsParameters()
{
    fixture::Environment env;
    addLeagues(env, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    // Handed on as a value, the query keeps its parameters apart from its text.
    const db::Query q{
        QStringLiteral("SELECT LiiganNimi FROM Liigat WHERE Joukkuelista_Id >= ? ORDER BY Joukkuelista_Id"), {2}};
    // A copy compares equal and works with forEachRow, query, execute and scalar alike.
    const db::Query copy = q;
    QCOMPARE(copy, q);
    QCOMPARE(readNames(env.db(), copy), QStringList({QStringLiteral("B"), QStringLiteral("C")}));
    QCOMPARE(env.db().query(copy).rows.size(), 2);
    // Ids 2 and 3 are deleted, so execute reports 2 rows and one league is left.
    QCOMPARE(env.db().execute(db::Query{QStringLiteral("DELETE FROM Liigat WHERE Joukkuelista_Id >= ?"), {2}}),
             qint64(2));
    QCOMPARE(env.db().scalar(db::Query{QStringLiteral("SELECT COUNT(*) FROM Liigat"), {}}).toInt64(), qint64(1));
}

void TestReader::progressStepsPerRow()
{
    fixture::Environment env;
    addLeagues(env, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
    db::Progress p;
    // start sets the total; done counts up from 0.
    p.start(3);
    QList<qint64> done;
    env.db().forEachRow(
        kAllLeagues,
        [&](const db::Row&) {
            done << p.done();
            return true;
        },
        &p);
    // Each row is handed over first and counted after.
    QCOMPARE(done, QList<qint64>({0, 1, 2}));
    QCOMPARE(p.done(), qint64(3));
    QCOMPARE(p.remaining(), qint64(0));
    // A read that runs to its end does not stop the progress.
    QVERIFY(p.going());
}

void TestReader::progressStopEndsTheRead()
{
    fixture::Environment env;
    addLeagues(env, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")});
    db::Progress p;
    p.start(4);
    // The stop comes from among the events of the second row's step, as a press of "Keskeytä" does.
    p.listen([&p](const db::Progress& q) {
        if (q.done() == 2)
            p.cancel();
    });
    QCOMPARE(readNames(env.db(), kAllLeagues, -1, &p), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    QCOMPARE(p.going(), false);
    QCOMPARE(p.done(), qint64(2));
    // Of the total of 4, two were done, so two remain.
    QCOMPARE(p.remaining(), qint64(2));
}

void TestReader::progressStoppedBeforeTheReadReadsNothing()
{
    fixture::Environment env;
    addLeagues(env, {QStringLiteral("A")});
    db::Progress p;
    p.start(1);
    // Cancelled before the read, so no row is handed over and done stays 0.
    p.cancel();
    QCOMPARE(readNames(env.db(), kAllLeagues, -1, &p), QStringList());
    QCOMPARE(p.done(), qint64(0));
}

void TestReader::progressListeners()
{
    db::Progress p;
    QStringList log;
    // listen returns a number that unlisten takes, so only that listener is removed.
    const int first = p.listen([&](const db::Progress& q) {
        // going is printed as a number, 1 while the progress runs.
        log << QStringLiteral("1:%1/%2/%3").arg(q.done()).arg(q.remaining()).arg(q.going());
    });
    p.listen([&](const db::Progress& q) { log << QStringLiteral("2:%1").arg(q.done()); });
    // start notifies both listeners (0 done, 2 remaining); the step that follows notifies them
    // again at 1 done and 1 remaining.
    p.start(2);
    QVERIFY(p.step());
    p.unlisten(first);
    p.cancel();
    // After cancel, step returns false; of the first cancel, this step and the second cancel, only
    // one adds an entry, 2:1.
    QVERIFY(!p.step());
    p.cancel();
    // reset notifies the remaining listener with done back to 0, and leaves the progress going
    // with a total of 0.
    p.reset();
    QCOMPARE(log,
             QStringList({QStringLiteral("1:0/2/1"), QStringLiteral("2:0"), QStringLiteral("1:1/1/1"),
                          QStringLiteral("2:1"), QStringLiteral("2:1"), QStringLiteral("2:0")}));
    QCOMPARE(p.going(), true);
    QCOMPARE(p.total(), qint64(0));
}

QTEST_GUILESS_MAIN(TestReader)
#include "tst_reader.moc"
