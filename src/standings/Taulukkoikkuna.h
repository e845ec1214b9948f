#pragma once
// What the standings and the form-table windows are alike: one league's three tables (overall, at
// home, away) under a tab strip, the league picker, the grid that shows the chosen table, and the
// handlers that read it again when the league or the tab changes.

#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/Lomake.h"

#include <QVector>

#include <functional>
#include <initializer_list>

class Sovellus;
class FlexGrid;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenuBar;
class QTabBar;

class Taulukkoikkuna : public Lomake {
    Q_OBJECT
public:
    // The league shown; another window may set it before the window opens. 0 = none.
    qint16 piLiiganId = 0;
    // While true the window's Resize lays nothing out.
    bool pbOhitaResize = false;

    void AlustaTaulukko();

    // The computed heights of the last sizing, in twips, for a look from outside.
    int valilehtienKorkeus() const { return m_tbsKorkeus; }

protected:
    Taulukkoikkuna(Sovellus& app, const QString& luokka);

    // Reads table iTaulu (1 overall, 2 at home, 3 away) of the chosen league into the grid.
    virtual void lueTaulu(int iTaulu) = 0;
    // What a failure puts back, besides the grid's drawing, before its box shows.
    virtual void epaonnistui() { }

    // The window as both are designed, in two steps around what a window adds between them. The
    // frame: the window named `nimi` with its File menu's Close and the go-to menu (`valikot` adds
    // the window's own after them) and the toolbar of `napit`; gives the client area.
    QWidget* luoRunko(const char* nimi, const QString& otsikko, std::initializer_list<ikkunaosat::Nappi> napit,
                      const std::function<void(QMenuBar*)>& valikot = {});
    // The table: the tab strip over the frame of table `nimi` ("Sarjataulukko", "Kuntopuntari")
    // with its title, the league picker and the grid at taulunVasen twips, the status bar and the
    // window's size.
    void luoTaulukko(QWidget* keski, const QString& nimi, int taulunVasen);

    // The body of a handler that reaches the database, under the window's error rule: a failure
    // turns the table's drawing back on and shows the refused statement, and the handler ends.
    bool rajalla(const std::function<void()>& runko);

    // The window near the top of the screen, its title and league picker centred, and the status
    // asking for a league while none is chosen.
    void asetteleYlaosa();
    // Fills the league picker with the leagues in use, none chosen. False, after its box, when no
    // league is in use.
    bool lueLiigalista();
    void liigaValittu();
    void valilehtiValittu();
    int valittuTaulu() const;
    // What the window shows while a table is read: for a report its status `raportti`, otherwise
    // the table's title centred and the status `lataus`.
    void naytaLuku(const char* otsikko, const char* lataus, const char* raportti);
    // The grid's height, the frame's and the tab strip's for a table of `kaytetyt` grid rows, the
    // window fitted to them unless it is in one of `eiSovitusta`, and the status "Valmis.".
    void sovitaTaulukko(int kaytetyt, bool viiva1, bool viiva2, Qt::WindowStates eiSovitusta);
    void onUnload() override;

    Sovellus& m_app;
    QString msLiiga;
    // While true a change of the league picker reads nothing (the program sets it).
    bool mbOhitaLiigaClick = false;
    int miValittuTaulu = 0;
    bool mbEiTietoja = false;
    bool mbRaporttitila = false;
    int m_tbsKorkeus = 7815;

    QMainWindow* m_ikkuna = nullptr;
    QVector<QAction*> m_tbr;
    QTabBar* tbs = nullptr;
    QFrame* m_tbsPohja = nullptr;
    QGroupBox* m_kehys = nullptr;
    QLabel* lblOtsikko = nullptr;
    QLabel* lblValitseLiiga = nullptr;
    QComboBox* cboLiiga = nullptr;
    FlexGrid* Sarjataulu = nullptr;

private:
    void asettele();
};
