#pragma once
// The window of one team: its details, league, logo and home page; a new team with its
// statistics row; the move to the previous or next team by name; the rename and the delete.
// Every team has a window of its own (several instances), opened through AvaaJoukkueenMuutos
// and AvaaUusiJoukkue.
#include "platform/db/DbError.h"
#include "platform/ui/Lomake.h"
#include "platform/ui/Vaistyvat.h"

#include <QVariant>
#include <QVector>

class Sovellus;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class FittedButton;
namespace ui {
class NameLabel;
}

class frmJoukkueTietojenMuutos : public Lomake {
    Q_OBJECT
public:
    explicit frmJoukkueTietojenMuutos(Sovellus& app);

    // Set by the opener before the window loads.
    qint16 piJoukkue_Id = 0;
    qint16 piJoukkuelista_Id = 0;
    QString msJoukkueenNimi;
    bool pbUusi = false;

    // Toolbar buttons by position (1..6 at 0..5).
    const QVector<QAction*>& tbr() const { return m_tbr; }

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;
    bool onQueryUnload() override;

private:
    void AlustaIkkuna();
    void TaytaLiigaValinta();
    void NaytaJoukkue();
    void PaivitaNaapurit();
    void AsetaMuutettu(bool bMuutettu);
    bool TarkistaTiedot();
    bool JoukkueOnJoOlemassa();
    bool TallennaJoukkue();
    void SiirryJoukkueeseen(int iSuunta);
    void PoistaJoukkueLiigasta();
    void PaivitaLogo();
    void ValitseLogo();
    void PalautaOletuslogo();
    void AvaaKotisivu();
    void VaihdaNimi();

    void laatikkoMuuttui(int i);
    void liigaValittu(int index);
    void asettele();
    void keskitaOtsikko();
    void mitoitaOtsikko();
    // A handler's body, its database failure shown over this window.
    template <class F> bool rajalla(F&& runko);
    QString teksti(int i) const;

    Sovellus& m_app;

    QString msLiiganNimi;
    qint16 miRivinLiiga = 0;
    QString msKotisivu;
    QString msLogo;
    bool mbMuutoksia = false;
    bool mbTaytetaan = false;
    QString msSeuraava;
    QString msEdellinen;
    bool mbPoistetaan = false;
    bool mbLiigaPoistettu = false;

    // The stored year and capacity, written back when the box shows "-" for them.
    QVariant m_vuosi;
    QVariant m_kapasiteetti;
    // The closing question's save runs inside the close: it must not close the window again.
    bool m_suljetaan = false;

    QVector<QAction*> m_tbr;
    QVector<QLineEdit*> textbox;
    QComboBox* cboLiiganNimi = nullptr;
    QGroupBox* fraTiedot = nullptr;
    ui::NameLabel* lblOtsikko = nullptr;
    ui::Vaistyvat m_otsikonAlla; // the rows, the logo and its button under the heading
    QLabel* imgJoukkueenLogo = nullptr;
    QPushButton* cmdAnnaLogo = nullptr;
    FittedButton* cmdSiirry = nullptr;
    QAction* mnuTiedostoUusi = nullptr;
    QAction* mnuTiedostoTallenna = nullptr;
    QAction* mnuTiedostoVaihdaNimi = nullptr;
    QAction* mnuTiedostoVaihdaLogo = nullptr;
    QAction* mnuTiedostoPalautaLogo = nullptr;
    QAction* mnuTiedostoSulje = nullptr;
};

// Opens the window of an existing team, or brings its open window forward (the newest one when
// several show it). A team that no longer exists in the league is reported and closes the list.
void AvaaJoukkueenMuutos(Sovellus& app, qint16 iJoukkue, qint16 iLiiga);
// Opens one more window for a new team.
void AvaaUusiJoukkue(Sovellus& app);
