#pragma once
// frmLisaaOttelu, "Ottelun lisääminen": the window in which one played match is recorded. One
// shared instance (app.lomake<frmLisaaOttelu>()); its members keep their values while the window
// is closed, its controls are built anew at every load.
// The score entry (the goal boxes, the period line, the overtime and shootout ticks, the start of
// the guided entry and the pad's operations on them) is defined in Tulossyotto.cpp.
//
// The number pad (frmNumeronSyotto) and the import (frmLataa) work on this window:
// - The pad may read and write: piSijainti, pbKotiJatkovoitto, pbVierasJatkovoitto, pbRankkarikisa,
//   the score arrays of basVersalo, and through the operations below the goal boxes txtTulos(0/1),
//   lblEraTulokset, chkJatkoaikavoitto (shown/unticked; unticking it also unticks and hides the
//   shootout box), the comment box (avaaKommentti), "Lisää ottelu" (asetaLisaaKaytossa), the four
//   pickers (asetaValitsimetKaytossa), the focus helpers, and panel 1 of stb (asetaTila, inherited).
// - The pad must not touch the team and league identifiers or names; only the pickers set them.
// - Every control pointer is null while the window is not loaded; the operations are then no-ops.
#include "core/Sovellus.h"
#include "platform/ui/Lomake.h"
#include "platform/ui/Vaistyvat.h"

#include <QPointer>
#include <QString>
#include <QVector>

#include <array>

class QAction;
class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTextEdit;
class QGroupBox;
class QToolBar;
class frmLataa;

namespace ottelut {
struct OttelunTiedot;
}

class frmLisaaOttelu : public Lomake {
    Q_OBJECT
public:
    explicit frmLisaaOttelu(Sovellus& app);
    ~frmLisaaOttelu() override;

    // --- public members, as the other windows of match entry reach them ---
    qint16 miKotiLiiga = 0; // home league (Joukkuelista_Id), 0 = none
    qint16 miKotiJoukkue = 0; // home team (Joukkue_Id), 0 = none
    qint16 miVierasJoukkue = 0; // away team, 0 = none
    qint16 piSijainti = 0; // position 0..8 of the guided result entry; the pad owns it
    bool pbKotiJatkovoitto = false;
    bool pbVierasJatkovoitto = false;
    bool pbRankkarikisa = false;
    bool pbLataaTiedostosta = false; // True while the import dialog is loaded

    // What one save did.
    enum class Lisays {
        Tallennettu, // the match was written
        Keskeytetty, // the practice question was answered No: nothing written, nothing reset
        Epaonnistui, // nothing written (the database refused, or a league or team is missing)
    };
    // "Lisää ottelu": the save. Also called once per imported line. The description of the last
    // failure is in viimeisinVirhe(); an interactive save has shown it already, the import shows it.
    Lisays cmdLisaa_Click();
    QString viimeisinVirhe() const { return m_viimeisinVirhe; }

    // "Syötä ottelun lopputulos": starts the guided entry and opens the pad.
    void cmdAnnaLopputulos_Click();

    // --- controls (null while unloaded) ---
    std::array<QPointer<QLineEdit>, 2> txtTulos; // home and away final goals; never typed into
    QPointer<QLabel> lblEraTulokset;
    QPointer<QCheckBox> chkJatkoaikavoitto;
    QPointer<QCheckBox> chkRangaistuslaukauskilpailu;
    QPointer<QPushButton> cmdLisaa;
    QPointer<QPushButton> cmdAnnaLopputulos;
    QPointer<QComboBox> cboKotiLiiga, cboKotiJoukkue, cboVierasLiiga, cboVierasJoukkue;
    QPointer<QDateTimeEdit> dtAika;
    QPointer<QTextEdit> txtKommentti;
    QVector<QAction*> tbr; // toolbar buttons 1..3 at indexes 0..2 (tbr_1..tbr_3)

    // --- operations the pad uses (safe while unloaded) ---
    void asetaTulosruutu(int i, const QString& teksti); // txtTulos(i)
    QString tulosruutu(int i) const;
    void asetaEraTulokset(const QString& teksti); // lblEraTulokset
    QString eraTulokset() const;
    void naytaJatkoaikavoitto(); // chkJatkoaikavoitto shown
    void piilotaRastit(); // both check boxes unticked and hidden
    void asetaLisaaKaytossa(bool kaytossa); // cmdLisaa
    bool lisaaKaytossa() const;
    void asetaValitsimetKaytossa(bool kaytossa); // the four pickers
    void avaaKommentti(); // unlocked, white; the text stays
    void kohdistaLisaa();
    void kohdistaAnnaLopputulos();
    void kohdistaKotiJoukkue();
    void kohdistaVierasJoukkue();
    bool harjoitusottelu() const; // toolbar button 3 down

    // The away league; private to the window but set by the import.
    qint16 vierasLiiga() const { return miVierasLiiga; }

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    bool onQueryUnload() override;
    void onUnload() override;

private:
    friend class frmLataa;

    void AlustaLomake();
    void TaytaLiigat(bool tuonti);
    bool TaytaJoukkueet(qint16 iLiiga, bool koti);
    void NaytaLogo(bool koti);
    void valitseLiiga(bool koti);
    void valitseJoukkue(bool koti);
    void laskeAsettelu();
    // The picked teams' line as laskeAsettelu placed it, kept within the frame.
    void asetteleJoukkueet();
    // The controls under the teams' line lie `lisa` px below their designed places, and the
    // frame and the window are as much higher.
    void varaaTilaa(int lisa);

    // The score entry (Tulossyotto.cpp).
    void luoTulossyotto(QWidget* kehys, double dpi);
    void lueTulos(ottelut::OttelunTiedot& t) const;
    // The entered score and periods as assistive tools read them, in step with the labels.
    void kerroTulos();
    // Shows `nimi` over the score on the home or the away side, and tells the result anew.
    void naytaJoukkue(bool koti, const QString& nimi);
    void avaaNumeronSyotto();
    void suljeNumeronSyotto();

    // The result links.
    void PaivitaLinkit();
    void MuokkaaLinkkia(qint16 n);
    void AvaaLinkki(qint16 n);

    // The import.
    void LueSiirtotiedosto();
    // Puts the status of the import's latest save in the status bar, to be painted with the next
    // event pass.
    void naytaTuonninTila();

    Sovellus& m_app;
    basVersalo& bas;

    QString msKotiLiiga, msVierasLiiga;
    qint16 miVierasLiiga = 0;
    QString msKotiJoukkue, msVierasJoukkue;
    bool mbEiLiigoja = false;
    QString m_viimeisinVirhe;
    QString m_tuonninTila; // null when the status bar shows it already
    bool m_luetaanSiirtoa = false; // the import file is being read, with events let run

    QPointer<ui::NameLabel> lblValittuKotiJoukkue, lblValittuVierasJoukkue;
    QPointer<QLabel> lblJoukkueValiViiva;
    QPointer<QLabel> imgKoti, imgVieras;
    QPointer<QLabel> lblOtsikko, lblKotiLiiga, lblKotiJoukkue, lblVierasLiiga, lblVierasJoukkue;
    QPointer<QLabel> lblLoppuTulosValiviiva, lblErat, lblAika, lblKommentit;
    QPointer<QGroupBox> fraUusiOttelu;
    ui::Vaistyvat m_joukkueidenAlla; // the logos and everything under them
    QPointer<QToolBar> m_tbr;
    QVector<QAction*> mnuHaeTuloksiaLinkki; // entries 1..6 at indexes 0..5
};
