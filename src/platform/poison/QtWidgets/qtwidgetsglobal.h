// Seen only by the logic library, ahead of Qt's own headers: every QtWidgets header includes this one
// first, so a QtWidgets include in a logic file fails to compile. Windows go in tarvanti_ui.
#error "QtWidgets is not for the logic library (tarvanti_logic links Qt Core only)"
