#pragma once
// The progress window of match reading, whose busy flag keeps the rest of the program still
// while the played-match reader runs.
#include "platform/ui/Lomake.h"

#include <functional>

class Sovellus;
class QProgressBar;

class frmOtteluLataus : public Lomake {
    Q_OBJECT
public:
    explicit frmOtteluLataus(Sovellus& app);

    // Matches are being read. Only the reader clears it, once its loop has ended, so nothing
    // that runs among the events of the reading can close the connection or start a second read.
    bool pbOtteluidenLukuKesken = false;
    // What the stop action also undoes in the window whose reads this shows (the played-matches
    // list sets it when it is made).
    std::function<void()> keskeytettaessa;

    // Shows the reader's progress; the window runs it after every step while it is loaded.
    void NaytaEdistys();
    void cmdKeskeyta_Click();
    // The reader's way out when its reading ends other than through the stop action (a database
    // failure): the window closes and the flags are left to the reader.
    void suljeLukijanLopuksi();

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    bool onQueryUnload() override;
    void onUnload() override;

private:
    Sovellus& m_app;
    bool m_lopetus = false;
    int m_kuuntelija = -1;
};
