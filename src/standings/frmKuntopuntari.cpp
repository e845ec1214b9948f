/*
 * Builds and drives the form-table window: a toolbar to close, report and refresh, a spin box for
 * N (1 to 99, starting at 5) and the table grid shared through Taulukkoikkuna. onLoad lays out the
 * form, fills the league list, readies the grid and then picks the default league if the list
 * holds it. LueKuntopuntari counts the league's statistics rows to size the grid, has sarja
 * compute the table over each team's last N matches, and fills the grid with each team's row and
 * streak. In report mode it stops after the computation. TeeRaportti hands LueKuntopuntari to the
 * report writer as the reader of each of the three tables.
 */
#include "frmKuntopuntari.h"

#include "Kuntopuntari.h"
#include "Menestys.h"
#include "SarjataulukkoRaportti.h"
#include "TaulukkoNakyma.h"

#include "reports/RaportinIkkuna.h"
#include "core/Sovellus.h"
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/Selitteet.h"
#include "leagues_teams/LiigaIkkunaApu.h"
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
#include <QTabBar>

frmKuntopuntari::frmKuntopuntari(Sovellus& app) : Taulukkoikkuna(app, QStringLiteral("frmKuntopuntari")) { }

QWidget* frmKuntopuntari::createWidget()
{
    QWidget* keski = luoRunko("frmKuntopuntari", QStringLiteral("Kuntopuntari"),
                              {
                                  {"Sulje          ", "Sulkee ikkunan"},
                                  {"Tee raportti  ", "Tekee kuntopuntarista HTML -raportin"},
                                  {"Päivitä       ", "Päivittää kuntopuntarin"},
                              });
    const double dpi = m_ikkuna->logicalDpiY();
    connect(m_tbr[0], &QAction::triggered, this, [this] { close(); });
    connect(m_tbr[1], &QAction::triggered, this, [this] { TeeRaportti(); });
    // Refresh takes the same path as choosing a tab, with the remembered table number cleared
    // first.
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
    // Positions and sizes are in twips, turned into pixels at the window's vertical logical DPI;
    // at 96 DPI, 5640 twips come to 376 pixels.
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
    // N is read back from the buddy's text by pelit, not from the box's value, so the range and
    // step here only bound the arrows.
    updOttlkm->setRange(1, 99);
    updOttlkm->setStep(1);
    updOttlkm->setValue(5);
    ikkunaosat::nimeaa(txtLuetut, updOttlkm);

    luoTaulukko(keski, QStringLiteral("Kuntopuntari"), 345);
    return m_ikkuna;
}

void frmKuntopuntari::epaonnistui()
{
    // The status of a load that did not happen no longer holds; a chosen league stays.
    asetaTila(msLiiga.isEmpty() ? QStringLiteral("Valitse liiga alasvetovalikosta.") : QStringLiteral("Valmis."));
}

int frmKuntopuntari::pelit() const
{
    // Before createWidget has made the box, an empty text goes to kuntopuntarinPelit.
    return sarja::kuntopuntarinPelit(updOttlkm ? updOttlkm->buddy()->text() : QString());
}

void frmKuntopuntari::onLoad()
{
    // A league without statistics rows shown in an earlier opening does not keep the default away.
    mbEiTietoja = false;
    // The order matters: the list and the grid must exist before the default league is chosen,
    // because choosing it goes through liigaValittu as a click would.
    rajalla([this] {
        AsetteleLomake();
        LueLiigalista();
        AlustaTaulukko();
        const QString oletus = m_app.bas.gsOletusliiga;
        // With no default league, or after a read that found no rows, the window opens with no
        // league chosen.
        if (oletus.isEmpty() || mbEiTietoja)
            return;
        // The match is exact and case-sensitive; a default the list does not hold leaves the list
        // as it is.
        const int i = cboLiiga->findText(oletus, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (i < 0)
            return;
        cboLiiga->setCurrentIndex(i);
        liigaValittu();
    });
}

void frmKuntopuntari::AsetteleLomake()
{
    asetteleYlaosa();
    miValittuTaulu = 0;
    asetaTaustavari(updOttlkm->buddy(), m_app.bas.gsTaustaKeltainen);
    // The report button is turned on here and turned off again by LueLiigalista if the league list
    // cannot be read.
    m_tbr[1]->setEnabled(true);
}

void frmKuntopuntari::LueLiigalista()
{
    if (!lueLiigalista())
        m_tbr[1]->setEnabled(false);
}

void frmKuntopuntari::LueKuntopuntari(int iTaulu)
{
    // With no league chosen, nothing is read and the grid stays as it was.
    if (msLiiga.isEmpty())
        return;
    auto& bas = m_app.bas;
    const bool v1 = bas.gbNaytaSartaValiviiva, v2 = bas.gbNaytaSartaValiviiva2;
    // In report mode the grid is neither checked nor resized, because only the computed results
    // are needed.
    if (!mbRaporttitila) {
        const qint64 maara = sarja::tiedotRivienMaara(bas.yhteys(), piLiiganId);
        // With no rows the user gets a notice, mbEiTietoja is set and the grid keeps its old size.
        if (maara == 0) {
            m_app.viestit().tell(platform::Icon::None, QStringLiteral("Huom!"),
                                 QStringLiteral("Liigassa ei ollut yhtään joukkuetta!"), m_ikkuna);
            mbEiTietoja = true;
            return;
        }
        mbEiTietoja = false;
        // The reserved row count also depends on whether either dividing line is shown.
        Sarjataulu->setRows(sarja::varatutRivit(maara, v1, v2));
    }
    static const char* otsikot[] = {"Kuntopuntari", "Kotikuntopuntari", "Vieraskuntopuntari"};
    static const char* lataus[] = {"Ladataan kuntopuntaria, odota . . .", "Ladataan kotikuntopuntaria, odota . . .",
                                   "Ladataan vieraskuntopuntaria, odota . . ."};
    static const char* raportti[] = {"Tehdään kuntopuntarista HTML:ää, odota . . .",
                                     "Tehdään kotikuntopuntarista HTML:ää, odota . . .",
                                     "Tehdään vieraskuntopuntarista HTML:ää, odota . . ."};
    // Tables 1 to 3 become indexes 0 to 2 into the text arrays; a number out of range is clamped,
    // so 0 reads the overall table and 7 the away table.
    const int k = qBound(1, iTaulu, 3) - 1;
    const int n = pelit();
    sarja::KuntoTulos tulos = sarja::KuntoTulos::Valmis;
    // A scratch table that does not empty is told in a notice and leaves the window as it was; any
    // other failure ends the handler.
    const bool laskettu =
        ui::guard(m_app.viestit(), m_ikkuna, ui::FailureBox::Notice, db::FailureKind::NotEmptied, [&] {
            // The progress texts are shown from inside the computation, through the callback,
            // rather than before it.
            tulos = sarja::laskeKuntopuntari(bas.yhteys(), piLiiganId, k + 1, n, bas.pisteet(),
                                             [&] { naytaLuku(otsikot[k], lataus[k], raportti[k]); });
        });
    if (!laskettu)
        return;
    // When some team has no matches played, the status says so and the grid is cut to 2 rows.
    if (tulos == sarja::KuntoTulos::Keskeytetty) {
        asetaTila(QStringLiteral("Kaikilla joukkueilla ei pelattuja pelejä."));
        Sarjataulu->setRows(2);
        return;
    }
    if (mbRaporttitila)
        return;

    // Redraw is off while the rows are filled, so the grid is drawn once at the end.
    Sarjataulu->setRedraw(false);
    QVector<sarja::RaporttiRivi> rivit;
    const int tab = valittuTaulu();
    // Each row's team id is looked up by the name in the result; the streak uses the tab on show
    // and the same N as the table.
    for (const sarja::TaulukkoRivi& t : sarja::lueKuntopuntari(bas.yhteys()))
        rivit << sarja::RaporttiRivi{
            t.joukkue, t,
            sarja::MuodostaMenestys(bas.yhteys(), piLiiganId, bas.HaeJoukkueId(t.joukkue, piLiiganId), tab, n)};
    // The count of rows actually used, dividing lines included, is what the window is fitted to.
    const int kaytetyt = sarja::taytaTaulukko(Sarjataulu, rivit, v1, v2);
    Sarjataulu->setRedraw(true);

    sovitaTaulukko(kaytetyt, v1, v2, Qt::WindowMaximized);
}

void frmKuntopuntari::TeeRaportti()
{
    // No report from a window that is not loaded.
    if (!isLoaded())
        return;
    raportti::Ikkuna ikkuna = raportinIkkuna(m_app, *this, m_ikkuna);
    // The form-table report leaves the main window and the window's place as they are.
    ikkuna.paaikkuna = nullptr;
    ikkuna.kohdista = nullptr;
    // The report writer switches mbRaporttitila through this, so that LueKuntopuntari only
    // computes while the report is being written.
    ikkuna.raporttitila = [this](bool on) { mbRaporttitila = on; };
    // N is read once, before the report starts, and all three tables in the report use that value.
    const int n = pelit();
    raportti::TeeRaportti(m_app.palvelut(), m_app.bas.gsOhjelmanKansio, sarja::kuntopuntariRaportti(), ikkuna,
                          [this, n](raportti::XmlOut& out, const QString& html, const QString& aika) {
                              // The flag passed on tells the writer whether a league is chosen at
                              // all.
                              return sarja::KirjoitaKuntopuntarit(
                                  out, html, aika, m_app.bas.yhteys(), m_app.viestit(), piLiiganId, !msLiiga.isEmpty(),
                                  n, [this](int k) { LueKuntopuntari(k); }, m_ikkuna);
                          });
}
