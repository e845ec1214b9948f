/*
 * Turns a match outcome into per-counter changes for both teams' Tiedot rows. deriveOutcome
 * reduces goals and ticked boxes to flags. classifyEntry or classifyStored turns those flags into
 * a win, draw or loss per side with an after-regulation mark. Tilastokirjaus then hands each side
 * to sideDeltas, which raises every counter together with its twin at the side's offset.
 */
#include "Tilastokirjaus.h"

namespace ottelut {

namespace {

// A missing value counts as neither true nor false, so both tests fail on it.
bool isTrue(const std::optional<bool>& f)
{
    return f.has_value() && *f;
}
bool isFalse(const std::optional<bool>& f)
{
    return f.has_value() && !*f;
}

// Moves a total and the side's twin together, so that every total stays the sum of its twins.
void add(RowDeltas& row, int twinOffset, Counter total, qint32 amount)
{
    row.values[std::size_t(total)] += amount;
    row.values[std::size_t(int(total) + twinOffset)] += amount;
}

RowDeltas sideDeltas(const SideClass& s, int twinOffset, qint32 goalsFor, qint32 goalsAgainst, const Pisteet& p)
{
    RowDeltas row;
    // Example: a 3-0 win in regulation adds 1 to Ottelut, 3 to Maalit, 0 to Paastot, 1 to Voitot
    // and to Nollapelit, and p.voitto (2 by default) to Pisteet, each in the total and in the
    // twin.
    add(row, twinOffset, Counter::Ottelut, 1);
    add(row, twinOffset, Counter::Maalit, goalsFor);
    add(row, twinOffset, Counter::Paastot, goalsAgainst);
    if (s.voitto) {
        // A win after regulation counts as a draw as well as an overtime win, and earns its own
        // points.
        if (s.voittoJatkoajalla) {
            add(row, twinOffset, Counter::Tasapelit, 1);
            add(row, twinOffset, Counter::Jatkoaikavoitot, 1);
            add(row, twinOffset, Counter::Pisteet, p.jatkoaikavoitto);
        } else {
            add(row, twinOffset, Counter::Voitot, 1);
            add(row, twinOffset, Counter::Pisteet, p.voitto);
        }
        if (goalsAgainst == 0)
            add(row, twinOffset, Counter::Nollapelit, 1);
    }
    if (s.tasapeli) {
        add(row, twinOffset, Counter::Tasapelit, 1);
        add(row, twinOffset, Counter::Pisteet, p.tasapeli);
        if (goalsAgainst == 0)
            add(row, twinOffset, Counter::Nollapelit, 1);
    }
    // A loss is never a shut-out, however many goals the side let in.
    if (s.havio) {
        if (s.havioJatkoajalla) {
            add(row, twinOffset, Counter::Tasapelit, 1);
            add(row, twinOffset, Counter::Jatkoaikahaviot, 1);
            add(row, twinOffset, Counter::Pisteet, p.jatkoaikahavio);
        } else {
            add(row, twinOffset, Counter::Haviot, 1);
            add(row, twinOffset, Counter::Pisteet, p.havio);
        }
    }
    return row;
}

} // namespace

DerivedOutcome deriveOutcome(qint32 H, qint32 A, bool pbKotiJatkovoitto, bool pbVierasJatkovoitto, bool pbRankkarikisa,
                             bool jatkoaikaRasti, bool rankkariRasti)
{
    DerivedOutcome o;
    o.bKotivoitto = H > A;
    o.bTasapeli = H == A;
    o.bJatkoaika = pbKotiJatkovoitto || pbVierasJatkovoitto || jatkoaikaRasti;
    o.bRankkarikisa = pbRankkarikisa || rankkariRasti;
    // A shootout takes precedence over overtime. With rankkariRasti ticked on 3-2, bKotivoitto and
    // bRankkarikisa are set and bJatkoaika is cleared, even if an overtime box was ticked.
    if (o.bRankkarikisa)
        o.bJatkoaika = false;
    return o;
}

Classification classifyEntry(const DerivedOutcome& o, bool harjoitusottelu)
{
    // The after-regulation mark goes on both sides' win and loss flags alike, and sideDeltas reads
    // it only for the flag that is set.
    const bool et = o.bJatkoaika || o.bRankkarikisa;
    Classification c;
    c.harjoitusottelu = harjoitusottelu;
    c.koti.voitto = o.bKotivoitto && !o.bTasapeli;
    c.koti.tasapeli = o.bTasapeli;
    c.koti.havio = !o.bKotivoitto && !o.bTasapeli;
    c.vieras.voitto = c.koti.havio;
    c.vieras.tasapeli = o.bTasapeli;
    c.vieras.havio = c.koti.voitto;
    c.koti.voittoJatkoajalla = c.koti.havioJatkoajalla = et;
    c.vieras.voittoJatkoajalla = c.vieras.havioJatkoajalla = et;
    return c;
}

Classification classifyStored(const StoredFlags& f, bool harjoitusottelu)
{
    const bool et = isTrue(f.Jatkoaika) || isTrue(f.Rankkarikisa);
    Classification c;
    c.harjoitusottelu = harjoitusottelu;
    c.koti.voitto = isTrue(f.Kotivoitto) && isFalse(f.Tasapeli);
    c.koti.voittoJatkoajalla = isTrue(f.Kotivoitto) && et;
    c.koti.tasapeli = isTrue(f.Tasapeli);
    c.koti.havio = isFalse(f.Kotivoitto) && isFalse(f.Tasapeli);
    c.koti.havioJatkoajalla = isTrue(f.Vierasvoitto) && et;
    c.vieras.voitto = isTrue(f.Vierasvoitto) && isFalse(f.Tasapeli);
    c.vieras.voittoJatkoajalla = isTrue(f.Vierasvoitto) && et;
    c.vieras.tasapeli = isTrue(f.Tasapeli);
    c.vieras.havio = isTrue(f.Vierashavio);
    c.vieras.havioJatkoajalla = isTrue(f.Kotivoitto) && et;
    return c;
}

MatchDeltas Tilastokirjaus(const Classification& c, qint32 H, qint32 A, const Pisteet& p)
{
    // A practice match yields a default-built MatchDeltas.
    if (c.harjoitusottelu)
        return {};
    // The away side gets A as its goals for and H as its goals against.
    return {sideDeltas(c.koti, kTwinOffsetHome, H, A, p), sideDeltas(c.vieras, kTwinOffsetAway, A, H, p)};
}

} // namespace ottelut
