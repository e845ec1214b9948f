#include "NameLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace ui {

QStringList nameLines(const QString& text, const QFont& font, int width, int* widest)
{
    QStringList lines;
    qreal widestLine = 0;
    const QFontMetricsF metrics(font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        bool empty = true;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(std::max(1, width));
            QString part = paragraph.mid(line.textStart(), line.textLength());
            while (!part.isEmpty() && part.back().isSpace())
                part.chop(1);
            lines << part;
            // A line's last letter may be drawn past its advance ("K", "a" in some fonts), and the
            // layout breaks before it unless the width leaves room for that too.
            const qreal overhang = part.isEmpty() ? 0 : std::max<qreal>(0, -metrics.rightBearing(part.back()));
            widestLine = std::max(widestLine, line.naturalTextWidth() + overhang);
            empty = false;
        }
        layout.endLayout();
        if (empty)
            lines << QString();
    }
    if (widest)
        *widest = int(std::ceil(widestLine));
    return lines;
}

NameLabel::NameLabel(QWidget* parent) : NameLabel(QString(), parent) { }

NameLabel::NameLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    // A name that looks like markup ("<b>Ilves</b>", "a&lt;b") is a name all the same, on one
    // line as on several.
    setTextFormat(Qt::PlainText);
    setProperty("wrapAnywhere", true);
}

int NameLabel::textMargins() const
{
    return 2 * (frameWidth() + margin());
}

QStringList NameLabel::lines(int width, int* widest) const
{
    if (width < 0)
        width = contentsRect().width() - 2 * margin();
    return nameLines(text(), font(), width, widest);
}

int NameLabel::heightForWidth(int w) const
{
    if (!wordWrap())
        return QLabel::heightForWidth(w);
    const int textWidth = w - textMargins();
    const QString shown = lines(textWidth).join(QLatin1Char('\n'));
    return fontMetrics()
               .boundingRect(QRect(0, 0, std::max(1, textWidth), 1 << 20), Qt::AlignLeft | Qt::AlignTop, shown)
               .height() +
        textMargins();
}

void NameLabel::paintEvent(QPaintEvent* e)
{
    if (!wordWrap()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    drawFrame(&p);
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // Every line fits the room: drawn as they stand, with the label's alignment.
    style()->drawItemText(&p, room, int(QStyle::visualAlignment(layoutDirection(), alignment())), palette(),
                          isEnabled(), lines(room.width()).join(QLatin1Char('\n')), foregroundRole());
}

} // namespace ui
