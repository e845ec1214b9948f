#pragma once
// The rename dialog of a team: stores the new name itself and hands it back in gsUusiNimi.
#include "platform/ui/Lomake.h"

class Sovellus;
class QLineEdit;

class frmVaihdaNimi : public Lomake {
    Q_OBJECT
public:
    explicit frmVaihdaNimi(Sovellus& app);

    // Set by the opener.
    qint16 piJlistaId = 0;
    QString psNimivanha;
    // The trimmed new name; "" when the dialog opens.
    QString psNimiuusi;

protected:
    QWidget* createWidget() override;
    void onLoad() override;

private:
    bool UusiNimiOnKaytossa();
    void cmdOK_Click();

    Sovellus& m_app;
    qint16 miJoukkueId = 0;
    QLineEdit* txtUusi = nullptr;
};
