#pragma once
// The program's own icon, drawn from the SVG compiled into the program (tarvanti.svg): it is the
// program's mark, not a picture an installation replaces, so it does not depend on the program
// folder's contents.
#include <QIcon>

// The icon at the sizes a window system asks for; null only when the picture cannot be read.
QIcon appIcon();
