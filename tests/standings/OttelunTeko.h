#pragma once
// Matches for the standings tests, written by outcome: "RW" regulation win, "RL" regulation loss,
// "D" draw, "DO" draw with the overtime mark, "OW"/"OL" won or lost in overtime, "SW"/"SL" won or
// lost by shootout; "@a" after one puts the team away, "@p" makes it a practice match.
#include "support/StoredMatch.h"

#include <QDateTime>
#include <QStringList>

namespace ottelut {

struct Tulos {
    QVariantList liput; // Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, Vierashavio, Jatkoaika, Rankkarikisa
    int omat = 0, vastustajan = 0;
};

// The flags from the team's point of view when it plays at home or away.
inline Tulos tulos(const QString& koodi, bool kotona)
{
    bool voitto = koodi.endsWith(QLatin1Char('W')), havio = koodi.endsWith(QLatin1Char('L'));
    bool tasan = koodi.startsWith(QLatin1Char('D'));
    bool jatko = koodi.startsWith(QLatin1Char('O')) || koodi == QLatin1String("DO");
    bool rankkari = koodi.startsWith(QLatin1Char('S'));
    Tulos t;
    t.omat = voitto ? 3 : havio ? 1 : 2;
    t.vastustajan = voitto ? 2 : havio ? 4 : 2;
    const bool kv = kotona ? voitto : havio, vv = kotona ? havio : voitto;
    t.liput = {kv, vv, tasan, vv, kv, jatko, rankkari};
    return t;
}

// Writes the matches of team t against opponent o in league l, the first one newest, one day
// apart, ending on the given day. Gives the Peli_Id of each.
inline QVector<qint32> kirjoita(db::Connection& c, qint16 l, qint16 t, qint16 o, const QStringList& koodit,
                                QDateTime viimeisin = QDateTime(QDate(2026, 3, 31), QTime(18, 30)))
{
    QVector<qint32> idt;
    // Oldest first, so that the row ids follow the time as a save would.
    for (int i = koodit.size() - 1; i >= 0; --i) {
        QString k = koodit[i];
        const bool vieraissa = k.contains(QLatin1String("@a"));
        const bool harjoitus = k.contains(QLatin1String("@p"));
        k = k.section(QLatin1Char('@'), 0, 0);
        const Tulos r = tulos(k, !vieraissa);
        const QString aika = viimeisin.addDays(-i).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (vieraissa)
            idt.prepend(fixture::insertStoredMatch(c, l, o, l, t, r.vastustajan, r.omat, r.liput, harjoitus, aika));
        else
            idt.prepend(fixture::insertStoredMatch(c, l, t, l, o, r.omat, r.vastustajan, r.liput, harjoitus, aika));
    }
    return idt;
}

} // namespace ottelut
