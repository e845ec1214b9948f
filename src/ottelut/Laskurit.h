#pragma once
// The counters of a Tiedot row and their columns: what the statistics rule moves and what every
// table of standings, form or team statistics reads.
#include <QString>

namespace ottelut {

// The thirty counters of a Tiedot row, in the order of its columns 2..31 (0 and 1 are the keys).
// Ten totals, then their home twins, then their away twins, each group in the same order.
enum class Counter : int {
    Ottelut,
    Pisteet,
    Voitot,
    Tasapelit,
    Haviot,
    Maalit,
    Paastot,
    Nollapelit,
    Jatkoaikavoitot,
    Jatkoaikahaviot,
    Kotiottelut,
    Kotipisteet,
    Kotivoitot,
    Kotitasapelit,
    Kotihaviot,
    Kotimaalit,
    Kotipaastot,
    Kotinollapelit,
    Kotijatkoaikavoitot,
    Kotijatkoaikahaviot,
    Vierasottelut,
    Vieraspisteet,
    Vierasvoitot,
    Vierastasapelit,
    Vierashaviot,
    Vierasmaalit,
    Vieraspaastot,
    Vierasnollapelit,
    Vierasjatkoaikavoitot,
    Vierasjatkoaikahaviot,
};
inline constexpr int kCounterCount = 30;
inline constexpr int kTwinOffsetHome = 10;
inline constexpr int kTwinOffsetAway = 20;

// The Tiedot column name of a counter.
QString counterColumn(Counter c);
QString counterColumn(int index);

} // namespace ottelut
