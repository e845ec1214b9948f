#pragma once
// The resize rules of the statistics, comparison and charts windows, in twips over the window's
// inner width W and height H. A size left out keeps what it was.
#include <optional>

namespace tilastot {

struct TilastoMitat {
    int tbsLeveys = 0, tbsKorkeus = 0; // the result tab strip
    int joukkueLeveys = 0; // the team tab strip
    int kehysLeveys = 0, kehysKorkeus = 0; // each of the four content frames
};
TilastoMitat tilastoikkunanMitat(int W, int H, int tbrKorkeus);

struct VertailuMitat {
    std::optional<int> leveys; // both choice frames and both charts
    std::optional<int> ylaKorkeus; // the upper chart
    std::optional<int> alaYla, alaKorkeus; // the lower chart's top and height
};
VertailuMitat vertailunMitat(int W, int H, bool alaPiilossa, int ylaYla);

struct GrafiikkaMitat {
    std::optional<int> leveys, korkeus; // the chart
};
GrafiikkaMitat grafiikanMitat(int W, int H);

} // namespace tilastot
