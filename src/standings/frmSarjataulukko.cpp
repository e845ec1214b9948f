/*
 * Builds and drives the standings window: a toolbar to close, open team statistics, report, charts
 * and form table; a settings menu with two dividing-line switches; and a right-click menu on the
 * grid. LueSarjataulukko counts the league's teams, sizes the grid, stores the chosen table's SQL
 * in msTauluSQL and fills rows with team names and streaks. In report mode it stops once the SQL
 * is stored, and the report callback returns that SQL. onActivate follows a league that another
 * window has set in piLiiganId. While the list is changed from code, mbOhitaLiigaClick makes the
 * dividing-line switches restore their setting instead of acting. avaaNappi keeps the toolbar
 * button and the popup item enabled together.
 */
#include "frmSarjataulukko.h"

#include "Menestys.h"
#include "SarjataulukkoRaportti.h"
#include "TaulukkoNakyma.h"
#include "frmKuntopuntari.h"

#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "reports/RaportinIkkuna.h"
#include "core/Sovellus.h"
#include "platform/ui/EnterVahti.h"
#include "platform/ui/IkkunaOsat.h"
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
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>

frmSarjataulukko::frmSarjataulukko(Sovellus& app) : Taulukkoikkuna(app, QStringLiteral("frmSarjataulukko")) { }

QWidget* frmSarjataulukko::createWidget()
{
    QWidget* keski =
        luoRunko("frmSarjataulukko", QStringLiteral("Sarjataulukko"),
                 {
                     {"Sulje          ", "Sulkee ikkunan"},
                     {"Avaa tilasto  ", "Avaa valitun joukkueen tilastotiedot"},
                     {"Tee raportti  ", "Tekee sarjataulukosta HTML -raportin"},
                     {"Grafiikka    ", "Näyttää graafisia tilastoja"},
                     {"Kuntopuntari ", "Kuntopuntari"},
                 },
                 [this](QMenuBar* palkki) {
                     QMenu* nayta = ikkunaosat::lisaaValikko(palkki, "mnuNayta", "&Asetukset");
                     mnuNaytaValiviiva = ikkunaosat::lisaaValinta(nayta, "mnuNaytaValiviiva", "Näytä väliviiva");
                     mnuNaytaValiviiva2 = ikkunaosat::lisaaValinta(nayta, "mnuNaytaValiviiva2", "Näytä väliviiva 2");
                     mnuNaytaValiviiva->setCheckable(true);
                     mnuNaytaValiviiva2->setCheckable(true);
                     // Both switches share one handler, which tells them apart by number.
                     connect(mnuNaytaValiviiva, &QAction::triggered, this, [this] { valiviiva(1); });
                     connect(mnuNaytaValiviiva2, &QAction::triggered, this, [this] { valiviiva(2); });
                     // The grid's right-button menu is never shown in the menu bar.
                     mnuHiirimenu = ikkunaosat::luoPonnahdusvalikko(m_ikkuna, "mnuHiirimenu", "&Hiirimenu");
                     mnuHiirimenuAvaa =
                         ikkunaosat::lisaaValinta(mnuHiirimenu, "mnuHiirimenuAvaa", "&Avaa tilastotiedot");
                     connect(mnuHiirimenuAvaa, &QAction::triggered, this, [this] { AvaaJoukkueenTilastot(); });
                 });
    connect(m_tbr[0], &QAction::triggered, this, [this] { close(); });
    connect(m_tbr[1], &QAction::triggered, this, [this] { AvaaJoukkueenTilastot(); });
    connect(m_tbr[2], &QAction::triggered, this, [this] { TeeRaportti(); });
    connect(m_tbr[3], &QAction::triggered, this, [this] {
        asetaTila(QStringLiteral("Ladataan grafiikkanäkymää, odota. . ."));
        // The charts window gets this league before it is shown, so it opens on it.
        auto& g = m_app.lomake<frmGrafiikka>();
        g.piLiiga_Id = piLiiganId;
        g.show();
        // The status goes back to ready only while this window is still loaded after the other
        // window has been shown.
        if (isLoaded())
            asetaTila(QStringLiteral("Valmis."));
    });
    connect(m_tbr[4], &QAction::triggered, this, [this] {
        asetaTila(QStringLiteral("Ladataan kuntopuntaria, odota. . ."));
        m_app.lomake<frmKuntopuntari>().show();
        if (isLoaded())
            asetaTila(QStringLiteral("Valmis."));
    });

    luoTaulukko(keski, QStringLiteral("Sarjataulukko"), 360);
    // The row number from the signal is not used; AvaaJoukkueenTilastot reads the grid's current
    // row itself.
    connect(Sarjataulu, &FlexGrid::rowOpened, this, [this](int) { AvaaJoukkueenTilastot(); });
    // A double click on the headings asks for a team, whatever row was chosen before.
    connect(Sarjataulu, &FlexGrid::headingDoubleClicked, this, [this] {
        // Row 0 is the heading row, so AvaaJoukkueenTilastot answers with the prompt to choose a
        // team.
        Sarjataulu->setCurrentRowIndex(0);
        AvaaJoukkueenTilastot();
    });
    // Enter opens the team also with the heading row current, which then asks for a team.
    new ui::EnterVahti(Sarjataulu, [this] { AvaaJoukkueenTilastot(); });
    // The popup opens at the point the grid reports; the clicked row is not used.
    connect(Sarjataulu, &FlexGrid::rightClicked, this, [this](int, const QPoint& p) { mnuHiirimenu->popup(p); });
    return m_ikkuna;
}

void frmSarjataulukko::avaaNappi(bool paalla)
{
    // The toolbar button and the popup item are always switched together, so neither can open
    // statistics when the other cannot.
    m_tbr[1]->setEnabled(paalla);
    mnuHiirimenuAvaa->setEnabled(paalla);
}

void frmSarjataulukko::onLoad()
{
    // A league without teams chosen in an earlier opening does not keep the default league away.
    mbEiTietoja = false;
    rajalla([this] {
        AsetteleLomake();
        LueLiigalista();
        AlustaTaulukko();
        // A league set earlier or by another window comes first; it is chosen by its name, looked
        // up from the id.
        if (piLiiganId != 0) {
            valitseLiigaKoodista(m_app.bas.HaeLiiganNimi(piLiiganId));
        } else if (m_app.bas.gsOletusliiga.isEmpty() || mbEiTietoja) {
            // With no default league, or after a read that found no teams, there is nothing to
            // open, so opening statistics is off.
            avaaNappi(false);
        } else {
            // The id is set before the name is chosen, so the read that the choice starts uses the
            // default league's id.
            piLiiganId = m_app.bas.HaeLiigaId(m_app.bas.gsOletusliiga);
            valitseLiigaKoodista(m_app.bas.gsOletusliiga);
        }
    });
}

void frmSarjataulukko::AsetteleLomake()
{
    asetteleYlaosa();
    // Opening is turned on here; LueLiigalista turns it off again if the league list cannot be
    // read.
    avaaNappi(true);
    miValittuTaulu = 0;
    m_tbr[2]->setEnabled(true);
    // The menu checks mirror the shared settings each time the form is laid out.
    mnuNaytaValiviiva->setChecked(m_app.bas.gbNaytaSartaValiviiva);
    mnuNaytaValiviiva2->setChecked(m_app.bas.gbNaytaSartaValiviiva2);
}

void frmSarjataulukko::LueLiigalista()
{
    if (!lueLiigalista()) {
        avaaNappi(false);
        m_tbr[2]->setEnabled(false);
    }
}

// Putting a name into the list from code chooses it as a click would; a name the list does not
// hold shows nothing rather than another league's rows under it.
void frmSarjataulukko::valitseLiigaKoodista(const QString& nimi)
{
    // An empty name gives -1 without searching the list.
    const int i = nimi.isEmpty() ? -1 : cboLiiga->findText(nimi, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (i < 0)
        return;
    cboLiiga->setCurrentIndex(i);
    liigaValittu();
}

void frmSarjataulukko::valiviiva(int kumpi)
{
    // 1 picks the first switch; any other number picks the second.
    QAction* a = kumpi == 1 ? mnuNaytaValiviiva : mnuNaytaValiviiva2;
    bool& muuttuja = kumpi == 1 ? m_app.bas.gbNaytaSartaValiviiva : m_app.bas.gbNaytaSartaValiviiva2;
    // While the list is being changed from code, the click is undone: the check goes back to the
    // setting and the setting keeps its value.
    if (mbOhitaLiigaClick) {
        a->setChecked(muuttuja);
        return;
    }
    // The new state goes into the shared setting, and the grid is rebuilt and the current table
    // read again, because the reserved rows depend on both switches.
    muuttuja = a->isChecked();
    rajalla([this] {
        AlustaTaulukko();
        LueSarjataulukko(miValittuTaulu);
    });
}

void frmSarjataulukko::LueSarjataulukko(int iTaulu)
{
    if (msLiiga.isEmpty())
        return;
    auto& bas = m_app.bas;
    const bool v1 = bas.gbNaytaSartaValiviiva, v2 = bas.gbNaytaSartaValiviiva2;
    if (!mbRaporttitila) {
        const qint64 maara = sarja::joukkueidenMaara(bas.yhteys(), piLiiganId);
        if (maara == 0) {
            m_app.viestit().tell(platform::Icon::None, QStringLiteral("Huom!"),
                                 QStringLiteral("Liigassa ei ollut yhtään joukkuetta!"), m_ikkuna);
            mbEiTietoja = true;
            // With no teams there is nothing to open, so the button and the popup item go off
            // together.
            avaaNappi(false);
            return;
        }
        mbEiTietoja = false;
        avaaNappi(true);
        Sarjataulu->setRows(sarja::varatutRivit(maara, v1, v2));
    }
    static const char* otsikot[] = {"Sarjataulukko", "Kotisarjataulukko", "Vierassarjataulukko"};
    static const char* lataus[] = {"Ladataan sarjataulukkoa, odota . . .", "Ladataan kotisarjataulukkoa, odota . . .",
                                   "Ladataan vierassarjataulukkoa, odota . . ."};
    static const char* raportti[] = {"Tehdään sarjataulukosta HTML:ää, odota . . .",
                                     "Tehdään kotisarjataulukosta HTML:ää, odota . . .",
                                     "Tehdään vierassarjataulukosta HTML:ää, odota . . ."};
    // Tables 1 to 3 become indexes 0 to 2; a number out of range is clamped, so 0 reads the
    // overall table.
    const int k = qBound(1, iTaulu, 3) - 1;
    // Unlike the form table, the progress texts are shown before the query runs.
    naytaLuku(otsikot[k], lataus[k], raportti[k]);
    // The SQL is stored even in report mode, because the report callback returns msTauluSQL after
    // this call.
    msTauluSQL = db::Query{sarja::sarjataulukonSQL(k + 1, piLiiganId), {}};
    if (mbRaporttitila)
        return;

    // Redraw is off while the rows are filled, so the grid is drawn once at the end.
    Sarjataulu->setRedraw(false);
    QVector<sarja::RaporttiRivi> rivit;
    const int tab = valittuTaulu();
    // The display name comes from the team id in each row, looked up within this league.
    for (const sarja::TaulukkoRivi& t : sarja::lueSarjataulukko(bas.yhteys(), msTauluSQL))
        rivit << sarja::RaporttiRivi{bas.HaeJoukkueenNimi(t.joukkueId, piLiiganId), t,
                                     sarja::MuodostaMenestys(bas.yhteys(), piLiiganId, t.joukkueId, tab)};
    const int kaytetyt = sarja::taytaTaulukko(Sarjataulu, rivit, v1, v2);
    Sarjataulu->setRedraw(true);

    sovitaTaulukko(kaytetyt, v1, v2, Qt::WindowMaximized | Qt::WindowMinimized);
}

void frmSarjataulukko::onActivate()
{
    // A window that is not loaded has nothing to follow.
    if (!isLoaded())
        return;
    const bool lapi = rajalla([this] {
        // Nothing to do when the league shown in the list already has the current id.
        if (m_app.bas.HaeLiigaId(cboLiiga->currentText()) == piLiiganId)
            return;
        // Another window has set the league: its overall table under tab 1, named in the list.
        const QString nimi = m_app.bas.HaeLiiganNimi(piLiiganId);
        // A league whose name is missing or not in the list gives -1, and the list is left with
        // nothing chosen.
        const int i = nimi.isEmpty() ? -1 : cboLiiga->findText(nimi, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        {
            // Signals are blocked so that moving to the first tab does not start a read of its
            // own.
            const QSignalBlocker esto(tbs);
            tbs->setCurrentIndex(0);
        }
        AlustaTaulukko();
        // The flag is raised while the list is changed from code, and msLiiga is set directly
        // instead of through the list's own handler.
        mbOhitaLiigaClick = true;
        cboLiiga->setCurrentIndex(i);
        msLiiga = i < 0 ? QString() : cboLiiga->currentText();
        mbOhitaLiigaClick = false;
        // Table 1 is the one read below, shown under the first tab.
        miValittuTaulu = 1;
        // The grid has already been cleared, so a league not in the list leaves an empty grid and
        // a prompt.
        if (i < 0)
            asetaTila(QStringLiteral("Valitse liiga alasvetovalikosta."));
        else
            LueSarjataulukko(1);
    });
    // If rajalla reports false, the flag is cleared here as well, so it cannot stay raised and go
    // on undoing the switches.
    if (!lapi)
        mbOhitaLiigaClick = false;
}

void frmSarjataulukko::AvaaJoukkueenTilastot()
{
    if (!isLoaded())
        return;
    const int r = Sarjataulu->currentRowIndex();
    // A row index of 0 or less means the heading row or no row, so the user is asked to choose a
    // team.
    if (r <= 0) {
        m_app.viestit().tell(platform::Icon::None, QString(), QStringLiteral("Valitse joukkue."), m_ikkuna);
        return;
    }
    // Column 2 holds the team name. A dividing-line row carries viivaTeksti there, so choosing one
    // sends the cursor back to the heading row and the focus to the league list.
    const QString nimi = Sarjataulu->textMatrix(r, 2);
    if (nimi == sarja::viivaTeksti()) {
        Sarjataulu->setCurrentRowIndex(0);
        cboLiiga->setFocus();
        return;
    }
    // The statistics window gets the league and the team id before the view is switched, so it
    // opens on that team.
    rajalla([this, &nimi] {
        auto& t = m_app.lomake<frmJoukkueTilastot>();
        t.piJoukkuelista_Id = piLiiganId;
        t.piJoukkue_Id = m_app.bas.HaeJoukkueId(nimi, piLiiganId);
        t.pbOhitaOletusLiiga = true;
        m_app.SiirryNakymaan(3, this);
    });
    // After the view switch, a window that is still loaded goes back to the heading row, so that
    // the next Enter asks for a team again.
    if (isLoaded())
        Sarjataulu->setCurrentRowIndex(0);
}

void frmSarjataulukko::TeeRaportti()
{
    if (!isLoaded())
        return;
    raportti::Ikkuna ikkuna = raportinIkkuna(m_app, *this, m_ikkuna);
    // The report writer switches mbRaporttitila through this, so reads during the report only
    // store SQL.
    ikkuna.raporttitila = [this](bool on) { mbRaporttitila = on; };
    raportti::TeeRaportti(m_app.palvelut(), m_app.bas.gsOhjelmanKansio, sarja::sarjataulukkoRaportti(), ikkuna,
                          [this](raportti::XmlOut& out, const QString& html, const QString& aika) {
                              return sarja::KirjoitaSarjataulukot(
                                  out, html, aika, m_app.bas.yhteys(), m_app.viestit(), piLiiganId, !msLiiga.isEmpty(),
                                  [this](int k) {
                                      LueSarjataulukko(k);
                                      return msTauluSQL;
                                  },
                                  m_ikkuna);
                          });
}
