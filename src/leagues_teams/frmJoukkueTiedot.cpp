/*
 * Builds and runs the teams list window: a league combo box above a FlexGrid that shows one
 * league's teams in 13 columns. createWidget lays out menus, toolbar and controls in twips. onLoad
 * fills the combo with the leagues in use and applies the default league. Choosing a league sets
 * msLiiga and miLiiga and refills the grid through LueJoukkueet. Opening a row reads the hidden
 * identifier columns 1 and 2 and passes them to AvaaJoukkueenMuutos. pbLueTauluUudelleen makes
 * onActivate refill the grid. Database work runs inside m_app.rajalla.
 */
#include "frmJoukkueTiedot.h"

#include "JoukkueApu.h"
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/Selitteet.h"
#include "platform/ui/Sijoitus.h"
#include "JoukkueetKanta.h"
#include "LiigaIkkunaApu.h"
#include "frmJoukkueTietojenMuutos.h"

#include "core/SiirryValikko.h"
#include "core/Sovellus.h"
#include "platform/Twips.h"
#include "platform/db/KeyHook.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Ohjaimet.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>

using platform::Icon;

namespace {

// Designed y positions are measured from the window's top. paikka and the grid subtract this
// toolbar height to place controls in the central widget.
constexpr int kTyokalurivi = 630;
constexpr int kSisaLeveys = 9975;
constexpr int kSisaKorkeus = 7215;

// Index 0 is the row-number column and stays empty. Columns 1 and 2 hold identifiers, are given
// zero width, and are read back by avaaValittu.
const char* const kOtsikot[13] = {
    "",          "Joukkue Id",   "Joukkuelista Id", "Joukkue", "Kaupunki", "Perustamisvuosi",
    "Kotihalli", "Kapasiteetti", "Valmentaja(t)",   "Osoite",  "Puhelin",  "WWW-osoite",
    "E-Mail"};

// The alignment of the team cells of a column; 0 leaves the grid's default.
Qt::Alignment tasaus(int sarake)
{
    // Columns 0 and 3 to 6 are centred and column 7 is right-aligned. Column 12 gets an empty
    // alignment, which LueJoukkueet skips, and every other column is left-aligned.
    if (sarake == 0 || (sarake >= 3 && sarake <= 6))
        return Qt::AlignHCenter | Qt::AlignVCenter;
    if (sarake == 7)
        return Qt::AlignRight | Qt::AlignVCenter;
    if (sarake == 12)
        return {};
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

frmJoukkueTiedot::frmJoukkueTiedot(Sovellus& app)
    : Lomake(app.ikkunat(), QStringLiteral("frmJoukkueTiedot")),
      m_app(app)
{
}

QWidget* frmJoukkueTiedot::createWidget()
{
    // Parented to the main window's widget but shown as its own top-level window.
    auto* w = new joukkueet::Ikkuna(m_app.paaikkunanWidget(), Qt::Window);
    w->setObjectName(QStringLiteral("frmJoukkueTiedot"));
    w->setWindowTitle(QStringLiteral("JoukkueTiedot"));
    const double dpi = w->logicalDpiY();

    QMenu* mnuTiedosto = ikkunaosat::lisaaValikko(w->menuBar(), "mnuTiedosto", "&Tiedosto");
    QAction* mnuTiedostoAvaa =
        ikkunaosat::lisaaValinta(mnuTiedosto, "mnuTiedostoAvaa", "&Avaa", QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* mnuTiedostoUusi =
        ikkunaosat::lisaaValinta(mnuTiedosto, "mnuTiedostoUusi", "&Uusi", QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* mnuTiedostoSulje = ikkunaosat::lisaaValinta(mnuTiedosto, "mnuTiedostoSulje", "&Sulje");
    connect(mnuTiedostoAvaa, &QAction::triggered, this, [this] { avaaValittu(); });
    connect(mnuTiedostoUusi, &QAction::triggered, this, [this] { AvaaUusiJoukkue(m_app); });
    connect(mnuTiedostoSulje, &QAction::triggered, this, [this] { close(); });

    mnuHiirimenu = ikkunaosat::luoPonnahdusvalikko(w, "mnuHiirimenu", "Hiirimenu");
    mnuHiirimenuUusi = ikkunaosat::lisaaValinta(mnuHiirimenu, "mnuHiirimenuUusi", "&Uusi");
    mnuHiirimenuAvaa = ikkunaosat::lisaaValinta(mnuHiirimenu, "mnuHiirimenuAvaa", "&Avaa");
    connect(mnuHiirimenuUusi, &QAction::triggered, this, [this] { AvaaUusiJoukkue(m_app); });
    connect(mnuHiirimenuAvaa, &QAction::triggered, this, [this] { avaaValittu(); });

    lisaaSiirryValikko(w->menuBar(), this, m_app);

    QToolBar* tb = joukkueet::lisaaTyokalurivi(w, kTyokalurivi);
    // The order fixes indices 0 Sulje, 1 Uusi and 2 Avaa, which the connections and asetaKomennot
    // rely on.
    m_tbr = ikkunaosat::lisaaNapit(tb,
                                   {{"Sulje   ", "Sulkee ikkunan"},
                                    {"Uusi   ", "Luo uuden joukkueen"},
                                    {"Avaa ", "Avaa taulukosta valitun joukkueen tiedot"}});
    connect(m_tbr[0], &QAction::triggered, this, [this] { close(); });
    connect(m_tbr[1], &QAction::triggered, this, [this] { AvaaUusiJoukkue(m_app); });
    connect(m_tbr[2], &QAction::triggered, this, [this] { avaaValittu(); });

    auto* keski = new QWidget(w);
    keski->setObjectName(QStringLiteral("keski"));
    w->setCentralWidget(keski);
    // Shifts y up by the toolbar height, so a designed y of 960 lands 330 twips below the central
    // widget's top.
    auto paikka = [dpi](QWidget* c, int x, int y) { c->move(twips::toPx(x, dpi), twips::toPx(y - kTyokalurivi, dpi)); };

    lblOtsikko = new QLabel(QStringLiteral("Joukkueiden tiedot"), keski);
    lblOtsikko->setObjectName(QStringLiteral("lblOtsikko"));
    QFont otsikko(QStringLiteral("Arial"));
    otsikko.setPointSizeF(20.25);
    otsikko.setBold(true);
    otsikko.setUnderline(true);
    lblOtsikko->setFont(otsikko);
    // Sized to its text before placement, so asettele can centre it by its width.
    lblOtsikko->adjustSize();
    paikka(lblOtsikko, 3105, 960);

    lblLiiga = new QLabel(QStringLiteral("Valitse Liiga:"), keski);
    lblLiiga->setObjectName(QStringLiteral("lblLiiga"));
    QFont tnr(QStringLiteral("Times New Roman"));
    tnr.setPointSizeF(9.75);
    lblLiiga->setFont(tnr);
    lblLiiga->adjustSize();
    paikka(lblLiiga, 4260, 1800);

    cboLiigaValinta = new QComboBox(keski);
    cboLiigaValinta->setObjectName(QStringLiteral("cboLiigaValinta"));
    cboLiigaValinta->setEditable(false);
    cboLiigaValinta->resize(twips::toPx(1935, dpi), twips::toPx(315, dpi));
    paikka(cboLiigaValinta, 4260, 2040);
    // activated fires only on a user's choice, so setting the index from code does not reach
    // liigaValittu. onLoad therefore calls liigaValittu itself.
    connect(cboLiigaValinta, &QComboBox::activated, this,
            [this](int i) { liigaValittu(cboLiigaValinta->itemText(i)); });
    joukkueet::tapahtumat(cboLiigaValinta)->fokus = [this] {
        cboLiigaValinta->setToolTip(QStringLiteral("Valitse tarkasteltava liiga"));
    };

    auto* kulma = new QLabel(QStringLiteral("Joukkueet:"), keski);
    kulma->setObjectName(QStringLiteral("lblKulmaotsikko"));
    kulma->adjustSize();
    paikka(kulma, 360, 2280);
    ikkunaosat::nimeaa(lblLiiga, cboLiigaValinta);

    Taulu = new FlexGrid(keski);
    Taulu->setObjectName(QStringLiteral("Taulu"));
    ikkunaosat::nimeaa(kulma, Taulu);
    // These are the designed bounds; asettele replaces them on each resize.
    Taulu->setGeometry(twips::rect(300, 2520 - kTyokalurivi, 9375, 3735, dpi));
    // The column widths (120 twips a heading character, 94 a cell character) are made for the
    // grid's own font.
    Taulu->setFont(joukkueet::msSansSerif(8.25));
    liigat::kapeatSolut(Taulu);
    Taulu->setWordWrap(false);
    connect(Taulu, &FlexGrid::rowOpened, this, [this](int) { avaaValittu(); });
    connect(Taulu, &FlexGrid::rightClicked, this, [this](int, const QPoint& p) { mnuHiirimenu->popup(p); });

    ikkunaosat::lisaaTilarivi(w);
    // The client area is 9975 by 7215 twips plus the menu bar's height, so the designed area stays
    // whole below the menu.
    w->resize(twips::toPx(kSisaLeveys, dpi), twips::toPx(kSisaKorkeus, dpi) + joukkueet::valikonKorkeus(w));
    w->koonMuutos = [this] { asettele(); };
    return w;
}

void frmJoukkueTiedot::asettele()
{
    auto* w = static_cast<QMainWindow*>(widget());
    // No layout is computed from a missing widget, a zero width or a minimized window.
    if (!w || w->width() == 0 || w->isMinimized())
        return;
    const double dpi = w->logicalDpiY();
    const int leveys = joukkueet::sisaLeveys(w);
    const int korkeus = joukkueet::sisaKorkeus(w);
    int taulunKorkeus = Taulu->gridHeightTwips();
    // The grid takes what is left after 3200 twips of other content, or keeps its height when
    // there is no room. Example: 7215 gives 4015.
    if (korkeus > 3200)
        taulunKorkeus = korkeus - 3200;
    Taulu->setGridHeightTwips(taulunKorkeus);
    // Keeps a 300-twip margin on each side, so 9975 gives 9375, the designed width.
    Taulu->setGeometry(twips::rect(300, 2520 - kTyokalurivi, leveys - 600, taulunKorkeus, dpi));
    const int otsikko = twips::fromPx(lblOtsikko->width(), dpi);
    lblOtsikko->move(twips::toPx((leveys - otsikko) / 2, dpi), lblOtsikko->y());
    const int valinta = twips::fromPx(cboLiigaValinta->width(), dpi);
    // The combo is centred like the title, and its label then follows to the same left edge.
    cboLiigaValinta->move(twips::toPx((leveys - valinta) / 2, dpi), cboLiigaValinta->y());
    lblLiiga->move(cboLiigaValinta->x(), lblLiiga->y());
}

void frmJoukkueTiedot::asetaKomennot(bool paalla)
{
    // Index 0, Sulje, is left alone, so the window can close before a league is chosen.
    m_tbr[1]->setEnabled(paalla);
    m_tbr[2]->setEnabled(paalla);
    mnuHiirimenuUusi->setEnabled(paalla);
    mnuHiirimenuAvaa->setEnabled(paalla);
}

void frmJoukkueTiedot::onLoad()
{
    QWidget* w = widget();
    ui::sijoitaYlos(w, ui::Ruutu::Koko, ui::Leveys::Kehys);
    asettele();
    // With msLiiga empty, the next liigaValittu with any non-empty name differs and runs.
    msLiiga.clear();
    miLiiga = 0;
    asetaKomennot(false);
    m_app.rajalla(
        w,
        [this] {
            // While msLiiga is still empty, LueJoukkueet clears the grid and asks for a league in
            // the status bar.
            LueLiigalista();
            LueJoukkueet();
            const QString oletus = m_app.bas.gsOletusliiga;
            // The stored default is matched as the database compares names. The first match is
            // selected and loaded.
            if (!oletus.isEmpty()) {
                for (int i = 0; i < cboLiigaValinta->count(); ++i) {
                    if (db::namesEqual(cboLiigaValinta->itemText(i), oletus)) {
                        cboLiigaValinta->setCurrentIndex(i);
                        liigaValittu(cboLiigaValinta->itemText(i));
                        break;
                    }
                }
            }
        },
        ui::FailureBox::Refused);
}

void frmJoukkueTiedot::onActivate()
{
    if (pbLueTauluUudelleen) {
        // Cleared first: the re-read may open a team window, whose activation must not loop here.
        pbLueTauluUudelleen = false;
        m_app.rajalla(
            widget(), [this] { LueJoukkueet(); }, ui::FailureBox::Refused);
    }
}

void frmJoukkueTiedot::LueLiigalista()
{
    const QStringList liigat = joukkueet::KaytossaOlevatLiigat(m_app.bas.yhteys());
    // With no league in use, the combo stays empty and only the message is shown.
    if (liigat.isEmpty()) {
        m_app.viestit().tell(Icon::Information, {},
                             QStringLiteral("Yhtään käytössä olevaa liigaa ei löytynyt!") + QStringLiteral("\r\n") +
                                 QStringLiteral("Luo uusi liiga."),
                             widget());
        return;
    }
    cboLiigaValinta->addItems(liigat);
    // Index -1 shows no league as chosen until the user or the default picks one.
    cboLiigaValinta->setCurrentIndex(-1);
}

void frmJoukkueTiedot::liigaValittu(const QString& nimi)
{
    // Choosing the shown league again does nothing, so the grid is not read twice.
    if (nimi == msLiiga)
        return;
    m_app.rajalla(
        widget(),
        [this, &nimi] {
            msLiiga = nimi;
            miLiiga = m_app.bas.HaeLiigaId(msLiiga);
            LueJoukkueet();
        },
        ui::FailureBox::Refused);
    // The commands are enabled only once the window is loaded.
    if (isLoaded())
        asetaKomennot(true);
}

void frmJoukkueTiedot::LueJoukkueet()
{
    // Zero columns and rows drop every earlier cell, width and format.
    Taulu->setColumnCount(0);
    Taulu->setRowCount(0);
    if (msLiiga.isEmpty()) {
        Taulu->setToolTip(QString());
        asetaTila(QStringLiteral("Valitse Liiga."));
        return;
    }
    auto& c = m_app.bas.yhteys();
    const int n = qint16(joukkueet::LaskeJoukkueet(c, miLiiga));
    if (n == 0) {
        m_app.viestit().tell(Icon::None, QStringLiteral("Huom!"),
                             QStringLiteral("Liigassa ei ollut yhtään joukkuetta!"), widget());
        asetaTila(QStringLiteral("0 joukkuetta"));
        Taulu->setToolTip(QString());
        // An empty league opens the new-team window right away.
        AvaaUusiJoukkue(m_app);
        return;
    }
    asetaTila(QStringLiteral("Luetaan joukkueita, odota . . ."));
    // Row 0 is the heading row, so n teams need n+1 rows.
    Taulu->setRows(n + 1);
    Taulu->setCols(13);
    // Zero width hides the identifier columns, but they still hold the values avaaValittu reads.
    Taulu->setColWidthTwips(1, 0);
    Taulu->setColWidthTwips(2, 0);

    const auto rs = joukkueet::LueLiiganJoukkueet(c, miLiiga);
    Taulu->setCurrentRowIndex(0);
    // The numbers run to the count of teams: their column is as wide as the largest needs.
    Taulu->setRowNumberWidthTwips(400, n, Taulu->font());
    // Holds each column's width in twips. Only indices 0 to 12 are used here.
    miSarakeLeveys.fill(0);
    miSarakeLeveys[0] = Taulu->colWidthTwips(0);
    for (int s = 1; s <= 12; ++s) {
        const QString otsikko = QString::fromUtf8(kOtsikot[s]);
        Taulu->setTextMatrix(0, s, otsikko);
        Taulu->setCellBold(0, s, true);
        // A visible heading sets its column to 120 twips a character. Example: Kaupunki has 8
        // characters and starts at 960.
        if (s != 1 && s != 2)
            Taulu->setColWidthTwips(s, 120 * int(otsikko.size()));
        miSarakeLeveys[s] = Taulu->colWidthTwips(s);
    }
    // Redraw stays off while filling, so the grid paints once at the end.
    Taulu->setRedraw(false);
    // Stops at the smaller of the recordset size and the counted n, so a team added between the
    // two reads does not run past the grid's rows.
    for (int r = 1; r <= rs.rows.size() && r <= n; ++r) {
        const auto& rivi = rs.rows[r - 1];
        Taulu->setTextMatrix(r, 0, QString::number(r));
        Taulu->setCellAlignment(r, 0, tasaus(0));
        for (int k = 0; k < 12; ++k) {
            // Value k goes to column k+1. Only column 7 gets naytettava's flag set.
            const QString t = joukkueet::naytettava(rivi.value(k), k == 6);
            Taulu->setTextMatrix(r, k + 1, t);
            if (const Qt::Alignment a = tasaus(k + 1))
                Taulu->setCellAlignment(r, k + 1, a);
            // A column widens to its longest text and never narrows again while it fills.
            if (k >= 2 && int(t.size()) * 100 > miSarakeLeveys[k + 1] && int(t.size()) * 94 > miSarakeLeveys[k + 1]) {
                // Applies only from column 3 on. Example: a 12-character text in a column 960 wide
                // passes both tests (1200 and 1128), so the column becomes 1128.
                miSarakeLeveys[k + 1] = int(t.size()) * 94;
                Taulu->setColWidthTwips(k + 1, miSarakeLeveys[k + 1]);
            }
        }
    }
    // A name shows whole at the cell's font, which the count of its characters alone does not
    // tell; the grid's scroll bar reaches it across the columns.
    Taulu->setColWidthToTextTwips(3, miSarakeLeveys[3]);
    asetaTila(QString::number(n) + QStringLiteral(" joukkuetta"));
    // Setting row 0, the heading, means Avaa opens nothing until a team row is picked.
    Taulu->setCurrentRowIndex(0);
    Taulu->setToolTip(QStringLiteral("Voit avata joukkueen tiedot kaksoisklikkaamalla joukkuetta ") +
                      QStringLiteral("tai valita joukkueen ja painaa työkalurivin 'Avaa' -painiketta"));
    Taulu->setRedraw(true);
}

void frmJoukkueTiedot::avaaValittu()
{
    const int r = Taulu->currentRowIndex();
    // Row 0 is the headings and a negative index means no row; both open nothing.
    if (r <= 0)
        return;
    const qint16 joukkue = qint16(Taulu->textMatrix(r, 1).toInt());
    const qint16 liiga = qint16(Taulu->textMatrix(r, 2).toInt());
    // The selection returns to the heading before opening, so a repeated Avaa needs a new choice.
    Taulu->setCurrentRowIndex(0);
    AvaaJoukkueenMuutos(m_app, joukkue, liiga);
}
