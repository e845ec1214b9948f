#include "KaavioNakyma.h"

#include "platform/ui/NameLabel.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QGraphicsLayout>
#include <QtCharts/QLegend>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <QFontMetricsF>
#include <QPainter>
#include <QSet>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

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

namespace {

// The widest of a name's words: its pieces between the places where a line may break.
qreal leveinSana(const QString& nimi, const QFontMetricsF& fm)
{
    qreal levein = 0;
    QTextBoundaryFinder rajat(QTextBoundaryFinder::Line, nimi);
    for (qsizetype alku = 0, loppu = rajat.toNextBoundary(); loppu > alku; alku = loppu, loppu = rajat.toNextBoundary())
        levein = std::max(levein, fm.horizontalAdvance(nimi.mid(alku, loppu - alku).trimmed()));
    return levein;
}

// A column of entries, `rivit`[i] lines each, in `korkeus` px at `rivi` px a line and `reuna`
// px around each entry: the lines each entry shows, and how many entries show fewer than they
// have. Where they do not all fit, the longest give way first, down to one line.
struct Sarake {
    QVector<int> naytetyt;
    int lyhennettyja = 0;
    qreal korkeus = 0;
};

Sarake jaaSarake(const QVector<int>& rivit, int alku, int loppu, qreal korkeus, qreal rivi, qreal reuna)
{
    Sarake s;
    const int maara = loppu - alku;
    const int tilaa = int(std::floor((korkeus - maara * reuna) / rivi + 1e-9));
    int tarve = 0, pisin = 1;
    for (int i = alku; i < loppu; ++i) {
        tarve += rivit[i];
        pisin = std::max(pisin, rivit[i]);
    }
    s.naytetyt = rivit.mid(alku, maara);
    if (tarve > tilaa) {
        // The most lines any entry may keep, the lines left over going to the first of those cut.
        int katto = 1;
        const auto kaytetty = [&](int k) {
            int n = 0;
            for (int i = alku; i < loppu; ++i)
                n += std::min(rivit[i], k);
            return n;
        };
        while (katto < pisin && kaytetty(katto + 1) <= tilaa)
            ++katto;
        int yli = tilaa - kaytetty(katto);
        for (int j = 0; j < maara; ++j) {
            s.naytetyt[j] = std::min(rivit[alku + j], katto);
            if (rivit[alku + j] > katto && yli > 0) {
                ++s.naytetyt[j];
                --yli;
            }
            if (s.naytetyt[j] < rivit[alku + j])
                ++s.lyhennettyja;
        }
    }
    for (const int n : std::as_const(s.naytetyt))
        s.korkeus += n * rivi + reuna;
    return s;
}

// The legend's entries shared out in order over at most `sarakkeita` columns: the fewest names
// shortened, then the lowest tallest column. Empty when no sharing fits.
struct Jako {
    QVector<int> sarakkeessa, naytetyt;
    int lyhennettyja = 0;
    qreal korkein = 0;
};

std::optional<Jako> jaa(const QVector<int>& rivit, int sarakkeita, int sarakkeeseen, qreal korkeus, qreal rivi,
                        qreal reuna)
{
    const int n = int(rivit.size());
    // paras[j][i]: the first i entries in j columns, and where its last column starts.
    struct Vaihe {
        int lyhennettyja = 0;
        qreal korkein = 0;
        int alku = -1;
        bool on = false;
        // Fewer names shortened, then a lower tallest column.
        bool parempiKuin(const Vaihe& o) const
        {
            return !o.on || lyhennettyja < o.lyhennettyja || (lyhennettyja == o.lyhennettyja && korkein < o.korkein);
        }
    };
    QVector<QVector<Vaihe>> paras(sarakkeita + 1, QVector<Vaihe>(n + 1));
    paras[0][0].on = true;
    for (int j = 1; j <= sarakkeita; ++j)
        for (int i = 1; i <= n; ++i)
            for (int a = std::max(0, i - sarakkeeseen); a < i; ++a) {
                const Vaihe& ed = paras[j - 1][a];
                if (!ed.on)
                    continue;
                const Sarake s = jaaSarake(rivit, a, i, korkeus, rivi, reuna);
                const Vaihe uusi{ed.lyhennettyja + s.lyhennettyja, std::max(ed.korkein, s.korkeus), a, true};
                if (uusi.parempiKuin(paras[j][i]))
                    paras[j][i] = uusi;
            }
    int j = 0;
    for (int k = 1; k <= sarakkeita; ++k)
        if (paras[k][n].on && (j == 0 || paras[k][n].parempiKuin(paras[j][n])))
            j = k;
    if (j == 0)
        return std::nullopt;
    Jako jako;
    jako.lyhennettyja = paras[j][n].lyhennettyja;
    jako.korkein = paras[j][n].korkein;
    jako.sarakkeessa = QVector<int>(n);
    jako.naytetyt = QVector<int>(n);
    for (int i = n; j > 0; --j) {
        const int a = paras[j][i].alku;
        const Sarake s = jaaSarake(rivit, a, i, korkeus, rivi, reuna);
        for (int x = a; x < i; ++x) {
            jako.sarakkeessa[x] = j - 1;
            jako.naytetyt[x] = s.naytetyt[x - a];
        }
        i = a;
    }
    return jako;
}

// The first `naytetaan` of a name's lines within `tila` px, the last of them ended in "…" when
// the name has more.
QStringList lyhennetty(const QString& nimi, const QStringList& rivit, int naytetaan, const QFontMetricsF& fm, int tila)
{
    if (naytetaan >= rivit.size())
        return rivit;
    QStringList alku = rivit.mid(0, naytetaan - 1);
    // Where the last line shown starts in the name: the lines stand in it in order.
    const QString yksi = QString(nimi).replace(QLatin1Char('\n'), QLatin1Char(' '));
    qsizetype kohta = 0;
    for (const QString& r : std::as_const(alku))
        kohta = yksi.indexOf(r, kohta) + r.size();
    kohta = yksi.indexOf(rivit[naytetaan - 1], kohta);
    QString loput = yksi.mid(std::max<qsizetype>(0, kohta));
    QString viimeinen = fm.elidedText(loput, Qt::ElideRight, tila);
    if (!viimeinen.endsWith(QChar(0x2026)))
        viimeinen = fm.elidedText(loput + QChar(0x2026), Qt::ElideRight, tila);
    alku << viimeinen;
    return alku;
}

} // namespace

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
    // What the chart takes beside its plot (its margins and the value axis' labels), measured
    // with no room for the legend yet; the legend leaves the plot a third of the width.
    c->setMargins(m_perusreunat);
    qreal muut = 0;
    if (c->layout() && c->size().toSize() == size()) {
        c->layout()->activate();
        muut = std::max<qreal>(0, width() - c->plotArea().width());
    }
    const qreal tilaaSelitteelle = std::min(width() * 0.5, width() * 2.0 / 3 - muut - 1);
    const QFontMetricsF fm(font());
    const qreal ruutu = merkinSivu(fm);
    const qreal vali = kSeliteVali;
    const qreal rivi = fm.height();
    const qreal reuna = 4;
    const qreal korkeus = std::max(rivi + reuna, qreal(height() - m_perusreunat.top() - m_perusreunat.bottom()));
    // The legend takes at most half the width, and less where the plot would keep less than a
    // third, shared by its columns; each name is laid out within its column's share, and only a
    // name wider than that runs onto further lines. The fewest columns that give every entry a
    // line come first. More columns show more names whole only while every word still fits a
    // line: a narrower column would break words into fragments of letters, so a name that its
    // column has no room for ends in "…" instead.
    const auto tilaa = [&](int sarakkeita) {
        return int(std::floor(
            std::max(fm.horizontalAdvance(QStringLiteral("MMM")), tilaaSelitteelle / sarakkeita - ruutu - 2 * vali)));
    };
    const int sarakkeeseen = std::max(1, int(std::floor(korkeus / (rivi + reuna) + 1e-9)));
    const int vahiten = (n + sarakkeeseen - 1) / sarakkeeseen;
    qreal sana = 0;
    for (int i = 0; i < n; ++i)
        sana = std::max(sana, leveinSana(m_grid.columnLabel(i + 1), fm));
    QVector<QStringList> rivit(n);
    QVector<int> riveja(n);
    std::optional<Jako> paras;
    int parasTila = tilaa(vahiten);
    QVector<QStringList> parhaatRivit;
    for (int k = vahiten; k <= n && (k == vahiten || tilaa(k) >= sana); ++k) {
        for (int i = 0; i < n; ++i) {
            rivit[i] = ui::nameLines(m_grid.columnLabel(i + 1), font(), tilaa(k));
            riveja[i] = int(rivit[i].size());
        }
        const auto jako = jaa(riveja, k, sarakkeeseen, korkeus, rivi, reuna);
        if (jako && (!paras || jako->lyhennettyja < paras->lyhennettyja)) {
            paras = jako;
            parasTila = tilaa(k);
            parhaatRivit = rivit;
        }
        if (paras && paras->lyhennettyja == 0)
            break;
    }
    QVector<int> sarakkeessa(n);
    qreal sarakkeenKorkeus = 0;
    if (paras) {
        sarakkeessa = paras->sarakkeessa;
        sarakkeenKorkeus = paras->korkein;
        for (int i = 0; i < n; ++i)
            rivit[i] = lyhennetty(m_grid.columnLabel(i + 1), parhaatRivit[i], paras->naytetyt[i], fm, parasTila);
    }
    // The columns are as wide as their widest line, as far as its last letter is drawn.
    qreal nimelle = 0;
    int sarakkeita = 1;
    for (int i = 0; i < n; ++i) {
        sarakkeita = std::max(sarakkeita, sarakkeessa[i] + 1);
        for (const QString& r : std::as_const(rivit[i]))
            if (!r.isEmpty())
                nimelle = std::max(nimelle, std::ceil(fm.horizontalAdvance(r) +
                                                      std::max<qreal>(0, -fm.rightBearing(r.back()))));
    }
    const qreal sarake = ruutu + vali + nimelle + vali;
    const qreal leveys = sarakkeita * sarake;
    const qreal x0 = width() - m_perusreunat.right() - leveys;
    const qreal y0 = std::max<qreal>(0, (height() - sarakkeenKorkeus) / 2);
    qreal y = y0;
    for (int i = 0; i < n; ++i) {
        if (i > 0 && sarakkeessa[i] != sarakkeessa[i - 1])
            y = y0;
        const qreal korkeudelle = rivit[i].size() * rivi + reuna;
        const QRectF paikka(x0 + sarakkeessa[i] * sarake, y, sarake, korkeudelle);
        m_selite.push_back({m_grid.columnLabel(i + 1), rivit[i], sarakkeenVari(i + 1), paikka,
                            paikka.adjusted(ruutu + vali, 2, -vali, -2)});
        y += korkeudelle;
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
        // Each line at the height the layout gives it: a text of several lines drawn whole would
        // step by the font's line spacing, which can be more, and its last line's descenders
        // would be clipped at the room's bottom.
        for (int i = 0; i < e.rivit.size(); ++i)
            painter->drawText(QRectF(e.teksti.left(), e.teksti.top() + i * rivi, e.teksti.width(), rivi),
                              Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, e.rivit[i]);
    }
    painter->restore();
}
