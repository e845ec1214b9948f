// Every window and dialog of the program, in each of its tabs and states, shown at the form font
// with a season of a real league: each must show its own texts whole, keep its controls apart,
// show its grids without needless scroll bars or hidden columns, and open its pop-ups on the
// screen. A failure names the window, the control and the text.
#include "support/AccessibleNames.h"
#include "support/AccessibleValues.h"
#include "support/LayoutCheck.h"
#include "support/LongNames.h"
#include "support/TabCycle.h"
#include "support/UiFixture.h"

#include "app/frmAsetus.h"
#include "app/frmMain.h"
#include "core/frmOtteluLataus.h"
#include "app/frmTietoja.h"
#include "leagues_teams/frmJoukkueTiedot.h"
#include "leagues_teams/frmJoukkueTietojenMuutos.h"
#include "leagues_teams/frmKopioiJoukkue.h"
#include "leagues_teams/frmLiigaYllapito.h"
#include "leagues_teams/frmLiiganVaihto.h"
#include "leagues_teams/frmLiigat.h"
#include "leagues_teams/frmVaihdaNimi.h"
#include "match_entry/frmIsoMaali.h"
#include "match_entry/frmLataa.h"
#include "match_entry/frmLisaaOttelu.h"
#include "match_entry/frmNumeronSyotto.h"
#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "ottelut/OttelunTallennus.h"
#include "platform/ui/FittedButton.h"
#include "platform/ui/FlexGrid.h"
#include "standings/frmKuntopuntari.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "statistics/frmTilastoVertailu.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryFile>
#include <QTimer>

#include <functional>

namespace {

// A season of the top league: its fourteen teams, three rounds of played matches with their
// periods (some won in overtime or by a shoot-out), and a second league to copy and switch to.
struct Kausi {
    explicit Kausi(bool liigoja = true)
    {
        QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
        // The first start's greeting is no part of how a window looks.
        env.bas.gbEkaKaynnistys = false;
        env.app.lomake<frmMain>().show();
        if (!liigoja)
            return;
        liiga = env.addLeague(QStringLiteral("Liiga"));
        for (const char* nimi : {"Kärpät", "Tappara", "Ilves", "HIFK", "Pelicans", "Lukko", "Ässät", "JYP", "KalPa",
                                 "HPK", "SaiPa", "Sport", "KooKoo", "Jukurit"})
            joukkueet << env.addTeam(liiga, QString::fromUtf8(nimi));
        mestis = env.addLeague(QStringLiteral("Mestis"));
        for (const char* nimi : {"TUTO Hockey", "Kiekko-Vantaa", "Jokerit", "K-Espoo"})
            env.addTeam(mestis, QString::fromUtf8(nimi));
        env.bas.gsOletusliiga = QStringLiteral("Liiga");
        int n = 0;
        for (int kierros = 1; kierros <= 3; ++kierros)
            for (int i = 0; i < 7; ++i, ++n) {
                const int koti = (i + kierros) % 14, vieras = (13 - i + kierros) % 14;
                ottelut::OttelunTiedot t;
                t.miKotiLiiga = t.miVierasLiiga = liiga;
                t.miKotiJoukkue = joukkueet[koti];
                t.miVierasJoukkue = joukkueet[vieras];
                const qint16 eka = qint16(n % 3), toka = qint16((n + 1) % 2), kolmas = qint16(n % 4);
                t.giKotiTulos = {qint16(eka + toka + kolmas), eka, toka, kolmas, -1};
                t.giVierasTulos = {qint16(1 + (n % 2) + (n % 3)), 1, qint16(n % 2), qint16(n % 3), -1};
                if (t.giKotiTulos[0] == t.giVierasTulos[0]) {
                    // A draw after regulation is decided in overtime or by shoot-out.
                    const bool rankkarit = n % 2 == 0;
                    t.pbKotiJatkovoitto = true;
                    t.pbRankkarikisa = rankkarit;
                    t.jatkoaikaRasti = true;
                    t.rankkariRasti = rankkarit;
                    t.giKotiTulos[4] = 1;
                    t.giVierasTulos[4] = 0;
                    t.giKotiTulos[0] += 1;
                }
                t.aika = QDateTime(QDate(2025, 9, 10).addDays(3 * n), QTime(18, 30));
                t.kommentti = QStringLiteral("Kierros %1").arg(kierros);
                const auto r = ottelut::TallennaOttelu(env.db(), t, env.bas.pisteet());
                tallennettu = tallennettu && r.outcome == ottelut::SaveOutcome::Written;
                viimeisin = r.peliId;
            }
    }

    frmMain& paa() { return env.app.lomake<frmMain>(); }
    qint16 joukkue(int i) const { return joukkueet[i]; }

    fixture::AppEnvironment env;
    qint16 liiga = 0, mestis = 0;
    QVector<qint16> joukkueet;
    qint32 viimeisin = 0;
    bool tallennettu = true; // every match of the season stored
};

// The longest names the program takes: a team named at the team window's 50 characters against
// one of 28, in a league named as long, with a match between them won in overtime; the league is
// the default one. In capitals, the widest letters of them, where `isoin`.
struct PitkatNimet {
    qint16 liiga = 0, koti = 0, vieras = 0;
    qint32 ottelu = 0;
};

QString pitkaKoti(bool isoin)
{
    const QString nimi = QStringLiteral("Pohjois-Karjalan Jääkiekkoseuran Edustusjoukkue ry");
    return isoin ? nimi.toUpper() : nimi;
}

QString pitkaVieras(bool isoin)
{
    const QString nimi = QStringLiteral("Lappeenrannan Jääkiekkoseura");
    return isoin ? nimi.toUpper() : nimi;
}

// The long names of one state: the league, the home and the away team, and the neighbours the
// league and the team windows name after them.
struct Nimisto {
    const char* kuvaus; // the rows' suffix
    QString liiga, koti, vieras, seuraavaLiiga, seuraavaJoukkue;
};

// With blanks, in capitals, and without blanks (the import takes only such names): the widest
// capitals, the two widest alone (a heading of three lines and more), and plain letters.
QVector<Nimisto> nimistot()
{
    const auto isoin = [](const char* s) { return QString::fromUtf8(s).toUpper(); };
    const QString leveat = QStringLiteral("ÄÖÅWM").repeated(10);
    const QString wm = QStringLiteral("WM").repeated(25);
    // After the names above in name order: the next league and the next team.
    const QString wmSeuraava = QStringLiteral("WM").repeated(24) + QStringLiteral("WW");
    return {
        {"", QStringLiteral("Etelä-Pohjanmaan Jääkiekkoliiton Mestaruussarja I"), pitkaKoti(false), pitkaVieras(false),
         QStringLiteral("Lounais-Suomen Jääkiekkoliiton Alueellinen Sarja I"),
         QStringLiteral("Rovaniemen Jääkiekkoseuran Naisten Harrastejoukkue")},
        {", in capitals", QStringLiteral("Etelä-Pohjanmaan Jääkiekkoliiton Mestaruussarja I"), pitkaKoti(true),
         pitkaVieras(true), isoin("Lounais-Suomen Jääkiekkoliiton Alueellinen Sarja I"),
         isoin("Rovaniemen Jääkiekkoseuran Naisten Harrastejoukkue")},
        {", wide capitals without blanks", leveat, leveat, QStringLiteral("WMÄÖÅ").repeated(6).left(28),
         QStringLiteral("ÖÄÅWM").repeated(10), QStringLiteral("ÖÄÅWM").repeated(10)},
        {", WM 25 times", wm, wm, QStringLiteral("WM").repeated(14), wmSeuraava, wmSeuraava},
        {", letters without blanks", QStringLiteral("Etelapohjanmaanjaakiekkoliitonmestaruussarjaykkone"),
         QStringLiteral("Pohjoiskarjalanjaakiekkoseuranedustusjoukkueryhmat"),
         QStringLiteral("Lappeenrannanjaakiekkoseuraa"),
         QStringLiteral("Lounaissuomenjaakiekkoliitonalueellinensarjaykkone"),
         QStringLiteral("Rovaniemenjaakiekkoseurannaistenharrastejoukkueita")},
    };
}

// The names of the state looked at, which the layout check looks for in grid cells.
QStringList pitkatSoluissa;

PitkatNimet pitkatNimet(Kausi& k, const Nimisto& n)
{
    PitkatNimet p;
    p.liiga = k.env.addLeague(n.liiga);
    p.koti = k.env.addTeam(p.liiga, n.koti);
    p.vieras = k.env.addTeam(p.liiga, n.vieras);
    k.env.bas.gsOletusliiga = n.liiga;
    pitkatSoluissa = {n.liiga, n.koti, n.vieras};
    ottelut::OttelunTiedot t;
    t.miKotiLiiga = t.miVierasLiiga = p.liiga;
    t.miKotiJoukkue = p.koti;
    t.miVierasJoukkue = p.vieras;
    t.giKotiTulos = {4, 1, 1, 1, 1};
    t.giVierasTulos = {3, 2, 0, 1, 0};
    t.pbKotiJatkovoitto = t.jatkoaikaRasti = true;
    t.aika = QDateTime(QDate(2025, 12, 20), QTime(18, 30));
    t.kommentti = QStringLiteral("Jatkoajalla");
    const auto r = ottelut::TallennaOttelu(k.env.db(), t, k.env.bas.pisteet());
    k.tallennettu = k.tallennettu && r.outcome == ottelut::SaveOutcome::Written;
    p.ottelu = r.peliId;
    return p;
}

// What a look at a window takes in: how it shows (the layout check), how it shows the longest
// names, what an assistive tool reads of the controls that take the focus, how Tab walks them, or
// which title-bar buttons and kind it declares.
enum class Katse { Asettelu, PitkatNimet, Nimet, Tab, Napit };
Katse katse = Katse::Asettelu;

// The title-bar buttons a window declares and its kind: a dialog or a normal window, never of the
// toolbar kind, which some window managers show with no frame.
struct Napit {
    bool pienennys = true, suurennus = true, sulku = true;
    Qt::WindowType laji = Qt::Window;
    bool tyokalu = false;
    bool operator==(const Napit&) const = default;
};

// As the windows are designed: the main window and the match window can be minimised but not
// maximised, the dialogs and the boxes neither, the progress window has no close button either;
// these are dialogs, and every other window is a normal one with all three buttons.
Napit suunnitellut(const QString& ikkuna)
{
    constexpr Napit dialogi{false, false, true, Qt::Dialog};
    static const QHash<QString, Napit> napit{
        {QStringLiteral("frmMain"), {true, false}},
        {QStringLiteral("frmOttelu"), {true, false}},
        {QStringLiteral("frmAsetus"), dialogi},
        {QStringLiteral("frmTietoja"), dialogi},
        {QStringLiteral("frmOtteluLataus"), {false, false, false, Qt::Dialog}},
        {QStringLiteral("frmLiiganVaihto"), dialogi},
        {QStringLiteral("frmKopioiJoukkue"), dialogi},
        {QStringLiteral("frmVaihdaNimi"), dialogi},
        {QStringLiteral("frmNumeronSyotto"), dialogi},
        {QStringLiteral("frmIsoMaali"), dialogi},
        {QStringLiteral("frmLataa"), dialogi},
    };
    return napit.value(ikkuna);
}

// What the window declares: the buttons its flags give, which Qt writes into the hints a window
// manager reads, and its kind.
Napit julistetut(const QWidget* ikkuna)
{
    const Qt::WindowFlags f = ikkuna->windowFlags();
    return {bool(f & Qt::WindowMinimizeButtonHint), bool(f & Qt::WindowMaximizeButtonHint),
            bool(f & Qt::WindowCloseButtonHint), ikkuna->windowType(),
            ikkuna->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar)};
}

QStringList napinViat(const QWidget* ikkuna)
{
    const Napit odotettu = suunnitellut(ikkuna->objectName());
    const Napit on = julistetut(ikkuna);
    if (on == odotettu)
        return {};
    const auto sanoin = [](const Napit& n) {
        const auto kylla = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); };
        return QStringLiteral("minimise %1, maximise %2, close %3, %4%5")
            .arg(kylla(n.pienennys), kylla(n.suurennus), kylla(n.sulku),
                 n.laji == Qt::Dialog       ? QStringLiteral("dialog")
                     : n.laji == Qt::Window ? QStringLiteral("normal window")
                                            : QStringLiteral("window type %1").arg(int(n.laji)),
                 n.tyokalu ? QStringLiteral(", toolbar kind") : QString());
    };
    return {ikkuna->objectName() + QStringLiteral(": title-bar buttons declared: ") + sanoin(on) +
            QStringLiteral("; designed: ") + sanoin(odotettu)};
}

// Every fault of the layout check but a drop-down list's or a fitted button's cut caption: a
// picker shows a long name cut where its list shows it whole, and the home-page button shows the
// start of a caption longer than itself, by design.
QStringList pitkienNimienViat(QWidget* ikkuna, QStringList viat)
{
    for (QComboBox* c : ikkuna->findChildren<QComboBox*>())
        for (const QString& v : layout::textFaults(c))
            viat.removeAll(v);
    for (FittedButton* b : ikkuna->findChildren<FittedButton*>())
        for (const QString& v : layout::textFaults(b))
            viat.removeAll(v);
    return viat;
}

// What the window shows now, and what its pop-ups show when they open: each menu of its menu
// bar, the list of each drop-down list it shows, and the menu a right click on a grid opens.
QStringList katso(QWidget* ikkuna)
{
    fixture::settle();
    if (katse == Katse::Nimet)
        return accessible::faults(ikkuna) + accessible::valueFaults(ikkuna);
    if (katse == Katse::Tab)
        return tabcycle::faults(ikkuna);
    if (katse == Katse::Napit)
        return napinViat(ikkuna);
    QStringList viat = layout::faults(ikkuna);
    const auto ponnahdus = [&](QWidget* p) {
        fixture::settle();
        viat += layout::popupsOffScreen(ikkuna);
        p->hide();
        fixture::settle();
    };
    for (QMenuBar* mb : ikkuna->findChildren<QMenuBar*>()) {
        if (!mb->isVisible())
            continue;
        for (QAction* a : mb->actions())
            if (QMenu* m = a->menu(); m && a->isVisible() && !mb->actionGeometry(a).isEmpty()) {
                m->popup(mb->mapToGlobal(mb->actionGeometry(a).bottomLeft()));
                ponnahdus(m);
            }
    }
    for (QComboBox* c : ikkuna->findChildren<QComboBox*>()) {
        if (!c->isVisible() || !c->isEnabled() || c->count() == 0)
            continue;
        c->showPopup();
        QWidget* lista = c->view()->window();
        ponnahdus(lista);
        c->hidePopup();
    }
    for (FlexGrid* g : ikkuna->findChildren<FlexGrid*>()) {
        if (!g->isVisible() || g->rows() < 2)
            continue;
        const QRect solu = g->visualItemRect(g->item(g->rows() - 1, g->cols() - 1));
        const QPoint kohta = solu.isValid() ? solu.center() : g->viewport()->rect().center();
        QTest::mouseClick(g->viewport(), Qt::RightButton, {}, kohta);
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
            ponnahdus(m);
    }
    if (katse == Katse::PitkatNimet)
        viat += layout::cellsCut(ikkuna, pitkatSoluissa);
    // A month view shown over the window is there at every look.
    viat.removeDuplicates();
    return katse == Katse::PitkatNimet ? pitkienNimienViat(ikkuna, viat) : viat;
}

QStringList katso(Lomake& l)
{
    if (!l.isLoaded())
        return {l.luokka() + QStringLiteral(": the window did not open")};
    return katso(l.widget());
}

// A modal window: opened by `avaa`, looked at (after `ennen`) while it runs, then closed.
QStringList modaalina(Lomake& ikkuna, const std::function<void()>& avaa, const std::function<void(Lomake&)>& ennen = {})
{
    QStringList viat;
    bool katsottu = false;
    QElapsedTimer kello;
    kello.start();
    QTimer odotus;
    odotus.setInterval(10);
    QObject::connect(&odotus, &QTimer::timeout, [&] {
        if (katsottu || !ikkuna.isModalOpen() || !ikkuna.widget()->isVisible()) {
            if (kello.elapsed() > 5000)
                odotus.stop();
            return;
        }
        katsottu = true;
        odotus.stop();
        if (ennen)
            ennen(ikkuna);
        viat = katso(ikkuna);
        if (auto* d = qobject_cast<QDialog*>(ikkuna.widget()))
            d->reject();
    });
    odotus.start();
    avaa();
    fixture::settle();
    if (!katsottu)
        viat << ikkuna.luokka() + QStringLiteral(": the dialog did not open");
    return viat;
}

void kirjoita(Lomake& l, const char* laatikko, const QString& teksti)
{
    if (auto* b = fixture::find<QLineEdit>(l, QLatin1String(laatikko)))
        b->setText(teksti);
    fixture::settle();
}

// The add-match window with Kärpät at home against Tappara.
frmLisaaOttelu& lisaaOttelu(Kausi& k)
{
    k.env.app.SiirryNakymaan(2, &k.paa());
    auto& f = k.env.app.lomake<frmLisaaOttelu>();
    fixture::choose(f, "cboKotiJoukkue", QStringLiteral("Kärpät"));
    fixture::choose(f, "cboVierasJoukkue", QStringLiteral("Tappara"));
    return f;
}

// The number pad opened on it, with the keys given clicked ("100" is "10+", "200" "21+").
frmNumeronSyotto& numeronSyotto(Kausi& k, const QStringList& nappaimet = {})
{
    auto& lisaa = lisaaOttelu(k);
    fixture::click(lisaa, "cmdAnnaLopputulos");
    auto& pad = k.env.app.lomake<frmNumeronSyotto>();
    for (const QString& n : nappaimet)
        fixture::click(pad, qPrintable(QStringLiteral("cmdNumero_%1").arg(n)));
    return pad;
}

frmJoukkueTilastot& joukkueenTilastot(Kausi& k)
{
    k.env.app.SiirryNakymaan(3, &k.paa());
    return k.env.app.lomake<frmJoukkueTilastot>();
}

frmSarjataulukko& sarjataulukko(Kausi& k)
{
    k.env.app.SiirryNakymaan(4, &k.paa());
    return k.env.app.lomake<frmSarjataulukko>();
}

frmGrafiikka& grafiikka(Kausi& k, const char* tyyppi, const char* puoli)
{
    auto& g = k.env.app.lomake<frmGrafiikka>();
    g.piLiiga_Id = k.liiga;
    g.show();
    fixture::settle();
    fixture::click(g, "cmdValitseKaikki");
    fixture::click(g, tyyppi);
    fixture::click(g, puoli);
    return g;
}

// Short names in a legend: a league of ten teams, or of one of them alone (the comparison charts
// every team of its league).
const char* const kKymmenen[] = {"Gamma",  "HIFK",  "Ilves", "JYP",     "KalPa",
                                 "Kärpät", "Lukko", "Sport", "Tappara", "Ässät"};

qint16 kymmenenJoukkuetta(Kausi& k)
{
    const qint16 l = k.env.addLeague(QStringLiteral("Suomi-sarja"));
    for (const char* nimi : kKymmenen)
        k.env.addTeam(l, QString::fromUtf8(nimi));
    return l;
}

qint16 yksiJoukkue(Kausi& k, const char* nimi)
{
    const qint16 l = k.env.addLeague(QStringLiteral("Suomi-sarja"));
    k.env.addTeam(l, QString::fromUtf8(nimi));
    return l;
}

// The charts of the league of ten with one team ticked.
frmGrafiikka& grafiikkaYksin(Kausi& k, const char* tyyppi, const char* nimi)
{
    auto& g = k.env.app.lomake<frmGrafiikka>();
    g.piLiiga_Id = kymmenenJoukkuetta(k);
    g.show();
    fixture::settle();
    fixture::click(g, tyyppi);
    if (auto* lista = fixture::find<QListWidget>(g, QStringLiteral("lstJoukkueet")))
        for (QListWidgetItem* i : lista->findItems(QString::fromUtf8(nimi), Qt::MatchExactly))
            i->setCheckState(Qt::Checked);
    fixture::settle();
    return g;
}

// Leagues of fourteen whose names run to the 50 characters a team's name may have: nine long
// names among five short ones (with blanks and without), fourteen long ones, and four long ones
// among ten short ones.
struct Neljatoista {
    const char* kuvaus;
    QStringList nimet;
};

QVector<Neljatoista> neljatoista()
{
    const QStringList lyhyet = names::shortTeams();
    const QStringList pitkat = names::longTeams();
    const QStringList yhteen = names::unbrokenTeams();
    QStringList kymmenen;
    for (const char* nimi : kKymmenen)
        kymmenen << QString::fromUtf8(nimi);
    return {{"nine long names", lyhyet + pitkat.mid(0, 9)},
            {"nine long names without blanks", lyhyet + yhteen},
            {"fourteen long names", pitkat},
            {"four long names among ten short", kymmenen + pitkat.mid(0, 4)}};
}

qint16 neljatoistaJoukkuetta(Kausi& k, const QStringList& nimet)
{
    const qint16 l = k.env.addLeague(QStringLiteral("Suomi-sarja"));
    for (const QString& nimi : nimet)
        k.env.addTeam(l, nimi);
    return l;
}

frmTilastoVertailu& vertailu(Kausi& k)
{
    auto& v = k.env.app.lomake<frmTilastoVertailu>();
    v.piLiiga_Id = k.liiga;
    v.show();
    fixture::settle();
    return v;
}

frmJoukkueTietojenMuutos& joukkueenTiedot(Kausi& k)
{
    AvaaJoukkueenMuutos(k.env.app, k.joukkue(0), k.liiga);
    fixture::settle();
    return *k.env.app.lomakkeet<frmJoukkueTietojenMuutos>().last();
}

frmLiigaYllapito& liigaIkkuna(Kausi& k)
{
    auto& f = k.env.app.lomake<frmLiigaYllapito>();
    f.asetaPiLiiga_Id(k.liiga);
    f.show();
    fixture::settle();
    return f;
}

// One state of a window: it opens the state in the season and gives what the look found.
using Tila = std::function<QStringList(Kausi&)>;

} // namespace

Q_DECLARE_METATYPE(Tila)

class TestKokonaisetIkkunat : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void windowShowsWhole_data();
    void windowShowsWhole();
    void longNamesShowWhole_data();
    void longNamesShowWhole();
    void controlsNamedApart_data();
    void controlsNamedApart();
    void tabCycleReachesEverything_data();
    void tabCycleReachesEverything();
    void titleButtonsAsDesigned_data();
    void titleButtonsAsDesigned();
};

void TestKokonaisetIkkunat::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    static_cast<Sovelluskehys*>(QCoreApplication::instance())->suomennaQtnTekstit();
}

void TestKokonaisetIkkunat::windowShowsWhole_data()
{
    QTest::addColumn<bool>("liigoja");
    QTest::addColumn<Tila>("tila");

    // The main window, About and the settings window with each of its tabs.
    QTest::newRow("main window") << true << Tila([](Kausi& k) { return katso(k.paa()); });
    QTest::newRow("main window, no league") << false << Tila([](Kausi& k) { return katso(k.paa()); });
    QTest::newRow("About") << true << Tila([](Kausi& k) {
        auto& f = k.env.app.lomake<frmTietoja>();
        f.show();
        return katso(f);
    });
    for (int i = 0; i < 5; ++i)
        QTest::addRow("settings, tab %d", i + 1) << true << Tila([i](Kausi& k) {
            return modaalina(
                k.env.app.lomake<frmAsetus>(), [&k] { k.env.app.SiirryNakymaan(8, &k.paa()); },
                [i](Lomake& f) { fixture::chooseTab(f, "tbs", i); });
        });
    QTest::newRow("progress window") << true << Tila([](Kausi& k) {
        k.env.bas.lukuEdistys.start(100);
        auto& f = k.env.app.lomake<frmOtteluLataus>();
        f.show();
        QStringList viat = katso(f);
        k.env.bas.lukuEdistys.reset();
        f.pbOtteluidenLukuKesken = false;
        f.close();
        return viat;
    });

    // Leagues and teams.
    QTest::newRow("leagues") << true << Tila([](Kausi& k) {
        k.env.app.SiirryNakymaan(7, &k.paa());
        return katso(k.env.app.lomake<frmLiigat>());
    });
    QTest::newRow("leagues, no league") << false << Tila([](Kausi& k) {
        k.env.app.SiirryNakymaan(7, &k.paa());
        return katso(k.env.app.lomake<frmLiigat>());
    });
    QTest::newRow("league window") << true << Tila([](Kausi& k) { return katso(liigaIkkuna(k)); });
    QTest::newRow("league window, new league") << true << Tila([](Kausi& k) {
        auto& f = k.env.app.lomake<frmLiigaYllapito>();
        f.asetaPbUusi(true);
        f.show();
        return katso(f);
    });
    QTest::newRow("copy teams") << true << Tila([](Kausi& k) {
        auto& liiga = liigaIkkuna(k);
        k.env.fakes.messages.expectOk(
            QStringLiteral("Vain joukkueet kopioidaan, tilastoja ja pelattuja pelejä EI kopioida."));
        return modaalina(
            k.env.app.lomake<frmKopioiJoukkue>(), [&liiga] { fixture::click(liiga, "cmdKopioi"); },
            [](Lomake& f) { fixture::choose(f, "cboLiigat", QStringLiteral("Mestis")); });
    });
    QTest::newRow("teams") << true << Tila([](Kausi& k) {
        k.env.app.SiirryNakymaan(6, &k.paa());
        return katso(k.env.app.lomake<frmJoukkueTiedot>());
    });
    QTest::newRow("teams, no league") << false << Tila([](Kausi& k) {
        k.env.fakes.messages.expectOk(QStringLiteral("Yhtään käytössä olevaa liigaa ei löytynyt!\r\nLuo uusi liiga."));
        k.env.app.SiirryNakymaan(6, &k.paa());
        return katso(k.env.app.lomake<frmJoukkueTiedot>());
    });
    QTest::newRow("team details") << true << Tila([](Kausi& k) { return katso(joukkueenTiedot(k)); });
    QTest::newRow("team details, new team") << true << Tila([](Kausi& k) {
        AvaaUusiJoukkue(k.env.app);
        fixture::settle();
        return katso(*k.env.app.lomakkeet<frmJoukkueTietojenMuutos>().last());
    });
    QTest::newRow("team details, logo forbidden") << true << Tila([](Kausi& k) {
        // "dov" in a team's name marks a team that has forbidden the use of its logo.
        const qint16 dovre = k.env.addTeam(k.mestis, QStringLiteral("Dovre"));
        AvaaJoukkueenMuutos(k.env.app, dovre, k.mestis);
        fixture::settle();
        return katso(*k.env.app.lomakkeet<frmJoukkueTietojenMuutos>().last());
    });
    QTest::newRow("rename") << true << Tila([](Kausi& k) {
        auto& f = joukkueenTiedot(k);
        return modaalina(k.env.app.lomake<frmVaihdaNimi>(), [&f] { fixture::trigger(f, "mnuTiedostoVaihdaNimi"); });
    });

    // Match entry.
    QTest::newRow("add match") << true << Tila([](Kausi& k) { return katso(lisaaOttelu(k)); });
    QTest::newRow("add match, no league") << false << Tila([](Kausi& k) {
        k.env.fakes.messages.expectOk(QStringLiteral("Yhtään käytössä olevaa liigaa ei löytynyt!\r\nLuo uusi liiga."));
        k.env.app.SiirryNakymaan(2, &k.paa());
        return katso(k.env.app.lomake<frmLisaaOttelu>());
    });
    QTest::newRow("add match, a draw entered") << true << Tila([](Kausi& k) {
        numeronSyotto(k, QStringLiteral("3,3,1,1,1,1,1,1").split(QLatin1Char(',')));
        return katso(k.env.app.lomake<frmLisaaOttelu>());
    });
    QTest::newRow("add match, final score only") << true << Tila([](Kausi& k) {
        numeronSyotto(k, {QStringLiteral("3"), QStringLiteral("2")});
        return katso(k.env.app.lomake<frmLisaaOttelu>());
    });
    QTest::newRow("add match, overtime ticked") << true << Tila([](Kausi& k) {
        numeronSyotto(k, {QStringLiteral("3"), QStringLiteral("2")});
        auto& f = k.env.app.lomake<frmLisaaOttelu>();
        fixture::click(f, "chkJatkoaikavoitto");
        return katso(f);
    });
    QTest::newRow("add match, won in overtime") << true << Tila([](Kausi& k) {
        k.env.fakes.messages.answer(platform::Answer::Yes, QStringLiteral("Voittiko kotijoukkue jatkoajalla?"));
        numeronSyotto(k, QStringLiteral("3,2,1,0,0,1,1,1").split(QLatin1Char(',')));
        return katso(k.env.app.lomake<frmLisaaOttelu>());
    });
    QTest::newRow("add match, won by shoot-out") << true << Tila([](Kausi& k) {
        k.env.fakes.messages.answer(platform::Answer::No, QStringLiteral("Voittiko vierasjoukkue jatkoajalla?"));
        k.env.fakes.messages.answer(platform::Answer::Yes,
                                    QStringLiteral("Voittiko vierasjoukkue rangaistuslaukauskilpailun?"));
        k.env.fakes.messages.answer(platform::Answer::No,
                                    QStringLiteral("Haluatko antaa rangaistuslaukauskilpailun tulokset?"));
        numeronSyotto(k, QStringLiteral("2,3,1,1,0,0,1,1").split(QLatin1Char(',')));
        return katso(k.env.app.lomake<frmLisaaOttelu>());
    });
    QTest::newRow("number pad") << true << Tila([](Kausi& k) { return katso(numeronSyotto(k)); });
    QTest::newRow("number pad, 10+") << true
                                     << Tila([](Kausi& k) { return katso(numeronSyotto(k, {QStringLiteral("100")})); });
    QTest::newRow("big goal") << true << Tila([](Kausi& k) {
        auto& pad = numeronSyotto(k, {QStringLiteral("100")});
        return modaalina(k.env.app.lomake<frmIsoMaali>(), [&pad] { fixture::click(pad, "cmdNumero_200"); });
    });
    QTest::newRow("import") << true << Tila([](Kausi& k) {
        QFile f(k.env.folder.path() + QStringLiteral("/ottelusiirto.txt"));
        if (!f.open(QIODevice::WriteOnly))
            return QStringList{QStringLiteral("the import file cannot be written")};
        f.write("la 14.3.\nK\xc3\xa4rp\xc3\xa4t - Tappara 3-2 ja. (1-0, 0-1, 1-1)\nIlves - HIFK 4-1 (2-0, 1-1, 1-0)\n"
                "Pelicans - Lukko 2-5 (0-2, 1-2, 1-1)\n");
        f.close();
        auto& lisaa = lisaaOttelu(k);
        return modaalina(k.env.app.lomake<frmLataa>(), [&lisaa] { fixture::trigger(lisaa, "mnuTiedostoLataa"); });
    });

    // Played matches.
    QTest::newRow("match") << true << Tila([](Kausi& k) {
        auto& f = k.env.app.lomake<frmOttelu>();
        f.avaaOttelu(k.viimeisin);
        return katso(f);
    });
    QTest::newRow("match, month view") << true << Tila([](Kausi& k) {
        auto& f = k.env.app.lomake<frmOttelu>();
        f.avaaOttelu(k.viimeisin);
        fixture::settle();
        f.tbr[3]->trigger();
        return katso(f);
    });
    QTest::newRow("played matches") << true << Tila([](Kausi& k) {
        k.env.app.SiirryNakymaan(5, &k.paa());
        return katso(k.env.app.lomake<frmOttelut>());
    });
    QTest::newRow("played matches, one team") << true << Tila([](Kausi& k) {
        k.env.app.SiirryNakymaan(5, &k.paa());
        auto& f = k.env.app.lomake<frmOttelut>();
        fixture::choose(f, "cboKotiJoukkue", QStringLiteral("Kärpät"));
        fixture::click(f, "chkKeskinaiset");
        fixture::trigger(f, "tbr_6");
        return katso(f);
    });
    QTest::newRow("played matches, no league") << false << Tila([](Kausi& k) {
        k.env.fakes.messages.expectOk(QStringLiteral("Yhtään käytössä olevaa liigaa ei löytynyt!\r\nLuo uusi liiga."));
        k.env.app.SiirryNakymaan(5, &k.paa());
        return katso(k.env.app.lomake<frmOttelut>());
    });

    // Standings and the form table, each tab; the standings with both dividing lines.
    for (int i = 0; i < 3; ++i)
        QTest::addRow("standings, tab %d", i + 1) << true << Tila([i](Kausi& k) {
            auto& f = sarjataulukko(k);
            fixture::chooseTab(f, "tbs", i);
            return katso(f);
        });
    QTest::newRow("standings, dividing lines") << true << Tila([](Kausi& k) {
        auto& f = sarjataulukko(k);
        fixture::trigger(f, "mnuNaytaValiviiva");
        fixture::trigger(f, "mnuNaytaValiviiva2");
        return katso(f);
    });
    QTest::newRow("standings, no league") << false << Tila([](Kausi& k) {
        k.env.fakes.messages.expectOk(QStringLiteral("Yhtään liigaa ei löytynyt\r\nLuo uusi liiga."));
        auto& f = sarjataulukko(k);
        return katso(f);
    });
    for (int i = 0; i < 3; ++i)
        QTest::addRow("form table, tab %d", i + 1) << true << Tila([i](Kausi& k) {
            auto& s = sarjataulukko(k);
            fixture::trigger(s, "tbr_5");
            auto& f = k.env.app.lomake<frmKuntopuntari>();
            fixture::choose(f, "cboLiiga", QStringLiteral("Liiga"));
            fixture::chooseTab(f, "tbs", i);
            return katso(f);
        });

    // Statistics: every tab of the team statistics, a copy, the choose-league dialog, the
    // charts in each kind and side, and the comparison in each of its choices.
    for (int i = 0; i < 4; ++i)
        QTest::addRow("team statistics, tab %d", i + 1) << true << Tila([i](Kausi& k) {
            auto& f = joukkueenTilastot(k);
            fixture::chooseTab(f, "tbs", i);
            return katso(f);
        });
    QTest::newRow("team statistics, no league") << false << Tila([](Kausi& k) {
        auto& f = joukkueenTilastot(k);
        return katso(f);
    });
    QTest::newRow("team statistics, copy") << true << Tila([](Kausi& k) {
        auto& f = joukkueenTilastot(k);
        fixture::trigger(f, "tbr_2");
        const auto kopiot = k.env.app.lomakkeet<frmJoukkueTilastot>();
        if (kopiot.isEmpty())
            return QStringList{QStringLiteral("frmJoukkueTilastot: no copy opened")};
        return katso(*kopiot.last());
    });
    QTest::newRow("choose league") << true << Tila([](Kausi& k) {
        auto& f = joukkueenTilastot(k);
        return modaalina(k.env.app.lomake<frmLiiganVaihto>(), [&f] { fixture::trigger(f, "tbr_7"); });
    });
    for (const char* tyyppi : {"optPisteet", "optEdistys"})
        for (const char* puoli : {"optKotiVieras", "optKoti", "optVieras"})
            QTest::addRow("charts, %s, %s", tyyppi, puoli)
                << true << Tila([tyyppi, puoli](Kausi& k) { return katso(grafiikka(k, tyyppi, puoli)); });
    // Short names stand on one line in a legend at the windows' own size: one team ticked, every
    // team of a league of ten, a league of one team.
    for (const char* tyyppi : {"optPisteet", "optEdistys"}) {
        for (const char* nimi : {"HIFK", "Tappara", "Gamma"})
            QTest::addRow("charts, %s, %s ticked", tyyppi, nimi)
                << true << Tila([tyyppi, nimi](Kausi& k) { return katso(grafiikkaYksin(k, tyyppi, nimi)); });
        QTest::addRow("charts, %s, a league of ten", tyyppi) << true << Tila([tyyppi](Kausi& k) {
            k.liiga = kymmenenJoukkuetta(k);
            return katso(grafiikka(k, tyyppi, "optKotiVieras"));
        });
    }
    for (const char* nimi : {"HIFK", "Tappara", "Gamma"})
        QTest::addRow("comparison, %s alone", nimi) << true << Tila([nimi](Kausi& k) {
            k.liiga = yksiJoukkue(k, nimi);
            return katso(vertailu(k));
        });
    QTest::newRow("comparison, a league of ten") << true << Tila([](Kausi& k) {
        k.liiga = kymmenenJoukkuetta(k);
        return katso(vertailu(k));
    });
    QTest::newRow("comparison") << true << Tila([](Kausi& k) { return katso(vertailu(k)); });
    QTest::newRow("comparison, period statistics") << true << Tila([](Kausi& k) {
        auto& v = vertailu(k);
        fixture::click(v, "optLisaTilasto");
        return katso(v);
    });
    QTest::newRow("comparison, lower chart") << true << Tila([](Kausi& k) {
        auto& v = vertailu(k);
        fixture::click(v, "optAlaTaulu");
        fixture::click(v, "optLisaTilasto");
        fixture::click(v, "optKoti");
        return katso(v);
    });
    QTest::newRow("comparison, lower chart hidden") << true << Tila([](Kausi& k) {
        auto& v = vertailu(k);
        fixture::click(v, "chkPiilotaAlaTaulu");
        return katso(v);
    });
}

void TestKokonaisetIkkunat::windowShowsWhole()
{
    QFETCH(bool, liigoja);
    QFETCH(Tila, tila);
    fixture::FormFont fontti;
    Kausi kausi(liigoja);
    QVERIFY(kausi.tallennettu);
    const QStringList viat = tila(kausi);
    // Each on a line of its own: a failure message is cut at its length.
    for (const QString& v : viat)
        qInfo().noquote() << v;
    QVERIFY2(
        viat.isEmpty(),
        qPrintable(QStringLiteral("%1 faults, each shown above: ").arg(viat.size()) + viat.join(QStringLiteral("; "))));
}

// Where a name from the data shows at a fixed size, the longest names show whole and keep clear
// of the controls around them.
void TestKokonaisetIkkunat::longNamesShowWhole_data()
{
    QTest::addColumn<bool>("liigoja");
    QTest::addColumn<Tila>("tila");

    for (const Nimisto& n : nimistot()) {
        const char* kirjaimet = n.kuvaus;
        QTest::addRow("match%s", kirjaimet) << true << Tila([n](Kausi& k) {
            auto& f = k.env.app.lomake<frmOttelu>();
            f.avaaOttelu(pitkatNimet(k, n).ottelu);
            return katso(f);
        });
        QTest::addRow("add match%s", kirjaimet) << true << Tila([n](Kausi& k) {
            pitkatNimet(k, n);
            k.env.app.SiirryNakymaan(2, &k.paa());
            auto& f = k.env.app.lomake<frmLisaaOttelu>();
            fixture::choose(f, "cboKotiJoukkue", n.koti);
            fixture::choose(f, "cboVierasJoukkue", n.vieras);
            return katso(f);
        });
        QTest::addRow("add match, home team only%s", kirjaimet) << true << Tila([n](Kausi& k) {
            pitkatNimet(k, n);
            k.env.app.SiirryNakymaan(2, &k.paa());
            auto& f = k.env.app.lomake<frmLisaaOttelu>();
            fixture::choose(f, "cboKotiJoukkue", n.koti);
            return katso(f);
        });
        for (int i = 0; i < 4; ++i)
            QTest::addRow("team statistics, tab %d%s", i + 1, kirjaimet) << true << Tila([i, n](Kausi& k) {
                pitkatNimet(k, n);
                auto& f = joukkueenTilastot(k);
                // The teams by name: the longer one is the second.
                fixture::chooseTab(f, "tbs_Joukkue", 1);
                fixture::chooseTab(f, "tbs", i);
                return katso(f);
            });
        // The league window's toolbar names the leagues beside it.
        QTest::addRow("league window, long neighbours%s", kirjaimet) << true << Tila([n](Kausi& k) {
            pitkatNimet(k, n);
            k.env.addLeague(n.seuraavaLiiga);
            return katso(liigaIkkuna(k));
        });
        // The toolbar names both neighbours, the next one at 50 characters too.
        QTest::addRow("team details, long neighbours%s", kirjaimet) << true << Tila([n](Kausi& k) {
            const PitkatNimet p = pitkatNimet(k, n);
            k.env.addTeam(p.liiga, n.seuraavaJoukkue);
            AvaaJoukkueenMuutos(k.env.app, p.koti, p.liiga);
            fixture::settle();
            return katso(*k.env.app.lomakkeet<frmJoukkueTietojenMuutos>().last());
        });
        QTest::addRow("team details%s", kirjaimet) << true << Tila([n](Kausi& k) {
            const PitkatNimet p = pitkatNimet(k, n);
            AvaaJoukkueenMuutos(k.env.app, p.koti, p.liiga);
            fixture::settle();
            return katso(*k.env.app.lomakkeet<frmJoukkueTietojenMuutos>().last());
        });
        // Right after a save: of the team's details, and of a new team of the long name in a league
        // of short names (a toolbar that names no long neighbour leaves the window its width).
        QTest::addRow("team details, saved%s", kirjaimet) << true << Tila([n](Kausi& k) {
            const PitkatNimet p = pitkatNimet(k, n);
            AvaaJoukkueenMuutos(k.env.app, p.koti, p.liiga);
            fixture::settle();
            auto& f = *k.env.app.lomakkeet<frmJoukkueTietojenMuutos>().last();
            kirjoita(f, "textbox_1", QStringLiteral("Joensuu"));
            fixture::trigger(f, "tbr_3");
            return katso(f);
        });
        QTest::addRow("team details, new team saved%s", kirjaimet) << true << Tila([n](Kausi& k) {
            pitkatNimet(k, n);
            AvaaUusiJoukkue(k.env.app);
            fixture::settle();
            auto& f = *k.env.app.lomakkeet<frmJoukkueTietojenMuutos>().last();
            fixture::choose(f, "cboLiiganNimi", QStringLiteral("Mestis"));
            kirjoita(f, "textbox_0", n.koti);
            kirjoita(f, "textbox_1", QStringLiteral("Joensuu"));
            kirjoita(f, "textbox_2", QStringLiteral("1950"));
            fixture::trigger(f, "tbr_3");
            if (f.piJoukkue_Id == 0)
                return QStringList{QStringLiteral("frmJoukkueTietojenMuutos: the new team was not saved")};
            return katso(f);
        });
        // The lists of names: each name column as wide as its longest name needs.
        QTest::addRow("played matches%s", kirjaimet) << true << Tila([n](Kausi& k) {
            pitkatNimet(k, n);
            k.env.app.SiirryNakymaan(5, &k.paa());
            auto& f = k.env.app.lomake<frmOttelut>();
            fixture::trigger(f, "tbr_6");
            return katso(f);
        });
        QTest::addRow("leagues%s", kirjaimet) << true << Tila([n](Kausi& k) {
            pitkatNimet(k, n);
            k.env.app.SiirryNakymaan(7, &k.paa());
            return katso(k.env.app.lomake<frmLiigat>());
        });
        QTest::addRow("teams%s", kirjaimet) << true << Tila([n](Kausi& k) {
            pitkatNimet(k, n);
            k.env.app.SiirryNakymaan(6, &k.paa());
            return katso(k.env.app.lomake<frmJoukkueTiedot>());
        });
        // The charts' legends name the teams.
        QTest::addRow("comparison%s", kirjaimet) << true << Tila([n](Kausi& k) {
            k.liiga = pitkatNimet(k, n).liiga;
            return katso(vertailu(k));
        });
        for (const char* tyyppi : {"optPisteet", "optEdistys"})
            QTest::addRow("charts, %s%s", tyyppi, kirjaimet) << true << Tila([n, tyyppi](Kausi& k) {
                k.liiga = pitkatNimet(k, n).liiga;
                return katso(grafiikka(k, tyyppi, "optKotiVieras"));
            });
    }
    // Fourteen teams at the size the windows open: every team in the legend beside a plot that
    // keeps its room.
    for (const Neljatoista& l : neljatoista()) {
        QTest::addRow("comparison, %s", l.kuvaus) << true << Tila([l](Kausi& k) {
            k.liiga = neljatoistaJoukkuetta(k, l.nimet);
            return katso(vertailu(k));
        });
        for (const char* tyyppi : {"optPisteet", "optEdistys"})
            QTest::addRow("charts, %s, %s", tyyppi, l.kuvaus) << true << Tila([l, tyyppi](Kausi& k) {
                k.liiga = neljatoistaJoukkuetta(k, l.nimet);
                return katso(grafiikka(k, tyyppi, "optKotiVieras"));
            });
    }
}

void TestKokonaisetIkkunat::longNamesShowWhole()
{
    katse = Katse::PitkatNimet;
    windowShowsWhole();
    katse = Katse::Asettelu;
}

// Every window, in each of the states the layout check looks at, as an assistive tool reads it:
// no two of its shown controls that take the focus, grids, lists and spin boxes go by one name,
// none goes by no name, and none out of the window's view is offered as shown; every number box
// is a spin box with the value it shows, stepped by Up; the number pad tells its question, and
// the result entered and the match shown are told where the focus comes.
void TestKokonaisetIkkunat::controlsNamedApart_data()
{
    windowShowsWhole_data();
}

void TestKokonaisetIkkunat::controlsNamedApart()
{
    katse = Katse::Nimet;
    windowShowsWhole();
    katse = Katse::Asettelu;
}

// Every window, in each of those states, walked by Tab and Shift+Tab from its focus: each of its
// shown, enabled controls is reached, its toolbar's buttons last in their order, and none keeps
// the focus over a press.
void TestKokonaisetIkkunat::tabCycleReachesEverything_data()
{
    windowShowsWhole_data();
}

void TestKokonaisetIkkunat::tabCycleReachesEverything()
{
    katse = Katse::Tab;
    windowShowsWhole();
    katse = Katse::Asettelu;
}

// Every window, in each of those states, declares the title-bar buttons it is designed with and is
// of its designed kind, never of the toolbar kind.
void TestKokonaisetIkkunat::titleButtonsAsDesigned_data()
{
    windowShowsWhole_data();
}

void TestKokonaisetIkkunat::titleButtonsAsDesigned()
{
    katse = Katse::Napit;
    windowShowsWhole();
    katse = Katse::Asettelu;
}

namespace {
// The screen the windows are looked at on, as a desktop's: 1280 × 1024 at 96 dpi. The offscreen
// platform reads it from a file named in its platform name.
void kayttoruutu()
{
    if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("offscreen"))
        return;
    static QTemporaryFile asetus;
    if (!asetus.open())
        qFatal("cannot write the screen's settings");
    asetus.write(R"({"screens": [{"name": "ruutu", "x": 0, "y": 0, "width": 1280, "height": 1024,)"
                 R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    asetus.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + asetus.fileName().toUtf8());
}
} // namespace

QTEST_MAIN_WRAPPER(TestKokonaisetIkkunat, kayttoruutu(); QTEST_QAPP_SETUP(Sovelluskehys) fixture::failOnSafetyNet(app);)
#include "tst_kokonaiset_ikkunat.moc"
