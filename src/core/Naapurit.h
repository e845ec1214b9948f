#pragma once
// Members of windows that other windows set or read before those windows themselves stand:
// the played-matches list, the match window, the team statistics window and the standings.
// Each keeps its values for the whole run, as the windows' own members do.
#include <QtGlobal>

class Sovellus;

struct frmOttelut {
    explicit frmOttelut(Sovellus&) {}
    bool pbVirkistysTarvitaan = false; // read again at the next activation
    qint32 piLuetutOttelut = 0;
};

struct frmOttelu {
    explicit frmOttelu(Sovellus&) {}
    qint32 piPeli_Id = 0;
};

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
