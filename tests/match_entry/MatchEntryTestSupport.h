#pragma once
// What the number pad's tests read back the same way, whether they drive the state machine on
// its own or the real pad window.
#include <QString>
#include <QStringList>

#include <array>

namespace match_entry_test {

// A score array as "3 1 0 2 -1": the final, the three periods, the extra-time decider.
inline QString tulokset(const std::array<qint16, 5>& a)
{
    QStringList l;
    for (qint16 v : a)
        l << QString::number(v);
    return l.join(QLatin1Char(' '));
}

// The enabled number keys 0..21 as ranges: "0-3", "0", "0-21", "0,2-5".
template <class Kaytossa> QString numeroalueet(Kaytossa kaytossa)
{
    QStringList osat;
    int alku = -1;
    for (int i = 0; i <= 22; ++i) {
        const bool k = i <= 21 && kaytossa(i);
        if (k && alku < 0)
            alku = i;
        if (!k && alku >= 0) {
            osat << (alku == i - 1 ? QString::number(alku) : QStringLiteral("%1-%2").arg(alku).arg(i - 1));
            alku = -1;
        }
    }
    return osat.join(QLatin1Char(','));
}

} // namespace match_entry_test
