// A flexible grid's row-number column: as wide as designed while the numbers fit it, as wide as
// the largest number needs at its font once they do not, and the grid as wide as its columns.
#include "support/LayoutCheck.h"
#include "support/UiFixture.h"

#include "platform/Twips.h"
#include "platform/ui/FlexGrid.h"

#include <QFont>
#include <QTableWidgetItem>

class TestRowNumbers : public QObject {
    Q_OBJECT
private slots:
    void columnFitsTheLargestNumber_data();
    void columnFitsTheLargestNumber();
};

void TestRowNumbers::columnFitsTheLargestNumber_data()
{
    QTest::addColumn<int>("suunniteltu"); // the column's designed width, twips
    QTest::addColumn<qint64>("suurin"); // the largest row number
    QTest::addColumn<double>("koko"); // the numbers' font size, points
    QTest::addColumn<bool>("lihava");
    QTest::addColumn<bool>("levenee"); // the column is wider than designed

    QTest::newRow("9 at 12 pt in 400 twips, bold") << 400 << qint64(9) << 12.0 << true << false;
    QTest::newRow("99 at 12 pt in 400 twips, bold") << 400 << qint64(99) << 12.0 << true << false;
    QTest::newRow("100 at 12 pt in 400 twips, bold") << 400 << qint64(100) << 12.0 << true << true;
    QTest::newRow("999 at 8.25 pt in 400 twips, bold") << 400 << qint64(999) << 8.25 << true << false;
    QTest::newRow("1000 at 8.25 pt in 400 twips, bold") << 400 << qint64(1000) << 8.25 << true << true;
    QTest::newRow("999 at 12 pt in 600 twips, bold") << 600 << qint64(999) << 12.0 << true << false;
    QTest::newRow("9999 at 12 pt in 600 twips, bold") << 600 << qint64(9999) << 12.0 << true << true;
    QTest::newRow("99999 at 12 pt in 600 twips, bold") << 600 << qint64(99999) << 12.0 << true << true;
    QTest::newRow("100000 at 12 pt in 600 twips, bold") << 600 << qint64(100000) << 12.0 << true << true;
    QTest::newRow("99 at 8.25 pt in 400 twips") << 400 << qint64(99) << 8.25 << false << false;
    QTest::newRow("9999 at 8.25 pt in 400 twips") << 400 << qint64(9999) << 8.25 << false << true;
    QTest::newRow("99999 at 8.25 pt in 400 twips") << 400 << qint64(99999) << 8.25 << false << true;
    QTest::newRow("2147483647 at 12 pt in 600 twips, bold") << 600 << qint64(2147483647) << 12.0 << true << true;
}

void TestRowNumbers::columnFitsTheLargestNumber()
{
    QFETCH(int, suunniteltu);
    QFETCH(qint64, suurin);
    QFETCH(double, koko);
    QFETCH(bool, lihava);
    QFETCH(bool, levenee);
    fixture::FormFont fontti;
    QWidget ikkuna;
    ikkuna.setObjectName(QStringLiteral("frmKoe"));
    ikkuna.resize(1200, 400);
    auto* g = new FlexGrid(&ikkuna);
    g->setObjectName(QStringLiteral("Taulu"));
    // Room on either side, as a grid that widens keeps its centre.
    g->setGeometry(twips::rect(3000, 300, 6000, 4000));
    g->setGridWidthTwips(6000);
    g->setCols(3);
    g->setColWidthTwips(1, 2000);
    g->setColWidthTwips(2, 3000);
    QFont f = g->font();
    f.setPointSizeF(koko);
    f.setBold(lihava);
    g->setRowNumberWidthTwips(suunniteltu, suurin, f);
    // The largest number, and as many of each digit as it has: the widest digit is the font's.
    const int numerot = int(QString::number(suurin).size());
    g->setRows(12);
    const auto numero = [&](int r, const QString& teksti) {
        auto* it = new QTableWidgetItem(teksti);
        it->setFont(f);
        g->setItem(r, 0, it);
    };
    numero(1, QString::number(suurin));
    for (int d = 0; d <= 9; ++d)
        numero(d + 2, QString(numerot, QLatin1Char(char('0' + d))));
    ikkuna.show();
    fixture::settle();
    QCOMPARE(layout::textFaults(g), QStringList());
    QCOMPARE(g->colWidthTwips(0) > suunniteltu, levenee);
    QCOMPARE(g->colWidthTwips(0) >= suunniteltu, true);
    // The grid widens with its column and still shows every column whole.
    QCOMPARE(layout::gridFaults(g), QStringList());
}

TARVANTI_WINDOW_TEST_MAIN(TestRowNumbers)
#include "tst_row_numbers.moc"
