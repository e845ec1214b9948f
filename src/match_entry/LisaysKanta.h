#pragma once
// What the add-match window reads of the database: the teams its pickers list and a team's logo.
// The leagues it lists are the leagues in use (liigat::kaytossaOlevatLiigat).
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace match_entry {

// The names of the league's teams, by name.
QStringList liiganJoukkueetNimenMukaan(db::Connection& c, qint16 liiga);

// The Logo column of the team's row ("" for Null); nothing when the team is not in the league.
std::optional<QString> joukkueenLogo(db::Connection& c, qint16 liiga, qint16 joukkue);

} // namespace match_entry
