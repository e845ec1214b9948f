#pragma once
// The form-table window: one league's table over each team's last N matches, overall, at home
// and away, and its report.
#include "platform/ui/Lomake.h"

#include <QVector>

class Sovellus;
class FlexGrid;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMainWindow;
class QTabBar;
class UpDownBox;

class frmKuntopuntari : public Lomake {
    Q_OBJECT
public:
    explicit frmKuntopuntari(Sovellus& app);

    qint16 piLiiganId = 0;
    bool pbOhitaResize = false;

    void AlustaTaulukko();
    void LueKuntopuntari(int iTaulu);
    void TeeRaportti();
    int valilehtienKorkeus() const { return m_tbsKorkeus; }

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onUnload() override;

private:
    // The body of a handler that reaches the database, under the window's error rule: a failure
    // turns the table's drawing back on and shows the refused statement, and the handler ends.
    template <class F> bool rajalla(F&& runko);
    void AsetteleLomake();
    void LueLiigalista();
    void liigaValittu();
    void valilehtiValittu();
    void asettele();
    int valittuTaulu() const;
    int pelit() const;

    Sovellus& m_app;
    QString msLiiga;
    int miValittuTaulu = 0;
    bool mbEiTietoja = false;
    bool mbRaporttitila = false;
    int m_tbsKorkeus = 7815;

    QMainWindow* m_ikkuna = nullptr;
    QVector<QAction*> m_tbr;
    UpDownBox* updOttlkm = nullptr;
    QTabBar* tbs = nullptr;
    QFrame* m_tbsPohja = nullptr;
    QGroupBox* fraKuntopuntari = nullptr;
    QLabel* lblOtsikko = nullptr;
    QLabel* lblValitseLiiga = nullptr;
    QComboBox* cboLiiga = nullptr;
    FlexGrid* Sarjataulu = nullptr;
};
