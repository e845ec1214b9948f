// A chart's value scale and the row labels its line chart shows: steps a reader can count in.
#include "statistics/ChartGrid.h"

#include <QTest>

// Registers QVector<int> as a metatype so labelledRows_data can hold the expected row numbers as a
// data column.
Q_DECLARE_METATYPE(QVector<int>)

class TestKaavioasteikko : public QObject {
    Q_OBJECT
private slots:
    void scale_data();
    void scale();
    void scaleKeepsToItsSteps_data();
    void scaleKeepsToItsSteps();
    void labelledRows_data();
    void labelledRows();
    void wholeValues();
};

// Each row takes an input range low..high, whether the values are whole, and the most intervals
// allowed, then gives the expected scale. In every row the tick count equals (max − min) / step +
// 1. For example 0..26 with 5 intervals gives step 10 and max 30, so 4 ticks; with 10 intervals it
// gives step 5, so 7 ticks.
void TestKaavioasteikko::scale_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("maxIntervals");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("step");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("ticks");

    QTest::newRow("points of a season") << 0.0 << 26.0 << true << 5 << 0.0 << 30.0 << 10.0 << 0 << 4;
    QTest::newRow("points in a tall chart") << 0.0 << 26.0 << true << 10 << 0.0 << 30.0 << 5.0 << 0 << 7;
    // Whole values never get a step below 1: two wins do not read "0,5".
    QTest::newRow("few wins") << 0.0 << 2.0 << true << 10 << 0.0 << 2.0 << 1.0 << 0 << 3;
    // Even a range of only zero must get one interval, up to 1.
    QTest::newRow("no value but zero") << 0.0 << 0.0 << true << 10 << 0.0 << 1.0 << 1.0 << 0 << 2;
    // A range across zero is widened at both ends to multiples of the step: -3 becomes -5 and 7
    // becomes 10.
    QTest::newRow("goal difference") << -3.0 << 7.0 << true << 5 << -5.0 << 10.0 << 5.0 << 0 << 4;
    // Values that are all negative still get max 0, because the scale always takes in zero.
    QTest::newRow("all below zero") << -12.0 << -2.0 << true << 5 << -15.0 << 0.0 << 5.0 << 0 << 4;
    QTest::newRow("goals per match") << 0.0 << 3.15 << false << 5 << 0.0 << 4.0 << 1.0 << 0 << 5;
    // A step of 0.5 needs one decimal; in the row above, a step of 1 needs none even though the
    // values are not whole.
    QTest::newRow("period averages") << 0.0 << 1.25 << false << 5 << 0.0 << 1.5 << 0.5 << 1 << 4;
    // 0.07 gives a step of 0.02 with 2 decimals, and max 0.08 is 4 steps.
    QTest::newRow("small averages") << 0.0 << 0.07 << false << 5 << 0.0 << 0.08 << 0.02 << 2 << 5;
    QTest::newRow("win percentages") << 0.0 << 100.0 / 3 << false << 5 << 0.0 << 40.0 << 10.0 << 0 << 5;
    // With one interval allowed, a single step of 10 covers 0..7, so there are two ticks.
    QTest::newRow("one interval only") << 0.0 << 7.0 << true << 1 << 0.0 << 10.0 << 10.0 << 0 << 2;
}

// QTEST compares each field of the ValueScale with the column of the same name.
void TestKaavioasteikko::scale()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, whole);
    QFETCH(int, maxIntervals);
    const ValueScale s = valueScale(low, high, whole, maxIntervals);
    QTEST(s.min, "min");
    QTEST(s.max, "max");
    QTEST(s.step, "step");
    QTEST(s.decimals, "decimals");
    QTEST(s.tickCount(), "ticks");
}

// The ranges reach into the thousands, run to a fraction below 1, and cross zero from both sides,
// so each rule below meets very different steps.
void TestKaavioasteikko::scaleKeepsToItsSteps_data()
{
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a long season") << 0.0 << 163.0 << true;
    QTest::newRow("thousands") << 0.0 << 1234.0 << true;
    QTest::newRow("a thin spread") << 0.0 << 0.3333333333 << false;
    QTest::newRow("both sides") << -0.75 << 2.4 << false;
    QTest::newRow("a bad season") << -48.0 << 3.0 << true;
}

// Whatever the values, the scale covers them and zero in at most as many steps as asked, and
// every tick lies on a whole number of steps, so that its label names it exactly.
void TestKaavioasteikko::scaleKeepsToItsSteps()
{
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(bool, whole);
    // Every range is checked at every interval budget from 2 to 10.
    for (int maxIntervals = 2; maxIntervals <= 10; ++maxIntervals) {
        const ValueScale s = valueScale(low, high, whole, maxIntervals);
        QVERIFY(s.min <= std::min(low, 0.0));
        QVERIFY(s.max >= std::max(high, 0.0));
        QVERIFY(s.tickCount() >= 2);
        // tickCount() − 1 is the number of intervals.
        QVERIFY(s.tickCount() - 1 <= maxIntervals);
        QVERIFY(!whole || s.step >= 1);
        // min must lie on a whole number of steps. For example, a min of -1 with step 0.5 gives
        // -2.
        const double steps = s.min / s.step;
        QVERIFY(std::abs(steps - std::round(steps)) < 1e-6);
        // step × 10^decimals must be whole, so a label printed with that many decimals shows the
        // step exactly. For example, 0.02 with 2 decimals gives 2.
        const double shown = std::pow(10.0, s.decimals) * s.step;
        QVERIFY(std::abs(shown - std::round(shown)) < 1e-6);
    }
}

// The expected rows are 1-based. For 21 rows with at most 7 labels, every third row is labelled:
// 1, 4 … 19, which is 7 labels. For 7 rows with at most 4 labels, rows 1, 3, 5 and 7 are labelled.
void TestKaavioasteikko::labelledRows_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("maxLabels");
    QTest::addColumn<QVector<int>>("labelled");
    QTest::newRow("no rows") << 0 << 10 << QVector<int>{};
    QTest::newRow("one row") << 1 << 10 << QVector<int>{1};
    QTest::newRow("all fit") << 5 << 10 << QVector<int>{1, 2, 3, 4, 5};
    QTest::newRow("every other") << 7 << 4 << QVector<int>{1, 3, 5, 7};
    QTest::newRow("every third") << 21 << 7 << QVector<int>{1, 4, 7, 10, 13, 16, 19};
}

void TestKaavioasteikko::labelledRows()
{
    QFETCH(int, rows);
    QFETCH(int, maxLabels);
    // The leading :: is needed because the slot has the same name; without it, lookup would find
    // the member function.
    QTEST(::labelledRows(rows, maxLabels), "labelled");
}

// An empty grid counts as all whole. Whole values of either sign keep it so, and one fraction such
// as 100/3 anywhere makes allWhole false.
void TestKaavioasteikko::wholeValues()
{
    ChartGrid g;
    g.setColumnCount(2);
    g.setRowCount(2);
    QCOMPARE(g.allWhole(), true);
    g.setData(12);
    g.setColumn(2);
    g.setData(-3);
    QCOMPARE(g.allWhole(), true);
    g.setRow(2);
    g.setData(100.0 / 3);
    QCOMPARE(g.allWhole(), false);
}

// The scale tests need no widgets, so a core application is enough.
QTEST_GUILESS_MAIN(TestKaavioasteikko)
#include "tst_kaavioasteikko.moc"
