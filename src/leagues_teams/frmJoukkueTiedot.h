#pragma once
// The teams list (view 6): the teams of one league in use in a grid, opened in their team windows.
#include "platform/ui/Lomake.h"

#include <QVector>

#include <array>

class Sovellus;
class FlexGrid;
class QAction;
class QComboBox;
class QLabel;
class QMenu;

class frmJoukkueTiedot : public Lomake {
    Q_OBJECT
public:
    explicit frmJoukkueTiedot(Sovellus& app);

    // Read the grid again at the next activation (set after a team was saved, renamed or deleted).
    bool pbLueTauluUudelleen = false;

    // Toolbar buttons by position (1..3 at 0..2).
    const QVector<QAction*>& tbr() const { return m_tbr; }

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;

private:
    void LueLiigalista();
    void LueJoukkueet();
    void liigaValittu(const QString& nimi);
    void avaaValittu();
    void asetaKomennot(bool paalla);
    void asettele();

    Sovellus& m_app;
    QString msLiiga;
    qint16 miLiiga = 0;
    std::array<int, 14> miSarakeLeveys{};

    QVector<QAction*> m_tbr;
    FlexGrid* Taulu = nullptr;
    QComboBox* cboLiigaValinta = nullptr;
    QLabel* lblOtsikko = nullptr;
    QLabel* lblLiiga = nullptr;
    QMenu* mnuHiirimenu = nullptr;
    QAction* mnuHiirimenuUusi = nullptr;
    QAction* mnuHiirimenuAvaa = nullptr;
};
