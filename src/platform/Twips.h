#pragma once
// Window geometry is kept in twips (1/1440 inch) and turned into pixels at the very end:
// 15 twips a pixel at 96 dpi, scaled by the screen's logical dpi.
#include <QRect>

namespace twips {

constexpr int toPx(int twips, double dpi = 96.0)
{
    return int(twips * dpi / 1440.0 + (twips >= 0 ? 0.5 : -0.5));
}
constexpr int fromPx(int px, double dpi = 96.0)
{
    return int(px * 1440.0 / dpi + 0.5);
}
inline QRect rect(int left, int top, int width, int height, double dpi = 96.0)
{
    return QRect(toPx(left, dpi), toPx(top, dpi), toPx(width, dpi), toPx(height, dpi));
}
// Left edge that centres a window of the given width on a screen.
constexpr int centredLeft(int screenWidth, int windowWidth)
{
    return (screenWidth - windowWidth) / 2;
}

} // namespace twips
