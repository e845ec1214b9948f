#pragma once
// The controls that make way for a name from the data. A label that shows a name at a fixed
// place breaks a long name into lines; the controls below it then move down by what the lines
// add, and the frame and the window that hold them grow by as much, so nothing runs under the
// name and the window keeps the room its design gives the rest. A toolbar or a grid that names
// need more room for widens its window, within the screen.
#include "FlexGrid.h"
#include "NameLabel.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QRect>
#include <QScreen>
#include <QToolBar>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <algorithm>

namespace ui {

// A label of a name on one line as wide as its text where that is at most `leveys` px; a longer
// one breaks into centred lines of at most that width: at its blanks, and a word too wide for that
// width at a character.
inline void mitoitaNimi(NameLabel* l, int leveys)
{
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->adjustSize();
    if (l->width() <= leveys)
        return;
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // As wide as its widest line, so that what follows the name stands beside it.
    int leveinRivi = 0;
    l->lines(leveys - l->textMargins(), &leveinRivi);
    const int w = std::min(leveys, leveinRivi + l->textMargins());
    l->resize(w, l->heightForWidth(w));
}

// Makes `ikkuna` `leveys` px wide, as far as its screen allows beside the window manager's frame
// (at least `vahinReunat` px, as a window not framed yet tells none), and moves it left as far as
// its right edge needs to stay on the screen. A window as wide already stays. True when it grew.
inline bool levennaRuudulla(QWidget* ikkuna, int leveys, int vahinReunat = 0)
{
    const QRect ruutu = ikkuna->screen()->availableGeometry();
    const int reunat = std::max(ikkuna->frameGeometry().width() - ikkuna->width(), vahinReunat);
    leveys = std::min(leveys, ruutu.width() - reunat);
    if (leveys <= ikkuna->width())
        return false;
    ikkuna->resize(leveys, ikkuna->height());
    const int vasen = std::max(ruutu.left(), std::min(ikkuna->x(), ruutu.right() + 1 - (leveys + reunat)));
    if (vasen != ikkuna->x())
        ikkuna->move(vasen, ikkuna->y());
    return true;
}

// A toolbar as wide as its window whose buttons show names from the data (a window's neighbours)
// can need more than the window's width, which would hide its last buttons: the window grows to
// show them all, as far as the screen allows, and moves left to stay on it.
inline void levennaTyokaluriville(QWidget* ikkuna, QToolBar* tbr)
{
    if (ikkuna && tbr)
        levennaRuudulla(ikkuna, tbr->sizeHint().width());
}

// The least a window manager's frame takes beside a window, twips: a window not framed yet tells
// none.
constexpr int kIkkunanReunat = 150;

// A grid whose columns have grown past the room its frame leaves it (`vahinReuna` px either side)
// for a long name: the window grows by what the frame lacks for the grid with `reuna` px either
// side, as far as the screen allows, as the frame follows the window's width. The grid is let
// grow to its columns' width first. True when it needs more than its frame's room: the window
// then lays itself out again across its width, keeping the grid within the frame
// (setMaxGridWidthTwips), so that a grid wider than the screen allows reaches its columns by its
// scroll bar.
inline bool levennaTaululle(QWidget* ikkuna, FlexGrid* g, const QWidget* kehys, int vahinReuna, int reuna)
{
    g->setMaxGridWidthTwips(0);
    if (g->width() + 2 * vahinReuna <= kehys->width())
        return false;
    levennaRuudulla(ikkuna, ikkuna->width() + g->width() + 2 * reuna - kehys->width(),
                    twips::toPx(kIkkunanReunat, ikkuna->logicalDpiX()));
    return true;
}

class Vaistyvat {
public:
    // The children of `isa` whose top lies at `rajaPx` or below, at the places they have now.
    void kirjaa(QWidget* isa, int rajaPx)
    {
        m_paikat.clear();
        m_lisa = 0;
        m_raja = rajaPx;
        for (QWidget* c : isa->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow() && c->y() >= rajaPx)
                m_paikat.append({c, c->y()});
    }

    // Where the highest of them lies by design.
    int ylin() const { return m_raja; }

    // Moves them `lisa` px below their recorded places; gives how much further down they went
    // than before (negative when they went back up).
    int siirra(int lisa)
    {
        for (const auto& p : m_paikat)
            if (p.first)
                p.first->move(p.first->x(), p.second + lisa);
        const int muutos = lisa - m_lisa;
        m_lisa = lisa;
        return muutos;
    }

    int lisa() const { return m_lisa; }

private:
    QVector<QPair<QPointer<QWidget>, int>> m_paikat;
    int m_lisa = 0;
    int m_raja = 0;
};

} // namespace ui
