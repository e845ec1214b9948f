#pragma once
// The choose-league dialog of the team statistics window: the chosen league and its first team
// by name go to that window's members.
#include "platform/ui/Lomake.h"

class Sovellus;
class QComboBox;
class QDialog;
class QPushButton;

class frmLiiganVaihto : public Lomake {
    Q_OBJECT
public:
    explicit frmLiiganVaihto(Sovellus& app);

    QString psLiiga; // the name last chosen; "" after every unload

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

private:
    void LueLiigalista();
    void cboLiiga_Click(int indeksi);
    void cmdOK_Click();

    Sovellus& m_app;
    qint16 m_valittuLiiga = 0;
    // The window's own widget, as its type; null while it is not loaded.
    QDialog* ikkuna() const;
    QComboBox* cboLiiga = nullptr;
    QPushButton* cmdOK = nullptr;
};
