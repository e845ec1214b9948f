/*
 * Shows every league in a grid inside a framed group of a main window with a menu, a pop-up menu,
 * a toolbar and a status bar. From that grid it opens the league maintenance window for the
 * selected row or for a new league. Each activation of a window that is not minimized reads the
 * leagues again. The grid is reset, then filled with a row number, a hidden identifier, the name
 * and an in-use mark, and the heights of the window, frame and grid follow the row count. Resizes
 * go through asettele, which recomputes widths and positions from the current sizes.
 */
#include "frmLiigat.h"

#include "LiigaAsettelu.h"
#include "LiigaIkkunaApu.h"
#include "LiigaKanta.h"
#include "frmLiigaYllapito.h"

#include "core/SiirryValikko.h"
#include "core/Sovellus.h"
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/Selitteet.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Ohjaimet.h"
#include "platform/ui/Vaistyvat.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <limits>

namespace {
// Toolbar and status bar heights in twips; liigalistanKorkeudet is given them so the computed
// window height leaves room for both.
constexpr int kTbrKorkeus = 630, kStbKorkeus = 375;
constexpr int kNimiLeveys = 2400; // the names' column as designed
// Beside the grid in its frame: the least room either side, and the room a frame widened for
// the grid gives it, as the designed grid's left edge does.
constexpr int kTaulunVahinReuna = 120, kTaulunReuna = 480;
} // namespace

frmLiigat::frmLiigat(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmLiigat")), m_app(app) { }

QMainWindow* frmLiigat::ikkuna() const
{
    return static_cast<QMainWindow*>(widget());
}

QWidget* frmLiigat::createWidget()
{
    QMainWindow* mw = ikkunaosat::luoIkkuna(m_app.paaikkunanWidget(), "frmLiigat", QStringLiteral("Liigat"));

    QMenu* tiedosto = ikkunaosat::lisaaValikko(mw->menuBar(), "mnuTiedosto", "&Tiedosto");
    // Ctrl+N and Ctrl+O reach the same handlers as the pop-up menu and the toolbar.
    QAction* uusi = ikkunaosat::lisaaValinta(tiedosto, "mnuTiedostoUusi", "&Uusi", QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* avaa = ikkunaosat::lisaaValinta(tiedosto, "mnuTiedostoAvaa", "&Avaa", QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* sulje = ikkunaosat::lisaaValinta(tiedosto, "mnuTiedostoSulje", "&Sulje");
    connect(uusi, &QAction::triggered, this, [this] { AvaaUusiLiiga(); });
    connect(avaa, &QAction::triggered, this, [this] { avaaValittu(); });
    connect(sulje, &QAction::triggered, this, [this] { close(); });

    // Shown at the clicked point when the grid reports a right click.
    mnuHiirimenu = ikkunaosat::luoPonnahdusvalikko(mw, "mnuHiirimenu", "Hiirimenu");
    QAction* hUusi = ikkunaosat::lisaaValinta(mnuHiirimenu, "mnuHiirimnuUusi", "&Uusi");
    QAction* hAvaa = ikkunaosat::lisaaValinta(mnuHiirimenu, "mnuHiirimenuAvaa", "&Avaa");
    connect(hUusi, &QAction::triggered, this, [this] { AvaaUusiLiiga(); });
    connect(hAvaa, &QAction::triggered, this, [this] { avaaValittu(); });
    lisaaSiirryValikko(mw->menuBar(), this, m_app);

    QWidget* keski = ikkunaosat::lisaaKeskiosa(mw);
    const double dpi = mw->logicalDpiY();

    QToolBar* tbr = ikkunaosat::luoTyokalurivi(keski, twips::rect(0, 0, 8535, kTbrKorkeus, dpi));
    // The handlers below reach the buttons by index, so 0 is Sulje, 1 is Uusi and 2 is Avaa, in
    // this list's order.
    m_tbr = ikkunaosat::lisaaNapit(tbr,
                                   {
                                       {"Sulje    ", "Sulkee ikkunan"},
                                       {"Uusi    ", "Luo uuden liigan"},
                                       {" Avaa   ", "Avaa taulukosta valitun liigan"},
                                   });
    connect(m_tbr[0], &QAction::triggered, this, [this] { close(); });
    connect(m_tbr[1], &QAction::triggered, this, [this] { AvaaUusiLiiga(); });
    connect(m_tbr[2], &QAction::triggered, this, [this] { avaaValittu(); });

    fraLiigat = ikkunaosat::luoKehys(keski, QStringLiteral("fraLiigat"), QStringLiteral("Liigat"),
                                     twips::rect(100, 840, 6840, 3855, dpi));

    lblOtsikko = new QLabel(QStringLiteral("Liigat"), fraLiigat);
    lblOtsikko->setObjectName(QStringLiteral("lblOtsikko"));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(20.25);
    f.setUnderline(true);
    lblOtsikko->setFont(f);
    lblOtsikko->adjustSize();
    lblOtsikko->move(twips::toPx(3000, dpi), twips::toPx(360, dpi));

    Taulu = new FlexGrid(fraLiigat);
    Taulu->setObjectName(QStringLiteral("Taulu"));
    ikkunaosat::annaNimi(Taulu, fraLiigat->title());
    Taulu->setGeometry(twips::rect(480, 1200, 5895, 2175, dpi));
    // The grid's height is also kept in twips, apart from the pixel geometry set above.
    Taulu->setGridHeightTwips(2175);
    // Wider by what its columns and, with more leagues than it shows, the scroll bar need.
    Taulu->setGridWidthTwips(5895);
    // A heading wider than its column stays on one line and is cut at the cell's edge, as the
    // flexible grid shows it, rather than broken after its first words and ended with dots.
    Taulu->setWordWrap(false);
    Taulu->setTextElideMode(Qt::ElideNone);
    // "Onko liiga käytössä" in 16-point bold takes the whole of its column's 3000 twips.
    liigat::kapeatSolut(Taulu);
    // The opened row's index is ignored; avaaValittu reads the current row itself.
    connect(Taulu, &FlexGrid::rowOpened, this, [this](int) { avaaValittu(); });
    connect(Taulu, &FlexGrid::rightClicked, this, [this](int, const QPoint& p) { mnuHiirimenu->popup(p); });

    ikkunaosat::lisaaTilarivi(mw, kStbKorkeus);

    // 7200 by 5400 twips plus the menu bar's height, so the area under the menu bar keeps its
    // designed size.
    mw->resize(twips::toPx(7200, dpi), twips::toPx(5400, dpi) + mw->menuBar()->sizeHint().height());
    new ui::KokoVahti(mw, [this] { asettele(); });
    return mw;
}

void frmLiigat::onLoad()
{
    liigat::sijoitaYlas(ikkuna());
    // Header row plus one empty row until the first reading fills the grid.
    AlustaTaulukko(2);
}

void frmLiigat::onActivate()
{
    // A minimized window is not read; the next activation reads it.
    if (ikkuna()->windowState() & Qt::WindowMinimized)
        return;
    LueLiigat();
}

void frmLiigat::onUnload()
{
    // Drops the toolbar actions kept from createWidget, which stores them anew on the next build.
    m_tbr.clear();
}

// Four columns: 0 the row number, 1 the league identifier at zero width, so it stays hidden but
// readable through textMatrix, 2 the name and 3 the in-use mark. iRivit counts the header row 0.
void frmLiigat::AlustaTaulukko(int iRivit)
{
    Taulu->clearAll();
    Taulu->setCols(4);
    Taulu->setRows(iRivit);
    Taulu->setColWidthTwips(0, 400);
    Taulu->setRowHeightTwips(0, 500);
    Taulu->setColWidthTwips(1, 0);
    Taulu->setTextMatrix(0, 2, QStringLiteral("Liigan nimi"));
    Taulu->setCellBold(0, 2, true);
    Taulu->setCellFontSize(0, 2, 16);
    Taulu->setColWidthTwips(2, kNimiLeveys);
    Taulu->setTextMatrix(0, 3, QStringLiteral("Onko liiga käytössä"));
    Taulu->setCellBold(0, 3, true);
    Taulu->setCellFontSize(0, 3, 16);
    Taulu->setColWidthTwips(3, 3000);
}

void frmLiigat::LueLiigat()
{
    // Skips a window that is not loaded, and a reading started while another is still running.
    if (!isLoaded() || m_luetaan)
        return;
    // Set for the whole reading and cleared once rajalla returns.
    m_luetaan = true;
    m_app.rajalla(
        ikkuna(),
        [this] {
            // A failed reading leaves the table drawn again before its box shows.
            const ui::OnThrow piirretaan([this] { Taulu->setRedraw(true); });
            // Reset first, so a league count of 0 leaves only the header and one empty row.
            AlustaTaulukko(2);
            const qint64 n = liigat::liigojenMaara(m_app.bas.yhteys());
            if (n > 0) {
                asetaTila(QStringLiteral("Luetaan liigoja, odota . . ."));
                // One row per league plus the header, capped at int's range; for example, 12
                // leagues give 13 rows.
                AlustaTaulukko(int(qMin<qint64>(n + 1, std::numeric_limits<int>::max())));
                const auto liigat = liigat::liigatNimenMukaan(m_app.bas.yhteys());
                // Repaints are held off while the cells are filled, and turned on again below.
                Taulu->setRedraw(false);
                int r = 0;
                for (const auto& l : liigat) {
                    // r is raised before use, so the first league goes to row 1. If more leagues
                    // come than were counted, rows are added one at a time: with 13 rows, a 13th
                    // league makes r 13 and the grid 14 rows.
                    if (++r >= Taulu->rows())
                        Taulu->setRows(r + 1);
                    for (int c = 0; c < 4; ++c)
                        Taulu->setCellFontSize(r, c, 12);
                    // The shown number is the row's own index.
                    Taulu->setTextMatrix(r, 0, QString::number(r));
                    Taulu->setCellBold(r, 0, true);
                    Taulu->setCellAlignment(r, 0, Qt::AlignCenter);
                    // The identifier goes into the hidden column, where avaaValittu reads it.
                    Taulu->setTextMatrix(r, 1, QString::number(l.id));
                    Taulu->setTextMatrix(r, 2, l.nimi);
                    Taulu->setCellAlignment(r, 2, Qt::AlignLeft | Qt::AlignVCenter);
                    // X marks a league in use; others get an empty cell.
                    Taulu->setTextMatrix(r, 3, l.kaytossa ? QStringLiteral("X") : QString());
                    Taulu->setCellAlignment(r, 3, Qt::AlignCenter);
                }
                // The numbers run to the count of leagues: their column is as wide as the largest needs.
                if (r > 0)
                    Taulu->setRowNumberWidthTwips(400, r, Taulu->item(r, 0)->font());
                // A long name shows whole at its cell's font, in a window as wide as the grid then
                // needs, as far as the screen allows.
                Taulu->setColWidthToTextTwips(2, kNimiLeveys);
                Taulu->setRedraw(true);
                // The header row is made current, so opening needs a fresh pick; avaaValittu
                // ignores row 0.
                Taulu->setCurrentRowIndex(0);
                // Heights follow the row count only in the normal window state; a maximized window
                // keeps its size.
                if (!(ikkuna()->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))) {
                    const auto k = liigat::liigalistanKorkeudet(r, kTbrKorkeus, kStbKorkeus);
                    // The window height is capped, and below, the grid and frame heights are
                    // capped at it.
                    const int korkeus = int(qMin<qint64>(k.ikkuna, std::numeric_limits<int>::max() / 2));
                    Taulu->setGridHeightTwips(int(qMin<qint64>(k.taulu, korkeus)));
                    fraLiigat->resize(fraLiigat->width(), liigat::px(ikkuna(), int(qMin<qint64>(k.kehys, korkeus))));
                    // The window's height is its outer height, frame and menu bar included.
                    const int reunat = ikkuna()->frameGeometry().height() - ikkuna()->height();
                    // resize takes the inner height, so the frame's share is taken off. For
                    // example, a 500-pixel target with a 30-pixel frame and caption gives 470.
                    ikkuna()->resize(ikkuna()->width(), liigat::px(ikkuna(), korkeus) - reunat);
                    ui::levennaTaululle(ikkuna(), Taulu, fraLiigat, liigat::px(ikkuna(), kTaulunVahinReuna),
                                        liigat::px(ikkuna(), kTaulunReuna));
                }
                // Positions and widths are set again for the new sizes.
                asettele();
                asetaTila(QStringLiteral("Valmis."));
            }
        },
        ui::FailureBox::Refused);
    // Cleared after rajalla returns, whether or not the reading succeeded.
    m_luetaan = false;
}

void frmLiigat::avaaValittu()
{
    if (!isLoaded())
        return;
    // 0 is the header row and a negative index means no row, so neither opens anything.
    const int r = Taulu->currentRowIndex();
    if (r <= 0)
        return;
    // The identifier comes from the hidden column; it is empty on the blank placeholder row.
    const QString id = Taulu->textMatrix(r, 1);
    if (id.isEmpty())
        return;
    auto& liiga = m_app.lomake<frmLiigaYllapito>();
    // A text that is not a number converts to 0.
    liiga.asetaPiLiiga_Id(qint16(id.toInt()));
    liiga.show();
    // Checked again because this window may no longer be loaded after the other window shows; the
    // current row goes back to the header.
    if (isLoaded())
        Taulu->setCurrentRowIndex(0);
}

void frmLiigat::AvaaUusiLiiga()
{
    auto& liiga = m_app.lomake<frmLiigaYllapito>();
    // The new-league mode is set before show, so the maintenance window opens empty.
    liiga.asetaPbUusi(true);
    liiga.show();
}

void frmLiigat::asettele()
{
    // Nothing to lay out while the window is not loaded or is minimized.
    if (!isLoaded() || !ikkuna() || (ikkuna()->windowState() & Qt::WindowMinimized))
        return;
    QWidget* w = ikkuna();
    // Sizes are turned into twips for the layout calculation, and the results back into pixels
    // with liigat::px.
    const int sisaLeveys = liigat::tw(w, w->width());
    const int sisaKorkeus = liigat::tw(w, w->height() - ikkuna()->menuBar()->sizeHint().height());
    const int ulkoLeveys = liigat::tw(w, w->frameGeometry().width());
    // A lambda, because the layout is computed twice: once for the frame width that limits the
    // grid, then again after that limit may have changed the grid's width.
    const auto asettelu = [&] {
        return liigat::liigalistanAsettelu(sisaLeveys, sisaKorkeus, ulkoLeveys, liigat::tw(w, lblOtsikko->width()),
                                           liigat::tw(w, fraLiigat->height()), liigat::tw(w, Taulu->width()));
    };
    // Columns wider than the frame has room for are reached by the grid's scroll bar; the grid is
    // centred at the width that leaves it.
    Taulu->setMaxGridWidthTwips(asettelu().kehysLeveys - 2 * kTaulunVahinReuna);
    const auto a = asettelu();
    // The toolbar is found by object name; without it, this step is skipped.
    if (auto* tbr = w->findChild<QToolBar*>(QStringLiteral("tbr")))
        tbr->resize(liigat::px(w, a.tbrLeveys), tbr->height());
    lblOtsikko->move(liigat::px(w, a.otsikkoVasen), lblOtsikko->y());
    fraLiigat->resize(liigat::px(w, a.kehysLeveys),
                      a.kehysKorkeus ? liigat::px(w, *a.kehysKorkeus) : fraLiigat->height());
    if (a.tauluKorkeus)
        Taulu->setGridHeightTwips(*a.tauluKorkeus);
    // Only the left edge moves; the vertical position stays as set.
    Taulu->move(liigat::px(w, a.tauluVasen), Taulu->y());
}
