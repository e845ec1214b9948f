/*
 * The window for adding a single match. It builds a main window with menus, a toolbar and a frame
 * holding home and away league and team pickers, the result entry, a date and a comment, and it
 * stores the match through ottelut::TallennaOttelu. onLoad resets the state and fills the league
 * pickers. Picking a league refills that side's team picker (valitseLiiga, TaytaJoukkueet), and
 * picking a team looks up its id and shows its logo (valitseJoukkue, NaytaLogo). The import path
 * (LueSiirtotiedosto) reads a file into frmLataa and shows it modally; while pbLataaTiedostosta is
 * set, cmdLisaa_Click reports through m_tuonninTila and m_viimeisinVirhe instead of boxes.
 * laskeAsettelu re-places the widgets whenever the client area is resized.
 */
#include "frmLisaaOttelu.h"

#include "Linkit.h"
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/Sijoitus.h"
#include "LisaysKanta.h"
#include "Ottelusiirto.h"
#include "Tulossyotto.h"
#include "frmLataa.h"

#include "matches/frmOttelut.h"
#include "core/SiirryValikko.h"
#include "leagues_teams/JoukkueenLogo.h"
#include "leagues_teams/LiigaKanta.h"
#include "ottelut/OttelunTallennus.h"
#include "platform/Twips.h"
#include "platform/ui/Captions.h"
#include "platform/ui/KokoVahti.h"
#include "platform/ui/Ohjaimet.h"
#include "platform/ui/Selitteet.h"
#include "platform/ui/Virheraja.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>

#include <algorithm>

using match_entry::lisays::tnr;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Only stores the app and its bas. The widgets are built later, in createWidget, so methods that
// test a widget pointer before using it also cope with being called before the widgets exist.
frmLisaaOttelu::frmLisaaOttelu(Sovellus& app)
    : Lomake(app.ikkunat(), QStringLiteral("frmLisaaOttelu")),
      m_app(app),
      bas(app.bas)
{
}

frmLisaaOttelu::~frmLisaaOttelu() = default;

QWidget* frmLisaaOttelu::createWidget()
{
    auto* w = new QMainWindow(nullptr);
    w->setObjectName(QStringLiteral("frmLisaaOttelu"));
    w->setWindowTitle(QStringLiteral("Ottelun lisääminen"));
    // All design coordinates below are in twips (1/1440 inch) and are turned into pixels at this
    // vertical DPI.
    const double dpi = w->logicalDpiY();

    // Menus.
    QMenuBar* mb = w->menuBar();
    QMenu* tiedosto = ikkunaosat::lisaaValikko(mb, "mnuTiedosto", "&Tiedosto");
    QAction* lataa = tiedosto->addAction(QStringLiteral("&Lataa tiedosto"));
    lataa->setObjectName(QStringLiteral("mnuTiedostoLataa"));
    // Handlers that do real work go through m_app.rajalla with this window; the plain close
    // actions are connected directly.
    connect(lataa, &QAction::triggered, this, [this] { m_app.rajalla(widget(), [this] { LueSiirtotiedosto(); }); });
    QAction* sulje = tiedosto->addAction(QStringLiteral("&Sulje"));
    sulje->setObjectName(QStringLiteral("mnuTiedostoSulje"));
    connect(sulje, &QAction::triggered, this, [this] { close(); });

    lisaaSiirryValikko(mb, this, m_app);

    QMenu* hae = ikkunaosat::lisaaValikko(mb, "mnuHaeTuloksia", "&Hae tuloksia");
    QMenu* muokkaa = ikkunaosat::lisaaValikko(hae, "mnuMuokkaaLinkkeja", "&Muokkaa linkkejä");
    // k is captured by value, so each of the six actions keeps its own number from 1 to 6, which
    // MuokkaaLinkkia takes as the stored link's number.
    for (qint16 k = 1; k <= 6; ++k) {
        QAction* a = muokkaa->addAction(QStringLiteral("Linkki &%1").arg(k));
        a->setObjectName(QStringLiteral("mnuMuokkaaLinkki%1").arg(k));
        connect(a, &QAction::triggered, this, [this, k] { m_app.rajalla(widget(), [this, k] { MuokkaaLinkkia(k); }); });
    }
    // The separator shows even when no link is set and it would end the menu.
    hae->setSeparatorsCollapsible(false);
    QAction* vali = hae->addSeparator();
    vali->setObjectName(QStringLiteral("mnuHaeTuloksiaVali1"));
    // Cleared before appending so that entry k-1 of the list is link k; PaivitaLinkit and
    // AvaaLinkki index it that way.
    mnuHaeTuloksiaLinkki.clear();
    for (qint16 k = 1; k <= 6; ++k) {
        // Hidden until its link is set, it still goes by its number as its caption rule gives it.
        QAction* a = hae->addAction(QStringLiteral("%1.)  ").arg(k));
        a->setObjectName(QStringLiteral("mnuHaeTuloksiaLinkki%1").arg(k));
        a->setVisible(false);
        connect(a, &QAction::triggered, this, [this, k] { AvaaLinkki(k); });
        mnuHaeTuloksiaLinkki << a;
    }

    // Toolbar: close, unlock the pickers, practice match.
    m_tbr = new QToolBar(w);
    m_tbr->setObjectName(QStringLiteral("tbr"));
    m_tbr->setMovable(false);
    m_tbr->setToolButtonStyle(Qt::ToolButtonTextOnly);
    ikkunaosat::nimeaTyokalurivi(m_tbr);
    w->addToolBar(Qt::TopToolBarArea, m_tbr);
    // The order of tbr matters: harjoitusottelu reads tbr[2] as the checkable practice-match
    // toggle.
    tbr.clear();
    // The trailing blanks pad the text-only toolbar buttons to a similar width.
    QAction* t1 = m_tbr->addAction(QStringLiteral("Sulje            "));
    t1->setToolTip(QStringLiteral("Sulkee ikkunan"));
    QAction* t2 = m_tbr->addAction(QStringLiteral("Poista lukitus   "));
    t2->setToolTip(QStringLiteral("Vapauttaa joukkueiden lukituksen"));
    QAction* t3 = m_tbr->addAction(QStringLiteral("Harjoitusottelu "));
    t3->setToolTip(QStringLiteral("Ottelun tietoja ei lisätä tilastoihin"));
    t3->setCheckable(true);
    tbr << t1 << t2 << t3;
    for (int i = 0; i < tbr.size(); ++i)
        tbr[i]->setObjectName(QStringLiteral("tbr_%1").arg(i + 1));
    connect(t1, &QAction::triggered, this, [this] { close(); });
    connect(t2, &QAction::triggered, this, [this] { asetaValitsimetKaytossa(true); });

    ikkunaosat::lisaaTilarivi(w);
    // 7920 x 8700 is the client area below the menu bar, toolbar and status bar included.
    w->resize(twips::toPx(7920, dpi), twips::toPx(8700, dpi) + mb->sizeHint().height());

    auto* keski = new QWidget(w);
    keski->setObjectName(QStringLiteral("keski"));
    w->setCentralWidget(keski);
    // The central widget begins below the toolbar, so design tops are shifted up by this amount;
    // the frame's design top of 840 becomes 210 inside the central widget.
    const int ylaosa = 630; // the toolbar's height in the window's twips layout

    fraUusiOttelu = new QGroupBox(QStringLiteral("Uuden ottelun lisäys"), keski);
    fraUusiOttelu->setObjectName(QStringLiteral("fraUusiOttelu"));
    fraUusiOttelu->setFont(tnr(9.75));
    fraUusiOttelu->setGeometry(twips::rect(120, 840 - ylaosa, 7680, 7215, dpi));
    QWidget* f = fraUusiOttelu;

    // Every label is created inside the frame, placed in frame-relative twips at the current DPI.
    // laskeAsettelu later overrides the x positions; only the y positions and sizes from here are
    // kept.
    auto label = [&](const char* nimi, const QString& teksti, int x, int y, const QFont& fontti) {
        return match_entry::lisays::selite(f, nimi, teksti, x, y, fontti, dpi);
    };
    auto combo = [&](const char* nimi, int x, int y) {
        auto* c = new QComboBox(f);
        c->setObjectName(QString::fromLatin1(nimi));
        // Every picker is 1815 by 315 twips; at 96 DPI that is about 121 by 21 pixels.
        c->setGeometry(twips::toPx(x, dpi), twips::toPx(y, dpi), twips::toPx(1815, dpi), twips::toPx(315, dpi));
        return c;
    };

    lblOtsikko = label("lblOtsikko", QStringLiteral("Lisää ottelu"), 2880, 240, tnr(20.25, false, true));
    lblKotiLiiga = label("lblKotiLiiga", QStringLiteral("Kotiliiga:"), 780, 960, tnr(9.75));
    cboKotiLiiga = combo("cboKotiLiiga", 1680, 960);
    lblKotiJoukkue = label("lblKotiJoukkue", QStringLiteral("Kotijoukkue:"), 480, 1440, tnr(9.75));
    cboKotiJoukkue = combo("cboKotiJoukkue", 1680, 1440);
    lblVierasLiiga = label("lblVierasLiiga", QStringLiteral("Vierasliiga:"), 5880, 960, tnr(9.75));
    cboVierasLiiga = combo("cboVierasLiiga", 3840, 960);
    lblVierasJoukkue = label("lblVierasJoukkue", QStringLiteral("Vierasjoukkue:"), 5880, 1440, tnr(9.75));
    cboVierasJoukkue = combo("cboVierasJoukkue", 3840, 1440);

    using match_entry::lisays::selite;
    // The team names use NameLabel because the layout measures them and wraps them with
    // ui::mitoitaNimi when they are too wide.
    lblValittuKotiJoukkue =
        selite<ui::NameLabel>(f, "lblValittuKotiJoukkue", QStringLiteral("Koti"), 2000, 2040, tnr(15.75), dpi);
    lblJoukkueValiViiva = label("lblJoukkueValiViiva", QStringLiteral("-"), 3800, 2040, tnr(15.75));
    lblValittuVierasJoukkue =
        selite<ui::NameLabel>(f, "lblValittuVierasJoukkue", QStringLiteral("Vieras"), 4200, 2040, tnr(15.75), dpi);

    // The logo boxes are 735 twips square at y 2400; NaytaLogo scales each pixmap to this label
    // size.
    auto kuva = [&](const char* nimi, int x) {
        auto* l = new QLabel(f);
        l->setObjectName(QString::fromLatin1(nimi));
        l->setGeometry(twips::rect(x, 2400, 735, 735, dpi));
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    imgKoti = kuva("imgKoti", 2000);
    imgVieras = kuva("imgVieras", 4680);

    // The font loop, the resize of chkJatkoaikavoitto and the naming of txtTulos below all use
    // result widgets, so this call has to come before them.
    luoTulossyotto(f, dpi);

    lblAika = label("lblAika", QStringLiteral("Pvm.:"), 3000, 4320, tnr(9.75));
    dtAika = new QDateTimeEdit(f);
    dtAika->setObjectName(QStringLiteral("dtAika"));
    dtAika->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    dtAika->setCalendarPopup(true);
    dtAika->setGeometry(twips::rect(3000, 4560, 1455, 375, dpi));

    lblKommentit = label("lblKommentit", QStringLiteral("Kommentteja pelistä:"), 840, 5040, tnr(9.75));
    txtKommentti = new QTextEdit(f);
    txtKommentti->setObjectName(QStringLiteral("txtKommentti"));
    // Plain text only, since the save reads the box with toPlainText.
    txtKommentti->setAcceptRichText(false);
    txtKommentti->setGeometry(twips::rect(840, 5280, 6135, 975, dpi));

    cmdLisaa = new QPushButton(QStringLiteral("Lisää ottelu"), f);
    cmdLisaa->setObjectName(QStringLiteral("cmdLisaa"));
    cmdLisaa->setGeometry(twips::rect(2640, 6480, 2295, 495, dpi));
    // QPointer members are passed with data(), because connect needs the raw object pointer.
    connect(cmdLisaa.data(), &QPushButton::clicked, this,
            [this] { m_app.rajalla(widget(), [this] { cmdLisaa_Click(); }); });

    // activated fires only on a choice made by the user, not on setCurrentIndex. This is why
    // onLoad calls valitseLiiga itself after preselecting a league.
    connect(cboKotiLiiga.data(), &QComboBox::activated, this,
            [this] { m_app.rajalla(widget(), [this] { valitseLiiga(true); }); });
    connect(cboVierasLiiga.data(), &QComboBox::activated, this,
            [this] { m_app.rajalla(widget(), [this] { valitseLiiga(false); }); });
    connect(cboKotiJoukkue.data(), &QComboBox::activated, this,
            [this] { m_app.rajalla(widget(), [this] { valitseJoukkue(true); }); });
    connect(cboVierasJoukkue.data(), &QComboBox::activated, this,
            [this] { m_app.rajalla(widget(), [this] { valitseJoukkue(false); }); });

    // Only the labels and the frame are in Times New Roman; the frame's font must not pass on to
    // the pickers, boxes and buttons inside it, which keep the form font.
    const QFont lomake = QApplication::font();
    QFont oma(lomake.family());
    oma.setPointSizeF(lomake.pointSizeF());
    oma.setWeight(lomake.weight());
    oma.setItalic(lomake.italic());
    oma.setUnderline(false);
    for (QWidget* c : std::initializer_list<QWidget*>{cboKotiLiiga, cboKotiJoukkue, cboVierasLiiga, cboVierasJoukkue,
                                                      chkJatkoaikavoitto, chkRangaistuslaukauskilpailu,
                                                      cmdAnnaLopputulos, dtAika, txtKommentti, cmdLisaa})
        c->setFont(oma);
    // The overtime box is never narrower than its caption, which its design width cuts here.
    chkJatkoaikavoitto->resize(std::max(twips::toPx(1455, dpi), chkJatkoaikavoitto->sizeHint().width()),
                               chkJatkoaikavoitto->height());

    ikkunaosat::nimeaa(w,
                       {{"lblKotiLiiga", "cboKotiLiiga"},
                        {"lblKotiJoukkue", "cboKotiJoukkue"},
                        {"lblVierasLiiga", "cboVierasLiiga"},
                        {"lblVierasJoukkue", "cboVierasJoukkue"},
                        {"lblAika", "dtAika"},
                        {"lblKommentit", "txtKommentti"}});
    // The goal boxes go by the sides their labels stand for before a team is picked.
    ikkunaosat::annaNimi(txtTulos[0], QStringLiteral("Koti"));
    ikkunaosat::annaNimi(txtTulos[1], QStringLiteral("Vieras"));

    // Records with m_joukkueidenAlla the frame and the logos' top edge. varaaTilaa later moves
    // whatever lies from there down, through m_joukkueidenAlla.siirra.
    m_joukkueidenAlla.kirjaa(fraUusiOttelu, imgKoti->y());

    // The window's layout runs whenever its client area changes size.
    new ui::KokoVahti(keski, [this] { laskeAsettelu(); });
    return w;
}

// AlustaLomake must come first: it empties the remembered names, so the preselection below is seen
// as a change by valitseLiiga.
void frmLisaaOttelu::onLoad()
{
    AlustaLomake();
    TaytaLiigat(false);
    // The default league is used only when leagues were found and a picker item matches its name
    // exactly.
    if (!bas.gsOletusliiga.isEmpty() && !mbEiLiigoja) {
        const int i = cboKotiLiiga->findText(bas.gsOletusliiga, Qt::MatchExactly);
        if (i >= 0) {
            cboKotiLiiga->setCurrentIndex(i);
            valitseLiiga(true);
            if (cboVierasLiiga) {
                // Both pickers are filled from the same list in the same order, so the same index
                // selects the same league on the away side.
                cboVierasLiiga->setCurrentIndex(i);
                valitseLiiga(false);
            }
        }
    }
    piSijainti = 0;
    laskeAsettelu();
}

void frmLisaaOttelu::onUnload()
{
    suljeNumeronSyotto();
}

// Brings the window back to its empty state. Names are empty and ids are 0, the value
// cmdLisaa_Click treats as nothing picked. The comment box is read-only and yellow until a team
// pick opens it, and Add stays disabled.
void frmLisaaOttelu::AlustaLomake()
{
    QWidget* w = widget();
    ui::sijoitaYlos(w);

    msKotiLiiga.clear();
    msVierasLiiga.clear();
    msKotiJoukkue.clear();
    msVierasJoukkue.clear();
    miKotiLiiga = miVierasLiiga = miKotiJoukkue = miVierasJoukkue = 0;

    for (auto& t : txtTulos)
        asetaTaustavari(t, bas.gsTaustaKeltainen);
    txtKommentti->setReadOnly(true);
    asetaTaustavari(txtKommentti, bas.gsTaustaKeltainen);

    asetaValitsimetKaytossa(true);
    // The match date starts at the current time from the clock service, shown as a date only by
    // the display format.
    dtAika->setDateTime(bas.palvelut.clock->now());
    cmdLisaa->setEnabled(false);
    piilotaRastit();
    bas.giKotiTulos.fill(-1);
    bas.giVierasTulos.fill(-1);
    pbLataaTiedostosta = false;
    PaivitaLinkit();
}

// With tuonti the league list goes to the import dialog's cboLiigat, which must already be loaded;
// otherwise it fills the two league pickers.
void frmLisaaOttelu::TaytaLiigat(bool tuonti)
{
    const QStringList nimet = liigat::kaytossaOlevienNimet(bas.yhteys(), liigat::KaytossaOlevat::NimenMukaan);
    if (nimet.isEmpty()) {
        bas.viestit().tell(Icon::Information, {},
                           QStringLiteral("Yhtään käytössä olevaa liigaa ei löytynyt!\r\nLuo uusi liiga."), widget());
        // onLoad reads this flag and skips the default league when no leagues exist.
        mbEiLiigoja = true;
        return;
    }
    mbEiLiigoja = false;

    // A filled list shows no choice until one is made.
    auto tayta = [&nimet](QComboBox* c) {
        if (!c)
            return;
        // Signals are blocked while filling. With index -1 the current text is empty, so the first
        // real pick always differs from the empty msKotiLiiga or msVierasLiiga and valitseLiiga
        // does not return early.
        const QSignalBlocker esto(c);
        c->addItems(nimet);
        c->setCurrentIndex(-1);
    };
    if (tuonti) {
        tayta(m_app.lomake<frmLataa>().cboLiigat);
    } else {
        tayta(cboKotiLiiga);
        tayta(cboVierasLiiga);
    }
    asetaTila(QStringLiteral("Valmis."));
}

// Returns false when the league has no teams or the side's picker is missing; valitseLiiga then
// clears that picker itself.
bool frmLisaaOttelu::TaytaJoukkueet(qint16 iLiiga, bool koti)
{
    const QStringList joukkueet = match_entry::liiganJoukkueetNimenMukaan(bas.yhteys(), iLiiga);
    if (joukkueet.isEmpty()) {
        bas.viestit().tell(Icon::Information, {}, QStringLiteral("Yhtään joukkuetta ei löytynyt!\r\nLuo uusi joukkue."),
                           widget());
        return false;
    }
    QComboBox* c = koti ? cboKotiJoukkue : cboVierasJoukkue;
    if (!c)
        return false;
    const QSignalBlocker esto(c);
    // Unlike the league pickers, the team picker is cleared first, because it is refilled each
    // time its league changes.
    c->clear();
    c->addItems(joukkueet);
    c->setCurrentIndex(-1);
    return true;
}

// Picking the league already chosen returns at once, so that side's team, logo and Add state stay
// as they are. A different league resets the side's team to id 0, puts back the placeholder name
// "Koti" or "Vieras", clears the logo and disables Add.
void frmLisaaOttelu::valitseLiiga(bool koti)
{
    QComboBox* c = koti ? cboKotiLiiga : cboVierasLiiga;
    if (!c)
        return;
    const QString nimi = c->currentText();
    QString& msLiiga = koti ? msKotiLiiga : msVierasLiiga;
    if (nimi == msLiiga)
        return;
    msLiiga = nimi;
    qint16& miLiiga = koti ? miKotiLiiga : miVierasLiiga;
    miLiiga = bas.HaeLiigaId(nimi);
    if (!TaytaJoukkueet(miLiiga, koti)) {
        if (QComboBox* j = koti ? cboKotiJoukkue : cboVierasJoukkue)
            j->clear();
    }
    naytaJoukkue(koti, koti ? QStringLiteral("Koti") : QStringLiteral("Vieras"));
    (koti ? miKotiJoukkue : miVierasJoukkue) = 0;
    (koti ? msKotiJoukkue : msVierasJoukkue).clear();
    (koti ? imgKoti : imgVieras)->clear();
    // Without a team on this side the entry cannot be stored any more.
    asetaLisaaKaytossa(false);
    laskeAsettelu();
    widget()->update();
}

// The name is shown before the id lookup, so a name with no id in the league still appears while
// Add is disabled. A found team triggers a new layout, because the name label's width changes, and
// then its logo.
void frmLisaaOttelu::valitseJoukkue(bool koti)
{
    QComboBox* c = koti ? cboKotiJoukkue : cboVierasJoukkue;
    if (!c)
        return;
    QString& msJoukkue = koti ? msKotiJoukkue : msVierasJoukkue;
    msJoukkue = c->currentText();
    naytaJoukkue(koti, msJoukkue);
    qint16& miJoukkue = koti ? miKotiJoukkue : miVierasJoukkue;
    miJoukkue = bas.HaeJoukkueId(msJoukkue, koti ? miKotiLiiga : miVierasLiiga);
    if (miJoukkue == 0) {
        // A team that is gone cannot be stored.
        asetaLisaaKaytossa(false);
        return;
    }
    laskeAsettelu();
    NaytaLogo(koti);
    // Add is enabled elsewhere; only when it is already on does a team pick open the comment box
    // and start it empty.
    if (lisaaKaytossa()) {
        avaaKommentti();
        txtKommentti->clear();
    }
    widget()->update();
}

// match_entry::joukkueenLogo gives no value when there is no team to look up, which is reported as
// a program error. A logo forbidden by its team clears the box with its own status. An existing
// file that still loads as a null pixmap falls through to the not-found status, just as a missing
// logo does.
void frmLisaaOttelu::NaytaLogo(bool koti)
{
    const qint16 liiga = koti ? miKotiLiiga : miVierasLiiga;
    const qint16 joukkue = koti ? miKotiJoukkue : miVierasJoukkue;
    const std::optional<QString> logonNimi = match_entry::joukkueenLogo(bas.yhteys(), liiga, joukkue);
    if (!logonNimi) {
        bas.viestit().tell(Icon::Critical, {},
                           QStringLiteral("Ohjelmassa tapahtui virhe. Logoa haettiin ilman joukkuetta."), widget());
        return;
    }
    QLabel* img = koti ? imgKoti : imgVieras;
    const auto logo =
        joukkueet::HaeJoukkueenLogo(bas.HaeJoukkueenNimi(joukkue, liiga), *logonNimi, bas.gsOhjelmanKansio);
    switch (logo.tila) {
    case joukkueet::LogonTila::Kielletty:
        img->clear();
        asetaTila(QStringLiteral("Joukkue on kieltänyt logonsa käytön."));
        return;
    case joukkueet::LogonTila::Olemassa: {
        const QPixmap kuva(logo.naytettava());
        if (!kuva.isNull()) {
            // Scaled to the 735-twip label, keeping the aspect ratio and using smooth filtering.
            img->setPixmap(kuva.scaled(img->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            asetaTila(QStringLiteral("Valmis."));
            return;
        }
        break;
    }
    case joukkueet::LogonTila::Puuttuu:
        break;
    }
    img->clear();
    asetaTila(QStringLiteral("Joukkueen logoa ei löytynyt."));
}

// Works in twips: pixel sizes are converted to twips, offsets from the design are applied, and the
// results are converted back. It returns while minimized or before the frame exists, when the
// sizes mean nothing.
void frmLisaaOttelu::laskeAsettelu()
{
    QWidget* w = widget();
    if (!w || w->isMinimized() || !fraUusiOttelu)
        return;
    const double dpi = w->logicalDpiY();
    auto tw = [dpi](int px) { return twips::fromPx(px, dpi); };
    auto px = [dpi](int t) { return twips::toPx(t, dpi); };
    auto vasen = [&](QWidget* c, int t) { c->move(px(t), c->y()); };
    auto leveys = [&](QWidget* c) { return tw(c->width()); };
    auto vasenT = [&](QWidget* c) { return tw(c->x()); };

    auto* mw = static_cast<QMainWindow*>(w);
    const int W = tw(mw->centralWidget()->width());
    // The inner height, as the layout's figures count it: the toolbar and the status bar are
    // inside it, the menu bar is not.
    const int korkeus = tw(w->height() - mw->menuBar()->height());

    // Everything in the top rows hangs off the centred title. With W 7680 and a title 2000 wide,
    // the title starts at 2840, the home league label at 840, its picker at 1690, the away picker
    // at 3690 and the away label at 5690, give or take pixel rounding.
    vasen(lblOtsikko, (W - leveys(lblOtsikko)) / 2);
    vasen(lblKotiLiiga, vasenT(lblOtsikko) - 2000);
    vasen(cboKotiLiiga, vasenT(lblKotiLiiga) + 850);
    vasen(cboVierasLiiga, vasenT(cboKotiLiiga) + 2000);
    vasen(lblVierasLiiga, vasenT(cboVierasLiiga) + 2000);
    vasen(lblKotiJoukkue, vasenT(lblKotiLiiga) - 320);
    vasen(cboKotiJoukkue, vasenT(cboKotiLiiga));
    vasen(cboVierasJoukkue, vasenT(cboVierasLiiga));
    vasen(lblVierasJoukkue, vasenT(lblVierasLiiga));
    // The frame keeps 120 twips clear of the client area on either side, as designed. It follows
    // the client area, not the outer width: a window manager's thin borders would leave the
    // shoot-out box reaching past the frame's edge.
    fraUusiOttelu->resize(px(W - 240), fraUusiOttelu->height());
    vasen(cmdLisaa, (W - leveys(cmdLisaa)) / 2 - 100);
    // The frame takes the inner height less 1400 twips; a window shorter than that keeps the
    // frame's current height.
    if (korkeus > 1400)
        fraUusiOttelu->resize(fraUusiOttelu->width(), px(korkeus - 1400));
    // A name wider than the frame breaks into lines before the line of names is placed.
    for (ui::NameLabel* l : {lblValittuKotiJoukkue.data(), lblValittuVierasJoukkue.data()})
        ui::mitoitaNimi(l, fraUusiOttelu->width() - 2 * px(120));
    // D is the dash's left edge, 200 twips left of centre. The home name ends 100 twips before it,
    // the away name starts 200 after it, and the goal boxes sit at D-600 and D+200. With W 7680
    // and a dash 100 wide, D is 3590.
    const int D = (W - leveys(lblJoukkueValiViiva)) / 2 - 200;
    vasen(lblJoukkueValiViiva, D);
    vasen(lblValittuKotiJoukkue, D - leveys(lblValittuKotiJoukkue) - 100);
    vasen(lblValittuVierasJoukkue, D + 200);
    vasen(lblLoppuTulosValiviiva, D);
    vasen(txtTulos[0], D - 600);
    vasen(txtTulos[1], D + 200);
    vasen(cmdAnnaLopputulos, vasenT(txtTulos[0]) - 200);
    vasen(lblErat, D - 1550);
    vasen(lblEraTulokset, vasenT(lblErat) + 1400);
    vasen(txtKommentti, (W - leveys(txtKommentti)) / 2);
    vasen(lblKommentit, vasenT(txtKommentti));
    vasen(lblAika, (W - leveys(lblAika)) / 2 - 550);
    vasen(dtAika, vasenT(lblAika));
    // Runs last, once the name labels have their widths for this frame.
    asetteleJoukkueet();
}

// The names stand where the design puts them while they fit in the frame there; a line too wide
// for its place moves within the frame, and one too wide for the frame puts the away team on a
// line of its own under the home team and the dash, a name wider than the frame broken at its
// blanks. The logos and everything under them make room for the second line.
void frmLisaaOttelu::asetteleJoukkueet()
{
    // Pixels from here on; yla is the design top of the row of names.
    const double dpi = widget()->logicalDpiY();
    ui::NameLabel* koti = lblValittuKotiJoukkue;
    QLabel* viiva = lblJoukkueValiViiva;
    ui::NameLabel* vieras = lblValittuVierasJoukkue;
    const int yla = twips::toPx(2040, dpi);
    const int reuna = twips::toPx(120, dpi);
    const int oikea = fraUusiOttelu->width() - reuna;
    const int vali = twips::toPx(100, dpi); // between the home team and the dash
    const int alku = koti->x();
    const int loppu = vieras->geometry().right() + 1;
    // The single-line case needs no name wrapped, meaning all three heights are equal, and the
    // whole row fitting between the frame's inner edges.
    if (koti->height() == vieras->height() && koti->height() == viiva->height() && loppu - alku <= oikea - reuna) {
        // A row starting left of the edge moves right by the gap; otherwise a row ending past the
        // right edge moves left by the overshoot. For example, with reuna 8, alku 2 and loppu 400,
        // it moves 6 right; with alku 100, loppu 520 and oikea 512, it moves 8 left.
        const int siirto = alku < reuna ? reuna - alku : std::min(0, oikea - loppu);
        for (QLabel* l : std::initializer_list<QLabel*>{koti, viiva, vieras})
            l->move(l->x() + siirto, yla);
        // With lisa 0, any negative change reported by m_joukkueidenAlla.siirra shrinks the frame
        // and the window back by that much.
        varaaTilaa(0);
        return;
    }
    // Two-line case: the home name may only use the width left beside the dash, and the home name
    // and dash are centred together as one line.
    ui::mitoitaNimi(koti, oikea - reuna - vali - viiva->width());
    const int rivi = koti->width() + vali + viiva->width();
    koti->move(reuna + (oikea - reuna - rivi) / 2, yla);
    // The dash's bottom is aligned with the bottom of the home name, so it stands beside that
    // name's last line.
    viiva->move(koti->geometry().right() + 1 + vali, koti->geometry().bottom() + 1 - viiva->height());
    vieras->move(reuna + (oikea - reuna - vieras->width()) / 2, koti->geometry().bottom() + 1);
    // The room needed is how far the away name's bottom, plus a 120-twip gap, reaches below the
    // recorded top of the logos.
    varaaTilaa(vieras->geometry().bottom() + 1 + twips::toPx(120, dpi) - m_joukkueidenAlla.ylin());
}

void frmLisaaOttelu::varaaTilaa(int lisa)
{
    // A negative request is treated as 0. The frame and the whole window grow by the same change,
    // so the rows that moved down stay visible.
    const int muutos = m_joukkueidenAlla.siirra(std::max(0, lisa));
    if (muutos == 0)
        return;
    fraUusiOttelu->resize(fraUusiOttelu->width(), fraUusiOttelu->height() + muutos);
    widget()->resize(widget()->width(), widget()->height() + muutos);
}

// --- operations the pad uses ---

void frmLisaaOttelu::asetaLisaaKaytossa(bool kaytossa)
{
    if (cmdLisaa)
        cmdLisaa->setEnabled(kaytossa);
}

bool frmLisaaOttelu::lisaaKaytossa() const
{
    return cmdLisaa && cmdLisaa->isEnabled();
}

void frmLisaaOttelu::asetaValitsimetKaytossa(bool kaytossa)
{
    for (QComboBox* c : {cboKotiLiiga.data(), cboKotiJoukkue.data(), cboVierasLiiga.data(), cboVierasJoukkue.data()})
        if (c)
            c->setEnabled(kaytossa);
}

void frmLisaaOttelu::avaaKommentti()
{
    if (txtKommentti) {
        txtKommentti->setReadOnly(false);
        asetaTaustavari(txtKommentti, bas.gsTaustaValkoinen);
    }
}

void frmLisaaOttelu::kohdistaLisaa()
{
    if (cmdLisaa)
        cmdLisaa->setFocus();
}

void frmLisaaOttelu::kohdistaAnnaLopputulos()
{
    if (cmdAnnaLopputulos)
        cmdAnnaLopputulos->setFocus();
}

void frmLisaaOttelu::kohdistaKotiJoukkue()
{
    if (cboKotiJoukkue)
        cboKotiJoukkue->setFocus();
}

void frmLisaaOttelu::kohdistaVierasJoukkue()
{
    if (cboVierasJoukkue)
        cboVierasJoukkue->setFocus();
}

bool frmLisaaOttelu::harjoitusottelu() const
{
    // The practice toggle is the third toolbar action; the size check covers calls made before the
    // toolbar exists.
    return tbr.size() >= 3 && tbr[2] && tbr[2]->isChecked();
}

// --- the save ---

frmLisaaOttelu::Lisays frmLisaaOttelu::cmdLisaa_Click()
{
    // Cleared first, so that after the call m_viimeisinVirhe holds only this save's failure.
    m_viimeisinVirhe.clear();
    suljeNumeronSyotto();
    // An import saves line after line and lets events run between them only now and then: its
    // status is kept here and put in the status bar when it can be painted (naytaTuonninTila).
    const auto tila = [this](const QString& teksti) {
        if (pbLataaTiedostosta)
            m_tuonninTila = teksti;
        else
            asetaTila(teksti);
    };
    tila(QStringLiteral("Tallennetaan ottelu . . ."));

    // A match without both leagues and teams is never stored; the missing picker takes the focus.
    const std::pair<qint16, QComboBox*> tarkistus[] = {
        {miKotiLiiga, cboKotiLiiga},
        {miKotiJoukkue, cboKotiJoukkue},
        {miVierasLiiga, cboVierasLiiga},
        {miVierasJoukkue, cboVierasJoukkue},
    };
    // Checked in the order home league, home team, away league, away team. The first id still at 0
    // stops the save, disables Add, and re-enables and focuses that picker.
    for (const auto& [id, valitsin] : tarkistus) {
        if (id == 0) {
            tila(QStringLiteral("Ottelun lisääminen keskeytetty!"));
            asetaLisaaKaytossa(false);
            if (valitsin) {
                valitsin->setEnabled(true);
                valitsin->setFocus();
            }
            m_viimeisinVirhe = QStringLiteral("Ottelun lisääminen keskeytetty!");
            return Lisays::Epaonnistui;
        }
    }

    const bool harjoitus = harjoitusottelu();
    if (harjoitus) {
        // The pending import status is painted before the modal question, so the bar shows the
        // current line while it waits.
        naytaTuonninTila();
        const Answer a =
            bas.viestit().show(Icon::Question, QStringLiteral("Harjoitusottelun tallennus"),
                               QStringLiteral("Olet tallentamassa harjoitusottelua.\r\n\r\nHaluatko jatkaa?"),
                               Buttons::YesNo, std::nullopt, widget());
        // Any answer but Yes cancels the save, returning Keskeytetty rather than Epaonnistui and
        // leaving m_viimeisinVirhe empty.
        if (a != Answer::Yes) {
            tila(QStringLiteral("Ottelun lisääminen keskeytetty!"));
            return Lisays::Keskeytetty;
        }
    }

    ottelut::OttelunTiedot t;
    t.miKotiLiiga = miKotiLiiga;
    t.miVierasLiiga = miVierasLiiga;
    t.miKotiJoukkue = miKotiJoukkue;
    t.miVierasJoukkue = miVierasJoukkue;
    lueTulos(t);
    t.harjoitusottelu = harjoitus;
    // Fallbacks for a missing widget: the clock's current time and an empty comment.
    t.aika = dtAika ? dtAika->dateTime() : bas.palvelut.clock->now();
    t.kommentti = txtKommentti ? txtKommentti->toPlainText() : QString();

    ottelut::SaveResult tulos;
    std::optional<db::DbError> virhe;
    try {
        tulos = ottelut::TallennaOttelu(bas.yhteys(), t, bas.pisteet());
    } catch (const db::DbError& e) {
        // Kept to be reported below: the import shows it in a box of its own.
        virhe = e;
    }
    // A thrown DbError and an outcome other than Written both end here as one DbError. Its
    // description becomes m_viimeisinVirhe, and a box is shown only outside an import.
    if (virhe || tulos.outcome != ottelut::SaveOutcome::Written) {
        // Nothing was stored; the entry stays for another try.
        const db::DbError syy = virhe ? *virhe : db::DbError(tulos.description, tulos.source);
        m_viimeisinVirhe = syy.description();
        tila(QStringLiteral("Ottelun tallennus epäonnistui."));
        if (!pbLataaTiedostosta)
            ui::showFailure(bas.viestit(), ui::FailureBox::MatchSave, syy, widget());
        return Lisays::Epaonnistui;
    }

    // Marks the match list window as needing a refresh after a write.
    m_app.lomake<frmOttelut>().pbVirkistysTarvitaan = true;
    tila(QStringLiteral("Valmis."));
    if (!pbLataaTiedostosta) {
        m_app.piilotaPaaikkuna();
        bas.viestit().tell(Icon::None, {}, QStringLiteral("Ottelu tallennettu!"), widget());
        m_app.naytaPaaikkuna();
    }
    // Replaces "Valmis." with the last saved pair, for example "Viimeksi tallennettu ottelu: A -
    // B". During an import this only updates m_tuonninTila.
    tila(QStringLiteral("Viimeksi tallennettu ottelu: ") + msKotiJoukkue + QStringLiteral(" - ") + msVierasJoukkue);

    // Line after line of an import finds the comment box locked already.
    if (txtKommentti && !txtKommentti->isReadOnly())
        txtKommentti->setReadOnly(true);
    if (txtKommentti)
        asetaTaustavari(txtKommentti, bas.gsTaustaKeltainen);
    // The league and team choices and their ids are kept, so a further match between the same
    // teams needs only new results before Add is enabled again.
    asetaValitsimetKaytossa(true);
    asetaLisaaKaytossa(false);
    if (!pbLataaTiedostosta)
        kohdistaKotiJoukkue();
    piilotaRastit();
    pbKotiJatkovoitto = pbVierasJatkovoitto = pbRankkarikisa = false;
    // Clearing rebuilds the document even when it is empty, as it is line after line of an import.
    if (txtKommentti && !txtKommentti->document()->isEmpty())
        txtKommentti->clear();
    return Lisays::Tallennettu;
}

void frmLisaaOttelu::naytaTuonninTila()
{
    // A null string means no status is pending; an empty but non-null one is still painted.
    // Setting it back to a null QString marks it as shown.
    if (m_tuonninTila.isNull())
        return;
    asetaTila(m_tuonninTila, false);
    m_tuonninTila = QString();
}

// --- result links ---

void frmLisaaOttelu::PaivitaLinkit()
{
    // Every link action is hidden first, so a link deleted since the last call disappears. Item k
    // of the stored list goes to action k and is captioned k+1.
    for (QAction* a : mnuHaeTuloksiaLinkki)
        a->setVisible(false);
    const QStringList linkit = match_entry::lueLinkit(bas.yhteys());
    for (int k = 0; k < linkit.size() && k < mnuHaeTuloksiaLinkki.size(); ++k) {
        if (linkit[k].isEmpty())
            continue;
        QAction* a = mnuHaeTuloksiaLinkki[k];
        // The address is kept apart from the caption, where "&" would be read as a mnemonic.
        a->setText(QStringLiteral("%1.)  ").arg(k + 1) + ui::captionOf(linkit[k]));
        // The raw address is kept as the action's data; AvaaLinkki opens that, never the caption.
        a->setData(linkit[k]);
        a->setVisible(true);
    }
}

void frmLisaaOttelu::MuokkaaLinkkia(qint16 n)
{
    db::Connection& db = bas.yhteys();
    const QString nykyinen = match_entry::lueLinkki(db, n);
    const QString vastaus =
        bas.palvelut.inputs->ask(QStringLiteral("Kirjoita linkki numero %1.").arg(n), {}, nykyinen, widget());
    // A non-blank answer is stored untrimmed. A blank answer, blanks included, asks whether to
    // delete the link, and Ok stores an empty string, which PaivitaLinkit then hides.
    if (!vastaus.trimmed().isEmpty()) {
        match_entry::tallennaLinkki(db, n, vastaus);
    } else if (bas.viestit().show(Icon::Information, {}, QStringLiteral("Poistetaanko linkki?"), Buttons::OkCancel,
                                  std::nullopt, widget()) == Answer::Ok) {
        match_entry::tallennaLinkki(db, n, QString());
    }
    PaivitaLinkit();
}

void frmLisaaOttelu::AvaaLinkki(qint16 n)
{
    // n counts from 1, like the menu captions, so entry n-1 of the list is used.
    if (n < 1 || n > mnuHaeTuloksiaLinkki.size())
        return;
    const QString osoite = mnuHaeTuloksiaLinkki[n - 1]->data().toString();
    switch (match_entry::avaaLinkki(osoite, bas.gsOhjelmanKansio, *bas.palvelut.shell, *bas.palvelut.processes)) {
    case match_entry::LinkinAvaus::Avattu:
        break;
    case match_entry::LinkinAvaus::EiSelainta:
        bas.viestit().tell(Icon::Warning, QStringLiteral("Selainta ei löytynyt"),
                           QStringLiteral("Ohjelma ei löytänyt html tiedostoon liitettyä selainta."), widget());
        break;
    case match_entry::LinkinAvaus::EiAvautunut:
        bas.viestit().tell(Icon::Warning, {}, QStringLiteral("Sivua ei saatu auki."), widget());
        break;
    }
}

// --- the import ---

void frmLisaaOttelu::LueSiirtotiedosto()
{
    // A large file is read with events let run: among them no second import starts.
    if (m_luetaanSiirtoa)
        return;
    // The dialog is loaded before TaytaLiigat(true), which fills its cboLiigat.
    frmLataa& dlg = m_app.lomake<frmLataa>();
    dlg.load();
    TaytaLiigat(true);
    // The import file has a fixed name in the program folder.
    const QString polku = bas.gsOhjelmanKansio + QStringLiteral("/ottelusiirto.txt");
    QFile f(polku);
    // A missing file or a read error is reported and closes both the dialog and this window.
    if (!f.exists()) {
        bas.viestit().tell(Icon::None, {},
                           QStringLiteral("Ladattavan tiedoston nimen on oltava ") + QDir::toNativeSeparators(polku),
                           widget());
        dlg.close();
        close();
        return;
    }
    match_entry::Siirtotiedosto tiedosto = match_entry::lueSiirtotiedosto(polku);
    if (!tiedosto.virhe.isEmpty()) {
        bas.viestit().tell(Icon::Warning, {}, tiedosto.virhe, widget());
        dlg.close();
        close();
        return;
    }
    match_entry::Siirtorivit rivit;
    {
        // A large file's reading shows how far it is whenever the pump's time budget lets the
        // status be painted; the status is put back when the lines are read.
        m_luetaanSiirtoa = true;
        const ui::OnThrow lepo([this] { m_luetaanSiirtoa = false; });
        platform::EventPump& pump = *bas.palvelut.pump;
        const QString ennen = tila();
        bool naytetty = false;
        // The items keep the file's bytes: they are handed over, not copied. The list's rows are
        // measured within the reading and its steps.
        const match_entry::Naytolle mittaa = dlg.rivienMittari();
        // Status is painted only when the pump says it is due, so a fast read never touches the
        // bar. max(koko, 1) avoids dividing by zero on an empty file; 512 bytes read of 2048 shows
        // 25 %.
        const auto edistys = [&](qsizetype luettu, qsizetype koko) {
            if (!pump.due())
                return;
            asetaTila(QStringLiteral("Luetaan tiedostoa (%1 %), odota . . .")
                          .arg(luettu * 100 / std::max<qsizetype>(koko, 1)),
                      false);
            naytetty = true;
            pump.processEvents();
        };
        rivit = match_entry::siirtorivit(std::move(tiedosto.tavut), edistys, mittaa);
        // The status from before the reading is put back only if the progress text overwrote it.
        if (naytetty)
            asetaTila(ennen);
        m_luetaanSiirtoa = false;
    }
    // Navigation may have closed the dialog among the reading's events.
    if (!dlg.isLoaded()) {
        close();
        return;
    }
    dlg.lisaaRivit(std::move(rivit));
    // Blocks while the dialog runs its saves; this window closes when the dialog returns.
    dlg.showModal(this);
    close();
}

// Returning false refuses the close, so the window stays open while m_luetaanSiirtoa is set.
bool frmLisaaOttelu::onQueryUnload()
{
    // The reading of the import file goes on in this window's handler: it cannot close under it.
    return !m_luetaanSiirtoa;
}
