#pragma once
// What a chart's axes say to a reader, read from the chart the view shows (never its pixels).
#include "statistics/KaavioNakyma.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

namespace tilastotesti {

// The labels along the bottom: a bar chart's categories, or a line chart's labels each with the
// row it stands at ("3@3"). Hidden labels read as "hidden".
inline QStringList luokkaAkseli(KaavioNakyma& v)
{
    const auto akselit = v.chart()->axes(Qt::Horizontal);
    if (akselit.size() != 1)
        return {QStringLiteral("%1 axes").arg(akselit.size())};
    QAbstractAxis* a = akselit.first();
    if (!a->isVisible() || !a->labelsVisible())
        return {QStringLiteral("hidden")};
    if (auto* c = qobject_cast<QCategoryAxis*>(a)) {
        QStringList l;
        for (const QString& nimi : c->categoriesLabels())
            l << nimi + QLatin1Char('@') + QString::number(c->endValue(nimi));
        return l;
    }
    if (auto* b = qobject_cast<QBarCategoryAxis*>(a))
        return b->categories();
    return {QStringLiteral("not a category axis")};
}

// The labels up the side as the chart writes them: its fixed ticks in the chart's number format
// (a precision is what Qt's localised formatting reads; a format without one writes nothing).
inline QStringList arvoAkseli(KaavioNakyma& v)
{
    const auto akselit = v.chart()->axes(Qt::Vertical);
    if (akselit.size() != 1)
        return {QStringLiteral("%1 axes").arg(akselit.size())};
    auto* y = qobject_cast<QValueAxis*>(akselit.first());
    if (!y)
        return {QStringLiteral("not a value axis")};
    if (!y->isVisible() || !y->labelsVisible())
        return {QStringLiteral("hidden")};
    if (y->tickType() != QValueAxis::TicksFixed)
        return {QStringLiteral("dynamic ticks")};
    const auto m = QRegularExpression(QStringLiteral("^%\\.(\\d+)f$")).match(y->labelFormat());
    if (!m.hasMatch() || !v.chart()->localizeNumbers())
        return {QStringLiteral("format ") + y->labelFormat()};
    const int desimaalit = m.captured(1).toInt();
    QStringList l;
    for (int i = 0; i < y->tickCount(); ++i)
        l << v.chart()->locale().toString(y->min() + i * (y->max() - y->min()) / (y->tickCount() - 1), 'f', desimaalit);
    return l;
}

} // namespace tilastotesti
