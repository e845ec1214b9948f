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
// The three frames of a result tab: their top and height in the content frame.
constexpr int kTulosKehysYla = 720;
constexpr int kTulosKehysKorkeus = 4575;
// The least inner height at which the content frames hold the result tabs' frames whole; the
// window opens at least that high.
constexpr int tilastoikkunanKokoKorkeus(int tbrKorkeus)
{
    return kTulosKehysYla + kTulosKehysKorkeus + tbrKorkeus + 2000;
}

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
