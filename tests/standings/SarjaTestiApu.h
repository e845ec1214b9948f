#pragma once
// A league for the standings windows' tests: teams with their statistics rows set, and the
// window's widgets by name.
#include "support/UiFixture.h"

#include <QAction>
#include <QTableWidget>

namespace sarjatesti {

// Sets the three twins of a team's statistics row: points and goals overall, at home and away.
inline void tilastot(fixture::Environment& env, qint16 t, int pisteet, int maalit, int paastot)
{
    for (const QString& etu : {QString(), QStringLiteral("Koti"), QStringLiteral("Vieras")}) {
        const int jako = etu.isEmpty() ? 1 : 2;
        // Home and away tables order the teams the other way round.
        const int p = etu == QLatin1String("Vieras") ? 100 - pisteet : pisteet / jako;
        env.db().execute(
            QStringLiteral("UPDATE Tiedot SET %1ottelut = 10, %1voitot = 3, %1tasapelit = 2, %1haviot = 5, "
                           "%1jatkoaikavoitot = 1, %1maalit = ?, %1paastot = ?, %1pisteet = ? WHERE Joukkue_Id = ?")
                .arg(etu),
            {maalit / jako, paastot / jako, p, t});
    }
}

// n teams "Joukkue 1".."Joukkue n", the first best overall.
inline QVector<qint16> joukkueet(fixture::Environment& env, qint16 liiga, int n)
{
    QVector<qint16> t;
    for (int i = 1; i <= n; ++i) {
        t << env.addTeam(liiga, QStringLiteral("Joukkue %1").arg(i));
        tilastot(env, t.last(), 60 - 2 * i, 40 - i, 20 + i);
    }
    return t;
}

// The fourteen teams of a real league, their names as the user sees them, the first best overall.
inline QStringList liiganJoukkueet()
{
    return {QStringLiteral("Tappara"), QStringLiteral("Ilves"),       QStringLiteral("Kärpät"), QStringLiteral("Ässät"),
            QStringLiteral("Lukko"),   QStringLiteral("KalPa"),       QStringLiteral("HIFK"),   QStringLiteral("HPK"),
            QStringLiteral("JYP"),     QStringLiteral("Pelicans"),    QStringLiteral("SaiPa"),  QStringLiteral("Sport"),
            QStringLiteral("TPS"),     QStringLiteral("Kiekko-Espoo")};
}

// The first n of them in league liiga, with their statistics rows set.
inline QVector<qint16> oikeatJoukkueet(fixture::Environment& env, qint16 liiga, int n)
{
    QVector<qint16> t;
    const QStringList nimet = liiganJoukkueet();
    for (int i = 1; i <= n; ++i) {
        t << env.addTeam(liiga, nimet[i - 1]);
        tilastot(env, t.last(), 60 - 2 * i, 40 - i, 20 + i);
    }
    return t;
}

inline QAction* toiminto(Lomake& l, const QString& nimi)
{
    auto* a = l.widget() ? l.widget()->findChild<QAction*>(nimi) : nullptr;
    if (!a)
        QTest::qFail(qPrintable(QStringLiteral("no action named %1").arg(nimi)), __FILE__, __LINE__);
    return a;
}

inline double koko(QTableWidget* g, int r, int c)
{
    return g->item(r, c) ? g->item(r, c)->font().pointSizeF() : 0.0;
}

} // namespace sarjatesti
