#include "ChartGrid.h"

#include <QtGlobal>

namespace {
void resizeLabels(QStringList& l, int n)
{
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
    m_data.resize(n * m_columns);
    m_rows = n;
    resizeLabels(m_rowLabels, m_rows);
    touch();
}

void ChartGrid::setRow(int r)
{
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
