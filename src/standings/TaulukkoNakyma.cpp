/*
 * Builds, fills and lays out the controls that the standings window and the form-table window
 * share. Sizes are worked out in twips and converted with liigat::tw and liigat::px.
 * luoTaulukonOsat creates the tab strip and its panel, the frame with its title, the league picker
 * and the grid, and alustaTaulukko sets up the grid's heading row. taytaTaulukko writes the rows
 * at the grid positions chosen by sijoittele. asetteleTaulukko runs on each resize and keeps the
 * tab panel's height in a variable the caller owns. sovitaKorkeus and sovitaLeveys fit the window
 * to a table once it has been filled.
 */
#include "TaulukkoNakyma.h"

#include "leagues_teams/LiigaIkkunaApu.h"
#include "platform/Twips.h"
#include "platform/ui/CaptionRoom.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Selitteet.h"
#include "platform/ui/Vaistyvat.h"

#include <algorithm>

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QWidget>

namespace sarja {

namespace {
constexpr int kNumeroLeveys = 400; // the row numbers' column as designed
constexpr int kJoukkueLeveys = 1600; // the team names' column as designed
// Beside the grid in its frame: the least room either side, and the room a frame widened for
// the grid gives it, as the designed frame gives the designed grid. The resize rule's frame is
// 500 twips narrower than the window.
constexpr int kTaulunVahinReuna = 120, kTaulunReuna = 340, kKehyksenReuna = 500;
} // namespace

// All measures are in twips, and H leaves out the menu bar. The tab panel's height changes only
// past two thresholds, and the second one wins. For H = 9000: 9000 > 1300 gives 7800, and 9000 -
// 375 - 630 = 7995 > 3000 gives 7795. Below both thresholds the height stored by the last call
// stays.
void asetteleTaulukko(QMainWindow* ikkuna, const TaulukonOsat& o, int& tbsKorkeus)
{
    QWidget* w = ikkuna;
    const int W = liigat::tw(w, w->width());
    const int H = liigat::tw(w, w->height() - ikkuna->menuBar()->height());
    const int S = kStbKorkeus, T = kTbrKorkeus;
    if (auto* tbr = w->findChild<QToolBar*>(QStringLiteral("tbr")))
        tbr->resize(liigat::px(w, W), tbr->height());
    // The title is centred across the whole window width.
    o.lblOtsikko->move(liigat::px(w, (W - liigat::tw(w, o.lblOtsikko->width())) / 2), o.lblOtsikko->y());
    // The picker is centred, then moved 300 twips right. Its label goes before it, at 1000 twips
    // to the left.
    const int cboVasen = (W - liigat::tw(w, o.cboLiiga->width())) / 2 + 300;
    o.cboLiiga->move(liigat::px(w, cboVasen), o.cboLiiga->y());
    ui::placeBefore(o.lblValitseLiiga, o.cboLiiga, liigat::px(w, cboVasen - 1000));
    int tbsH = tbsKorkeus;
    if (H > 1300)
        tbsH = H - 1200;
    const int fraW = W - 500;
    if (H - S - T > 3000)
        tbsH = H - S - T - 200;
    tbsKorkeus = tbsH;
    // The panel is never wider than the room left before its parent's right edge.
    o.tbsPohja->resize(std::min(liigat::px(w, W), o.tbsPohja->parentWidget()->width() - o.tbsPohja->x()),
                       liigat::px(w, tbsH));
    int fraH = liigat::tw(w, o.kehys->height());
    // Continuing the example: a panel 7795 high gives a frame 6995 high, and since that is above
    // 1840, a grid 5255 high.
    if (tbsH > 900)
        fraH = tbsH - 800;
    o.kehys->resize(liigat::px(w, fraW), liigat::px(w, fraH));
    // The grid's maximum width leaves at least kTaulunVahinReuna on each side inside the frame.
    o.Sarjataulu->setMaxGridWidthTwips(fraW - 2 * kTaulunVahinReuna);
    if (fraH > 1840)
        o.Sarjataulu->setGridHeightTwips(fraH - 1740);
    // The grid is centred inside the frame's width.
    o.Sarjataulu->move(liigat::px(w, (fraW - liigat::tw(w, o.Sarjataulu->width())) / 2), o.Sarjataulu->y());
}

// Column 0 holds the place numbers and column 1 is hidden by its zero width. Columns 2 to 12 take
// their heading and width from the two tables at index c - 2. Column 12's empty heading sits above
// the streak. The heading row is 500 twips high.
void alustaTaulukko(FlexGrid* g)
{
    g->setRows(2);
    g->setCols(13);
    g->setColWidthTwips(0, kNumeroLeveys);
    g->setColWidthTwips(1, 0);
    g->setRowHeightTwips(0, 500);
    g->setCurrentRowIndex(0);
    static const char* otsikot[] = {"Joukkue", "Ott", "Vo", "Ta", "Hä", "Jv", "Ma", "-", "Pä", "Pisteet", ""};
    static const int leveydet[] = {kJoukkueLeveys, 700, 700, 700, 700, 700, 700, 400, 700, 1200, 1000};
    for (int c = 2; c <= 12; ++c) {
        g->setCellBold(0, c, true);
        g->setCellAlignment(0, c, Qt::AlignCenter);
        g->setCellFontSize(0, c, 16);
        g->setTextMatrix(0, c, QString::fromUtf8(otsikot[c - 2]));
        g->setColWidthTwips(c, leveydet[c - 2]);
    }
}

namespace {
// Every table row is as high as the table's height rule counts it.
constexpr int kRivinKorkeus = 330;

// Adds rows until `rivi` exists, then gives that row the standard height. Rows added here stay
// when a later, shorter table is written.
void varmista(FlexGrid* g, int rivi)
{
    if (rivi >= g->rows())
        g->setRows(rivi + 1);
    g->setRowHeightTwips(rivi, kRivinKorkeus);
}
} // namespace

void sovitaKorkeus(QMainWindow* ikkuna, int valilehdet)
{
    // For example, a 5000-twip strip gives 630 + 375 + 5000 + 200 = 6205 twips, added to the menu
    // bar's pixel height.
    const int sisa = kTbrKorkeus + kStbKorkeus + valilehdet + 200;
    ikkuna->resize(ikkuna->width(), ikkuna->menuBar()->sizeHint().height() + liigat::px(ikkuna, sisa));
}

int taytaTaulukko(FlexGrid* g, const QVector<RaporttiRivi>& rivit, bool viiva1, bool viiva2)
{
    // sijoittele gives each team's grid row, the rows for the dividing lines, and the count of
    // rows used.
    const Sijoittelu s = sijoittele(int(rivit.size()), viiva1, viiva2);
    // Every existing row is reset to the standard height first, including rows left over from a
    // longer table.
    for (int r = 1; r < g->rows(); ++r)
        g->setRowHeightTwips(r, kRivinKorkeus);
    for (int v : s.viivaRivit) {
        // A dividing line fills columns 2 to 11 with viivaTeksti, centred.
        varmista(g, v);
        for (int c = 2; c <= 11; ++c) {
            g->setCellAlignment(v, c, Qt::AlignCenter);
            g->setTextMatrix(v, c, viivaTeksti());
        }
    }
    for (int i = 0; i < rivit.size(); ++i) {
        const int b = s.joukkueRivit[i];
        const RaporttiRivi& r = rivit[i];
        varmista(g, b);
        // Column 0 shows the place, i + 1, which can differ from grid row b when a dividing line
        // lies above it.
        g->setTextMatrix(b, 0, QString::number(i + 1));
        g->setCellBold(b, 0, true);
        g->setCellAlignment(b, 0, Qt::AlignCenter);
        g->setCellFontSize(b, 0, 12);
        const QString tekstit[] = {r.joukkue,
                                   QString::number(r.arvot.ottelut),
                                   QString::number(r.arvot.voitot),
                                   QString::number(r.arvot.tasapelit),
                                   QString::number(r.arvot.haviot),
                                   QString::number(r.arvot.jatkoaikavoitot),
                                   QString::number(r.arvot.maalit),
                                   QStringLiteral("-"),
                                   QString::number(r.arvot.paastot),
                                   QString::number(r.arvot.pisteet)};
        for (int c = 2; c <= 11; ++c) {
            // The test is on grid row b, not on the place. So grid rows 1 to 6 get bold 14-point
            // text.
            if (b < 7) {
                g->setCellBold(b, c, true);
                g->setCellFontSize(b, c, 14);
            }
            // Column 9 is the "-" between goals for and goals against, centred.
            if (c == 9)
                g->setCellAlignment(b, c, Qt::AlignCenter);
            g->setTextMatrix(b, c, tekstit[c - 2]);
        }
        // Column 12 holds the streak, aligned right.
        g->setCellAlignment(b, 12, Qt::AlignRight | Qt::AlignVCenter);
        g->setTextMatrix(b, 12, r.menestys);
    }
    // The numbers run to the count of teams: their column is as wide as the largest needs.
    if (!rivit.isEmpty())
        g->setRowNumberWidthTwips(kNumeroLeveys, rivit.size(), g->item(s.joukkueRivit.last(), 0)->font());
    // A long team name shows whole, at the top six's larger font too.
    g->setColWidthToTextTwips(2, kJoukkueLeveys);
    // The returned count, from sijoittele, includes the heading row; the callers size the grid by
    // it.
    return s.kaytetyt;
}

// If levennaTaululle reports no widening, nothing else is moved.
void sovitaLeveys(QMainWindow* ikkuna, const TaulukonOsat& o)
{
    QWidget* w = ikkuna;
    FlexGrid* g = o.Sarjataulu;
    // As wide as its columns need, whatever room an earlier table left it.
    if (!ui::levennaTaululle(w, g, o.kehys, liigat::px(w, kTaulunVahinReuna), liigat::px(w, kTaulunReuna)))
        return;
    // As the resize rule lays the window out across; a screen too narrow for the grid leaves it
    // the frame's room and its scroll bar.
    const int W = liigat::tw(w, w->width());
    if (auto* tbr = w->findChild<QToolBar*>(QStringLiteral("tbr")))
        tbr->resize(w->width(), tbr->height());
    // The tab panel is stretched to the window's right edge.
    o.tbsPohja->resize(w->width() - o.tbsPohja->x(), o.tbsPohja->height());
    const int fraW = W - kKehyksenReuna;
    o.kehys->resize(liigat::px(w, fraW), o.kehys->height());
    g->setMaxGridWidthTwips(fraW - 2 * kTaulunVahinReuna);
    // Here the grid is centred in pixels, using the frame's new width.
    g->move((o.kehys->width() - g->width()) / 2, g->y());
    o.lblOtsikko->move(liigat::px(w, (W - liigat::tw(w, o.lblOtsikko->width())) / 2), o.lblOtsikko->y());
    const int cboVasen = (W - liigat::tw(w, o.cboLiiga->width())) / 2 + 300;
    o.cboLiiga->move(liigat::px(w, cboVasen), o.cboLiiga->y());
    ui::placeBefore(o.lblValitseLiiga, o.cboLiiga, liigat::px(w, cboVasen - 1000));
}

// Positions and sizes are the design's twips, converted at the given dpi.
TaulukonOsat luoTaulukonOsat(QWidget* keski, const QString& nimi, int taulunVasen, double dpi)
{
    TaulukonOsat o;
    const QString pieni = nimi.toLower();
    o.tbsPohja = new QFrame(keski);
    o.tbsPohja->setObjectName(QStringLiteral("tbs_pohja"));
    o.tbsPohja->setFrameShape(QFrame::StyledPanel);
    o.tbsPohja->setGeometry(twips::rect(0, 720, 10740, 7815, dpi));
    // Whatever width the twips round to, the panel ends at its parent's right edge.
    new ui::KokoVahti(keski, [keski, tbs = o.tbsPohja] {
        if (tbs->x() + tbs->width() > keski->width())
            tbs->resize(keski->width() - tbs->x(), tbs->height());
    });
    o.tbs = new QTabBar(keski);
    o.tbs->setObjectName(QStringLiteral("tbs"));
    o.tbs->addTab(nimi);
    o.tbs->addTab(nimi + QStringLiteral(" (koti)"));
    o.tbs->addTab(nimi + QStringLiteral(" (vieras)"));
    o.tbs->setTabToolTip(0, QStringLiteral("Tämän hetken ") + pieni);
    o.tbs->setTabToolTip(1, QStringLiteral("Koti ") + pieni);
    o.tbs->setTabToolTip(2, QStringLiteral("Vieras ") + pieni);
    // The strip starts at the same 720-twip top as its panel, so it lies over the panel's top
    // edge.
    o.tbs->move(0, twips::toPx(720, dpi));
    o.tbs->adjustSize();
    // The panel under the tabs holds nothing of its own: a tool reads it as the page of the tab
    // chosen.
    const auto nimeaPohja = [tbs = o.tbs, pohja = o.tbsPohja] {
        ikkunaosat::annaNimi(pohja, tbs->tabText(tbs->currentIndex()));
    };
    // The panel is named once now, and again on every change of tab.
    nimeaPohja();
    QObject::connect(o.tbs, &QTabBar::currentChanged, o.tbsPohja, nimeaPohja);

    o.kehys = new QGroupBox(nimi, keski);
    // The object name joins "fra" and the table name, for example "fraSarjataulukko".
    o.kehys->setObjectName(QStringLiteral("fra") + nimi);
    o.kehys->setGeometry(twips::rect(250, 1200, 10240, 6975, dpi));
    o.lblOtsikko = new QLabel(nimi, o.kehys);
    o.lblOtsikko->setObjectName(QStringLiteral("lblOtsikko"));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(20.25);
    f.setUnderline(true);
    o.lblOtsikko->setFont(f);
    o.lblOtsikko->adjustSize();
    o.lblOtsikko->move(twips::toPx(4080, dpi), twips::toPx(240, dpi));
    o.lblValitseLiiga = new QLabel(QStringLiteral("Valitse Liiga:"), o.kehys);
    o.lblValitseLiiga->setObjectName(QStringLiteral("lblValitseLiiga"));
    o.lblValitseLiiga->adjustSize();
    o.lblValitseLiiga->move(twips::toPx(3600, dpi), twips::toPx(960, dpi));
    o.cboLiiga = new QComboBox(o.kehys);
    o.cboLiiga->setObjectName(QStringLiteral("cboLiiga"));
    o.cboLiiga->setGeometry(twips::rect(4680, 960, 2055, 315, dpi));
    ikkunaosat::nimeaa(o.lblValitseLiiga, o.cboLiiga);
    o.Sarjataulu = new FlexGrid(o.kehys);
    o.Sarjataulu->setObjectName(QStringLiteral("Sarjataulu"));
    ikkunaosat::nimeaa(o.lblOtsikko, o.Sarjataulu);
    // Only the grid's left edge comes from the caller. Its size is also given to the grid as its
    // own twips height and width.
    o.Sarjataulu->setGeometry(twips::rect(taulunVasen, 1440, 9555, 5085, dpi));
    o.Sarjataulu->setGridHeightTwips(5085);
    o.Sarjataulu->setGridWidthTwips(9555);
    return o;
}

} // namespace sarja
