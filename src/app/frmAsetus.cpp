/*
 * Builds the settings dialog and moves values between it and the shared settings record m_app.bas.
 * createWidget lays out a menu bar, a two-button toolbar, a tab bar and one page holding five
 * group frames, and naytaValilehti shows only the frames of the current tab. Later code finds
 * every control only by object name through child<>(), so the names given here are what onLoad,
 * onActivate and tbr_ButtonClick depend on. onLoad copies the record into the controls, and
 * onActivate refills the league list on every activation. A league pick writes the default league
 * at once; the other values are written only by button 1, which also stores the record before the
 * window closes.
 */
#include "frmAsetus.h"

#include "statistics/frmJoukkueTilastot.h"
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/Selitteet.h"
#include "platform/ui/Sijoitus.h"
#include "core/Sovellus.h"
#include "platform/Twips.h"
#include "platform/db/KeyHook.h"
#include "leagues_teams/LiigaKanta.h"
#include "platform/ui/Ohjaimet.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// First item of the league list. A pick is recognised by comparing item text with this string, and
// it empties the stored default league.
const QString kEiOletusliigaa = QStringLiteral("Ei oletusliigaa");
// Added to the tooltip of whichever connection radio button matches the record's mode.
const QString kNytKaytossa = QStringLiteral(" (nyt käytössä)");

// A word-wrapping caption label. It gets a tooltip only when the hint is non-empty, so the point
// rows given "" carry none.
QLabel* seloste(QWidget* parent, const char* nimi, const QString& teksti, const QString& vihje = {})
{
    auto* l = new QLabel(teksti, parent);
    l->setObjectName(QString::fromLatin1(nimi));
    l->setWordWrap(true);
    if (!vihje.isEmpty())
        l->setToolTip(vihje);
    return l;
}

// A spinner with its read-only buddy box, named as the window's vocabulary names them.
UpDownBox* luoSpinneri(QWidget* parent, const char* nimi, const char* laatikko, int min, int max, int askel)
{
    auto* u = new UpDownBox(parent);
    u->setObjectName(QString::fromLatin1(nimi));
    // The buddy box gets a name of its own because onLoad colours these boxes by name, not through
    // the spinner.
    u->buddy()->setObjectName(QString::fromLatin1(laatikko));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(14.25);
    f.setBold(true);
    u->buddy()->setFont(f);
    u->setRange(min, max);
    u->setStep(askel);
    u->setFixedWidth(72);
    return u;
}

} // namespace

// The application object is held by reference, so it must outlive this window.
frmAsetus::frmAsetus(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmAsetus")), m_app(app) { }

// Looks a spinner up by the object name given in createWidget; a name typed differently here finds
// a different child or none.
UpDownBox* frmAsetus::spinneri(const char* nimi) const
{
    return child<UpDownBox>(QString::fromLatin1(nimi));
}

QWidget* frmAsetus::createWidget()
{
    // The dialog is parented to the main window's widget, so it opens over it.
    auto* d = new QDialog(m_app.paaikkunanWidget(),
                          Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint);
    d->setObjectName(QStringLiteral("frmAsetus"));
    d->setWindowTitle(QStringLiteral("Asetukset"));
    // The vertical logical DPI converts every twips size below into pixels (at 96 dpi, 5115 twips
    // are about 341 px).
    const double dpi = d->logicalDpiY();

    auto* lay = new QVBoxLayout(d);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->setSpacing(0);

    auto* mb = new QMenuBar(d);
    ikkunaosat::lisaaTiedostoSulje(mb, this, [this] { close(); });
    lay->setMenuBar(mb);
    // 6615 x 5115 twips is the area below the menu bar, as in the main window. The window opens
    // over the main window from the same top; it reaches at least as low, or a strip of the main
    // window's status bar would show under this one's as a second one.
    int korkeus = twips::toPx(5115, dpi) + mb->sizeHint().height();
    if (QWidget* paa = m_app.paaikkunanWidget(); paa && paa->isVisible())
        korkeus = std::max(korkeus, paa->height());
    d->setFixedSize(twips::toPx(6615, dpi), korkeus);

    auto* tbr = new QToolBar(d);
    tbr->setObjectName(QStringLiteral("tbr"));
    tbr->setToolButtonStyle(Qt::ToolButtonTextOnly);
    tbr->setMovable(false);
    ikkunaosat::nimeaTyokalurivi(tbr);
    // Cleared before filling, so the list holds only the actions of this build: entry 0 is button
    // 1, entry 1 is button 2.
    m_tbr.clear();
    const struct {
        const char* teksti;
        const char* vihje;
    } napit[] = {
        {"Käytä     ", "Sulkee ikkunan ja tallentaa muutokset"},
        {"Peruuta ", "Sulkee ikkunan tallentamatta muutoksia"},
    };
    // The bound 2 matches the napit table. The lambda captures i by value, so each action passes
    // its own 1-based number to tbr_ButtonClick.
    for (int i = 0; i < 2; ++i) {
        QAction* a = tbr->addAction(QString::fromUtf8(napit[i].teksti));
        a->setObjectName(QStringLiteral("tbr_%1").arg(i + 1));
        a->setToolTip(QString::fromUtf8(napit[i].vihje));
        connect(a, &QAction::triggered, this, [this, i] { tbr_ButtonClick(i + 1); });
        m_tbr.append(a);
    }
    lay->addWidget(tbr);

    auto* tbs = new QTabBar(d);
    tbs->setObjectName(QStringLiteral("tbs"));
    tbs->setExpanding(false);
    tbs->setDrawBase(true);
    const struct {
        const char* teksti;
        const char* vihje;
    } valilehdet[] = {
        {"Pisteet", "Ottelusta saadut pisteet (voitosta / tasapelistä / häviöstä)"},
        {"Tilastot", "Joukkueiden tilastojen asetusarvoja"},
        {"Ottelut", "Otteluiden listausnäkymän asetusarvot"},
        {"Oletusliiga", "Oletusliiga on liiga, jota käytetään liigavalinnoissa oletusarvona"},
        {"Lisäasetukset", "Ohjelman käyttämän tietokantayhteyden asetus"},
    };
    // The order of these tabs fixes the index used by naytaValilehti: 0 points, 1 statistics, 2
    // both match frames, 3 default league, 4 connection.
    for (const auto& v : valilehdet) {
        const int i = tbs->addTab(QString::fromUtf8(v.teksti));
        tbs->setTabToolTip(i, QString::fromUtf8(v.vihje));
    }
    lay->addWidget(tbs);

    // All five frames live on this one page and take turns being visible, so the dialog never
    // changes size between tabs.
    auto* sivu = new QWidget(d);
    sivu->setObjectName(QStringLiteral("tbs_sivu"));
    auto* sivuLay = new QVBoxLayout(sivu);
    lay->addWidget(sivu, 1);

    // Points.
    QGroupBox* pisteet = ikkunaosat::luoKehys(sivu, QStringLiteral("fraPisteet"), QStringLiteral("Pisteet"));
    auto* pg = new QGridLayout(pisteet);
    pg->addWidget(seloste(pisteet, "lblPisteet", QStringLiteral("Ottelusta saatavat pisteet:")), 0, 0, 1, 4);
    const struct {
        const char* lbl;
        const char* teksti;
        const char* vihje;
        const char* upd;
        const char* txt;
    } pisteRivit[] = {
        {"lblVoitto", "Voitto:", "", "updVoitto", "txtVoitto"},
        {"lblTasapeli", "Tasapeli:", "", "updTasapeli", "txtTasapeli"},
        {"lblHavio", "Häviö:", "", "updHavio", "txtHavio"},
        {"lblJatkoVoitto", "Ja/rl voitto:", "Jatkoajan/rangaistuslaukauskilpailun voittopisteet", "updJatkoVoitto",
         "txtJatkovoitto"},
        {"lblJatkoHavio", "Ja/rl häviö:", "Jatkoajan/rangaistuslaukauskilpailun häviöpisteet", "updJatkoHavio",
         "txtJatkoHavio"},
        {"lblIlmanMaalivahtia", "Jatkoajalla häviö im.", "Häviö jatkoajalla ilman maalivahtia", "updIlmanMaalivahtia",
         "txtIlmanMaalivahtia"},
    };
    // Two columns of three rows: rivi = 1 + i % 3 and sarake = (i / 3) * 2. For example i = 4
    // ("Ja/rl häviö:") gives row 2, label in column 2 and spinner in column 3. Every point value
    // is limited to 0..9.
    for (int i = 0; i < 6; ++i) {
        const auto& r = pisteRivit[i];
        QLabel* l = seloste(pisteet, r.lbl, QString::fromUtf8(r.teksti), QString::fromUtf8(r.vihje));
        // The short captions stay on one line ("Jatkoajalla häviö im." would break in two).
        l->setWordWrap(false);
        UpDownBox* u = luoSpinneri(pisteet, r.upd, r.txt, 0, 9, 1);
        ikkunaosat::nimeaa(l, u);
        const int rivi = 1 + i % 3, sarake = (i / 3) * 2;
        pg->addWidget(l, rivi, sarake);
        pg->addWidget(u, rivi, sarake + 1);
        if (i == 5) {
            // Stored and shown, but used by no computation.
            l->setEnabled(false);
            u->setEnabled(false);
        }
    }
    sivuLay->addWidget(pisteet);

    // Team statistics.
    QGroupBox* viim = ikkunaosat::luoKehys(sivu, QStringLiteral("fraViimOttelut"), QStringLiteral("Viimeiset ottelut"));
    auto* vg = new QGridLayout(viim);
    vg->addWidget(
        seloste(viim, "lblViimeiset", QStringLiteral("Montako viimeksi pelattua ottelua näytetään tilastoissa:")), 0,
        0);
    // The lower limit 1 keeps at least one recent match in the statistics.
    vg->addWidget(luoSpinneri(viim, "updViimeiset", "txtViimeksi", 1, 12, 1), 0, 1);
    ikkunaosat::nimeaa(viim, {{"lblViimeiset", "updViimeiset"}});
    sivuLay->addWidget(viim);

    // The played-matches list.
    QGroupBox* viiva =
        ikkunaosat::luoKehys(sivu, QStringLiteral("fraOttelut_viiva"), QStringLiteral("Otteluiden listaus"));
    auto* og = new QGridLayout(viiva);
    og->addWidget(
        seloste(viiva, "lblOttelut_viiva",
                QStringLiteral("Monenko listatun ottelun jälkeen tehdään väliviiva otteluiden väliin (0 = ei viivaa)")),
        0, 0);
    // The spinner shows one less than the stored interval (see onLoad and tbr_ButtonClick), so its
    // top value 99 is stored as 100.
    og->addWidget(luoSpinneri(viiva, "updOttelut_viiva", "txtOttelut_viiva", 0, 99, 1), 0, 1);
    ikkunaosat::nimeaa(viiva, {{"lblOttelut_viiva", "updOttelut_viiva"}});
    sivuLay->addWidget(viiva);

    QGroupBox* auto_ = ikkunaosat::luoKehys(sivu, QStringLiteral("fraOttelut_AutoRead"),
                                            QStringLiteral("Otteluiden automaattinen luku"));
    auto* ag = new QGridLayout(auto_);
    const QString lkmVihje =
        QStringLiteral("Jos liigassa on yli 990 ottelua ja haluat kaikki näytölle, laita arvoksi 0");
    ag->addWidget(
        seloste(auto_, "lblLuetutOttelut", QStringLiteral("Kuinka monta uusinta ottelua luetaan ottelulistauksessa:")),
        0, 0, 1, 2);
    ag->addWidget(seloste(auto_, "lblLuettavatOttelut", QStringLiteral("Luettavat ottelut:")), 1, 0);
    // Steps in tens up to 990. The tooltip tells the user that 0 stands for all matches.
    UpDownBox* lkm = luoSpinneri(auto_, "updLuetutOttelut_lkm", "txtLuettavatOttelut_lkm", 0, 990, 10);
    lkm->setToolTip(lkmVihje);
    lkm->buddy()->setToolTip(lkmVihje);
    ag->addWidget(lkm, 1, 1);
    ag->addWidget(seloste(auto_, "lblAutoRead", QStringLiteral("Luetaanko ottelut automaattisesti vai manuaalisesti:")),
                  2, 0, 1, 2);
    auto* chk = new QCheckBox(QStringLiteral("Automaattinen luku"), auto_);
    chk->setObjectName(QStringLiteral("chkOttelut_AutoRead"));
    chk->setToolTip(QStringLiteral("Jos toiminto on aktivoitu, käyttäjän ei tarvitse lukea ottelulistaa erikseen"));
    ag->addWidget(chk, 3, 0, 1, 2);
    ikkunaosat::nimeaa(auto_, {{"lblLuettavatOttelut", "updLuetutOttelut_lkm"}});
    sivuLay->addWidget(auto_);

    // The default league.
    QGroupBox* liiga = ikkunaosat::luoKehys(sivu, QStringLiteral("fraVakioLiiga"), QStringLiteral("Oletusliiga"));
    auto* lg = new QVBoxLayout(liiga);
    lg->addWidget(seloste(liiga, "lblOletusLiiga", QStringLiteral("Liiga, jota haluat käyttää oletuksena:")));
    auto* cbo = new QComboBox(liiga);
    cbo->setObjectName(QStringLiteral("cboOletusLiiga"));
    cbo->setEditable(false);
    lg->addWidget(cbo);
    // A pick by the user, also of the item already chosen (it still clears the statistics
    // window's team); the window's own selection is no pick.
    connect(cbo, &QComboBox::activated, this, &frmAsetus::cboOletusLiiga_Click);
    ikkunaosat::nimeaa(liiga, {{"lblOletusLiiga", "cboOletusLiiga"}});
    sivuLay->addWidget(liiga);

    // The connection mode, shown only.
    QGroupBox* yhteys = ikkunaosat::luoKehys(sivu, QStringLiteral("fraYhteys"), QStringLiteral("Tietokanta yhteys"));
    auto* yg = new QVBoxLayout(yhteys);
    // Both radio buttons are disabled in onLoad, so the mode is shown but cannot be changed here.
    auto* odbc = new QRadioButton(QStringLiteral("Käytä ODBC -yhteyttä (oletus)"), yhteys);
    odbc->setObjectName(QStringLiteral("optODBC"));
    odbc->setToolTip(QStringLiteral("Oletusarvo, nopeampi kuin Jet"));
    auto* jet = new QRadioButton(QStringLiteral("Käytä Jet -yhteyttä"), yhteys);
    jet->setObjectName(QStringLiteral("optJet"));
    jet->setToolTip(QStringLiteral("Jos et jostain syystä voi käyttää ODBC -yhteyttä, valitse tämä."));
    yg->addWidget(odbc);
    yg->addWidget(jet);
    sivuLay->addWidget(yhteys);
    sivuLay->addStretch(1);

    // onLoad also calls naytaValilehti(0) directly, because setCurrentIndex(0) on a bar already at
    // 0 emits no currentChanged.
    connect(tbs, &QTabBar::currentChanged, this, &frmAsetus::naytaValilehti);

    // The status bar comes last in the vertical layout, with a fixed height of 375 twips.
    QStatusBar* stb = luoTilarivi(d);
    stb->setFixedHeight(twips::toPx(375, dpi));
    lay->addWidget(stb);
    return d;
}

void frmAsetus::onLoad()
{
    QWidget* w = widget();
    ui::sijoitaYlos(w);
    basVersalo& bas = m_app.bas;
    // Only the spinners' buddy boxes are listed, so only their faces get the yellow background.
    for (const char* nimi : {"txtVoitto", "txtTasapeli", "txtHavio", "txtJatkovoitto", "txtJatkoHavio",
                             "txtIlmanMaalivahtia", "txtViimeksi", "txtOttelut_viiva", "txtLuettavatOttelut_lkm"})
        asetaTaustavari(child<QWidget>(QString::fromLatin1(nimi)), bas.gsTaustaKeltainen);
    auto* cbo = child<QComboBox>(QStringLiteral("cboOletusLiiga"));
    asetaTaustavari(cbo, bas.gsTaustaKeltainen);
    // A drop-down list that takes no typing paints its face with the button colour.
    QPalette p = cbo->palette();
    p.setColor(QPalette::Button, bgrVari(bas.gsTaustaKeltainen));
    cbo->setPalette(p);

    spinneri("updVoitto")->setValue(bas.giVoittopisteet);
    spinneri("updTasapeli")->setValue(bas.giTasapelipisteet);
    spinneri("updHavio")->setValue(bas.giHaviopisteet);
    spinneri("updJatkoVoitto")->setValue(bas.giJatkoaikavoittopisteet);
    spinneri("updJatkoHavio")->setValue(bas.giJatkoaikahaviopisteet);
    spinneri("updIlmanMaalivahtia")->setValue(bas.giJatkoaikahavioilmanmaalivahtia);
    // These two counts pair crosswise by name: the record's giLuettujenotteluidenlkm goes to
    // updLuetutOttelut_lkm and giLuetutottelutlkm goes to updViimeiset. tbr_ButtonClick writes
    // back the same pairs, so keep both places matched.
    spinneri("updLuetutOttelut_lkm")->setValue(bas.giLuettujenotteluidenlkm);
    spinneri("updViimeiset")->setValue(bas.giLuetutottelutlkm);

    // Stored 0 and 1 both mean no separator; the window shows one less than stored.
    if (bas.giOttelulistausvali > 1) {
        bas.gbOttelulistausviiva = true;
        spinneri("updOttelut_viiva")->setValue(bas.giOttelulistausvali - 1);
    } else {
        bas.gbOttelulistausviiva = false;
        spinneri("updOttelut_viiva")->setValue(0);
        bas.giOttelulistausvali = 1;
    }

    child<QCheckBox>(QStringLiteral("chkOttelut_AutoRead"))->setChecked(bas.gbAutoread);

    // The radio button to check is chosen by gbKaytaODBC.
    QRadioButton* kaytossa =
        child<QRadioButton>(bas.gbKaytaODBC ? QStringLiteral("optODBC") : QStringLiteral("optJet"));
    kaytossa->setChecked(true);
    kaytossa->setToolTip(kaytossa->toolTip() + kNytKaytossa);

    auto* tbs = child<QTabBar>(QStringLiteral("tbs"));
    tbs->setCurrentIndex(0);
    naytaValilehti(0);

    // The buttons are disabled only after the checked one is set, so the running mode stays
    // visible.
    child<QRadioButton>(QStringLiteral("optODBC"))->setEnabled(false);
    child<QRadioButton>(QStringLiteral("optJet"))->setEnabled(false);

    asetaTila(QStringLiteral("Valmis."));
}

// Runs on every activation, so the league list is read from the database again each time and can
// show leagues added meanwhile.
void frmAsetus::onActivate()
{
    auto* cbo = child<QComboBox>(QStringLiteral("cboOletusLiiga"));
    if (!cbo)
        return;
    // Raised while the list is emptied, refilled and reselected, so cboOletusLiiga_Click ignores
    // any selection made in between; it is lowered again before returning.
    m_ohitaValinta = true;
    cbo->clear();
    cbo->addItem(kEiOletusliigaa);
    // Shown here, at the window's edge: the list keeps what it could read.
    m_app.rajalla(
        widget(),
        [&] {
            cbo->addItems(
                liigat::kaytossaOlevienNimet(m_app.bas.yhteys(), liigat::KaytossaOlevat::JoukkueellisetNimenMukaan));
        },
        ui::FailureBox::Description);
    const QString& oletus = m_app.bas.gsOletusliiga;
    // An empty default selects item 0. Otherwise the search starts at 1, skipping the "no default"
    // item, and compares with db::namesEqual. If no item matches, valittu stays -1 and the combo
    // box shows no selection.
    int valittu = oletus.isEmpty() ? 0 : -1;
    for (int i = 1; valittu < 0 && i < cbo->count(); ++i)
        if (db::namesEqual(cbo->itemText(i), oletus))
            valittu = i;
    // A default league that is not offered (no longer in use, or without teams) shows no item:
    // the setting itself stays as it is until the user picks.
    cbo->setCurrentIndex(valittu);
    m_ohitaValinta = false;
    asetaTila(QStringLiteral("Valmis."));
}

void frmAsetus::cboOletusLiiga_Click(int indeksi)
{
    // Ignores selections while the list is being rebuilt and an index below zero (no item).
    if (m_ohitaValinta || indeksi < 0)
        return;
    // The statistics window's chosen team and team list are reset to 0, so it does not keep a team
    // from the former default league.
    auto& tilastot = m_app.lomake<frmJoukkueTilastot>();
    tilastot.piJoukkue_Id = 0;
    tilastot.piJoukkuelista_Id = 0;
    const QString teksti = child<QComboBox>(QStringLiteral("cboOletusLiiga"))->itemText(indeksi);
    // An empty item text changes nothing; any other text becomes the default league as it appears
    // in the list.
    if (teksti == kEiOletusliigaa)
        m_app.bas.gsOletusliiga = QString(QLatin1String(""));
    else if (!teksti.isEmpty())
        m_app.bas.gsOletusliiga = teksti;
}

void frmAsetus::naytaValilehti(int indeksi)
{
    // The outer index equals the tab index of createWidget; tab 2 covers two frames. A name that
    // finds no frame is skipped.
    static const QList<QList<const char*>> kehykset = {{"fraPisteet"},
                                                       {"fraViimOttelut"},
                                                       {"fraOttelut_viiva", "fraOttelut_AutoRead"},
                                                       {"fraVakioLiiga"},
                                                       {"fraYhteys"}};
    for (int i = 0; i < kehykset.size(); ++i)
        for (const char* nimi : kehykset[i])
            if (auto* g = child<QGroupBox>(QString::fromLatin1(nimi)))
                g->setVisible(i == indeksi);
}

// Button 1 applies and stores, then closes; any other number only closes, leaving the record as it
// was.
void frmAsetus::tbr_ButtonClick(int nappi)
{
    if (nappi == 1) {
        basVersalo& bas = m_app.bas;
        // The spinner ranges (at most 990) fit in qint16, so these casts keep the values.
        bas.giVoittopisteet = qint16(spinneri("updVoitto")->value());
        bas.giTasapelipisteet = qint16(spinneri("updTasapeli")->value());
        bas.giHaviopisteet = qint16(spinneri("updHavio")->value());
        bas.giJatkoaikavoittopisteet = qint16(spinneri("updJatkoVoitto")->value());
        bas.giJatkoaikahaviopisteet = qint16(spinneri("updJatkoHavio")->value());
        bas.giJatkoaikahavioilmanmaalivahtia = qint16(spinneri("updIlmanMaalivahtia")->value());
        bas.giLuettujenotteluidenlkm = qint16(spinneri("updLuetutOttelut_lkm")->value());
        bas.giLuetutottelutlkm = qint16(spinneri("updViimeiset")->value());
        // The shown value plus one is stored: 0 becomes 1 (no separator) and 4 becomes 5, the
        // inverse of onLoad's mapping.
        bas.asetaOttelulistausvali(qint16(spinneri("updOttelut_viiva")->value() + 1));
        bas.gbAutoread = child<QCheckBox>(QStringLiteral("chkOttelut_AutoRead"))->isChecked();
        // Stored at once, as the close of the program stores them, so that an end without that
        // close keeps what was applied. A failure is told; the values stay applied in memory and
        // the close tries again.
        m_app.rajalla(
            widget(), [&bas] { bas.TallennaAsetukset(); }, ui::FailureBox::SettingsSave);
    }
    close();
}
