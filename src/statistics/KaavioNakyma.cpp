#include "KaavioNakyma.h"

#include "platform/ui/NameLabel.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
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

// The rows' labels made unique: an axis keeps one category per text, so a repeated label gets
// trailing blanks.
QStringList erillisetRivit(const ChartGrid& g)
{
    QStringList luokat;
    QSet<QString> nahdyt;
    for (int r = 1; r <= g.rowCount(); ++r) {
        QString s = g.rowLabel(r);
        while (nahdyt.contains(s))
            s += QLatin1Char(' ');
        nahdyt.insert(s);
        luokat << s;
    }
    return luokat;
}

} // namespace

void KaavioNakyma::pylvaat(QChart* c)
{
    const ChartGrid& g = m_grid;
    auto* sarja = new QBarSeries();
    for (int col = 1; col <= g.columnCount(); ++col) {
        auto* joukko = new QBarSet(g.columnLabel(col));
        joukko->setColor(KaavioNakyma::sarakkeenVari(col));
        for (int r = 1; r <= g.rowCount(); ++r) {
            const double v = g.data(r, col).value_or(0.0);
            m_alin = std::min(m_alin, v);
            m_ylin = std::max(m_ylin, v);
            joukko->append(v);
        }
        sarja->append(joukko);
    }
    c->addSeries(sarja);
    auto* x = new QBarCategoryAxis();
    x->append(erillisetRivit(g));
    c->addAxis(x, Qt::AlignBottom);
    sarja->attachAxis(x);
    m_arvot = new QValueAxis();
    c->addAxis(m_arvot, Qt::AlignLeft);
    sarja->attachAxis(m_arvot);
}

void KaavioNakyma::viivat(QChart* c)
{
    const ChartGrid& g = m_grid;
    QList<QLineSeries*> sarjat;
    for (int col = 1; col <= g.columnCount(); ++col) {
        auto* s = new QLineSeries();
        s->setName(g.columnLabel(col));
        s->setColor(KaavioNakyma::sarakkeenVari(col));
        s->setPointsVisible(true);
        for (int r = 1; r <= g.rowCount(); ++r)
            if (const auto v = g.data(r, col)) {
                s->append(r, *v);
                m_alin = std::min(m_alin, *v);
                m_ylin = std::max(m_ylin, *v);
            }
        c->addSeries(s);
        sarjat << s;
    }
    // Row r stands at x = r; its label is the grid's row label, shown at the point itself.
    m_rivit = new QCategoryAxis();
    m_rivit->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_arvot = new QValueAxis();
    c->addAxis(m_rivit, Qt::AlignBottom);
    c->addAxis(m_arvot, Qt::AlignLeft);
    for (auto* s : sarjat) {
        s->attachAxis(m_rivit);
        s->attachAxis(m_arvot);
    }
}

void KaavioNakyma::asetteleAkselit()
{
    const QFontMetricsF fm(font());
    if (m_arvot) {
        // Room for a label every three lines of text up the view.
        const int valeja = std::clamp(int(height() / (3 * fm.height())), 2, 10);
        const ValueScale s = valueScale(m_alin, m_ylin, m_grid.allWhole(), valeja);
        m_arvot->setTickType(QValueAxis::TicksFixed);
        m_arvot->setRange(s.min, s.max);
        m_arvot->setTickCount(s.tickCount());
        // With localised numbers Qt reads only a format with its precision given; "%d" gives
        // every label empty.
        m_arvot->setLabelFormat(QStringLiteral("%.%1f").arg(s.decimals));
    }
    if (m_rivit) {
        const QStringList nimet = erillisetRivit(m_grid);
        qreal pisin = 0;
        for (const QString& n : nimet)
            pisin = std::max(pisin, fm.horizontalAdvance(n));
        // The plot has about two thirds of the width beside the value labels and the legend.
        const int mahtuu = std::max(2, int(width() * 0.6 / (pisin + fm.height())));
        for (const QString& l : m_rivit->categoriesLabels())
            m_rivit->remove(l);
        m_rivit->setStartValue(0);
        for (const int r : labelledRows(int(nimet.size()), mahtuu))
            m_rivit->append(nimet[r - 1], r);
        const int n = std::max(1, m_grid.rowCount());
        if (n == 1)
            m_rivit->setRange(0.5, 1.5);
        else
            m_rivit->setRange(1, n);
    }
}

KaavioNakyma::KaavioNakyma(QWidget* parent) : QChartView(parent)
{
    // The view takes the focus and goes by the chart's title; its drawing area takes none of its own.
    viewport()->setFocusPolicy(Qt::NoFocus);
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
    m_arvot = nullptr;
    m_rivit = nullptr;
    m_alin = m_ylin = 0;
    if (m_grid.columnCount() > 0 && m_grid.rowCount() > 0) {
        if (m_grid.chartType() == ChartGrid::Line2d)
            viivat(uusi);
        else
            pylvaat(uusi);
    }
    asetteleAkselit();
    // The view does not own the chart it shows: the old one goes once the new one is in.
    QChart* vanha = chart();
    m_perusreunat = uusi->margins();
    setChart(uusi);
    delete vanha;
    setAccessibleName(m_grid.title());
    asetteleSelite();
}

void KaavioNakyma::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    asetteleAkselit();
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
    const qreal vali = kSeliteVali;
    const qreal korkeus = std::max(fm.height() + 4, qreal(height() - m_perusreunat.top() - m_perusreunat.bottom()));
    // The fewest columns whose entries fit the height, the entries shared out evenly over them.
    // The legend takes at most half the width, so that the plot keeps the other: each name is laid
    // out within its share of that, and only a name wider than the share runs onto further lines.
    // The columns are then as wide as their widest line, no wider.
    int sarakkeita = 1;
    qreal nimelle = 0, sarakkeenKorkeus = 0;
    QVector<QStringList> rivit(n);
    QVector<qreal> korkeudet(n);
    QVector<int> sarakkeessa(n);
    for (;; ++sarakkeita) {
        const int sallittu = int(std::floor(
            std::max(fm.horizontalAdvance(QStringLiteral("MMM")), width() * 0.5 / sarakkeita - ruutu - 2 * vali)));
        qreal kaikki = 0, matalin = korkeus, korkein = 0;
        int leveinRivi = 0;
        for (int i = 0; i < n; ++i) {
            int leveys = 0;
            rivit[i] = ui::nameLines(m_grid.columnLabel(i + 1), font(), sallittu, &leveys);
            leveinRivi = std::max(leveinRivi, leveys);
            korkeudet[i] = rivit[i].size() * fm.height() + 4;
            kaikki += korkeudet[i];
            matalin = std::min(matalin, korkeudet[i]);
            korkein = std::max(korkein, korkeudet[i]);
        }
        nimelle = leveinRivi;
        // Columns of at most `raja` each, filled in order: the lowest limit that takes no more
        // columns than these.
        bool mahtuu = false;
        for (qreal raja = std::max(korkein, kaikki / sarakkeita); raja <= korkeus || sarakkeita >= n; raja += matalin) {
            int s = 0;
            qreal kaytetty = 0, korkeinSarake = 0;
            for (int i = 0; i < n; ++i) {
                if (kaytetty > 0 && kaytetty + korkeudet[i] > raja) {
                    ++s;
                    kaytetty = 0;
                }
                sarakkeessa[i] = s;
                kaytetty += korkeudet[i];
                korkeinSarake = std::max(korkeinSarake, kaytetty);
            }
            if (s < sarakkeita) {
                sarakkeenKorkeus = korkeinSarake;
                mahtuu = true;
                break;
            }
        }
        if (mahtuu)
            break;
    }
    const qreal sarake = ruutu + vali + nimelle + vali;
    const qreal leveys = sarakkeita * sarake;
    const qreal x0 = width() - m_perusreunat.right() - leveys;
    const qreal y0 = std::max<qreal>(0, (height() - sarakkeenKorkeus) / 2);
    qreal y = y0;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && sarakkeessa[i] != sarakkeessa[i - 1])
            y = y0;
        const QRectF paikka(x0 + sarakkeessa[i] * sarake, y, sarake, korkeudet[i]);
        m_selite.push_back({m_grid.columnLabel(i + 1), rivit[i], sarakkeenVari(i + 1), paikka,
                            paikka.adjusted(ruutu + vali, 2, -vali, -2)});
        y += korkeudet[i];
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
    const qreal rivi = QFontMetricsF(font()).height();
    for (const Seliterivi& e : m_selite) {
        // The mark beside the name's first line.
        const QRectF merkki(e.paikka.left(), e.paikka.top() + 2 + (rivi - ruutu) / 2, ruutu, ruutu);
        painter->fillRect(merkki, e.vari);
        painter->drawText(e.teksti, Qt::AlignLeft | Qt::AlignTop, e.rivit.join(QLatin1Char('\n')));
    }
    painter->restore();
}
