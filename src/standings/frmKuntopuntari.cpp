#include "frmKuntopuntari.h"

#include "Kuntopuntari.h"
#include "Menestys.h"
#include "SarjataulukkoRaportti.h"
#include "TaulukkoNakyma.h"

#include "core/SiirryValikko.h"
#include "reports/RaportinIkkuna.h"
#include "core/Sovellus.h"
#include "platform/ui/IkkunaOsat.h"
#include "leagues_teams/LiigaIkkunaApu.h"
#include "platform/ui/KokoVahti.h"
#include "leagues_teams/LiigaKanta.h"
#include "platform/Twips.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Ohjaimet.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>

namespace {
}

frmKuntopuntari::frmKuntopuntari(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmKuntopuntari")), m_app(app)
{
}

QWidget* frmKuntopuntari::createWidget()
{
    QMainWindow* mw =
        ikkunaosat::luoIkkuna(m_app.paaikkunanWidget(), "frmKuntopuntari", QStringLiteral("Kuntopuntari"));
    m_ikkuna = mw;
    const double dpi = mw->logicalDpiY();

    ikkunaosat::lisaaTiedostoSulje(mw->menuBar(), this, [this] { close(); });
    lisaaSiirryValikko(mw->menuBar(), this, m_app);

    QWidget* keski = ikkunaosat::lisaaKeskiosa(mw);

    QToolBar* tbr = ikkunaosat::luoTyokalurivi(keski, twips::rect(0, 0, 10455, sarja::kTbrKorkeus, dpi));
    m_tbr = ikkunaosat::lisaaNapit(tbr,
                                   {
                                       {"Sulje          ", "Sulkee ikkunan"},
                                       {"Tee raportti  ", "Tekee kuntopuntarista HTML -raportin"},
                                       {"Päivitä       ", "Päivittää kuntopuntarin"},
                                   });
    connect(m_tbr[0], &QAction::triggered, this, [this] { close(); });
    connect(m_tbr[1], &QAction::triggered, this, [this] { TeeRaportti(); });
    connect(m_tbr[2], &QAction::triggered, this, [this] {
        miValittuTaulu = 0;
        valilehtiValittu();
    });

    // The caption of N: two lines of plain text on the toolbar's face.
    auto* txtLuetut = new QLabel(QStringLiteral("Montako viimeistä ottelua \nluetaan kuntopuntariin:"), keski);
    txtLuetut->setObjectName(QStringLiteral("txtLuetut"));
    QFont pieni = txtLuetut->font();
    pieni.setPointSize(8);
    txtLuetut->setFont(pieni);
    txtLuetut->move(twips::toPx(5640, dpi), twips::toPx(80, dpi));
    txtLuetut->adjustSize();
    updOttlkm = new UpDownBox(keski);
    updOttlkm->setObjectName(QStringLiteral("updOttlkm"));
    updOttlkm->buddy()->setObjectName(QStringLiteral("txtOttlkm"));
    QFont n(QStringLiteral("Times New Roman"));
    n.setPointSizeF(14.25);
    n.setBold(true);
    updOttlkm->buddy()->setFont(n);
    updOttlkm->setGeometry(twips::rect(7800, 75, 735, 450, dpi));
    updOttlkm->setRange(1, 99);
    updOttlkm->setStep(1);
    updOttlkm->setValue(5);

    const sarja::TaulukonOsat osat = sarja::luoTaulukonOsat(keski, QStringLiteral("Kuntopuntari"), 345, dpi);
    m_tbsPohja = osat.tbsPohja;
    tbs = osat.tbs;
    fraKuntopuntari = osat.kehys;
    lblOtsikko = osat.lblOtsikko;
    lblValitseLiiga = osat.lblValitseLiiga;
    cboLiiga = osat.cboLiiga;
    Sarjataulu = osat.Sarjataulu;
    connect(tbs, &QTabBar::currentChanged, this, [this](int) { valilehtiValittu(); });
    connect(cboLiiga, &QComboBox::activated, this, [this](int) { liigaValittu(); });

    ikkunaosat::lisaaTilarivi(mw, sarja::kStbKorkeus);
    mw->resize(twips::toPx(10725, dpi), twips::toPx(8910, dpi));
    new ui::KokoVahti(mw, [this] { asettele(); });
    return mw;
}

template <class F> bool frmKuntopuntari::rajalla(F&& runko)
{
    return m_app.rajalla(
        m_ikkuna,
        [&] {
            try {
                runko();
            } catch (const db::DbError&) {
                if (Sarjataulu)
                    Sarjataulu->setRedraw(true);
                // The status of a load that did not happen no longer holds; a chosen league stays.
                asetaTila(msLiiga.isEmpty() ? QStringLiteral("Valitse liiga alasvetovalikosta.")
                                            : QStringLiteral("Valmis."));
                throw;
            }
        },
        ui::FailureBox::Refused);
}

int frmKuntopuntari::valittuTaulu() const
{
    return tbs ? tbs->currentIndex() + 1 : 1;
}

int frmKuntopuntari::pelit() const
{
    return sarja::kuntopuntarinPelit(updOttlkm ? updOttlkm->buddy()->text() : QString());
}

void frmKuntopuntari::onLoad()
{
    // A league without statistics rows shown in an earlier opening does not keep the default away.
    mbEiTietoja = false;
    rajalla([this] {
        AsetteleLomake();
        LueLiigalista();
        AlustaTaulukko();
        const QString oletus = m_app.bas.gsOletusliiga;
        if (oletus.isEmpty() || mbEiTietoja)
            return;
        const int i = cboLiiga->findText(oletus, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (i < 0)
            return;
        cboLiiga->setCurrentIndex(i);
        liigaValittu();
    });
}

void frmKuntopuntari::AsetteleLomake()
{
    liigat::sijoitaYlas(m_ikkuna);
    const int W = liigat::tw(m_ikkuna, m_ikkuna->width());
    lblOtsikko->move(liigat::px(m_ikkuna, (W - liigat::tw(m_ikkuna, lblOtsikko->width())) / 2), lblOtsikko->y());
    const int fraW = liigat::tw(m_ikkuna, fraKuntopuntari->width());
    const int cboW = liigat::tw(m_ikkuna, cboLiiga->width()), lblW = liigat::tw(m_ikkuna, lblValitseLiiga->width());
    const int cboVasen = (fraW - cboW + lblW) / 2;
    cboLiiga->move(liigat::px(m_ikkuna, cboVasen), cboLiiga->y());
    lblValitseLiiga->move(liigat::px(m_ikkuna, cboVasen - lblW - 200), lblValitseLiiga->y());
    if (msLiiga.isEmpty())
        asetaTila(QStringLiteral("Valitse liiga alasvetovalikosta."));
    miValittuTaulu = 0;
    asetaTaustavari(updOttlkm->buddy(), m_app.bas.gsTaustaKeltainen);
    m_tbr[1]->setEnabled(true);
}

void frmKuntopuntari::LueLiigalista()
{
    const QStringList nimet =
        liigat::kaytossaOlevienNimet(m_app.bas.yhteys(), liigat::KaytossaOlevat::TaulunJarjestyksessa);
    if (nimet.isEmpty()) {
        m_app.viestit().tell(platform::Icon::Information, QString(),
                             QStringLiteral("Yhtään liigaa ei löytynyt\r\nLuo uusi liiga."), m_ikkuna);
        mbEiTietoja = true;
        m_tbr[1]->setEnabled(false);
    }
    for (const QString& nimi : nimet)
        cboLiiga->addItem(nimi);
    cboLiiga->setCurrentIndex(-1);
}

void frmKuntopuntari::AlustaTaulukko()
{
    Sarjataulu->clearAll();
    sarja::alustaTaulukko(Sarjataulu);
}

void frmKuntopuntari::liigaValittu()
{
    if (cboLiiga->currentText() == msLiiga)
        return;
    rajalla([this] {
        msLiiga = cboLiiga->currentText();
        piLiiganId = m_app.bas.HaeLiigaId(msLiiga);
        AlustaTaulukko();
        miValittuTaulu = valittuTaulu();
        LueKuntopuntari(miValittuTaulu);
    });
}

void frmKuntopuntari::valilehtiValittu()
{
    const int k = valittuTaulu();
    if (k == miValittuTaulu)
        return;
    rajalla([this, k] {
        AlustaTaulukko();
        miValittuTaulu = k;
        LueKuntopuntari(k);
    });
    pbOhitaResize = false;
}

void frmKuntopuntari::LueKuntopuntari(int iTaulu)
{
    if (msLiiga.isEmpty())
        return;
    auto& bas = m_app.bas;
    const bool v1 = bas.gbNaytaSartaValiviiva, v2 = bas.gbNaytaSartaValiviiva2;
    if (!mbRaporttitila) {
        const qint64 maara = sarja::tiedotRivienMaara(bas.yhteys(), piLiiganId);
        if (maara == 0) {
            m_app.viestit().tell(platform::Icon::None, QStringLiteral("Huom!"),
                                 QStringLiteral("Liigassa ei ollut yhtään joukkuetta!"), m_ikkuna);
            mbEiTietoja = true;
            return;
        }
        mbEiTietoja = false;
        Sarjataulu->setRows(sarja::varatutRivit(maara, v1, v2));
    }
    static const char* otsikot[] = {"Kuntopuntari", "Kotikuntopuntari", "Vieraskuntopuntari"};
    static const char* lataus[] = {"Ladataan kuntopuntaria, odota . . .", "Ladataan kotikuntopuntaria, odota . . .",
                                   "Ladataan vieraskuntopuntaria, odota . . ."};
    static const char* raportti[] = {"Tehdään kuntopuntarista HTML:ää, odota . . .",
                                     "Tehdään kotikuntopuntarista HTML:ää, odota . . .",
                                     "Tehdään vieraskuntopuntarista HTML:ää, odota . . ."};
    const int k = qBound(1, iTaulu, 3) - 1;
    const int n = pelit();
    sarja::KuntoTulos tulos = sarja::KuntoTulos::Valmis;
    // A scratch table that does not empty is told in a notice and leaves the window as it was; any
    // other failure ends the handler.
    const bool laskettu =
        ui::guard(m_app.viestit(), m_ikkuna, ui::FailureBox::Notice, db::FailureKind::NotEmptied, [&] {
            tulos = sarja::laskeKuntopuntari(bas.yhteys(), piLiiganId, k + 1, n, bas.pisteet(), [&] {
                if (mbRaporttitila) {
                    asetaTila(QString::fromUtf8(raportti[k]));
                } else {
                    lblOtsikko->setText(QString::fromUtf8(otsikot[k]));
                    lblOtsikko->adjustSize();
                    lblOtsikko->move((m_ikkuna->width() - lblOtsikko->width()) / 2, lblOtsikko->y());
                    asetaTila(QString::fromUtf8(lataus[k]));
                }
            });
        });
    if (!laskettu)
        return;
    if (tulos == sarja::KuntoTulos::Keskeytetty) {
        asetaTila(QStringLiteral("Kaikilla joukkueilla ei pelattuja pelejä."));
        Sarjataulu->setRows(2);
        return;
    }
    if (mbRaporttitila)
        return;

    Sarjataulu->setRedraw(false);
    QVector<sarja::RaporttiRivi> rivit;
    const int tab = valittuTaulu();
    for (const sarja::TaulukkoRivi& t : sarja::lueKuntopuntari(bas.yhteys()))
        rivit << sarja::RaporttiRivi{
            t.joukkue, t,
            sarja::MuodostaMenestys(bas.yhteys(), piLiiganId, bas.HaeJoukkueId(t.joukkue, piLiiganId), tab, n)};
    const int kaytetyt = sarja::taytaTaulukko(Sarjataulu, rivit, v1, v2);
    Sarjataulu->setRedraw(true);

    const auto h = sarja::korkeudet(kaytetyt, v1, v2);
    Sarjataulu->setGridHeightTwips(h.taulu);
    fraKuntopuntari->resize(fraKuntopuntari->width(), liigat::px(m_ikkuna, h.kehys));
    m_tbsKorkeus = h.valilehdet;
    m_tbsPohja->resize(m_tbsPohja->width(), liigat::px(m_ikkuna, h.valilehdet));
    if (!(m_ikkuna->windowState() & Qt::WindowMaximized)) {
        pbOhitaResize = true;
        sarja::sovitaKorkeus(m_ikkuna, h.valilehdet);
    }
    Sarjataulu->setCurrentRowIndex(0);
    asetaTila(QStringLiteral("Valmis."));
}

void frmKuntopuntari::onUnload()
{
    piLiiganId = 0;
    msLiiga.clear();
    m_ikkuna = nullptr;
    m_tbr.clear();
}

void frmKuntopuntari::TeeRaportti()
{
    if (!isLoaded())
        return;
    raportti::Ikkuna ikkuna = raportinIkkuna(m_app, *this, m_ikkuna);
    // The form-table report leaves the main window and the window's place as they are.
    ikkuna.paaikkuna = nullptr;
    ikkuna.kohdista = nullptr;
    ikkuna.raporttitila = [this](bool on) { mbRaporttitila = on; };
    const int n = pelit();
    raportti::TeeRaportti(m_app.palvelut(), m_app.bas.gsOhjelmanKansio, sarja::kuntopuntariRaportti(), ikkuna,
                          [this, n](raportti::XmlOut& out, const QString& html, const QString& aika) {
                              return sarja::KirjoitaKuntopuntarit(
                                  out, html, aika, m_app.bas.yhteys(), m_app.viestit(), piLiiganId, !msLiiga.isEmpty(),
                                  n, [this](int k) { LueKuntopuntari(k); }, m_ikkuna);
                          });
}

void frmKuntopuntari::asettele()
{
    if (!isLoaded() || !m_ikkuna || pbOhitaResize || (m_ikkuna->windowState() & Qt::WindowMinimized))
        return;
    sarja::asetteleTaulukko(
        m_ikkuna, {m_tbsPohja, tbs, fraKuntopuntari, lblOtsikko, lblValitseLiiga, cboLiiga, Sarjataulu}, m_tbsKorkeus);
}
