#pragma once
// The layout rules of the leagues list and the league window, in twips. The windows turn the
// results into pixels; the rules stay testable without a screen.
#include <QtGlobal>

#include <optional>

namespace liigat {

// The heights that the leagues list gives its grid, frame and window for a number of leagues.
// 64-bit, so no number of leagues overflows.
struct LiigalistanKorkeudet {
    qint64 taulu = 0;
    qint64 kehys = 0;
    qint64 ikkuna = 0;
};
LiigalistanKorkeudet liigalistanKorkeudet(qint64 rivit, int tbrKorkeus, int stbKorkeus);

// The leagues list's Resize. A value left empty keeps what the control has.
struct LiigalistanAsettelu {
    int tbrLeveys = 0;
    int otsikkoVasen = 0;
    int kehysLeveys = 0;
    std::optional<int> kehysKorkeus;
    std::optional<int> tauluKorkeus;
    int tauluVasen = 0;
};
LiigalistanAsettelu liigalistanAsettelu(int sisaLeveys, int sisaKorkeus, int ulkoLeveys, int otsikonLeveys,
                                        int kehysKorkeusNyt, int tauluLeveys);

// The league window's Resize.
struct LiigaIkkunanAsettelu {
    int tbrLeveys = 0;
    int otsikkoVasen = 0;
    int kehysLeveys = 0;
    std::optional<int> kehysKorkeus;
};
LiigaIkkunanAsettelu liigaIkkunanAsettelu(int sisaLeveys, int sisaKorkeus, int otsikonLeveys, int stbKorkeus);

} // namespace liigat
