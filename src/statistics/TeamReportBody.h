#pragma once
// The body of a team's statistics report: every value is a text the statistics window shows at
// that moment (its boxes and its three latest-match lists); only the points per match are worked
// out here, from the box texts.
#include <QStringList>

namespace tilastot {

struct TilastoraportinTiedot {
    QString liiga; // the league's name as stored, "" when not found
    QString joukkue; // the team's name as stored, "" when not found
    QStringList laatikot; // the 57 statistics boxes, box 19g + offset
    QStringList lisa; // the 18 period-average boxes, box 6g + j
    int n = 0; // the number of latest matches
    QStringList ottelut; // 3N lines: list k (1 all, 2 home, 3 away) at (k - 1)N + j, "" past its end
};

// The body lines, one element or tag a line, values escaped for element text.
QStringList TeamReportBody(const TilastoraportinTiedot& t);

} // namespace tilastot
