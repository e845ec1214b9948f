#pragma once
// frmLataa, "Otteluiden lataus": the check list of the import file's match lines and the league
// in which their teams are sought. The add-match window loads it, fills it and shows it modally.
#include "Ottelusiirto.h"
#include "core/Sovellus.h"
#include "platform/ui/Lomake.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QListView;
class QPushButton;
class Siirtolista;

class frmLataa : public Lomake {
    Q_OBJECT
public:
    explicit frmLataa(Sovellus& app);

    QPointer<QComboBox> cboLiigat;
    // A check box per item; a file of any size: the items are a model's rows of one size over the
    // file's lines, and each shows its line shortened (lyhennetty) while the import reads it whole.
    QPointer<QListView> lstOttelut;
    QPointer<QPushButton> cmdTallenna;

    // Measures the items' shown texts in the list's font as the reading hears them: the rows take
    // the widest one's width. The items read without it are measured when they are added.
    match_entry::Naytolle rivienMittari();
    // The items of the file, all checked, none selected.
    void lisaaRivit(match_entry::Siirtorivit rivit);
    // The items the list holds while the dialog stands, none before.
    const match_entry::Siirtorivit* siirtorivit() const;
    void cmdTallenna_Click();

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onUnload() override;

private:
    // sRivi is the item as the save reads it (Siirtorivit::luettava). False when the line failed;
    // kirjoitti tells whether the save wrote it. Its failure boxes end with the line's number in
    // the file, counted from its place only then.
    bool TallennaSiirtorivi(const QString& sRivi, const match_entry::Siirtorivit::Kohta& kohta, bool& kirjoitti);
    // Brings the list's current row and the add-match window's status to the line being saved:
    // before each event pass and each box, and at the end.
    void naytaKohta();

    // What one import has already looked up: the chosen league, and its teams by the name a line
    // gives and by identifier. The league cannot change while the import runs.
    qint16 m_liiga = 0;
    QHash<QString, qint16> m_joukkueIdt;
    QHash<qint16, QString> m_joukkueNimet;
    bool m_tallentaa = false;
    // The widest shown text and the first one, as rivienMittari measured them.
    qreal m_levein = 0, m_ensimmainen = 0;
    bool m_mitattu = false;
    int m_rivi = -1; // the row of the line being saved
    QPointer<Siirtolista> m_lista; // the rows of lstOttelut

    Sovellus& m_app;
};
