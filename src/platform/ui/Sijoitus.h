#pragma once
// Where a window opens: centred across the screen, its top 400 twips down. Windows differ only in
// what they measure: the whole screen or its free area (panels left out), and the window's own
// width or its width with the frame.
#include <QWidget>

namespace ui {

enum class Ruutu { Koko, Vapaa };
enum class Leveys { Ikkuna, Kehys };

void sijoitaYlos(QWidget* w, Ruutu ruutu = Ruutu::Koko, Leveys leveys = Leveys::Ikkuna);

} // namespace ui
