#pragma once
// The standings window: one league's standings overall, at home and away, with each team's streak,
// the dividing lines, the team's statistics a double click away, the report, the charts and the
// form table.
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
class QMenu;
class QTabBar;

class frmSarjataulukko : public Lomake {
    Q_OBJECT
public:
    explicit frmSarjataulukko(Sovellus& app);

    // Set by the team statistics window before it opens view 4; 0 = none.
    qint16 piLiiganId = 0;
    // While true the window's Resize lays nothing out.
    bool pbOhitaResize = false;

    void AlustaTaulukko();
    void LueSarjataulukko(int iTaulu);
    void AvaaJoukkueenTilastot();
    void TeeRaportti();

    // The computed heights of the last sizing, in twips, for a look from outside.
    int valilehtienKorkeus() const { return m_tbsKorkeus; }

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

private:
    void AsetteleLomake();
    void LueLiigalista();
    void liigaValittu();
    void valilehtiValittu();
    void valiviiva(int kumpi);
    void valitseLiigaKoodista(const QString& nimi);
    void asettele();
    void avaaNappi(bool paalla);
    int valittuTaulu() const;
    // The body of a handler that reaches the database, under the window's error rule: a failure
    // turns the table's drawing back on and shows the refused statement, and the handler ends.
    template <class F> bool rajalla(F&& runko);

    Sovellus& m_app;
    QString msLiiga;
    bool mbOhitaLiigaClick = false;
    int miValittuTaulu = 0;
    bool mbEiTietoja = false;
    QString msTauluSQL;
    bool mbRaporttitila = false;
    int m_tbsKorkeus = 7815;

    QMainWindow* m_ikkuna = nullptr;
    QVector<QAction*> m_tbr;
    QTabBar* tbs = nullptr;
    QFrame* m_tbsPohja = nullptr;
    QGroupBox* fraSarjataulukko = nullptr;
    QLabel* lblOtsikko = nullptr;
    QLabel* lblValitseLiiga = nullptr;
    QComboBox* cboLiiga = nullptr;
    FlexGrid* Sarjataulu = nullptr;
    QMenu* mnuHiirimenu = nullptr;
    QAction* mnuHiirimenuAvaa = nullptr;
    QAction* mnuNaytaValiviiva = nullptr;
    QAction* mnuNaytaValiviiva2 = nullptr;
};
