#pragma once
// The main window: the six views, the About box, and the only orderly end of the program.
#include "platform/ui/Lomake.h"

class Sovellus;

class frmMain : public Lomake {
    Q_OBJECT
public:
    explicit frmMain(Sovellus& app);

    // "Lopeta" and "&Lopeta": nothing while matches are being read, else the close below.
    void mnuTiedostoLopeta_Click();

    // The close went all the way: settings saved, other windows and the connection closed.
    bool suljettuJarjestyksessa() const { return m_suljettu; }

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;
    bool onQueryUnload() override;

private:
    void sovitaTilarivi();

    Sovellus& m_app;
    bool m_suljettu = false;
};
