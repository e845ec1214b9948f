#pragma once
// frmIsoMaali, "Ottelun tulos": the modal dialog in which the number pad takes a goal count above
// 21. The pad sets piMaalejaJaljella before it opens the dialog and reads piMaalienLkm after it
// has closed.
#include "platform/ui/Lomake.h"

#include <QPointer>

class QLineEdit;
class Sovellus;

class frmIsoMaali : public Lomake {
    Q_OBJECT
public:
    explicit frmIsoMaali(Sovellus& app);

    qint16 piMaalienLkm = 0; // the count confirmed with OK; 0 = none
    qint16 piMaalejaJaljella = 0; // the limit while a period score is entered

    // Whose goals the dialog asks for: the pad's question, which assistive tools read as the
    // dialog's description (its own heading says only "Anna maalimäärä").
    void asetaKehote(const QString& kehote);

    void cmdOK_Click();
    void cmdPeruuta_Click();

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onUnload() override;

private:
    void txtMaaliMaara_Change();

    Sovellus& m_app;
    qint16 miMaaliMaara = 0;
    bool m_muutetaan = false;
    QString m_kehote;
    QPointer<QLineEdit> txtMaaliMaara;
};
