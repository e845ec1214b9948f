#pragma once
// The standings window: one league's standings overall, at home and away, with each team's streak,
// the dividing lines, the team's statistics a double click away, the report, the charts and the
// form table.
#include "Taulukkoikkuna.h"

#include "platform/db/Connection.h"

class QMenu;

class frmSarjataulukko : public Taulukkoikkuna {
    Q_OBJECT
public:
    explicit frmSarjataulukko(Sovellus& app);

    void LueSarjataulukko(int iTaulu);
    void AvaaJoukkueenTilastot();
    void TeeRaportti();

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void onActivate() override;
    void lueTaulu(int iTaulu) override { LueSarjataulukko(iTaulu); }

private:
    void AsetteleLomake();
    void LueLiigalista();
    void valiviiva(int kumpi);
    void valitseLiigaKoodista(const QString& nimi);
    void avaaNappi(bool paalla);

    db::Query msTauluSQL;
    QMenu* mnuHiirimenu = nullptr;
    QAction* mnuHiirimenuAvaa = nullptr;
    QAction* mnuNaytaValiviiva = nullptr;
    QAction* mnuNaytaValiviiva2 = nullptr;
};
