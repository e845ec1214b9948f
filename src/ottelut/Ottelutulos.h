#pragma once
// How a stored match came out for one of its teams. The form table, the streak, the points chart,
// the team statistics, the comparison and the played-matches summary all read a stored match
// through this one reading; each then counts it by its own rule, and those rules differ on
// purpose (the form table and the points chart do not read the shootout mark, the team
// statistics count the other side's win as a loss).
#include "Pisteet.h"

#include <QVariant>

#include <array>

namespace ottelut {

// A Boolean column as the readings take it: non-zero is True, Null (or no value) is False.
bool lippu(const QVariant& arvo);

// The outcome columns of a stored Ottelut row: the teams, the final goals and the flags.
struct TallennettuTulos {
    qint16 koti = 0, vieras = 0; // Kotijoukkue_Id, Vierasjoukkue_Id
    qint32 kotimaalit = 0, vierasmaalit = 0;
    bool kotivoitto = false, vierasvoitto = false, kotihavio = false, vierashavio = false;
    bool tasapeli = false, jatkoaika = false, rankkarikisa = false;
};

// The sides of a match that are the team's. The add-match window lets a team be picked against
// itself, so both sides can be the team's; a win or a loss flag of either of them then counts.
struct Puolet {
    bool koti = false, vieras = false;

    // One side: home when kotona, else away.
    static Puolet kotona(bool kotona) { return {kotona, !kotona}; }
    // The sides on which team t stands in a match of these home and away teams.
    static Puolet joukkueen(qint16 koti, qint16 vieras, qint16 t) { return {koti == t, vieras == t}; }
    static Puolet joukkueen(const TallennettuTulos& m, qint16 t) { return joukkueen(m.koti, m.vieras, t); }
    bool operator==(const Puolet&) const = default;
};

// A match from one team's side.
struct OmaTulos {
    bool voitto = false; // its own win flag, set for a win in overtime or by a shootout too
    bool havio = false; // its own loss flag, likewise
    bool vastustajanVoitto = false; // the other side's win flag
    bool tasapeli = false;
    bool jatkoaika = false; // decided in overtime
    bool rankkarikisa = false; // decided by a shootout
    qint32 omat = 0, vastustajan = 0; // the final goals, the deciding goal included

    // Decided after regulation time, in overtime or by a shootout.
    bool ratkesiJatkolla() const { return jatkoaika || rankkarikisa; }
    bool operator==(const OmaTulos&) const = default;
};

// The stored match from the given sides. The goals are the home side's when it is one of them.
OmaTulos omaTulos(const TallennettuTulos& m, Puolet p);

// A match known only by its final goals and whether anything stands after the result (a mark
// of overtime, of a shootout or of a practice match: the text does not tell them apart, and the
// mark counts as overtime).
OmaTulos tulosMaaleista(qint32 omat, qint32 vastustajan, bool jatkolla);

// A table row's tally of one team's matches: a win decided after regulation counts as a draw
// and an overtime win, a loss decided after regulation as a draw.
struct Kertyma {
    int ottelut = 0, voitot = 0, tasapelit = 0, haviot = 0, jatkoaikavoitot = 0, maalit = 0, paastot = 0, pisteet = 0;

    // jatkolla is what the table takes as decided after regulation. The win, the draw and the
    // loss are tested each on its own, as the flags stand.
    void lisaa(const OmaTulos& t, bool jatkolla, const Pisteet& p);
    bool operator==(const Kertyma&) const = default;
};

// The period scores of a stored match: periods 1 to 3 at 0 to 2, -1 where none was recorded.
struct TallennetutErat {
    qint16 koti = 0, vieras = 0; // Kotijoukkue_Id, Vierasjoukkue_Id
    std::array<qint32, 3> kotimaalit{{-1, -1, -1}}, vierasmaalit{{-1, -1, -1}};
};

// The goals per period of a team's matches, scored and conceded, from the team's side.
struct EraSummat {
    qint32 ottelut = 0; // matches whose first-period home score is recorded: the divisor
    std::array<qint32, 3> tehdyt{}, paastetyt{};

    // Adds the recorded periods of the sides that count; every match with a recorded first
    // period counts in the divisor, whichever side is the team's.
    void lisaa(const TallennetutErat& e, Puolet p);
    // Average j: 0 to 2 goals scored in periods 1 to 3, 3 to 5 goals conceded; with no recorded
    // match the sum is divided by 1.
    double keskiarvo(int j) const;
};

} // namespace ottelut
