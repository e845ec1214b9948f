/*
 * Qt Test cases drive the add-match window, frmLisaaOttelu, inside a fixture::AppEnvironment that
 * supplies a database, a fake clock and a fake message-box queue. Answers and expected texts for
 * that queue must be registered before the action that shows a box. Each test builds a league with
 * Liiga, opens the window with avaa and picks teams through the combo boxes with valitse. A result
 * is then entered either by clicking through the number pad with the key-string syota, or by
 * setting the state a finished entry leaves with the array syota. Saves are triggered by clicking
 * cmdLisaa or by calling cmdLisaa_Click, and the outcome is read back from the Ottelut table, from
 * the per-team Tiedot counters through tiedot, from the recorded boxes, from widget geometry and
 * from accessibility text.
 */
#include "app/frmMain.h"
#include "match_entry/frmLisaaOttelu.h"
#include "match_entry/frmNumeronSyotto.h"

#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "support/AccessibleEvents.h"
#include "support/LayoutCheck.h"
#include "support/UiFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

// A league in use with three teams, the default league of the settings.
struct Liiga {
    // Adds the league and its three teams and makes it the settings' default league, so a freshly
    // opened window preselects it in both league pickers. The ids the environment returns are kept
    // for comparing with the window's fields and with stored rows.
    explicit Liiga(fixture::AppEnvironment& env)
    {
        id = env.addLeague(QStringLiteral("SM-liiga"));
        karpat = env.addTeam(id, QStringLiteral("Kärpät"));
        assat = env.addTeam(id, QStringLiteral("Ässät"));
        hpk = env.addTeam(id, QStringLiteral("HPK"));
        env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    }
    // Ids returned by the environment; tests compare them with miKotiLiiga, miKotiJoukkue,
    // miVierasJoukkue and with the league and team id columns of Ottelut and Tiedot.
    qint16 id, karpat, assat, hpk;
};

// Selects a picker row by its visible text through fixture::pick, which stands for the user's
// choice of that row. A text missing from the list fails with that text as the message instead of
// picking index -1.
void valitse(QComboBox* c, const QString& teksti)
{
    const int i = c->findText(teksti);
    QVERIFY2(i >= 0, qPrintable(teksti));
    fixture::pick(c, i);
}

// Picks both teams in the leagues currently chosen, home first; each name must be listed in its
// picker.
void valitseJoukkueet(frmLisaaOttelu& f, const QString& koti, const QString& vieras)
{
    valitse(fixture::find<QComboBox>(f, QStringLiteral("cboKotiJoukkue")), koti);
    valitse(fixture::find<QComboBox>(f, QStringLiteral("cboVierasJoukkue")), vieras);
}

// Enters a result on the number pad by its keys after "Syötä ottelun lopputulos" ("alku" starts
// the entry again), the overtime question answered Yes where `jatkoaika` says one is asked.
void syota(fixture::AppEnvironment& env, frmLisaaOttelu& f, const QString& nappaimet, bool jatkoaika)
{
    // One press starts the pad entry. It is skipped for an empty key string, so the "nothing
    // entered" case leaves the window as it was.
    auto* aloita = fixture::find<QPushButton>(f, QStringLiteral("cmdAnnaLopputulos"));
    if (!nappaimet.isEmpty())
        QTest::mouseClick(aloita, Qt::LeftButton);
    // The Yes answer is queued before any key is clicked, so it is ready whenever the window asks
    // the overtime question during the entry.
    if (jatkoaika)
        env.fakes.messages.answer(Answer::Yes, QStringLiteral("Voittiko kotijoukkue jatkoajalla?"));
    // The pad form is looked up after the start press; its digit buttons are named cmdNumero_
    // followed by the key text.
    auto& pad = env.app.lomake<frmNumeronSyotto>();
    // Keys are comma-separated and used in order, home and away values alternating: "4,3,1,1"
    // gives the totals 4 - 3 and a first period of 1 - 1. Empty pieces are dropped, and "alku"
    // presses the start button again instead of a digit.
    for (const QString& n : nappaimet.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (n == QLatin1String("alku"))
            QTest::mouseClick(aloita, Qt::LeftButton);
        else
            QTest::mouseClick(fixture::find<QPushButton>(pad, QStringLiteral("cmdNumero_") + n), Qt::LeftButton);
    }
}

// The description a screen reader hears on the control of that name.
QString kuvausOf(frmLisaaOttelu& f, const char* nimi)
{
    // Gets the control's interface from Qt's accessibility layer and returns its Description text;
    // the interface is dereferenced directly, so the named control has to exist.
    return QAccessible::queryAccessibleInterface(fixture::find<QWidget>(f, QLatin1String(nimi)))
        ->text(QAccessible::Description);
}

// The window shown as its opener shows it.
frmLisaaOttelu& avaa(fixture::AppEnvironment& env)
{
    // Shows the form directly, without the app's navigation call that opensWithDefaultLeague and
    // the focus test go through.
    auto& f = env.app.lomake<frmLisaaOttelu>();
    f.show();
    return f;
}

// What the pad leaves behind after a complete entry.
void syota(fixture::AppEnvironment& env, frmLisaaOttelu& f, std::array<qint16, 5> koti, std::array<qint16, 5> vieras)
{
    // Fills the shared result arrays as the pad would: index 0 holds the total, 1 to 3 the periods
    // and 4 the shootout, with -1 meaning not entered. saveWritesRowAndCounters shows the save
    // reading periods and shootout from these arrays.
    env.bas.giKotiTulos = koti;
    env.bas.giVierasTulos = vieras;
    // Only the totals go into result boxes 0 and 1; the period text is left as it is unless a test
    // sets it with asetaEraTulokset.
    f.asetaTulosruutu(0, QString::number(koti[0]));
    f.asetaTulosruutu(1, QString::number(vieras[0]));
    // Opening the comment box and enabling save completes the state of a finished entry, so
    // cmdLisaa can be clicked next.
    f.avaaKommentti();
    f.asetaLisaaKaytossa(true);
}

// Reads one counter column of a team's Tiedot row in a league. The column name is pasted into the
// SQL, and only column names from these tests are passed. When no row matches, value(0) yields an
// empty row and then an invalid variant, so the result is 0 rather than a failure.
qint64 tiedot(fixture::AppEnvironment& env, const QString& sarake, qint16 liiga, qint16 joukkue)
{
    return env.db()
        .query(QStringLiteral("SELECT %1 FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?").arg(sarake),
               {liiga, joukkue})
        .rows.value(0)
        .value(0)
        .toLongLong();
}

} // namespace

// Each private slot is one test; a slot with the _data suffix supplies the rows that QFETCH reads
// in the slot of the same name.
class TestFrmLisaaOttelu : public QObject {
    Q_OBJECT
private slots:
    void opensWithDefaultLeague();
    void leagueChangeEmptiesTeamAndLocksSave();
    void longTeamNamesMakeRoom_data();
    void longTeamNamesMakeRoom();
    void shootoutBoxFollowsOvertimeBox();
    void saveWritesRowAndCounters_data();
    void saveWritesRowAndCounters();
    void saveResetsWindowAndKeepsPicks();
    void saveKeepsTheWindowInFrontWithTheHomeTeamFocused();
    void practiceQuestionNoWritesNothing();
    void practiceMatchWritesRowOnly();
    void failedSaveStoresNothingAndKeepsEntry();
    void saveRefusesMissingTeam();
    void entryOnThePadIsSavedAndClosesIt();
    void frameHoldsItsControls();
    void commentByKeyboard();
    void resultToldOnSaveAndComment_data();
    void resultToldOnSaveAndComment();
    void resultToldWithTheTeamsShown_data();
    void resultToldWithTheTeamsShown();
    void pickerChoiceByKeyTold_data();
    void pickerChoiceByKeyTold();
    void databaseFailureInAPickerIsShown_data();
    void databaseFailureInAPickerIsShown();
    void databaseFailureOnOpeningIsShown();
};

void TestFrmLisaaOttelu::opensWithDefaultLeague()
{
    fixture::AppEnvironment env;
    Liiga l(env);
    env.addLeague(QStringLiteral("Mestis"));
    env.addLeague(QStringLiteral("Vanha"), false);
    // Opened here through the app's navigation call with a null opener, rather than through avaa.
    env.app.SiirryNakymaan(2, nullptr);
    auto& f = env.app.lomake<frmLisaaOttelu>();
    QVERIFY(f.isLoaded());
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("Ottelun lisääminen"));
    auto* koti = fixture::find<QComboBox>(f, QStringLiteral("cboKotiLiiga"));
    // Three leagues were added, but the one added with false is not offered, so the picker holds
    // two and shows the settings' default.
    QCOMPARE(koti->count(), 2);
    QCOMPARE(koti->currentText(), QStringLiteral("SM-liiga"));
    QCOMPARE(fixture::find<QComboBox>(f, QStringLiteral("cboVierasLiiga"))->currentText(), QStringLiteral("SM-liiga"));
    auto* joukkueet = fixture::find<QComboBox>(f, QStringLiteral("cboKotiJoukkue"));
    // Teams are listed sorted, with Ä after the Latin letters, so HPK is first and Ässät last; no
    // team is preselected (index -1).
    QCOMPARE(joukkueet->count(), 3);
    QCOMPARE(joukkueet->itemText(0), QStringLiteral("HPK"));
    QCOMPARE(joukkueet->itemText(2), QStringLiteral("Ässät"));
    QCOMPARE(joukkueet->currentIndex(), -1);
    QCOMPARE(f.miKotiLiiga, l.id);
    QCOMPARE(f.vierasLiiga(), l.id);
    // Nothing can be saved yet: save is off, the overtime box hidden, the time is the fake
    // clock's, the practice toggle tbr_3 is off, the home result array is all -1 and no box has
    // appeared.
    QVERIFY(!fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa"))->isEnabled());
    QVERIFY(!fixture::find<QCheckBox>(f, QStringLiteral("chkJatkoaikavoitto"))->isVisibleTo(f.widget()));
    QCOMPARE(fixture::find<QDateTimeEdit>(f, QStringLiteral("dtAika"))->dateTime(), env.fakes.clock.current);
    QVERIFY(!fixture::find<QAction>(f, QStringLiteral("tbr_3"))->isChecked());
    QCOMPARE(env.bas.giKotiTulos, (std::array<qint16, 5>{{-1, -1, -1, -1, -1}}));
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

void TestFrmLisaaOttelu::leagueChangeEmptiesTeamAndLocksSave()
{
    fixture::AppEnvironment env;
    Liiga l(env);
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"));
    env.addTeam(mestis, QStringLiteral("Jokipojat"));
    auto& f = avaa(env);
    valitse(fixture::find<QComboBox>(f, QStringLiteral("cboKotiJoukkue")), QStringLiteral("Kärpät"));
    QCOMPARE(f.miKotiJoukkue, l.karpat);
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblValittuKotiJoukkue"))->text(), QStringLiteral("Kärpät"));
    // Picking a team also looks for its logo; none is found in this environment, and the status
    // line says so.
    QCOMPARE(f.tila(), QStringLiteral("Joukkueen logoa ei löytynyt."));
    // Save is enabled by hand so the next step can show that a league change turns it off again.
    f.asetaLisaaKaytossa(true);

    // Changing the home league refills the home team picker with that league's one team, clears
    // the chosen team id to 0 and puts the placeholder "Koti" back into the name label.
    valitse(fixture::find<QComboBox>(f, QStringLiteral("cboKotiLiiga")), QStringLiteral("Mestis"));
    QCOMPARE(f.miKotiLiiga, mestis);
    QCOMPARE(f.miKotiJoukkue, qint16(0));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblValittuKotiJoukkue"))->text(), QStringLiteral("Koti"));
    QCOMPARE(fixture::find<QComboBox>(f, QStringLiteral("cboKotiJoukkue"))->count(), 1);
    QVERIFY(!fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa"))->isEnabled());
}

void TestFrmLisaaOttelu::longTeamNamesMakeRoom_data()
{
    QTest::addColumn<QString>("koti");
    QTest::addColumn<QString>("vieras");
    QTest::addColumn<bool>("kahdellaRivilla"); // the away team under the home team

    // Short names fit on one line; every other row makes at least one name too wide for the frame,
    // with blanks, in capitals or with no blanks at all.
    QTest::newRow("short names") << QStringLiteral("Kärpät") << QStringLiteral("Ässät") << false;
    QTest::newRow("a long home team") << QStringLiteral("Pohjois-Karjalan Jääkiekkoseuran Edustusjoukkue ry")
                                      << QStringLiteral("Ässät") << true;
    QTest::newRow("a long away team") << QStringLiteral("Kärpät")
                                      << QStringLiteral("Pohjois-Karjalan Jääkiekkoseuran Edustusjoukkue ry") << true;
    QTest::newRow("long names in capitals") << QStringLiteral("POHJOIS-KARJALAN JÄÄKIEKKOSEURAN EDUSTUSJOUKKUE RY")
                                            << QStringLiteral("LAPPEENRANNAN JÄÄKIEKKOSEURA") << true;
    // A name without blanks breaks where it reaches the frame's edge.
    QTest::newRow("wide capitals without blanks")
        << QStringLiteral("ÄÖÅWM").repeated(10) << QStringLiteral("WMÄÖÅ").repeated(6).left(28) << true;
    // Ordinary letters without any blank must also break at the frame's edge rather than run past
    // it.
    QTest::newRow("letters without blanks") << QStringLiteral("Pohjoiskarjalanjaakiekkoseuranedustusjoukkueryhmat")
                                            << QStringLiteral("Lappeenrannanjaakiekkoseuraa") << true;
}

// The picked teams' line keeps within the frame; where it has no room there, the away team goes
// under the home team and the logos and all below them move down by the second line, the window
// growing by as much. Another league's pick, which empties the names, puts everything back.
void TestFrmLisaaOttelu::longTeamNamesMakeRoom()
{
    QFETCH(QString, koti);
    QFETCH(QString, vieras);
    QFETCH(bool, kahdellaRivilla);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    Liiga l(env);
    env.addTeam(l.id, koti);
    env.addTeam(l.id, vieras);
    env.addTeam(env.addLeague(QStringLiteral("Mestis")), QStringLiteral("Jokipojat"));
    auto& f = avaa(env);
    // Positions and heights are taken once the window has settled and before any team is picked,
    // as the one-line baseline.
    fixture::settle();
    QWidget* w = f.widget();
    const int korkeus = w->height();
    auto* kehys = fixture::find<QGroupBox>(f, QStringLiteral("fraUusiOttelu"));
    const int kehyksenKorkeus = kehys->height();
    auto* logo = fixture::find<QLabel>(f, QStringLiteral("imgKoti"));
    auto* lisaa = fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa"));
    const int logonPaikka = logo->y();
    const int napinPaikka = lisaa->y();
    valitseJoukkueet(f, koti, vieras);
    fixture::settle();
    auto* kotiNimi = fixture::find<QLabel>(f, QStringLiteral("lblValittuKotiJoukkue"));
    auto* viiva = fixture::find<QLabel>(f, QStringLiteral("lblJoukkueValiViiva"));
    auto* vierasNimi = fixture::find<QLabel>(f, QStringLiteral("lblValittuVierasJoukkue"));
    QCOMPARE(kotiNimi->text(), koti);
    QCOMPARE(vierasNimi->text(), vieras);
    // What an assistive tool reads is the name itself, however it breaks.
    QCOMPARE(QAccessible::queryAccessibleInterface(kotiNimi)->text(QAccessible::Name), koti);
    // Each of the three labels must lie inside the frame and show no text faults as
    // layout::textFaults judges them.
    for (QLabel* n : {kotiNimi, viiva, vierasNimi}) {
        QCOMPARE(kehys->rect().contains(n->geometry()), true);
        QCOMPARE(layout::textFaults(n), QStringList());
    }
    // The home name must not run into the dash between the names.
    QCOMPARE(kotiNimi->geometry().intersects(viiva->geometry()), false);
    QCOMPARE(vierasNimi->y() > kotiNimi->y(), kahdellaRivilla);
    // lisa is how far the logo moved. It is positive exactly when the away name went onto a second
    // line, and the save button, the frame and the window must move or grow by that same amount.
    const int lisa = logo->y() - logonPaikka;
    QCOMPARE(lisa > 0, kahdellaRivilla);
    QCOMPARE(logo->y() > vierasNimi->geometry().bottom(), true);
    QCOMPARE(lisaa->y(), napinPaikka + lisa);
    QCOMPARE(kehys->height(), kehyksenKorkeus + lisa);
    QCOMPARE(w->height(), korkeus + lisa);

    // Choosing Mestis in both leagues empties both names, so every measured position and height
    // must return to the baseline.
    valitse(fixture::find<QComboBox>(f, QStringLiteral("cboKotiLiiga")), QStringLiteral("Mestis"));
    valitse(fixture::find<QComboBox>(f, QStringLiteral("cboVierasLiiga")), QStringLiteral("Mestis"));
    fixture::settle();
    QCOMPARE(logo->y(), logonPaikka);
    QCOMPARE(lisaa->y(), napinPaikka);
    QCOMPARE(w->height(), korkeus);
}

void TestFrmLisaaOttelu::shootoutBoxFollowsOvertimeBox()
{
    fixture::AppEnvironment env;
    Liiga l(env);
    auto& f = avaa(env);
    auto* ja = fixture::find<QCheckBox>(f, QStringLiteral("chkJatkoaikavoitto"));
    auto* rl = fixture::find<QCheckBox>(f, QStringLiteral("chkRangaistuslaukauskilpailu"));
    // naytaJatkoaikavoitto reveals only the overtime box; the shootout box stays hidden until
    // overtime is ticked.
    f.naytaJatkoaikavoitto();
    QVERIFY(ja->isVisibleTo(f.widget()));
    QVERIFY(!rl->isVisibleTo(f.widget()));
    ja->setChecked(true);
    QVERIFY(rl->isVisibleTo(f.widget()));
    rl->setChecked(true);
    // Unticking overtime hides the shootout box and also unticks and disables it, so no shootout
    // tick remains without overtime.
    ja->setChecked(false);
    QVERIFY(!rl->isVisibleTo(f.widget()));
    QVERIFY(!rl->isChecked());
    QVERIFY(!rl->isEnabled());
}

void TestFrmLisaaOttelu::saveWritesRowAndCounters_data()
{
    // Each result string is the total, then periods 1 to 3, then the shootout, with -1 for not
    // entered. Flags and counters are written as the stored integers, true being -1.
    QTest::addColumn<QString>("koti"); // H h1 h2 h3 [4]
    QTest::addColumn<QString>("vieras"); // A a1 a2 a3 [4]
    QTest::addColumn<bool>("kotiJatko");
    QTest::addColumn<bool>("rankkari");
    QTest::addColumn<bool>("chkJa");
    QTest::addColumn<bool>("chkRl");
    QTest::addColumn<QString>("flags"); // Kotivoitto Vierasvoitto Tasapeli Kotihavio Vierashavio Jatkoaika Rankkarikisa
    QTest::addColumn<QString>(
        "kotiRivi"); // Ottelut Pisteet Voitot Tasapelit Haviot Nollapelit Jatkoaikavoitot Kotipisteet
    QTest::addColumn<QString>(
        "vierasRivi"); // Ottelut Pisteet Haviot Tasapelit Jatkoaikahaviot Vieraspisteet Vierasmaalit Kotiottelut
    // 3 - 2 with the pad's overtime flag gives a home win, an away loss and Jatkoaika. The
    // counters record a draw for both teams, 2 points and an overtime win for the home team, and 1
    // point and an overtime loss for the away team.
    QTest::newRow("overtime from the pad") << "3 1 0 1 1"
                                           << "2 0 1 1 0" << true << false << false << false << "-1 0 0 0 -1 -1 0"
                                           << "1 2 0 1 0 0 1 2"
                                           << "1 1 0 1 1 1 2 0";
    // With both pad flags set the shootout wins: Rankkarikisa is -1 and Jatkoaika 0, and the
    // counters match the overtime row.
    QTest::newRow("shootout beats overtime") << "3 1 0 1 4"
                                             << "2 0 1 1 2" << true << true << false << false << "-1 0 0 0 -1 0 -1"
                                             << "1 2 0 1 0 0 1 2"
                                             << "1 1 0 1 1 1 2 0";
    // Totals only, 2 - 0: a plain home win worth 2 points and a shut-out (Nollapelit 1) for the
    // home team, a loss with 0 points for the away team.
    QTest::newRow("home shut-out, finals only")
        << "2 -1 -1 -1 -1"
        << "0 -1 -1 -1 -1" << false << false << false << false << "-1 0 0 0 -1 0 0"
        << "1 2 1 0 0 1 0 2"
        << "1 0 1 0 0 0 0 0";
    // The window's own boxes, not the pad flags, mark a 1 - 2 shootout. The away win gives it 2
    // points and the home team 1, both count a draw, and no overtime win or loss is counted.
    QTest::newRow("shootout ticked in the window")
        << "1 -1 -1 -1 -1"
        << "2 -1 -1 -1 -1" << false << false << true << true << "0 -1 0 -1 0 0 -1"
        << "1 1 0 1 0 0 0 1"
        << "1 2 0 1 0 2 2 0";
    // 0 - 0 with all periods 0 and no shootout sets only Tasapeli: one point each, and the home
    // team's Nollapelit counts it.
    QTest::newRow("goalless draw") << "0 0 0 0 -1"
                                   << "0 0 0 0 -1" << false << false << false << false << "0 0 -1 0 0 0 0"
                                   << "1 1 0 1 0 1 0 1"
                                   << "1 1 0 1 0 1 0 0";
}

void TestFrmLisaaOttelu::saveWritesRowAndCounters()
{
    QFETCH(QString, koti);
    QFETCH(QString, vieras);
    QFETCH(bool, kotiJatko);
    QFETCH(bool, rankkari);
    QFETCH(bool, chkJa);
    QFETCH(bool, chkRl);
    QFETCH(QString, flags);
    QFETCH(QString, kotiRivi);
    QFETCH(QString, vierasRivi);
    fixture::AppEnvironment env;
    Liiga l(env);
    auto& f = avaa(env);
    valitseJoukkueet(f, QStringLiteral("Kärpät"), QStringLiteral("Ässät"));
    // Parses "3 1 0 1 1" into {3, 1, 0, 1, 1}, the first five space-separated numbers with the
    // total first.
    const auto luvut = [](const QString& s) {
        std::array<qint16, 5> a{};
        const QStringList o = s.split(QLatin1Char(' '));
        a[0] = qint16(o[0].toInt());
        for (int i = 1; i <= 4; ++i)
            a[std::size_t(i)] = qint16(o[i].toInt());
        return a;
    };
    syota(env, f, luvut(koti), luvut(vieras));
    // The pad's overtime and shootout answers are set directly; the overtime box is then shown so
    // the window's own ticks can be applied on top.
    f.pbKotiJatkovoitto = kotiJatko;
    f.pbRankkarikisa = rankkari;
    auto* ja = fixture::find<QCheckBox>(f, QStringLiteral("chkJatkoaikavoitto"));
    f.naytaJatkoaikavoitto();
    ja->setChecked(chkJa);
    fixture::find<QCheckBox>(f, QStringLiteral("chkRangaistuslaukauskilpailu"))->setChecked(chkRl);

    // The success box is expected before the click that shows it.
    env.fakes.messages.expectOk(QStringLiteral("Ottelu tallennettu!"));
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa")), Qt::LeftButton);

    // Exactly one Ottelut row must exist; its first seven columns are joined as text to compare
    // with the flags string.
    const db::ResultSet rs = env.db().query(QStringLiteral(
        "SELECT Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, Vierashavio, Jatkoaika, Rankkarikisa, Kotijoukkuelista_Id, "
        "Vierasjoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkue_Id, Kotimaalit, Vierasmaalit, EkaEraKoti, KolmasEraVieras, "
        "RankkariKoti, RankkariVieras, Kommentit, Harjoitusottelu, TapahtumaAika FROM Ottelut"));
    QCOMPARE(rs.rows.size(), 1);
    const auto& r = rs.rows[0];
    QStringList saatu;
    for (int i = 0; i < 7; ++i)
        saatu << r[i].toString();
    QCOMPARE(saatu.join(QLatin1Char(' ')), flags);
    QCOMPARE(r[7].toInt(), int(l.id));
    QCOMPARE(r[8].toInt(), int(l.id));
    QCOMPARE(r[9].toInt(), int(l.karpat));
    QCOMPARE(r[10].toInt(), int(l.assat));
    const auto k = luvut(koti), v = luvut(vieras);
    // Goals and periods come from the result arrays: EkaEraKoti is home index 1, KolmasEraVieras
    // away index 3, and the shootout columns are index 4.
    QCOMPARE(r[11].toInt(), int(k[0]));
    QCOMPARE(r[12].toInt(), int(v[0]));
    QCOMPARE(r[13].toInt(), int(k[1]));
    QCOMPARE(r[14].toInt(), int(v[3]));
    QCOMPARE(r[15].toInt(), int(k[4]));
    QCOMPARE(r[16].toInt(), int(v[4]));
    // With no comment typed, Kommentit holds "-"; Harjoitusottelu is 0 because the practice toggle
    // stayed off.
    QCOMPARE(r[17].toString(), QStringLiteral("-"));
    QCOMPARE(r[18].toInt(), 0);
    QCOMPARE(r[19].toString(), QStringLiteral("2026-12-14 15:30:05"));

    // Counters are read column by column in the order of the data columns, home team first, then
    // away team.
    QStringList kotiSaatu, vierasSaatu;
    for (const char* c :
         {"Ottelut", "Pisteet", "Voitot", "Tasapelit", "Haviot", "Nollapelit", "Jatkoaikavoitot", "Kotipisteet"})
        kotiSaatu << QString::number(tiedot(env, QString::fromLatin1(c), l.id, l.karpat));
    for (const char* c : {"Ottelut", "Pisteet", "Haviot", "Tasapelit", "Jatkoaikahaviot", "Vieraspisteet",
                          "Vierasmaalit", "Kotiottelut"})
        vierasSaatu << QString::number(tiedot(env, QString::fromLatin1(c), l.id, l.assat));
    QCOMPARE(kotiSaatu.join(QLatin1Char(' ')), kotiRivi);
    QCOMPARE(vierasSaatu.join(QLatin1Char(' ')), vierasRivi);

    // The success box has no icon and no title, and frmOttelut's pbVirkistysTarvitaan is set by
    // the save.
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Ottelu tallennettu!")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::None);
    QCOMPARE(env.fakes.messages.shown()[0].title, QString());
    QVERIFY(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan);
}

void TestFrmLisaaOttelu::saveResetsWindowAndKeepsPicks()
{
    fixture::AppEnvironment env;
    Liiga l(env);
    auto& f = avaa(env);
    valitseJoukkueet(f, QStringLiteral("HPK"), QStringLiteral("Kärpät"));
    // The pickers are locked as during a pad entry, so the save has to be seen to unlock them.
    f.asetaValitsimetKaytossa(false);
    syota(env, f, {{4, -1, -1, -1, -1}}, {{3, -1, -1, -1, -1}});
    f.asetaEraTulokset(QStringLiteral("4 - 3"));
    f.naytaJatkoaikavoitto();
    fixture::find<QCheckBox>(f, QStringLiteral("chkJatkoaikavoitto"))->setChecked(true);
    auto* kommentti = fixture::find<QTextEdit>(f, QStringLiteral("txtKommentti"));
    QTest::keyClicks(kommentti, QStringLiteral("Kova peli"));
    // Triggering tbr_3 twice turns it on and off again, so this save is not a practice match and
    // no question is asked.
    fixture::find<QAction>(f, QStringLiteral("tbr_3"))->trigger();
    fixture::find<QAction>(f, QStringLiteral("tbr_3"))->trigger();

    env.fakes.messages.expectOk(QStringLiteral("Ottelu tallennettu!"));
    // cmdLisaa_Click returns how the save ended; Tallennettu means the match was stored.
    QCOMPARE(f.cmdLisaa_Click(), frmLisaaOttelu::Lisays::Tallennettu);

    // The typed comment replaces the "-" default, and the ticked overtime box stores Jatkoaika as
    // -1.
    const auto rivi = env.db().query(QStringLiteral("SELECT Kommentit, Jatkoaika FROM Ottelut")).rows.value(0);
    QCOMPARE(rivi.value(0).toString(), QStringLiteral("Kova peli"));
    QCOMPARE(rivi.value(1).toInt(), -1);
    QCOMPARE(f.tila(), QStringLiteral("Viimeksi tallennettu ottelu: HPK - Kärpät"));
    // After saving, the entry is cleared: comment emptied and read-only, save off, pickers
    // unlocked, overtime box unticked and hidden, and pbKotiJatkovoitto reset.
    QVERIFY(kommentti->isReadOnly());
    QCOMPARE(kommentti->toPlainText(), QString());
    QVERIFY(!fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa"))->isEnabled());
    QVERIFY(fixture::find<QComboBox>(f, QStringLiteral("cboKotiLiiga"))->isEnabled());
    QVERIFY(!fixture::find<QCheckBox>(f, QStringLiteral("chkJatkoaikavoitto"))->isChecked());
    QVERIFY(!fixture::find<QCheckBox>(f, QStringLiteral("chkJatkoaikavoitto"))->isVisibleTo(f.widget()));
    QVERIFY(!f.pbKotiJatkovoitto);
    // What stays for the next match of the same day or pairing.
    QCOMPARE(f.miKotiJoukkue, l.hpk);
    QCOMPARE(f.miVierasJoukkue, l.karpat);
    // The last result also stays in the result box, in the period text and in the shared array,
    // not only the team ids.
    QCOMPARE(f.tulosruutu(0), QStringLiteral("4"));
    QCOMPARE(f.eraTulokset(), QStringLiteral("4 - 3"));
    QCOMPARE(env.bas.giKotiTulos[0], qint16(4));
}

// The main window hides while the box shows and comes back behind the add-match window, which is
// active again with the home-team picker focused for the next match.
void TestFrmLisaaOttelu::saveKeepsTheWindowInFrontWithTheHomeTeamFocused()
{
    fixture::AppEnvironment env;
    Liiga l(env);
    // Showing the main window brings up its greeting box, which is expected here and then cleared
    // from the record.
    fixture::expectGreeting(env.fakes.messages);
    auto& paa = env.app.lomake<frmMain>();
    paa.show();
    env.app.SiirryNakymaan(2, &paa);
    auto& f = env.app.lomake<frmLisaaOttelu>();
    fixture::settle();
    QCOMPARE(QApplication::activeWindow(), f.widget());
    env.fakes.messages.clear();
    // The probe lets each box record whether the main window was visible at the moment it was
    // shown.
    env.fakes.messages.mainWindowVisibleProbe = [&env] { return env.app.paaikkunanWidget()->isVisible(); };
    valitseJoukkueet(f, QStringLiteral("Kärpät"), QStringLiteral("Ässät"));
    syota(env, f, {{2, -1, -1, -1, -1}}, {{1, -1, -1, -1, -1}});
    auto* kommentti = fixture::find<QTextEdit>(f, QStringLiteral("txtKommentti"));
    // The comment box holds focus before saving, so the later focus check shows that saving moved
    // it to the home team picker.
    kommentti->setFocus();
    QTest::keyClicks(kommentti, QStringLiteral("Kova peli"));
    QCOMPARE(QApplication::focusWidget(), kommentti);
    env.fakes.messages.expectOk(QStringLiteral("Ottelu tallennettu!"));
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa")), Qt::LeftButton);
    fixture::settle();
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    // The main window was hidden while the box showed and is visible again afterwards, while the
    // add-match window is active and listed as the app's active window.
    QCOMPARE(env.fakes.messages.shown()[0].mainWindowVisible, false);
    QCOMPARE(env.app.paaikkunanWidget()->isVisible(), true);
    QCOMPARE(QApplication::activeWindow(), f.widget());
    QCOMPARE(QApplication::focusWidget(), fixture::find<QComboBox>(f, QStringLiteral("cboKotiJoukkue")));
    QCOMPARE(env.app.ikkunat().aktiivinen(), &f);
}

void TestFrmLisaaOttelu::practiceQuestionNoWritesNothing()
{
    fixture::AppEnvironment env;
    Liiga l(env);
    auto& f = avaa(env);
    valitseJoukkueet(f, QStringLiteral("HPK"), QStringLiteral("Kärpät"));
    syota(env, f, {{1, -1, -1, -1, -1}}, {{0, -1, -1, -1, -1}});
    f.pbRankkarikisa = true;
    fixture::find<QAction>(f, QStringLiteral("tbr_3"))->trigger();
    // The No is queued before the click that brings up the practice question.
    env.fakes.messages.answer(Answer::No);

    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa")), Qt::LeftButton);

    QCOMPARE(env.fakes.messages.shown().size(), 1);
    const auto& box = env.fakes.messages.shown()[0];
    QCOMPARE(box.icon, Icon::Question);
    QCOMPARE(box.title, QStringLiteral("Harjoitusottelun tallennus"));
    QCOMPARE(box.text, QStringLiteral("Olet tallentamassa harjoitusottelua.\r\n\r\nHaluatko jatkaa?"));
    QCOMPARE(box.buttons, Buttons::YesNo);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 0);
    QCOMPARE(tiedot(env, QStringLiteral("Ottelut"), l.id, l.hpk), 0);
    // Answering No stops the save: no row and no counters, a status saying it was interrupted, and
    // the entry kept, with save on and pbRankkarikisa and the practice toggle unchanged.
    QCOMPARE(f.tila(), QStringLiteral("Ottelun lisääminen keskeytetty!"));
    QVERIFY(fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa"))->isEnabled());
    QVERIFY(f.pbRankkarikisa);
    QVERIFY(fixture::find<QAction>(f, QStringLiteral("tbr_3"))->isChecked());
    QVERIFY(!env.app.lomake<frmOttelut>().pbVirkistysTarvitaan);
}

void TestFrmLisaaOttelu::practiceMatchWritesRowOnly()
{
    fixture::AppEnvironment env;
    Liiga l(env);
    auto& f = avaa(env);
    valitseJoukkueet(f, QStringLiteral("HPK"), QStringLiteral("Kärpät"));
    syota(env, f, {{5, -1, -1, -1, -1}}, {{1, -1, -1, -1, -1}});
    fixture::find<QAction>(f, QStringLiteral("tbr_3"))->trigger();
    // Here the Yes is tied to the practice question's exact text.
    env.fakes.messages.answer(Answer::Yes,
                              QStringLiteral("Olet tallentamassa harjoitusottelua.\r\n\r\nHaluatko jatkaa?"));
    env.fakes.messages.expectOk(QStringLiteral("Ottelu tallennettu!"));

    QCOMPARE(f.cmdLisaa_Click(), frmLisaaOttelu::Lisays::Tallennettu);

    // The practice match is stored as a home win flagged Harjoitusottelu, but neither team's
    // Tiedot games counter moves; the list's refresh flag is still set and the toggle stays on.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE Harjoitusottelu <> 0 AND Kotivoitto <> 0")),
             1);
    QCOMPARE(tiedot(env, QStringLiteral("Ottelut"), l.id, l.hpk), 0);
    QCOMPARE(tiedot(env, QStringLiteral("Ottelut"), l.id, l.karpat), 0);
    QVERIFY(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan);
    QVERIFY(fixture::find<QAction>(f, QStringLiteral("tbr_3"))->isChecked());
}

void TestFrmLisaaOttelu::failedSaveStoresNothingAndKeepsEntry()
{
    fixture::AppEnvironment env;
    Liiga l(env);
    auto& f = avaa(env);
    valitseJoukkueet(f, QStringLiteral("HPK"), QStringLiteral("Kärpät"));
    syota(env, f, {{2, -1, -1, -1, -1}}, {{1, -1, -1, -1, -1}});
    // The away team's statistics row has gone missing.
    env.db().execute(QStringLiteral("DELETE FROM Tiedot WHERE Joukkue_Id = ?"), {l.karpat});
    // The box's wording after its first line is the save's own; it is looked at below.
    env.fakes.messages.answer(Answer::Ok);

    // The click shows only the failure box, answered with the Ok queued above.
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa")), Qt::LeftButton);

    QCOMPARE(env.fakes.messages.shown().size(), 1);
    const auto& box = env.fakes.messages.shown()[0];
    QCOMPARE(box.icon, Icon::Critical);
    // The box starts with the fixed failure line and must carry further text after it.
    QVERIFY2(box.text.startsWith(QStringLiteral("Ottelun tallennus epäonnistui.\r\n")), qPrintable(box.text));
    QVERIFY(box.text.size() > QStringLiteral("Ottelun tallennus epäonnistui.\r\n").size());
    // Neither the match row nor the home team's games counter is left, even though the home team's
    // Tiedot row still exists, and the entry is kept for another try.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 0);
    QCOMPARE(tiedot(env, QStringLiteral("Ottelut"), l.id, l.hpk), 0);
    QVERIFY(fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa"))->isEnabled());
    QCOMPARE(f.tulosruutu(0), QStringLiteral("2"));
    QCOMPARE(env.bas.giVierasTulos[0], qint16(1));
    QCOMPARE(f.tila(), QStringLiteral("Ottelun tallennus epäonnistui."));
}

void TestFrmLisaaOttelu::saveRefusesMissingTeam()
{
    fixture::AppEnvironment env;
    Liiga l(env);
    auto& f = avaa(env);
    // Only the home team is picked, and the practice toggle is then turned on.
    valitse(fixture::find<QComboBox>(f, QStringLiteral("cboKotiJoukkue")), QStringLiteral("HPK"));
    syota(env, f, {{2, -1, -1, -1, -1}}, {{1, -1, -1, -1, -1}});
    fixture::find<QAction>(f, QStringLiteral("tbr_3"))->trigger();

    // The save returns Epaonnistui without showing any box, so the missing away team stops it
    // before any practice question, and save ends disabled.
    QCOMPARE(f.cmdLisaa_Click(), frmLisaaOttelu::Lisays::Epaonnistui);

    QCOMPARE(env.fakes.messages.shown().size(), 0);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 0);
    QVERIFY(!fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa"))->isEnabled());
}

void TestFrmLisaaOttelu::entryOnThePadIsSavedAndClosesIt()
{
    fixture::AppEnvironment env;
    Liiga l(env);
    auto& f = avaa(env);
    auto* aloita = fixture::find<QPushButton>(f, QStringLiteral("cmdAnnaLopputulos"));
    // Without a home team the start only moves the focus.
    QTest::mouseClick(aloita, Qt::LeftButton);
    QVERIFY(!env.app.lomake<frmNumeronSyotto>().isLoaded());

    valitseJoukkueet(f, QStringLiteral("Kärpät"), QStringLiteral("HPK"));
    // With a home team picked, the same press opens the pad.
    QTest::mouseClick(aloita, Qt::LeftButton);
    auto& pad = env.app.lomake<frmNumeronSyotto>();
    QVERIFY(pad.isLoaded());
    // While the pad is open, the team pickers are locked.
    QVERIFY(!fixture::find<QComboBox>(f, QStringLiteral("cboKotiJoukkue"))->isEnabled());
    QTest::mouseClick(fixture::find<QPushButton>(pad, QStringLiteral("cmdNumero_4")), Qt::LeftButton);
    QTest::mouseClick(fixture::find<QPushButton>(pad, QStringLiteral("cmdNumero_3")), Qt::LeftButton);
    // The first digit goes to the home box and the second to the away box; after 4 - 3 the window
    // shows the overtime box by itself.
    QCOMPARE(f.tulosruutu(0), QStringLiteral("4"));
    QCOMPARE(f.tulosruutu(1), QStringLiteral("3"));
    QVERIFY(fixture::find<QCheckBox>(f, QStringLiteral("chkJatkoaikavoitto"))->isVisibleTo(f.widget()));
    fixture::find<QCheckBox>(f, QStringLiteral("chkJatkoaikavoitto"))->setChecked(true);

    env.fakes.messages.expectOk(QStringLiteral("Ottelu tallennettu!"));
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa")), Qt::LeftButton);
    fixture::settle();

    // Saving closes the pad and unlocks the pickers. With only totals entered, period and shootout
    // columns are stored as -1, and the overtime counters go to the home winner and the away
    // loser.
    QVERIFY(!pad.isLoaded());
    QCOMPARE(env.count(QStringLiteral(
                 "SELECT COUNT(*) FROM Ottelut WHERE Kotimaalit = 4 AND Vierasmaalit = 3 AND Jatkoaika <> 0 "
                 "AND EkaEraKoti = -1 AND RankkariVieras = -1")),
             1);
    QCOMPARE(tiedot(env, QStringLiteral("Jatkoaikavoitot"), l.id, l.karpat), 1);
    QCOMPARE(tiedot(env, QStringLiteral("Jatkoaikahaviot"), l.id, l.hpk), 1);
    QVERIFY(fixture::find<QComboBox>(f, QStringLiteral("cboKotiJoukkue"))->isEnabled());
}

void TestFrmLisaaOttelu::frameHoldsItsControls()
{
    fixture::AppEnvironment env;
    Liiga l(env);
    auto& f = avaa(env);
    fixture::settle();
    auto* kehys = fixture::find<QGroupBox>(f, QStringLiteral("fraUusiOttelu"));
    // The frame must fit inside its parent and each listed control inside the frame; a failure
    // names the control.
    QVERIFY(kehys->parentWidget()->rect().contains(kehys->geometry()));
    for (const char* nimi : {"cmdLisaa", "txtKommentti", "dtAika", "cmdAnnaLopputulos", "cboVierasJoukkue",
                             "chkJatkoaikavoitto", "chkRangaistuslaukauskilpailu"}) {
        auto* c = fixture::find<QWidget>(f, QString::fromLatin1(nimi));
        QVERIFY2(kehys->rect().contains(c->geometry()), nimi);
    }
    // The overtime box shows its whole caption.
    auto* ja = fixture::find<QCheckBox>(f, QStringLiteral("chkJatkoaikavoitto"));
    QVERIFY(ja->width() >= ja->sizeHint().width());
}

// After a result, a comment of two lines is typed, Tab goes on to "Lisää ottelu" with no tab
// character left in the box, Shift+Tab comes back, and Enter on the button saves it all.
void TestFrmLisaaOttelu::commentByKeyboard()
{
    fixture::AppEnvironment env;
    Liiga l(env);
    auto& f = avaa(env);
    valitseJoukkueet(f, QStringLiteral("Kärpät"), QStringLiteral("Ässät"));
    // Full periods are given here, with the shootout left at -1.
    syota(env, f, {3, 1, 1, 1, -1}, {2, 1, 0, 1, -1});
    auto* kommentti = fixture::find<QTextEdit>(f, QStringLiteral("txtKommentti"));
    auto* lisaa = fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa"));
    kommentti->setFocus();
    QTest::keyClicks(kommentti, QStringLiteral("Hyva"));
    // Return inserts a newline in the comment, unlike Tab, which leaves the box.
    QTest::keyClick(kommentti, Qt::Key_Return);
    QTest::keyClicks(kommentti, QStringLiteral("peli"));
    QTest::keyClick(kommentti, Qt::Key_Tab);
    QCOMPARE(f.widget()->focusWidget(), lisaa);
    // Shift+Tab on the button returns focus to the comment box.
    QTest::keyClick(lisaa, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.widget()->focusWidget(), kommentti);
    // A second Tab from the box must again add no tab character, so the text is exactly the two
    // lines.
    QTest::keyClick(kommentti, Qt::Key_Tab);
    QCOMPARE(kommentti->toPlainText(), QStringLiteral("Hyva\npeli"));
    env.fakes.messages.expectOk(QStringLiteral("Ottelu tallennettu!"));
    // Return on the focused button saves, storing the two-line comment.
    QTest::keyClick(lisaa, Qt::Key_Return);
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Ottelu tallennettu!")});
    QCOMPARE(env.db().query(QStringLiteral("SELECT Kommentit FROM Ottelut")).rows.value(0).value(0).toString(),
             QStringLiteral("Hyva\npeli"));
}

void TestFrmLisaaOttelu::resultToldOnSaveAndComment_data()
{
    // The pad's keys after its start ("alku" starts the entry again), the overtime question's
    // answer where one is asked, and the description a screen reader hears.
    QTest::addColumn<QString>("nappaimet");
    QTest::addColumn<bool>("jatkoaika");
    QTest::addColumn<QString>("kuvaus");
    // With no keys the start button is not pressed, and the description stays empty.
    QTest::newRow("nothing entered") << QString() << false << QString();
    // The description grows as keys go in: "4" gives the home total and a dash, "4,3" the final
    // score, and each period pair opens or extends the list in parentheses.
    QTest::newRow("the home total") << QStringLiteral("4") << false
                                    << QStringLiteral("Tappara - HIFK. Erätulokset: 4 - ");
    QTest::newRow("the final score") << QStringLiteral("4,3") << false
                                     << QStringLiteral("Tappara - HIFK. Erätulokset: 4 - 3");
    QTest::newRow("a period") << QStringLiteral("4,3,1,1") << false
                              << QStringLiteral("Tappara - HIFK. Erätulokset: 4 - 3  (1 - 1, ");
    QTest::newRow("the periods") << QStringLiteral("4,3,1,1,2,1,1,1") << false
                                 << QStringLiteral("Tappara - HIFK. Erätulokset: 4 - 3  (1 - 1, 2 - 1, 1 - 1)");
    // 3 - 2 with periods 1 - 0, 0 - 1 and 1 - 1; the Yes to the overtime question adds " ja."
    // after the periods.
    QTest::newRow("won in overtime") << QStringLiteral("3,2,1,0,0,1,1,1") << true
                                     << QStringLiteral("Tappara - HIFK. Erätulokset: 3 - 2  (1 - 0, 0 - 1, 1 - 1) ja.");
    // Pressing start again after "4,3" empties the description.
    QTest::newRow("started again") << QStringLiteral("4,3,alku") << false << QString();
}

// The score and the periods stand in labels no key reaches: a screen reader hears them on the
// controls the user goes to once a result is in, "Lisää ottelu" and the comment box, after the
// match as the names over the score show it.
void TestFrmLisaaOttelu::resultToldOnSaveAndComment()
{
    QFETCH(QString, nappaimet);
    QFETCH(bool, jatkoaika);
    QFETCH(QString, kuvaus);
    fixture::AppEnvironment env;
    Liiga l(env);
    env.addTeam(l.id, QStringLiteral("Tappara"));
    env.addTeam(l.id, QStringLiteral("HIFK"));
    auto& f = avaa(env);
    valitseJoukkueet(f, QStringLiteral("Tappara"), QStringLiteral("HIFK"));
    syota(env, f, nappaimet, jatkoaika);
    // Both controls carry the same description, and the button keeps its visible caption.
    QCOMPARE(kuvausOf(f, "cmdLisaa"), kuvaus);
    QCOMPARE(kuvausOf(f, "txtKommentti"), kuvaus);
    QCOMPARE(fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa"))->text(), QStringLiteral("Lisää ottelu"));
}

void TestFrmLisaaOttelu::resultToldWithTheTeamsShown_data()
{
    // The pickers changed after the result is in, once "Poista lukitus" frees them.
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("kuvaus");
    QTest::newRow("another home team") << "cboKotiJoukkue"
                                       << "Ässät"
                                       << "Ässät - HIFK. Erätulokset: 4 - 3";
    QTest::newRow("another away team") << "cboVierasJoukkue"
                                       << "Kärpät"
                                       << "Tappara - Kärpät. Erätulokset: 4 - 3";
    // A league change empties that side's name, so the description falls back to the placeholder
    // "Koti" or "Vieras" and keeps the score.
    QTest::newRow("another home league") << "cboKotiLiiga"
                                         << "Mestis"
                                         << "Koti - HIFK. Erätulokset: 4 - 3";
    QTest::newRow("another away league") << "cboVierasLiiga"
                                         << "Mestis"
                                         << "Tappara - Vieras. Erätulokset: 4 - 3";
}

// The match told with the result is the one the names over the score show, whatever the user
// picks after the result is in.
void TestFrmLisaaOttelu::resultToldWithTheTeamsShown()
{
    QFETCH(QString, picker);
    QFETCH(QString, choice);
    QFETCH(QString, kuvaus);
    fixture::AppEnvironment env;
    Liiga l(env);
    env.addTeam(l.id, QStringLiteral("Tappara"));
    env.addTeam(l.id, QStringLiteral("HIFK"));
    env.addTeam(env.addLeague(QStringLiteral("Mestis")), QStringLiteral("Jokerit"));
    auto& f = avaa(env);
    valitseJoukkueet(f, QStringLiteral("Tappara"), QStringLiteral("HIFK"));
    syota(env, f, QStringLiteral("4,3"), false);
    // Triggering tbr[1] frees the pickers locked during the entry.
    f.tbr[1]->trigger();
    valitse(fixture::find<QComboBox>(f, picker), choice);
    QCOMPARE(kuvausOf(f, "cmdLisaa"), kuvaus);
    QCOMPARE(kuvausOf(f, "txtKommentti"), kuvaus);
}

void TestFrmLisaaOttelu::pickerChoiceByKeyTold_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<int>("nappain"); // pressed twice
    QTest::addColumn<QStringList>("kerrotut");
    // From no selection, Down twice moves to HPK and then Kärpät, the first two sorted teams, and
    // each choice is told.
    QTest::newRow("home team") << "cboKotiJoukkue" << int(Qt::Key_Down)
                               << QStringList{QStringLiteral("HPK"), QStringLiteral("Kärpät")};
    QTest::newRow("away team") << "cboVierasJoukkue" << int(Qt::Key_Down)
                               << QStringList{QStringLiteral("HPK"), QStringLiteral("Kärpät")};
    // The default league stands chosen, the last of the two.
    QTest::newRow("home league") << "cboKotiLiiga" << int(Qt::Key_Up) << QStringList{QStringLiteral("Mestis")};
    // A second Up on the first row changes nothing, so only the one choice is told.
    QTest::newRow("away league") << "cboVierasLiiga" << int(Qt::Key_Up) << QStringList{QStringLiteral("Mestis")};
}

// The teams of a match are picked by the keys in the pickers: each choice is told as it is made,
// and the window's fill of the pickers tells nothing.
void TestFrmLisaaOttelu::pickerChoiceByKeyTold()
{
    QFETCH(QString, picker);
    QFETCH(int, nappain);
    QFETCH(QStringList, kerrotut);
    fixture::AppEnvironment env;
    Liiga l(env);
    env.addTeam(env.addLeague(QStringLiteral("Mestis")), QStringLiteral("Jokerit"));
    // The recorder exists before the window opens, so any announcement from the window filling its
    // pickers would be recorded too; the exact list compared below shows there is none.
    fixture::AccessibleEvents tapahtumat;
    auto& f = avaa(env);
    f.widget()->activateWindow();
    // Key presses are sent only after the window is confirmed active.
    QVERIFY(QTest::qWaitForWindowActive(f.widget()));
    auto* c = fixture::find<QComboBox>(f, picker);
    c->setFocus();
    QTest::keyClick(c, Qt::Key(nappain));
    QTest::keyClick(c, Qt::Key(nappain));
    QCOMPARE(tapahtumat.announcements(), kerrotut);
    QCOMPARE(c->currentText(), kerrotut.last());
}

namespace {
// Where a statement on a closed connection says it failed.
QString closedSource()
{
    // The second box names the layer that reports the closed connection, which differs between
    // ODBC mode and SQLCipher.
    return fixture::odbcMode() ? QStringLiteral("unixODBC/SQLite3 ODBC") : QStringLiteral("SQLCipher");
}
} // namespace

void TestFrmLisaaOttelu::databaseFailureInAPickerIsShown_data()
{
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("choice");
    QTest::newRow("home league") << "cboKotiLiiga"
                                 << "Mestis";
    QTest::newRow("away league") << "cboVierasLiiga"
                                 << "Mestis";
    QTest::newRow("home team") << "cboKotiJoukkue"
                               << "HPK";
    QTest::newRow("away team") << "cboVierasJoukkue"
                               << "Ässät";
}

void TestFrmLisaaOttelu::databaseFailureInAPickerIsShown()
{
    QFETCH(QString, picker);
    QFETCH(QString, choice);
    fixture::AppEnvironment env;
    Liiga l(env);
    env.addLeague(QStringLiteral("Mestis"));
    auto& f = avaa(env);
    // Closing the shared connection after the window has loaded makes the query behind the pick
    // fail.
    env.bas.goYhteys->close();
    env.fakes.messages.expectOk(QStringLiteral("Virhe: Yhteys ei ole auki."));
    env.fakes.messages.expectOk(QStringLiteral("Mistä johtui: ") + closedSource());
    // The pick is the user's click on a row of the list: the failure stays in the handler.
    valitse(fixture::find<QComboBox>(f, picker), choice);
    // Both boxes appear in order; the first has no icon, the window stays loaded and save stays
    // off.
    QCOMPARE(
        env.fakes.messages.texts(),
        QStringList({QStringLiteral("Virhe: Yhteys ei ole auki."), QStringLiteral("Mistä johtui: ") + closedSource()}));
    QCOMPARE(env.fakes.messages.shown().first().icon, Icon::None);
    QVERIFY(f.isLoaded());
    QVERIFY(!fixture::find<QPushButton>(f, QStringLiteral("cmdLisaa"))->isEnabled());
}

void TestFrmLisaaOttelu::databaseFailureOnOpeningIsShown()
{
    fixture::AppEnvironment env;
    Liiga l(env);
    // Closing the connection before navigation makes the window's first load fail, with the same
    // two boxes as a failing pick.
    env.bas.goYhteys->close();
    env.fakes.messages.expectOk(QStringLiteral("Virhe: Yhteys ei ole auki."));
    env.fakes.messages.expectOk(QStringLiteral("Mistä johtui: ") + closedSource());
    env.app.SiirryNakymaan(2, nullptr);
    QCOMPARE(
        env.fakes.messages.texts(),
        QStringList({QStringLiteral("Virhe: Yhteys ei ole auki."), QStringLiteral("Mistä johtui: ") + closedSource()}));
}

// The include after this line is needed because the Q_OBJECT test class is declared in this source
// file, so its moc-generated meta-object code has to be built here.
TARVANTI_WINDOW_TEST_MAIN(TestFrmLisaaOttelu)
#include "tst_frmLisaaOttelu.moc"
