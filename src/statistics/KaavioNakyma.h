#pragma once
// A chart control over a ChartGrid: the windows set the grid as they would set the chart's
// properties and then call piirra(), which draws a fresh Qt chart from the grid. The legend is the
// view's own: Qt's lays its entries out in one column, hides what does not fit and cuts a long
// name with "…", and a league's sixteen teams do not fit a low chart. Ours gives every column an
// entry, in as many columns as the height needs, at the chart's right edge, at most half the
// chart's width in all and never so much that the plot keeps less than a third. A name stands on
// one line where its column's share of that width holds it, else on as many lines as it needs,
// broken at a character only in a word wider than a column; where its column has no room for
// them all, it shows its first lines and ends in "…". The category axis shows the grid's row
// labels, the value axis a scale in steps that its labels can name: whole numbers for whole
// values.
#include "ChartGrid.h"

#include <QColor>
#include <QMargins>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtCharts/QChartView>

class QCategoryAxis;
class QValueAxis;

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

    // One entry of the legend: a column's label, the lines it shows in (broken as a label breaks
    // a name where its column is too narrow for it, the last ended in "…" where the column has no
    // room for the rest), its colour, its place in the view and the room its lines are drawn in
    // there, beside the colour's mark.
    struct Seliterivi {
        QString nimi;
        QStringList rivit;
        QColor vari;
        QRectF paikka;
        QRectF teksti;
    };
    // The legend as drawn now; empty when the grid shows none or has no data.
    const QVector<Seliterivi>& selite() const { return m_selite; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void drawForeground(QPainter* painter, const QRectF& rect) override;

private:
    void pylvaat(QChart* c);
    void viivat(QChart* c);
    // Fits the axes' labels to the view's size: as many value steps as its height has room for,
    // and on a line chart as many row labels as its width has room for.
    void asetteleAkselit();
    // Lays the legend out for the view's size and keeps the chart's plot clear of it.
    void asetteleSelite();

    ChartGrid m_grid;
    QVector<Seliterivi> m_selite;
    QMargins m_perusreunat;
    // The axes of the chart shown (the row axis only on a line chart) and the range of its values.
    QValueAxis* m_arvot = nullptr;
    QCategoryAxis* m_rivit = nullptr;
    double m_alin = 0, m_ylin = 0;
};
