#include "frmOttelut.h"

#include "LueOttelut.h"
#include "Otteluraportti.h"
#include "Ottelutekstit.h"
#include "frmOttelu.h"

#include "core/SiirryValikko.h"
#include "reports/RaportinIkkuna.h"
#include "core/Sovellus.h"
#include "core/frmOtteluLataus.h"
#include "platform/ui/EnterVahti.h"
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/Selitteet.h"
#include "leagues_teams/LiigaIkkunaApu.h"
#include "leagues_teams/LiigaKanta.h"
#include "match_entry/LisaysKanta.h"
#include "platform/Twips.h"
#include "platform/ui/Announce.h"
#include "platform/ui/CaptionRoom.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Ohjaimet.h"
#include "platform/ui/Vaistyvat.h"
#include "reports/TeeRaportti.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <optional>

using platform::Icon;

namespace {
// The grid's designed width in twips, used both for its geometry at creation and as its grid
// width.
constexpr int kTauluLeveys = 10335;
constexpr int kJoukkueLeveys = 2100; // each team column as designed
// Beside the grid in its frame: the least room either side, and the room a frame widened for
// the grid gives it, about what the designed frame gives the designed grid.
constexpr int kTaulunVahinReuna = 120, kTaulunReuna = 380;
// Width of column 0, which holds the row numbers; lueTauluun passes it as the least width when the
// numbers need more.
constexpr int kNumeroLeveys = 600; // the row numbers' column as designed
// Written into columns 2 to 5 of each divider row; avaaValittu recognises such a row by column 2
// starting with '-', and LaskeYhteenveto skips it because its hidden id cell stays empty.
const QString kErotin = QStringLiteral("------------------------------------"); // 36 hyphens

// The hourglass for as long as a piece of work runs, back to normal on every way out.
struct Tiimalasi {
    // Scoped guard: the override cursor is pushed in the constructor and popped in the destructor,
    // so an exception thrown during LaskeYhteenveto still restores the normal cursor.
    Tiimalasi() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Tiimalasi() { QApplication::restoreOverrideCursor(); }
};

} // namespace

// The handler is hooked into the shared progress window, so a read the user stops does not set off
// a second read when this window is next activated.
frmOttelut::frmOttelut(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmOttelut")), m_app(app)
{
    // A stopped read leaves nothing to read again at the next activation.
    m_app.lomake<frmOtteluLataus>().keskeytettaessa = [this] { pbVirkistysTarvitaan = false; };
}

// Gate for every command from the menus, toolbar, pickers and grid: while the application's read
// is unfinished or this window is filling itself, the command is dropped without a word; otherwise
// it runs through m_app.rajalla with the window and a Refused failure box.
template <class F> void frmOttelut::komento(F&& f)
{
    if (m_app.lukuKesken() || m_taytto)
        return;
    m_app.rajalla(m_ikkuna, std::forward<F>(f), ui::FailureBox::Refused);
}

QWidget* frmOttelut::createWidget()
{
    // The window is created under the application's main widget; m_ikkuna is the parent for
    // message boxes and the window whose state asettele checks.
    QMainWindow* mw = ikkunaosat::luoIkkuna(m_app.paaikkunanWidget(), "frmOttelut", QStringLiteral("Ottelut"));
    m_ikkuna = mw;

    // Even File > Close goes through komento, so the window cannot be closed from its menu during
    // a read.
    ikkunaosat::lisaaTiedostoSulje(mw->menuBar(), this, [this] { komento([this] { close(); }); });
    // The hidden menu: the grid's pop-up.
    mnuHiirimenu = ikkunaosat::luoPonnahdusvalikko(mw, "mnuHiirimenu", "&Hiirimenu");
    QAction* hAvaa = ikkunaosat::lisaaValinta(mnuHiirimenu, "mnuHiirimenuAvaa", "&Avaa");
    connect(hAvaa, &QAction::triggered, this, [this] { komento([this] { avaaValittu(); }); });
    lisaaSiirryValikko(mw->menuBar(), this, m_app);

    QWidget* keski = ikkunaosat::lisaaKeskiosa(mw);
    const double dpi = mw->logicalDpiY();

    QToolBar* tb = ikkunaosat::luoTyokalurivi(keski, twips::rect(0, 0, 10575, 630, dpi));
    // Six buttons, so tbr holds indexes 0 to 5, and the connections below follow that order.
    tbr = ikkunaosat::lisaaNapit(tb,
                                 {
                                     {"Sulje          ", "Sulkee ikkunan"},
                                     {"Avaa        ", "Avaa ottelun tiedot tarkempaa tarkastelua varten"},
                                     {"Sarjataulukko ", "Avaa sarjataulukon"},
                                     {"Tilastot       ", "Avaa tilastonäkymän"},
                                     {"Tee Raportti   ", "Tekee valituista otteluista HTML -raportin"},
                                     {"Lue ottelut      ", "Lukee valitut ottelut listaan."},
                                 });
    connect(tbr[0], &QAction::triggered, this, [this] { komento([this] { close(); }); });
    connect(tbr[1], &QAction::triggered, this, [this] { komento([this] { avaaValittu(); }); });
    connect(tbr[2], &QAction::triggered, this, [this] { komento([this] { m_app.SiirryNakymaan(4, this); }); });
    connect(tbr[3], &QAction::triggered, this, [this] { komento([this] { m_app.SiirryNakymaan(3, this); }); });
    connect(tbr[4], &QAction::triggered, this, [this] { komento([this] { TeeOtteluraportti(); }); });
    connect(tbr[5], &QAction::triggered, this, [this] { komento([this] { lueLista(); }); });

    fraOttelut = ikkunaosat::luoKehys(keski, QStringLiteral("fraOttelut"), QStringLiteral("Ottelut"),
                                      twips::rect(100, 840, 11280, 6735, dpi));
    // The frame height is kept in twips from the design on; asettele changes it only when the
    // window has room.
    m_kehysKorkeus = 6735;

    lblOtsikko = new QLabel(QStringLiteral("Ottelut"), fraOttelut);
    lblOtsikko->setObjectName(QStringLiteral("lblOtsikko"));
    QFont otsikko(QStringLiteral("Times New Roman"));
    otsikko.setPointSizeF(20.25);
    otsikko.setUnderline(true);
    lblOtsikko->setFont(otsikko);
    lblOtsikko->adjustSize();
    lblOtsikko->move(twips::toPx(4800, dpi), twips::toPx(240, dpi));

    // Helper: a label sized to its own text and placed at a twips position converted at the
    // window's dpi.
    const auto nimio = [&](const char* nimi, const char* teksti, int x, int y) {
        auto* l = new QLabel(QString::fromUtf8(teksti), fraOttelut);
        l->setObjectName(QLatin1String(nimi));
        l->adjustSize();
        l->move(twips::toPx(x, dpi), twips::toPx(y, dpi));
        return l;
    };
    // Helper: each picker gets the same designed size of 1815 by 315 twips, and only its position
    // differs.
    const auto valitsin = [&](const char* nimi, int x, int y) {
        auto* c = new QComboBox(fraOttelut);
        c->setObjectName(QLatin1String(nimi));
        c->setGeometry(twips::rect(x, y, 1815, 315, dpi));
        return c;
    };
    lblKotiLiiga = nimio("lblKotiLiiga", "Koti liiga:", 2460, 960);
    cboKotiLiiga = valitsin("cboKotiLiiga", 3360, 960);
    cboVierasLiiga = valitsin("cboVierasLiiga", 5520, 960);
    lblVierasLiiga = nimio("lblVierasLiiga", "Vieras liiga:", 7560, 960);
    lblKotiJoukkue = nimio("lblKotiJoukkue", "Koti joukkue:", 2160, 1440);
    cboKotiJoukkue = valitsin("cboKotiJoukkue", 3360, 1440);
    cboVierasJoukkue = valitsin("cboVierasJoukkue", 5520, 1440);
    lblVierasJoukkue = nimio("lblVierasJoukkue", "Vieras joukkue:", 7560, 1440);
    ikkunaosat::nimeaa(lblKotiLiiga, cboKotiLiiga);
    ikkunaosat::nimeaa(lblVierasLiiga, cboVierasLiiga);
    ikkunaosat::nimeaa(lblKotiJoukkue, cboKotiJoukkue);
    ikkunaosat::nimeaa(lblVierasJoukkue, cboVierasJoukkue);
    chkKeskinaiset = new QCheckBox(QStringLiteral("Näytä joukkueen koti ja vieras ottelut"), fraOttelut);
    chkKeskinaiset->setObjectName(QStringLiteral("chkKeskinaiset"));
    chkKeskinaiset->setGeometry(twips::rect(4320, 1920, 3015, 255, dpi));
    ui::widenToCaption(chkKeskinaiset);
    // A user's pick, the same entry again included, is a click; setting from code is not.
    connect(cboKotiLiiga, &QComboBox::activated, this, [this](int) { komento([this] { liigaMuuttui(true); }); });
    connect(cboVierasLiiga, &QComboBox::activated, this, [this](int) { komento([this] { liigaMuuttui(false); }); });
    connect(cboKotiJoukkue, &QComboBox::activated, this, [this](int) { komento([this] { joukkueMuuttui(true); }); });
    connect(cboVierasJoukkue, &QComboBox::activated, this, [this](int) { komento([this] { joukkueMuuttui(false); }); });
    connect(chkKeskinaiset, &QCheckBox::clicked, this, [this](bool) { komento([this] { keskinaisetMuuttui(); }); });

    Taulu = new FlexGrid(fraOttelut);
    Taulu->setObjectName(QStringLiteral("Taulu"));
    ikkunaosat::annaNimi(Taulu, fraOttelut->title());
    Taulu->setGeometry(twips::rect(480, 2280, kTauluLeveys, 4215, dpi));
    // The grid is also told its size in twips, because asettele later sets its height and its
    // largest width in twips.
    Taulu->setGridHeightTwips(4215);
    Taulu->setGridWidthTwips(kTauluLeveys);
    // The grid's own context menu is suppressed; a right click arrives as rightClicked instead and
    // pops up mnuHiirimenu at the point it gives.
    Taulu->setContextMenuPolicy(Qt::PreventContextMenu);
    connect(Taulu, &FlexGrid::rowOpened, this, [this](int) { komento([this] { avaaValittu(); }); });
    // The headings ask for a row, as a double click on a match row opens it.
    connect(Taulu, &FlexGrid::headingDoubleClicked, this, [this] {
        komento([this] {
            // With row 0 current, avaaValittu finds no match row and shows its "Valitse avattavan
            // ottelun tiedot." message.
            Taulu->setCurrentRowIndex(0);
            avaaValittu();
        });
    });
    // Enter on the heading row asks for a row, as on a match row it opens it; the grid itself
    // passes only rows below the headings on.
    new ui::EnterVahti(
        Taulu, [this] { komento([this] { avaaValittu(); }); }, [this] { return Taulu->currentRowIndex() == 0; });
    // The pop-up runs through komento as well, so it does not open during a read.
    connect(Taulu, &FlexGrid::rightClicked, this,
            [this](int, const QPoint& p) { komento([this, p] { mnuHiirimenu->popup(p); }); });

    ikkunaosat::lisaaTilarivi(mw, 375);

    // The designed outer size is 11400 by 8205 twips; KokoVahti is handed asettele as its callback
    // for size changes.
    mw->resize(twips::toPx(11400, dpi), twips::toPx(8205, dpi));
    new ui::KokoVahti(mw, [this] { asettele(); });
    return mw;
}

void frmOttelut::onLoad()
{
    // Order matters: the selection state is cleared first, then MuodostaTaulu(2) leaves the
    // headings and one empty row, and only then are the leagues filled and a default league
    // applied.
    AlustaLomake();
    MuodostaTaulu(2);
    m_app.rajalla(
        m_ikkuna,
        [this] {
            TaytaLiigat();
            const QString oletus = m_app.bas.gsOletusliiga;
            // mbEiLiigoja has just been set by TaytaLiigat; with no leagues the pickers are empty
            // and findText would find nothing.
            if (!oletus.isEmpty() && !mbEiLiigoja) {
                // A default league that is not among the leagues in use leaves both pickers unselected.
                const int i = cboKotiLiiga->findText(oletus);
                if (i >= 0) {
                    cboKotiLiiga->setCurrentIndex(i);
                    // liigaMuuttui can start a read, so isLoaded is checked again before the away
                    // picker is touched.
                    liigaMuuttui(true);
                    if (isLoaded()) {
                        // Both pickers were filled from the same list, so the default found in the
                        // home picker is at an index in the away picker too.
                        cboVierasLiiga->setCurrentIndex(cboVierasLiiga->findText(oletus));
                        liigaMuuttui(false);
                    }
                }
            }
        },
        ui::FailureBox::Refused);
}

void frmOttelut::onActivate()
{
    // The registry's busy check has run; a fill of this window's own is running only among its
    // own events.
    if (m_taytto)
        return;
    m_app.rajalla(
        m_ikkuna,
        [this] {
            // The flag is cleared after the read, whichever way lueLista ends, so one request
            // causes at most one read.
            if (pbVirkistysTarvitaan)
                lueLista();
            pbVirkistysTarvitaan = false;
            // Checked again because the read can end with the window unloaded, and
            // PaivitaKeskinaiset reaches its check box.
            if (isLoaded())
                PaivitaKeskinaiset();
        },
        ui::FailureBox::Refused);
}

bool frmOttelut::onQueryUnload()
{
    // The reader writes into this window while it runs: it cannot close under the reader.
    if (m_taytto)
        return false;
    // While the program is closing the window always closes; otherwise it closes only when no read
    // is unfinished.
    return m_app.gbOhjelmaSulkeutuu || !m_app.lukuKesken();
}

void frmOttelut::onUnload()
{
    // The window and its control pointers go with the unloaded window; tbr is emptied so no button
    // from the closed window stays listed.
    m_ikkuna = nullptr;
    fraOttelut = nullptr;
    lblOtsikko = lblKotiLiiga = lblVierasLiiga = lblKotiJoukkue = lblVierasJoukkue = nullptr;
    mnuHiirimenu = nullptr;
    tbr.clear();
}

void frmOttelut::AlustaLomake()
{
    // Names and ids go back to none on both sides and the mutual box is cleared, so
    // PaivitaKeskinaiset then unchecks and disables the check box.
    liigat::sijoitaYlas(m_ikkuna);
    msKotiLiiga.clear();
    msVierasLiiga.clear();
    miKotiLiiga = miVierasLiiga = 0;
    msKotiJoukkue.clear();
    msVierasJoukkue.clear();
    miKotiJoukkue = miVierasJoukkue = 0;
    mbKeskinaiset = 0;
    piLuetutOttelut = 0;
    PaivitaKeskinaiset();
}

// Thin wrapper over the shared parser; LaskeYhteenveto calls it with modes 1 and 5 for each listed
// match.
QString frmOttelut::ParsiLopputulos(qint32 iPeli, int iMode)
{
    return matches::ParsiLopputulos(m_app.bas.yhteys(), m_app.viestit(), iPeli, iMode);
}

// Layout of the grid: column 0 row numbers, 1 the match id at width 0, 2 home team, 3 a dash, 4
// away team, 5 set results; row 0 holds the headings.
void frmOttelut::MuodostaTaulu(int iRowlkm)
{
    if (!Taulu)
        return;
    // Cells go with their text and their formatting.
    Taulu->clearContents();
    Taulu->setCols(6);
    Taulu->setRows(iRowlkm);
    Taulu->setColWidthTwips(0, kNumeroLeveys);
    Taulu->setRowHeightTwips(0, 500);
    Taulu->setCurrentRowIndex(0);
    // Width 0 hides the id column, yet avaaValittu and LaskeYhteenveto still read the match ids
    // from it.
    Taulu->setColWidthTwips(1, 0);
    const struct {
        int sarake;
        const char* otsikko;
        int leveys;
    } otsikot[] = {{2, "Kotijoukkue", kJoukkueLeveys},
                   {3, "-", 400},
                   {4, "Vierasjoukkue", kJoukkueLeveys},
                   {5, "Erätulokset", 5000}};
    for (const auto& o : otsikot) {
        Taulu->setTextMatrix(0, o.sarake, QString::fromUtf8(o.otsikko));
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSizeF(14);
        f.setBold(true);
        Taulu->item(0, o.sarake)->setFont(f);
        Taulu->setCellAlignment(0, o.sarake, Qt::AlignCenter);
        Taulu->setColWidthTwips(o.sarake, o.leveys);
    }
}

// Fills the grid from the read conditions, with a progress window the user can stop; the number of
// rows written ends up in piLuetutOttelut.
void frmOttelut::lueTauluun(const ottelut::LukuEhdot& e)
{
    // A second grid read asked for among the events of a running one is ignored.
    if (m_taytto || !isLoaded())
        return;
    basVersalo& bas = m_app.bas;
    auto& lataus = m_app.lomake<frmOtteluLataus>();
    // Held through a QPointer because the grid can be destroyed among the events processed during
    // the fill; each write and the final layout test it first.
    QPointer<FlexGrid> g = Taulu;
    int kirjoitettu = 0;

    // Whatever ends the fill (its end, "Keskeytä", a database failure), the reading protocol
    // comes back to rest and the window can be used again.
    struct Lepo {
        frmOttelut& f;
        basVersalo& bas;
        frmOtteluLataus& lataus;
        QPointer<FlexGrid>& g;
        int& kirjoitettu;
        ~Lepo()
        {
            if (g)
                g->setRedraw(true);
            lataus.suljeLukijanLopuksi();
            // Records the rows actually written, which can be fewer than planned after "Keskeytä";
            // TeeOtteluraportti uses it as the report's limit.
            f.piLuetutOttelut = kirjoitettu;
            bas.lukuEdistys.reset();
            lataus.pbOtteluidenLukuKesken = false;
            f.m_taytto = false;
        }
    };

    // The count read stands in the status bar, which no key reaches: a screen reader is told it
    // once the list is the active window again after its progress window. A failure is told by
    // its box.
    QString luettu;
    // The failure box shows once the rest state stands again.
    const bool loppuun = m_app.rajalla(
        m_ikkuna,
        [&] {
            // Set before Lepo exists, so Lepo's destructor is the one place that clears it again.
            m_taytto = true;
            Lepo lepo{*this, bas, lataus, g, kirjoitettu};
            db::Connection& c = bas.yhteys();
            const int yhteensa = ottelut::laskeOttelut(c, e);
            // The counted total and the wanted count decide how many matches are shown, the number
            // of grid rows and the divider interval vali, given the divider and interval settings.
            const auto m = ottelut::laskeTaulumitat(yhteensa, e.lkm, bas.gbOttelulistausviiva, bas.giOttelulistausvali);
            MuodostaTaulu(m.rivit);
            Taulu->setCurrentRowIndex(1);
            Taulu->setColWidthTwips(1, 0);
            asetaTila(ottelut::alkuteksti(m.naytetaan));

            // The progress window opens only when there is something to read; an empty result only
            // sets the status text.
            if (m.naytetaan > 0) {
                // The progress window shows every step of the progress and stops it with "Keskeytä".
                bas.lukuEdistys.start(m.naytetaan);
                lataus.show(this);
            }
            // Drawing stays off during the fill; Lepo turns it back on even when the fill fails.
            Taulu->setRedraw(false);
            // Each cell is a copy of its column's pattern: its font and alignment are set once.
            const auto malli = [&](double pt, bool lihava, std::optional<Qt::Alignment> a) {
                QTableWidgetItem it;
                QFont fnt = Taulu->font();
                fnt.setPointSizeF(pt);
                fnt.setBold(lihava);
                it.setFont(fnt);
                if (a)
                    it.setTextAlignment(Qt::Alignment(*a));
                return it;
            };
            QTableWidgetItem numero = malli(12, true, Qt::AlignCenter);
            numero.setBackground(Taulu->palette().button());
            // The numbers run to the count shown: their column is as wide as the largest needs.
            Taulu->setRowNumberWidthTwips(kNumeroLeveys, m.naytetaan, numero.font());
            // tunnus is a plain item for the hidden id column; only the visible columns get a font
            // or alignment.
            const QTableWidgetItem tunnus, koti = malli(12, false, Qt::AlignRight | Qt::AlignVCenter),
                                           viiva = malli(12, true, Qt::AlignCenter),
                                           vieras = malli(12, false, std::nullopt),
                                           tulos =
                                               [&] {
                                                   QTableWidgetItem it;
                                                   it.setTextAlignment(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
                                                   return it;
                                               }(),
                                           erotin = [&] {
                                               QTableWidgetItem it;
                                               it.setTextAlignment(Qt::Alignment(Qt::AlignCenter));
                                               return it;
                                           }();
            // Each cell is a clone of its column pattern with the text set, written through the
            // guarded pointer g.
            const auto solu = [&](int r, int sarake, const QTableWidgetItem& m, const QString& teksti) {
                QTableWidgetItem* it = m.clone();
                it->setText(teksti);
                g->setItem(r, sarake, it);
            };
            const int k = m.vali;
            int r = 0, s = 0;
            if (m.naytetaan > 0) {
                ottelut::kayOttelut(c, e, [&](const ottelut::Taulurivi& t) {
                    // Returns false at once, writing nothing, when the progress has been stopped,
                    // the grid is gone, or the planned count is already written.
                    if (!bas.lukuEdistys.going() || !g || kirjoitettu >= m.naytetaan)
                        return false;
                    ++r;
                    // Every k-th grid row becomes a divider and the row numbers skip it. With k =
                    // 5, matches 1 to 4 go to rows 1 to 4; for the fifth, r = 5 becomes a divider,
                    // the match goes to row 6 and is numbered 6 - 1 = 5; row 10 is the next
                    // divider.
                    if (k && r % k == 0) {
                        for (int sarake = 2; sarake <= 5; ++sarake)
                            solu(r, sarake, erotin, kErotin);
                        ++r;
                        ++s;
                    }
                    solu(r, 0, numero, QString::number(r - s));
                    // The match id goes into the hidden column, where opening and summaries read
                    // it back.
                    solu(r, 1, tunnus, QString::number(t.peliId));
                    // The trailing space on the home name is why LaskeYhteenveto trims column 2
                    // before comparing it with a team name.
                    solu(r, 2, koti, t.koti + QLatin1Char(' '));
                    solu(r, 3, viiva, QStringLiteral("-"));
                    solu(r, 4, vieras, QLatin1Char(' ') + t.vieras);
                    solu(r, 5, tulos, t.tulosteksti);
                    ++kirjoitettu;
                    return bas.lukuEdistys.step();
                });
            }
            if (g) {
                // A long team name shows whole: its column as wide as it needs at its cell's font,
                // the window as wide as the grid then needs, as far as the screen allows.
                for (const int sarake : {2, 4})
                    g->setColWidthToTextTwips(sarake, kJoukkueLeveys, 1);
                // The window is widened for the grid only in its normal state; a maximised or
                // minimised window keeps its size.
                if (!(m_ikkuna->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
                    ui::levennaTaululle(m_ikkuna, g, fraOttelut, liigat::px(m_ikkuna, kTaulunVahinReuna),
                                        liigat::px(m_ikkuna, kTaulunReuna));
                asettele();
                g->setRedraw(true);
                // Status text from rows written, rows meant to be shown, the total found and the
                // configured read count.
                luettu = ottelut::lopputeksti(kirjoitettu, m.naytetaan, yhteensa, bas.giLuettujenotteluidenlkm);
                asetaTila(luettu);
                // Row 0 is current again, so the next Enter or Open asks for a row rather than
                // opening the first match.
                g->setCurrentRowIndex(0);
            }
        },
        ui::FailureBox::Refused);
    // The count is announced only when the guarded fill ended without a failure and the window
    // still exists.
    if (loppuun && isLoaded())
        ui::announceWhenActive(m_ikkuna, luettu);
}

void frmOttelut::lueLista()
{
    // Reads with the current filter and the configured read count; ValmisteleRaportti calls the
    // same reader with its own count and a true last flag.
    LueOttelut(m_app, miKotiLiiga, miVierasLiiga, miKotiJoukkue, miVierasJoukkue, mbKeskinaiset,
               m_app.bas.giLuettujenotteluidenlkm, false, false);
}

void frmOttelut::TaytaLiigat()
{
    // Only the names of leagues in use, in name order, fill both pickers.
    const QStringList liigat = liigat::kaytossaOlevienNimet(m_app.bas.yhteys(), liigat::KaytossaOlevat::NimenMukaan);
    // The flag follows the fill, so an opening after leagues were made preselects again.
    mbEiLiigoja = liigat.isEmpty();
    if (mbEiLiigoja) {
        m_app.viestit().tell(Icon::Information, {},
                             QStringLiteral("Yhtään käytössä olevaa liigaa ei löytynyt!\r\nLuo uusi liiga."), m_ikkuna);
        return;
    }
    // Both pickers get the same list, which onLoad relies on when it sets the default league on
    // both sides.
    cboKotiLiiga->addItems(liigat);
    cboVierasLiiga->addItems(liigat);
    // The pickers stay unselected until a league is picked.
    cboKotiLiiga->setCurrentIndex(-1);
    cboVierasLiiga->setCurrentIndex(-1);
    asetaTila(QStringLiteral("Valmis."));
}

// Fills one side's team picker from the chosen league; with no teams the message shows and the
// picker keeps whatever it held.
void frmOttelut::TaytaJoukkueet(qint16 iLiiga, bool koti)
{
    QComboBox* c = koti ? cboKotiJoukkue : cboVierasJoukkue;
    const QStringList nimet = match_entry::liiganJoukkueetNimenMukaan(m_app.bas.yhteys(), iLiiga);
    if (nimet.isEmpty()) {
        m_app.viestit().tell(Icon::Information, {},
                             QStringLiteral("Yhtään joukkuetta ei löytynyt!\r\nLuo uusi joukkue."), m_ikkuna);
        return;
    }
    c->clear();
    // The blank first entry lets the user go back to no team on that side.
    c->addItem(QString());
    c->addItems(nimet);
}

// The mutual-matches box is usable when a team is named on either side; with no teams it is
// unchecked, mbKeskinaiset is cleared with it, and it is disabled.
void frmOttelut::PaivitaKeskinaiset()
{
    if (!chkKeskinaiset)
        return;
    if (!msKotiJoukkue.isEmpty() || !msVierasJoukkue.isEmpty()) {
        chkKeskinaiset->setEnabled(true);
        return;
    }
    // Setting the box from code raises no click, so nothing reads here.
    chkKeskinaiset->setChecked(false);
    mbKeskinaiset = 0;
    chkKeskinaiset->setEnabled(false);
}

// Only a league that differs from the stored one is looked up; its side's team choice is cleared
// and its team list refilled, so picking the same league again keeps the teams.
void frmOttelut::liigaMuuttui(bool koti)
{
    QComboBox* c = koti ? cboKotiLiiga : cboVierasLiiga;
    QString& ms = koti ? msKotiLiiga : msVierasLiiga;
    qint16& mi = koti ? miKotiLiiga : miVierasLiiga;
    if (c->currentText() != ms) {
        ms = c->currentText();
        mi = m_app.bas.HaeLiigaId(ms);
        (koti ? miKotiJoukkue : miVierasJoukkue) = 0;
        (koti ? msKotiJoukkue : msVierasJoukkue).clear();
        TaytaJoukkueet(mi, koti);
    }
    // The mutual-matches box follows the team choice also when the list does not read.
    if (!m_app.bas.gbAutoread) {
        PaivitaKeskinaiset();
        return;
    }
    // The list is read only once the other side also has a league.
    if (!(koti ? msVierasLiiga : msKotiLiiga).isEmpty())
        lueLista();
    if (isLoaded())
        PaivitaKeskinaiset();
}

// The id is looked up in the league of the picker's own side; an id of 0 for a non-blank name
// means the team no longer exists.
void frmOttelut::joukkueMuuttui(bool koti)
{
    QComboBox* c = koti ? cboKotiJoukkue : cboVierasJoukkue;
    QString& ms = koti ? msKotiJoukkue : msVierasJoukkue;
    qint16& mi = koti ? miKotiJoukkue : miVierasJoukkue;
    ms = c->currentText();
    mi = m_app.bas.HaeJoukkueId(ms, koti ? miKotiLiiga : miVierasLiiga);
    if (mi == 0 && !ms.trimmed().isEmpty()) {
        m_app.viestit().tell(Icon::Information, {}, QStringLiteral("Joukkue ") + ms + QStringLiteral(" on poistettu."),
                             m_ikkuna);
        // Both team lists are refilled and both pickers left unselected, as the removed team may
        // be listed on either side.
        TaytaJoukkueet(miKotiLiiga, true);
        TaytaJoukkueet(miVierasLiiga, false);
        cboKotiJoukkue->setCurrentIndex(-1);
        cboVierasJoukkue->setCurrentIndex(-1);
    }
    if (!m_app.bas.gbAutoread) {
        PaivitaKeskinaiset();
        return;
    }
    if (!(koti ? msVierasLiiga : msKotiLiiga).isEmpty())
        lueLista();
    if (!isLoaded())
        return;
    PaivitaKeskinaiset();
    // The summary comes after the read, because it walks the rows that are now in the grid.
    yhteenvetoValinta();
}

// Stored as 1 or 0 for LueOttelut; with automatic reading off, the box only changes the next read.
void frmOttelut::keskinaisetMuuttui()
{
    mbKeskinaiset = chkKeskinaiset->isChecked() ? 1 : 0;
    if (!m_app.bas.gbAutoread)
        return;
    lueLista();
    if (isLoaded())
        yhteenvetoValinta();
}

// Which summary applies: with the mutual box checked, exactly one named team gives mode 3;
// unchecked, only home gives 1 and only away gives 2; both or neither gives no summary.
void frmOttelut::yhteenvetoValinta()
{
    const bool koti = !cboKotiJoukkue->currentText().isEmpty();
    const bool vieras = !cboVierasJoukkue->currentText().isEmpty();
    if (chkKeskinaiset->isChecked()) {
        if (koti != vieras)
            LaskeYhteenveto(3);
    } else if (koti && !vieras) {
        LaskeYhteenveto(1);
    } else if (vieras && !koti) {
        LaskeYhteenveto(2);
    }
}

// Walks every grid row below the headings and takes each match's goals as home-first pairs. Mode 1
// counts the home goals as own, mode 2 the away goals; mode 3 counts home goals as own only where
// column 2, trimmed, equals the named team.
void frmOttelut::LaskeYhteenveto(int iTila)
{
    Tiimalasi tiimalasi;
    const QString koti = cboKotiJoukkue->currentText(), vieras = cboVierasJoukkue->currentText();
    const QString nimi = iTila == 1 ? koti : iTila == 2 ? vieras : (!koti.isEmpty() ? koti : vieras);
    ottelut::Yhteenveto y;
    for (int r = 1; r < Taulu->rows(); ++r) {
        const QString id = Taulu->textMatrix(r, 1);
        // Empty id cells belong to dividers and unused rows, so they are not counted.
        if (id.isEmpty())
            continue;
        const qint32 peli = id.toInt();
        const auto m = ottelut::maalit(ParsiLopputulos(peli, 1));
        const bool kotona = iTila == 1 || (iTila == 3 && Taulu->textMatrix(r, 2).trimmed() == nimi);
        const int omat = kotona ? m.first : m.second, muut = kotona ? m.second : m.first;
        // The mode 5 result is passed as a callable, so laskeOttelu parses it only when it needs
        // it.
        ottelut::laskeOttelu(y, omat, muut, [&] { return ParsiLopputulos(peli, 5); });
    }
    // The summary text is built from the current status text and the totals.
    asetaTila(ottelut::yhteenvetoteksti(tila(), y));
}

// A divider row is left unselected, a match row opens in the shared frmOttelu window, and row 0 or
// an empty row shows the "choose a match" message.
void frmOttelut::avaaValittu()
{
    if (!isLoaded())
        return;
    const int r = Taulu->currentRowIndex();
    if (r > 0) {
        // Divider rows carry kErotin in column 2, so a leading '-' marks one.
        if (Taulu->textMatrix(r, 2).startsWith(QLatin1Char('-'))) {
            Taulu->setCurrentRowIndex(0);
            return;
        }
        const QString id = Taulu->textMatrix(r, 1);
        if (!id.isEmpty()) {
            m_app.lomake<frmOttelu>().avaaOttelu(id.toInt());
            // Checked again after the match window opened, as this window may have been unloaded
            // meanwhile.
            if (isLoaded())
                Taulu->setCurrentRowIndex(0);
            return;
        }
    }
    m_app.viestit().tell(Icon::None, {}, QStringLiteral("Valitse avattavan ottelun tiedot."), m_ikkuna);
}

// Builds the report filter from the current leagues and whether any team is named; the callback
// reads again with 0 as the count when kaikki, otherwise with the rows last written.
bool frmOttelut::ValmisteleRaportti(bool& paaikkunaPiilotettu)
{
    matches::RaportinSuodatin suodatin;
    suodatin.kotiLiiga = miKotiLiiga;
    suodatin.vierasLiiga = miVierasLiiga;
    suodatin.joukkueValittu = !msKotiJoukkue.isEmpty() || !msVierasJoukkue.isEmpty();
    return matches::valmisteleRaportti(m_app.bas.yhteys(), m_app.bas.giLuettujenotteluidenlkm, m_app.bas.viestit(),
                                       suodatin, raportinIkkuna(m_app, *this, m_ikkuna), paaikkunaPiilotettu,
                                       [this](bool kaikki) {
                                           LueOttelut(m_app, miKotiLiiga, miVierasLiiga, miKotiJoukkue, miVierasJoukkue,
                                                      mbKeskinaiset, kaikki ? 0 : piLuetutOttelut, false, true);
                                       });
}

void frmOttelut::TeeOtteluraportti()
{
    if (!isLoaded())
        return;
    basVersalo& bas = m_app.bas;
    matches::RaportinRajaukset rajaukset;
    QVector<matches::RaportinOttelu> ottelut;
    raportti::Ikkuna ikkuna = raportinIkkuna(m_app, *this, m_ikkuna);
    // The query is read whole before anything is written, so a failure to read it writes nothing.
    ikkuna.valmistelu = [&](bool& piilotettu) {
        const bool kaikki = ValmisteleRaportti(piilotettu);
        ottelut = matches::lueRaportinOttelut(bas.yhteys(), psRaporttiSQL);
        rajaukset.kotiliiga = bas.HaeLiiganNimi(miKotiLiiga);
        rajaukset.vierasliiga = bas.HaeLiiganNimi(miVierasLiiga);
        rajaukset.kotiValittu = miKotiJoukkue != 0;
        rajaukset.vierasValittu = miVierasJoukkue != 0;
        rajaukset.kotiJoukkue = rajaukset.kotiValittu ? bas.HaeJoukkueenNimi(miKotiJoukkue, miKotiLiiga) : QString();
        rajaukset.vierasJoukkue =
            rajaukset.vierasValittu ? bas.HaeJoukkueenNimi(miVierasJoukkue, miVierasLiiga) : QString();
        // The count is named as the report's limit only when onRajattu says the reading was
        // limited; otherwise 0 is stored.
        rajaukset.raja = matches::onRajattu(kaikki, piLuetutOttelut, piOtteluLkm) ? piLuetutOttelut : 0;
        return true;
    };
    raportti::TeeRaportti(m_app.palvelut(), bas.gsOhjelmanKansio, raportti::otteluraportti(), ikkuna,
                          [&](raportti::XmlOut& out, const QString&, const QString&) {
                              // The writer gets only data already read, so a database failure
                              // cannot stop it halfway through the file.
                              matches::kirjoitaOtteluraportti(out, rajaukset, ottelut);
                              return true;
                          });
}

// Works in twips from the title's centred place. For an inner width of 11000 and a title of 2000
// twips, the title goes to 4500, the home label to 2500, the home pickers to 3300, the away
// pickers to 5300 and the away labels to 7300.
void frmOttelut::asettele()
{
    if (!isLoaded() || !m_ikkuna || (m_ikkuna->windowState() & Qt::WindowMinimized))
        return;
    QWidget* w = m_ikkuna;
    const auto px = [w](int t) { return liigat::px(w, t); };
    const auto tw = [w](int p) { return liigat::tw(w, p); };
    const int sisaLeveys = tw(m_ikkuna->centralWidget()->width());
    const int sisaKorkeus = tw(w->height() - m_ikkuna->menuBar()->sizeHint().height());
    const int ulkoLeveys = tw(w->frameGeometry().width());
    // The toolbar is found by its object name and stretched across the inner width.
    if (auto* tb = w->findChild<QToolBar*>(QStringLiteral("tbr")))
        tb->resize(px(sisaLeveys), tb->height());
    const int otsikko = (sisaLeveys - tw(lblOtsikko->width())) / 2;
    lblOtsikko->move(px(otsikko), lblOtsikko->y());
    const int kotiLiiga = otsikko - 2000;
    const int cboKoti = kotiLiiga + 800;
    const int cboVieras = cboKoti + 2000;
    const int vierasLiiga = cboVieras + 2000;
    cboKotiLiiga->move(px(cboKoti), cboKotiLiiga->y());
    ui::placeBefore(lblKotiLiiga, cboKotiLiiga, px(kotiLiiga));
    cboVierasLiiga->move(px(cboVieras), cboVierasLiiga->y());
    lblVierasLiiga->move(px(vierasLiiga), lblVierasLiiga->y());
    cboKotiJoukkue->move(px(cboKoti), cboKotiJoukkue->y());
    ui::placeBefore(lblKotiJoukkue, cboKotiJoukkue, px(kotiLiiga - 280));
    cboVierasJoukkue->move(px(cboVieras), cboVierasJoukkue->y());
    lblVierasJoukkue->move(px(vierasLiiga), lblVierasJoukkue->y());
    chkKeskinaiset->move(px(cboKoti + 300), chkKeskinaiset->y());
    // The frame's height is kept in twips, so a layout that leaves it alone does not round it.
    int& kehysKorkeus = m_kehysKorkeus;
    // The frame follows the inner height minus 1400 only above 1700; for an inner height of 8000
    // it gets 6600, and the grid 6600 - 2500 = 4100.
    if (sisaKorkeus > 1700)
        kehysKorkeus = sisaKorkeus - 1400;
    const int kehysLeveys = ulkoLeveys - 300;
    fraOttelut->resize(px(kehysLeveys), px(kehysKorkeus));
    // The grid's height changes only when the frame exceeds 2600, so a very short window leaves it
    // as it was.
    if (kehysKorkeus > 2600)
        Taulu->setGridHeightTwips(kehysKorkeus - 2500);
    // The grid's width is its own: the designed one, or what its columns and scroll bar need, as
    // far as its frame has room; wider columns are reached by its scroll bar.
    Taulu->setMaxGridWidthTwips(kehysLeveys - 2 * kTaulunVahinReuna);
    // The grid is centred in its frame at whatever width it settled on.
    Taulu->move(px((kehysLeveys - tw(Taulu->width())) / 2), Taulu->y());
}
