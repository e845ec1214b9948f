#pragma once
// frmNumeronSyotto, "Anna tulos": the number pad of the guided result entry. It stands beside the
// add-match window without being modal and writes each number it takes into that window (the
// goal boxes, lblEraTulokset, the score arrays, the outcome flags). The walk itself is the state
// machine match_entry::Numerosyotto; this window only reads the add-match window into it, passes
// the key presses and shows what comes out.
//
// The add-match window uses two operations:
// - Avaa(): at the start of the entry, after its own start steps, opens the pad (loading it when
//   needed) with every key enabled at its low height; "Anna kotijoukkueen maalit." in its status.
// - close() (inherited): the save and the add-match window's unload close the pad.
// Assistive tools read the pad as a dialog whose description is the question it asks, the text of
// the status bar's panel 1, told at once whenever a key changes it.
#include "Numerosyotto.h"

#include "platform/ui/Lomake.h"

#include <QMap>
#include <QPointer>

class QGroupBox;
class QPushButton;
class Sovellus;
class frmLisaaOttelu;

class frmNumeronSyotto : public Lomake {
    Q_OBJECT
public:
    explicit frmNumeronSyotto(Sovellus& app);
    ~frmNumeronSyotto() override;

    void Avaa();

    // A key by its index: 0..21, 100 "10+", 200 "21+".
    void cmdNumero_Click(int indeksi);
    void cmdSulje_Click();

protected:
    QWidget* createWidget() override;
    void onLoad() override;

private:
    friend class NumeronSyotonNappaimet;

    frmLisaaOttelu& lisaa() const;
    void lueTila();
    void kirjoitaTila();
    void sovella();
    void paivitaNappaimet();
    void sijoita();
    qint16 isoMaali(qint16 maalejaJaljella);
    // What the pad asks for, as panel 1 of the add-match window's status bar says it: the pad's
    // description for assistive tools, and the large-goal dialog's.
    void asetaKehote(const QString& kehote);
    bool edessa() const;
    void kerroKehote(bool edessaEnnen, const QString& ennen);
    match_entry::Kysyjat kysyjat();
    void kirjoitettu(QChar c);

    Sovellus& m_app;
    match_entry::Numerosyotto m_syotto;
    QString m_kehote;
    bool m_isoMaaliNaytetty = false; // the large-goal dialog showed during the key's handling
    QPointer<QGroupBox> fraNumerot;
    QPointer<QPushButton> cmdSulje;
    QMap<int, QPointer<QPushButton>> cmdNumero;
};
