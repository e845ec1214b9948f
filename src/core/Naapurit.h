#pragma once
// Members of windows that other windows set or read before those windows themselves stand:
// the team statistics window and the standings; the played-matches list and the match window
// are the real windows.
// Each keeps its values for the whole run, as the windows' own members do.
#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"

#include <QtGlobal>

class Sovellus;

struct frmJoukkueTilastot {
    explicit frmJoukkueTilastot(Sovellus&) {}
    qint16 piJoukkuelista_Id = 0;
    qint16 piJoukkue_Id = 0;
    bool pbOhitaOletusLiiga = false;
};

// The standings window: its public members piLiiganId and pbOhitaResize are set by the team
// statistics window and the main window.
#include "standings/frmSarjataulukko.h"

struct frmGrafiikka {
    explicit frmGrafiikka(Sovellus&) {}
    qint16 piLiiga_Id = 0;
};
