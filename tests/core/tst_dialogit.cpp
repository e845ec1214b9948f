// The program's dialogs with the windows that open them: while a dialog stands it is owned by its
// opener, and once it has closed (OK, Peruuta, its close box, Esc) the opener is the active window
// again and has run its activation once. The frames of the fixed dialogs offer what their windows
// have.
#include "support/UiFixture.h"

#include "../leagues_teams/LiigaTestiApu.h"
#include "../statistics/TilastoTestiApu.h"
#include "app/frmAsetus.h"
#include "app/frmMain.h"
#include "core/frmOtteluLataus.h"
#include "app/frmTietoja.h"
#include "leagues_teams/frmJoukkueTietojenMuutos.h"
#include "leagues_teams/frmKopioiJoukkue.h"
#include "leagues_teams/frmLiigaYllapito.h"
#include "leagues_teams/frmLiiganVaihto.h"
#include "leagues_teams/frmVaihdaNimi.h"
#include "match_entry/frmIsoMaali.h"
#include "match_entry/frmLataa.h"
#include "match_entry/frmLisaaOttelu.h"
#include "match_entry/frmNumeronSyotto.h"
#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "statistics/frmJoukkueTilastot.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QWindow>

#include <map>

namespace {

// A league of two teams with statistics and a second league, every box of the seams scripted.
struct Ajo {
    // The fixture environment every helper reaches the program through; it is built first, so the
    // leagues, teams, settings and the window registry below all belong to it.
    fixture::AppEnvironment env;
    qint16 sm = 0, alfa = 0, beta = 0, mestis = 0, kiekko = 0;
    // Counts, per window, each aktivoidaan signal of the registry that named it; the connection
    // made in the constructor fills it and aktivoitu reads it.
    std::map<const Lomake*, int> aktivoinnit;

    Ajo()
    {
        // Builds the data every case starts from: SM-liiga with Beta and Alfa, statistics only for
        // Alfa (Ottelut 12, Pisteet 25, Voitot 7), and Mestis with Kiekko as a second league to
        // choose from.
        tilastotesti::suomeksi();
        sm = env.addLeague(QStringLiteral("SM-liiga"));
        beta = env.addTeam(sm, QStringLiteral("Beta"));
        alfa = env.addTeam(sm, QStringLiteral("Alfa"));
        tilastotesti::tiedot(env, sm, alfa, {"Ottelut", 12, "Pisteet", 25, "Voitot", 7});
        mestis = env.addLeague(QStringLiteral("Mestis"));
        kiekko = env.addTeam(mestis, QStringLiteral("Kiekko"));
        env.bas.gbEkaKaynnistys = false;
        // The registry itself is the connection's context, so the lambda that captures this goes
        // away together with the registry that env owns.
        QObject::connect(&env.app.ikkunat(), &Ikkunarekisteri::aktivoidaan, &env.app.ikkunat(),
                         [this](Lomake* l) { ++aktivoinnit[l]; });
    }
    int aktivoitu(const Lomake& l) const
    {
        // find rather than operator[], so asking about a window never activated gives 0 and adds
        // no entry to the map.
        const auto it = aktivoinnit.find(&l);
        return it == aktivoinnit.end() ? 0 : it->second;
    }
    // The window in front, as the user has it before the command.
    Lomake& eteen(Lomake& l)
    {
        // Pending events are settled before the window is made active, so they cannot take the
        // front back afterwards, and settled again so the activation has arrived when the caller
        // checks it.
        fixture::settle();
        QApplication::setActiveWindow(l.widget());
        fixture::settle();
        return l;
    }
};

using liigatesti::toiminto;

void nappaa(Lomake& l, const char* nimi)
{
    QTest::mouseClick(fixture::find<QPushButton>(l, QLatin1String(nimi)), Qt::LeftButton);
}

// A window whose unload runs what a test gives it.
class Sulkeutuva : public Lomake {
public:
    explicit Sulkeutuva(Ikkunarekisteri& r) : Lomake(r, QStringLiteral("frmSulkeutuva")) { }
    // Left empty unless a test sets it; onUnload then runs nothing.
    std::function<void()> suljettaessa;

protected:
    QWidget* createWidget() override { return new QWidget; }
    void onUnload() override
    {
        if (suljettaessa)
            suljettaessa();
    }
};

// One opener and its dialog.
struct Tapaus {
    // Opens the window that will open the dialog and leaves it in front.
    std::function<Lomake&(Ajo&)> avaaja;
    // The user's command in the opener; a modal dialog has closed again when it returns.
    std::function<void(Ajo&, Lomake&)> komento;
    // Only looks up the dialog's form object; opening it is komento's work, so this can run before
    // the dialog stands.
    std::function<Lomake&(Ajo&)> dialogi;
    // The dialog's own OK and Peruuta, where it has them.
    std::function<void(Ajo&, Lomake&)> ok, peruuta;
    // The number pad takes the keys for its own: Esc does not close it.
    bool escSulkee = true;
};

Lomake& tilastoikkuna(Ajo& a)
{
    // With no default league the statistics window opens with none chosen, so it shows "Ei
    // valittua liigaa" until a league is picked.
    a.env.bas.gsOletusliiga.clear();
    a.env.app.SiirryNakymaan(3, nullptr);
    return a.eteen(a.env.app.lomake<frmJoukkueTilastot>());
}
Lomake& paaikkuna(Ajo& a)
{
    a.env.app.lomake<frmMain>().show();
    return a.eteen(a.env.app.lomake<frmMain>());
}
Lomake& lisays(Ajo& a)
{
    // The default league makes the add-match window offer SM-liiga's teams, so Alfa and Beta can
    // be found in both combo boxes; Alfa is picked home and Beta away.
    a.env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    auto& l = a.env.app.lomake<frmLisaaOttelu>();
    l.show();
    auto* koti = fixture::find<QComboBox>(l, QStringLiteral("cboKotiJoukkue"));
    fixture::pick(koti, koti->findText(QStringLiteral("Alfa")));
    auto* vieras = fixture::find<QComboBox>(l, QStringLiteral("cboVierasJoukkue"));
    fixture::pick(vieras, vieras->findText(QStringLiteral("Beta")));
    return a.eteen(l);
}
Lomake& numeronSyotto(Ajo& a)
{
    // The number pad is reached through a full add-match window and then put in front, since it is
    // the opener in the "number pad, Ottelun tulos" case.
    Lomake& l = lisays(a);
    nappaa(l, "cmdAnnaLopputulos");
    return a.eteen(a.env.app.lomake<frmNumeronSyotto>());
}

void asetuksetKaytaTaiPeruuta(Lomake& d, int nappi)
{
    // The static_cast holds only for the settings form; the case table uses action 0 as its OK and
    // action 1 as its Peruuta.
    static_cast<frmAsetus&>(d).tbr().at(nappi)->trigger();
}

const std::map<QString, Tapaus>& tapaukset()
{
    // Built once on the first call and shared by every data function and test; std::map keeps the
    // keys sorted, so data rows come in the alphabetical order of the case names.
    static const std::map<QString, Tapaus> t{
        {QStringLiteral("statistics, Liigan valinta"),
         {&tilastoikkuna,
          [](Ajo&, Lomake& f) {
              fixture::find<QToolBar>(f, QStringLiteral("tbr"))
                  ->findChild<QAction*>(QStringLiteral("tbr_7"))
                  ->trigger();
          },
          [](Ajo& a) -> Lomake& { return a.env.app.lomake<frmLiiganVaihto>(); },
          [](Ajo&, Lomake& d) {
              auto* c = fixture::find<QComboBox>(d, QStringLiteral("cboLiiga"));
              // SM-liiga is chosen explicitly, since the statistics window was opened with no
              // league at all.
              fixture::pick(c, c->findText(QStringLiteral("SM-liiga")));
              nappaa(d, "cmdOK");
          },
          [](Ajo&, Lomake& d) { nappaa(d, "cmdPeruuta"); }}},
        {QStringLiteral("statistics, Asetukset"),
         {&tilastoikkuna, [](Ajo&, Lomake& f) { toiminto(f, QStringLiteral("mnuSiirryAsetukset"))->trigger(); },
          [](Ajo& a) -> Lomake& { return a.env.app.lomake<frmAsetus>(); },
          [](Ajo&, Lomake& d) { asetuksetKaytaTaiPeruuta(d, 0); },
          [](Ajo&, Lomake& d) { asetuksetKaytaTaiPeruuta(d, 1); }}},
        {QStringLiteral("main window, Asetukset"),
         {&paaikkuna, [](Ajo&, Lomake& f) { toiminto(f, QStringLiteral("mnuSiirryAsetukset"))->trigger(); },
          [](Ajo& a) -> Lomake& { return a.env.app.lomake<frmAsetus>(); },
          [](Ajo&, Lomake& d) { asetuksetKaytaTaiPeruuta(d, 0); },
          [](Ajo&, Lomake& d) { asetuksetKaytaTaiPeruuta(d, 1); }}},
        {QStringLiteral("main window, Tietoja"),
         {&paaikkuna,
          [](Ajo&, Lomake& f) { toiminto(f, QStringLiteral("mnuOhjeTietoja"))->trigger(); },
          [](Ajo& a) -> Lomake& { return a.env.app.lomake<frmTietoja>(); },
          [](Ajo&, Lomake& d) { nappaa(d, "cmdOK"); },
          {}}},
        {QStringLiteral("league window, Kopioi joukkueet"),
         {[](Ajo& a) -> Lomake& {
              auto& f = a.env.app.lomake<frmLiigaYllapito>();
              f.asetaPbUusi(true);
              f.show();
              liigatesti::kirjoita(fixture::find<QLineEdit>(f, QStringLiteral("txtLiiga")),
                                   QStringLiteral("Uusi liiga"));
              toiminto(f, QStringLiteral("tbr_3"))->trigger();
              return a.eteen(f);
          },
          [](Ajo& a, Lomake& f) {
              // The box is scripted before the click because it shows during cmdKopioi, before the
              // copy dialog opens.
              a.env.fakes.messages.expectOk(
                  QStringLiteral("Vain joukkueet kopioidaan, tilastoja ja pelattuja pelejä EI kopioida."));
              nappaa(f, "cmdKopioi");
          },
          [](Ajo& a) -> Lomake& { return a.env.app.lomake<frmKopioiJoukkue>(); },
          [](Ajo& a, Lomake& d) {
              a.env.fakes.messages.expectOk(QStringLiteral("Joukkueet kopioitu"));
              // The first league in the list is taken as the copy source; the "Joukkueet kopioitu"
              // box scripted above is expected on the dialog's own cmdKopioi.
              fixture::pick(fixture::find<QComboBox>(d, QStringLiteral("cboLiigat")), 0);
              nappaa(d, "cmdKopioi");
          },
          [](Ajo&, Lomake& d) { nappaa(d, "cmdSulje"); }}},
        {QStringLiteral("team window, rename"),
         {[](Ajo& a) -> Lomake& {
              AvaaJoukkueenMuutos(a.env.app, a.alfa, a.sm);
              // The team window is taken as the last one of its kind in the registry, the one just
              // opened for Alfa in SM-liiga.
              return a.eteen(*a.env.app.lomakkeet<frmJoukkueTietojenMuutos>().last());
          },
          [](Ajo&, Lomake& f) { toiminto(f, QStringLiteral("mnuTiedostoVaihdaNimi"))->trigger(); },
          [](Ajo& a) -> Lomake& { return a.env.app.lomake<frmVaihdaNimi>(); },
          [](Ajo&, Lomake& d) {
              // Typed key by key, so the line edit gets the same text-change handling as real
              // typing.
              QTest::keyClicks(fixture::find<QLineEdit>(d, QStringLiteral("txtUusi")), QStringLiteral("Gamma"));
              nappaa(d, "cmdOK");
          },
          [](Ajo&, Lomake& d) { nappaa(d, "cmdPeruuta"); }}},
        {QStringLiteral("add-match window, number pad"),
         {&lisays,
          [](Ajo&, Lomake& f) { nappaa(f, "cmdAnnaLopputulos"); },
          [](Ajo& a) -> Lomake& { return a.env.app.lomake<frmNumeronSyotto>(); },
          [](Ajo&, Lomake& d) { nappaa(d, "cmdSulje"); },
          {},
          false}},
        {QStringLiteral("number pad, Ottelun tulos"),
         {&numeronSyotto, [](Ajo&, Lomake& f) { nappaa(f, "cmdNumero_200"); },
          [](Ajo& a) -> Lomake& { return a.env.app.lomake<frmIsoMaali>(); },
          [](Ajo&, Lomake& d) {
              // The amount is typed before OK, so the OK row closes the dialog with a value
              // entered.
              QTest::keyClicks(fixture::find<QLineEdit>(d, QStringLiteral("txtMaaliMaara")), QStringLiteral("25"));
              nappaa(d, "cmdOK");
          },
          [](Ajo&, Lomake& d) { nappaa(d, "cmdPeruuta"); }}},
    };
    return t;
}

// Acts on the dialog once it stands and has taken its activation (inside its modal loop, when
// it has one); records its owner then.
void kunAuki(Ajo& a, Lomake& d, QWidget*& omistaja, QWindow*& ikkunanOmistaja, std::function<void()> toimi)
{
    // Polls once per timer round until the dialog is loaded, visible and the registry's active
    // window, then acts; timers also fire in a dialog's own modal loop, so this runs while a modal
    // komento is still inside exec. The registry as context stops the polling if the registry is
    // destroyed first.
    QTimer::singleShot(1, &a.env.app.ikkunat(), [&a, &d, &omistaja, &ikkunanOmistaja, toimi] {
        if (!d.isLoaded() || !d.widget()->isVisible() || a.env.app.ikkunat().aktiivinen() != &d) {
            kunAuki(a, d, omistaja, ikkunanOmistaja, toimi);
            return;
        }
        // Both owners are recorded while the dialog stands: the Qt parent widget and, where a
        // native window exists, its transient parent; windowHandle can be null, hence the check.
        omistaja = d.widget()->parentWidget();
        ikkunanOmistaja = d.widget()->windowHandle() ? d.widget()->windowHandle()->transientParent() : nullptr;
        // toimi is held by value in each rescheduled lambda, so it outlives the caller's temporary
        // std::function.
        toimi();
    });
}

} // namespace

class TestDialogit : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { fixture::settle(); }
    void openerIsInFrontAgainAfterItsDialog_data();
    void openerIsInFrontAgainAfterItsDialog();
    void chosenLeagueShowsAtOnceInTheStatisticsWindow();
    void settingsFromTheStatisticsWindowLeaveItInFront();
    void readInTheListLeavesTheListInFront_data();
    void readInTheListLeavesTheListInFront();
    void importDialogBelongsToTheAddMatchWindow();
    void fixedDialogsHaveNoMinimiseOrMaximiseButton_data();
    void fixedDialogsHaveNoMinimiseOrMaximiseButton();
    void progressWindowHasNoFrameButtons();
    void closeOfTheProgramShowsNoBoxForADeletedMatch_data();
    void closeOfTheProgramShowsNoBoxForADeletedMatch();
};

void TestDialogit::openerIsInFrontAgainAfterItsDialog_data()
{
    QTest::addColumn<QString>("tapaus");
    QTest::addColumn<QString>("tapa");
    // Every case gets an OK row and a close box row; Peruuta is added only when peruuta is set and
    // Esc only when escSulkee holds. Tietoja gets OK, close box and Esc; the add-match window's
    // number pad gets OK and close box only.
    for (const auto& [nimi, t] : tapaukset()) {
        QStringList tavat{QStringLiteral("OK"), QStringLiteral("close box")};
        if (t.peruuta)
            tavat << QStringLiteral("Peruuta");
        if (t.escSulkee)
            tavat << QStringLiteral("Esc");
        for (const QString& tapa : tavat)
            QTest::newRow(qPrintable(nimi + QStringLiteral(": ") + tapa)) << nimi << tapa;
    }
}

// The closing action is scheduled before komento runs, since a modal komento returns only after
// the dialog has closed again.
void TestDialogit::openerIsInFrontAgainAfterItsDialog()
{
    QFETCH(QString, tapaus);
    QFETCH(QString, tapa);
    const Tapaus& t = tapaukset().at(tapaus);
    Ajo a;
    Lomake& avaaja = t.avaaja(a);
    // Precondition: the opener is in front before the command, so a later pass cannot come from
    // the opener having been active all along.
    QCOMPARE(QApplication::activeWindow(), avaaja.widget());
    Lomake& d = t.dialogi(a);
    const std::map<QString, std::function<void()>> sulkijat{
        {QStringLiteral("OK"), [&] { t.ok(a, d); }},
        {QStringLiteral("Peruuta"), [&] { t.peruuta(a, d); }},
        {QStringLiteral("close box"), [&] { d.widget()->close(); }},
        {QStringLiteral("Esc"), [&] { QTest::keyClick(d.widget(), Qt::Key_Escape); }},
    };
    QWidget* omistaja = nullptr;
    QWindow* ikkunanOmistaja = nullptr;
    kunAuki(a, d, omistaja, ikkunanOmistaja, sulkijat.at(tapa));
    // Read before the command, so the difference counts only activations of the opener that the
    // dialog's opening and closing caused.
    const int ennen = a.aktivoitu(avaaja);
    t.komento(a, avaaja);
    // Waits for modeless dialogs, whose komento returns while they still stand.
    QTRY_VERIFY(!d.isLoaded());
    fixture::settle();
    QCOMPARE(omistaja, avaaja.widget());
    QCOMPARE(ikkunanOmistaja, avaaja.widget()->windowHandle());
    QVERIFY(avaaja.isLoaded());
    QCOMPARE(QApplication::activeWindow(), avaaja.widget());
    QCOMPARE(a.env.app.ikkunat().aktiivinen(), &avaaja);
    // Exactly one: a missing activation and a second, repeated one both fail.
    QCOMPARE(a.aktivoitu(avaaja) - ennen, 1);
}

void TestDialogit::chosenLeagueShowsAtOnceInTheStatisticsWindow()
{
    Ajo a;
    Lomake& f = tilastoikkuna(a);
    // The empty default league set by tilastoikkuna shows here as "Ei valittua liigaa".
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblOtsikko"))->text(), QStringLiteral("Ei valittua liigaa"));
    Lomake& d = a.env.app.lomake<frmLiiganVaihto>();
    QWidget* omistaja = nullptr;
    QWindow* ikkunanOmistaja = nullptr;
    kunAuki(a, d, omistaja, ikkunanOmistaja,
            [&] { tapaukset().at(QStringLiteral("statistics, Liigan valinta")).ok(a, d); });
    tapaukset().at(QStringLiteral("statistics, Liigan valinta")).komento(a, f);
    fixture::settle();
    QCOMPARE(QApplication::activeWindow(), f.widget());
    // After OK the window has taken SM-liiga in at once: the title names the league, the first
    // team shown is Alfa, and the first two fields hold Alfa's 12 and 25 from Ajo.
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("Joukkueen tilastot  (SM-liiga)"));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblOtsikko"))->text(), QStringLiteral("Alfa"));
    QCOMPARE(fixture::find<QLineEdit>(f, QStringLiteral("txtTilasto_0"))->text(), QStringLiteral("12"));
    QCOMPARE(fixture::find<QLineEdit>(f, QStringLiteral("txtTilasto_1"))->text(), QStringLiteral("25"));
    // No message box at all may show on the way.
    QCOMPARE(a.env.fakes.messages.shown().size(), 0);
}

void TestDialogit::settingsFromTheStatisticsWindowLeaveItInFront()
{
    // A default league picked in the settings: the statistics window takes it in as it comes back.
    Ajo a;
    Lomake& f = tilastoikkuna(a);
    Lomake& d = a.env.app.lomake<frmAsetus>();
    QWidget* omistaja = nullptr;
    QWindow* ikkunanOmistaja = nullptr;
    kunAuki(a, d, omistaja, ikkunanOmistaja, [&] {
        auto* c = fixture::find<QComboBox>(d, QStringLiteral("cboOletusLiiga"));
        fixture::pick(c, c->findText(QStringLiteral("SM-liiga")));
        // Action 0 is what the case table uses as OK, so the chosen default league is applied, not
        // dropped.
        asetuksetKaytaTaiPeruuta(d, 0);
    });
    toiminto(f, QStringLiteral("mnuSiirryAsetukset"))->trigger();
    fixture::settle();
    QCOMPARE(omistaja, f.widget());
    QCOMPARE(QApplication::activeWindow(), f.widget());
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblOtsikko"))->text(), QStringLiteral("Alfa"));
    QCOMPARE(fixture::find<QLineEdit>(f, QStringLiteral("txtTilasto_0"))->text(), QStringLiteral("12"));
}

void TestDialogit::readInTheListLeavesTheListInFront_data()
{
    // true presses Keskeytä in the fifth pump round; false lets the read finish by itself.
    QTest::addColumn<bool>("keskeyta");
    QTest::newRow("read to the end") << false;
    QTest::newRow("Keskeytä") << true;
}

void TestDialogit::readInTheListLeavesTheListInFront()
{
    QFETCH(bool, keskeyta);
    Ajo a;
    for (int i = 0; i < 20; ++i)
        tilastotesti::ottelu(a.env, a.sm, a.alfa, a.beta, 3, 1, tilastotesti::kotivoitto(),
                             QStringLiteral("2024-01-%1 18:30:00").arg(i + 1, 2, 10, QLatin1Char('0')));
    a.env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    a.env.bas.gbAutoread = false;
    paaikkuna(a);
    a.env.app.SiirryNakymaan(5, &a.env.app.lomake<frmMain>());
    auto& f = static_cast<frmOttelut&>(a.eteen(a.env.app.lomake<frmOttelut>()));
    auto& lataus = a.env.app.lomake<frmOtteluLataus>();
    QWidget* omistaja = nullptr;
    bool kiireinenAktivoitaessa = false;
    // Flags any activation of the list that comes while the program still reports a read in
    // progress; the OR keeps the flag set once one such activation happened. The progress form is
    // the context, so the connection ends with it.
    QObject::connect(&a.env.app.ikkunat(), &Ikkunarekisteri::aktivoidaan, &lataus, [&](Lomake* l) {
        if (l == &f)
            kiireinenAktivoitaessa = kiireinenAktivoitaessa || a.env.app.lukuKesken();
    });
    int kierros = 0;
    // Round 1 records the progress window's owner while it stands; round 5 presses Keskeytä for
    // the interrupting row.
    a.env.fakes.pump.onPump = [&] {
        if (++kierros == 1)
            omistaja = lataus.widget()->parentWidget();
        if (keskeyta && kierros == 5)
            nappaa(lataus, "cmdKeskeyta");
    };
    const int ennen = a.aktivoitu(f);
    f.tbr[5]->trigger();
    fixture::settle();
    QVERIFY(!lataus.isLoaded());
    QCOMPARE(omistaja, f.widget());
    // Waits until the list's activation has arrived, then settles and checks again so a second
    // activation arriving later also fails.
    QTRY_COMPARE(a.aktivoitu(f) - ennen, 1);
    fixture::settle();
    QCOMPARE(a.aktivoitu(f) - ennen, 1);
    QCOMPARE(QApplication::activeWindow(), f.widget());
    QCOMPARE(a.env.app.ikkunat().aktiivinen(), &f);
    QCOMPARE(kiireinenAktivoitaessa, false);
}

void TestDialogit::importDialogBelongsToTheAddMatchWindow()
{
    Ajo a;
    // The import file is written into the fixture's folder, with "\r\n" line ends.
    QFile tiedosto(a.env.folder.path() + QStringLiteral("/ottelusiirto.txt"));
    QVERIFY(tiedosto.open(QIODevice::WriteOnly));
    tiedosto.write("ma 12.1.\r\nAlfa - Beta 3-2 (1-0, 0-1, 2-1)\r\n");
    tiedosto.close();
    Lomake& l = lisays(a);
    // Both kept before the import, while the add-match window still exists; afterwards they are
    // only compared as addresses.
    const QWidget* lisaysikkuna = l.widget();
    const QWindow* lisaysikkunanKahva = l.widget()->windowHandle();
    Lomake& d = a.env.app.lomake<frmLataa>();
    QWidget* omistaja = nullptr;
    QWindow* ikkunanOmistaja = nullptr;
    // The import dialog is closed by its close box as soon as it stands.
    kunAuki(a, d, omistaja, ikkunanOmistaja, [&] { d.widget()->close(); });
    toiminto(l, QStringLiteral("mnuTiedostoLataa"))->trigger();
    fixture::settle();
    // The add-match window closes when the import is over; its widget is gone by now.
    QVERIFY(omistaja == lisaysikkuna);
    QVERIFY(ikkunanOmistaja == lisaysikkunanKahva);
    QVERIFY(!d.isLoaded());
    QVERIFY(!l.isLoaded());
}

void TestDialogit::fixedDialogsHaveNoMinimiseOrMaximiseButton_data()
{
    QTest::addColumn<QString>("tapaus");
    // Every case except the statistics window's settings dialog gets a row; the settings dialog is
    // still covered through the main window's row.
    for (const auto& [nimi, t] : tapaukset())
        if (nimi != QStringLiteral("statistics, Asetukset"))
            QTest::newRow(qPrintable(nimi)) << nimi;
}

void TestDialogit::fixedDialogsHaveNoMinimiseOrMaximiseButton()
{
    QFETCH(QString, tapaus);
    const Tapaus& t = tapaukset().at(tapaus);
    Ajo a;
    Lomake& avaaja = t.avaaja(a);
    Lomake& d = t.dialogi(a);
    Qt::WindowFlags liput;
    QSize koko, pienin, suurin;
    QWidget* omistaja = nullptr;
    QWindow* ikkunanOmistaja = nullptr;
    // Flags and sizes are read while the dialog stands, before the close box takes it down; equal
    // minimum and maximum sizes mean the dialog cannot be resized.
    kunAuki(a, d, omistaja, ikkunanOmistaja, [&] {
        liput = d.widget()->windowFlags();
        pienin = d.widget()->minimumSize();
        suurin = d.widget()->maximumSize();
        d.widget()->close();
    });
    t.komento(a, avaaja);
    QTRY_VERIFY(!d.isLoaded());
    QCOMPARE(bool(liput & Qt::WindowMinimizeButtonHint), false);
    QCOMPARE(bool(liput & Qt::WindowMaximizeButtonHint), false);
    QCOMPARE(bool(liput & Qt::WindowCloseButtonHint), true);
    QCOMPARE(bool(liput & Qt::WindowTitleHint), true);
    QCOMPARE(pienin, suurin);
}

void TestDialogit::progressWindowHasNoFrameButtons()
{
    Ajo a;
    for (int i = 0; i < 3; ++i)
        tilastotesti::ottelu(a.env, a.sm, a.alfa, a.beta, 3, 1, tilastotesti::kotivoitto(),
                             QStringLiteral("2024-01-0%1 18:30:00").arg(i + 1));
    a.env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    a.env.bas.gbAutoread = false;
    auto& f = static_cast<frmOttelut&>(a.eteen(a.env.app.lomake<frmOttelut>()));
    f.show();
    auto& lataus = a.env.app.lomake<frmOtteluLataus>();
    Qt::WindowFlags liput;
    // Starts true, so the last comparison passes only when a pump round ran the close attempt and
    // the window stayed loaded.
    bool suljettiin = true;
    // Default-constructed flags are empty, so only the first pump round reads the flags and tries
    // the close; the check relies on the window's flags never being all zero.
    a.env.fakes.pump.onPump = [&] {
        if (liput)
            return;
        liput = lataus.widget()->windowFlags();
        // The window's close box, had the window manager drawn one anyway, changes nothing.
        lataus.widget()->close();
        suljettiin = !lataus.isLoaded();
    };
    f.tbr[5]->trigger();
    fixture::settle();
    QCOMPARE(bool(liput & Qt::WindowTitleHint), true);
    QCOMPARE(bool(liput & Qt::WindowMinimizeButtonHint), false);
    QCOMPARE(bool(liput & Qt::WindowMaximizeButtonHint), false);
    QCOMPARE(bool(liput & Qt::WindowCloseButtonHint), false);
    QCOMPARE(bool(liput & Qt::WindowSystemMenuHint), false);
    QCOMPARE(suljettiin, false);
}

void TestDialogit::closeOfTheProgramShowsNoBoxForADeletedMatch_data()
{
    // One row edits the comment and sends no activation; the other leaves the comment empty and
    // sends one activation to the match window while the newer window unloads.
    QTest::addColumn<QString>("kommentti");
    QTest::addColumn<int>("aktivointeja");
    QTest::newRow("comment edited") << QStringLiteral("Hyva peli") << 0;
    QTest::newRow("activated while the others close") << QString() << 1;
}

void TestDialogit::closeOfTheProgramShowsNoBoxForADeletedMatch()
{
    QFETCH(QString, kommentti);
    QFETCH(int, aktivointeja);
    Ajo a;
    const qint32 peli = tilastotesti::ottelu(a.env, a.sm, a.alfa, a.beta, 3, 1, tilastotesti::kotivoitto(),
                                             QStringLiteral("2024-01-05 18:30:00"));
    // The main window is put in front first, since cmdQuit is clicked there.
    auto& paa = static_cast<frmMain&>(paaikkuna(a));
    auto& ottelu = a.env.app.lomake<frmOttelu>();
    ottelu.avaaOttelu(peli);
    fixture::settle();
    // With an empty comment QTest::keyClicks types nothing, so the match window's text stays
    // untouched in that row.
    QTest::keyClicks(fixture::find<QPlainTextEdit>(ottelu, QStringLiteral("txtLisatietoja")), kommentti);
    // A window loaded after the match window: as it goes, a window manager may hand the focus on
    // to the match window.
    Sulkeutuva uudempi(a.env.app.ikkunat());
    uudempi.show();
    uudempi.suljettaessa = [&] {
        // The activation events go straight to the match window's widget, once per aktivointeja,
        // during the newer window's unload.
        for (int i = 0; i < aktivointeja; ++i) {
            QEvent aktivointi(QEvent::WindowActivate);
            QApplication::sendEvent(ottelu.widget(), &aktivointi);
        }
    };
    // The match goes with its team, as the team window deletes it, while the match window stays.
    ottelu.piPeli_Id = peli;
    ottelu.PoistaTiedot(true);
    a.eteen(paa);
    // The answer is scripted before the click, since the quit question shows during it.
    a.env.fakes.messages.answer(platform::Answer::Ok);
    QTest::mouseClick(fixture::find<QPushButton>(paa, QStringLiteral("cmdQuit")), Qt::LeftButton);
    fixture::settle();
    // The quit question must be the only box; no box about the deleted match may show while the
    // windows close.
    QCOMPARE(a.env.fakes.messages.texts(), QStringList{QStringLiteral("Suljetaanko Tarvanti?")});
    QVERIFY(!ottelu.isLoaded());
    QVERIFY(!paa.isLoaded());
    QCOMPARE(paa.suljettuJarjestyksessa(), true);
}

TARVANTI_WINDOW_TEST_MAIN(TestDialogit)
#include "tst_dialogit.moc"
