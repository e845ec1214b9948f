/*
 * Moves a window so it is centred horizontally on the primary screen's whole or free area, with
 * its top 400 twips below that area's top at the window's vertical DPI.
 */
#include "Sijoitus.h"

#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>

namespace ui {

void sijoitaYlos(QWidget* w, Ruutu ruutu, Leveys leveys)
{
    QScreen* s = QGuiApplication::primaryScreen();
    if (!w || !s)
        return;
    const QRect g = ruutu == Ruutu::Vapaa ? s->availableGeometry() : s->geometry();
    const int leveysPx = leveys == Leveys::Kehys ? w->frameGeometry().width() : w->width();
    w->move(g.x() + twips::centredLeft(g.width(), leveysPx), g.y() + twips::toPx(400, w->logicalDpiY()));
}

} // namespace ui
