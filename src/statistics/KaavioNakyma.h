#pragma once
// A chart control over a ChartGrid: the windows set the grid as they would set the chart's
// properties and then call piirra(), which draws a fresh Qt chart from the grid.
#include "ChartGrid.h"

#include <QtCharts/QChartView>

class KaavioNakyma : public QChartView {
    Q_OBJECT
public:
    explicit KaavioNakyma(QWidget* parent = nullptr);
    ~KaavioNakyma() override;

    ChartGrid& grid() { return m_grid; }
    const ChartGrid& grid() const { return m_grid; }
    // Draws the grid as it stands now.
    void piirra();
    // The colour of a column, the same in every chart of the program.
    static QColor sarakkeenVari(int sarake);

private:
    ChartGrid m_grid;
};
