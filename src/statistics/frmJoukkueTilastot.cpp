/*
 * Implements the team statistics window. Each team of the chosen league has a tab, and four result
 * tabs (all, home, away, extra) each show a frame of read-only boxes, with latest-match lists and
 * Avaa buttons on the first three. Choosing a team runs tbs_Joukkue_Click, which fills boxes 0..15
 * through TeamStatsCalc::perustilastot, then the shown tab's match list and counts 16..18, then
 * the period averages. Choosing a result tab shows its frame and rereads that tab's list. Handlers
 * run through suojattu, which sets the status back to "Valmis." on failure. Copies carry their own
 * title and disable the league-changing buttons and menu.
 */
#include "frmJoukkueTilastot.h"

#include "Asettelu.h"
#include "TeamReportBody.h"
#include "TilastoKanta.h"
#include "frmGrafiikka.h"
#include "frmTilastoVertailu.h"

#include "statistics/frmGrafiikka.h"
#include "matches/frmOttelu.h"
#include "standings/frmSarjataulukko.h"
#include "core/SiirryValikko.h"
#include "reports/RaportinIkkuna.h"
#include "core/Sovellus.h"
#include "platform/ui/Captions.h"
#include "platform/ui/EnterVahti.h"
#include "platform/ui/Selitteet.h"
#include "platform/ui/IkkunaOsat.h"
#include "leagues_teams/LiigaIkkunaApu.h"
#include "leagues_teams/frmLiiganVaihto.h"
#include "platform/ui/Ohjaimet.h"
#include "reports/TeeRaportti.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

#include <algorithm>
#include <functional>

using platform::Icon;
using tilastot::TeamStatsCalc;

namespace {

// Toolbar height in twips, used for the toolbar itself, for the layout and for the window's
// opening height.
constexpr int kTbrKorkeus = 840;
// Object-name suffixes for the all, home and away groups.
const char* const kRyhmaLiite[3] = {"", "_k", "_v"};

QFont fontti(const char* nimi, double pt, bool lihava = false, bool alleviivattu = false)
{
    QFont f(QString::fromLatin1(nimi));
    f.setPointSizeF(pt);
    f.setBold(lihava);
    f.setUnderline(alleviivattu);
    return f;
}

QLabel* selite(QWidget* isa, const QString& teksti, int x, int y, double dpi)
{
    auto* l = new QLabel(teksti, isa);
    l->setFont(fontti("Arial", 9.75, true));
    l->adjustSize();
    l->move(twips::toPx(x, dpi), twips::toPx(y, dpi));
    return l;
}

// Each statistics box is a read-only line edit in 12-point Times New Roman, placed in twips.
QLineEdit* laatikko(QWidget* isa, const QString& nimi, int x, int y, int w, int h, double dpi, Qt::Alignment tasaus)
{
    auto* t = new QLineEdit(isa);
    t->setObjectName(nimi);
    t->setFont(fontti("Times New Roman", 12));
    t->setGeometry(twips::rect(x, y, w, h, dpi));
    t->setReadOnly(true);
    t->setAlignment(tasaus);
    return t;
}

void viiva(QWidget* isa, int y, int w, double dpi)
{
    auto* v = new QFrame(isa);
    v->setFrameShape(QFrame::HLine);
    v->setGeometry(twips::rect(0, y, w, 30, dpi));
}

// A latest-match list: a double-click anywhere on it asks to open a match, also on its blank
// part or on the empty list, where it hits no line; the list's own signal comes only for a line.
class Ottelulista : public QListWidget {
public:
    using QListWidget::QListWidget;
    std::function<void(bool osuiRiviin)> kaksoisnapsautus;

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        // The base handler runs first, so the list's own double-click handling still takes place.
        // The callback then learns whether the point hit a line.
        QListWidget::mouseDoubleClickEvent(e);
        if (e->button() == Qt::LeftButton && kaksoisnapsautus)
            kaksoisnapsautus(itemAt(e->position().toPoint()) != nullptr);
    }
};

} // namespace

frmJoukkueTilastot::frmJoukkueTilastot(Sovellus& app)
    : Lomake(app.ikkunat(), QStringLiteral("frmJoukkueTilastot")),
      m_app(app)
{
}

QWidget* frmJoukkueTilastot::createWidget()
{
    QMainWindow* mw = ikkunaosat::luoIkkuna(m_app.paaikkunanWidget(), "frmJoukkueTilastot",
                                            onKopio() ? m_kopionOtsikko : QStringLiteral("Joukkueen tilastot"));
    m_ikkuna = mw;

    ikkunaosat::lisaaTiedostoSulje(mw->menuBar(), this, [this] { close(); });
    lisaaSiirryValikko(mw->menuBar(), this, m_app);
    // The Siirry menu is found by its object name; it may be missing, so later uses check it for
    // null.
    m_siirry = mw->menuBar()->findChild<QMenu*>(QStringLiteral("mnuSiirry"));

    QWidget* keski = ikkunaosat::lisaaKeskiosa(mw);
    const double dpi = mw->logicalDpiY();

    QToolBar* tbr = ikkunaosat::luoTyokalurivi(keski, twips::rect(0, 0, 10875, kTbrKorkeus, dpi));
    tbrAlue = tbr;
    m_tbr = ikkunaosat::lisaaNapit(tbr,
                                   {
                                       {"Sulje", "Sulkee ikkunan"},
                                       {"Uusi ikkuna", "Avaa uuden tilastoikkunan"},
                                       {"  Sarjataulukko  ", "Avaa sarjataulukon"},
                                       {"Tee Raportti", "Tekee tilastosta HTML-raportin"},
                                       {"Grafiikka", "Näyttää tilastoja graafisesti"},
                                       {"Tilastovertailu", ""},
                                       {"Vaihda liiga   ", "Vaihtaa näytettävän liigan"},
                                   });
    // Button i calls tbr_Click(i + 1), so 1 is Sulje and 7 is Vaihda liiga, as the switch in
    // tbr_Click expects.
    for (int i = 0; i < m_tbr.size(); ++i)
        connect(m_tbr[i], &QAction::triggered, this, [this, i] { tbr_Click(i + 1); });
    liigat::keepDesignedWidths(tbr);

    tbs_Joukkue = new QTabBar(keski);
    tbs_Joukkue->setObjectName(QStringLiteral("tbs_Joukkue"));
    tbs_Joukkue->setGeometry(twips::rect(0, 960, 2775, 375, dpi));
    tbs_Joukkue->setExpanding(false);
    tbs_Joukkue->setUsesScrollButtons(true);
    // A single empty tab holds the bar until LueJoukkuevalilehdet fills it.
    tbs_Joukkue->addTab(QString());
    // A choice of another tab runs the handler through the change; a click on the tab that is
    // selected already runs it too. Tabs set by the program block the change signal.
    connect(tbs_Joukkue, &QTabBar::currentChanged, this, [this](int i) {
        // Removing every tab reports −1, which is ignored.
        if (i >= 0)
            suojattu([this] { tbs_Joukkue_Click(); });
    });
    connect(tbs_Joukkue, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0 && i == tbs_Joukkue->currentIndex())
            suojattu([this] { tbs_Joukkue_Click(); });
    });

    tbs = new QTabBar(keski);
    tbs->setObjectName(QStringLiteral("tbs"));
    tbs->setGeometry(twips::rect(0, 1320, 10695, 6375, dpi));
    tbs->setExpanding(false);
    const char* tbsTekstit[4][2] = {{"Tilastot", "Joukkueen tilastotiedot"},
                                    {"Tilastot (kotona)", "Joukkueen tilastotiedot (kotona)"},
                                    {"Tilastot (vieraissa)", "Joukkueen tilastotiedot (vieraissa)"},
                                    {"Lisätilastoja", "Joukkueen lisätilasto tietoja"}};
    for (const auto& t : tbsTekstit) {
        const int i = tbs->addTab(QString::fromUtf8(t[0]));
        tbs->setTabToolTip(i, QString::fromUtf8(t[1]));
    }
    connect(tbs, &QTabBar::currentChanged, this, [this](int i) {
        if (i >= 0)
            tbs_Click();
    });
    // A click on the current result tab redraws it, because changing to the same tab emits no
    // change signal.
    connect(tbs, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i >= 0 && i == tbs->currentIndex())
            tbs_Click();
    });

    const QStringList kehysNimet{QStringLiteral("fraTilastot"), QStringLiteral("fraTilastot_koti"),
                                 QStringLiteral("fraTilastot_vieras"), QStringLiteral("fraTilastot_lisa")};
    // The four frames share one place; only the one matching the chosen result tab is visible.
    for (int k = 0; k < 4; ++k) {
        auto* f = new QWidget(keski);
        f->setObjectName(kehysNimet[k]);
        f->setGeometry(twips::rect(240, 1800, 10200, 5415, dpi));
        m_kehykset[k] = f;
    }

    const char* tilanne[3] = {"Tilanne", "Koti tilanne", "Vieras tilanne"};
    const char* tilastoOtsikot[3] = {"Tilastot", "Koti tilastot", "Vieras tilastot"};
    const int rivit[7] = {360, 840, 1560, 2040, 3000, 3480, 3960};
    const char* vasenSelite[7] = {"Ottelut:", "Pisteet:", "Voitot:", "Häviöt:", "Maalit:", "Päästöt:", "+ / -"};
    // Left-column box offsets: 3 (draws) is left out here and made hidden below.
    const int vasenOffset[7] = {0, 1, 2, 4, 5, 6, 7};
    const char* oikeaSelite[7] = {"Maalit / Ottelu:", "Päästöt / Ottelu:", "Voittoprosentti:", "Häviöprosentti:",
                                  "Nollapelit:",      "Ja+rl-voitot:",     "Ja+rl-häviöt:"};
    // Right-column offsets, skipping 11 (draw share), which is also made hidden below.
    const int oikeaOffset[7] = {8, 9, 10, 12, 13, 14, 15};
    for (int g = 0; g < 3; ++g) {
        QWidget* f = m_kehykset[g];
        const QString liite = QLatin1String(kRyhmaLiite[g]);
        auto* otsikko = new ui::NameLabel(f);
        otsikko->setObjectName(QStringLiteral("lblOtsikko") + liite);
        otsikko->setFont(fontti("Times New Roman", 20.25, true, true));
        m_otsikot[g] = otsikko;

        QGroupBox* vasen =
            ikkunaosat::luoKehys(f, QString(), QString::fromUtf8(tilanne[g]),
                                 twips::rect(0, tilastot::kTulosKehysYla, 2895, tilastot::kTulosKehysKorkeus, dpi));
        QGroupBox* oikea =
            ikkunaosat::luoKehys(f, QString(), QString::fromUtf8(tilastoOtsikot[g]),
                                 twips::rect(3120, tilastot::kTulosKehysYla, 3615, tilastot::kTulosKehysKorkeus, dpi));
        for (int r = 0; r < 7; ++r) {
            QLabel* vasenNimi = selite(vasen, QString::fromUtf8(vasenSelite[r]), 240, rivit[r], dpi);
            // For example, group 1, row 2 is box 19 + 2 = 21, named "txtTilasto_21".
            txtTilasto[19 * g + vasenOffset[r]] =
                laatikko(vasen, QStringLiteral("txtTilasto_%1").arg(19 * g + vasenOffset[r]), 1440, rivit[r], 1095, 315,
                         dpi, Qt::AlignRight);
            ikkunaosat::nimeaa(vasenNimi, txtTilasto[19 * g + vasenOffset[r]]);
            QString s = QString::fromUtf8(oikeaSelite[r]);
            // Only in the away group, the sixth right-hand label "Ja+rl-voitot:" loses its last
            // character.
            if (g == 2 && r == 5)
                s.chop(1);
            QLabel* oikeaNimi = selite(oikea, s, 240, rivit[r], dpi);
            txtTilasto[19 * g + oikeaOffset[r]] =
                laatikko(oikea, QStringLiteral("txtTilasto_%1").arg(19 * g + oikeaOffset[r]), 2160, rivit[r], 1095, 315,
                         dpi, Qt::AlignRight);
            ikkunaosat::nimeaa(oikeaNimi, txtTilasto[19 * g + oikeaOffset[r]]);
        }
        for (QGroupBox* k : {vasen, oikea}) {
            viiva(k, 1298, k->width() * 15, dpi);
            viiva(k, 2640, k->width() * 15, dpi);
        }
        // The draws, their share and the last-N draws are kept but never shown.
        for (int o : {3, 11}) {
            txtTilasto[19 * g + o] =
                laatikko(oikea, QStringLiteral("txtTilasto_%1").arg(19 * g + o), 0, 0, 100, 100, dpi, Qt::AlignRight);
            txtTilasto[19 * g + o]->hide();
        }

        auto* viim =
            ikkunaosat::luoKehys(f, QString(), QString(),
                                 twips::rect(6960, tilastot::kTulosKehysYla, 2895, tilastot::kTulosKehysKorkeus, dpi));
        // Group 0's frame uses the suffix "_m" instead of the empty group suffix.
        viim->setObjectName(QStringLiteral("fraViim6") + (g == 0 ? QStringLiteral("_m") : liite));
        // These fixed six-match titles last only until AsetaViimeistenOtsikot sets the captions
        // for the configured N.
        viim->setTitle(QString::fromUtf8(g == 0       ? "Kuusi viimeistä ottelua"
                                             : g == 1 ? "Kuusi viimeistä ottelua kotona"
                                                      : "Kuusi viimeistä ottelua vieraissa"));
        fraViim6[g] = viim;
        QLabel* voitot = selite(viim, QStringLiteral("Voitot(+ja,rl):"), 240, 360, dpi);
        QLabel* haviot = selite(viim, QStringLiteral("Häviöt(+ja,rl):"), 240, 840, dpi);
        txtTilasto[19 * g + 16] =
            laatikko(viim, QStringLiteral("txtTilasto_%1").arg(19 * g + 16), 1800, 360, 615, 315, dpi, Qt::AlignCenter);
        txtTilasto[19 * g + 18] =
            laatikko(viim, QStringLiteral("txtTilasto_%1").arg(19 * g + 18), 1800, 840, 615, 315, dpi, Qt::AlignCenter);
        ikkunaosat::nimeaa(voitot, txtTilasto[19 * g + 16]);
        ikkunaosat::nimeaa(haviot, txtTilasto[19 * g + 18]);
        // The draw count among the last N matches is likewise kept but hidden, so the report's
        // loop finds a box here.
        txtTilasto[19 * g + 17] =
            laatikko(viim, QStringLiteral("txtTilasto_%1").arg(19 * g + 17), 0, 0, 100, 100, dpi, Qt::AlignCenter);
        txtTilasto[19 * g + 17]->hide();
        viiva(viim, 1560, 2895, dpi);
        auto* lista = new Ottelulista(viim);
        lista->setObjectName(QStringLiteral("lst6viim") + liite);
        lista->setFont(fontti("Courier New", 9));
        // The away list sits 120 twips higher than the other two.
        lista->setGeometry(twips::rect(120, g == 2 ? 1920 : 2040, 2655, 1635, dpi));
        // A double-click on a line opens that match; a double-click beside the lines asks the user
        // to choose one.
        lista->kaksoisnapsautus = [this](bool osuiRiviin) {
            if (osuiRiviin)
                AvaaValittuOttelu();
            else
                eiValittuaOttelua();
        };
        // Enter opens the chosen match, as the "Avaa" button under the list does.
        new ui::EnterVahti(lista, [this] { AvaaValittuOttelu(); });
        ikkunaosat::annaNimi(lista, viim->title());
        lst6viim[g] = lista;
        auto* avaa = new QPushButton(QStringLiteral("Avaa"), viim);
        avaa->setObjectName(QStringLiteral("cmdAvaaValittu6") + liite);
        avaa->setToolTip(QStringLiteral("Avaa valitun ottelun tiedot"));
        avaa->setGeometry(twips::rect(720, 3960, 1455, 375, dpi));
        connect(avaa, &QPushButton::clicked, this, [this] { AvaaValittuOttelu(); });
        cmdAvaaValittu6[g] = avaa;
    }

    QWidget* lisa = m_kehykset[3];
    auto* lblOtsikko_l = new ui::NameLabel(QStringLiteral("Joukkueen lisätiedot"), lisa);
    lblOtsikko_l->setObjectName(QStringLiteral("lblOtsikko_l"));
    lblOtsikko_l->setFont(fontti("Times New Roman", 20.25, true, true));
    m_otsikot[3] = lblOtsikko_l;
    // eka is a frame's first box; its three periods take eka..eka + 2. This follows 6g + 3c + (p −
    // 1): for example, home conceded (g = 1, c = 1) starts at 9.
    const struct {
        const char* otsikko;
        int x, y, eka;
        const char* vihje;
    } lisakehykset[6] = {
        {"Maalit ka. / erä", 0, 720, 0, "Joukkueen tehtyjen maalien eräkohtainen keskiarvo"},
        {"Päästöt ka. / erä", 0, 3000, 3, "Joukkueen päästettyjen maalien eräkohtainen keskiarvo"},
        {"Maalit ka. / erä (koti)", 2520, 720, 6, "Joukkueen tehtyjen maalien eräkohtainen keskiarvo (kotona)"},
        {"Päästöt ka. / erä (koti)", 2520, 3000, 9, "Joukkueen päästämien maalien eräkohtainen keskiarvo (kotona)"},
        {"Maalit ka. / erä (vieras)", 5040, 720, 12, "Joukkueen tehtyjen maalien eräkohtainen keskiarvo (vieraana)"},
        {"Päästöt ka. / erä (vieras)", 5040, 3000, 15,
         "Joukkueen päästämien maalien eräkohtainen keskiarvo (vieraana)"},
    };
    for (const auto& k : lisakehykset) {
        QGroupBox* f =
            ikkunaosat::luoKehys(lisa, QString(), QString::fromUtf8(k.otsikko), twips::rect(k.x, k.y, 2055, 1935, dpi));
        f->setToolTip(QString::fromUtf8(k.vihje));
        const int tops[3] = {360, 840, 1320};
        for (int p = 0; p < 3; ++p) {
            QLabel* era = selite(f, QStringLiteral("%1. erä:").arg(p + 1), 240, tops[p], dpi);
            txtTilastoLisa[k.eka + p] = laatikko(f, QStringLiteral("txtTilastoLisa_%1").arg(k.eka + p), 1080, tops[p],
                                                 735, 315, dpi, Qt::AlignRight);
            // Six frames have the same three labels: each box goes by its frame and its period.
            ikkunaosat::nimeaa(era, txtTilastoLisa[k.eka + p]);
            ikkunaosat::annaNimi(txtTilastoLisa[k.eka + p], f->title() + QStringLiteral(", ") + era->text());
        }
    }

    // The four frames under the headings are recorded at their designed top, which keskitaOtsikot
    // later moves them down from.
    for (int k = 0; k < 4; ++k)
        m_otsikonAlla[std::size_t(k)].kirjaa(m_kehykset[std::size_t(k)], twips::toPx(tilastot::kTulosKehysYla, dpi));

    ikkunaosat::lisaaTilarivi(mw);
    // The designed height left the result tabs' frames a strip short at the bottom: the window
    // opens as high as they need under the menu bar.
    const int korkeus = std::max(twips::toPx(8265, dpi),
                                 mw->menuBar()->sizeHint().height() +
                                     twips::toPx(tilastot::tilastoikkunanKokoKorkeus(kTbrKorkeus), dpi) + 1);
    mw->resize(twips::toPx(10875, dpi), korkeus);
    new ui::KokoVahti(mw, [this] { asettele(); });
    return mw;
}

void frmJoukkueTilastot::onLoad()
{
    AsetteleLomake();
    // A copy reads the tabs for its own league and skips the default league.
    suojattu([this] { LueJoukkuevalilehdet(onKopio()); });
}

void frmJoukkueTilastot::AsetteleLomake()
{
    liigat::sijoitaYlas(m_ikkuna);
    // Only the first frame shows at first, matching result tab 0.
    for (int k = 0; k < 4; ++k)
        m_kehykset[k]->setVisible(k == 0);
    for (QListWidget* l : lst6viim)
        asetaTaustavari(l, m_app.bas.gsTaustaKeltainen);
}

void frmJoukkueTilastot::onActivate()
{
    // Activation during the league dialog is only noted; tbr_Click's case 7 runs it after the tabs
    // show the new league.
    if (m_liigaValinnassa) {
        m_aktivointiOdottaa = true;
        return;
    }
    // While matches are being read the registry's busy check shows the progress window instead.
    suojattu([this] { aktivoidu(); });
}

bool frmJoukkueTilastot::aktivoidu()
{
    // The settings window reset the league, or set a default one while the window had none: the
    // tabs follow the default league (or none) before a team is selected, so neither an old
    // league's tab nor the "Ei valittua liigaa" tab is reported deleted or shown as n/a.
    if (!onKopio() && piJoukkuelista_Id == 0 && !pbOhitaOletusLiiga) {
        if (!LueJoukkuevalilehdet(false))
            return false;
    }
    // When the flag is set, the tabs are read for piJoukkuelista_Id as it is and not for the
    // default league; the flag is cleared only after a successful read.
    if (pbOhitaOletusLiiga) {
        if (!LueJoukkuevalilehdet(true))
            return false;
        pbOhitaOletusLiiga = false;
    }
    // Every false return means the window closed or a read failed, so nothing further runs.
    if (!ValitseJoukkue())
        return false;
    if (onKopio()) {
        // Buttons 3, 5 and 7 (standings, charts, league change) are off in a copy; m_tbr is
        // 0-based, hence n − 1.
        for (int n : {3, 5, 7})
            m_tbr[n - 1]->setEnabled(false);
        if (m_siirry)
            m_siirry->setEnabled(false);
        // A copy rereads its own league's tabs and selects its team again.
        if (!LueJoukkuevalilehdet(true))
            return false;
        if (!ValitseJoukkue())
            return false;
    }
    return true;
}

void frmJoukkueTilastot::onUnload()
{
    // Unload clears the league, the team and the tab state, so a reopened window starts without
    // them; the stored actions are dropped with the window.
    piJoukkuelista_Id = 0;
    piJoukkue_Id = 0;
    pbOhitaOletusLiiga = false;
    m_tabienLiiga = 0;
    m_peliIdt.clear();
    m_ikkuna = nullptr;
    m_siirry = nullptr;
    m_tbr.clear();
}

bool frmJoukkueTilastot::suojattu(const std::function<void()>& f)
{
    // A failure leaves the status at rest before its box shows.
    return m_app.rajalla(
        m_ikkuna,
        [&] {
            // The status is reset only while the window still exists, since a handler may have
            // closed it.
            const ui::OnThrow lepoon([this] {
                if (m_ikkuna)
                    asetaTila(QStringLiteral("Valmis."));
            });
            f();
        },
        ui::FailureBox::Refused);
}

QString frmJoukkueTilastot::liiganOtsikko() const
{
    return QStringLiteral("Joukkueen tilastot  (") + m_app.bas.HaeLiiganNimi(piJoukkuelista_Id) + QStringLiteral(")");
}

bool frmJoukkueTilastot::LueJoukkuevalilehdet(bool bOhita)
{
    // Unless told to skip, the default league, if one is named, replaces the current league. With
    // neither a default nor a current league, the window shows a single disabled "Ei valittua
    // liigaa" tab.
    if (!bOhita && !pbOhitaOletusLiiga) {
        if (!m_app.bas.gsOletusliiga.isEmpty()) {
            piJoukkuelista_Id = m_app.bas.HaeLiigaId(m_app.bas.gsOletusliiga);
        } else if (piJoukkuelista_Id == 0) {
            // Buttons 2, 4, 5 and 6 (new window, report, charts, comparison) need a league.
            for (int n : {2, 4, 5, 6})
                m_tbr[n - 1]->setEnabled(false);
            {
                // The blocker keeps tab removal and insertion from running the team handler.
                const QSignalBlocker esto(tbs_Joukkue);
                while (tbs_Joukkue->count() > 0)
                    tbs_Joukkue->removeTab(0);
                tbs_Joukkue->addTab(QStringLiteral("Ei valittua liigaa"));
            }
            tbs_Joukkue->setEnabled(false);
            tbs->setEnabled(false);
            // 0 records that the tabs show no league.
            m_tabienLiiga = 0;
            return true;
        }
    }
    for (int n : {2, 4, 6})
        m_tbr[n - 1]->setEnabled(true);
    // The charts button (5) stays off in a copy.
    m_tbr[4]->setEnabled(!onKopio());
    tbs_Joukkue->setEnabled(true);
    tbs->setEnabled(true);

    const auto joukkueet = tilastot::liiganJoukkueet(m_app.bas.yhteys(), piJoukkuelista_Id);
    {
        const QSignalBlocker esto(tbs_Joukkue);
        while (tbs_Joukkue->count() > 0)
            tbs_Joukkue->removeTab(0);
        for (const auto& j : joukkueet) {
            // Tabs show captionOf the stored name. ValitseJoukkue and the click handlers compare
            // nameOfCaption of the tab text with stored names, so the two must give back the
            // stored name.
            const int i = tbs_Joukkue->addTab(ui::captionOf(j.nimi));
            tbs_Joukkue->setTabToolTip(i, j.nimi + QStringLiteral(", ") + j.kaupunki);
        }
        // Tab 0 is set under the blocker, so no statistics are read here; the caller chooses the
        // team.
        tbs_Joukkue->setCurrentIndex(0);
    }
    // A league without teams shows a message and closes the window; returning false stops the
    // callers.
    if (tbs_Joukkue->count() == 0) {
        m_app.viestit().tell(Icon::Information, QString(),
                             QStringLiteral("Liigassa ei ole yhtään joukkuetta\r\nLuo joukkueita."), m_ikkuna);
        close();
        return false;
    }
    pbOhitaOletusLiiga = false;
    // The previous league lets a copy detect that it moved to another league.
    const qint16 edellinen = m_tabienLiiga;
    m_tabienLiiga = piJoukkuelista_Id;
    if (!onKopio())
        m_ikkuna->setWindowTitle(ui::windowTitleOf(liiganOtsikko()));
    else if (edellinen != 0 && edellinen != piJoukkuelista_Id)
        // A copy that went over to another league names that league.
        m_ikkuna->setWindowTitle(ui::windowTitleOf(liiganOtsikko() + m_kopioLiite));
    return true;
}

bool frmJoukkueTilastot::ValitseJoukkue()
{
    // With no tabs there is nothing to select, which still counts as success.
    if (tbs_Joukkue->count() == 0)
        return true;
    const QString nimi = m_app.bas.HaeJoukkueenNimi(piJoukkue_Id, piJoukkuelista_Id);
    // A team id with no stored name selects the first tab; a name that no tab carries is treated
    // as an error.
    int i = 0;
    if (!nimi.isEmpty()) {
        i = -1;
        for (int k = 0; k < tbs_Joukkue->count() && i < 0; ++k)
            if (ui::nameOfCaption(tbs_Joukkue->tabText(k)) == nimi)
                i = k;
    }
    if (i < 0) {
        m_app.viestit().tell(Icon::Critical, QStringLiteral("Virhe!"),
                             QStringLiteral("Ohjelman suorituksessa on tapahtunut virhe!"), m_ikkuna);
        m_app.viestit().tell(Icon::Information, QString(), QStringLiteral("Tilastoikkunat suljetaan."), m_ikkuna);
        // The shared window is closed as well when it is another instance than this one.
        if (auto* jaettu = m_app.onkoLomake<frmJoukkueTilastot>(); jaettu && jaettu != this)
            jaettu->close();
        close();
        return false;
    }
    valitseJoukkuevalilehti(i);
    // The click handler can close the window (through an empty league), so success is whether the
    // window is still loaded.
    return isLoaded();
}

void frmJoukkueTilastot::valitseJoukkuevalilehti(int i)
{
    {
        // The change signal is blocked, so the handler below runs exactly once, even when tab i
        // was already current.
        const QSignalBlocker esto(tbs_Joukkue);
        tbs_Joukkue->setCurrentIndex(i);
    }
    tbs_Joukkue_Click();
}

bool frmJoukkueTilastot::tbs_Joukkue_Click()
{
    const QString nimi = ui::nameOfCaption(tbs_Joukkue->tabText(tbs_Joukkue->currentIndex()));
    // A tab whose team is no longer found is reported only when a default league is set; the tabs
    // are then reread and the current tab, index 0 after the reread, is shown.
    if (m_app.bas.HaeJoukkueId(nimi, piJoukkuelista_Id) == 0 && !m_app.bas.gsOletusliiga.isEmpty()) {
        m_app.viestit().tell(Icon::Information, QString(),
                             QStringLiteral("Joukkue ") + nimi + QStringLiteral(" on poistettu."), m_ikkuna);
        if (!LueJoukkuevalilehdet(false))
            return false;
    }
    // Both calls take the team id afresh from the current tab's text.
    NaytaTilastot();
    LaskeEraKeskiarvot();
    return true;
}

void frmJoukkueTilastot::tbs_Click()
{
    suojattu([this] { vaihdaValilehti(tbs->currentIndex()); });
}

void frmJoukkueTilastot::vaihdaValilehti(int k)
{
    // When called from code (the report), the tab is set under a blocker so tbs_Click does not run
    // again.
    if (tbs->currentIndex() != k) {
        const QSignalBlocker esto(tbs);
        tbs->setCurrentIndex(k);
    }
    for (int i = 0; i < 4; ++i)
        m_kehykset[i]->setVisible(i == k);
    // Only the current tab's list is filled, so each tab change rereads it.
    LueViimeisetOttelut();
}

void frmJoukkueTilastot::TeeTilastoraportti()
{
    if (!isLoaded())
        return;
    // The tab shown now is restored once the report file is closed.
    const int muistettu = tbs->currentIndex();
    // The same clamped N as the lists, so the report's N matches the lines taken.
    const int n = TeamStatsCalc::rajattuN(m_app.bas.giLuetutottelutlkm);
    tilastot::TilastoraportinTiedot tiedot;
    tiedot.n = n;
    tiedot.joukkue = m_app.bas.HaeJoukkueenNimi(piJoukkue_Id, piJoukkuelista_Id);
    tiedot.liiga = m_app.bas.HaeLiiganNimi(piJoukkuelista_Id);

    raportti::Ikkuna ikkuna = raportinIkkuna(m_app, *this, m_ikkuna);
    // The three lists are filled in turn by their tabs, before the file is written.
    ikkuna.valmistelu = [this, n, &tiedot](bool&) {
        // Showing tabs 0..2 in turn fills each list. The first N lines of each are taken, with ""
        // padding, giving the 3N layout that TeamReportBody expects.
        for (int k = 0; k < 3; ++k) {
            vaihdaValilehti(k);
            for (int j = 0; j < n; ++j)
                tiedot.ottelut << (j < lst6viim[k]->count() ? lst6viim[k]->item(j)->text() : QString());
        }
        // The boxes are appended in array order, so a box's index in the report data is its box
        // number.
        for (QLineEdit* b : txtTilasto)
            tiedot.laatikot << b->text();
        for (QLineEdit* b : txtTilastoLisa)
            tiedot.lisa << b->text();
        return true;
    };
    ikkuna.tiedostoSuljettu = [this, muistettu] {
        // The tab is restored only if the window was not closed meanwhile.
        if (isLoaded())
            vaihdaValilehti(muistettu);
    };
    raportti::TeeRaportti(m_app.palvelut(), m_app.bas.gsOhjelmanKansio, raportti::tilastoraportti(tiedot.joukkue),
                          ikkuna, [&tiedot](raportti::XmlOut& out, const QString&, const QString&) {
                              // Each body line from TeamReportBody goes to the output as one line.
                              for (const QString& rivi : tilastot::TeamReportBody(tiedot))
                                  out.rivi(rivi);
                              return true;
                          });
}

void frmJoukkueTilastot::asetaArvo(QLineEdit* box, const QString& teksti, Qt::Alignment tasaus)
{
    box->setText(teksti);
    asetaTaustavari(box, m_app.bas.gsTaustaKeltainen);
    box->setReadOnly(true);
    box->setAlignment(tasaus);
}

void frmJoukkueTilastot::NaytaTilastot()
{
    asetaTila(QStringLiteral("Ladataan tilastotietoja, odota . . ."));
    AsetaViimeistenOtsikot();
    const QString nimi = ui::nameOfCaption(tbs_Joukkue->tabText(tbs_Joukkue->currentIndex()));
    piJoukkue_Id = m_app.bas.HaeJoukkueId(nimi, piJoukkuelista_Id);
    AsetaOtsikot(nimi);
    TeamStatsCalc::Laatikot txt;
    TeamStatsCalc::Vihjeet vihje;
    TeamStatsCalc::perustilastot(m_app.bas.yhteys(), piJoukkuelista_Id, piJoukkue_Id, txt, vihje);
    // Only boxes 0..15 are set here; LueViimeisetOttelut sets 16..18.
    for (int g = 0; g < 3; ++g) {
        for (int k = 0; k <= 15; ++k)
            asetaArvo(txtTilasto[19 * g + k], txt[19 * g + k], Qt::AlignRight);
        // The tip is "Pisteitä / Ottelu: " with the value, or empty when the group had no matches
        // or no row.
        txtTilasto[19 * g + 1]->setToolTip(vihje[g]);
    }
    LueViimeisetOttelut();
    asetaTila(QStringLiteral("Valmis."));
}

void frmJoukkueTilastot::LueViimeisetOttelut()
{
    // All three lists and the Peli_Id list are cleared, so a list on a hidden tab never keeps
    // lines from another team.
    for (QListWidget* l : lst6viim)
        l->clear();
    m_peliIdt.clear();
    // Result tabs 1..3 have lists; the extra tab (k = 4) reads none but still recounts 16..18.
    const int k = tbs->currentIndex() + 1;
    if (k >= 1 && k <= 3) {
        const auto v = tilastot::lueViimeisetOttelut(
            m_app.bas.yhteys(), {m_app.bas.gsViimeisetOttelut, m_app.bas.glViimeisetPeliId}, piJoukkuelista_Id,
            piJoukkue_Id, k, TeamStatsCalc::rajattuN(m_app.bas.giLuetutottelutlkm));
        lst6viim[k - 1]->addItems(v.rivit);
        // The Peli_Id values line up with the rows of the filled list, which AvaaValittuOttelu
        // relies on.
        m_peliIdt = v.peliIdt;
        // Avaa is enabled only when the list has lines.
        cmdAvaaValittu6[k - 1]->setEnabled(!v.rivit.isEmpty());
    }
    LaskeViimeistenTulokset();
}

void frmJoukkueTilastot::LaskeViimeistenTulokset()
{
    TeamStatsCalc::Laatikot txt;
    TeamStatsCalc::viimeistenTulokset(m_app.bas.yhteys(), piJoukkuelista_Id, piJoukkue_Id,
                                      TeamStatsCalc::rajattuN(m_app.bas.giLuetutottelutlkm), txt);
    for (int g = 0; g < 3; ++g)
        for (int o = 16; o <= 18; ++o) {
            txtTilasto[19 * g + o]->setText(txt[19 * g + o]);
            asetaTaustavari(txtTilasto[19 * g + o], m_app.bas.gsTaustaKeltainen);
        }
}

void frmJoukkueTilastot::LaskeEraKeskiarvot()
{
    asetaTila(QStringLiteral("Ladataan lisätietoja, odota . . ."));
    const QString nimi = ui::nameOfCaption(tbs_Joukkue->tabText(tbs_Joukkue->currentIndex()));
    piJoukkue_Id = m_app.bas.HaeJoukkueId(nimi, piJoukkuelista_Id);
    AsetaOtsikot(nimi);
    TeamStatsCalc::Lisalaatikot lisa;
    TeamStatsCalc::eraKeskiarvot(m_app.bas.yhteys(), piJoukkuelista_Id, piJoukkue_Id, lisa);
    for (int j = 0; j < 18; ++j)
        asetaArvo(txtTilastoLisa[j], lisa[j], Qt::AlignRight);
    asetaTila(QStringLiteral("Valmis."));
}

void frmJoukkueTilastot::AsetaViimeistenOtsikot()
{
    // The raw setting is passed in; viimeistenOtsikot clamps it to 1..12.
    const QStringList o = TeamStatsCalc::viimeistenOtsikot(m_app.bas.giLuetutottelutlkm);
    for (int g = 0; g < 3; ++g) {
        fraViim6[g]->setTitle(o[g]);
        ikkunaosat::annaNimi(lst6viim[g], o[g]);
    }
}

void frmJoukkueTilastot::AsetaOtsikot(const QString& sNimi)
{
    m_otsikot[0]->setText(sNimi);
    m_otsikot[1]->setText(sNimi + QStringLiteral(" (kotona)"));
    m_otsikot[2]->setText(sNimi + QStringLiteral(" (vieraana)"));
    m_otsikot[3]->setText(sNimi + QStringLiteral(", lisätiedot"));
    keskitaOtsikot();
}

// A heading wider than its frame breaks at its blanks within the frame's edges; the frames under
// the headings then move down alike on every tab, and the window grows by as much.
void frmJoukkueTilastot::keskitaOtsikot()
{
    const double dpi = m_otsikot[0]->logicalDpiY();
    int alin = 0;
    for (ui::NameLabel* l : m_otsikot) {
        // Each heading is sized to the frame width minus 120 twips on each side, so long names
        // wrap.
        ui::mitoitaNimi(l, l->parentWidget()->width() - 2 * twips::toPx(120, dpi));
        l->move((l->parentWidget()->width() - l->width()) / 2, 0);
        // alin is the lowest bottom edge among the four headings.
        alin = std::max(alin, l->geometry().bottom() + 1);
    }
    // This is how far the frames must move to leave 120 twips under the lowest heading. For
    // example, with alin 90 px, a gap of 8 px and frames at 60 px, it is 38; headings that already
    // fit give 0.
    const int lisa = std::max(0, alin + twips::toPx(120, dpi) - m_otsikonAlla[0].ylin());
    int muutos = 0;
    for (ui::Vaistyvat& v : m_otsikonAlla)
        muutos = v.siirra(lisa);
    if (muutos != 0 && m_ikkuna)
        m_ikkuna->resize(m_ikkuna->width(), m_ikkuna->height() + muutos);
}

void frmJoukkueTilastot::AvaaValittuOttelu()
{
    const int k = tbs->currentIndex();
    QListWidget* lista = k >= 0 && k < 3 ? lst6viim[k] : nullptr;
    // A current row without a selection counts as no choice.
    const int i = lista && !lista->selectedItems().isEmpty() ? lista->currentRow() : -1;
    // A row past the Peli_Id list is treated as no choice.
    if (i < 0 || i >= m_peliIdt.size()) {
        eiValittuaOttelua();
        return;
    }
    m_app.lomake<frmOttelu>().avaaOttelu(m_peliIdt[i]);
}

void frmJoukkueTilastot::eiValittuaOttelua()
{
    m_app.viestit().tell(Icon::None, QString(), QStringLiteral("Valitse avattava ottelu."), m_ikkuna);
}

void frmJoukkueTilastot::tbr_Click(int nappi)
{
    suojattu([this, nappi] {
        switch (nappi) {
        case 1:
            close();
            break;
        case 2:
            teeKopio();
            break;
        case 3: {
            // The standings window gets this league before it is shown.
            m_app.lomake<frmSarjataulukko>().piLiiganId = piJoukkuelista_Id;
            m_app.SiirryNakymaan(4, this);
            m_app.lomake<frmSarjataulukko>().pbOhitaResize = false;
            break;
        }
        case 4:
            TeeTilastoraportti();
            break;
        case 5: {
            auto& g = m_app.lomake<frmGrafiikka>();
            // The chart window's onActivate rereads its teams when this league differs from the
            // one it lists.
            g.piLiiga_Id = piJoukkuelista_Id;
            g.show();
            break;
        }
        case 6: {
            asetaTila(QStringLiteral("Avataan tilastovertailua, odota. . ."));
            auto& v = m_app.lomake<frmTilastoVertailu>();
            v.piLiiga_Id = piJoukkuelista_Id;
            v.show();
            // The status is reset only if this window is still loaded.
            if (isLoaded())
                asetaTila(QStringLiteral("Valmis."));
            break;
        }
        case 7: {
            // The window system may activate this window while the dialog is still closing:
            // that activation waits until the tabs show the chosen league, or it would look for
            // the dialog's team among the old league's tabs.
            m_liigaValinnassa = true;
            m_aktivointiOdottaa = false;
            m_app.lomake<frmLiiganVaihto>().showModal(this);
            m_liigaValinnassa = false;
            // The window may have closed while the dialog was open.
            if (!isLoaded())
                break;
            // With a league chosen, the tabs are reread for it, skipping the default league.
            if (piJoukkuelista_Id != 0 && !LueJoukkuevalilehdet(true))
                break;
            // A deferred activation now runs against the new tabs.
            if (m_aktivointiOdottaa) {
                m_aktivointiOdottaa = false;
                aktivoidu();
            }
            break;
        }
        default:
            break;
        }
    });
}

void frmJoukkueTilastot::teeKopio()
{
    // An empty name means the team or league is gone, so no copy is made and this window closes.
    if (m_app.bas.HaeJoukkueenNimi(piJoukkue_Id, piJoukkuelista_Id).isEmpty()) {
        m_app.viestit().tell(Icon::Information, QString(), QStringLiteral("Joukkue/liiga on poistettu."), m_ikkuna);
        close();
        return;
    }
    // The copy gets its own instance with the same league and team.
    auto& c = m_app.uusiLomake<frmJoukkueTilastot>();
    c.piJoukkuelista_Id = piJoukkuelista_Id;
    c.piJoukkue_Id = piJoukkue_Id;
    c.Tag = QStringLiteral("Kopio");
    c.m_kopionOtsikko = m_ikkuna->windowTitle() + QStringLiteral(" (kopio)");
    // The suffix accumulates, so a copy of a copy gets " (kopio) (kopio)" after a later league
    // title.
    c.m_kopioLiite = m_kopioLiite + QStringLiteral(" (kopio)");
    c.show();
}

void frmJoukkueTilastot::asettele()
{
    if (!m_ikkuna || (m_ikkuna->windowState() & Qt::WindowMinimized))
        return;
    QWidget* keski = m_ikkuna->centralWidget();
    auto px = [this](int t) { return liigat::px(m_ikkuna, t); };
    const int W = liigat::tw(m_ikkuna, keski->width());
    const int H = liigat::tw(m_ikkuna, keski->height() + m_ikkuna->statusBar()->height());
    // The toolbar follows the central widget's width.
    tbrAlue->resize(keski->width(), tbrAlue->height());
    // Sizes are computed in twips and converted back with px.
    const auto m = tilastot::tilastoikkunanMitat(W, H, kTbrKorkeus);
    tbs->resize(px(m.tbsLeveys), px(m.tbsKorkeus));
    tbs_Joukkue->resize(px(m.joukkueLeveys), tbs_Joukkue->height());
    for (QWidget* f : m_kehykset)
        f->resize(px(m.kehysLeveys), px(m.kehysKorkeus));
    // The frame widths have changed, so the headings are wrapped and centred again.
    keskitaOtsikot();
}
