#pragma once
// frmOttelut, "Ottelut": the played-matches list. One shared instance; its public members keep
// their values while the window is closed (another window may mark it stale meanwhile), its
// controls are built anew at every load.
#include "ottelut/OttelunLukija.h"
#include "platform/ui/Lomake.h"

#include <QPointer>
#include <QString>
#include <QVector>

class FlexGrid;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;
class Sovellus;

class frmOttelut : public Lomake {
    Q_OBJECT
public:
    explicit frmOttelut(Sovellus& app);

    // --- public members ---
    bool pbVirkistysTarvitaan = false; // read again at the next activation
    db::Query psRaporttiSQL; // the report's query, from the reader's report mode
    // The counts are 32-bit: a filter can hold more matches than a 16-bit count does.
    qint32 piOtteluLkm = 0; // matches under the filter, not capped
    qint32 piLuetutOttelut = 0; // match rows written by the last grid fill

    // --- public operations ---
    QString ParsiLopputulos(qint32 iPeli, int iMode);
    // Resets the grid to iRowlkm rows (the heading row included) with its headings and widths.
    void MuodostaTaulu(int iRowlkm);

    // The reader's grid mode: rebuilds and fills the grid with the matches of the filter, with
    // progress and "Keskeytä". A read asked for while one runs is ignored.
    void lueTauluun(const ottelut::LukuEhdot& e);
    // A grid fill is running (from the progress start to the end of the fill).
    bool taytetaan() const { return m_taytto; }

    // --- controls (null while unloaded) ---
    QPointer<FlexGrid> Taulu;
    QPointer<QComboBox> cboKotiLiiga, cboVierasLiiga, cboKotiJoukkue, cboVierasJoukkue;
    QPointer<QCheckBox> chkKeskinaiset;
    QVector<QAction*> tbr; // toolbar buttons 1..6 at indexes 0..5 (tbr_1..tbr_6)

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;
    bool onQueryUnload() override;
    void onUnload() override;

private:
    void AlustaLomake();
    void TaytaLiigat();
    void TaytaJoukkueet(qint16 iLiiga, bool koti);
    void PaivitaKeskinaiset();
    void LaskeYhteenveto(int iTila);
    void yhteenvetoValinta();
    void lueLista();
    void liigaMuuttui(bool koti);
    void joukkueMuuttui(bool koti);
    void keskinaisetMuuttui();
    void avaaValittu();
    // The report's preparation: the question whether every match of the league pairing goes in
    // (the main window hidden for it, which it tells), then the reader in report mode. True when
    // all matches were taken.
    bool ValmisteleRaportti(bool& paaikkunaPiilotettu);
    // The played-matches report of the window's filter through the shared report sequence.
    void TeeOtteluraportti();
    void asettele();
    // Runs a command of the window: nothing while matches are being read, and a database
    // failure is shown in a box.
    template <class F> void komento(F&& f);

    Sovellus& m_app;
    QMainWindow* m_ikkuna = nullptr;
    QGroupBox* fraOttelut = nullptr;
    QLabel* lblOtsikko = nullptr;
    QLabel *lblKotiLiiga = nullptr, *lblVierasLiiga = nullptr, *lblKotiJoukkue = nullptr, *lblVierasJoukkue = nullptr;
    QMenu* mnuHiirimenu = nullptr;
    bool m_taytto = false;
    int m_kehysKorkeus = 6735; // fraOttelut, twips

    // --- the filter ---
    QString msKotiLiiga, msVierasLiiga;
    qint16 miKotiLiiga = 0, miVierasLiiga = 0;
    QString msKotiJoukkue, msVierasJoukkue;
    qint16 miKotiJoukkue = 0, miVierasJoukkue = 0;
    quint8 mbKeskinaiset = 0;
    bool mbEiLiigoja = false;
};
