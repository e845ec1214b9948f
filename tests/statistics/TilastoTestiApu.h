/*
 * Builds a small league's data directly in the test database for the statistics window tests:
 * outcome flag lists for stored matches, a match inserter, a period-score setter, a statistics-row
 * updater and a switch to the Finnish locale. The helpers write through the fixture's database, so
 * a test sets its data before it opens the window that reads it.
 */
#pragma once
// Matches and statistics rows of one small league for the statistics tests.
#include "support/Fixture.h"
#include "support/StoredMatch.h"

#include <QLocale>

namespace tilastotesti {

// Outcome flags in the stored order: Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, Vierashavio,
// Jatkoaika, Rankkarikisa.
inline QVariantList kotivoitto()
{
    return {true, false, false, false, true, false, false};
}
// An away win sets Vierasvoitto together with the home side's Kotihavio, just as a home win pairs
// Kotivoitto with Vierashavio.
inline QVariantList vierasvoitto()
{
    return {false, true, false, true, false, false, false};
}
inline QVariantList tasapeli()
{
    return {false, false, true, false, false, false, false};
}
inline QVariantList kotivoittoJatkoajalla()
{
    return {true, false, false, false, true, true, false};
}
inline QVariantList vierasvoittoJatkoajalla()
{
    return {false, true, false, true, false, true, false};
}
inline QVariantList kotivoittoRankkareilla()
{
    // A shootout win sets Rankkarikisa without the Jatkoaika flag.
    return {true, false, false, false, true, false, true};
}
inline QVariantList tasapeliJatkoajalla()
{
    return {false, false, true, false, false, true, false};
}

// A zero vierasLiiga puts the away team in the home league; `h` is the home score and `a` the away
// score.
inline qint32 ottelu(fixture::Environment& env, qint16 liiga, qint16 koti, qint16 vieras, int h, int a,
                     const QVariantList& liput, const QString& aika, bool harjoitus = false, qint16 vierasLiiga = 0)
{
    return fixture::insertStoredMatch(env.db(), liiga, koti, vierasLiiga ? vierasLiiga : liiga, vieras, h, a, liput,
                                      harjoitus, aika);
}

inline void erat(fixture::Environment& env, qint32 peli, int h1, int a1, int h2, int a2, int h3, int a3)
{
    env.db().execute(
        QStringLiteral("UPDATE Ottelut SET EkaEraKoti = ?, EkaEraVieras = ?, TokaEraKoti = ?, TokaEraVieras = ?, "
                       "KolmasEraKoti = ?, KolmasEraVieras = ? WHERE Peli_Id = ?"),
        {h1, a1, h2, a2, h3, a3, peli});
}

// Sets columns of a team's statistics row: "Ottelut", 12, "Pisteet", 25, ...
inline void tiedot(fixture::Environment& env, qint16 liiga, qint16 joukkue, const QVariantList& sarakkeetJaArvot)
{
    QStringList osat;
    db::Params p;
    // Reads names and values in pairs, so a last name without a value is left out; the values keep
    // the order of their placeholders, and the league and team ids are bound last for the WHERE
    // clause.
    for (int i = 0; i + 1 < sarakkeetJaArvot.size(); i += 2) {
        osat << sarakkeetJaArvot[i].toString() + QStringLiteral(" = ?");
        p << sarakkeetJaArvot[i + 1];
    }
    p << liiga << joukkue;
    env.db().execute(QStringLiteral("UPDATE Tiedot SET ") + osat.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                     p);
}

inline void suomeksi()
{
    // Sets the process-wide default locale, so numbers the windows show afterwards use a decimal
    // comma, as in "58,33 %".
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
}

} // namespace tilastotesti
