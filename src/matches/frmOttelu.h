#pragma once
// frmOttelu, "Ottelu": one played match with its teams, logos, result, date and comment. One
// shared instance; an opener sets piPeli_Id (or calls avaaOttelu) and shows it. A changed date
// or comment is stored without a question when the window closes or moves to another match.
#include "platform/ui/Lomake.h"
#include "platform/ui/Vaistyvat.h"

#include <QDate>
#include <QPointer>
#include <QVector>

#include <optional>

class QAction;
class QCalendarWidget;
class QGroupBox;
class QLabel;
class QMainWindow;
class QPlainTextEdit;
class Sovellus;

class frmOttelu : public Lomake {
    Q_OBJECT
public:
    explicit frmOttelu(Sovellus& app);
    ~frmOttelu() override;

    qint32 piPeli_Id = 0; // the match to show (or that the silent deletion removes)

    // Sets the match, shows the window and runs its activation.
    void avaaOttelu(qint32 peliId);

    // Deletes the match piPeli_Id with its statistics taken back. PoistaJoukkue True: silently,
    // for the team deletion, touching nothing of the window (a failure is thrown to the caller).
    void PoistaTiedot(bool PoistaJoukkue);

    // --- controls (null while unloaded) ---
    QPointer<ui::NameLabel> lblOttelu;
    QPointer<QLabel> lblPelattuAika, imgKoti, imgVieras;
    QPointer<QPlainTextEdit> txtLisatietoja;
    QPointer<QCalendarWidget> mtvMuutaPvm;
    QVector<QAction*> tbr; // toolbar buttons 1..5 at indexes 0..4 (tbr_1..tbr_5)

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;
    bool onQueryUnload() override;
    void onUnload() override;

private:
    // False when the match is gone (the window has then said so and closes).
    bool NaytaOttelu();
    void HaeNaapurit();
    void naytaOttelunRivi(const QString& koti, const QString& vieras, const QString& tulos);
    // The match line and the date as assistive tools read them (the window's description), in
    // step with the labels.
    void kerroOttelu();
    // The controls under the match line lie `lisa` px below their designed places, and the
    // frame and the window are as much higher.
    void varaaTilaa(int lisa);
    void SiirryOtteluun(int bSuunta);
    // Stores a pending edit into the match it was made on. False when that match is gone.
    bool tallennaMuutokset();
    void poistettu();
    void vaihdaPvm(bool painettu);
    // Shows the month view at its place while button 4 is down and the window is on the screen.
    void naytaKuukausinakyma();
    // The date button "Vaihda pvm" on the toolbar, and the focus back on it from the month view,
    // moved on past it by Tab when `eteen`.
    QWidget* pvmNappi() const;
    void jatkaPvmNapista(bool eteen);

    Sovellus& m_app;
    QMainWindow* m_ikkuna = nullptr;

    qint16 miKotiJoukkue = 0, miKotiLiiga = 0, miVierasJoukkue = 0, miVierasLiiga = 0;
    qint32 mlSeuraava = 0; // the next newer match of the pairing, 0 = none
    qint32 mlEdellinen = 0; // the next older match, 0 = none
    bool mbMuutettu = false;
    bool mbPoistonJalkeen = false;
    // The match the window shows: pending edits belong to it whatever piPeli_Id holds.
    qint32 mlNaytetty = 0;
    std::optional<QDate> m_valittuPvm; // a date picked in the month view, not yet stored
    bool m_taytetaan = false; // the window fills its boxes itself
    // Keeps the month view with the window while the window is loaded.
    QPointer<QObject> m_ikkunanSeuraaja;
    QPointer<QGroupBox> m_kehys;
    QPointer<QLabel> m_lblAika;
    ui::Vaistyvat m_rivinAlla; // the dividing line and what lies under it
};
