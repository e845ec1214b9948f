// Seen only by the logic library, ahead of Qt's own headers: every QtCharts header includes this one
// first, so a QtCharts include in a logic file fails to compile. Windows go in tarvanti_ui.
#error "QtCharts is not for the logic library (tarvanti_logic links Qt Core only)"
