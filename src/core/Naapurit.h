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

// The team statistics window (piJoukkuelista_Id, piJoukkue_Id, pbOhitaOletusLiiga) and the points
// charts (piLiiga_Id), which the standings open too.
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"

struct frmSarjataulukko {
    explicit frmSarjataulukko(Sovellus&) {}
    bool pbOhitaResize = false;
    qint16 piLiiganId = 0;
};
