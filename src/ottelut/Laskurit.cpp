/*
 * Maps each statistics counter to its Tiedot column name through one table indexed by the
 * counter's position, so both overloads give the same text.
 */
#include "Laskurit.h"

#include <array>

namespace ottelut {

namespace {

const std::array<const char*, kCounterCount> kColumns{{
    "Ottelut",
    "Pisteet",
    "Voitot",
    "Tasapelit",
    "Haviot",
    "Maalit",
    "Paastot",
    "Nollapelit",
    "Jatkoaikavoitot",
    "Jatkoaikahaviot",
    "Kotiottelut",
    "Kotipisteet",
    "Kotivoitot",
    "Kotitasapelit",
    "Kotihaviot",
    "Kotimaalit",
    "Kotipaastot",
    "Kotinollapelit",
    "Kotijatkoaikavoitot",
    "Kotijatkoaikahaviot",
    "Vierasottelut",
    "Vieraspisteet",
    "Vierasvoitot",
    "Vierastasapelit",
    "Vierashaviot",
    "Vierasmaalit",
    "Vieraspaastot",
    "Vierasnollapelit",
    "Vierasjatkoaikavoitot",
    "Vierasjatkoaikahaviot",
}};

} // namespace

QString counterColumn(Counter c)
{
    return counterColumn(int(c));
}

QString counterColumn(int index)
{
    // The table must keep the order of Counter; at() throws std::out_of_range for an index outside
    // 0..29 instead of reading past the table.
    return QString::fromLatin1(kColumns.at(std::size_t(index)));
}

} // namespace ottelut
