#pragma once
// Played matches for the tests of the reader, the list and the match window: rows written
// straight into Ottelut with flags that agree with the goals.
#include "support/Fixture.h"
#include "support/StoredMatch.h"

#include <QDateTime>

namespace otteluttesti {

// A regulation match of the pairing, the time as stored ("yyyy-MM-dd HH:mm:ss").
inline qint32 ottelu(fixture::Environment& env, qint16 kotiLiiga, qint16 koti, qint16 vierasLiiga, qint16 vieras, int H,
                     int A, const QString& aika, bool harjoitus = false)
{
    const bool kv = H > A, vv = A > H, tp = H == A;
    return fixture::insertStoredMatch(env.db(), kotiLiiga, koti, vierasLiiga, vieras, H, A,
                                      {kv, vv, tp, vv, kv, false, false}, harjoitus, aika);
}

// The n-th day of 2026 at 18:30, so a higher n is a newer match.
inline QString paiva(int n)
{
    return QDateTime(QDate(2026, 1, 1).addDays(n), QTime(18, 30, 0)).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Sets the six period columns of a stored match.
inline void erat(fixture::Environment& env, qint32 peli, int k1, int v1, int k2, int v2, int k3, int v3)
{
    env.db().execute(
        QStringLiteral("UPDATE Ottelut SET EkaEraKoti = ?, EkaEraVieras = ?, TokaEraKoti = ?, TokaEraVieras = ?, "
                       "KolmasEraKoti = ?, KolmasEraVieras = ? WHERE Peli_Id = ?"),
        {k1, v1, k2, v2, k3, v3, peli});
}

} // namespace otteluttesti
