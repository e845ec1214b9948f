// Seen only by the logic library, ahead of Qt's own headers: every QtGui header includes this one
// first, so a QtGui include in a logic file fails to compile. Windows go in tarvanti_ui.
#error "QtGui is not for the logic library (tarvanti_logic links Qt Core only)"
