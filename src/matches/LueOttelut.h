#pragma once
// The played-match reader in its three modes: grid mode fills the played-matches list, list mode
// writes the latest-match lines, report mode hands the count and the query to the list window.
// Report mode goes before list mode; both False is grid mode.
#include <QtGlobal>

class Sovellus;

void LueOttelut(Sovellus& app, qint16 iKotiLiiga, qint16 iVierasLiiga, qint16 iKotiJoukkue, qint16 iVierasJoukkue,
                quint8 bMolemmat, qint32 iLkm, bool bLista, bool bRaportti);
