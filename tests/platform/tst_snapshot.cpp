// The kept form of a whole read: every value comes back as the connection's query gives it, at its
// own row and column, whatever its neighbours hold; a change replaces one value; a row counts once
// all its values are in.
#include "platform/db/Snapshot.h"

#include <QTest>

#include <functional>
#include <limits>

using Adder = std::function<void(db::Snapshot&)>;
// Registering Adder as a metatype lets the data table below keep a std::function column for each
// case's way of adding its value.
Q_DECLARE_METATYPE(Adder)

class TestSnapshot : public QObject {
    Q_OBJECT
private slots:
    void valuesAsAdded_data();
    void valuesAsAdded();
    void changeReplacesOneValue();
    void rowCountsWhenWhole();
};

namespace {

// Three columns mean that every third added value ends a row. Values fill in row by row, so the
// fourth value starts row 1.
db::Snapshot threeColumns()
{
    return db::Snapshot({QStringLiteral("Peli_Id"), QStringLiteral("Kommentit"), QStringLiteral("Kotimaalit")});
}

// Text is expected back as a QString variant, so expected values are built from UTF-8 bytes the
// same way.
QVariant text(const char* utf8)
{
    return QVariant(QString::fromUtf8(utf8));
}

} // namespace

void TestSnapshot::valuesAsAdded_data()
{
    QTest::addColumn<Adder>("add");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<bool>("isNull");
    // These rows go through the generic add(QVariant) instead of a typed adder, so both paths are
    // checked against the same expectations.
    const auto added = [](const QVariant& v) { return Adder([v](db::Snapshot& s) { s.add(v); }); };
    QTest::newRow("Null") << Adder([](db::Snapshot& s) { s.addNull(); }) << QVariant() << true;
    QTest::newRow("largest integer") << Adder([](db::Snapshot& s) { s.addInteger(std::numeric_limits<qint64>::max()); })
                                     << QVariant(std::numeric_limits<qint64>::max()) << false;
    QTest::newRow("smallest integer") << Adder(
                                             [](db::Snapshot& s) { s.addInteger(std::numeric_limits<qint64>::min()); })
                                      << QVariant(std::numeric_limits<qint64>::min()) << false;
    QTest::newRow("real") << Adder([](db::Snapshot& s) { s.addReal(2.5); }) << QVariant(2.5) << false;
    QTest::newRow("infinity") << Adder([](db::Snapshot& s) { s.addReal(-std::numeric_limits<double>::infinity()); })
                              << QVariant(-std::numeric_limits<double>::infinity()) << false;
    // The length is in bytes, not characters: eight characters take 12 bytes, since two of them
    // take two bytes each and the last takes three.
    QTest::newRow("text") << Adder([](db::Snapshot& s) { s.addText("K\xc3\xa4rp\xc3\xa4t \xe2\x82\xac", 12); })
                          << text("Kärpät €") << false;
    QTest::newRow("empty text is no Null")
        << Adder([](db::Snapshot& s) { s.addText("", 0); }) << QVariant(QString(QLatin1String(""))) << false;
    // The length of 3 counts the zero byte, so the text must not be cut short at it.
    QTest::newRow("text with a zero byte")
        << Adder([](db::Snapshot& s) { s.addText("a\0b", 3); })
        << QVariant(QString(QStringLiteral("a") + QChar(0) + QStringLiteral("b"))) << false;
    QTest::newRow("integer as a QVariant") << added(QVariant(qint64(-1))) << QVariant(qint64(-1)) << false;
    QTest::newRow("real as a QVariant") << added(QVariant(0.1)) << QVariant(0.1) << false;
    QTest::newRow("invalid QVariant") << added(QVariant()) << QVariant() << true;
    QTest::newRow("text as a QVariant") << added(text("Ässät")) << text("Ässät") << false;
    QTest::newRow("bytes") << added(QVariant(QByteArray("\x00\xff\x41", 3))) << QVariant(QByteArray("\x00\xff\x41", 3))
                           << false;
}

void TestSnapshot::valuesAsAdded()
{
    QFETCH(Adder, add);
    QFETCH(QVariant, expected);
    QFETCH(bool, isNull);
    // The cells laid out are: row 0 holds 1, "edellinen" and Null; row 1 holds 2, the tested value
    // and "seuraava"; row 2 holds 0.5, "" and 3. The tested value lands at (1, 1), with neighbours
    // of every other kind around it.
    db::Snapshot s = threeColumns();
    s.addInteger(1);
    s.addText("edellinen", 9);
    s.addNull();
    s.addInteger(2);
    add(s);
    s.addText("seuraava", 8);
    s.addReal(0.5);
    s.addText("", 0);
    s.addInteger(3);
    QCOMPARE(s.rowCount(), qsizetype(3));
    const QVariant v = s.value(1, 1);
    // The kind is compared on its own, since QVariant equality alone could let one number kind
    // pass for another.
    QCOMPARE(v.typeId(), expected.typeId());
    QCOMPARE(v, expected);
    QCOMPARE(v.isNull(), isNull);
    // The neighbours keep their own.
    const QList<QVariant> rest{s.value(0, 0), s.value(0, 1), s.value(0, 2), s.value(1, 0),
                               s.value(1, 2), s.value(2, 0), s.value(2, 1), s.value(2, 2)};
    const QList<QVariant> expectedRest{QVariant(qint64(1)), text("edellinen"), QVariant(), QVariant(qint64(2)),
                                       text("seuraava"),    QVariant(0.5),     text(""),   QVariant(qint64(3))};
    QCOMPARE(rest, expectedRest);
    // An empty text must come back as an empty but non-null QString, unlike the Null at (0, 2).
    QCOMPARE(s.value(2, 1).toString().isNull(), false);
}

void TestSnapshot::changeReplacesOneValue()
{
    db::Snapshot s = threeColumns();
    // This builds two rows: (0, "teksti", 10) and (1, "teksti", 11).
    for (qint64 row = 0; row < 2; ++row) {
        s.addInteger(row);
        s.addText("teksti", 6);
        s.addInteger(10 + row);
    }
    // The same cell is set twice. The last value wins, even when its kind changes from integer to
    // text.
    s.set(1, 1, QVariant(qint64(5)));
    s.set(1, 1, text("uusi"));
    // An invalid QVariant turns the cell into a Null.
    s.set(0, 2, QVariant());
    const QList<QVariant> all{s.value(0, 0), s.value(0, 1), s.value(0, 2), s.value(1, 0), s.value(1, 1), s.value(1, 2)};
    const QList<QVariant> expected{QVariant(qint64(0)), text("teksti"), QVariant(),
                                   QVariant(qint64(1)), text("uusi"),   QVariant(qint64(11))};
    QCOMPARE(all, expected);
    // Setting values replaces cells and never adds a row.
    QCOMPARE(s.rowCount(), qsizetype(2));
}

void TestSnapshot::rowCountsWhenWhole()
{
    db::Snapshot s = threeColumns();
    QCOMPARE(s.rowCount(), qsizetype(0));
    s.addInteger(1);
    s.addText("kesken", 6);
    // A read tells its first row by the count: a row half read is none yet.
    QCOMPARE(s.rowCount(), qsizetype(0));
    s.addNull();
    QCOMPARE(s.rowCount(), qsizetype(1));
    // A read that starts over keeps the columns and no value.
    s.clearRows();
    QCOMPARE(s.rowCount(), qsizetype(0));
    // The columns are compared against a freshly built snapshot's, so clearRows must leave the
    // names and their order as given.
    QCOMPARE(s.columns(), threeColumns().columns());
    s.addInteger(7);
    s.addText("alusta", 6);
    s.addInteger(8);
    const QList<QVariant> row{s.value(0, 0), s.value(0, 1), s.value(0, 2)};
    QCOMPARE(row, (QList<QVariant>{QVariant(qint64(7)), text("alusta"), QVariant(qint64(8))}));
    // No columns, no rows.
    QCOMPARE(db::Snapshot().rowCount(), qsizetype(0));
}

// QTEST_GUILESS_MAIN runs the slots without any window system, since the snapshot needs none.
QTEST_GUILESS_MAIN(TestSnapshot)
#include "tst_snapshot.moc"
