#include "ProgramStyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QToolBar>

#include <algorithm>

namespace {

// A group box this style draws itself: titled or not, but neither checkable nor flat.
const QStyleOptionGroupBox* kehys(QStyle::ComplexControl cc, const QStyleOptionComplex* opt)
{
    if (cc != QStyle::CC_GroupBox)
        return nullptr;
    const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
    if (!g || (g->subControls & QStyle::SC_GroupBoxCheckBox) || (g->features & QStyleOptionFrame::Flat))
        return nullptr;
    return g;
}

int otsikonKorkeus(const QStyleOptionGroupBox& g)
{
    // As tall as the text's own box, which can be a pixel taller than the font's line height.
    return g.text.isEmpty() ? 0 : g.fontMetrics.size(Qt::TextShowMnemonic, g.text).height();
}

bool palkki(const QObject* o)
{
    return qobject_cast<const QMenuBar*>(o) || qobject_cast<const QToolBar*>(o) || qobject_cast<const QStatusBar*>(o);
}

// The program's font, every property of it set, so that none comes from the bar's window.
QFont ohjelmanFontti()
{
    QFont f = QApplication::font();
    f.setResolveMask(QFont::AllPropertiesResolved);
    return f;
}

} // namespace

ProgramStyle::ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) { }

QRect ProgramStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                                   const QWidget* widget) const
{
    const QStyleOptionGroupBox* g = kehys(cc, opt);
    if (!g)
        return QProxyStyle::subControlRect(cc, opt, sc, widget);
    const QRect r = g->rect;
    const int korkeus = otsikonKorkeus(*g);
    switch (sc) {
    case SC_GroupBoxFrame:
        // The border line runs through the middle of the title.
        return r.adjusted(0, korkeus / 2, 0, 0);
    case SC_GroupBoxContents: {
        const int reuna = kContentMargin + 1;
        return r.adjusted(reuna, std::max(korkeus, 1) + kContentMargin, -reuna, -reuna);
    }
    case SC_GroupBoxLabel: {
        if (g->text.isEmpty())
            return QRect();
        const int leveys =
            std::min(g->fontMetrics.size(Qt::TextShowMnemonic, g->text).width() + 2 * kTitlePadding, r.width());
        int x = kTitleIndent;
        switch (g->textAlignment & Qt::AlignHorizontal_Mask) {
        case Qt::AlignHCenter:
            x = (r.width() - leveys) / 2;
            break;
        case Qt::AlignRight:
            x = r.width() - kTitleIndent - leveys;
            break;
        default:
            break;
        }
        x = std::clamp(x, 0, std::max(0, r.width() - leveys));
        return visualRect(g->direction, r, QRect(r.x() + x, r.y(), leveys, korkeus));
    }
    default:
        return QProxyStyle::subControlRect(cc, opt, sc, widget);
    }
}

void ProgramStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                      const QWidget* widget) const
{
    const QStyleOptionGroupBox* g = kehys(cc, opt);
    if (!g) {
        QProxyStyle::drawComplexControl(cc, opt, p, widget);
        return;
    }
    const QRect otsikko = subControlRect(cc, opt, SC_GroupBoxLabel, widget);
    if (g->subControls & SC_GroupBoxFrame) {
        const QRect reuna = subControlRect(cc, opt, SC_GroupBoxFrame, widget);
        p->save();
        QRegion alue(g->rect);
        if (!otsikko.isEmpty())
            alue -= otsikko;
        p->setClipRegion(alue);
        p->setRenderHint(QPainter::Antialiasing, true);
        p->setBrush(Qt::NoBrush);
        // Fusion's own outline colour, so that a frame reads like the other controls' borders.
        p->setPen(QPen(g->palette.window().color().darker(140), 1));
        p->drawRoundedRect(QRectF(reuna).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        p->restore();
    }
    if ((g->subControls & SC_GroupBoxLabel) && !otsikko.isEmpty()) {
        int tasaus = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!proxy()->styleHint(SH_UnderlineShortcut, opt, widget))
            tasaus |= Qt::TextHideMnemonic;
        proxy()->drawItemText(p, otsikko, tasaus, g->palette, g->state & State_Enabled, g->text, QPalette::WindowText);
    }
}

QSize ProgramStyle::sizeFromContents(ContentsType type, const QStyleOption* opt, const QSize& size,
                                     const QWidget* widget) const
{
    const auto* g = qstyleoption_cast<const QStyleOptionGroupBox*>(opt);
    if (type != CT_GroupBox || !kehys(CC_GroupBox, g))
        return QProxyStyle::sizeFromContents(type, opt, size, widget);
    // The title with its gaps across the top border; below it, room for the bottom line.
    return QSize(size.width() + 2 * (kTitleIndent + kTitlePadding), size.height() + kContentMargin + 1);
}

void ProgramStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    if (palkki(widget))
        widget->setFont(ohjelmanFontti());
}
