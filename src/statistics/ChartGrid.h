#pragma once
// The data of one chart as the windows set it: a grid of rows and columns with their labels, the
// current data point, the chart kind, the legend switch and the title. The chart widget draws
// from it, and the tests read it.
#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

class ChartGrid {
public:
    enum Type { Bar2d = 1, Line2d = 3 };

    int chartType() const { return m_type; }
    void setChartType(int t) { m_type = t; }
    bool showLegend() const { return m_legend; }
    void setShowLegend(bool on) { m_legend = on; }
    const QString& title() const { return m_title; }
    void setTitle(const QString& t) { m_title = t; }

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    // Changing either count clears every data point; labels inside the new bounds stay.
    void setRowCount(int n);
    void setColumnCount(int n);
    // Adds rows at the end, keeping the data points already set.
    void growRows(int n);

    // The current data point, 1-based; a value outside the grid is clamped into it.
    int row() const { return m_row; }
    int column() const { return m_column; }
    void setRow(int r);
    void setColumn(int c);

    QString rowLabel(int r) const { return r >= 1 && r <= m_rows ? m_rowLabels[r - 1] : QString(); }
    QString columnLabel(int c) const { return c >= 1 && c <= m_columns ? m_columnLabels[c - 1] : QString(); }
    // The label of the current row or column.
    void setRowLabel(const QString& s);
    void setColumnLabel(const QString& s);

    // The value of the current data point.
    void setData(double v);
    // Never-set points are empty.
    std::optional<double> data(int r, int c) const;
    // The full decimal text of a point (15 significant digits), "" when it is empty.
    QString dataText(int r, int c) const;

    // True when every point that is set holds a whole number (also when none is set).
    bool allWhole() const;

    // Bumped at every change, so a view knows when to draw again.
    quint64 revision() const { return m_revision; }

private:
    void touch() { ++m_revision; }

    int m_type = Bar2d;
    bool m_legend = false;
    QString m_title;
    int m_rows = 0, m_columns = 0;
    int m_row = 1, m_column = 1;
    QStringList m_rowLabels, m_columnLabels;
    QVector<std::optional<double>> m_data; // row-major
    quint64 m_revision = 0;
};

// The value axis a chart gets for values from `low` to `high`: a range from a multiple of the step
// to a multiple of the step, taking in 0, with at most `maxIntervals` steps of 1, 2 or 5 times a
// power of ten. Whole values get whole steps, so their labels read "10", not "10,0"; otherwise a
// label has as many decimals as the step needs.
struct ValueScale {
    double min = 0, max = 1, step = 1;
    int decimals = 0;
    int tickCount() const;
};
ValueScale valueScale(double low, double high, bool whole, int maxIntervals);

// The rows of a line chart whose labels its category axis shows: the first and every k-th after
// it, k the smallest step that keeps them at most `maxLabels`.
QVector<int> labelledRows(int rows, int maxLabels);
