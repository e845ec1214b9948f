#pragma once
// The controls that make way under a name from the data. A label that shows a name at a fixed
// place breaks a long name into lines; the controls below it then move down by what the lines
// add, and the frame and the window that hold them grow by as much, so nothing runs under the
// name and the window keeps the room its design gives the rest.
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
// one breaks at its blanks into centred lines of at most that width.
inline void mitoitaNimi(QLabel* l, int leveys)
{
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->adjustSize();
    if (l->width() <= leveys)
        return;
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // As wide as its widest line, so that what follows the name stands beside it.
    const int leveinRivi =
        l->fontMetrics()
            .boundingRect(QRect(0, 0, leveys, 1 << 20), Qt::TextWordWrap | Qt::AlignHCenter, l->text())
            .width();
    const int w = std::min(leveys, leveinRivi);
    l->resize(w, l->heightForWidth(w));
}

// A toolbar as wide as its window whose buttons show names from the data (a window's neighbours)
// can need more than the window's width, which would hide its last buttons: the window grows to
// show them all, as far as the screen allows, and moves left to stay on it.
inline void levennaTyokaluriville(QWidget* ikkuna, QToolBar* tbr)
{
    if (!ikkuna || !tbr)
        return;
    const QRect ruutu = ikkuna->screen()->availableGeometry();
    const int reunat = ikkuna->frameGeometry().width() - ikkuna->width();
    const int leveys = std::min(tbr->sizeHint().width(), ruutu.width() - reunat);
    if (leveys <= ikkuna->width())
        return;
    ikkuna->resize(leveys, ikkuna->height());
    const int oikea = ikkuna->x() + leveys + reunat;
    if (oikea > ruutu.right() + 1)
        ikkuna->move(std::max(ruutu.left(), ikkuna->x() - (oikea - ruutu.right() - 1)), ikkuna->y());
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
