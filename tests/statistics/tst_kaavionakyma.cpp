#include "statistics/KaavioNakyma.h"

#include <QApplication>
#include <QTest>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

class TestKaavioNakyma : public QObject {
    Q_OBJECT
private slots:
    void barsFromTheGrid();
    void linesStopAtTheirLastPoint();
    void emptyChartKeepsItsTitle();
    void columnsKeepTheirColours();
};

void TestKaavioNakyma::barsFromTheGrid()
{
    KaavioNakyma v;
    ChartGrid& g = v.grid();
    g.setShowLegend(true);
    g.setColumnCount(3);
    g.setRowCount(1);
    g.setTitle(QStringLiteral("+ / -"));
    g.setRowLabel(QStringLiteral("+ / -"));
    const char* nimet[3] = {"Alfa", "Beta", "Gamma"};
    const double arvot[2] = {7, -3};
    for (int c = 1; c <= 3; ++c) {
        g.setColumn(c);
        g.setColumnLabel(QLatin1String(nimet[c - 1]));
        if (c <= 2)
            g.setData(arvot[c - 1]);
    }
    v.piirra();
    QChart* k = v.chart();
    QCOMPARE(k->title(), QStringLiteral("+ / -"));
    QCOMPARE(k->legend()->isVisible(), true);
    QCOMPARE(k->series().size(), 1);
    auto* sarja = qobject_cast<QBarSeries*>(k->series().first());
    QCOMPARE(sarja->count(), 3);
    QCOMPARE(sarja->barSets().at(1)->label(), QStringLiteral("Beta"));
    QCOMPARE(sarja->barSets().at(1)->at(0), -3.0);
    // An unset value shows no bar.
    QCOMPARE(sarja->barSets().at(2)->at(0), 0.0);
    auto* y = qobject_cast<QValueAxis*>(k->axes(Qt::Vertical).first());
    QVERIFY(y->min() <= -3.0);
    QVERIFY(y->max() >= 7.0);
}

void TestKaavioNakyma::linesStopAtTheirLastPoint()
{
    KaavioNakyma v;
    ChartGrid& g = v.grid();
    g.setChartType(ChartGrid::Line2d);
    g.setColumnCount(2);
    g.setRowCount(4);
    for (int c = 1; c <= 2; ++c) {
        g.setColumn(c);
        for (int r = 1; r <= (c == 1 ? 4 : 2); ++r) {
            g.setRow(r);
            g.setData(2 * (r - 1));
        }
    }
    v.piirra();
    QCOMPARE(v.chart()->series().size(), 2);
    QCOMPARE(qobject_cast<QLineSeries*>(v.chart()->series().at(0))->count(), 4);
    QCOMPARE(qobject_cast<QLineSeries*>(v.chart()->series().at(1))->count(), 2);
    QCOMPARE(qobject_cast<QLineSeries*>(v.chart()->series().at(1))->at(1), QPointF(2, 2));
}

void TestKaavioNakyma::emptyChartKeepsItsTitle()
{
    KaavioNakyma v;
    v.grid().setTitle(QStringLiteral("Joukkueiden pisteet"));
    v.grid().setColumnCount(0);
    v.grid().setRowCount(1);
    v.piirra();
    QCOMPARE(v.chart()->title(), QStringLiteral("Joukkueiden pisteet"));
    QCOMPARE(v.chart()->series().size(), 0);
    QCOMPARE(v.chart()->axes().size(), 0);
}

void TestKaavioNakyma::columnsKeepTheirColours()
{
    QSet<QRgb> varit;
    for (int c = 1; c <= 16; ++c)
        varit.insert(KaavioNakyma::sarakkeenVari(c).rgb());
    QCOMPARE(varit.size(), 16);
    QCOMPARE(KaavioNakyma::sarakkeenVari(17), KaavioNakyma::sarakkeenVari(1));
}

QTEST_MAIN(TestKaavioNakyma)
#include "tst_kaavionakyma.moc"
