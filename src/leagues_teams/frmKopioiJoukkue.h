#pragma once
// The dialog that copies teams of another league into a league: the user picks the source
// league and unchecks the teams that are not wanted.
#include "platform/ui/Lomake.h"

class Sovellus;
class QComboBox;
class QDialog;
class QListWidget;
class QPushButton;

class frmKopioiJoukkue : public Lomake {
    Q_OBJECT
public:
    explicit frmKopioiJoukkue(Sovellus& app);

    qint16 piLiiga_Id = 0; // the target league, set by the opener

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;

private:
    bool LueLahdeliigat();
    void LueLahdeJoukkueet();
    void KopioiJoukkueet();
    void cboLiigat_Click(int indeksi);
    void cmdKopioi_Click();

    Sovellus& m_app;
    qint16 miLahdeLiiga = 0;
    // The window's own widget, as its type; null while it is not loaded.
    QDialog* ikkuna() const;
    QComboBox* cboLiigat = nullptr;
    QListWidget* lstJoukkueet = nullptr;
    QPushButton* cmdSulje = nullptr;
    QPushButton* cmdKopioi = nullptr;
};
