#pragma once
// The settings window: edits the settings record in memory (the default league at once, the
// rest on "Käytä") and shows which connection mode runs. "Käytä" also stores the record, as the
// program's close does.
#include "platform/ui/Lomake.h"

#include <QVector>

class Sovellus;
class QAction;
class UpDownBox;

class frmAsetus : public Lomake {
    Q_OBJECT
public:
    explicit frmAsetus(Sovellus& app);

    // Toolbar buttons in order: 1 "Käytä", 2 "Peruuta".
    const QVector<QAction*>& tbr() const { return m_tbr; }

    void tbr_ButtonClick(int nappi);

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;

private:
    void naytaValilehti(int indeksi);
    void cboOletusLiiga_Click(int indeksi);
    UpDownBox* spinneri(const char* nimi) const;

    Sovellus& m_app;
    QVector<QAction*> m_tbr;
    // The window's own selection in the league list is not a pick.
    bool m_ohitaValinta = false;
};
