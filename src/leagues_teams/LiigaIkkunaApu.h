#pragma once
// Small pieces that the league and team windows share: a Resize hook, placing a window as the
// program's main windows open, a command button whose caption wraps, the narrow cell margins of
// their grids, toolbar buttons that keep their width, and the box that reports a refused
// database statement.
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/KokoVahti.h"
#include "platform/ui/Sijoitus.h"

#include "platform/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

#include <functional>

namespace liigat {

using ui::KokoVahti;

inline int px(const QWidget* w, int tw)
{
    return twips::toPx(tw, w->logicalDpiY());
}
inline int tw(const QWidget* w, int pixels)
{
    return twips::fromPx(pixels, w->logicalDpiY());
}

// Centred horizontally, 400 twips below the top of the screen.
inline void sijoitaYlas(QWidget* w)
{
    ui::sijoitaYlos(w, ui::Ruutu::Vapaa, ui::Leveys::Kehys);
}

// A command button whose caption runs onto further lines when it is wider than the button, as the
// program's command buttons show theirs; text() keeps the whole caption.
class WrappingButton : public QPushButton {
public:
    explicit WrappingButton(const QString& caption, QWidget* parent = nullptr) : QPushButton(caption, parent)
    {
        // Told as a label tells it, so that what measures the caption measures it wrapped.
        setProperty("wordWrap", true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter p(this);
        QStyleOptionButton o;
        initStyleOption(&o);
        const QString caption = o.text;
        o.text.clear();
        p.drawControl(QStyle::CE_PushButton, o);
        const QRect r = style()->subElementRect(QStyle::SE_PushButtonContents, &o, this);
        p.drawItemText(r, Qt::AlignCenter | Qt::TextWordWrap, o.palette, isEnabled(), caption, QPalette::ButtonText);
    }
};

// Cell texts one pixel from the grid lines, as the flexible grid draws them: the widths of
// 94 twips a character in the teams list, and the 16-point headings of the leagues list, leave
// no room for the wider margin of the item views. The grid owns the style it is given.
class KapeaSolu : public QProxyStyle {
public:
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override
    {
        return m == PM_FocusFrameHMargin ? 0 : QProxyStyle::pixelMetric(m, o, w);
    }
};

inline void kapeatSolut(QWidget* taulukko)
{
    auto* tyyli = new KapeaSolu;
    tyyli->setParent(taulukko);
    taulukko->setStyle(tyyli);
}

// Each toolbar button keeps at least the width of its designed caption, so a neighbour button
// whose caption is emptied stays in its place instead of letting the next button slide into it.
inline void keepDesignedWidths(QToolBar* tbr)
{
    for (QAction* a : tbr->actions())
        if (auto* b = qobject_cast<QToolButton*>(tbr->widgetForAction(a)))
            b->setMinimumWidth(b->sizeHint().width());
}

using ikkunaosat::naytaTietokantavirhe;

} // namespace liigat
