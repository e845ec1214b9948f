#pragma once
// A team's streak text: how many of its latest matches in a row it has won in regulation time,
// not lost, lost in regulation time or not won. One rule for the standings (every match) and the
// form table (its last N matches).
#include "ottelut/Ottelutulos.h"
#include "platform/db/Connection.h"

#include <QString>
#include <QVector>

#include <optional>

namespace sarja {

// One match row as the streak reads it: the teams and the outcome flags (the goals play no part).
using MenestysOttelu = ottelut::TallennettuTulos;

// Counts the four runs of team T over its matches, newest first.
class MenestysLaskuri {
public:
    explicit MenestysLaskuri(qint16 joukkue) : m_t(joukkue) { }
    // False once every run has ended: older matches change nothing.
    bool lisaa(const MenestysOttelu& o);
    // "" or " " + count + label.
    QString teksti() const;

private:
    qint16 m_t;
    int w = 0, u = 0, l = 0, n = 0;
    bool wJatkuu = true, uJatkuu = true, lJatkuu = true, nJatkuu = true;
};

// The text of the rows, newest first, for team T: "" or " " + count + label.
QString menestysTeksti(const QVector<MenestysOttelu>& ottelut, qint16 joukkue);

// Reads the team's matches of table kind 1 (all), 2 (home) or 3 (away) in league L, newest first,
// practice matches left out, at most raja of them when given, and gives their streak text.
QString MuodostaMenestys(db::Connection& c, qint16 liiga, qint16 joukkue, int taulu,
                         std::optional<int> raja = std::nullopt);

} // namespace sarja
