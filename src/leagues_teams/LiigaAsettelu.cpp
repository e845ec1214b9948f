/*
 * Computes the sizes and positions of the leagues list and the league window from the window's
 * inner size, in twips, as plain arithmetic with no widgets involved.
 */
#include "LiigaAsettelu.h"

namespace liigat {

LiigalistanKorkeudet liigalistanKorkeudet(qint64 rivit, int tbrKorkeus, int stbKorkeus)
{
    LiigalistanKorkeudet k;
    // Example: 3 rows give a grid of 1915 and a frame of 3515. With bars of 420 and 300, the
    // window comes to 5435.
    k.taulu = rivit * 405 + 700;
    k.kehys = k.taulu + 1600;
    k.ikkuna = qint64(tbrKorkeus) + stbKorkeus + k.kehys + 1200;
    return k;
}

LiigalistanAsettelu liigalistanAsettelu(int sisaLeveys, int sisaKorkeus, int ulkoLeveys, int otsikonLeveys,
                                        int kehysKorkeusNyt, int tauluLeveys)
{
    LiigalistanAsettelu a;
    a.tbrLeveys = sisaLeveys;
    a.otsikkoVasen = (sisaLeveys - otsikonLeveys) / 2;
    a.kehysLeveys = ulkoLeveys - 300;
    int kehys = kehysKorkeusNyt;
    // Up to 1700 the frame height stays empty, so the control keeps its own. The grid then works
    // from the current frame height and grows only above 1600.
    if (sisaKorkeus > 1700) {
        kehys = sisaKorkeus - 1600;
        a.kehysKorkeus = kehys;
    }
    if (kehys > 1600)
        a.tauluKorkeus = kehys - 1520;
    a.tauluVasen = (a.kehysLeveys - tauluLeveys) / 2;
    return a;
}

LiigaIkkunanAsettelu liigaIkkunanAsettelu(int sisaLeveys, int sisaKorkeus, int otsikonLeveys, int stbKorkeus)
{
    LiigaIkkunanAsettelu a;
    a.tbrLeveys = sisaLeveys;
    a.otsikkoVasen = (sisaLeveys - otsikonLeveys) / 2;
    a.kehysLeveys = sisaLeveys - 240;
    if (sisaKorkeus > 1600)
        a.kehysKorkeus = sisaKorkeus - stbKorkeus - 1200;
    return a;
}

} // namespace liigat
