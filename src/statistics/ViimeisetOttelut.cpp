#include "ViimeisetOttelut.h"

#include "matches/Ottelutekstit.h"

namespace tilastot {

ViimeisetOttelut lueViimeisetOttelut(basVersalo& bas, qint16 liiga, qint16 joukkue, int valilehti, int n)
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
    {
        // The reader takes its number of lines from the setting; the window reads with the N it
        // uses everywhere else (the setting held within 1..12).
        const qint16 asetus = bas.giLuetutottelutlkm;
        bas.giLuetutottelutlkm = qint16(n);
        try {
            matches::lueViimeisetOttelut(bas, e);
        } catch (...) {
            bas.giLuetutottelutlkm = asetus;
            throw;
        }
        bas.giLuetutottelutlkm = asetus;
    }
    // Every statistics window shares the module arrays: the lines are copied right away.
    for (int i = 0; i < n && i < bas.gsViimeisetOttelut.size() && !bas.gsViimeisetOttelut[i].isEmpty(); ++i) {
        v.rivit << bas.gsViimeisetOttelut[i];
        v.peliIdt << bas.glViimeisetPeliId.value(i);
    }
    return v;
}

} // namespace tilastot
