#pragma once
// The form-table window: one league's table over each team's last N matches, overall, at home
// and away, and its report.
#include "Taulukkoikkuna.h"

class UpDownBox;

class frmKuntopuntari : public Taulukkoikkuna {
    Q_OBJECT
public:
    explicit frmKuntopuntari(Sovellus& app);

    void LueKuntopuntari(int iTaulu);
    void TeeRaportti();

protected:
    QWidget* createWidget() override;
    void onLoad() override;
    void lueTaulu(int iTaulu) override { LueKuntopuntari(iTaulu); }
    void epaonnistui() override;

private:
    void AsetteleLomake();
    void LueLiigalista();
    int pelit() const;

    UpDownBox* updOttlkm = nullptr;
};
