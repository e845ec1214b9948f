#include "FittedButton.h"
#include "Captions.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

const QChar kEllipsis(0x2026);

bool fits(const QFontMetrics& fm, const QString& line, int width)
{
    return fm.horizontalAdvance(line) <= width;
}

// The longest start of text that fits with "…" after it (blanks before the "…" dropped); just
// "…" when not even one letter does.
QString cutToFit(const QString& text, const QFontMetrics& fm, int width)
{
    if (fits(fm, text, width))
        return text;
    int n = text.size();
    while (n > 0) {
        --n;
        // A letter outside the basic plane is two halves that stay together.
        if (n > 0 && text.at(n).isLowSurrogate())
            --n;
        const QString start = text.left(n).trimmed() + kEllipsis;
        if (fits(fm, start, width))
            return start;
    }
    return QString(kEllipsis);
}

} // namespace

QString fitCaption(const QString& caption, const QFontMetrics& fm, const QSize& room)
{
    const int width = room.width();
    if (fits(fm, caption, width))
        return caption;
    const int lines = qMax(1, room.height() / qMax(1, fm.lineSpacing()));
    QStringList shown;
    QString rest = caption;
    while (shown.size() < lines - 1 && !fits(fm, rest, width)) {
        // The line ends at the last blank before which the line still fits.
        int cut = -1;
        for (int i = rest.indexOf(QLatin1Char(' ')); i > 0 && fits(fm, rest.left(i), width);
             i = rest.indexOf(QLatin1Char(' '), i + 1))
            cut = i;
        if (cut < 0)
            break;
        shown << rest.left(cut);
        rest = rest.mid(cut + 1).trimmed();
    }
    shown << cutToFit(rest, fm, width);
    return shown.join(QLatin1Char('\n'));
}

void FittedButton::setCaption(const QString& caption)
{
    setText(ui::captionOf(caption));
    setToolTip(caption);
}

QSize FittedButton::captionRoom() const
{
    QStyleOptionButton opt;
    initStyleOption(&opt);
    const QRect face = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    // The style's own margin beside the caption keeps it off the frame.
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &opt, this);
    return QSize(qMax(0, face.width() - margin), face.height());
}

QString FittedButton::shownText() const
{
    return fitCaption(ui::nameOfCaption(text()), fontMetrics(), captionRoom());
}

void FittedButton::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text = ui::captionOf(shownText());
    p.drawControl(QStyle::CE_PushButton, opt);
}
