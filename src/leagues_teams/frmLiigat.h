#pragma once
// The leagues list: every league by name with its in-use mark, read again at every activation,
// from which the league window opens for a league or for a new one.
#include "platform/ui/Lomake.h"

#include <QVector>

class Sovellus;
class FlexGrid;
class QAction;
class QGroupBox;
class QLabel;
class QMainWindow;
class QMenu;

class frmLiigat : public Lomake {
    Q_OBJECT
public:
    explicit frmLiigat(Sovellus& app);

    void LueLiigat();

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;
    void onUnload() override;

private:
    void AlustaTaulukko(int iRivit);
    void avaaValittu();
    void AvaaUusiLiiga();
    void asettele();

    Sovellus& m_app;
    bool m_luetaan = false;
    // The window's own widget, as its type; null while it is not loaded.
    QMainWindow* ikkuna() const;
    QVector<QAction*> m_tbr;
    QGroupBox* fraLiigat = nullptr;
    QLabel* lblOtsikko = nullptr;
    FlexGrid* Taulu = nullptr;
    QMenu* mnuHiirimenu = nullptr;
};
