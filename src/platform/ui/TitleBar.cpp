#include "TitleBar.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ui {

int titleBarWidth(const QString& title, const QWidget* window)
{
    // The window manager's own font is not known to the program; the desktop's title font or the
    // program's own, whichever is the wider, stands for it.
    QFont desktop = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    QFont program = window ? window->font() : QGuiApplication::font();
    desktop.setBold(true);
    program.setBold(true);
    const QFontMetrics a(desktop), b(program);
    const int text = std::max(a.horizontalAdvance(title), b.horizontalAdvance(title));
    const int bar = std::max(a.height(), b.height()) + 4;
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen ? screen->availableGeometry().width() : text + kTitleBarSquares * bar;
    return titleBarWidth(text, bar, screenWidth);
}

} // namespace ui
