/*
 * Tests how KaavioNakyma turns its ChartGrid into a QChart. Each test fills v.grid() by choosing a
 * cell with setColumn and setRow, then writing data or labels. It then calls piirra() and inspects
 * the resulting series and axes, the legend entries from selite() (nimi, vari, rivit, paikka), and
 * the axis labels read by the tilastotesti helpers. Layout tests first size and show the widget
 * and process events, so that positions are real before they are checked. An empty list from
 * layout::chartLegends means the layout check reports nothing for the view's legends. Fonts are
 * pinned by fixture::FormFont or Fontti, and the Finnish locale makes decimals print with a comma.
 */
#include "KaavioAkselit.h"

#include "statistics/KaavioNakyma.h"
#include "support/LayoutCheck.h"
#include "support/LongNames.h"
#include "support/UiFixture.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <optional>

class TestKaavioNakyma : public QObject {
    Q_OBJECT
private slots:
    void barsFromTheGrid();
    void linesStopAtTheirLastPoint();
    void emptyChartKeepsItsTitle();
    void columnsKeepTheirColours();
    void legendShowsEveryColumn();
    void legendShowsLongNamesWhole_data();
    void legendShowsLongNamesWhole();
    void legendKeepsNamesThatFitOnOneLine_data();
    void legendKeepsNamesThatFitOnOneLine();
    void legendHoldsFourteenTeams_data();
    void legendHoldsFourteenTeams();
    void noLegendWhenTheGridShowsNone();
    // Runs once before the first test; valueLabels expects "0,2" style labels because of this
    // locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland)); }
    void barsNameTheirRows();
    void valueLabels_data();
    void valueLabels();
    void lineRowsCarryTheirLabels();
    void manyRowsShowEveryKthLabel();
    void rowLabelsFollowTheWidth();
};

// No chart type is set here, and the chart comes out as a single QBarSeries with one bar set per
// column. Entry 1 of selite() uses sarakkeenVari(2), so colours are numbered by 1-based column.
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
        // Only Alfa and Beta get values; Gamma is left unset.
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
    // The value axis must reach both the lowest value (-3) and the highest (7).
    auto* y = qobject_cast<QValueAxis*>(k->axes(Qt::Vertical).first());
    QVERIFY(y->min() <= -3.0);
    QVERIFY(y->max() >= 7.0);
}

// Column 1 has data in all 4 rows and column 2 only in rows 1–2, with values 2·(r−1). The second
// line therefore has just 2 points, and its second point is (2, 2): x is the row number and y is
// 2·(2−1).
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

// With no columns the chart keeps its title but gets no series and no axes.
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

// Columns 1–16 get 16 different colours, and column 17 gets column 1's colour again.
void TestKaavioNakyma::columnsKeepTheirColours()
{
    QSet<QRgb> varit;
    for (int c = 1; c <= 16; ++c)
        varit.insert(KaavioNakyma::sarakkeenVari(c).rgb());
    QCOMPARE(varit.size(), 16);
    QCOMPARE(KaavioNakyma::sarakkeenVari(17), KaavioNakyma::sarakkeenVari(1));
}

namespace {

// Fills 16 columns named "Joukkue 1".."Joukkue 16", each with its own number as the single row's
// value, then draws. The caller sets size and visibility.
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
    // Lets pending layout run so that each entry's paikka holds its final geometry.
    QCoreApplication::processEvents();
    // Checks each entry, in column order, for its name, that it lies inside the widget, that it
    // stays off the plot area, and that it overlaps no earlier entry. Distinct left edges count
    // the legend's columns.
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
    // At 220 pixels high, 16 entries cannot stack in one column, so there are at least two.
    check(2, 16);
    // Only a resize and event processing follow, with no piirra() call, so the legend must
    // relayout on resize.
    v.resize(640, 900);
    QCoreApplication::processEvents();
    check(1, 1);
}

// Names of 50 characters: with blanks, in capitals, wide letters repeated with no blanks, and
// letters with no blanks in a narrower 400-pixel chart.
void TestKaavioNakyma::legendShowsLongNamesWhole_data()
{
    QTest::addColumn<QString>("nimi");
    QTest::addColumn<int>("leveys");
    QTest::newRow("50 characters") << QStringLiteral("Pohjois-Karjalan Jääkiekkoseuran Edustusjoukkue ry") << 640;
    QTest::newRow("50 characters in capitals")
        << QStringLiteral("POHJOIS-KARJALAN JÄÄKIEKKOSEURAN EDUSTUSJOUKKUE RY") << 640;
    QTest::newRow("wide capitals without blanks") << QStringLiteral("ÄÖÅWM").repeated(10) << 640;
    QTest::newRow("letters without blanks, a narrow chart")
        << QStringLiteral("Pohjoiskarjalanjaakiekkoseuranedustusjoukkueryhmat") << 400;
}

// A name longer than the legend's room runs onto further lines whole, as a label of a name breaks
// it, instead of ending in "…"; the entries keep apart and clear of the plot, which keeps half
// the chart's width less its margins and its axis.
void TestKaavioNakyma::legendShowsLongNamesWhole()
{
    QFETCH(QString, nimi);
    QFETCH(int, leveys);
    KaavioNakyma v;
    v.resize(leveys, 300);
    v.show();
    ChartGrid& g = v.grid();
    g.setShowLegend(true);
    g.setColumnCount(3);
    g.setRowCount(1);
    // The long name sits between a short name and a medium one, so both of its neighbours are
    // checked for overlap too.
    const QStringList nimet{QStringLiteral("Ässät"), nimi, QStringLiteral("Lappeenrannan Jääkiekkoseura")};
    for (int c = 1; c <= 3; ++c) {
        g.setColumn(c);
        g.setColumnLabel(nimet[c - 1]);
        g.setData(c);
    }
    v.piirra();
    QCoreApplication::processEvents();
    const auto& e = v.selite();
    QCOMPARE(e.size(), 3);
    QCOMPARE(e[1].nimi, nimi);
    QCOMPARE(e[1].rivit.size() > 1, true);
    // With blanks removed, the joined lines must equal the name, so wrapping may drop the blanks
    // it breaks at but no letter, and it adds no "…".
    QCOMPARE(QString(e[1].rivit.join(QString())).remove(QLatin1Char(' ')), QString(nimi).remove(QLatin1Char(' ')));
    QCOMPARE(e[0].rivit, QStringList{QStringLiteral("Ässät")});
    QCOMPARE(layout::chartLegends(&v), QStringList());
    // The legend's one column takes at most half the width; the plot the rest beside its axis.
    QCOMPARE(e[1].paikka.width() <= leveys / 2.0, true);
    // The plot keeps at least a quarter of the width.
    QCOMPARE(v.chart()->plotArea().width() >= leveys / 4.0, true);
}

// Each name is tried alone and ten names together, with and without the form font.
void TestKaavioNakyma::legendKeepsNamesThatFitOnOneLine_data()
{
    QTest::addColumn<QStringList>("nimet");
    QTest::addColumn<bool>("lomakefontti");
    for (const bool lomake : {false, true}) {
        const char* fontti = lomake ? ", the form font" : "";
        for (const char* nimi : {"HIFK", "Tappara", "Gamma", "Ässät", "KalPa", "Kärpät", "Jukurit"})
            QTest::addRow("%s alone%s", nimi, fontti) << QStringList{QString::fromUtf8(nimi)} << lomake;
        QTest::addRow("ten teams%s", fontti)
            << QStringList{"Alfa", "Beta", "Gamma", "HIFK", "Ilves", "JYP", "KalPa", "Kärpät", "Lukko", "Tappara"}
            << lomake;
    }
}

// A name narrower than the legend may be (half the chart's width) shows on one line, whichever
// its letters: the last one's drawing may reach past its advance ("K", "a"), and such a name
// once broke before it.
void TestKaavioNakyma::legendKeepsNamesThatFitOnOneLine()
{
    QFETCH(QStringList, nimet);
    QFETCH(bool, lomakefontti);
    // The form font is set only for form-font rows; the optional keeps it alive for the whole
    // loop.
    std::optional<fixture::FormFont> fontti;
    if (lomakefontti)
        fontti.emplace();
    // Every size builds a fresh view, so no layout carries over from the previous size.
    for (const QSize koko : {QSize(649, 497), QSize(673, 225), QSize(400, 300)}) {
        KaavioNakyma v;
        v.resize(koko);
        v.show();
        ChartGrid& g = v.grid();
        g.setShowLegend(true);
        g.setColumnCount(int(nimet.size()));
        g.setRowCount(1);
        for (int c = 1; c <= nimet.size(); ++c) {
            g.setColumn(c);
            g.setColumnLabel(nimet[c - 1]);
            g.setData(c);
        }
        v.piirra();
        QCoreApplication::processEvents();
        const auto& e = v.selite();
        QCOMPARE(e.size(), nimet.size());
        for (int i = 0; i < e.size(); ++i)
            QCOMPARE(e[i].rivit, QStringList{nimet[i]});
        QCOMPARE(layout::chartLegends(&v), QStringList());
    }
}

namespace {

// The team name lists are built once, before any test, and are reused by the data rows below.
const QStringList kLyhyet = names::shortTeams();
const QStringList kPitkat = names::longTeams();
const QStringList kYhteen = names::unbrokenTeams();

// Builds 14 names of 50 wide letters, each rotated by i % 5: mid drops the first i % 5 letters and
// left adds them back at the end. For example, i = 2 moves two letters from the front to the back,
// so the widths stay equal while the starts differ.
QStringList leveat()
{
    QStringList l;
    for (int i = 0; i < 14; ++i)
        l << QStringLiteral("ÄÖÅWM").repeated(10).mid(i % 5) + QStringLiteral("ÄÖÅWM").left(i % 5);
    return l;
}

// The application's font for one test, and back after it.
class Fontti {
public:
    // m_ennen is initialised before the body runs, so it saves the old font before setFont
    // replaces it.
    explicit Fontti(const QFont& f) : m_ennen(QApplication::font()) { QApplication::setFont(f); }
    ~Fontti() { QApplication::setFont(m_ennen); }
    // Copying is blocked so that the old font is restored only once.
    Fontti(const Fontti&) = delete;
    Fontti& operator=(const Fontti&) = delete;

private:
    QFont m_ennen;
};

} // namespace

// There are 5 leagues × 3 charts × 2 fonts, so 30 rows.
void TestKaavioNakyma::legendHoldsFourteenTeams_data()
{
    QTest::addColumn<QStringList>("nimet");
    QTest::addColumn<QSize>("koko");
    QTest::addColumn<QFont>("fontti");
    QTest::addColumn<int>("tyyppi");
    QFont lomake(QStringLiteral("Liberation Sans"));
    lomake.setPointSizeF(8.25);
    const QFont tyopoyta(QStringLiteral("DejaVu Sans"), 10);
    const struct {
        const char* nimi;
        QStringList joukkueet;
    } liigat[] = {{"nine long names", kLyhyet + kPitkat.mid(0, 9)},
                  {"nine long names without blanks", kLyhyet + kYhteen},
                  {"fourteen long names", kPitkat},
                  {"four long names among ten short",
                   names::tenShortTeams() + kPitkat.mid(0, 4)},
                  {"fourteen wide names without blanks", leveat()}};
    // The comparison's charts and the points chart at the size their windows open.
    const struct {
        const char* nimi;
        QSize koko;
        int tyyppi;
    } kaaviot[] = {{"comparison", QSize(673, 221), ChartGrid::Bar2d},
                   {"points", QSize(655, 502), ChartGrid::Bar2d},
                   {"progression", QSize(655, 502), ChartGrid::Line2d}};
    // Every league is tried in every chart, once with each font.
    for (const auto& l : liigat)
        for (const auto& k : kaaviot) {
            QTest::addRow("%s, %s, the form font", l.nimi, k.nimi) << l.joukkueet << k.koko << lomake << k.tyyppi;
            QTest::addRow("%s, %s, DejaVu Sans 10 pt", l.nimi, k.nimi) << l.joukkueet << k.koko << tyopoyta << k.tyyppi;
        }
}

// Fourteen teams of names up to the 50 characters a name may have, at the size the charts open:
// every team has its entry, the plot keeps a third of the chart's width, a short name stands
// whole on one line, and every other shows whole or its start ended in "…", never broken into
// fragments of letters (the layout check's rules).
void TestKaavioNakyma::legendHoldsFourteenTeams()
{
    QFETCH(QStringList, nimet);
    QFETCH(QSize, koko);
    QFETCH(QFont, fontti);
    QFETCH(int, tyyppi);
    // The font is set before the view is built. Locals are destroyed in reverse order, so v is
    // gone before f restores the old font.
    const Fontti f(fontti);
    KaavioNakyma v;
    v.resize(koko);
    v.show();
    ChartGrid& g = v.grid();
    g.setShowLegend(true);
    g.setChartType(tyyppi);
    g.setColumnCount(int(nimet.size()));
    // A line chart gets 3 rows so that each line has several points; a bar chart needs one.
    g.setRowCount(tyyppi == ChartGrid::Line2d ? 3 : 1);
    for (int c = 1; c <= nimet.size(); ++c) {
        g.setColumn(c);
        g.setColumnLabel(nimet[c - 1]);
        for (int r = 1; r <= g.rowCount(); ++r) {
            g.setRow(r);
            g.setData(c * r);
        }
    }
    v.piirra();
    QCoreApplication::processEvents();
    const auto& e = v.selite();
    QCOMPARE(e.size(), nimet.size());
    for (int i = 0; i < e.size(); ++i) {
        QCOMPARE(e[i].nimi, nimet[i]);
        // Blanks are removed so that wrapping does not affect the comparison.
        const QString naytetty = e[i].rivit.join(QString()).remove(QLatin1Char(' '));
        const QString nimi = QString(nimet[i]).remove(QLatin1Char(' '));
        const bool kokonaan = naytetty == nimi;
        // An ellipsis-ended text must be a prefix of the name. For example, "Lappeenran…" passes
        // because "Lappeenran" starts the full name.
        const bool lyhennetty = naytetty.endsWith(QChar(0x2026)) && nimi.startsWith(naytetty.chopped(1));
        QVERIFY2(kokonaan || lyhennetty, qPrintable(e[i].rivit.join(QLatin1Char('|'))));
    }
    // A short name may never wrap or be cut.
    for (const QString& lyhyt : kLyhyet)
        for (const auto& rivi : e)
            QCOMPARE(rivi.nimi == lyhyt && rivi.rivit != QStringList{lyhyt}, false);
    QCOMPARE(v.chart()->plotArea().width() >= koko.width() / 3.0, true);
    QCOMPARE(layout::chartLegends(&v), QStringList());
}

// The view is never shown here, so only drawing decides the margins.
void TestKaavioNakyma::noLegendWhenTheGridShowsNone()
{
    KaavioNakyma v;
    v.resize(640, 220);
    sixteenTeams(v, false);
    QVERIFY(v.selite().isEmpty());
    // The margins without a legend are kept so they can be compared after the legend is turned on.
    const QMargins ilman = v.chart()->margins();
    v.grid().setShowLegend(true);
    v.piirra();
    QCOMPARE(v.selite().size(), 16);
    // The legend's room is taken from the plot.
    QVERIFY(v.chart()->margins().right() > ilman.right());
}

// Neither column has data; the bar chart's category axis still shows the single row's label.
void TestKaavioNakyma::barsNameTheirRows()
{
    KaavioNakyma v;
    ChartGrid& g = v.grid();
    g.setColumnCount(2);
    g.setRowCount(1);
    g.setRowLabel(QStringLiteral("Maalit/ottelu (koti)"));
    v.piirra();
    QCOMPARE(tilastotesti::luokkaAkseli(v), QStringList{QStringLiteral("Maalit/ottelu (koti)")});
}

// Each row gives a chart kind, one value per column, and the expected value-axis labels. For
// example, 0..47 gives 0, 5 … 50, which is 10 steps. For 1.5, a step of 0.2 with one decimal runs
// up to 1,6, and 0.07 gives a step of 0.01 with two decimals.
void TestKaavioNakyma::valueLabels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("labels");
    const QStringList pisteet{"0", "1", "2", "3"};
    QTest::newRow("points as bars") << int(ChartGrid::Bar2d) << QList<double>{3, 1, 0} << pisteet;
    QTest::newRow("points as lines") << int(ChartGrid::Line2d) << QList<double>{3, 1, 0} << pisteet;
    QTest::newRow("a season's points") << int(ChartGrid::Line2d) << QList<double>{0, 14, 47}
                                       << QStringList{"0", "5", "10", "15", "20", "25", "30", "35", "40", "45", "50"};
    QTest::newRow("period averages") << int(ChartGrid::Bar2d) << QList<double>{1.5, 0.5}
                                     << QStringList{"0,0", "0,2", "0,4", "0,6", "0,8", "1,0", "1,2", "1,4", "1,6"};
    QTest::newRow("win percentages") << int(ChartGrid::Bar2d) << QList<double>{100.0 / 3, 200.0 / 3, 100}
                                     << QStringList{"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
    QTest::newRow("small averages") << int(ChartGrid::Bar2d) << QList<double>{0.05, 0.07}
                                    << QStringList{"0,00", "0,01", "0,02", "0,03", "0,04", "0,05", "0,06", "0,07"};
}

// The value axis names its steps in whole numbers for whole values ("10", not "10,0") and with the
// decimals its step needs otherwise; at 480 pixels high there is room for ten steps.
void TestKaavioNakyma::valueLabels()
{
    QFETCH(int, kind);
    QFETCH(QList<double>, values);
    // A fixed font keeps the number of steps that fit in 480 pixels the same on every machine.
    fixture::FormFont fontti;
    KaavioNakyma v;
    v.resize(640, 480);
    ChartGrid& g = v.grid();
    g.setChartType(kind);
    g.setColumnCount(int(values.size()));
    g.setRowCount(kind == ChartGrid::Line2d ? 2 : 1);
    for (int c = 1; c <= g.columnCount(); ++c) {
        g.setColumn(c);
        g.setRow(1);
        // For a line chart, row 1 is 0 and row 2 holds the value, so each line has two points; a
        // bar chart uses row 1 only.
        g.setData(kind == ChartGrid::Line2d ? 0 : values[c - 1]);
        g.setRow(2);
        if (kind == ChartGrid::Line2d)
            g.setData(values[c - 1]);
    }
    v.piirra();
    QTEST(tilastotesti::arvoAkseli(v), "labels");
}

void TestKaavioNakyma::lineRowsCarryTheirLabels()
{
    KaavioNakyma v;
    v.resize(640, 480);
    ChartGrid& g = v.grid();
    g.setChartType(ChartGrid::Line2d);
    g.setColumnCount(1);
    g.setRowCount(3);
    const char* nimet[3] = {"alku", "syys", "loka"};
    for (int r = 1; r <= 3; ++r) {
        g.setRow(r);
        g.setRowLabel(QLatin1String(nimet[r - 1]));
        g.setData(r);
    }
    v.piirra();
    // The helper gives each category label with its row after "@".
    QCOMPARE(tilastotesti::luokkaAkseli(v), (QStringList{"alku@1", "syys@2", "loka@3"}));
    // A chart of one row still names it.
    g.setRowCount(1);
    g.setRowLabel(QStringLiteral("1"));
    v.piirra();
    QCOMPARE(tilastotesti::luokkaAkseli(v), QStringList{QStringLiteral("1@1")});
}

// More rows than the width has room for: the first row's label and every k-th after it, each at
// its own row, so that the labels do not run into each other.
void TestKaavioNakyma::manyRowsShowEveryKthLabel()
{
    fixture::FormFont fontti;
    KaavioNakyma v;
    v.resize(640, 480);
    ChartGrid& g = v.grid();
    g.setChartType(ChartGrid::Line2d);
    g.setColumnCount(1);
    // 61 rows, labelled 1–61, are too many for 640 pixels.
    g.setRowCount(61);
    for (int r = 1; r <= 61; ++r) {
        g.setRow(r);
        g.setRowLabel(QString::number(r));
    }
    v.piirra();
    const QStringList l = tilastotesti::luokkaAkseli(v);
    QVERIFY2(l.size() >= 5 && l.size() < 61, qPrintable(l.join(QLatin1Char(' '))));
    QCOMPARE(l.first(), QStringLiteral("1@1"));
    // k is read from the second label's row. For example, "5@5" gives k = 4.
    const int k = l[1].section(QLatin1Char('@'), 1).toInt() - 1;
    QVERIFY(k >= 2);
    // Every label must sit at row 1 + i·k and be named by it, for example 1, 5, 9 … when k = 4.
    for (int i = 0; i < l.size(); ++i)
        QCOMPARE(l[i], QStringLiteral("%1@%1").arg(1 + i * k));
    // Each label has at least its own width and a gap before the next.
    auto* x = qobject_cast<QCategoryAxis*>(v.chart()->axes(Qt::Horizontal).first());
    // This is the pixel width of one row: the plot width divided by the axis range.
    const qreal leveysRivilla = v.chart()->plotArea().width() / (x->max() - x->min());
    QVERIFY(k * leveysRivilla > QFontMetricsF(v.font()).horizontalAdvance(QStringLiteral("61")));
}

void TestKaavioNakyma::rowLabelsFollowTheWidth()
{
    fixture::FormFont fontti;
    KaavioNakyma v;
    v.resize(1200, 480);
    v.show();
    ChartGrid& g = v.grid();
    g.setChartType(ChartGrid::Line2d);
    g.setColumnCount(1);
    g.setRowCount(41);
    for (int r = 1; r <= 41; ++r) {
        g.setRow(r);
        g.setRowLabel(QString::number(r));
    }
    v.piirra();
    // The first count is taken at 1200 pixels; the view is then narrowed without calling piirra().
    const auto leveana = tilastotesti::luokkaAkseli(v).size();
    v.resize(400, 480);
    QCoreApplication::processEvents();
    QVERIFY(tilastotesti::luokkaAkseli(v).size() < leveana);
}

// The chart views are widgets, so a full application object is needed.
QTEST_MAIN(TestKaavioNakyma)
#include "tst_kaavionakyma.moc"
