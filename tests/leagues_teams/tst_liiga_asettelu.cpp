/*
 * Checks the layout arithmetic for the league list and the league window: heights that grow with
 * the league count, and the sizes and positions recomputed on resize. The functions take plain
 * sizes and return values to set, with an empty optional meaning a size left as it was.
 */
#include "leagues_teams/LiigaAsettelu.h"

#include <QTest>

class TestLiigaAsettelu : public QObject {
    Q_OBJECT
private slots:
    void listHeightsFollowLeagueCount_data();
    void listHeightsFollowLeagueCount();
    void listResize_data();
    void listResize();
    void leagueWindowResize_data();
    void leagueWindowResize();
};

void TestLiigaAsettelu::listHeightsFollowLeagueCount_data()
{
    QTest::addColumn<qint64>("leagues");
    QTest::addColumn<qint64>("grid");
    QTest::addColumn<qint64>("frame");
    QTest::addColumn<qint64>("window");
    // The window adds the toolbar (630) and the status bar (375) to frame + 1200.
    QTest::newRow("one") << qint64(1) << qint64(1105) << qint64(2705) << qint64(4910);
    QTest::newRow("three") << qint64(3) << qint64(1915) << qint64(3515) << qint64(4715 + 630 + 375);
    QTest::newRow("eighty, past 16 bits") << qint64(80) << qint64(33100) << qint64(34700) << qint64(36905);
    QTest::newRow("very many") << qint64(100000) << qint64(40500700) << qint64(40502300) << qint64(40504505);
}

void TestLiigaAsettelu::listHeightsFollowLeagueCount()
{
    QFETCH(qint64, leagues);
    QFETCH(qint64, grid);
    QFETCH(qint64, frame);
    QFETCH(qint64, window);
    const auto k = liigat::liigalistanKorkeudet(leagues, 630, 375);
    QCOMPARE(k.taulu, grid);
    QCOMPARE(k.kehys, frame);
    QCOMPARE(k.ikkuna, window);
}

void TestLiigaAsettelu::listResize_data()
{
    QTest::addColumn<int>("innerHeight");
    QTest::addColumn<int>("frameNow");
    QTest::addColumn<int>("frame"); // -1: left as it was
    QTest::addColumn<int>("grid"); // -1: left as it was
    // The frame becomes inner height − 1600 (5000 gives 3400) and the grid becomes frame − 1520
    // (1880). At a frame of 1600 the grid would be 80 and is left, while 1601 gives 81. When the
    // frame is left, as for 1700, the grid follows the current frame, 3855 − 1520 = 2335; with a
    // current frame of 1200 it is left too.
    QTest::newRow("tall") << 5000 << 3855 << 3400 << 1880;
    QTest::newRow("frame just over 1600") << 3201 << 3855 << 1601 << 81;
    QTest::newRow("frame 1600 keeps grid") << 3200 << 3855 << 1600 << -1;
    QTest::newRow("inner 1700 keeps frame") << 1700 << 3855 << -1 << 2335;
    QTest::newRow("low with low frame") << 1000 << 1200 << -1 << -1;
}

void TestLiigaAsettelu::listResize()
{
    QFETCH(int, innerHeight);
    QFETCH(int, frameNow);
    QFETCH(int, frame);
    QFETCH(int, grid);
    // The title sits at (7200 − 1000) / 2 = 3100, and the frame is 7200 − 60 = 7140 wide. The
    // 5895-wide grid is centred in it at (7140 − 5895) / 2 = 622, rounded down.
    const auto a = liigat::liigalistanAsettelu(7200, innerHeight, 7440, 1000, frameNow, 5895);
    QCOMPARE(a.tbrLeveys, 7200);
    QCOMPARE(a.otsikkoVasen, 3100);
    QCOMPARE(a.kehysLeveys, 7140);
    QCOMPARE(a.kehysKorkeus.value_or(-1), frame);
    QCOMPARE(a.tauluKorkeus.value_or(-1), grid);
    QCOMPARE(a.tauluVasen, 622);
}

void TestLiigaAsettelu::leagueWindowResize_data()
{
    QTest::addColumn<int>("innerHeight");
    QTest::addColumn<int>("frame");
    // The frame height is inner − 1200 − 345 (4215 gives 2670, 1601 gives 56) and is left at 1600;
    // the title sits at (9000 − 1200) / 2 = 3900.
    QTest::newRow("designed") << 4215 << 2670;
    QTest::newRow("just over 1600") << 1601 << 56;
    QTest::newRow("1600 keeps the frame") << 1600 << -1;
}

void TestLiigaAsettelu::leagueWindowResize()
{
    QFETCH(int, innerHeight);
    QFETCH(int, frame);
    const auto a = liigat::liigaIkkunanAsettelu(9000, innerHeight, 1200, 345);
    QCOMPARE(a.tbrLeveys, 9000);
    QCOMPARE(a.otsikkoVasen, 3900);
    QCOMPARE(a.kehysLeveys, 8760);
    QCOMPARE(a.kehysKorkeus.value_or(-1), frame);
}

QTEST_GUILESS_MAIN(TestLiigaAsettelu)
#include "tst_liiga_asettelu.moc"
