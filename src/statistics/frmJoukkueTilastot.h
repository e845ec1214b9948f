#pragma once
// The statistics window of one team: the teams of a league as tabs, and for the selected team
// its totals, derived values and latest matches at home, away and overall, and its period
// averages. One shared window (view 3) whose members other windows set, and any number of
// copies (Tag "Kopio") that live on their own.
#include "TeamStatsCalc.h"

#include "platform/ui/Lomake.h"
#include "platform/ui/Vaistyvat.h"

#include <QVector>

#include <array>
#include <functional>

class Sovellus;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QMenu;
class QPushButton;
class QTabBar;
class QWidget;

class frmJoukkueTilastot : public Lomake {
    Q_OBJECT
public:
    explicit frmJoukkueTilastot(Sovellus& app);

    qint16 piJoukkuelista_Id = 0; // league shown; 0 = none
    qint16 piJoukkue_Id = 0; // team to select; 0 = none
    bool pbOhitaOletusLiiga = false;

    QString Tag; // "Kopio" for a copy
    bool onKopio() const { return Tag == QLatin1String("Kopio"); }
    // The Peli_Id of each line of the list filled last.
    const QVector<qint32>& listatutPelit() const { return m_peliIdt; }

    // The figures of the selected team (the statistics values).
    void NaytaTilastot();
    void LaskeEraKeskiarvot();
    void LueViimeisetOttelut();
    void LaskeViimeistenTulokset();
    void AsetaViimeistenOtsikot();

    // False when the window closed on the way.
    bool LueJoukkuevalilehdet(bool bOhita);
    bool ValitseJoukkue();
    void AsetaOtsikot(const QString& sNimi);
    void AvaaValittuOttelu();
    // The answer to an open request that names no line.
    void eiValittuaOttelua();

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

private:
    void AsetteleLomake();
    bool aktivoidu();
    bool tbs_Joukkue_Click();
    void tbs_Click();
    // Shows tab k's frame and reads the latest-match list and counts of that tab.
    void vaihdaValilehti(int k);
    // The team's statistics as an HTML report, of what the window shows.
    void TeeTilastoraportti();
    void valitseJoukkuevalilehti(int i);
    void tbr_Click(int nappi);
    void teeKopio();
    void asettele();
    void keskitaOtsikot();
    // Runs a handler; a database failure shows its box and the window comes back to rest.
    bool suojattu(const std::function<void()>& f);
    void asetaArvo(QLineEdit* box, const QString& teksti, Qt::Alignment tasaus);
    QString liiganOtsikko() const;

    Sovellus& m_app;
    QMainWindow* m_ikkuna = nullptr;
    QVector<QAction*> m_tbr;
    QMenu* m_siirry = nullptr;
    QWidget* tbrAlue = nullptr;
    QTabBar* tbs_Joukkue = nullptr;
    QTabBar* tbs = nullptr;
    std::array<QWidget*, 4> m_kehykset{};
    std::array<ui::NameLabel*, 4> m_otsikot{};
    std::array<ui::Vaistyvat, 4> m_otsikonAlla; // the frames under each heading
    std::array<QLineEdit*, 57> txtTilasto{};
    std::array<QLineEdit*, 18> txtTilastoLisa{};
    std::array<QGroupBox*, 3> fraViim6{};
    std::array<QListWidget*, 3> lst6viim{};
    std::array<QPushButton*, 3> cmdAvaaValittu6{};
    QVector<qint32> m_peliIdt;
    qint16 m_tabienLiiga = 0; // the league whose teams the tabs show; 0 = none
    QString m_kopionOtsikko; // a copy's caption, given by the window it was made from
    QString m_kopioLiite; // " (kopio)" once per generation of copying
    bool m_liigaValinnassa = false; // the choose-league dialog is open
    bool m_aktivointiOdottaa = false; // an activation came meanwhile
};
