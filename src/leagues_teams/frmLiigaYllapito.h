#pragma once
// The league window: one league at a time, created, renamed, marked in use or not, stepped
// through by name, given teams of another league, or deleted with all that belongs to it.
#include "platform/ui/Lomake.h"

#include <QVector>

class Sovellus;
class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;

class frmLiigaYllapito : public Lomake {
    Q_OBJECT
public:
    explicit frmLiigaYllapito(Sovellus& app);

    // The league shown; 0 in new mode. Setting it ends new mode (the league not yet stored is
    // dropped) and makes the window show that league when it is next activated.
    qint16 piLiiga_Id() const { return m_liigaId; }
    void asetaPiLiiga_Id(qint16 id);
    // New mode. Setting it on a closed window, or on one that shows a league, starts a new
    // league; a window already in new mode stays as it is.
    bool pbUusi() const { return m_uusi; }
    void asetaPbUusi(bool uusi);

    bool TallennaLiiga();
    void UusiLiiga();
    void SiirryLiigaan(int iLiigaSuunta);
    void PoistaLiiga();

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;
    bool onQueryUnload() override;
    void onUnload() override;

private:
    void AlustaIkkuna();
    void NaytaLiiga();
    void PaivitaNaapurit();
    void AsetaMuutettu(bool bMuutettu);
    bool LiigaOnJoOlemassa();
    void asetaTeksti(const QString& teksti);
    void txtLiiga_Change();
    void chkKaytossa_Click(bool valittu);
    void cmdKopioi_Click();
    void asettele();

    Sovellus& m_app;
    qint16 m_liigaId = 0;
    bool m_uusi = false;
    QString msLiiganNimi;
    bool mbMuutoksia = false;
    bool mbTaytetaan = false;
    QString msEdellinen;
    QString msSeuraava;
    qint16 m_edellinenId = 0;
    qint16 m_seuraavaId = 0;
    // An opener has set the league, or the window has just loaded: show it at the activation.
    bool m_lataaLiiga = false;

    // The window's own widget, as its type; null while it is not loaded.
    QMainWindow* ikkuna() const;
    QVector<QAction*> m_tbr;
    QAction* mnuTiedostoUusi = nullptr;
    QAction* mnuTiedostoTallenna = nullptr;
    QAction* mnuTiedostoPoista = nullptr;
    QGroupBox* fraLiiga = nullptr;
    QLabel* lblOtsikko = nullptr;
    QLineEdit* txtLiiga = nullptr;
    QCheckBox* chkKaytossa = nullptr;
    QPushButton* cmdKopioi = nullptr;
};
