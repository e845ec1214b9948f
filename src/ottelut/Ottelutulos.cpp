/*
 * Turns stored Ottelut columns into one team's view of a match and adds those views up into table
 * tallies and per-period sums. omaTulos and tulosMaaleista produce an OmaTulos, which
 * Kertyma::lisaa counts with the points it is given.
 */
#include "Ottelutulos.h"

namespace ottelut {

bool lippu(const QVariant& arvo)
{
    // Any non-zero value is True, so the -1 the save writes reads as True.
    return arvo.isValid() && !arvo.isNull() && arvo.toLongLong() != 0;
}

OmaTulos omaTulos(const TallennettuTulos& m, Puolet p)
{
    OmaTulos t;
    t.voitto = (p.koti && m.kotivoitto) || (p.vieras && m.vierasvoitto);
    t.havio = (p.koti && m.kotihavio) || (p.vieras && m.vierashavio);
    t.vastustajanVoitto = (p.koti && m.vierasvoitto) || (p.vieras && m.kotivoitto);
    t.tasapeli = m.tasapeli;
    t.jatkoaika = m.jatkoaika;
    t.rankkarikisa = m.rankkarikisa;
    // When both sides are the team's, the home goals are taken as its own.
    t.omat = p.koti ? m.kotimaalit : m.vierasmaalit;
    t.vastustajan = p.koti ? m.vierasmaalit : m.kotimaalit;
    return t;
}

OmaTulos tulosMaaleista(qint32 omat, qint32 vastustajan, bool jatkolla)
{
    OmaTulos t;
    t.voitto = omat > vastustajan;
    t.havio = omat < vastustajan;
    t.vastustajanVoitto = t.havio;
    t.tasapeli = omat == vastustajan;
    t.jatkoaika = jatkolla;
    t.omat = omat;
    t.vastustajan = vastustajan;
    return t;
}

void Kertyma::lisaa(const OmaTulos& t, bool jatkolla, const Pisteet& p)
{
    ++ottelut;
    maalit += t.omat;
    paastot += t.vastustajan;
    if (t.voitto) {
        // With the default points, an overtime win adds one draw, one overtime win and 2 points.
        // An overtime loss below adds one draw and 1 point.
        if (jatkolla) {
            ++jatkoaikavoitot;
            ++tasapelit;
            pisteet += p.jatkoaikavoitto;
        } else {
            ++voitot;
            pisteet += p.voitto;
        }
    }
    if (t.tasapeli) {
        ++tasapelit;
        pisteet += p.tasapeli;
    }
    if (t.havio) {
        if (jatkolla) {
            ++tasapelit;
            pisteet += p.jatkoaikahavio;
        } else {
            ++haviot;
            pisteet += p.havio;
        }
    }
}

void EraSummat::lisaa(const TallennetutErat& e, Puolet p)
{
    // Only the home first-period score decides whether the match counts in the divisor.
    if (e.kotimaalit[0] != -1)
        ++ottelut;
    for (std::size_t i = 0; i < 3; ++i) {
        const qint32 h = e.kotimaalit[i], a = e.vierasmaalit[i];
        if (p.koti && h != -1) {
            tehdyt[i] += h;
            paastetyt[i] += a;
        }
        if (p.vieras && a != -1) {
            tehdyt[i] += a;
            paastetyt[i] += h;
        }
    }
}

double EraSummat::keskiarvo(int j) const
{
    if (j < 0 || j > 5)
        return 0;
    const qint32 summa = j < 3 ? tehdyt[std::size_t(j)] : paastetyt[std::size_t(j - 3)];
    // Example: tehdyt[1] = 6 over ottelut 4 gives 1.5 for j = 1, and j = 4 reads paastetyt[1].
    return double(summa) / double(ottelut == 0 ? 1 : ottelut);
}

} // namespace ottelut
