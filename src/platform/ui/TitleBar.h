#pragma once
// What a window's title needs of its width in a window manager's title bar.
#include <algorithm>

class QString;
class QWidget;

namespace ui {

// The title bar holds, beside the title's text, the window menu's icon and the minimise, maximise
// and close buttons, each about a square of the bar's height, and about a bar's height of padding
// at either end: six squares in all. No window is wider than the screen.
constexpr int kTitleBarSquares = 6;

constexpr int titleBarWidth(int textWidth, int barHeight, int screenWidth)
{
    return std::min(textWidth + kTitleBarSquares * barHeight, screenWidth);
}

// The same for a window's title as a window manager draws it: in the desktop's title font, bold as
// the active window's title is, in a bar a little higher than the font, on the window's screen.
int titleBarWidth(const QString& title, const QWidget* window);

} // namespace ui
