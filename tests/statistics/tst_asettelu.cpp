/*
 * Checks the size calculations of three statistics windows against table rows, with no window
 * shown. Each row gives a window's width and height and the sizes expected back. An unset size is
 * held in a std::optional and written as "-", so a whole result compares as one string list.
 */
#include "statistics/Asettelu.h"

#include <QTest>

using namespace tilastot;

namespace {
QString teksti(const std::optional<int>& v)
{
    return v ? QString::number(*v) : QStringLiteral("-");
}
} // namespace

class TestAsettelu : public QObject {
    Q_OBJECT
private slots:
    void statisticsWindow_data();
    void statisticsWindow();
    void comparisonWindow_data();
    void comparisonWindow();
    void chartsWindow_data();
    void chartsWindow();
};

void TestAsettelu::statisticsWindow_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<QList<int>>("mitat"); // tab strip W x H, team strip W, frames W x H
    // In these rows the tab strip is W - 250 wide and H - 840 - 1200 high, and the frames are 800
    // lower still: 8265 - 2040 = 6225, and 6225 - 800 = 5425.
    QTest::newRow("designed") << 10875 << 8265 << QList<int>{10625, 6225, 10675, 10225, 5425};
    QTest::newRow("maximised") << 19200 << 11000 << QList<int>{18950, 8960, 19000, 18550, 8160};
    QTest::newRow("frames at 100") << 10875 << 840 + 2100 << QList<int>{10625, 900, 10675, 10225, 100};
    // At H = 2140 the strip comes to exactly 100, and the frames, which would be 800 lower, also
    // stay at 100; one more than 2940 gives 901 and 101.
    QTest::newRow("strip at 100 too") << 10875 << 840 + 1300 << QList<int>{10625, 100, 10675, 10225, 100};
    QTest::newRow("just above") << 10875 << 840 + 2101 << QList<int>{10625, 901, 10675, 10225, 101};
}

void TestAsettelu::statisticsWindow()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(QList<int>, mitat);
    const auto m = tilastoikkunanMitat(W, H, 840);
    QCOMPARE((QList<int>{m.tbsLeveys, m.tbsKorkeus, m.joukkueLeveys, m.kehysLeveys, m.kehysKorkeus}), mitat);
}

void TestAsettelu::comparisonWindow_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<bool>("piilossa");
    QTest::addColumn<QStringList>("mitat"); // width, upper height, lower top, lower height
    // In both drawn rows the lower chart's top is its height plus 1400: 3447 + 1400 = 4847, and
    // 100 + 1400 = 1500.
    QTest::newRow("both charts") << 12030 << 8895 << false << QStringList{"10095", "3447", "4847", "3447"};
    // With the lower chart hidden, the upper one alone takes 6895, which is 8895 - 2000.
    QTest::newRow("lower hidden") << 12030 << 8895 << true << QStringList{"10095", "6895", "-", "-"};
    QTest::newRow("narrow and low") << 2200 << 2200 << false << QStringList{"-", "-", "-", "-"};
    QTest::newRow("just wide and high") << 2201 << 2201 << false << QStringList{"266", "100", "1500", "100"};
}

void TestAsettelu::comparisonWindow()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(bool, piilossa);
    QFETCH(QStringList, mitat);
    const auto m = vertailunMitat(W, H, piilossa, 1200);
    QCOMPARE((QStringList{teksti(m.leveys), teksti(m.ylaKorkeus), teksti(m.alaYla), teksti(m.alaKorkeus)}), mitat);
}

void TestAsettelu::chartsWindow_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<QStringList>("mitat"); // width, height
    QTest::newRow("designed") << 12030 << 8895 << QStringList{"9830", "7795"};
    // The chart is the window less 2200 across and 1100 down, so 1200 high leaves 100 and gets no
    // height, while 1201 gets 101; 2300 wide likewise gets no width.
    QTest::newRow("low") << 12030 << 1200 << QStringList{"9830", "-"};
    QTest::newRow("narrow") << 2300 << 1201 << QStringList{"-", "101"};
}

void TestAsettelu::chartsWindow()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(QStringList, mitat);
    const auto m = grafiikanMitat(W, H);
    QCOMPARE((QStringList{teksti(m.leveys), teksti(m.korkeus)}), mitat);
}

QTEST_GUILESS_MAIN(TestAsettelu)
#include "tst_asettelu.moc"
