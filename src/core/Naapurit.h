#pragma once
// The windows whose members other windows set or read: the played-matches list and the match
// window, the team statistics window (piJoukkuelista_Id, piJoukkue_Id, pbOhitaOletusLiiga), the
// points charts (piLiiga_Id), which the standings open too, and the standings (piLiiganId,
// pbOhitaResize), which the team statistics window and the main window set.
// Each is one shared instance and keeps its values for the whole run.
#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
