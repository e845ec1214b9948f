#pragma once
// Tilastokirjaus: how one match moves the Tiedot rows of its two teams. The save adds the deltas,
// the match deletion subtracts them; both go through the one function below, so the two can never
// count a match differently.
#include "Laskurit.h"
#include "Pisteet.h"

#include <QString>

#include <array>
#include <optional>

namespace ottelut {

// What one match does to one Tiedot row.
struct RowDeltas {
    std::array<qint32, kCounterCount> values{};
    qint32 operator[](Counter c) const { return values[std::size_t(c)]; }
    qint32& operator[](Counter c) { return values[std::size_t(c)]; }
    bool operator==(const RowDeltas&) const = default;
};

struct MatchDeltas {
    RowDeltas koti; // the home team's row
    RowDeltas vieras; // the away team's row
};

// How one side came out of the match. The save always gives exactly one of win, draw and loss;
// the deletion tests each on its own against the stored flags, so a row
// written by some other tool may carry more than one (or none).
struct SideClass {
    bool voitto = false;
    bool voittoJatkoajalla = false; // within a win: decided in overtime or by a shootout
    bool tasapeli = false;
    bool havio = false;
    bool havioJatkoajalla = false; // within a loss: decided in overtime or by a shootout
};

struct Classification {
    bool harjoitusottelu = false; // a practice match counts nothing
    SideClass koti;
    SideClass vieras;
};

// The derived outcome of a save, after the shootout override.
struct DerivedOutcome {
    bool bKotivoitto = false;
    bool bTasapeli = false;
    bool bJatkoaika = false;
    bool bRankkarikisa = false;
};

// H and A are the final goals. The winner follows from the goals alone; the overtime and shootout
// markings only tell how it was decided, and a shootout wins over an overtime marking.
DerivedOutcome deriveOutcome(qint32 H, qint32 A, bool pbKotiJatkovoitto, bool pbVierasJatkovoitto, bool pbRankkarikisa,
                             bool jatkoaikaRasti, bool rankkariRasti);

Classification classifyEntry(const DerivedOutcome& o, bool harjoitusottelu);

// The outcome flags of a stored Ottelut row; nullopt is a flag without a value, which makes every
// test on it false. Kotihavio is not read.
struct StoredFlags {
    std::optional<bool> Kotivoitto, Vierasvoitto, Tasapeli, Vierashavio, Jatkoaika, Rankkarikisa;
};

Classification classifyStored(const StoredFlags& f, bool harjoitusottelu);

// The rule itself: the deltas of both rows for a match with final goals H (home) and A (away), with
// the points in force now. A practice match gives all zeros.
MatchDeltas Tilastokirjaus(const Classification& c, qint32 H, qint32 A, const Pisteet& p);

} // namespace ottelut
