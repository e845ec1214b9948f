/*
 * Qt Test suite for the settings window frmAsetus, driven through a fixture::AppEnvironment that
 * supplies the application forms (env.app), the global settings object (env.bas), a database with
 * an Asetukset table and faked services such as message boxes. Each test builds a fresh
 * environment, opens the form with avaa (load, then aktivoi), and works its widgets with QTest
 * clicks and key presses. It then checks widget state, accessibility interfaces, the values left
 * in env.bas and the stored row. The two toolbar actions are used by position throughout: index 0
 * applies ("Käytä") and index 1 cancels ("Peruuta"). Data-driven tests pair a _data slot, whose
 * rows are fetched with QFETCH, with the test of the same name.
 */
#include "support/TabCycle.h"
#include "support/UiFixture.h"

#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "app/frmAsetus.h"
#include "app/frmMain.h"
#include "core/frmOtteluLataus.h"
#include "platform/ui/Ohjaimet.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>

namespace {

// Opens the form the way every test does: load first, then aktivoi. Several tests keep using a
// reference from an earlier call after calling this again, so they rely on lomake returning the
// same form object each time.
frmAsetus& avaa(fixture::AppEnvironment& env)
{
    auto& f = env.app.lomake<frmAsetus>();
    f.load();
    f.aktivoi();
    return f;
}

// Looks up a number spinner by its object name, so each test names the setting it touches as the
// form does.
UpDownBox* upd(frmAsetus& f, const QString& nimi)
{
    return fixture::find<UpDownBox>(f, nimi);
}

// Collects the combo's item texts in display order, so a test can compare the whole list, order
// included, in one QCOMPARE. An empty combo gives an empty list.
QStringList kohdat(QComboBox* c)
{
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

} // namespace

// Each private slot is run by QtTest as one test; a slot ending in _data supplies the rows for the
// slot with the same name without it.
class TestFrmAsetus : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test function, so each test sees the same default locale whatever the
    // machine's own is.
    void init() { QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland)); }
    void windowAndToolbar();
    void tabsShowTheirFrames_data();
    void tabsShowTheirFrames();
    void spinnersLoadFromVariables();
    void spinnerRanges_data();
    void spinnerRanges();
    void numberBoxesNamedByTheirLabels_data();
    void numberBoxesNamedByTheirLabels();
    void numberBoxesHeardAsSpinBoxes_data();
    void numberBoxesHeardAsSpinBoxes();
    void spinnerStepsByKeys_data();
    void spinnerStepsByKeys();
    void oneFocusStopPerSetting();
    void goalkeeperlessLossIsDisabled();
    void separatorAtLoad_data();
    void separatorAtLoad();
    void separatorAtApply_data();
    void separatorAtApply();
    void applyCopiesAndCancelDoesNot();
    void appliedByKeyboard_data();
    void appliedByKeyboard();
    void closeMenuIsCancel();
    void cancelWritesNothing();
    void applyStoresWhatItApplies();
    void failedStoreIsTold();
    void loadedAnewAtEveryOpening();
    void defaultLeagueListOffersLeaguesInUseWithTeams();
    void defaultLeagueSelection_data();
    void defaultLeagueSelection();
    void ownSelectionIsNoPick();
    void pickTakesEffectAtOnceEvenAfterCancel();
    void pickOfNoLeagueClearsDefault();
    void pickOfTheChosenLeagueClearsTeam();
    void activationWhileBusyFillsNothing();
    void connectionModeShown_data();
    void connectionModeShown();
    void openedModalThroughViewEight();
};

// A freshly opened window has its fixed title and size, no minimize or maximize button, exactly
// two toolbar actions with their texts and tips, status "Valmis.", and read-only value boxes with
// the expected background.
void TestFrmAsetus::windowAndToolbar()
{
    fixture::AppEnvironment env;
    auto& f = avaa(env);
    QWidget* w = f.widget();
    QCOMPARE(w->windowTitle(), QStringLiteral("Asetukset"));
    // 6615 x 5115 twips below the menu bar.
    QCOMPARE(w->size(), QSize(441, 341 + w->findChild<QMenuBar*>()->sizeHint().height()));
    // Only the two hint bits are kept by the mask, so other window flags can differ; both must be
    // absent.
    QCOMPARE(w->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint), Qt::WindowFlags());
    QCOMPARE(f.tbr().size(), 2);
    // The trailing spaces are part of the expected text, so the padding of the toolbar captions is
    // checked too.
    QCOMPARE(f.tbr().at(0)->text(), QStringLiteral("Käytä     "));
    QCOMPARE(f.tbr().at(0)->toolTip(), QStringLiteral("Sulkee ikkunan ja tallentaa muutokset"));
    QCOMPARE(f.tbr().at(1)->text(), QStringLiteral("Peruuta "));
    QCOMPARE(f.tbr().at(1)->toolTip(), QStringLiteral("Sulkee ikkunan tallentamatta muutoksia"));
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    // These are the boxes that show a spinner's value; each must be read-only and have the same
    // base colour.
    for (const char* nimi : {"txtVoitto", "txtTasapeli", "txtHavio", "txtJatkovoitto", "txtJatkoHavio",
                             "txtIlmanMaalivahtia", "txtViimeksi", "txtOttelut_viiva", "txtLuettavatOttelut_lkm"}) {
        auto* box = fixture::find<QLineEdit>(f, QString::fromLatin1(nimi));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 192));
        QVERIFY(box->isReadOnly());
    }
}

// Five rows, one per tab. The last column holds one digit per frame in the order given above, so
// the "Ottelut" tab, index 2, expects two frames shown at once.
void TestFrmAsetus::tabsShowTheirFrames_data()
{
    // The frames in order fraPisteet, fraViimOttelut, fraOttelut_viiva, fraOttelut_AutoRead,
    // fraVakioLiiga, fraYhteys: 1 shown, 0 hidden.
    QTest::addColumn<int>("valilehti");
    QTest::addColumn<QString>("teksti");
    QTest::addColumn<QString>("vihje");
    QTest::addColumn<QString>("nakyvat");
    QTest::newRow("1") << 0 << QStringLiteral("Pisteet")
                       << QStringLiteral("Ottelusta saadut pisteet (voitosta / tasapelistä / häviöstä)")
                       << QStringLiteral("100000");
    QTest::newRow("2") << 1 << QStringLiteral("Tilastot") << QStringLiteral("Joukkueiden tilastojen asetusarvoja")
                       << QStringLiteral("010000");
    QTest::newRow("3") << 2 << QStringLiteral("Ottelut") << QStringLiteral("Otteluiden listausnäkymän asetusarvot")
                       << QStringLiteral("001100");
    QTest::newRow("4") << 3 << QStringLiteral("Oletusliiga")
                       << QStringLiteral("Oletusliiga on liiga, jota käytetään liigavalinnoissa oletusarvona")
                       << QStringLiteral("000010");
    QTest::newRow("5") << 4 << QStringLiteral("Lisäasetukset")
                       << QStringLiteral("Ohjelman käyttämän tietokantayhteyden asetus") << QStringLiteral("000001");
}

// Switches to one tab and builds a string of visibility digits for all six frames, which must
// equal the row's mask.
void TestFrmAsetus::tabsShowTheirFrames()
{
    QFETCH(int, valilehti);
    QFETCH(QString, teksti);
    QFETCH(QString, vihje);
    QFETCH(QString, nakyvat);
    fixture::AppEnvironment env;
    auto& f = avaa(env);
    // The window is shown first because isVisible is false for every child of a hidden window,
    // which would make every mask "000000".
    f.widget()->show();
    auto* tbs = fixture::find<QTabBar>(f, QStringLiteral("tbs"));
    QCOMPARE(tbs->count(), 5);
    // A freshly opened window always starts on the first tab, whatever tab the row goes on to
    // check.
    QCOMPARE(tbs->currentIndex(), 0);
    QCOMPARE(tbs->tabText(valilehti), teksti);
    QCOMPARE(tbs->tabToolTip(valilehti), vihje);
    tbs->setCurrentIndex(valilehti);
    QString maski;
    for (const char* nimi :
         {"fraPisteet", "fraViimOttelut", "fraOttelut_viiva", "fraOttelut_AutoRead", "fraVakioLiiga", "fraYhteys"})
        maski += QString::number(int(fixture::find<QGroupBox>(f, QString::fromLatin1(nimi))->isVisible()));
    QCOMPARE(maski, nakyvat);
    f.close();
}

// Values put into env.bas before opening must appear in the spinners after load, together with the
// read-match box and the auto-read check box.
void TestFrmAsetus::spinnersLoadFromVariables()
{
    fixture::AppEnvironment env;
    env.bas.giVoittopisteet = 3;
    env.bas.giTasapelipisteet = 2;
    env.bas.giHaviopisteet = 1;
    env.bas.giJatkoaikavoittopisteet = 4;
    env.bas.giJatkoaikahaviopisteet = 5;
    env.bas.giJatkoaikahavioilmanmaalivahtia = 6;
    env.bas.giLuetutottelutlkm = 7;
    env.bas.giLuettujenotteluidenlkm = 120;
    env.bas.gbAutoread = false;
    auto& f = avaa(env);
    QCOMPARE(upd(f, QStringLiteral("updVoitto"))->value(), 3);
    QCOMPARE(upd(f, QStringLiteral("updTasapeli"))->value(), 2);
    QCOMPARE(upd(f, QStringLiteral("updHavio"))->value(), 1);
    QCOMPARE(upd(f, QStringLiteral("updJatkoVoitto"))->value(), 4);
    QCOMPARE(upd(f, QStringLiteral("updJatkoHavio"))->value(), 5);
    QCOMPARE(upd(f, QStringLiteral("updIlmanMaalivahtia"))->value(), 6);
    QCOMPARE(upd(f, QStringLiteral("updViimeiset"))->value(), 7);
    QCOMPARE(upd(f, QStringLiteral("updLuetutOttelut_lkm"))->value(), 120);
    // The box beside the spinner mirrors its value as text, 120 becoming "120".
    QCOMPARE(fixture::find<QLineEdit>(f, QStringLiteral("txtLuettavatOttelut_lkm"))->text(), QStringLiteral("120"));
    QCOMPARE(fixture::find<QCheckBox>(f, QStringLiteral("chkOttelut_AutoRead"))->isChecked(), false);
}

// Each row gives a spinner's lower bound, upper bound and step. Only the read-match spinner steps
// by 10; the separator spinner goes up to 99.
void TestFrmAsetus::spinnerRanges_data()
{
    QTest::addColumn<QString>("nimi");
    QTest::addColumn<int>("pienin");
    QTest::addColumn<int>("suurin");
    QTest::addColumn<int>("askel");
    QTest::newRow("voitto") << QStringLiteral("updVoitto") << 0 << 9 << 1;
    QTest::newRow("tasapeli") << QStringLiteral("updTasapeli") << 0 << 9 << 1;
    QTest::newRow("häviö") << QStringLiteral("updHavio") << 0 << 9 << 1;
    QTest::newRow("ja/rl voitto") << QStringLiteral("updJatkoVoitto") << 0 << 9 << 1;
    QTest::newRow("ja/rl häviö") << QStringLiteral("updJatkoHavio") << 0 << 9 << 1;
    QTest::newRow("viimeiset") << QStringLiteral("updViimeiset") << 1 << 12 << 1;
    QTest::newRow("väliviiva") << QStringLiteral("updOttelut_viiva") << 0 << 99 << 1;
    QTest::newRow("luettavat") << QStringLiteral("updLuetutOttelut_lkm") << 0 << 990 << 10;
}

// Checks both bounds by clicking the arrows. At the lower bound the down arrow leaves the value
// unchanged and the up arrow adds one step, so for the read-match spinner 0 becomes 10. At the
// upper bound the up arrow leaves the value unchanged, so 990 stays 990.
void TestFrmAsetus::spinnerRanges()
{
    QFETCH(QString, nimi);
    QFETCH(int, pienin);
    QFETCH(int, suurin);
    QFETCH(int, askel);
    fixture::AppEnvironment env;
    auto& f = avaa(env);
    UpDownBox* u = upd(f, nimi);
    u->setValue(pienin);
    QTest::mouseClick(u->downButton(), Qt::LeftButton);
    QCOMPARE(u->value(), pienin);
    QTest::mouseClick(u->upButton(), Qt::LeftButton);
    QCOMPARE(u->value(), pienin + askel);
    // buddy() is the box that shows the value, so the click must also update its text, for example
    // to "10".
    QCOMPARE(u->buddy()->text(), QString::number(pienin + askel));
    u->setValue(suurin);
    QTest::mouseClick(u->upButton(), Qt::LeftButton);
    QCOMPARE(u->value(), suurin);
}

// Pairs each spinner with its value box and with the label text an assistive tool should read for
// both.
void TestFrmAsetus::numberBoxesNamedByTheirLabels_data()
{
    QTest::addColumn<QString>("nimi");
    QTest::addColumn<QString>("laatikko");
    QTest::addColumn<QString>("seloste");
    QTest::newRow("voitto") << QStringLiteral("updVoitto") << QStringLiteral("txtVoitto") << QStringLiteral("Voitto:");
    QTest::newRow("tasapeli") << QStringLiteral("updTasapeli") << QStringLiteral("txtTasapeli")
                              << QStringLiteral("Tasapeli:");
    QTest::newRow("häviö") << QStringLiteral("updHavio") << QStringLiteral("txtHavio") << QStringLiteral("Häviö:");
    QTest::newRow("ja/rl voitto") << QStringLiteral("updJatkoVoitto") << QStringLiteral("txtJatkovoitto")
                                  << QStringLiteral("Ja/rl voitto:");
    QTest::newRow("ja/rl häviö") << QStringLiteral("updJatkoHavio") << QStringLiteral("txtJatkoHavio")
                                 << QStringLiteral("Ja/rl häviö:");
    QTest::newRow("ilman maalivahtia") << QStringLiteral("updIlmanMaalivahtia") << QStringLiteral("txtIlmanMaalivahtia")
                                       << QStringLiteral("Jatkoajalla häviö im.");
    QTest::newRow("viimeiset") << QStringLiteral("updViimeiset") << QStringLiteral("txtViimeksi")
                               << QStringLiteral("Montako viimeksi pelattua ottelua näytetään tilastoissa:");
    QTest::newRow("väliviiva")
        << QStringLiteral("updOttelut_viiva") << QStringLiteral("txtOttelut_viiva")
        << QStringLiteral("Monenko listatun ottelun jälkeen tehdään väliviiva otteluiden väliin (0 = ei viivaa)");
    QTest::newRow("luettavat") << QStringLiteral("updLuetutOttelut_lkm") << QStringLiteral("txtLuettavatOttelut_lkm")
                               << QStringLiteral("Luettavat ottelut:");
}

// An assistive tool reads each number box, and the text field that shows its value, by the label
// beside it, not by the caption of the frame the box stands in.
void TestFrmAsetus::numberBoxesNamedByTheirLabels()
{
    QFETCH(QString, nimi);
    QFETCH(QString, laatikko);
    QFETCH(QString, seloste);
    fixture::AppEnvironment env;
    auto& f = avaa(env);
    // Reads the accessible Name that an assistive tool would announce for a widget.
    const auto luettu = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    QCOMPARE(luettu(upd(f, nimi)), seloste);
    QCOMPARE(luettu(fixture::find<QLineEdit>(f, laatikko)), seloste);
}

// The last column is the value each spinner shows in a fresh environment. These are the defaults
// the apply tests step from: 2 points for a win plus one click gives the 3 that
// applyCopiesAndCancelDoesNot expects.
void TestFrmAsetus::numberBoxesHeardAsSpinBoxes_data()
{
    QTest::addColumn<QString>("nimi");
    QTest::addColumn<QString>("seloste");
    QTest::addColumn<int>("pienin");
    QTest::addColumn<int>("suurin");
    QTest::addColumn<int>("askel");
    QTest::addColumn<int>("arvo");
    QTest::newRow("voitto") << QStringLiteral("updVoitto") << QStringLiteral("Voitto:") << 0 << 9 << 1 << 2;
    QTest::newRow("tasapeli") << QStringLiteral("updTasapeli") << QStringLiteral("Tasapeli:") << 0 << 9 << 1 << 1;
    QTest::newRow("häviö") << QStringLiteral("updHavio") << QStringLiteral("Häviö:") << 0 << 9 << 1 << 0;
    QTest::newRow("ja/rl voitto") << QStringLiteral("updJatkoVoitto") << QStringLiteral("Ja/rl voitto:") << 0 << 9 << 1
                                  << 2;
    QTest::newRow("ja/rl häviö") << QStringLiteral("updJatkoHavio") << QStringLiteral("Ja/rl häviö:") << 0 << 9 << 1
                                 << 1;
    QTest::newRow("ilman maalivahtia") << QStringLiteral("updIlmanMaalivahtia")
                                       << QStringLiteral("Jatkoajalla häviö im.") << 0 << 9 << 1 << 0;
    QTest::newRow("viimeiset") << QStringLiteral("updViimeiset")
                               << QStringLiteral("Montako viimeksi pelattua ottelua näytetään tilastoissa:") << 1 << 12
                               << 1 << 4;
    QTest::newRow("väliviiva")
        << QStringLiteral("updOttelut_viiva")
        << QStringLiteral("Monenko listatun ottelun jälkeen tehdään väliviiva otteluiden väliin (0 = ei viivaa)") << 0
        << 99 << 1 << 0;
    QTest::newRow("luettavat") << QStringLiteral("updLuetutOttelut_lkm") << QStringLiteral("Luettavat ottelut:") << 0
                               << 990 << 10 << 30;
}

// A screen reader reads each number box as one spin box called by its label, with the value its
// box shows, its bounds and its step, as a Qt spin box is read.
void TestFrmAsetus::numberBoxesHeardAsSpinBoxes()
{
    QFETCH(QString, nimi);
    QFETCH(QString, seloste);
    QFETCH(int, pienin);
    QFETCH(int, suurin);
    QFETCH(int, askel);
    QFETCH(int, arvo);
    fixture::AppEnvironment env;
    auto& f = avaa(env);
    UpDownBox* u = upd(f, nimi);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(u);
    QCOMPARE(i->role(), QAccessible::SpinBox);
    QCOMPARE(i->text(QAccessible::Name), seloste);
    // No accessible children, so the arrows and the box are not announced as separate objects
    // under the spinner.
    QCOMPARE(i->childCount(), 0);
    QAccessibleValueInterface* v = i->valueInterface();
    QVERIFY(v);
    QCOMPARE(v->currentValue().toInt(), arvo);
    // The spoken value text must be the same string the box shows, not a separate formatting of
    // the number.
    QCOMPARE(i->text(QAccessible::Value), u->buddy()->text());
    QCOMPARE(u->buddy()->text(), QString::number(arvo));
    QCOMPARE(v->minimumValue().toInt(), pienin);
    QCOMPARE(v->maximumValue().toInt(), suurin);
    QCOMPARE(v->minimumStepSize().toInt(), askel);
    // The label names the spinner, the focus stop, to a tool (the frame around it names it too).
    QStringList nimeavat;
    // Gathers the name of each object reported as labelling the spinner. The label text must be
    // among them; the failure message lists every name found.
    for (const auto& r : i->relations(QAccessible::Label))
        nimeavat << r.first->text(QAccessible::Name);
    QVERIFY2(nimeavat.contains(seloste), qPrintable(nimeavat.join(QStringLiteral(" | "))));
}

// Each row gives the spinner, the tab it lives on, the starting value, the key and the expected
// result. Page Up and Page Down move ten steps and stop at the bounds: 2 on the draw spinner goes
// to 9 rather than 12, and 30 on the read-match spinner goes to 0 rather than -70.
void TestFrmAsetus::spinnerStepsByKeys_data()
{
    QTest::addColumn<QString>("nimi");
    QTest::addColumn<int>("valilehti");
    QTest::addColumn<int>("alku");
    QTest::addColumn<int>("nappain");
    QTest::addColumn<int>("odotettu");
    QTest::newRow("Up") << QStringLiteral("updVoitto") << 0 << 2 << int(Qt::Key_Up) << 3;
    QTest::newRow("Down") << QStringLiteral("updVoitto") << 0 << 2 << int(Qt::Key_Down) << 1;
    QTest::newRow("Up at the top") << QStringLiteral("updVoitto") << 0 << 9 << int(Qt::Key_Up) << 9;
    QTest::newRow("Down at the bottom") << QStringLiteral("updHavio") << 0 << 0 << int(Qt::Key_Down) << 0;
    QTest::newRow("Page Up stops at the top") << QStringLiteral("updTasapeli") << 0 << 2 << int(Qt::Key_PageUp) << 9;
    QTest::newRow("Down to the lowest of 1") << QStringLiteral("updViimeiset") << 1 << 1 << int(Qt::Key_Down) << 1;
    QTest::newRow("Page Up, ten steps") << QStringLiteral("updOttelut_viiva") << 2 << 4 << int(Qt::Key_PageUp) << 14;
    QTest::newRow("Page Down, ten steps")
        << QStringLiteral("updOttelut_viiva") << 2 << 14 << int(Qt::Key_PageDown) << 4;
    QTest::newRow("Up in steps of 10") << QStringLiteral("updLuetutOttelut_lkm") << 2 << 30 << int(Qt::Key_Up) << 40;
    QTest::newRow("Down in steps of 10") << QStringLiteral("updLuetutOttelut_lkm") << 2 << 30 << int(Qt::Key_Down)
                                         << 20;
    QTest::newRow("Page Up, ten steps of 10")
        << QStringLiteral("updLuetutOttelut_lkm") << 2 << 30 << int(Qt::Key_PageUp) << 130;
    QTest::newRow("Page Down stops at 0")
        << QStringLiteral("updLuetutOttelut_lkm") << 2 << 30 << int(Qt::Key_PageDown) << 0;
}

// The keys step the focused spinner within its range, its box shows the new value and a tool
// reads it, as after a click on an arrow; the focus stays on the spinner.
void TestFrmAsetus::spinnerStepsByKeys()
{
    QFETCH(QString, nimi);
    QFETCH(int, valilehti);
    QFETCH(int, alku);
    QFETCH(int, nappain);
    QFETCH(int, odotettu);
    fixture::AppEnvironment env;
    auto& f = avaa(env);
    f.widget()->show();
    // Switches to the spinner's tab before focusing, because a spinner on a hidden page cannot
    // take focus.
    fixture::find<QTabBar>(f, QStringLiteral("tbs"))->setCurrentIndex(valilehti);
    fixture::settle();
    UpDownBox* u = upd(f, nimi);
    u->setValue(alku);
    u->setFocus();
    // Checks the precondition that focus really landed on the spinner, so the key below reaches
    // it.
    QCOMPARE(f.widget()->focusWidget(), u);
    // The key goes to whatever widget has focus, as a real key press would, not straight to the
    // spinner.
    QTest::keyClick(f.widget()->focusWidget(), Qt::Key(nappain));
    QCOMPARE(u->value(), odotettu);
    QCOMPARE(u->buddy()->text(), QString::number(odotettu));
    QAccessibleValueInterface* v = QAccessible::queryAccessibleInterface(u)->valueInterface();
    QVERIFY(v);
    QCOMPARE(v->currentValue().toInt(), odotettu);
    QCOMPARE(f.widget()->focusWidget(), u);
}

// Each setting is one stop of the Tab walk, its spinner; the box and the arrows are none.
void TestFrmAsetus::oneFocusStopPerSetting()
{
    fixture::AppEnvironment env;
    auto& f = avaa(env);
    QWidget* w = f.widget();
    w->show();
    fixture::settle();
    auto* tbs = fixture::find<QTabBar>(f, QStringLiteral("tbs"));
    auto* tbr = fixture::find<QToolBar>(f, QStringLiteral("tbr"));
    tbs->setFocus();
    // Eight forward steps from the tab strip on the first tab: the five enabled point spinners,
    // then apply, then cancel, then back to the strip. The disabled goalkeeperless spinner is not
    // among them, and neither are the value boxes or the arrows.
    QCOMPARE(tabcycle::walk(w, true, 8),
             (QList<QWidget*>{upd(f, QStringLiteral("updVoitto")), upd(f, QStringLiteral("updTasapeli")),
                              upd(f, QStringLiteral("updHavio")), upd(f, QStringLiteral("updJatkoVoitto")),
                              upd(f, QStringLiteral("updJatkoHavio")), tbr->widgetForAction(f.tbr().at(0)),
                              tbr->widgetForAction(f.tbr().at(1)), tbs}));
    // On the "Ottelut" tab the walk reaches the two spinners and then the auto-read check box.
    tbs->setCurrentIndex(2);
    fixture::settle();
    tbs->setFocus();
    QCOMPARE(
        tabcycle::walk(w, true, 3),
        (QList<QWidget*>{upd(f, QStringLiteral("updOttelut_viiva")), upd(f, QStringLiteral("updLuetutOttelut_lkm")),
                         fixture::find<QCheckBox>(f, QStringLiteral("chkOttelut_AutoRead"))}));
}

// The goalkeeperless-loss setting is shown but disabled: spinner, box and label. The label still
// carries its tip, and the spinner keeps the same 0 to 9 range as the other point spinners.
void TestFrmAsetus::goalkeeperlessLossIsDisabled()
{
    fixture::AppEnvironment env;
    auto& f = avaa(env);
    QCOMPARE(upd(f, QStringLiteral("updIlmanMaalivahtia"))->isEnabled(), false);
    QCOMPARE(fixture::find<QLineEdit>(f, QStringLiteral("txtIlmanMaalivahtia"))->isEnabled(), false);
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblIlmanMaalivahtia"))->isEnabled(), false);
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblIlmanMaalivahtia"))->toolTip(),
             QStringLiteral("Häviö jatkoajalla ilman maalivahtia"));
    QCOMPARE(upd(f, QStringLiteral("updIlmanMaalivahtia"))->minimum(), 0);
    QCOMPARE(upd(f, QStringLiteral("updIlmanMaalivahtia"))->maximum(), 9);
}

// The stored separator value N is shown as N - 1, and a stored 0 is treated as 1. The line flag is
// on only when the stored value is at least 2: stored 5 shows 4, stays 5 in memory and turns the
// line on, while stored 0 shows 0 and becomes 1 in memory with no line.
void TestFrmAsetus::separatorAtLoad_data()
{
    QTest::addColumn<int>("tallennettu");
    QTest::addColumn<int>("naytetty");
    QTest::addColumn<int>("muistissa");
    QTest::addColumn<bool>("viiva");
    QTest::newRow("0 becomes 1") << 0 << 0 << 1 << false;
    QTest::newRow("1") << 1 << 0 << 1 << false;
    QTest::newRow("2") << 2 << 1 << 2 << true;
    QTest::newRow("5") << 5 << 4 << 5 << true;
}

void TestFrmAsetus::separatorAtLoad()
{
    QFETCH(int, tallennettu);
    QFETCH(int, naytetty);
    QFETCH(int, muistissa);
    QFETCH(bool, viiva);
    fixture::AppEnvironment env;
    // The value is set through the setter rather than the field, and load is what derives the
    // shown value and the line flag from it.
    env.bas.asetaOttelulistausvali(qint16(tallennettu));
    auto& f = avaa(env);
    QCOMPARE(upd(f, QStringLiteral("updOttelut_viiva"))->value(), naytetty);
    // Cancel is used so that anything changed in memory can only have come from loading, not from
    // applying.
    f.tbr().at(1)->trigger();
    QVERIFY(!f.isLoaded());
    QCOMPARE(int(env.bas.giOttelulistausvali), muistissa);
    QCOMPARE(env.bas.gbOttelulistausviiva, viiva);
}

// On apply the shown value n is stored as n + 1, the reverse of loading. The line flag is on only
// when n is at least 1, so 0 stores 1 with no line and 99 stores 100.
void TestFrmAsetus::separatorAtApply_data()
{
    QTest::addColumn<int>("naytetty");
    QTest::addColumn<int>("tallennettu");
    QTest::addColumn<bool>("viiva");
    QTest::newRow("0 stores 1") << 0 << 1 << false;
    QTest::newRow("1 stores 2") << 1 << 2 << true;
    QTest::newRow("4 stores 5") << 4 << 5 << true;
    QTest::newRow("99 stores 100") << 99 << 100 << true;
}

void TestFrmAsetus::separatorAtApply()
{
    QFETCH(int, naytetty);
    QFETCH(int, tallennettu);
    QFETCH(bool, viiva);
    fixture::AppEnvironment env;
    auto& f = avaa(env);
    upd(f, QStringLiteral("updOttelut_viiva"))->setValue(naytetty);
    f.tbr().at(0)->trigger();
    QCOMPARE(int(env.bas.giOttelulistausvali), tallennettu);
    QCOMPARE(env.bas.gbOttelulistausviiva, viiva);
}

// The same changes are made twice: first cancelled, then applied. muuta raises seven spinners by
// one click each and clears auto-read.
void TestFrmAsetus::applyCopiesAndCancelDoesNot()
{
    fixture::AppEnvironment env;
    const auto muuta = [](frmAsetus& f) {
        for (const char* nimi : {"updVoitto", "updTasapeli", "updHavio", "updJatkoVoitto", "updJatkoHavio",
                                 "updViimeiset", "updLuetutOttelut_lkm"})
            QTest::mouseClick(upd(f, QString::fromLatin1(nimi))->upButton(), Qt::LeftButton);
        fixture::find<QCheckBox>(f, QStringLiteral("chkOttelut_AutoRead"))->setChecked(false);
    };
    auto& f = avaa(env);
    muuta(f);
    // After cancel, memory keeps the defaults: 2 points for a win, 30 matches to read and
    // auto-read on.
    f.tbr().at(1)->trigger();
    QVERIFY(!f.isLoaded());
    QCOMPARE(env.bas.giVoittopisteet, qint16(2));
    QCOMPARE(env.bas.giLuettujenotteluidenlkm, qint16(30));
    QCOMPARE(env.bas.gbAutoread, true);

    // Reopens with the reference from the first call still in use, so the second round works the
    // same form object.
    avaa(env);
    muuta(f);
    f.tbr().at(0)->trigger();
    QVERIFY(!f.isLoaded());
    // After apply, each clicked setting is one step above its default, for example win points 2 to
    // 3 and matches to read 30 to 40.
    QCOMPARE(env.bas.giVoittopisteet, qint16(3));
    QCOMPARE(env.bas.giTasapelipisteet, qint16(2));
    QCOMPARE(env.bas.giHaviopisteet, qint16(1));
    QCOMPARE(env.bas.giJatkoaikavoittopisteet, qint16(3));
    QCOMPARE(env.bas.giJatkoaikahaviopisteet, qint16(2));
    // The goalkeeperless setting is not in muuta's list, being disabled, so it stays 0.
    QCOMPARE(env.bas.giJatkoaikahavioilmanmaalivahtia, qint16(0));
    QCOMPARE(env.bas.giLuetutottelutlkm, qint16(5));
    QCOMPARE(env.bas.giLuettujenotteluidenlkm, qint16(40));
    QCOMPARE(env.bas.gbAutoread, false);
}

// Three keys that must press a focused toolbar button: Return, the keypad's Enter with its keypad
// modifier, and Space.
void TestFrmAsetus::appliedByKeyboard_data()
{
    QTest::addColumn<int>("nappain");
    QTest::addColumn<Qt::KeyboardModifiers>("muuntimet");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
}

// A user without a mouse raises the points of a win with Up on the spinner and reaches "Käytä"
// by Tab from the tab strip, after the window's own controls.
void TestFrmAsetus::appliedByKeyboard()
{
    QFETCH(int, nappain);
    QFETCH(Qt::KeyboardModifiers, muuntimet);
    fixture::AppEnvironment env;
    auto& f = avaa(env);
    QWidget* w = f.widget();
    w->show();
    fixture::settle();
    UpDownBox* voitto = upd(f, QStringLiteral("updVoitto"));
    voitto->setFocus();
    QTest::keyClick(voitto, Qt::Key_Up);
    QWidget* kayta = fixture::find<QToolBar>(f, QStringLiteral("tbr"))->widgetForAction(f.tbr().at(0));
    auto* tbs = fixture::find<QTabBar>(f, QStringLiteral("tbs"));
    tbs->setFocus();
    // Walks far enough forward to go round the window. The position of apply in that walk, plus
    // one, is the number of Tab presses needed from the tab strip to reach it.
    const QList<QWidget*> kierros = tabcycle::walk(w, true, 40);
    const qsizetype tabit = kierros.indexOf(kayta) + 1;
    // Fails when apply is missing from the walk (indexOf gives -1) or is its first stop.
    QVERIFY(tabit > 1);
    // Peruuta follows it, and the walk is round to the tab strip.
    QCOMPARE(kierros.mid(tabit - 1, 3),
             (QList<QWidget*>{kayta, fixture::find<QToolBar>(f, QStringLiteral("tbr"))->widgetForAction(f.tbr().at(1)),
                              tbs}));
    // Returns focus to the tab strip, the starting point the press count was measured from.
    tbs->setFocus();
    for (qsizetype i = 0; i < tabit; ++i)
        QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    QCOMPARE(w->focusWidget(), kayta);
    QTest::keyClick(kayta, Qt::Key(nappain), muuntimet);
    QVERIFY(!f.isLoaded());
    // The Up press raised win points from 2 to 3, and the keyboard apply stored that in memory.
    QCOMPARE(env.bas.giVoittopisteet, qint16(3));
}

// The menu's close action acts as cancel: the window unloads and win points stay at the default 2
// instead of the clicked 3.
void TestFrmAsetus::closeMenuIsCancel()
{
    fixture::AppEnvironment env;
    auto& f = avaa(env);
    QTest::mouseClick(upd(f, QStringLiteral("updVoitto"))->upButton(), Qt::LeftButton);
    fixture::find<QAction>(f, QStringLiteral("mnuTiedostoSulje"))->trigger();
    QVERIFY(!f.isLoaded());
    QCOMPARE(env.bas.giVoittopisteet, qint16(2));
}

// "Peruuta" writes nothing, not even a default league picked meanwhile; that waits for "Käytä"
// or the program's close.
void TestFrmAsetus::cancelWritesNothing()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(l, QStringLiteral("Kärpät"));
    auto& f = avaa(env);
    QTest::mouseClick(upd(f, QStringLiteral("updVoitto"))->upButton(), Qt::LeftButton);
    upd(f, QStringLiteral("updOttelut_viiva"))->setValue(4);
    // Down on the combo moves from the no-league item to the only offered league. That pick
    // already changes the default league in memory, which the next check confirms.
    QTest::keyClick(fixture::find<QComboBox>(f, QStringLiteral("cboOletusLiiga")), Qt::Key_Down);
    f.tbr().at(1)->trigger();
    QCOMPARE(env.bas.gsOletusliiga, QStringLiteral("SM-liiga"));
    // env.count yields the first value of the query's result, as the COUNT(*) queries show. Here
    // it is the stored win points, still 2; the stored separator is still 0, and the stored
    // default league is still empty.
    QCOMPARE(env.count(QStringLiteral("SELECT Voittopisteet FROM Asetukset")), qint64(2));
    QCOMPARE(env.count(QStringLiteral("SELECT Ottelulistausvali FROM Asetukset")), qint64(0));
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Asetukset WHERE Oletusliiga = ''")), qint64(1));
}

// "Käytä" stores the record it applies at once, as the program's close does: a program that ends
// without its close (here: the record read on a connection of its own, as the next start reads
// it) starts with the applied values, the default league picked before included.
void TestFrmAsetus::applyStoresWhatItApplies()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(l, QStringLiteral("Kärpät"));
    // Marks the stored row as a first start, so that reading false back later shows apply writes
    // that field as well.
    env.db().execute(QStringLiteral("UPDATE Asetukset SET EkaKaynnistys = -1"));
    auto& f = avaa(env);
    upd(f, QStringLiteral("updVoitto"))->setValue(3);
    upd(f, QStringLiteral("updTasapeli"))->setValue(2);
    upd(f, QStringLiteral("updHavio"))->setValue(1);
    upd(f, QStringLiteral("updJatkoVoitto"))->setValue(4);
    upd(f, QStringLiteral("updJatkoHavio"))->setValue(0);
    upd(f, QStringLiteral("updViimeiset"))->setValue(7);
    upd(f, QStringLiteral("updOttelut_viiva"))->setValue(4);
    upd(f, QStringLiteral("updLuetutOttelut_lkm"))->setValue(120);
    fixture::find<QCheckBox>(f, QStringLiteral("chkOttelut_AutoRead"))->setChecked(false);
    // Picks the league before apply, so the stored record must carry it.
    QTest::keyClick(fixture::find<QComboBox>(f, QStringLiteral("cboOletusLiiga")), Qt::Key_Down);
    f.tbr().at(0)->trigger();
    QVERIFY(!f.isLoaded());
    // No message box means the store succeeded.
    QCOMPARE(env.fakes.messages.shown().size(), 0);

    // A separate settings object reads the record on its own connection, as the next program start
    // would, so only what was stored can show up here.
    basVersalo uusi;
    uusi.palvelut = env.fakes.services();
    uusi.goYhteys = env.folder.connect();
    uusi.LueAsetukset();
    QCOMPARE(uusi.giVoittopisteet, qint16(3));
    QCOMPARE(uusi.giTasapelipisteet, qint16(2));
    QCOMPARE(uusi.giHaviopisteet, qint16(1));
    QCOMPARE(uusi.giJatkoaikavoittopisteet, qint16(4));
    QCOMPARE(uusi.giJatkoaikahaviopisteet, qint16(0));
    QCOMPARE(uusi.giJatkoaikahavioilmanmaalivahtia, qint16(0));
    QCOMPARE(uusi.giLuetutottelutlkm, qint16(7));
    // The shown separator value 4 was stored as 5 with the line on, following the apply rule
    // tested above.
    QCOMPARE(uusi.giOttelulistausvali, qint16(5));
    QCOMPARE(uusi.gbOttelulistausviiva, true);
    QCOMPARE(uusi.giLuettujenotteluidenlkm, qint16(120));
    QCOMPARE(uusi.gbAutoread, false);
    QCOMPARE(uusi.gsOletusliiga, QStringLiteral("SM-liiga"));
    QCOMPARE(uusi.gbNaytaSartaValiviiva, true);
    // The welcome of a first start has been shown before the settings window can open.
    QCOMPARE(uusi.gbEkaKaynnistys, false);
    // One row, still.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Asetukset")), qint64(1));
    // Closes the extra connection opened for this check.
    uusi.goYhteys->close();
}

// A store that fails is told in the settings box; what was applied stays in force in memory, for
// the program's close to store, and the window closes as it does after "Käytä".
void TestFrmAsetus::failedStoreIsTold()
{
    fixture::AppEnvironment env;
    auto& f = avaa(env);
    upd(f, QStringLiteral("updVoitto"))->setValue(3);
    // Removes the only settings row, so the store that apply attempts finds nothing to write to.
    env.db().execute(QStringLiteral("DELETE FROM Asetukset"));
    // Registers the exact warning text the store must show, with its two lines separated by CR LF.
    env.fakes.messages.expectOk(QStringLiteral("Asetusten tallennus epäonnistui.\r\nAsetusriviä ei löytynyt."));
    f.tbr().at(0)->trigger();
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    QCOMPARE(env.fakes.messages.shown()[0].icon, platform::Icon::Warning);
    QVERIFY(!f.isLoaded());
    // The applied 3 stays in memory even though the store failed.
    QCOMPARE(env.bas.giVoittopisteet, qint16(3));
}

// Changes and a tab switch made before cancel do not survive: the next opening reloads the stored
// value 2 and starts on the first tab.
void TestFrmAsetus::loadedAnewAtEveryOpening()
{
    fixture::AppEnvironment env;
    env.bas.gbKaytaODBC = true;
    auto& f = avaa(env);
    upd(f, QStringLiteral("updVoitto"))->setValue(7);
    fixture::find<QTabBar>(f, QStringLiteral("tbs"))->setCurrentIndex(3);
    f.tbr().at(1)->trigger();
    fixture::settle();
    avaa(env);
    QCOMPARE(upd(f, QStringLiteral("updVoitto"))->value(), 2);
    QCOMPARE(fixture::find<QTabBar>(f, QStringLiteral("tbs"))->currentIndex(), 0);
    // The tip of the connection option in use carries the "(nyt käytössä)" suffix, taken from the
    // mode set in env.bas.
    QCOMPARE(fixture::find<QRadioButton>(f, QStringLiteral("optODBC"))->toolTip(),
             QStringLiteral("Oletusarvo, nopeampi kuin Jet (nyt käytössä)"));
}

// Only leagues that are in use and have at least one team are offered. The league added without
// teams and the one added with false are both left out, and a league with two teams appears only
// once.
void TestFrmAsetus::defaultLeagueListOffersLeaguesInUseWithTeams()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 mestis = env.addLeague(QStringLiteral("mestis"));
    const qint16 assat = env.addLeague(QStringLiteral("Ässäliiga"));
    const qint16 b = env.addLeague(QStringLiteral("Bliiga"));
    env.addLeague(QStringLiteral("Tyhjä liiga"));
    const qint16 vanha = env.addLeague(QStringLiteral("Vanha liiga"), false);
    for (qint16 l : {sm, mestis, assat, b, vanha})
        env.addTeam(l, QStringLiteral("Joukkue %1").arg(l));
    env.addTeam(sm, QStringLiteral("Toinen"));
    auto& f = avaa(env);
    auto* cbo = fixture::find<QComboBox>(f, QStringLiteral("cboOletusLiiga"));
    // The no-league item comes first and the leagues follow in this fixed order, which differs
    // from the order they were added in.
    const QStringList odotettu{QStringLiteral("Ei oletusliigaa"), QStringLiteral("Bliiga"), QStringLiteral("mestis"),
                               QStringLiteral("SM-liiga"), QStringLiteral("Ässäliiga")};
    QCOMPARE(kohdat(cbo), odotettu);
    QCOMPARE(cbo->isEditable(), false);
    QCOMPARE(cbo->palette().color(QPalette::Base), QColor(255, 255, 192));
    QCOMPARE(cbo->palette().color(QPalette::Button), QColor(255, 255, 192));
    // Activated again: filled anew, not twice.
    f.aktivoi();
    QCOMPARE(kohdat(cbo), odotettu);
}

// Offered items are the no-league item, then the two leagues in use, so the stored league has
// index 2. A stored name in other case still matches its item at index 1, while a league that is
// not offered leaves no selection (-1). An empty default selects the no-league item.
void TestFrmAsetus::defaultLeagueSelection_data()
{
    QTest::addColumn<QString>("oletus");
    QTest::addColumn<int>("valittu");
    QTest::newRow("none") << QString() << 0;
    QTest::newRow("as stored") << QStringLiteral("SM-liiga") << 2;
    QTest::newRow("other case") << QStringLiteral("MESTIS") << 1;
    QTest::newRow("not offered") << QStringLiteral("Vanha liiga") << -1;
}

void TestFrmAsetus::defaultLeagueSelection()
{
    QFETCH(QString, oletus);
    QFETCH(int, valittu);
    fixture::AppEnvironment env;
    env.addTeam(env.addLeague(QStringLiteral("SM-liiga")), QStringLiteral("Kärpät"));
    env.addTeam(env.addLeague(QStringLiteral("Mestis")), QStringLiteral("Jokipojat"));
    env.addTeam(env.addLeague(QStringLiteral("Vanha liiga"), false), QStringLiteral("Hakki"));
    env.bas.gsOletusliiga = oletus;
    auto& f = avaa(env);
    QCOMPARE(fixture::find<QComboBox>(f, QStringLiteral("cboOletusLiiga"))->currentIndex(), valittu);
    // Opening never rewrites the stored default, even when it matches nothing in the list.
    QCOMPARE(env.bas.gsOletusliiga, oletus);
}

// Selecting the stored league while the form opens is not a user pick, so the team statistics form
// keeps its team and team-list ids of 5 and 6.
void TestFrmAsetus::ownSelectionIsNoPick()
{
    fixture::AppEnvironment env;
    env.addTeam(env.addLeague(QStringLiteral("SM-liiga")), QStringLiteral("Kärpät"));
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    env.app.lomake<frmJoukkueTilastot>().piJoukkue_Id = 5;
    env.app.lomake<frmJoukkueTilastot>().piJoukkuelista_Id = 6;
    avaa(env);
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkue_Id, qint16(5));
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkuelista_Id, qint16(6));
}

void TestFrmAsetus::pickTakesEffectAtOnceEvenAfterCancel()
{
    fixture::AppEnvironment env;
    env.addTeam(env.addLeague(QStringLiteral("SM-liiga")), QStringLiteral("Kärpät"));
    env.addTeam(env.addLeague(QStringLiteral("Mestis")), QStringLiteral("Jokipojat"));
    env.app.lomake<frmJoukkueTilastot>().piJoukkue_Id = 5;
    env.app.lomake<frmJoukkueTilastot>().piJoukkuelista_Id = 6;
    auto& f = avaa(env);
    // End picks the last offered item. A user pick takes effect in memory at once and resets both
    // team ids of the statistics form to 0.
    QTest::keyClick(fixture::find<QComboBox>(f, QStringLiteral("cboOletusLiiga")), Qt::Key_End);
    QCOMPARE(env.bas.gsOletusliiga, QStringLiteral("SM-liiga"));
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkue_Id, qint16(0));
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkuelista_Id, qint16(0));
    // Cancel does not undo the pick; the default league is already in force.
    f.tbr().at(1)->trigger();
    QCOMPARE(env.bas.gsOletusliiga, QStringLiteral("SM-liiga"));
}

// Home picks the no-league item, which clears the default league.
void TestFrmAsetus::pickOfNoLeagueClearsDefault()
{
    fixture::AppEnvironment env;
    env.addTeam(env.addLeague(QStringLiteral("SM-liiga")), QStringLiteral("Kärpät"));
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    auto& f = avaa(env);
    QTest::keyClick(fixture::find<QComboBox>(f, QStringLiteral("cboOletusLiiga")), Qt::Key_Home);
    QCOMPARE(env.bas.gsOletusliiga, QString());
    // The cleared default is an empty but non-null string, so code that tells null from empty sees
    // a set value.
    QVERIFY(!env.bas.gsOletusliiga.isNull());
}

// Clicking the item that is already selected still counts as a pick and resets the team ids, even
// though the league itself does not change.
void TestFrmAsetus::pickOfTheChosenLeagueClearsTeam()
{
    fixture::AppEnvironment env;
    env.addTeam(env.addLeague(QStringLiteral("SM-liiga")), QStringLiteral("Kärpät"));
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    env.app.lomake<frmJoukkueTilastot>().piJoukkue_Id = 5;
    env.app.lomake<frmJoukkueTilastot>().piJoukkuelista_Id = 6;
    auto& f = avaa(env);
    auto* cbo = fixture::find<QComboBox>(f, QStringLiteral("cboOletusLiiga"));
    QCOMPARE(cbo->currentIndex(), 1);
    cbo->showPopup();
    QAbstractItemView* lista = cbo->view();
    // Clicks the centre of row 1 in the open popup's viewport, the way a mouse user would choose
    // it.
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(lista->model()->index(1, 0)).center());
    QCOMPARE(env.bas.gsOletusliiga, QStringLiteral("SM-liiga"));
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkue_Id, qint16(0));
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkuelista_Id, qint16(0));
}

// While the match-reading form reports that reading is in progress, activating the settings window
// leaves the league combo empty.
void TestFrmAsetus::activationWhileBusyFillsNothing()
{
    fixture::AppEnvironment env;
    env.addTeam(env.addLeague(QStringLiteral("SM-liiga")), QStringLiteral("Kärpät"));
    env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = true;
    auto& f = avaa(env);
    QCOMPARE(fixture::find<QComboBox>(f, QStringLiteral("cboOletusLiiga"))->count(), 0);
    // Clears the busy flag again once the check is done.
    env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = false;
}

// For each mode: the option that should be checked, the other option, and the tips both should
// carry. The checked option's tip gains the " (nyt käytössä)" suffix.
void TestFrmAsetus::connectionModeShown_data()
{
    QTest::addColumn<bool>("odbc");
    QTest::addColumn<QString>("valittu");
    QTest::addColumn<QString>("muu");
    QTest::addColumn<QString>("vihje");
    QTest::addColumn<QString>("muunVihje");
    QTest::newRow("ODBC") << true << QStringLiteral("optODBC") << QStringLiteral("optJet")
                          << QStringLiteral("Oletusarvo, nopeampi kuin Jet (nyt käytössä)")
                          << QStringLiteral("Jos et jostain syystä voi käyttää ODBC -yhteyttä, valitse tämä.");
    QTest::newRow("Jet") << false << QStringLiteral("optJet") << QStringLiteral("optODBC")
                         << QStringLiteral(
                                "Jos et jostain syystä voi käyttää ODBC -yhteyttä, valitse tämä. (nyt käytössä)")
                         << QStringLiteral("Oletusarvo, nopeampi kuin Jet");
}

void TestFrmAsetus::connectionModeShown()
{
    QFETCH(bool, odbc);
    QFETCH(QString, valittu);
    QFETCH(QString, muu);
    QFETCH(QString, vihje);
    QFETCH(QString, muunVihje);
    fixture::AppEnvironment env;
    env.bas.gbKaytaODBC = odbc;
    auto& f = avaa(env);
    auto* a = fixture::find<QRadioButton>(f, valittu);
    auto* b = fixture::find<QRadioButton>(f, muu);
    QCOMPARE(a->isChecked(), true);
    QCOMPARE(b->isChecked(), false);
    QCOMPARE(a->toolTip(), vihje);
    QCOMPARE(b->toolTip(), muunVihje);
    // Both connection options are shown for information only; neither can be changed from this
    // window.
    QCOMPARE(a->isEnabled(), false);
    QCOMPARE(b->isEnabled(), false);
    QCOMPARE(fixture::find<QRadioButton>(f, QStringLiteral("optODBC"))->text(),
             QStringLiteral("Käytä ODBC -yhteyttä (oletus)"));
    QCOMPARE(fixture::find<QRadioButton>(f, QStringLiteral("optJet"))->text(), QStringLiteral("Käytä Jet -yhteyttä"));
}

// Opening the window from the main window's menu shows it as a modal, visible window with the
// league list filled, and leaves the main status at "Valmis." both while it is open and after it
// closes.
void TestFrmAsetus::openedModalThroughViewEight()
{
    fixture::AppEnvironment env;
    env.addTeam(env.addLeague(QStringLiteral("SM-liiga")), QStringLiteral("Kärpät"));
    env.bas.gbEkaKaynnistys = false;
    auto& paa = env.app.lomake<frmMain>();
    paa.show();
    fixture::settle();
    QString tilaAvoinna;
    bool modaali = false;
    QStringList lista;
    bool suljettu = false;
    // Runs inside the settings window's modal loop, behind its queued activation.
    QTimer::singleShot(0, &paa, [&] {
        QTimer::singleShot(0, &paa, [&] {
            auto* f = env.app.onkoLomake<frmAsetus>();
            tilaAvoinna = paa.tila();
            modaali = f->widget()->isModal() && f->widget()->isVisible();
            lista = kohdat(fixture::find<QComboBox>(*f, QStringLiteral("cboOletusLiiga")));
            f->tbr().at(1)->trigger();
            suljettu = true;
        });
    });
    // The trigger returns only after the modal loop has ended, so every check below sees state
    // recorded while the window was open.
    fixture::find<QAction>(paa, QStringLiteral("mnuSiirryAsetukset"))->trigger();
    // Proves the nested timer actually ran, so the captured values are not just their initial
    // defaults.
    QVERIFY(suljettu);
    QCOMPARE(tilaAvoinna, QStringLiteral("Valmis."));
    QVERIFY(modaali);
    QCOMPARE(lista, (QStringList{QStringLiteral("Ei oletusliigaa"), QStringLiteral("SM-liiga")}));
    // Cancel unloaded the form once the modal loop ended.
    QVERIFY(!env.app.lomake<frmAsetus>().isLoaded());
    QCOMPARE(paa.tila(), QStringLiteral("Valmis."));
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmAsetus)
#include "tst_frmAsetus.moc"
