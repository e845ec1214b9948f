#pragma once
// The points charts: the ticked teams' points as bars, or their points gathered match by match
// as lines, for all, home or away matches.
#include "platform/ui/Lomake.h"

class Sovellus;
class KaavioNakyma;
class QListWidget;
class QMainWindow;
class QRadioButton;
class QToolBar;

class frmGrafiikka : public Lomake {
    Q_OBJECT
public:
    explicit frmGrafiikka(Sovellus& app);

    qint16 piLiiga_Id = 0; // the league charted; set by the opener

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

private:
    void AsetteleLomake();
    void LueJoukkuelista();
    qint16 ValittujenMaara() const;
    void PiirraGrafiikka(int n, int tila);
    void piirra();
    void asetaKaikki(bool rastitettu);
    void optPisteet_Click(int tila);
    void optKotiVieras_Click(int puoli);
    void asettele();

    Sovellus& m_app;
    qint16 miTila = 1;
    qint16 miKotiVieras = 1;
    bool mbPaivitetaan = false;
    qint16 m_listanLiiga = 0; // the league whose teams the list holds

    QMainWindow* m_ikkuna = nullptr;
    QListWidget* lstJoukkueet = nullptr;
    QRadioButton *optPisteet = nullptr, *optEdistys = nullptr;
    QRadioButton *optKotiVieras = nullptr, *optKoti = nullptr, *optVieras = nullptr;
    KaavioNakyma* msc = nullptr;
    QToolBar* m_tbr = nullptr;
};
