#pragma once
// Names from the data in captions. Buttons, check boxes, option buttons, tabs, frame titles, menu
// entries and toolbar buttons read "&" as the mark of a mnemonic: "A&B" would show as "AB" with
// the B underlined, and Alt+B would press it. A window title drops "[*]", the place of its
// modified mark. A name passed through these shows as typed. Labels without a buddy read neither
// and take a name as it is.
#include <QString>

namespace ui {

// The caption that shows `name` as typed: every "&" doubled.
inline QString captionOf(const QString& name)
{
    QString c = name;
    c.replace(QLatin1Char('&'), QLatin1String("&&"));
    return c;
}

// The name back from a caption made by captionOf (a tab's text, say).
inline QString nameOfCaption(const QString& caption)
{
    QString n = caption;
    n.replace(QLatin1String("&&"), QLatin1String("&"));
    return n;
}

// A window title that shows `title` as typed: every "[*]" doubled, which the title shows once.
inline QString windowTitleOf(const QString& title)
{
    QString t = title;
    t.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    return t;
}

} // namespace ui
