/*
 * Holds ChartGrid's labels and row-major points and works out value axes and which line-chart rows
 * to label. The setters act on the current 1-based point, and every change bumps the revision
 * through touch.
 */
#include "ChartGrid.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {
void resizeLabels(QStringList& l, int n)
{
    // Trims the list from the end, or pads it with empty strings, to exactly n labels.
    while (l.size() > n)
        l.removeLast();
    while (l.size() < n)
        l.append(QString());
}
} // namespace

void ChartGrid::setRowCount(int n)
{
    m_rows = qMax(0, n);
    resizeLabels(m_rowLabels, m_rows);
    // A new vector of n times columns empty points, so every point set before is cleared; setRow
    // then clamps the current row into the new count.
    m_data = QVector<std::optional<double>>(m_rows * m_columns);
    setRow(m_row);
    touch();
}

void ChartGrid::setColumnCount(int n)
{
    m_columns = qMax(0, n);
    resizeLabels(m_columnLabels, m_columns);
    m_data = QVector<std::optional<double>>(m_rows * m_columns);
    setColumn(m_column);
    touch();
}

void ChartGrid::growRows(int n)
{
    if (n <= m_rows)
        return;
    // Only whole rows are added at the end of a row-major vector, so each kept point keeps its
    // index and the new points start empty.
    m_data.resize(n * m_columns);
    m_rows = n;
    resizeLabels(m_rowLabels, m_rows);
    touch();
}

void ChartGrid::setRow(int r)
{
    // With zero rows the current row is still 1, which is why the setters check it against the
    // count.
    m_row = qBound(1, r, qMax(1, m_rows));
}

void ChartGrid::setColumn(int c)
{
    m_column = qBound(1, c, qMax(1, m_columns));
}

void ChartGrid::setRowLabel(const QString& s)
{
    if (m_row <= m_rows) {
        m_rowLabels[m_row - 1] = s;
        touch();
    }
}

void ChartGrid::setColumnLabel(const QString& s)
{
    if (m_column <= m_columns) {
        m_columnLabels[m_column - 1] = s;
        touch();
    }
}

void ChartGrid::setData(double v)
{
    if (m_row <= m_rows && m_column <= m_columns) {
        // Row-major index: row 2, column 3 in a grid of 4 columns is slot 1×4 + 2 = 6.
        m_data[(m_row - 1) * m_columns + (m_column - 1)] = v;
        touch();
    }
}

std::optional<double> ChartGrid::data(int r, int c) const
{
    if (r < 1 || r > m_rows || c < 1 || c > m_columns)
        return std::nullopt;
    return m_data[(r - 1) * m_columns + (c - 1)];
}

QString ChartGrid::dataText(int r, int c) const
{
    const auto v = data(r, c);
    return v ? QString::number(*v, 'g', 15) : QString(QLatin1String(""));
}

bool ChartGrid::allWhole() const
{
    // Empty points are skipped; a point counts as whole when cutting off its fraction leaves it
    // unchanged.
    return std::all_of(m_data.begin(), m_data.end(),
                       [](const std::optional<double>& v) { return !v || std::trunc(*v) == *v; });
}

int ValueScale::tickCount() const
{
    // Rounded, so a range that is off by a rounding error still counts right: 0 to 10 in steps of
    // 2 gives 6 ticks.
    return int(std::lround((max - min) / step)) + 1;
}

ValueScale valueScale(double low, double high, bool whole, int maxIntervals)
{
    // The range always takes in 0, and an empty range is widened to one unit.
    low = std::min(low, 0.0);
    high = std::max(high, 0.0);
    if (high <= low)
        high = low + 1;
    maxIntervals = std::max(1, maxIntervals);
    // Steps are compared with a little slack, so that a value a rounding error past a step does
    // not take one more.
    constexpr double kSlack = 1e-9;
    // Example: low 0, high 37 and at most 5 intervals give a raw step of 7.4; at the power 1, none
    // of 1, 2 or 5 reaches it, so the power goes to 10 and the step is 10, giving 0 to 40.
    const double raw = (high - low) / maxIntervals;
    double potenssi = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 0;
    for (;; potenssi *= 10) {
        for (const double m : {1.0, 2.0, 5.0})
            if (m * potenssi >= raw * (1 - kSlack)) {
                step = m * potenssi;
                break;
            }
        if (step > 0)
            break;
    }
    // For whole values, steps below 1 are raised to 1.
    if (whole)
        step = std::max(step, 1.0);
    ValueScale s;
    s.step = step;
    s.min = std::floor(low / step + kSlack) * step;
    s.max = std::ceil(high / step - kSlack) * step;
    // Too many steps after rounding the ends outwards: the next larger step.
    while (s.tickCount() - 1 > maxIntervals) {
        // The step's leading digit picks the next larger step: 1 becomes 2, 2 becomes 5, and 5
        // becomes 10.
        const double m = std::round(step / std::pow(10.0, std::floor(std::log10(step) + kSlack)));
        step *= m == 2 ? 2.5 : 2;
        s.step = step;
        s.min = std::floor(low / step + kSlack) * step;
        s.max = std::ceil(high / step - kSlack) * step;
    }
    // Steps below 1 get as many decimals as the step needs: a step of 0.05 gives 2.
    s.decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - kSlack));
    return s;
}

QVector<int> labelledRows(int rows, int maxLabels)
{
    QVector<int> l;
    if (rows <= 0)
        return l;
    maxLabels = std::max(1, maxLabels);
    // k is rows divided by maxLabels, rounded up: 25 rows with at most 10 labels give k 3 and the
    // rows 1, 4, … 25, nine labels in all.
    const int k = (rows + maxLabels - 1) / maxLabels;
    for (int r = 1; r <= rows; r += k)
        l << r;
    return l;
}
