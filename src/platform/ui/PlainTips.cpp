/*
 * Intercepts a tooltip event whose widget tooltip Qt would read as markup and shows that text
 * escaped instead; every other event passes on.
 */
#include "PlainTips.h"

#include <QHelpEvent>
#include <QRect>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace ui {

bool showsPlainTip(QObject* receiver, QEvent* e)
{
    if (e->type() != QEvent::ToolTip || !receiver->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(receiver);
    const QString tip = w->toolTip();
    if (!Qt::mightBeRichText(tip))
        return false;
    // WhiteSpacePre keeps blanks and line breaks, and the widget's own tooltip text stays
    // unchanged.
    QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpacePre), w,
                       QRect(), w->toolTipDuration());
    return true;
}

} // namespace ui
