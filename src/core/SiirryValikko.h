#pragma once
// The "&Siirry" menu that eleven windows share: each item opens its view through navigation,
// with the window itself as the caller whose status bar shows the texts.
class QMenuBar;
class Lomake;
class Sovellus;

// Items F1..F8: "&Ohje" (view 1) up to "&Asetukset" (view 8).
void lisaaSiirryValikko(QMenuBar* valikkorivi, Lomake* lomake, Sovellus& app);

// The main window's menu: F2..F8 only, its F1 item stands in its own "&Ohje" menu.
void lisaaSiirryValikkoIlmanOhjetta(QMenuBar* valikkorivi, Lomake* lomake, Sovellus& app);
