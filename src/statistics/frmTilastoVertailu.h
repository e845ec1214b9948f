#pragma once
// The league comparison: one statistic of every team of a league in two bar charts, each with its
// own choice of statistic kind, statistic and side. Every activation resets the choices.
#include "platform/ui/Lomake.h"

#include <QVector>

#include <exception>
#include <functional>

class Sovellus;
class KaavioNakyma;
class QCheckBox;
class QGroupBox;
class QMainWindow;
class QRadioButton;

class frmTilastoVertailu : public Lomake {
    Q_OBJECT
public:
    explicit frmTilastoVertailu(Sovellus& app);

    qint16 piLiiga_Id = 0; // the league compared; set by the opener

    // The choice of one chart.
    struct TauluValinta {
        qint16 Tyyppi = 0; // 0 basic statistic, 1 period statistic
        qint16 KotiVieras = 0; // 0 all, 1 home, 2 away
        qint16 Tilasto = 0; // 0..13
        qint16 LisaTilasto = 0; // 0..5
    };
    const TauluValinta& ylaTaulu() const { return mtYlaTaulu; }
    const TauluValinta& alaTaulu() const { return mtAlaTaulu; }

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

private:
    void AlustaValinnat();
    void LueJoukkueSarakkeet();
    void PaivitaValinnat();
    // False when the window closed on the way.
    bool PaivitaGrafiikka();
    void valintaMuuttui(const std::function<void(TauluValinta&)>& muutos);
    void chkPiilotaAlaTaulu_Click();
    void asettele();
    TauluValinta& valittu();
    int puoli() const;
    // Runs a handler's body; a database failure shows its box and the window comes back to rest.
    bool suojattu(const std::function<void()>& f);

    Sovellus& m_app;
    TauluValinta mtYlaTaulu, mtAlaTaulu;
    QVector<qint16> miJoukkueIdt; // entry k - 1 for column k
    bool mbPaivitetaan = false;
    bool mbAlaTauluTaytetty = false;
    bool mbAlaTauluLisaTaytetty = false;

    QMainWindow* m_ikkuna = nullptr;
    QRadioButton *optYlaTaulu = nullptr, *optAlaTaulu = nullptr, *optTilasto = nullptr, *optLisaTilasto = nullptr;
    QRadioButton *optKotiVieras = nullptr, *optKoti = nullptr, *optVieras = nullptr;
    QVector<QRadioButton*> optTilastoValinta, optLisaTilastoValinta;
    QCheckBox* chkPiilotaAlaTaulu = nullptr;
    QGroupBox *fraValinta = nullptr, *fraLisaValinta = nullptr;
    KaavioNakyma *msc1 = nullptr, *msc2 = nullptr;
};
