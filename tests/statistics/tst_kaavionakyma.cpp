#include "statistics/KaavioNakyma.h"

#include <QApplication>
#include <QSet>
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
    void legendShowsEveryColumn();
    void noLegendWhenTheGridShowsNone();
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
    QCOMPARE(v.selite().size(), 3);
    QCOMPARE(v.selite().at(1).nimi, QStringLiteral("Beta"));
    QCOMPARE(v.selite().at(1).vari, KaavioNakyma::sarakkeenVari(2));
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

namespace {

void sixteenTeams(KaavioNakyma& v, bool legend)
{
    ChartGrid& g = v.grid();
    g.setShowLegend(legend);
    g.setColumnCount(16);
    g.setRowCount(1);
    for (int c = 1; c <= 16; ++c) {
        g.setColumn(c);
        g.setColumnLabel(QStringLiteral("Joukkue %1").arg(c));
        g.setData(c);
    }
    v.piirra();
}

} // namespace

// Sixteen teams in a low chart: every team's entry shows, in as many columns as the height needs,
// inside the view and clear of the plot; a tall chart takes one column.
void TestKaavioNakyma::legendShowsEveryColumn()
{
    KaavioNakyma v;
    v.resize(640, 220);
    v.show();
    sixteenTeams(v, true);
    QCoreApplication::processEvents();
    const auto check = [&v](int leastColumns, int mostColumns) {
        const auto& e = v.selite();
        QCOMPARE(e.size(), 16);
        QSet<qreal> columns;
        for (int i = 0; i < e.size(); ++i) {
            QCOMPARE(e[i].nimi, QStringLiteral("Joukkue %1").arg(i + 1));
            QVERIFY2(QRectF(v.rect()).contains(e[i].paikka), qPrintable(e[i].nimi));
            QVERIFY2(!e[i].paikka.intersects(v.chart()->plotArea()), qPrintable(e[i].nimi));
            for (int j = 0; j < i; ++j)
                QVERIFY2(!e[i].paikka.intersects(e[j].paikka), qPrintable(e[i].nimi));
            columns.insert(e[i].paikka.left());
        }
        QVERIFY(columns.size() >= leastColumns && columns.size() <= mostColumns);
    };
    check(2, 16);
    v.resize(640, 900);
    QCoreApplication::processEvents();
    check(1, 1);
}

void TestKaavioNakyma::noLegendWhenTheGridShowsNone()
{
    KaavioNakyma v;
    v.resize(640, 220);
    sixteenTeams(v, false);
    QVERIFY(v.selite().isEmpty());
    const QMargins ilman = v.chart()->margins();
    v.grid().setShowLegend(true);
    v.piirra();
    QCOMPARE(v.selite().size(), 16);
    // The legend's room is taken from the plot.
    QVERIFY(v.chart()->margins().right() > ilman.right());
}

QTEST_MAIN(TestKaavioNakyma)
#include "tst_kaavionakyma.moc"
