/*
 * Implements what both table windows share on top of Lomake. A subclass calls luoRunko, adds its
 * own parts, then calls luoTaulukko, and supplies lueTaulu to read one table. Choosing a league or
 * a tab clears the grid and calls lueTaulu through rajalla. rajalla passes any failure to the
 * application's error handling after turning the grid's drawing back on. msLiiga and
 * miValittuTaulu remember what is shown, so choosing the same league or tab again does nothing.
 * pbOhitaResize stops asettele while sovitaTaulukko resizes the window itself.
 */
#include "Taulukkoikkuna.h"

#include "TaulukkoNakyma.h"

#include "core/SiirryValikko.h"
#include "core/Sovellus.h"
#include "leagues_teams/LiigaIkkunaApu.h"
#include "leagues_teams/LiigaKanta.h"
#include "platform/Twips.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/KokoVahti.h"
#include "platform/ui/Selitteet.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>

Taulukkoikkuna::Taulukkoikkuna(Sovellus& app, const QString& luokka) : Lomake(app.ikkunat(), luokka), m_app(app) { }

QWidget* Taulukkoikkuna::luoRunko(const char* nimi, const QString& otsikko,
                                  std::initializer_list<ikkunaosat::Nappi> napit,
                                  const std::function<void(QMenuBar*)>& valikot)
{
    QMainWindow* mw = ikkunaosat::luoIkkuna(m_app.paaikkunanWidget(), nimi, otsikko);
    // m_ikkuna is set here, and luoTaulukko and the layout methods rely on it, so luoRunko must
    // run first.
    m_ikkuna = mw;
    const double dpi = mw->logicalDpiY();
    ikkunaosat::lisaaTiedostoSulje(mw->menuBar(), this, [this] { close(); });
    lisaaSiirryValikko(mw->menuBar(), this, m_app);
    if (valikot)
        valikot(mw->menuBar());
    QWidget* keski = ikkunaosat::lisaaKeskiosa(mw);
    QToolBar* tbr = ikkunaosat::luoTyokalurivi(keski, twips::rect(0, 0, 10455, sarja::kTbrKorkeus, dpi));
    m_tbr = ikkunaosat::lisaaNapit(tbr, napit);
    return keski;
}

void Taulukkoikkuna::luoTaulukko(QWidget* keski, const QString& nimi, int taulunVasen)
{
    const double dpi = m_ikkuna->logicalDpiY();
    const sarja::TaulukonOsat osat = sarja::luoTaulukonOsat(keski, nimi, taulunVasen, dpi);
    m_tbsPohja = osat.tbsPohja;
    tbs = osat.tbs;
    m_kehys = osat.kehys;
    lblOtsikko = osat.lblOtsikko;
    lblValitseLiiga = osat.lblValitseLiiga;
    cboLiiga = osat.cboLiiga;
    Sarjataulu = osat.Sarjataulu;
    // Both handlers compare the new choice with what is stored before reading anything.
    connect(tbs, &QTabBar::currentChanged, this, [this](int) { valilehtiValittu(); });
    connect(cboLiiga, &QComboBox::activated, this, [this](int) { liigaValittu(); });

    ikkunaosat::lisaaTilarivi(m_ikkuna, sarja::kStbKorkeus);
    // The starting size comes from the design's twips. The size watcher is installed after that,
    // so asettele only runs once every control exists.
    m_ikkuna->resize(twips::toPx(10725, dpi), twips::toPx(8910, dpi));
    new ui::KokoVahti(m_ikkuna, [this] { asettele(); });
}

bool Taulukkoikkuna::rajalla(const std::function<void()>& runko)
{
    return m_app.rajalla(
        m_ikkuna,
        [&] {
            // When runko fails, this turns the grid's drawing back on and lets the subclass
            // restore its own state before the failure box shows.
            const ui::OnThrow lepoon([this] {
                if (Sarjataulu)
                    Sarjataulu->setRedraw(true);
                epaonnistui();
            });
            runko();
        },
        ui::FailureBox::Refused);
}

void Taulukkoikkuna::AlustaTaulukko()
{
    // clearAll removes the previous table, then the heading row is built again.
    Sarjataulu->clearAll();
    sarja::alustaTaulukko(Sarjataulu);
}

void Taulukkoikkuna::asetteleYlaosa()
{
    liigat::sijoitaYlas(m_ikkuna);
    const int W = liigat::tw(m_ikkuna, m_ikkuna->width());
    lblOtsikko->move(liigat::px(m_ikkuna, (W - liigat::tw(m_ikkuna, lblOtsikko->width())) / 2), lblOtsikko->y());
    const int fraW = liigat::tw(m_ikkuna, m_kehys->width());
    const int cboW = liigat::tw(m_ikkuna, cboLiiga->width()), lblW = liigat::tw(m_ikkuna, lblValitseLiiga->width());
    // Centres the label and the picker together inside the frame. For a frame of 10240, a picker
    // of 2055 and a label of 1100, the picker goes to 4642 and the label to 4642 - 1100 - 200 =
    // 3342.
    const int cboVasen = (fraW - cboW + lblW) / 2;
    cboLiiga->move(liigat::px(m_ikkuna, cboVasen), cboLiiga->y());
    lblValitseLiiga->move(liigat::px(m_ikkuna, cboVasen - lblW - 200), lblValitseLiiga->y());
    if (msLiiga.isEmpty())
        asetaTila(QStringLiteral("Valitse liiga alasvetovalikosta."));
}

bool Taulukkoikkuna::lueLiigalista()
{
    const QStringList nimet =
        liigat::kaytossaOlevienNimet(m_app.bas.yhteys(), liigat::KaytossaOlevat::TaulunJarjestyksessa);
    // With no league in use, the information box shows, mbEiTietoja is set, and the picker stays
    // empty.
    if (nimet.isEmpty()) {
        m_app.viestit().tell(platform::Icon::Information, QString(),
                             QStringLiteral("Yhtään liigaa ei löytynyt\r\nLuo uusi liiga."), m_ikkuna);
        mbEiTietoja = true;
    }
    for (const QString& nimi : nimet)
        cboLiiga->addItem(nimi);
    // Setting the index to -1 leaves nothing chosen, so picking the first item still counts as a
    // change.
    cboLiiga->setCurrentIndex(-1);
    return !nimet.isEmpty();
}

void Taulukkoikkuna::liigaValittu()
{
    // Picking the league already shown reads nothing.
    if (mbOhitaLiigaClick || cboLiiga->currentText() == msLiiga)
        return;
    rajalla([this] {
        msLiiga = cboLiiga->currentText();
        piLiiganId = m_app.bas.HaeLiigaId(msLiiga);
        AlustaTaulukko();
        // The tab currently chosen decides which table is read for the new league.
        miValittuTaulu = valittuTaulu();
        lueTaulu(miValittuTaulu);
    });
}

void Taulukkoikkuna::valilehtiValittu()
{
    const int k = valittuTaulu();
    if (k == miValittuTaulu)
        return;
    rajalla([this, k] {
        AlustaTaulukko();
        miValittuTaulu = k;
        lueTaulu(k);
    });
    // Cleared once the table has been read, whether or not the read succeeded, so later resizes
    // lay the window out again.
    pbOhitaResize = false;
}

int Taulukkoikkuna::valittuTaulu() const
{
    // Maps tab index 0 to 2 onto kinds 1 to 3. Before the strip exists, it gives kind 1.
    return tbs ? tbs->currentIndex() + 1 : 1;
}

void Taulukkoikkuna::naytaLuku(const char* otsikko, const char* lataus, const char* raportti)
{
    // In report mode only the status line changes, and the title is left as it was.
    if (mbRaporttitila) {
        asetaTila(QString::fromUtf8(raportti));
        return;
    }
    lblOtsikko->setText(QString::fromUtf8(otsikko));
    ikkunaosat::nimeaa(lblOtsikko, Sarjataulu);
    lblOtsikko->adjustSize();
    // After adjustSize fits the label to its new text, the label is centred in pixels.
    lblOtsikko->move((m_ikkuna->width() - lblOtsikko->width()) / 2, lblOtsikko->y());
    asetaTila(QString::fromUtf8(lataus));
}

void Taulukkoikkuna::sovitaTaulukko(int kaytetyt, bool viiva1, bool viiva2, Qt::WindowStates eiSovitusta)
{
    const auto h = sarja::korkeudet(kaytetyt, viiva1, viiva2);
    Sarjataulu->setGridHeightTwips(h.taulu);
    m_kehys->resize(m_kehys->width(), liigat::px(m_ikkuna, h.kehys));
    // The stored height lets a later asettele keep the tab strip at this height.
    m_tbsKorkeus = h.valilehdet;
    m_tbsPohja->resize(m_tbsPohja->width(), liigat::px(m_ikkuna, h.valilehdet));
    if (!(m_ikkuna->windowState() & eiSovitusta)) {
        // Set before the window is resized, so asettele does not lay out again by its own rule.
        pbOhitaResize = true;
        sarja::sovitaKorkeus(m_ikkuna, h.valilehdet);
    }
    // The width is not fitted while the window is maximised or minimised.
    if (!(m_ikkuna->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)))
        sarja::sovitaLeveys(m_ikkuna, {m_tbsPohja, tbs, m_kehys, lblOtsikko, lblValitseLiiga, cboLiiga, Sarjataulu});
    Sarjataulu->setCurrentRowIndex(0);
    asetaTila(QStringLiteral("Valmis."));
}

void Taulukkoikkuna::asettele()
{
    // Nothing is laid out before the form has loaded, after onUnload has cleared m_ikkuna, while
    // pbOhitaResize is set, or while the window is minimised.
    if (!isLoaded() || !m_ikkuna || pbOhitaResize || (m_ikkuna->windowState() & Qt::WindowMinimized))
        return;
    sarja::asetteleTaulukko(m_ikkuna, {m_tbsPohja, tbs, m_kehys, lblOtsikko, lblValitseLiiga, cboLiiga, Sarjataulu},
                            m_tbsKorkeus);
}

void Taulukkoikkuna::onUnload()
{
    // Clearing the league means the next open shows no table until a league is chosen, unless
    // another window sets piLiiganId first.
    piLiiganId = 0;
    msLiiga.clear();
    m_ikkuna = nullptr;
    m_tbr.clear();
}
