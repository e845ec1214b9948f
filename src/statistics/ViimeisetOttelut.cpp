#include "ViimeisetOttelut.h"

#include "matches/Ottelutekstit.h"

namespace tilastot {

ViimeisetOttelut lueViimeisetOttelut(db::Connection& c, ottelut::ViimeisetTaulut taulut, qint16 liiga, qint16 joukkue,
                                     int valilehti, int n)
{
    ViimeisetOttelut v;
    // No team (its tab names a team the league no longer has): the reader would take 0 as "any
    // team" and list the whole league, so nothing is read.
    if (joukkue == 0)
        return v;
    ottelut::LukuEhdot e;
    e.kotiLiiga = e.vierasLiiga = liiga;
    e.lkm = qint16(n);
    e.lista = true;
    switch (valilehti) {
    case 1:
        e.kotiJoukkue = joukkue;
        e.molemmat = 1;
        break;
    case 2:
        e.kotiJoukkue = joukkue;
        break;
    case 3:
        e.vierasJoukkue = joukkue;
        break;
    default:
        return v;
    }
    // The window reads with the N it uses everywhere else (the setting held within 1..12), not
    // with the setting itself.
    matches::lueViimeisetOttelut(c, e, n, taulut);
    // Every statistics window shares the module arrays: the lines are copied right away.
    for (int i = 0; i < n && i < taulut.rivit.size() && !taulut.rivit[i].isEmpty(); ++i) {
        v.rivit << taulut.rivit[i];
        v.peliIdt << taulut.peliIdt.value(i);
    }
    return v;
}

} // namespace tilastot
