/*
 * A window for viewing, editing, creating and deleting one team's details in a league.
 * createWidget builds the menu, toolbar, league list, labelled boxes, homepage button and logo
 * picture once. onLoad then either sets the window up blank (pbUusi) or reads the team given by
 * piJoukkue_Id and piJoukkuelista_Id, which the opener sets before show. Edits flow through
 * laatikkoMuuttui into AsetaMuutettu, which keeps mbMuutoksia, the save actions and the starred
 * title in step; mbTaytetaan mutes that path while the code fills boxes itself. Saving, stepping
 * to a neighbour team, deleting and closing all check mbMuutoksia and run their database work
 * inside rajalla.
 */
#include "frmJoukkueTietojenMuutos.h"

#include "JoukkueApu.h"
#include "JoukkueenLaatikot.h"
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/Selitteet.h"
#include "platform/ui/Vaistyvat.h"
#include "platform/ui/Sijoitus.h"
#include "JoukkueenLogo.h"
#include "JoukkueetKanta.h"
#include "LiigaIkkunaApu.h"
#include "frmJoukkueTiedot.h"
#include "frmVaihdaNimi.h"

#include "core/SiirryValikko.h"
#include "core/Sovellus.h"
#include "platform/Twips.h"
#include "platform/ui/Captions.h"
#include "platform/ui/FittedButton.h"
#include "platform/ui/Ohjaimet.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

// The frame's designed top of 840 twips counts this toolbar, so the frame is placed at 840 - 630 =
// 210 twips inside the central widget.
constexpr int kTyokalurivi = 630; // toolbar height, twips
// Designed client size; createWidget adds the menu bar height to the height when sizing the
// window.
constexpr int kSisaLeveys = 9405; // inner size as designed, twips
constexpr int kSisaKorkeus = 9400;

// Waits with the hourglass while it lives.
struct Tiimalasi {
    // A null widget leaves every cursor alone. The QPointer lets the destructor skip unsetCursor
    // if the widget was destroyed while the cursor was set.
    explicit Tiimalasi(QWidget* w) : m_w(w)
    {
        if (m_w)
            m_w->setCursor(Qt::WaitCursor);
    }
    ~Tiimalasi()
    {
        if (m_w)
            m_w->unsetCursor();
    }
    QPointer<QWidget> m_w;
};

} // namespace

// The object name given here matches the one set on the widget in createWidget.
frmJoukkueTietojenMuutos::frmJoukkueTietojenMuutos(Sovellus& app)
    : Lomake(app.ikkunat(), QStringLiteral("frmJoukkueTietojenMuutos")),
      m_app(app)
{
}

// Every widget field used by the other methods is created here, so they can only run after this
// has built the window.
QWidget* frmJoukkueTietojenMuutos::createWidget()
{
    auto* w = new joukkueet::Ikkuna(m_app.paaikkunanWidget(), Qt::Window);
    w->setObjectName(QStringLiteral("frmJoukkueTietojenMuutos"));
    w->setWindowTitle(QStringLiteral("Tietojen muutos"));
    const double dpi = w->logicalDpiY();

    QMenu* mnuTiedosto = ikkunaosat::lisaaValikko(w->menuBar(), "mnuTiedosto", "&Tiedosto");
    // All entries go into the Tiedosto menu, and the shortcut is optional.
    auto lisaa = [&](const char* nimi, const char* teksti, const QKeySequence& pika = {}) {
        return ikkunaosat::lisaaValinta(mnuTiedosto, nimi, teksti, pika);
    };
    mnuTiedostoUusi = lisaa("mnuTiedostoUusi", "&Uusi", QKeySequence(Qt::CTRL | Qt::Key_N));
    mnuTiedostoTallenna = lisaa("mnuTiedostoTallenna", "&Tallenna", QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuTiedostoVaihdaNimi = lisaa("mnuTiedostoVaihdaNimi", "V&aihda joukkueen nimi");
    mnuTiedostoVaihdaLogo = lisaa("mnuTiedostoVaihdaLogo", "&Vaihda joukkueen logo");
    mnuTiedostoPalautaLogo = lisaa("mnuTiedostoPalautaLogo", "&Palauta oletuslogo");
    mnuTiedostoSulje = lisaa("mnuTiedostoSulje", "&Sulje");
    // Uusi opens a separate blank window instead of clearing this one.
    connect(mnuTiedostoUusi, &QAction::triggered, this, [this] { AvaaUusiJoukkue(m_app); });
    connect(mnuTiedostoTallenna, &QAction::triggered, this, [this] { TallennaJoukkue(); });
    connect(mnuTiedostoVaihdaNimi, &QAction::triggered, this, [this] { VaihdaNimi(); });
    connect(mnuTiedostoVaihdaLogo, &QAction::triggered, this, [this] { ValitseLogo(); });
    connect(mnuTiedostoPalautaLogo, &QAction::triggered, this, [this] { PalautaOletuslogo(); });
    connect(mnuTiedostoSulje, &QAction::triggered, this, [this] { close(); });
    lisaaSiirryValikko(w->menuBar(), this, m_app);

    QToolBar* tb = joukkueet::lisaaTyokalurivi(w, kTyokalurivi);
    // The order of these entries fixes the m_tbr indexes used elsewhere: 0 Sulje, 1 Uusi, 2
    // Tallenna, 3 Edellinen, 4 Seuraava, 5 Poista. The trailing spaces pad the captions.
    m_tbr = ikkunaosat::lisaaNapit(tb,
                                   {
                                       {"  Sulje          ", "Sulkee ikkunan"},
                                       {"Uusi      ", "Luo uuden joukkueen"},
                                       {"Tallenna ", "Tallentaa tekemäsi muutokset"},
                                       {"Edellinen ", "Avaa edellisen joukkueen tiedot"},
                                       {"Seuraava ", "Avaa seuraavan joukkueen tiedot"},
                                       {"Poista     ", "Poistaa ruudulla olevan joukkueen"},
                                   });
    connect(m_tbr[0], &QAction::triggered, this, [this] { close(); });
    connect(m_tbr[1], &QAction::triggered, this, [this] { AvaaUusiJoukkue(m_app); });
    connect(m_tbr[2], &QAction::triggered, this, [this] { TallennaJoukkue(); });
    // Edellinen passes 1 and Seuraava passes 0. SiirryJoukkueeseen turns iSuunta == 1 into the
    // direction flag for Siirtyma.
    connect(m_tbr[3], &QAction::triggered, this, [this] { SiirryJoukkueeseen(1); });
    connect(m_tbr[4], &QAction::triggered, this, [this] { SiirryJoukkueeseen(0); });
    connect(m_tbr[5], &QAction::triggered, this, [this] { PoistaJoukkueLiigasta(); });

    auto* keski = new QWidget(w);
    keski->setObjectName(QStringLiteral("keski"));
    w->setCentralWidget(keski);
    fraTiedot = new QGroupBox(keski);
    fraTiedot->setObjectName(QStringLiteral("fraTiedot"));
    // The y coordinate is 840 - 630 = 210 twips, the designed position moved up by the toolbar.
    fraTiedot->setGeometry(twips::rect(240, 840 - kTyokalurivi, 9015, 8055, dpi));

    lblOtsikko = new ui::NameLabel(QStringLiteral("Joukkueen tiedot"), fraTiedot);
    lblOtsikko->setObjectName(QStringLiteral("lblOtsikko"));
    QFont otsikko(QStringLiteral("Arial"));
    otsikko.setPointSizeF(20.25);
    otsikko.setBold(true);
    otsikko.setUnderline(true);
    lblOtsikko->setFont(otsikko);
    // Only y is fixed here. keskitaOtsikko sets x once the frame has its real width.
    lblOtsikko->move(0, twips::toPx(240, dpi));
    lblOtsikko->adjustSize();

    QFont kirjain(QStringLiteral("Arial"));
    kirjain.setPointSizeF(9.75);
    kirjain.setBold(true);

    // laatikko is the index into textbox, or -1 for the league list. leveys is the width in twips
    // and pituus the maximum text length.
    struct Rivi {
        int y;
        const char* nimi;
        const char* teksti;
        int laatikko; // -1: the league list
        int leveys;
        int pituus;
    };
    // Box indexes do not follow row order. The E-mail row uses box 9 and the WWW row, below it,
    // uses box 8, which the code elsewhere reads as the homepage.
    const Rivi rivit[] = {
        {1320, "lblLiiga", "Liiga:", -1, 1935, 0},
        {1920, "lblJoukkueenNimi", "Joukkueen nimi:", 0, 1935, 50},
        {2520, "lblKaupunki", "Kaupunki:", 1, 1935, 20},
        {3120, "lblPerVuosi", "Perustamisvuosi:", 2, 855, 4},
        {3720, "lblKotihalli", "Kotihalli:", 3, 3135, 40},
        {4320, "lblKapasiteetti", "Kapasiteetti:", 4, 855, 6},
        {4920, "lblValmentaja", "Valmentaja(t):", 5, 6255, 120},
        {5520, "lblOsoite", "Osoite:", 6, 5055, 50},
        {6120, "lblPuh", "Puhelin:", 7, 1935, 50},
        {6720, "lblEmail", "E-Mail:", 9, 3615, 50},
        {7320, "lblwww_osoite", "WWW-Osoite:", 8, 3615, 50},
    };
    // Sized to kLaatikoita and filled with nulls. The loop then stores each row's box at its
    // laatikko index.
    textbox = QVector<QLineEdit*>(joukkueet::kLaatikoita, nullptr);
    for (const Rivi& r : rivit) {
        auto* l = new QLabel(QString::fromUtf8(r.teksti), fraTiedot);
        l->setObjectName(QString::fromLatin1(r.nimi));
        l->setFont(kirjain);
        l->adjustSize();
        l->move(twips::toPx(240, dpi), twips::toPx(r.y, dpi));
        l->setFixedHeight(twips::toPx(375, dpi));
        // The league row gets a combo box instead of a text box, so it never occupies a textbox
        // slot.
        if (r.laatikko < 0) {
            cboLiiganNimi = new QComboBox(fraTiedot);
            cboLiiganNimi->setObjectName(QStringLiteral("cboLiiganNimi"));
            cboLiiganNimi->setFont(kirjain);
            cboLiiganNimi->setEditable(false);
            cboLiiganNimi->setGeometry(twips::rect(2160, r.y, r.leveys, 375, dpi));
            // QComboBox::activated fires only on a user choice. The setCurrentIndex calls in
            // TaytaLiigaValinta therefore never mark the window changed.
            connect(cboLiiganNimi, &QComboBox::activated, this, [this](int i) { liigaValittu(i); });
            joukkueet::tapahtumat(cboLiiganNimi)->fokus = [this] {
                asetaTila(QStringLiteral("Liiga, jossa joukkue pelaa."));
            };
            ikkunaosat::nimeaa(l, cboLiiganNimi);
            continue;
        }
        const int i = r.laatikko;
        auto* b = new QLineEdit(fraTiedot);
        b->setObjectName(QStringLiteral("textbox_%1").arg(i));
        b->setFont(kirjain);
        b->setMaxLength(r.pituus);
        b->setGeometry(twips::rect(2160, r.y, r.leveys, 375, dpi));
        textbox[i] = b;
        ikkunaosat::nimeaa(l, b);
        // textChanged also fires for programmatic setText. This is why laatikkoMuuttui checks
        // mbTaytetaan first.
        connect(b, &QLineEdit::textChanged, this, [this, i] { laatikkoMuuttui(i); });
        auto* t = joukkueet::tapahtumat(b);
        t->fokus = [this, b, i] {
            // The select-all is queued to the event loop so it runs after the focus change has
            // been fully handled.
            QTimer::singleShot(0, b, [b] { b->selectAll(); });
            asetaTila(QString::fromUtf8(joukkueet::kTilat[i]));
        };
        // Box 2 (founding year) and box 4 (capacity) are tagged KOKONAISLUKU and get the key
        // handler nielaiseEiNumero.
        if (i == 2 || i == 4) {
            b->setProperty("Tag", QStringLiteral("KOKONAISLUKU"));
            t->nappain = joukkueet::nielaiseEiNumero;
        }
    }
    QWidget::setTabOrder(cboLiiganNimi, textbox[0]);
    // The tab order is 0, 1, 2, …, 7, then 9, then 8. This follows the screen, where the E-mail
    // row (box 9) sits above the WWW row (box 8).
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 9})
        QWidget::setTabOrder(textbox[i], textbox[i == 7 ? 9 : (i == 9 ? 8 : i + 1)]);

    // A longer team name makes the caption wider than the button: the button shows its start.
    cmdSiirry = new FittedButton(QStringLiteral("Siirry"), fraTiedot);
    cmdSiirry->setObjectName(QStringLiteral("cmdSiirry"));
    cmdSiirry->setFont(kirjain);
    cmdSiirry->setGeometry(twips::rect(6120, 7320, 2535, 375, dpi));
    // The handler returns at once when no homepage is known.
    connect(cmdSiirry, &QPushButton::clicked, this, [this] { AvaaKotisivu(); });
    joukkueet::tapahtumat(cmdSiirry)->fokus = [this] {
        // The status hint appears only when a homepage text exists.
        if (!msKotisivu.isEmpty())
            asetaTila(QStringLiteral("Tästä painamalla voit siirtyä joukkueen ") +
                      QStringLiteral("kotisivulle (internet)"));
    };

    imgJoukkueenLogo = new QLabel(fraTiedot);
    imgJoukkueenLogo->setObjectName(QStringLiteral("imgJoukkueenLogo"));
    imgJoukkueenLogo->setGeometry(twips::rect(6240, 1320, 2415, 1815, dpi));
    imgJoukkueenLogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    joukkueet::tapahtumat(imgJoukkueenLogo)->klikkaus = [this] {
        // The choice runs only after the click event returns. isLoaded is checked at that point,
        // so a window unloaded in between opens no file dialog.
        QTimer::singleShot(0, this, [this] {
            if (isLoaded())
                ValitseLogo();
        });
    };

    // Two lines high: the caption of a team that has forbidden its logo runs onto the second.
    cmdAnnaLogo = new liigat::WrappingButton(QStringLiteral("Lisää joukkueen logo"), fraTiedot);
    cmdAnnaLogo->setObjectName(QStringLiteral("cmdAnnaLogo"));
    QFont logo(QStringLiteral("Arial"));
    logo.setPointSizeF(9.75);
    cmdAnnaLogo->setFont(logo);
    cmdAnnaLogo->setGeometry(twips::rect(6435, 1560, 2055, 615, dpi));
    cmdAnnaLogo->setToolTip(QStringLiteral("Sopiva kuvan koko on 50 x 50 pikseliä"));
    // The button stays hidden until AlustaIkkuna (new team) or PaivitaLogo shows it.
    cmdAnnaLogo->setVisible(false);
    connect(cmdAnnaLogo, &QPushButton::clicked, this, [this] { ValitseLogo(); });

    // Records the frame together with the 1320-twip line, the top of the first row. mitoitaOtsikko
    // later measures against ylin() and moves content with siirra.
    m_otsikonAlla.kirjaa(fraTiedot, twips::toPx(1320, dpi));

    ikkunaosat::lisaaTilarivi(w);
    // The window size is the designed inner size plus the menu bar height.
    w->resize(twips::toPx(kSisaLeveys, dpi), twips::toPx(kSisaKorkeus, dpi) + joukkueet::valikonKorkeus(w));
    // Every resize re-runs asettele, so the frame and the centred heading follow the window.
    w->koonMuutos = [this] { asettele(); };
    return w;
}

// Returns the raw text without trimming. i must be an index that the row table filled.
QString frmJoukkueTietojenMuutos::teksti(int i) const
{
    return textbox[i]->text();
}

template <class F> bool frmJoukkueTietojenMuutos::rajalla(F&& runko)
{
    // Runs runko through the application with this window as parent and FailureBox::Refused.
    // PoistaJoukkueLiigasta treats a false result as a failed body.
    return m_app.rajalla(widget(), std::forward<F>(runko), ui::FailureBox::Refused);
}

// AlustaIkkuna must run before NaytaJoukkue, because for a new team it zeroes the ids. asettele
// runs outside rajalla, so the layout happens even when loading failed.
void frmJoukkueTietojenMuutos::onLoad()
{
    rajalla([this] {
        AlustaIkkuna();
        TaytaLiigaValinta();
        // A new team has no row to read, so the boxes stay empty.
        if (!pbUusi)
            NaytaJoukkue();
    });
    asettele();
}

void frmJoukkueTietojenMuutos::onActivate()
{
    // Each activation re-reads the previous and next team names from the database.
    rajalla([this] { PaivitaNaapurit(); });
}

void frmJoukkueTietojenMuutos::asettele()
{
    auto* w = static_cast<QMainWindow*>(widget());
    // Returns early while there is no widget, or while its width is still zero before the window
    // is first shown.
    if (!w || w->width() == 0)
        return;
    const double dpi = w->logicalDpiY();
    const int sisaLeveys = joukkueet::sisaLeveys(w);
    const int sisaKorkeus = joukkueet::sisaKorkeus(w);
    int korkeus = twips::fromPx(fraTiedot->height(), dpi);
    // The height is recomputed only when the inner height exceeds 1350 twips. Example: inner 9400,
    // status bar 300 twips gives 9400 - 300 - 1000 = 8100 twips. Otherwise the current height
    // stays.
    if (sisaKorkeus > 1350)
        korkeus = sisaKorkeus - twips::fromPx(w->statusBar()->sizeHint().height(), dpi) - 1000;
    // Subtracting 480 twips leaves a 240-twip margin on each side, matching the frame's x of 240.
    fraTiedot->resize(twips::toPx(sisaLeveys - 480, dpi), twips::toPx(korkeus, dpi));
    keskitaOtsikko();
}

void frmJoukkueTietojenMuutos::keskitaOtsikko()
{
    mitoitaOtsikko();
    // Only x changes. Example: a 600 px frame and a 200 px heading put the heading at x = 200.
    lblOtsikko->move((fraTiedot->width() - lblOtsikko->width()) / 2, lblOtsikko->y());
}

// A name wider than the frame breaks into lines within the frame's edges. The design leaves room
// under the heading for about two lines; a third and more move everything under it down, and the frame
// and the window grow by as much.
void frmJoukkueTietojenMuutos::mitoitaOtsikko()
{
    // The margin is 120 twips, kept on both sides of the heading and under it.
    const int reuna = twips::toPx(120, fraTiedot->logicalDpiY());
    ui::mitoitaNimi(lblOtsikko, fraTiedot->width() - 2 * reuna);
    // lisa is how far the heading's bottom plus margin reaches past the top of the content below.
    // Example: bottom 140, margin 8, ylin 130 gives 18. A negative value means the heading fits,
    // and it is clamped to 0.
    const int lisa = lblOtsikko->y() + lblOtsikko->height() + reuna - m_otsikonAlla.ylin();
    // siirra returns how far the content actually moved. Zero means the frame and window keep
    // their size.
    const int muutos = m_otsikonAlla.siirra(std::max(0, lisa));
    if (muutos == 0)
        return;
    fraTiedot->resize(fraTiedot->width(), fraTiedot->height() + muutos);
    // The window grows by the same amount as the frame, so the frame's lower content stays
    // visible.
    widget()->resize(widget()->width(), widget()->height() + muutos);
}

void frmJoukkueTietojenMuutos::AlustaIkkuna()
{
    QWidget* w = widget();
    // Positions the window before the new and existing cases set their controls.
    ui::sijoitaYlos(w, ui::Ruutu::Koko, ui::Leveys::Kehys);
    // For a new team the name box becomes editable with a white background. Poista, Seuraava,
    // Edellinen and Uusi (indexes 5, 4, 3, 1) and four menu items are disabled. The ids and names
    // are cleared, and the league list is opened for choosing.
    if (pbUusi) {
        cmdSiirry->setEnabled(false);
        w->setWindowTitle(QStringLiteral("[Uusi]"));
        textbox[0]->setReadOnly(false);
        asetaTaustavari(textbox[0], m_app.bas.gsTaustaValkoinen);
        cmdAnnaLogo->setVisible(true);
        for (int i : {5, 4, 3, 1})
            m_tbr[i]->setEnabled(false);
        for (QAction* a : {mnuTiedostoPalautaLogo, mnuTiedostoUusi, mnuTiedostoVaihdaLogo, mnuTiedostoVaihdaNimi})
            a->setEnabled(false);
        piJoukkue_Id = 0;
        piJoukkuelista_Id = 0;
        msJoukkueenNimi.clear();
        msLiiganNimi.clear();
        cboLiiganNimi->setEnabled(true);
    } else {
        // An existing team's name is read-only with a yellow background; renaming goes through
        // VaihdaNimi. Edellinen and Seuraava are not enabled here; PaivitaNaapurit sets them.
        textbox[0]->setReadOnly(true);
        asetaTaustavari(textbox[0], m_app.bas.gsTaustaKeltainen);
        m_tbr[5]->setEnabled(true);
        m_tbr[1]->setEnabled(true);
        for (QAction* a : {mnuTiedostoPalautaLogo, mnuTiedostoUusi, mnuTiedostoVaihdaLogo, mnuTiedostoVaihdaNimi})
            a->setEnabled(true);
        // A team keeps its league: its statistics row and matches belong to it.
        cboLiiganNimi->setEnabled(false);
    }
    // Called last, so both cases start with the save actions disabled.
    AsetaMuutettu(false);
}

void frmJoukkueTietojenMuutos::TaytaLiigaValinta()
{
    cboLiiganNimi->clear();
    // Lists only the leagues that KaytossaOlevatLiigat returns.
    cboLiiganNimi->addItems(joukkueet::KaytossaOlevatLiigat(m_app.bas.yhteys()));
    msLiiganNimi = m_app.bas.HaeLiiganNimi(piJoukkuelista_Id);
    // An empty league name, or one that findText cannot find, leaves the list with no selection
    // (index -1).
    cboLiiganNimi->setCurrentIndex(msLiiganNimi.isEmpty() ? -1
                                                          : cboLiiganNimi->findText(msLiiganNimi, Qt::MatchExactly));
}

void frmJoukkueTietojenMuutos::liigaValittu(int index)
{
    const QString t = cboLiiganNimi->itemText(index);
    // Choosing the league that is already selected does not mark the window changed.
    if (t == msLiiganNimi)
        return;
    msLiiganNimi = t;
    AsetaMuutettu(true);
}

void frmJoukkueTietojenMuutos::NaytaJoukkue()
{
    const auto rivi = joukkueet::LueJoukkue(m_app.bas.yhteys(), piJoukkue_Id, piJoukkuelista_Id);
    // When no row comes back, only the message is shown; boxes, title and ids stay as they were.
    if (!rivi) {
        m_app.viestit().tell(Icon::Information, {}, QStringLiteral("Kyseinen liiga on poistettu."), widget());
        return;
    }
    const QVector<QVariant>& r = *rivi;
    // mbTaytetaan wraps the filling, so each setText's textChanged does not mark the window
    // changed.
    mbTaytetaan = true;
    for (int i = 0; i < joukkueet::kLaatikoita; ++i)
        textbox[i]->setText(joukkueet::naytettava(r[i], i == joukkueet::Kapasiteetti));
    mbTaytetaan = false;
    // The raw year and capacity values are kept and later passed to luvuksi when saving.
    m_vuosi = r[joukkueet::PerustamisVuosi];
    m_kapasiteetti = r[joukkueet::Kapasiteetti];
    msLogo = r[joukkueet::Logo].toString();
    msJoukkueenNimi = teksti(0);
    msKotisivu = teksti(8);
    cmdSiirry->setCaption(QStringLiteral("Siirry ") + msJoukkueenNimi + QStringLiteral(":n kotisivulle"));
    cmdSiirry->setEnabled(!msKotisivu.isEmpty());
    // miRivinLiiga remembers the league of the loaded row. PaivitaJoukkue uses it with
    // piJoukkue_Id to find the row.
    miRivinLiiga = piJoukkuelista_Id;
    widget()->setWindowTitle(
        ui::windowTitleOf(QStringLiteral("Tietojen muutos (") + msJoukkueenNimi + QStringLiteral(")")));
    lblOtsikko->setText(msJoukkueenNimi);
    keskitaOtsikko();
    PaivitaLogo();
    PaivitaNaapurit();
    asetaTila(QStringLiteral("Valmis."));
}

void frmJoukkueTietojenMuutos::PaivitaNaapurit()
{
    // Does nothing before load.
    if (!isLoaded())
        return;
    const qint16 id = m_app.bas.HaeJoukkueId(msJoukkueenNimi, piJoukkuelista_Id);
    // An id of 0 means the name has no row in this league, for example a new unsaved team. The
    // toolbar then stays as it was.
    if (id == 0)
        return;
    const auto n = joukkueet::HaeNaapurit(m_app.bas.yhteys(), piJoukkuelista_Id, id);
    // An empty name clears the caption and tooltip and disables the action. Other names are padded
    // to 10 characters, so a 4-letter name gets six trailing spaces.
    auto aseta = [](QAction* a, const QString& nimi, const QString& vihje) {
        const QString t = ui::captionOf(nimi.leftJustified(10, QLatin1Char(' ')));
        a->setText(nimi.isEmpty() ? QString() : t);
        a->setIconText(nimi.isEmpty() ? QString() : t);
        a->setToolTip(nimi.isEmpty() ? QString() : vihje);
        a->setEnabled(!nimi.isEmpty());
    };
    aseta(m_tbr[4], n.seuraava, QStringLiteral("Avaa seuraavan joukkueen (") + n.seuraava + QStringLiteral(") tiedot"));
    // The neighbour names are kept so PoistaJoukkueLiigasta can pick the team to show after a
    // delete.
    msSeuraava = n.seuraava;
    aseta(m_tbr[3], n.edellinen,
          QStringLiteral("Avaa edellisen joukkueen (") + n.edellinen + QStringLiteral(") tiedot"));
    msEdellinen = n.edellinen;
    // Called after the captions have changed width, with the toolbar looked up by the object name
    // tbr.
    ui::levennaTyokaluriville(widget(), widget()->findChild<QToolBar*>(QStringLiteral("tbr")));
}

void frmJoukkueTietojenMuutos::AsetaMuutettu(bool bMuutettu)
{
    // Before load nothing is set, not even mbMuutoksia.
    if (!isLoaded())
        return;
    mnuTiedostoTallenna->setEnabled(bMuutettu);
    m_tbr[2]->setEnabled(bMuutettu);
    // A changed window gets a leading asterisk. When changes are cleared for a new team, the title
    // set by AlustaIkkuna stays.
    if (bMuutettu)
        widget()->setWindowTitle(
            pbUusi ? QStringLiteral("*[Uusi]")
                   : ui::windowTitleOf(QStringLiteral("*Tietojen muutos (") + msJoukkueenNimi + QStringLiteral(")")));
    else if (!pbUusi)
        widget()->setWindowTitle(
            ui::windowTitleOf(QStringLiteral("Tietojen muutos (") + msJoukkueenNimi + QStringLiteral(")")));
    // SiirryJoukkueeseen, VaihdaNimi, PoistaJoukkueLiigasta and onQueryUnload read this flag.
    mbMuutoksia = bMuutettu;
}

void frmJoukkueTietojenMuutos::laatikkoMuuttui(int i)
{
    // Fills done by the code itself are ignored here.
    if (mbTaytetaan)
        return;
    // The name box keeps a trimmed copy in msJoukkueenNimi, which is the value the save and the
    // duplicate check use.
    if (i == 0)
        msJoukkueenNimi = teksti(0).trimmed();
    if (i == 8) {
        msKotisivu = teksti(8).trimmed();
        if (!msKotisivu.isEmpty()) {
            // For a new team Siirry stays disabled, as AlustaIkkuna left it.
            if (!pbUusi)
                cmdSiirry->setEnabled(true);
            imgJoukkueenLogo->setToolTip(QStringLiteral("Siirry joukkueen kotisivulle"));
        } else {
            cmdSiirry->setEnabled(false);
            imgJoukkueenLogo->setToolTip(QString());
        }
    }
    AsetaMuutettu(true);
}

bool frmJoukkueTietojenMuutos::JoukkueOnJoOlemassa()
{
    // Only new teams are checked, since an existing team's name box is read-only.
    if (!pbUusi)
        return false;
    const qint16 liiga = m_app.bas.HaeLiigaId(msLiiganNimi);
    // The lookup is limited to the chosen league, so the same name in another league passes.
    return joukkueet::NimiOnKaytossa(m_app.bas.yhteys(), liiga, msJoukkueenNimi);
}

bool frmJoukkueTietojenMuutos::TarkistaTiedot()
{
    // Shows the message, focuses the given widget (selecting its text if it is a line edit) and
    // yields false, so each check ends the validation.
    auto hylkaa = [this](const char* viesti, const char* otsikko, QWidget* kohde) {
        m_app.viestit().tell(Icon::None, QString::fromUtf8(otsikko), QString::fromUtf8(viesti), widget());
        if (kohde) {
            kohde->setFocus();
            if (auto* b = qobject_cast<QLineEdit*>(kohde))
                b->selectAll();
        }
        return false;
    };
    // The checks run in order: league, name, city (box 1), founding year (box 2), duplicate. The
    // first failure stops.
    if (msLiiganNimi.trimmed().isEmpty())
        return hylkaa("Sinun on valittava liiga, jossa uusi joukkue pelaa.", "Liiga puuttuu", cboLiiganNimi);
    if (msJoukkueenNimi.trimmed().isEmpty())
        return hylkaa("Anna joukkueen nimi.", "Joukkueen nimi puuttuu.", textbox[0]);
    if (teksti(1).trimmed().isEmpty())
        return hylkaa("Anna liigan kotikaupunki.", "Kotikaupunki puuttuu.", textbox[1]);
    if (teksti(2).trimmed().isEmpty())
        return hylkaa("Anna liigan perustamisvuosi.", "Perustamisvuosi puuttuu.", textbox[2]);
    if (JoukkueOnJoOlemassa()) {
        // The duplicate case passes no widget, so the name box gets focus without its text being
        // selected.
        hylkaa("Samassa liigassa ei voi olla kahta samannimistä joukkuetta.", "Joukkue on jo olemassa.", nullptr);
        textbox[0]->setFocus();
        return false;
    }
    return true;
}

bool frmJoukkueTietojenMuutos::TallennaJoukkue()
{
    // Set only on the body's last step, so a failed check, a deleted league or a throw all return
    // false.
    bool tallennettu = false;
    rajalla([this, &tallennettu] {
        // A failed save ends the filling before its box shows.
        const ui::OnThrow taytettyLoppuu([this] { mbTaytetaan = false; });
        if (!TarkistaTiedot())
            return;
        // Keeps the setText on box 4 below, and the refills after saving, from marking the window
        // changed.
        mbTaytetaan = true;
        const qint16 lid = m_app.bas.HaeLiigaId(msLiiganNimi);
        // A league id of 0 means the league is gone. mbLiigaPoistettu lets onQueryUnload close the
        // window without asking. close is skipped when onQueryUnload is already closing the window
        // (m_suljetaan).
        if (lid == 0) {
            mbTaytetaan = false;
            m_app.viestit().tell(Icon::Information, {}, QStringLiteral("Liiga joukkueineen on poistettu"), widget());
            mbLiigaPoistettu = true;
            if (!m_suljetaan)
                close();
            return;
        }
        // An empty capacity is saved, and shown, as 0.
        if (teksti(4).isEmpty())
            textbox[4]->setText(QStringLiteral("0"));
        // Sized up to Logo and indexed by the column constants.
        joukkueet::Arvot a(joukkueet::Logo + 1);
        a[joukkueet::Joukkue] = msJoukkueenNimi;
        a[joukkueet::Kaupunki] = teksti(1);
        // The year and capacity text are converted by luvuksi, which also gets the last loaded or
        // saved value.
        a[joukkueet::PerustamisVuosi] = joukkueet::luvuksi(teksti(2), m_vuosi);
        a[joukkueet::Kotihalli] = teksti(3);
        a[joukkueet::Kapasiteetti] = joukkueet::luvuksi(teksti(4), m_kapasiteetti);
        a[joukkueet::Valmentaja] = teksti(5);
        a[joukkueet::Osoite] = teksti(6);
        a[joukkueet::Puh] = teksti(7);
        a[joukkueet::Www] = msKotisivu;
        a[joukkueet::Email] = teksti(9);
        a[joukkueet::Logo] = msLogo;
        qint16 uusiId = 0;
        // A new team is inserted into the chosen league and its new id is returned. An existing
        // team is updated by piJoukkue_Id and miRivinLiiga.
        if (pbUusi)
            uusiId = joukkueet::LisaaJoukkue(m_app.bas.yhteys(), lid, a);
        else
            joukkueet::PaivitaJoukkue(m_app.bas.yhteys(), piJoukkue_Id, miRivinLiiga, a);
        // Stored so the next save hands the just-saved values to luvuksi.
        m_vuosi = a[joukkueet::PerustamisVuosi];
        m_kapasiteetti = a[joukkueet::Kapasiteetti];
        asetaTila(QStringLiteral("Tallennettu."));
        // The new team takes its league and id, so from here on the window treats it as an
        // existing team.
        if (pbUusi) {
            piJoukkuelista_Id = lid;
            piJoukkue_Id = uusiId;
            PaivitaNaapurit();
            lblOtsikko->setText(msJoukkueenNimi);
            asettele();
        }
        // pbUusi is cleared before AsetaMuutettu and AlustaIkkuna, so both give the existing-team
        // title and controls.
        pbUusi = false;
        AsetaMuutettu(false);
        // Flags the team list window to re-read its table.
        m_app.lomake<frmJoukkueTiedot>().pbLueTauluUudelleen = true;
        mbTaytetaan = false;
        AlustaIkkuna();
        miRivinLiiga = lid;
        tallennettu = true;
    });
    return tallennettu;
}

void frmJoukkueTietojenMuutos::SiirryJoukkueeseen(int iSuunta)
{
    rajalla([this, iSuunta] {
        // Yes saves first and stops if the save fails. No drops the edits. The isLoaded check
        // stops the move if the save closed the window, which happens when the league was deleted.
        if (mbMuutoksia) {
            const Answer v =
                m_app.viestit().show(Icon::Warning, QStringLiteral("Huom!"),
                                     QStringLiteral("Et ole tallettanut tekemiäsi muutoksia!") +
                                         QStringLiteral("\r\n") + QStringLiteral("Haluatko tallettaa muutokset"),
                                     Buttons::YesNo, std::nullopt, widget());
            if (v == Answer::Yes && !TallennaJoukkue())
                return;
            if (!isLoaded())
                return;
            AsetaMuutettu(false);
        }
        // With no target, msJoukkueenNimi and the ids stay as they were, so NaytaJoukkue re-shows
        // the same team.
        if (const auto kohde = joukkueet::Siirtyma(m_app.bas.yhteys(), piJoukkuelista_Id, msJoukkueenNimi, iSuunta == 1,
                                                   mbPoistetaan)) {
            msJoukkueenNimi = *kohde;
            piJoukkue_Id = m_app.bas.HaeJoukkueId(msJoukkueenNimi, piJoukkuelista_Id);
        }
        NaytaJoukkue();
    });
}

void frmJoukkueTietojenMuutos::PoistaJoukkueLiigasta()
{
    // The two confirmations below both go through this message service.
    auto& m = m_app.viestit();
    // Used by both cancels: it reports the cancel in the status bar and clears mbPoistetaan.
    auto peruttu = [this] {
        asetaTila(QStringLiteral("Joukkueen poisto peruutettu."));
        mbPoistetaan = false;
    };
    // The name is copied because msJoukkueenNimi is replaced by a neighbour's name after the
    // delete.
    const QString nimi = msJoukkueenNimi;
    const QString kysymys = QStringLiteral("Olet poistamassa joukkuetta '") + nimi + QStringLiteral("'.") +
        QStringLiteral("\r\n\r\n") + QStringLiteral("Joukkueen poistaminen liigasta poistaa myös kaikki ") +
        QStringLiteral("\r\n") + QStringLiteral("joukkueen pelaamat ottelut ja joukkueen tilastotiedot.") +
        QStringLiteral("\r\n\r\n") + QStringLiteral("Haluatko varmasti poistaa?") + QStringLiteral("\r\n");
    if (m.show(Icon::Warning, QStringLiteral("Joukkueen poisto liigasta"), kysymys, Buttons::YesNo, std::nullopt,
               widget()) != Answer::Yes)
        return peruttu();
    if (m.show(Icon::Warning, QStringLiteral("Joukkueen tuhoaminen"), QStringLiteral("Oletko aivan varma?"),
               Buttons::YesNo, std::nullopt, widget()) != Answer::Yes)
        return peruttu();
    // Only a confirmed delete drops the edits; a failed one gives them back.
    const bool olivatMuutokset = mbMuutoksia;
    // Cleared before deleting, so SiirryJoukkueeseen and close below do not ask to save.
    AsetaMuutettu(false);
    const bool poistettu = rajalla([this, &nimi] {
        const ui::OnThrow poistoLoppuu([this] { mbPoistetaan = false; });
        // Refreshes msSeuraava and msEdellinen for the team about to be deleted, before its row
        // disappears.
        PaivitaNaapurit();
        {
            asetaTila(QStringLiteral("Poistetaan joukkuetta, odota. . ."));
            // The block scope returns the cursor as soon as the delete call ends, even if it
            // throws.
            Tiimalasi odota(widget());
            joukkueet::PoistaJoukkue(m_app.bas.yhteys(), piJoukkue_Id, piJoukkuelista_Id, m_app.bas.pisteet());
        }
        asetaTila(QStringLiteral("Joukkue '") + nimi + QStringLiteral("' poistettu."));
        m_app.lomake<frmJoukkueTiedot>().pbLueTauluUudelleen = true;
        mbPoistetaan = true;
        // The next team is preferred, then the previous one. SiirryJoukkueeseen runs with
        // mbPoistetaan set and the neighbour's name in msJoukkueenNimi.
        if (!msSeuraava.isEmpty()) {
            msJoukkueenNimi = msSeuraava;
            SiirryJoukkueeseen(0);
        } else if (!msEdellinen.isEmpty()) {
            msJoukkueenNimi = msEdellinen;
            SiirryJoukkueeseen(1);
        } else {
            // With no other team in the league the window closes. The flag is cleared first
            // because this path returns early.
            AsetaMuutettu(false);
            mbPoistetaan = false;
            close();
            return;
        }
        mbPoistetaan = false;
    });
    // Restores the starred state only when the delete failed and there were edits before it.
    if (!poistettu && isLoaded() && olivatMuutokset)
        AsetaMuutettu(true);
}

bool frmJoukkueTietojenMuutos::onQueryUnload()
{
    // The window closes without asking while the program is shutting down, after its league was
    // found deleted, or when nothing is unsaved.
    if (m_app.gbOhjelmaSulkeutuu || mbLiigaPoistettu || !mbMuutoksia)
        return true;
    const Answer v = m_app.viestit().show(Icon::Warning, QStringLiteral("Huom!"),
                                          QStringLiteral("Et ole tallettanut tekemiäsi muutoksia!") +
                                              QStringLiteral("\r\n") + QStringLiteral("Haluatko tallettaa muutokset"),
                                          Buttons::YesNoCancel, std::nullopt, widget());
    // No closes without saving. Cancel, or any other answer, keeps the window open.
    if (v == Answer::No)
        return true;
    if (v != Answer::Yes)
        return false;
    // m_suljetaan tells TallennaJoukkue not to call close itself while this close is in progress.
    m_suljetaan = true;
    const bool tallennettu = TallennaJoukkue();
    m_suljetaan = false;
    // A save that found the league deleted still lets the window close.
    return tallennettu || mbLiigaPoistettu;
}

void frmJoukkueTietojenMuutos::PaivitaLogo()
{
    // The result state is one of three cases: the logo is forbidden, the file exists, or neither.
    const auto t = joukkueet::HaeJoukkueenLogo(msJoukkueenNimi, msLogo, m_app.bas.gsOhjelmanKansio);
    // A forbidden logo hides the picture, shows the disabled button with the notice, and disables
    // both logo menu items.
    if (t.tila == joukkueet::LogonTila::Kielletty) {
        cmdAnnaLogo->setVisible(true);
        cmdAnnaLogo->setEnabled(false);
        cmdAnnaLogo->setText(QStringLiteral("Joukkue on kieltänyt logonsa käytön"));
        imgJoukkueenLogo->setVisible(false);
        mnuTiedostoPalautaLogo->setEnabled(false);
        mnuTiedostoVaihdaLogo->setEnabled(false);
        return;
    }
    cmdAnnaLogo->setEnabled(true);
    cmdAnnaLogo->setText(QStringLiteral("Lisää joukkueen logo"));
    imgJoukkueenLogo->setVisible(true);
    mnuTiedostoPalautaLogo->setEnabled(true);
    mnuTiedostoVaihdaLogo->setEnabled(true);
    // A file that exists is shown and the add button hidden. Otherwise the picture is cleared, the
    // add button shown, and the restore item disabled.
    if (t.tila == joukkueet::LogonTila::Olemassa) {
        // A file that is no picture shows nothing.
        imgJoukkueenLogo->setPixmap(QPixmap(t.polku));
        cmdAnnaLogo->setVisible(false);
        mnuTiedostoPalautaLogo->setEnabled(true);
    } else {
        imgJoukkueenLogo->clear();
        cmdAnnaLogo->setVisible(true);
        mnuTiedostoPalautaLogo->setEnabled(false);
    }
}

void frmJoukkueTietojenMuutos::ValitseLogo()
{
    const QString f = m_app.bas.palvelut.files->openFile(
        QStringLiteral("Joukkueen logon vaihto (koko 50 x 50 tai pienempi)"),
        m_app.bas.gsOhjelmanKansio + QStringLiteral("/kuvat/"),
        QStringLiteral("Joukkuelogot (*.jpg *.gif *.bmp *.JPG *.GIF *.BMP)"), widget());
    // The dialog is modal, so the window may have been unloaded by the time it returns.
    if (!isLoaded())
        return;
    // An empty result (the dialog was cancelled) or the current path only updates the status.
    if (f.isEmpty() || f == msLogo) {
        asetaTila(QStringLiteral("Logon lisääminen / vaihtaminen keskeytetty."));
        return;
    }
    msLogo = f;
    AsetaMuutettu(true);
    asetaTila(QStringLiteral("Joukkueen '") + msJoukkueenNimi + QStringLiteral("' logo vaihdettu."));
    // Only paths of at most 250 characters refresh the picture. A longer one shows an error, while
    // msLogo and the changed state set above stay.
    if (f.size() <= 250)
        PaivitaLogo();
    else
        m_app.viestit().tell(Icon::None, QStringLiteral("Virhe!"), QStringLiteral("Polku on liian pitkä!"), widget());
}

void frmJoukkueTietojenMuutos::PalautaOletuslogo()
{
    // With msLogo empty, the message names the default path built from the team name and program
    // folder.
    const QString nykyinen =
        msLogo.isEmpty() ? joukkueet::oletuslogo(msJoukkueenNimi, m_app.bas.gsOhjelmanKansio) : msLogo;
    const QString kysymys = QStringLiteral("Haluatko palauttaa joukkueen alkuperäisen logon? ") +
        QStringLiteral("\r\n") + QStringLiteral("Jos haluat ottaa nykyisen logon uudelleen käyttöön,") +
        QStringLiteral("\r\n") + QStringLiteral("löydät sen seuraavasta hakemistosta: ") + QStringLiteral("\r\n") +
        nykyinen;
    if (m_app.viestit().show(Icon::Information, QStringLiteral("Alkuperäisen logon palautus"), kysymys,
                             Buttons::OkCancel, std::nullopt, widget()) != Answer::Ok)
        return;
    AsetaMuutettu(true);
    // An empty msLogo means the default logo, and the changed state lets a save store it.
    msLogo.clear();
    PaivitaLogo();
    asetaTila(QStringLiteral("Joukkueen oletuslogo palautettu"));
}

void frmJoukkueTietojenMuutos::AvaaKotisivu()
{
    if (msKotisivu.isEmpty())
        return;
    const auto osoite = joukkueet::kotisivunOsoite(msKotisivu);
    // A failure to build the address, or to open it, shows the same message.
    if (!osoite || !m_app.bas.palvelut.shell->openUrl(*osoite))
        m_app.viestit().tell(Icon::Question, {}, QStringLiteral("Virheellinen internet osoite?"), widget());
}

void frmJoukkueTietojenMuutos::VaihdaNimi()
{
    // Renaming is refused while there are unsaved edits.
    if (mbMuutoksia) {
        m_app.viestit().tell(Icon::None, QStringLiteral("Huom!"),
                             QStringLiteral("Tallenna muutokset ennen nimen vaihtamista."), widget());
        return;
    }
    rajalla([this] {
        const ui::OnThrow taytettyLoppuu([this] { mbTaytetaan = false; });
        // Cleared first, so a dialog closed without renaming leaves it empty and msJoukkueenNimi
        // is kept.
        m_app.bas.gsUusiNimi.clear();
        auto& d = m_app.lomake<frmVaihdaNimi>();
        d.psNimivanha = msJoukkueenNimi;
        d.piJlistaId = piJoukkuelista_Id;
        d.showModal(this);
        if (!isLoaded())
            return;
        mbTaytetaan = true;
        // The name box is refilled from the database inside the mbTaytetaan guard, so the rename
        // does not mark the window changed.
        textbox[0]->setText(m_app.bas.HaeJoukkueenNimi(piJoukkue_Id, piJoukkuelista_Id));
        mbTaytetaan = false;
        if (!m_app.bas.gsUusiNimi.isEmpty())
            msJoukkueenNimi = m_app.bas.gsUusiNimi;
        widget()->setWindowTitle(
            ui::windowTitleOf(QStringLiteral("Tietojen muutos (") + msJoukkueenNimi + QStringLiteral(")")));
        // The caption uses the box text as read from the database, not msJoukkueenNimi.
        cmdSiirry->setCaption(QStringLiteral("Siirry ") + teksti(0) + QStringLiteral(":n kotisivulle"));
        lblOtsikko->setText(msJoukkueenNimi);
        mitoitaOtsikko();
        // The heading keeps its place, unless the new name would reach past the frame's edge.
        if (lblOtsikko->geometry().right() >= fraTiedot->width())
            keskitaOtsikko();
        PaivitaNaapurit();
        PaivitaLogo();
    });
}

void AvaaJoukkueenMuutos(Sovellus& app, qint16 iJoukkue, qint16 iLiiga)
{
    bool poistettu = false;
    const bool luettu = app.rajalla(
        nullptr,
        [&app, &poistettu, iJoukkue, iLiiga] {
            // An empty name for the ids means the team or league was deleted. The message is
            // shown, any open team list window is closed, and no edit window opens.
            if (app.bas.HaeJoukkueenNimi(iJoukkue, iLiiga).isEmpty()) {
                poistettu = true;
                app.viestit().tell(Icon::Information, {}, QStringLiteral("Kyseinen joukkue/liiga on poistettu."));
                if (auto* lista = app.onkoLomake<frmJoukkueTiedot>())
                    lista->close();
            }
        },
        ui::FailureBox::Refused);
    // Also returns when the check itself failed.
    if (!luettu || poistettu)
        return;
    const auto ikkunat = app.lomakkeet<frmJoukkueTietojenMuutos>();
    // Walks from the last window back, and raises the first loaded one showing the same team id;
    // the league id is not compared.
    for (auto it = ikkunat.crbegin(); it != ikkunat.crend(); ++it) {
        if ((*it)->isLoaded() && (*it)->piJoukkue_Id == iJoukkue) {
            (*it)->show();
            return;
        }
    }
    // The ids are set before show so that onLoad reads this team.
    auto& f = app.uusiLomake<frmJoukkueTietojenMuutos>();
    f.piJoukkue_Id = iJoukkue;
    f.piJoukkuelista_Id = iLiiga;
    f.show();
}

void AvaaUusiJoukkue(Sovellus& app)
{
    // Always opens a new window. pbUusi is set before show so that onLoad sets it up blank.
    auto& f = app.uusiLomake<frmJoukkueTietojenMuutos>();
    f.pbUusi = true;
    f.show();
}
