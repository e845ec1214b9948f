/*
 * Computes the sizes of the statistics, comparison and charts windows' controls from the inner
 * size, each with a lower bound or left unset when the window is too small.
 */
#include "Asettelu.h"

namespace tilastot {

TilastoMitat tilastoikkunanMitat(int W, int H, int tbrKorkeus)
{
    TilastoMitat m;
    m.tbsLeveys = W - 250;
    // A floor of 100: with H 3000 and a toolbar of 500, the strip is 1300 high; with H 1500, it is
    // 100.
    m.tbsKorkeus = H - tbrKorkeus - 1200 > 100 ? H - tbrKorkeus - 1200 : 100;
    m.joukkueLeveys = W - 200;
    m.kehysLeveys = m.tbsLeveys - 400;
    m.kehysKorkeus = H - tbrKorkeus - 2000 > 100 ? H - tbrKorkeus - 2000 : 100;
    return m;
}

VertailuMitat vertailunMitat(int W, int H, bool alaPiilossa, int ylaYla)
{
    VertailuMitat m;
    if (W - 2000 > 200)
        m.leveys = W - 1935;
    if (H - 2000 > 200) {
        if (alaPiilossa) {
            m.ylaKorkeus = H - 2000;
        } else {
            // The two charts split the free height: with H 6000 each is 2000 high, and the lower
            // one starts 2200 below the upper one's top.
            m.ylaKorkeus = (H - 2000) / 2;
            m.alaYla = ylaYla + *m.ylaKorkeus + 200;
            m.alaKorkeus = (H - 2000) / 2;
        }
    }
    return m;
}

GrafiikkaMitat grafiikanMitat(int W, int H)
{
    GrafiikkaMitat m;
    if (H - 1100 > 100)
        m.korkeus = H - 1100;
    if (W - 2200 > 100)
        m.leveys = W - 2200;
    return m;
}

} // namespace tilastot
