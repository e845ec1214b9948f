#include "KaavioNakyma.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <QFontMetricsF>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// The legend: the gap beside a colour mark and after a name, and the mark's side for a font.
constexpr qreal kSeliteVali = 6;
qreal merkinSivu(const QFontMetricsF& fm)
{
    return std::round(fm.height() * 0.6);
}

// Sixteen distinct colours; the default theme repeats five of its own as pale tints.
const QRgb kVarit[] = {0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd, 0x8c564b, 0xe377c2, 0x7f7f7f,
                       0xbcbd22, 0x17becf, 0x393b79, 0xad494a, 0x637939, 0x843c39, 0x7b4173, 0x000080};

QChart* uusiKaavio(const ChartGrid& g)
{
    auto* c = new QChart();
    c->setAnimationOptions(QChart::NoAnimation);
    c->setTitle(g.title());
    c->setLocalizeNumbers(true);
    // The view draws the legend itself.
    c->legend()->setVisible(false);
    return c;
}

void pylvaat(QChart* c, const ChartGrid& g)
{
    auto* sarja = new QBarSeries();
    double alin = 0, ylin = 0;
    for (int col = 1; col <= g.columnCount(); ++col) {
        auto* joukko = new QBarSet(g.columnLabel(col));
        joukko->setColor(KaavioNakyma::sarakkeenVari(col));
        for (int r = 1; r <= g.rowCount(); ++r) {
            const double v = g.data(r, col).value_or(0.0);
            alin = std::min(alin, v);
            ylin = std::max(ylin, v);
            joukko->append(v);
        }
        sarja->append(joukko);
    }
    c->addSeries(sarja);
    // Categories must be unique: a repeated row label gets trailing blanks.
    QStringList luokat;
    QSet<QString> nahdyt;
    for (int r = 1; r <= g.rowCount(); ++r) {
        QString s = g.rowLabel(r);
        while (nahdyt.contains(s))
            s += QLatin1Char(' ');
        nahdyt.insert(s);
        luokat << s;
    }
    auto* x = new QBarCategoryAxis();
    x->append(luokat);
    c->addAxis(x, Qt::AlignBottom);
    sarja->attachAxis(x);
    auto* y = new QValueAxis();
    if (ylin == alin)
        ylin = alin + 1;
    y->setRange(alin, ylin);
    y->applyNiceNumbers();
    c->addAxis(y, Qt::AlignLeft);
    sarja->attachAxis(y);
}

void viivat(QChart* c, const ChartGrid& g)
{
    const int rivit = std::max(1, g.rowCount());
    auto* x = new QValueAxis();
    if (rivit == 1)
        x->setRange(0.5, 1.5);
    else
        x->setRange(1, rivit);
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(1);
    x->setTickInterval(std::max(1, int(std::ceil((rivit - 1) / 12.0))));
    x->setLabelFormat(QStringLiteral("%d"));
    double ylin = 0;
    QList<QLineSeries*> sarjat;
    for (int col = 1; col <= g.columnCount(); ++col) {
        auto* s = new QLineSeries();
        s->setName(g.columnLabel(col));
        s->setColor(KaavioNakyma::sarakkeenVari(col));
        s->setPointsVisible(true);
        for (int r = 1; r <= g.rowCount(); ++r)
            if (const auto v = g.data(r, col)) {
                s->append(r, *v);
                ylin = std::max(ylin, *v);
            }
        c->addSeries(s);
        sarjat << s;
    }
    auto* y = new QValueAxis();
    const int katto = std::max(1, int(std::ceil(ylin)));
    y->setRange(0, katto);
    y->setTickType(QValueAxis::TicksDynamic);
    y->setTickAnchor(0);
    y->setTickInterval(std::max(1, int(std::ceil(katto / 10.0))));
    y->setLabelFormat(QStringLiteral("%d"));
    c->addAxis(x, Qt::AlignBottom);
    c->addAxis(y, Qt::AlignLeft);
    for (auto* s : sarjat) {
        s->attachAxis(x);
        s->attachAxis(y);
    }
}

} // namespace

KaavioNakyma::KaavioNakyma(QWidget* parent) : QChartView(parent)
{
    piirra();
}

KaavioNakyma::~KaavioNakyma() = default;

QColor KaavioNakyma::sarakkeenVari(int sarake)
{
    const int n = int(sizeof(kVarit) / sizeof(kVarit[0]));
    return QColor(kVarit[((sarake - 1) % n + n) % n]);
}

void KaavioNakyma::piirra()
{
    QChart* uusi = uusiKaavio(m_grid);
    if (m_grid.columnCount() > 0 && m_grid.rowCount() > 0) {
        if (m_grid.chartType() == ChartGrid::Line2d)
            viivat(uusi, m_grid);
        else
            pylvaat(uusi, m_grid);
    }
    // The view does not own the chart it shows: the old one goes once the new one is in.
    QChart* vanha = chart();
    m_perusreunat = uusi->margins();
    setChart(uusi);
    delete vanha;
    asetteleSelite();
}

void KaavioNakyma::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    asetteleSelite();
}

void KaavioNakyma::asetteleSelite()
{
    m_selite.clear();
    QChart* c = chart();
    const int n = m_grid.columnCount();
    if (!m_grid.showLegend() || n <= 0 || m_grid.rowCount() <= 0) {
        c->setMargins(m_perusreunat);
        viewport()->update();
        return;
    }
    const QFontMetricsF fm(font());
    const qreal ruutu = merkinSivu(fm);
    const qreal rivi = fm.height() + 4;
    const qreal vali = kSeliteVali;
    qreal pisin = 0;
    for (int col = 1; col <= n; ++col)
        pisin = std::max(pisin, fm.horizontalAdvance(m_grid.columnLabel(col)));
    const qreal korkeus = std::max(rivi, qreal(height() - m_perusreunat.top() - m_perusreunat.bottom()));
    const int riveja = std::max(1, int(korkeus / rivi));
    const int sarakkeita = (n + riveja - 1) / riveja;
    // The rows shared out evenly over the columns.
    const int rivejaSarakkeessa = (n + sarakkeita - 1) / sarakkeita;
    // The legend takes at most half the width; names longer than their column get "…".
    const qreal nimelle = std::min(
        pisin, std::max(fm.horizontalAdvance(QStringLiteral("MM…")), width() * 0.5 / sarakkeita - ruutu - 2 * vali));
    const qreal sarake = ruutu + vali + nimelle + vali;
    const qreal leveys = sarakkeita * sarake;
    const qreal x0 = width() - m_perusreunat.right() - leveys;
    const qreal y0 = std::max<qreal>(0, (height() - rivejaSarakkeessa * rivi) / 2);
    for (int i = 0; i < n; ++i) {
        const int s = i / rivejaSarakkeessa, r = i % rivejaSarakkeessa;
        m_selite.push_back({fm.elidedText(m_grid.columnLabel(i + 1), Qt::ElideRight, nimelle), sarakkeenVari(i + 1),
                            QRectF(x0 + s * sarake, y0 + r * rivi, sarake, rivi)});
    }
    QMargins reunat = m_perusreunat;
    reunat.setRight(m_perusreunat.right() + int(std::ceil(leveys)));
    c->setMargins(reunat);
    viewport()->update();
}

void KaavioNakyma::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    if (m_selite.isEmpty())
        return;
    painter->save();
    painter->setFont(font());
    const qreal ruutu = merkinSivu(QFontMetricsF(font()));
    painter->setPen(chart()->titleBrush().color());
    for (const Seliterivi& e : m_selite) {
        const QRectF merkki(e.paikka.left(), e.paikka.center().y() - ruutu / 2, ruutu, ruutu);
        painter->fillRect(merkki, e.vari);
        painter->drawText(QRectF(merkki.right() + kSeliteVali, e.paikka.top(), e.paikka.width() - ruutu - kSeliteVali,
                                 e.paikka.height()),
                          Qt::AlignLeft | Qt::AlignVCenter, e.nimi);
    }
    painter->restore();
}
