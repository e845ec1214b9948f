// The number pad and the large-goal dialog as the user meets them: the add-match window's
// "Syötä ottelun lopputulos", the pad's real keys found by name, typed digits, the questions and
// input boxes through the scripted seams, and what lands in the add-match window.
#include "match_entry/frmIsoMaali.h"
#include "match_entry/frmLisaaOttelu.h"
#include "match_entry/frmNumeronSyotto.h"

#include "core/frmOtteluLataus.h"
#include "match_entry/MatchEntryTestSupport.h"
#include "platform/Twips.h"
#include "support/UiFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <utility>

using match_entry_test::tulokset;
using platform::Answer;

namespace {

// The add-match window with a home and an away team picked, and the pad opened by its button.
struct Ajo {
    // Creates a league with two teams and makes it the default league before the add-match window
    // is shown. The teams are picked only after show(), because valitse looks them up by their
    // text in that window's combo boxes.
    Ajo()
    {
        liiga = env.addLeague(QStringLiteral("SM-liiga"));
        env.addTeam(liiga, QStringLiteral("Kärpät"));
        env.addTeam(liiga, QStringLiteral("Ässät"));
        env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
        lisaa.show();
        valitse(QStringLiteral("cboKotiJoukkue"), QStringLiteral("Kärpät"));
        valitse(QStringLiteral("cboVierasJoukkue"), QStringLiteral("Ässät"));
    }

    // Finds the combo box by object name and picks the item whose text matches. If the text is
    // missing, findText gives -1 and that index is what gets passed on.
    void valitse(const QString& nimi, const QString& teksti)
    {
        auto* c = fixture::find<QComboBox>(lisaa, nimi);
        fixture::pick(c, c->findText(teksti));
    }

    // Clicks "Syötä ottelun lopputulos". Several tests call this again while the pad is open, to
    // start the entry over.
    void aloita()
    {
        QTest::mouseClick(fixture::find<QPushButton>(lisaa, QStringLiteral("cmdAnnaLopputulos")), Qt::LeftButton);
    }

    // Keys are named cmdNumero_<index>. Indexes 0 to 21 carry their own digits as text, 100 is
    // "10+" and 200 is "21+", as startOpensThePad checks.
    QPushButton* nappain(int indeksi)
    {
        return fixture::find<QPushButton>(pad, QStringLiteral("cmdNumero_%1").arg(indeksi));
    }

    // Clicks the pad's keys: "3,2,100,12" (100 is "10+", 200 "21+"), while the pad is open.
    void paina(const QString& nappaimet)
    {
        // SkipEmptyParts means an empty string clicks nothing, so data rows with "" start from a
        // freshly opened pad. QVERIFY2 names the key that was about to be clicked when the pad had
        // already closed; on failure it returns from this helper only.
        for (const QString& n : nappaimet.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            QVERIFY2(pad.isLoaded(), qPrintable(n));
            QTest::mouseClick(nappain(n.toInt()), Qt::LeftButton);
        }
    }

    // The large-goal dialog, acted on while it is open: what to type, then OK or Peruuta.
    void isoMaaliSeuraavaksi(const QString& kirjoita, const QString& nappi)
    {
        // The timer is armed before the key click that opens the dialog. It fires from the event
        // loop that runs while the dialog is open, so the test's next line runs only after the
        // lambda has typed and pressed a button. This is why every caller calls this helper before
        // paina("200").
        QTimer::singleShot(0, [this, kirjoita, nappi] {
            auto& d = env.app.lomake<frmIsoMaali>();
            QVERIFY(d.isLoaded());
            QTest::keyClicks(fixture::find<QLineEdit>(d, QStringLiteral("txtMaaliMaara")), kirjoita);
            // Records the box's text after typing, so a test can see the dialog limit the count:
            // 30 typed reads back as 25 in largeCountDialog.
            isoMaaliRuutu = fixture::find<QLineEdit>(d, QStringLiteral("txtMaaliMaara"))->text();
            QTest::mouseClick(fixture::find<QPushButton>(d, nappi), Qt::LeftButton);
        });
    }

    // Describes which of keys 0 to 21 are enabled, as ranges such as "0-21", "0-3" or "0". The
    // "10+" and "21+" keys are not part of it and are checked one by one.
    QString enabledKeys()
    {
        return match_entry_test::numeroalueet([this](int i) { return nappain(i)->isEnabled(); });
    }
    // The number keys that show: those below the frame's edge are hidden, to assistive tools too.
    QString shownKeys()
    {
        // Uses isVisible, so a key hidden below the frame's lower edge counts as not shown even
        // though it may still be enabled.
        return match_entry_test::numeroalueet([this](int i) { return nappain(i)->isVisible(); });
    }

    // Only the home team's combo box is read; the tests use it as the state of both pickers.
    bool valitsimet() { return fixture::find<QComboBox>(lisaa, QStringLiteral("cboKotiJoukkue"))->isEnabled(); }
    bool lisaaKaytossa() { return fixture::find<QPushButton>(lisaa, QStringLiteral("cmdLisaa"))->isEnabled(); }
    // The running result text, for example "3 - 2  (1 - 0, " with two spaces before the
    // parenthesis.
    QString eraTulokset() { return fixture::find<QLabel>(lisaa, QStringLiteral("lblEraTulokset"))->text(); }
    // Box 0 holds the home total and box 1 the away total, as the walks test compares them with
    // the first number of each result row.
    QString ruutu(int i) { return fixture::find<QLineEdit>(lisaa, QStringLiteral("txtTulos_%1").arg(i))->text(); }
    bool jatkoaikaruutu()
    {
        // isVisibleTo(lisaa.widget()) asks whether the check box would show within its own window.
        // It answers the same whether or not the window is exposed on screen.
        return fixture::find<QCheckBox>(lisaa, QStringLiteral("chkJatkoaikavoitto"))->isVisibleTo(lisaa.widget());
    }
    // Converts twips to pixels at the pad's vertical logical DPI, so the size and position checks
    // hold at any screen DPI.
    int px(int tw) { return twips::toPx(tw, pad.widget()->logicalDpiY()); }

    // Declared first on purpose: members are initialised in declaration order, so env exists
    // before lisaa and pad take their references from env.app.
    fixture::AppEnvironment env;
    frmLisaaOttelu& lisaa = env.app.lomake<frmLisaaOttelu>();
    // A reference to the pad form, taken before the pad is ever opened; isLoaded() tells whether
    // it is open at a given moment.
    frmNumeronSyotto& pad = env.app.lomake<frmNumeronSyotto>();
    qint16 liiga = 0;
    // Filled by the isoMaaliSeuraavaksi lambda with the box text that was just before OK or
    // Peruuta was pressed.
    QString isoMaaliRuutu;
};

// How the pad is closed.
using Sulku = std::function<void(frmNumeronSyotto&)>;

} // namespace

// Registers Sulku with Qt's meta-type system, which QTest::addColumn<Sulku> needs in order to
// carry a std::function in a data table.
Q_DECLARE_METATYPE(Sulku)

class TestFrmNumeronSyotto : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function so that events and window closings still pending from one
    // test are settled before the next test starts.
    void cleanup() { fixture::settle(); }
    void startOpensThePad();
    void startNeedsTeams();
    void keysByPosition_data();
    void keysByPosition();
    void tenPlusGrowsThePad();
    void walks_data();
    void walks();
    void finalsOnlyLeavesEntryOpen();
    void largeCountDialog();
    void largeCountCancelAndEmptyOk();
    void largeCountCloseBox();
    void typedKeys_data();
    void typedKeys();
    void spaceAndEnterPressTheFocusedKey_data();
    void spaceAndEnterPressTheFocusedKey();
    void enterOnLisaaOtteluSaves_data();
    void enterOnLisaaOtteluSaves();
    void menuKeysOfTheAddMatchWindowDropped();
    void suljeAtEachPosition_data();
    void suljeAtEachPosition();
    void closeBoxSkipsSuljeSteps();
    void restartWhileGrownPadOpen();
    void closingAddMatchWindowClosesPad();
    void activationWhileReadingShowsProgress();
    void padToldAsDialogAskingWhatStatusAsks_data();
    void padToldAsDialogAskingWhatStatusAsks();
    void largeCountDialogToldWhoseGoals_data();
    void largeCountDialogToldWhoseGoals();
};

// Checks the pad's window setup and the starting state of its keys. With the frame at y 120 and
// 2450 twips high, its lower edge is at 2570. Key 11 at y 2640 and "21+" at y 3240 fall below that
// edge and stay hidden, while "10+" at y 960 shows. As a result, keys 0 to 21 are all enabled but
// only 0 to 10 are shown.
void TestFrmNumeronSyotto::startOpensThePad()
{
    Ajo a;
    a.aloita();
    QVERIFY(a.pad.isLoaded());
    QWidget* w = a.pad.widget();
    QCOMPARE(w->windowTitle(), QStringLiteral("Anna tulos"));
    // A dialog window, not a tool window: a window manager gives it the focus back when the
    // large-goal dialog closes.
    QCOMPARE(w->windowType(), Qt::Dialog);
    QCOMPARE(w->isModal(), false);
    QCOMPARE(w->parentWidget(), a.lisaa.widget());
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->size(), QSize(a.px(4935), a.px(3100)));
    QCOMPARE(fixture::find<QGroupBox>(a.pad, QStringLiteral("fraNumerot"))->geometry(),
             twips::rect(120, 120, 4695, 2450, w->logicalDpiY()));
    auto* sulje = fixture::find<QPushButton>(a.pad, QStringLiteral("cmdSulje"));
    QCOMPARE(sulje->text(), QStringLiteral("Sulje"));
    QCOMPARE(sulje->geometry(), twips::rect(1740, 1800, 1215, 375, w->logicalDpiY()));
    for (int i = 0; i <= 21; ++i)
        QCOMPARE(a.nappain(i)->text(), QString::number(i));
    QCOMPARE(a.nappain(100)->text(), QStringLiteral("10+"));
    QCOMPARE(a.nappain(200)->text(), QStringLiteral("21+"));
    QCOMPARE(a.nappain(100)->geometry(), twips::rect(3840, 960, 615, 495, w->logicalDpiY()));
    QCOMPARE(a.nappain(11)->geometry(), twips::rect(240, 2640, 615, 495, w->logicalDpiY()));
    QCOMPARE(a.nappain(200)->geometry(), twips::rect(3840, 3240, 615, 495, w->logicalDpiY()));
    QCOMPARE(a.enabledKeys(), QStringLiteral("0-21"));
    QCOMPARE(a.shownKeys(), QStringLiteral("0-10"));
    QCOMPARE(a.nappain(100)->isVisible(), true);
    QCOMPARE(a.nappain(200)->isVisible(), false);
    QCOMPARE(w->y(), a.px(400));
    QCOMPARE(a.lisaa.tila(), QStringLiteral("Anna kotijoukkueen maalit."));
    QCOMPARE(a.valitsimet(), false);
    QCOMPARE(a.lisaaKaytossa(), false);
    // Position 0 is the home total. The tests show that the position counts the numbers entered so
    // far: 1 after one key and 2 after both totals.
    QCOMPARE(a.lisaa.piSijainti, qint16(0));
    QCOMPARE(a.env.fakes.messages.shown().size(), 0);
}

// With only one team in the league, no away team can be picked. The start button then opens no pad
// and leaves the pickers unlocked.
void TestFrmNumeronSyotto::startNeedsTeams()
{
    fixture::AppEnvironment env;
    const qint16 liiga = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(liiga, QStringLiteral("Kärpät"));
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    auto& lisaa = env.app.lomake<frmLisaaOttelu>();
    lisaa.show();
    QTest::mouseClick(fixture::find<QPushButton>(lisaa, QStringLiteral("cmdAnnaLopputulos")), Qt::LeftButton);
    QVERIFY(!env.app.lomake<frmNumeronSyotto>().isLoaded());
    QVERIFY(fixture::find<QComboBox>(lisaa, QStringLiteral("cboKotiJoukkue"))->isEnabled());
}

// Each row gives the keys clicked, the number keys left enabled, and whether "10+" and "21+" are
// enabled. Keys are capped by the goals each team has left. For home 3 and away 2, the first home
// period allows 0 to 3. After 2 of the 2 away goals, the away period allows 0 to 2. After 2 of 3
// home goals, the second home period allows 0 to 1. After 2 and then 1, the third home period
// allows only 0. The two "plus" keys are enabled only while the away total is being entered.
void TestFrmNumeronSyotto::keysByPosition_data()
{
    QTest::addColumn<QString>("nappaimet");
    QTest::addColumn<QString>("numerot");
    QTest::addColumn<bool>("kymmenenPlus");
    QTest::addColumn<bool>("kaksikymmentaYksiPlus");
    QTest::addColumn<QString>("jalkeen21"); // the result text after a click on key 21
    QTest::newRow("final totals") << "3"
                                  << "0-21" << true << true << "3 - 21";
    QTest::newRow("first home period of 3") << "3,2"
                                            << "0-3" << false << false << "3 - 2";
    QTest::newRow("first away period of 2") << "3,2,2"
                                            << "0-2" << false << false << "3 - 2  (2 - ";
    QTest::newRow("second home period after 2 of 3") << "3,2,2,0"
                                                     << "0-1" << false << false << "3 - 2  (2 - 0, ";
    QTest::newRow("third home period, none left") << "3,2,2,0,1,1"
                                                  << "0" << false << false << "3 - 2  (2 - 0, 1 - 1, ";
}

// The final click on key 21 checks that the text grows only when key 21 is enabled. That happens
// only in the "final totals" row, which gives "3 - 21".
void TestFrmNumeronSyotto::keysByPosition()
{
    QFETCH(QString, nappaimet);
    QFETCH(QString, numerot);
    QFETCH(bool, kymmenenPlus);
    QFETCH(bool, kaksikymmentaYksiPlus);
    QFETCH(QString, jalkeen21);
    Ajo a;
    a.aloita();
    a.paina(nappaimet);
    QCOMPARE(a.enabledKeys(), numerot);
    QCOMPARE(a.nappain(100)->isEnabled(), kymmenenPlus);
    QCOMPARE(a.nappain(200)->isEnabled(), kaksikymmentaYksiPlus);
    // A disabled key does nothing when clicked.
    QTest::mouseClick(a.nappain(21), Qt::LeftButton);
    QCOMPARE(a.eraTulokset(), jalkeen21);
}

// "10+" grows the pad from 3100 to 4600 twips and the frame to 3950 twips. The frame's lower edge
// moves to 120 + 3950 = 4070, so key 11 and "21+" (from y 3240 down to 3735) now show. "10+"
// records no number: after 12 and another "10+", the text is still "12 - " and Lisää stays
// disabled.
void TestFrmNumeronSyotto::tenPlusGrowsThePad()
{
    Ajo a;
    a.aloita();
    a.paina(QStringLiteral("100"));
    QWidget* w = a.pad.widget();
    QCOMPARE(w->size(), QSize(a.px(4935), a.px(4600)));
    QCOMPARE(fixture::find<QGroupBox>(a.pad, QStringLiteral("fraNumerot"))->height(), a.px(3950));
    QCOMPARE(a.nappain(100)->isEnabled(), false);
    QCOMPARE(a.shownKeys(), QStringLiteral("0-21"));
    QCOMPARE(a.nappain(200)->isVisible(), true);
    QCOMPARE(w->focusWidget(), a.nappain(11));
    a.paina(QStringLiteral("12,100"));
    QCOMPARE(a.eraTulokset(), QStringLiteral("12 - "));
    QCOMPARE(a.ruutu(0), QStringLiteral("12"));
    QCOMPARE(a.lisaaKaytossa(), false);
}

// In the answer list, 1 is Yes and 0 is No; answers are used in order by the yes/no boxes.
// syotteet feeds the input boxes. koti and vieras each hold five numbers: the total, the three
// periods, and a last field that is -1 when no overtime or shootout goal was given. The flags read
// as home overtime win, away overtime win, shootout.
void TestFrmNumeronSyotto::walks_data()
{
    QTest::addColumn<QString>("nappaimet");
    QTest::addColumn<QList<int>>("vastaukset"); // 1 Yes, 0 No
    QTest::addColumn<QStringList>("syotteet");
    QTest::addColumn<QStringList>("laatikot");
    QTest::addColumn<QStringList>("ilmoitukset"); // the boxes with only OK among them, in turn
    QTest::addColumn<QString>("teksti");
    QTest::addColumn<QString>("koti");
    QTest::addColumn<QString>("vieras");
    QTest::addColumn<QString>("liput");
    QTest::addColumn<bool>("lisaa");
    QTest::addColumn<QString>("kohdistus");

    const QString mismatch = QStringLiteral("Ottelun lopputulos ja erien tulokset eivät täsmää.\r\n"
                                            "Syötä ottelun lopputulos uudelleen.");
    // Home 3 = 1 + 0 + 2 and away 2 = 0 + 1 + 1, so the periods match the totals and no question
    // is asked.
    QTest::newRow("periods add up") << "3,2,1,0,0,1,2,1" << QList<int>() << QStringList() << QStringList()
                                    << QStringList() << "3 - 2  (1 - 0, 0 - 1, 2 - 1)"
                                    << "3 1 0 2 -1"
                                    << "2 0 1 1 -1"
                                    << "000" << true << "cmdLisaa";
    // The periods add to 2 - 2 against a final score of 3 - 2, so the home team is asked about
    // overtime. Yes adds " ja.", and the last field becomes 1 for the home team and 0 for the away
    // team.
    QTest::newRow("home overtime") << "3,2,1,0,0,1,1,1" << QList<int>{1} << QStringList()
                                   << QStringList{QStringLiteral("Voittiko kotijoukkue jatkoajalla?")} << QStringList()
                                   << "3 - 2  (1 - 0, 0 - 1, 1 - 1) ja."
                                   << "3 1 0 1 1"
                                   << "2 0 1 1 0"
                                   << "100" << true << "cmdLisaa";
    // The periods add to 2 - 2 against 2 - 3. The answers are No to overtime, Yes to the shootout
    // and Yes to giving the counts. The inputs "4" and "abc" become shootout counts 4 and 0, shown
    // as "rl. 4-0".
    QTest::newRow("away shootout, 4 and letters")
        << "2,3,1,1,0,0,1,1" << QList<int>{0, 1, 1} << QStringList{QStringLiteral("4"), QStringLiteral("abc")}
        << QStringList{QStringLiteral("Voittiko vierasjoukkue jatkoajalla?"),
                       QStringLiteral("Voittiko vierasjoukkue rangaistuslaukauskilpailun?"),
                       QStringLiteral("Haluatko antaa rangaistuslaukauskilpailun tulokset?")}
        << QStringList() << "2 - 3  (1 - 1, 0 - 0, 1 - 1) rl. 4-0"
        << "2 1 0 1 4"
        << "3 1 0 1 0"
        << "001" << true << "cmdLisaa";
    QTest::newRow("away shootout without counts")
        << "2,3,1,1,0,0,1,1" << QList<int>{0, 1, 0} << QStringList()
        << QStringList{QStringLiteral("Voittiko vierasjoukkue jatkoajalla?"),
                       QStringLiteral("Voittiko vierasjoukkue rangaistuslaukauskilpailun?"),
                       QStringLiteral("Haluatko antaa rangaistuslaukauskilpailun tulokset?")}
        << QStringList() << "2 - 3  (1 - 1, 0 - 0, 1 - 1) rl. "
        << "2 1 0 1 -1"
        << "3 1 0 1 -1"
        << "001" << true << "cmdLisaa";
    // With No to both questions, the mismatch box is shown with only OK. The result cannot be
    // added, and the focus goes back to the start button.
    QTest::newRow("no to both") << "3,2,1,0,0,1,1,1" << QList<int>{0, 0} << QStringList()
                                << QStringList{QStringLiteral("Voittiko kotijoukkue jatkoajalla?"),
                                               QStringLiteral("Voittiko kotijoukkue rangaistuslaukauskilpailun?"),
                                               mismatch}
                                << QStringList{mismatch} << "3 - 2  (1 - 0, 0 - 1, 1 - 1)"
                                << "3 1 0 1 -1"
                                << "2 0 1 1 -1"
                                << "000" << false << "cmdAnnaLopputulos";
    // The periods add to 3 - 2 while the final score is 4 - 2. They are not tied, so no question
    // is asked and the mismatch box comes at once.
    QTest::newRow("not tied after the periods")
        << "4,2,1,0,1,1,1,1" << QList<int>() << QStringList() << QStringList{mismatch} << QStringList{mismatch}
        << "4 - 2  (1 - 0, 1 - 1, 1 - 1)"
        << "4 1 1 1 -1"
        << "2 0 1 1 -1"
        << "000" << false << "cmdAnnaLopputulos";
}

// Answers and inputs are queued before the start, because the questions are asked from within the
// key clicks. pending() being 0 checks that every queued answer was used and none was left over.
void TestFrmNumeronSyotto::walks()
{
    QFETCH(QString, nappaimet);
    QFETCH(QList<int>, vastaukset);
    QFETCH(QStringList, syotteet);
    QFETCH(QStringList, laatikot);
    QFETCH(QStringList, ilmoitukset);
    QFETCH(QString, teksti);
    QFETCH(QString, koti);
    QFETCH(QString, vieras);
    QFETCH(QString, liput);
    QFETCH(bool, lisaa);
    QFETCH(QString, kohdistus);
    Ajo a;
    for (int v : vastaukset)
        a.env.fakes.messages.answer(v ? Answer::Yes : Answer::No);
    for (const QString& t : ilmoitukset)
        a.env.fakes.messages.expectOk(t);
    for (const QString& s : syotteet)
        a.env.fakes.inputs.answer(s);
    a.aloita();
    a.paina(nappaimet);
    QCOMPARE(a.env.fakes.messages.texts(), laatikot);
    QCOMPARE(a.env.fakes.messages.pending(), 0);
    QCOMPARE(a.env.fakes.inputs.pending(), 0);
    QCOMPARE(a.eraTulokset(), teksti);
    // section(' ', 0, 0) takes the first number of the row, which is the total the box should
    // show.
    QCOMPARE(a.ruutu(0), koti.section(QLatin1Char(' '), 0, 0));
    QCOMPARE(a.ruutu(1), vieras.section(QLatin1Char(' '), 0, 0));
    QCOMPARE(tulokset(a.env.bas.giKotiTulos), koti);
    QCOMPARE(tulokset(a.env.bas.giVierasTulos), vieras);
    // Builds the three flags as digits in the order home overtime, away overtime, shootout; for
    // example "001" means only the shootout flag is set.
    QCOMPARE(QStringLiteral("%1%2%3")
                 .arg(int(a.lisaa.pbKotiJatkovoitto))
                 .arg(int(a.lisaa.pbVierasJatkovoitto))
                 .arg(int(a.lisaa.pbRankkarikisa)),
             liput);
    QCOMPARE(a.lisaaKaytossa(), lisaa);
    QCOMPARE(a.lisaa.widget()->focusWidget(), fixture::find<QWidget>(a.lisaa, kohdistus));
    QCOMPARE(a.lisaa.tila(), QStringLiteral("Valmis."));
    // The pad closes after the check, a mismatch included; the pickers stay locked.
    QVERIFY(!a.pad.isLoaded());
    QCOMPARE(a.lisaa.piSijainti, qint16(0));
    QCOMPARE(a.valitsimet(), false);
    QCOMPARE(fixture::find<QTextEdit>(a.lisaa, QStringLiteral("txtKommentti"))->isReadOnly(), false);
}

// After the home total the comment box is read-only. After both totals the result can be added,
// the overtime box shows and comments can be written. The first period's first key takes all of
// that back until the periods are complete.
void TestFrmNumeronSyotto::finalsOnlyLeavesEntryOpen()
{
    Ajo a;
    a.aloita();
    a.paina(QStringLiteral("3"));
    QCOMPARE(a.lisaa.tila(), QStringLiteral("Anna vierasjoukkueen maalit."));
    QCOMPARE(fixture::find<QTextEdit>(a.lisaa, QStringLiteral("txtKommentti"))->isReadOnly(), true);
    a.paina(QStringLiteral("2"));
    QCOMPARE(a.lisaa.tila(), QStringLiteral("Anna 1. Erän tulokset (koti)."));
    QCOMPARE(a.eraTulokset(), QStringLiteral("3 - 2"));
    QCOMPARE(a.lisaaKaytossa(), true);
    QCOMPARE(a.jatkoaikaruutu(), true);
    QCOMPARE(fixture::find<QTextEdit>(a.lisaa, QStringLiteral("txtKommentti"))->isReadOnly(), false);
    QCOMPARE(a.lisaa.piSijainti, qint16(2));
    a.paina(QStringLiteral("1"));
    QCOMPARE(a.lisaaKaytossa(), false);
    QCOMPARE(a.jatkoaikaruutu(), false);
    QCOMPARE(a.lisaa.tila(), QStringLiteral("Anna 1. Erän tulokset (vieras)."));
}

// It is "21+", not "10+", that opens the large-goal dialog; 25 typed there becomes the home total.
// For the first home period 25 goals remain, so all of keys 0 to 21 and "21+" are enabled. There,
// 30 is limited to 25, which leaves 0 remaining. The away period is then capped by the away total
// of 3.
void TestFrmNumeronSyotto::largeCountDialog()
{
    Ajo a;
    a.aloita();
    a.paina(QStringLiteral("100"));
    a.isoMaaliSeuraavaksi(QStringLiteral("25"), QStringLiteral("cmdOK"));
    a.paina(QStringLiteral("200"));
    QCOMPARE(a.ruutu(0), QStringLiteral("25"));
    QCOMPARE(a.eraTulokset(), QStringLiteral("25 - "));
    QVERIFY(!a.env.app.lomake<frmIsoMaali>().isLoaded());
    a.paina(QStringLiteral("3"));
    QCOMPARE(a.enabledKeys(), QStringLiteral("0-21"));
    QCOMPARE(a.nappain(200)->isEnabled(), true);
    // A count above the goals that remain becomes the limit in the box at once.
    a.isoMaaliSeuraavaksi(QStringLiteral("30"), QStringLiteral("cmdOK"));
    a.paina(QStringLiteral("200"));
    QCOMPARE(a.isoMaaliRuutu, QStringLiteral("25"));
    QCOMPARE(a.eraTulokset(), QStringLiteral("25 - 3  (25 - "));
    QCOMPARE(a.env.bas.giKotiTulos[1], qint16(25));
    QCOMPARE(a.env.app.lomake<frmIsoMaali>().piMaalejaJaljella, qint16(0));
    QCOMPARE(a.enabledKeys(), QStringLiteral("0-3"));
    QCOMPARE(a.env.fakes.messages.shown().size(), 0);
}

// Typing 4 and then Backspace empties the box. OK on the empty box shows an information message,
// and the dialog stays open until Peruuta. With no count given, the position stays at 2 and the
// text at "25 - 3", but Lisää is disabled and the pad stays open.
void TestFrmNumeronSyotto::largeCountCancelAndEmptyOk()
{
    Ajo a;
    a.aloita();
    a.paina(QStringLiteral("100"));
    a.isoMaaliSeuraavaksi(QStringLiteral("25"), QStringLiteral("cmdOK"));
    a.paina(QStringLiteral("200,3"));
    QCOMPARE(a.lisaaKaytossa(), true);
    a.env.fakes.messages.expectOk(QStringLiteral("Anna maalimäärä tai sulje ikkuna painamalla 'Peruuta'"));
    // OK on an emptied box asks for a count and keeps the dialog open; Peruuta then gives none.
    QTimer::singleShot(0, [&a] {
        auto& d = a.env.app.lomake<frmIsoMaali>();
        auto* box = fixture::find<QLineEdit>(d, QStringLiteral("txtMaaliMaara"));
        QTest::keyClicks(box, QStringLiteral("4"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::mouseClick(fixture::find<QPushButton>(d, QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(d.isLoaded());
        QTest::mouseClick(fixture::find<QPushButton>(d, QStringLiteral("cmdPeruuta")), Qt::LeftButton);
    });
    a.paina(QStringLiteral("200"));
    QCOMPARE(a.env.fakes.messages.texts(),
             QStringList{QStringLiteral("Anna maalimäärä tai sulje ikkuna painamalla 'Peruuta'")});
    QCOMPARE(a.env.fakes.messages.shown()[0].icon, platform::Icon::Information);
    QCOMPARE(a.lisaa.piSijainti, qint16(2));
    QCOMPARE(a.eraTulokset(), QStringLiteral("25 - 3"));
    // The cancelled count takes back a result that was complete with its finals.
    QCOMPARE(a.lisaaKaytossa(), false);
    QVERIFY(a.pad.isLoaded());
}

// Letters typed into the box are dropped, so "4x2" reads "42". Closing the dialog from its close
// box records nothing: the count is 0, the position stays at 0 and the result text is empty.
void TestFrmNumeronSyotto::largeCountCloseBox()
{
    Ajo a;
    a.aloita();
    a.paina(QStringLiteral("100"));
    QTimer::singleShot(0, [&a] {
        auto& d = a.env.app.lomake<frmIsoMaali>();
        QCOMPARE(d.widget()->windowTitle(), QStringLiteral("Ottelun tulos"));
        QCOMPARE(fixture::find<QLabel>(d, QStringLiteral("lblOtsikko"))->text(), QStringLiteral("Anna maalimäärä"));
        QTest::keyClicks(fixture::find<QLineEdit>(d, QStringLiteral("txtMaaliMaara")), QStringLiteral("4x2"));
        QCOMPARE(fixture::find<QLineEdit>(d, QStringLiteral("txtMaaliMaara"))->text(), QStringLiteral("42"));
        d.widget()->close();
    });
    a.paina(QStringLiteral("200"));
    QVERIFY(!a.env.app.lomake<frmIsoMaali>().isLoaded());
    QCOMPARE(a.env.app.lomake<frmIsoMaali>().piMaalienLkm, qint16(0));
    QCOMPARE(a.lisaa.piSijainti, qint16(0));
    QCOMPARE(a.eraTulokset(), QString());
}

// Digits typed on a pad key press the key with that number, one digit at a time. "10" therefore
// gives home 1 and away 0, not ten. In the last row, 9 is above the 3 home goals that remain and
// is dropped, while 2 is pressed.
void TestFrmNumeronSyotto::typedKeys_data()
{
    QTest::addColumn<QString>("nappaimet");
    QTest::addColumn<QString>("kirjoita");
    QTest::addColumn<QString>("teksti");
    QTest::newRow("7 presses key 7") << ""
                                     << "7"
                                     << "7 - ";
    QTest::newRow("letters dropped") << ""
                                     << "ab7"
                                     << "7 - ";
    QTest::newRow("1 then 0 are two numbers") << ""
                                              << "10"
                                              << "1 - 0";
    QTest::newRow("a disabled key is not pressed") << "3,2"
                                                   << "92"
                                                   << "3 - 2  (2 - ";
}

void TestFrmNumeronSyotto::typedKeys()
{
    QFETCH(QString, nappaimet);
    QFETCH(QString, kirjoita);
    QFETCH(QString, teksti);
    Ajo a;
    a.aloita();
    a.paina(nappaimet);
    // The keystrokes go to key 0, which makes them reach the pad's own key handling.
    QTest::keyClicks(a.nappain(0), kirjoita);
    QCOMPARE(a.eraTulokset(), teksti);
}

void TestFrmNumeronSyotto::spaceAndEnterPressTheFocusedKey_data()
{
    QTest::addColumn<int>("nappain");
    QTest::addColumn<Qt::KeyboardModifiers>("muuntimet");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// A user without a mouse walks to a key with Tab and presses it; each press records one number.
void TestFrmNumeronSyotto::spaceAndEnterPressTheFocusedKey()
{
    QFETCH(int, nappain);
    QFETCH(Qt::KeyboardModifiers, muuntimet);
    Ajo a;
    a.aloita();
    a.nappain(3)->setFocus();
    QTest::keyClick(a.nappain(3), Qt::Key_Tab);
    QCOMPARE(a.pad.widget()->focusWidget(), a.nappain(4));
    QTest::keyClick(a.nappain(4), Qt::Key(nappain), muuntimet);
    QCOMPARE(a.eraTulokset(), QStringLiteral("4 - "));
    QCOMPARE(a.lisaa.piSijainti, qint16(1));
    QTest::keyClick(a.nappain(4), Qt::Key(nappain), muuntimet);
    QCOMPARE(a.eraTulokset(), QStringLiteral("4 - 4"));
    QCOMPARE(a.lisaa.piSijainti, qint16(2));
}

void TestFrmNumeronSyotto::enterOnLisaaOtteluSaves_data()
{
    QTest::addColumn<int>("nappain");
    QTest::addColumn<Qt::KeyboardModifiers>("muuntimet");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// A finished entry puts the focus on "Lisää ottelu", and Enter there saves the match.
void TestFrmNumeronSyotto::enterOnLisaaOtteluSaves()
{
    QFETCH(int, nappain);
    QFETCH(Qt::KeyboardModifiers, muuntimet);
    Ajo a;
    a.aloita();
    a.paina(QStringLiteral("3,2,1,0,0,1,2,1"));
    QWidget* kohdistus = a.lisaa.widget()->focusWidget();
    QCOMPARE(kohdistus, fixture::find<QWidget>(a.lisaa, QStringLiteral("cmdLisaa")));
    a.env.fakes.messages.expectOk(QStringLiteral("Ottelu tallennettu!"));
    QTest::keyClick(kohdistus, Qt::Key(nappain), muuntimet);
    QCOMPARE(a.env.fakes.messages.texts(), QStringList{QStringLiteral("Ottelu tallennettu!")});
    QCOMPARE(a.env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE Kotimaalit = 3 AND Vierasmaalit = 2")), 1);
    QCOMPARE(a.lisaaKaytossa(), false);
}

void TestFrmNumeronSyotto::menuKeysOfTheAddMatchWindowDropped()
{
    Ajo a;
    a.aloita();
    a.paina(QStringLiteral("3"));
    // The pad is made the active window before the keys are sent, so they arrive through the pad
    // and not through the add-match window.
    a.pad.widget()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(a.pad.widget()));
    a.nappain(4)->setFocus();
    // F6 is the add-match window's "Joukkueet"; from the pad it is a key like any other.
    QTest::keyClick(a.nappain(4), Qt::Key_F6);
    QTest::keyClick(a.nappain(4), Qt::Key_S, Qt::AltModifier);
    QTest::keyClick(a.nappain(4), Qt::Key_2);
    // Lets any window that F6 or Alt+S might have queued open, before the loaded windows are
    // listed. The list shows that only the two entry windows are loaded and that only the 2 was
    // recorded.
    fixture::settle();
    QStringList ladatut;
    for (const Lomake* l : a.env.app.ikkunat().ladatut())
        ladatut << l->luokka();
    QCOMPARE(ladatut, (QStringList{QStringLiteral("frmLisaaOttelu"), QStringLiteral("frmNumeronSyotto")}));
    QCOMPARE(a.eraTulokset(), QStringLiteral("3 - 2"));
}

// Every position is run twice: once with a click on "Sulje" and once with Escape. valitsimet and
// lisaa give whether the pickers and Lisää are enabled afterwards. The pickers unlock while no
// more than the home total is entered. Lisää stays enabled only when both totals are in and no
// period has been started.
void TestFrmNumeronSyotto::suljeAtEachPosition_data()
{
    QTest::addColumn<QString>("nappaimet");
    QTest::addColumn<Sulku>("sulje");
    QTest::addColumn<bool>("valitsimet");
    QTest::addColumn<bool>("lisaa");
    // A click on "Sulje", or Escape on a key that has the focus.
    const Sulku napilla = [](frmNumeronSyotto& pad) {
        QTest::mouseClick(fixture::find<QPushButton>(pad, QStringLiteral("cmdSulje")), Qt::LeftButton);
    };
    const Sulku escapella = [](frmNumeronSyotto& pad) {
        auto* nolla = fixture::find<QPushButton>(pad, QStringLiteral("cmdNumero_0"));
        nolla->setFocus();
        QTest::keyClick(nolla, Qt::Key_Escape);
    };
    for (const auto& [sulje, miten] : {std::pair{napilla, ""}, std::pair{escapella, ", Escape"}}) {
        QTest::addRow("nothing entered%s", miten) << "" << sulje << true << false;
        QTest::addRow("home total%s", miten) << "3" << sulje << true << false;
        // "10+" followed by 12 enters a home total of 12, which is still only the home total.
        QTest::addRow("two-digit home total%s", miten) << "100,12" << sulje << true << false;
        QTest::addRow("both totals%s", miten) << "3,2" << sulje << false << true;
        QTest::addRow("a period under way%s", miten) << "3,2,1,0" << sulje << false << false;
    }
}

// Whatever the position, the pad closes, the status returns to "Valmis." and the focus goes back
// to the start button.
void TestFrmNumeronSyotto::suljeAtEachPosition()
{
    QFETCH(QString, nappaimet);
    QFETCH(Sulku, sulje);
    QFETCH(bool, valitsimet);
    QFETCH(bool, lisaa);
    Ajo a;
    a.aloita();
    a.paina(nappaimet);
    sulje(a.pad);
    QVERIFY(!a.pad.isLoaded());
    QCOMPARE(a.valitsimet(), valitsimet);
    QCOMPARE(a.lisaaKaytossa(), lisaa);
    QCOMPARE(a.lisaa.tila(), QStringLiteral("Valmis."));
    QCOMPARE(a.lisaa.widget()->focusWidget(), fixture::find<QWidget>(a.lisaa, QStringLiteral("cmdAnnaLopputulos")));
}

// Closing the pad from its window's close box leaves the pickers locked and the status still
// asking for the away goals. It skips the steps that "Sulje" takes.
void TestFrmNumeronSyotto::closeBoxSkipsSuljeSteps()
{
    Ajo a;
    a.aloita();
    a.paina(QStringLiteral("3"));
    a.pad.widget()->close();
    QVERIFY(!a.pad.isLoaded());
    QCOMPARE(a.valitsimet(), false);
    QCOMPARE(a.lisaa.tila(), QStringLiteral("Anna vierasjoukkueen maalit."));
}

// The three queued answers serve only the first walk: the periods are 2 - 2 against 3 - 2, and the
// answers are No to overtime, Yes to the shootout and No to the counts, which sets the shootout
// flag. "10+" during a period is disabled, so the pad stays at 3100 twips. Only "10+" on the home
// total grows it. A restart resets the size, keys, text, boxes, scores and flag. The final walk
// matches its periods (2 = 1 + 0 + 1, 1 = 0 + 0 + 1), so it asks nothing and the box count stays
// at 3.
void TestFrmNumeronSyotto::restartWhileGrownPadOpen()
{
    Ajo a;
    a.env.fakes.messages.answerAll({Answer::No, Answer::Yes, Answer::No});
    a.aloita();
    a.paina(QStringLiteral("3,2,1,0,0,1,1,1"));
    QCOMPARE(a.lisaa.pbRankkarikisa, true);
    a.aloita();
    a.paina(QStringLiteral("3,2,100"));
    QCOMPARE(a.pad.widget()->height(), a.px(3100));
    a.aloita();
    a.paina(QStringLiteral("100"));
    QCOMPARE(a.pad.widget()->height(), a.px(4600));
    a.aloita();
    QCOMPARE(a.pad.widget()->height(), a.px(3100));
    QCOMPARE(a.shownKeys(), QStringLiteral("0-10"));
    QCOMPARE(a.nappain(200)->isVisible(), false);
    QCOMPARE(a.enabledKeys(), QStringLiteral("0-21"));
    QCOMPARE(a.nappain(100)->isEnabled(), true);
    QCOMPARE(a.eraTulokset(), QString());
    QCOMPARE(a.ruutu(0), QString());
    QCOMPARE(tulokset(a.env.bas.giKotiTulos), QStringLiteral("-1 -1 -1 -1 -1"));
    QCOMPARE(a.lisaa.pbRankkarikisa, false);
    a.paina(QStringLiteral("2,1,1,0,0,0,1,1"));
    QCOMPARE(a.lisaaKaytossa(), true);
    QCOMPARE(a.lisaa.pbRankkarikisa, false);
    QCOMPARE(a.env.fakes.messages.shown().size(), 3);
}

void TestFrmNumeronSyotto::closingAddMatchWindowClosesPad()
{
    Ajo a;
    a.aloita();
    a.paina(QStringLiteral("3"));
    // close() on the add-match window returns true, and it takes the open pad down with it.
    QVERIFY(a.lisaa.close());
    QVERIFY(!a.pad.isLoaded());
}

// While the match loader is reading, showing the add-match window and the pad leaves the loader as
// the active window.
void TestFrmNumeronSyotto::activationWhileReadingShowsProgress()
{
    Ajo a;
    a.aloita();
    auto& lataus = a.env.app.lomake<frmOtteluLataus>();
    lataus.load();
    QVERIFY(a.env.app.lukuKesken());
    a.lisaa.show();
    a.pad.show();
    QCOMPARE(a.env.app.ikkunat().aktiivinen(), &lataus);
    // The reading flag is cleared and the program is marked as closing before the loader is
    // closed, so the test ends with the loader closed.
    lataus.pbOtteluidenLukuKesken = false;
    a.env.app.gbOhjelmaSulkeutuu = true;
    lataus.close();
}

void TestFrmNumeronSyotto::padToldAsDialogAskingWhatStatusAsks_data()
{
    // Keys clicked after the start, "alku" a fresh start of the entry, "kirjoita n" a typed digit,
    // "sulje" the pad's "Sulje".
    QTest::addColumn<QString>("vaiheet");
    QTest::addColumn<QString>("kysymys");
    QTest::newRow("opened") << QString() << QStringLiteral("Anna kotijoukkueen maalit.");
    QTest::newRow("home total") << QStringLiteral("3") << QStringLiteral("Anna vierasjoukkueen maalit.");
    QTest::newRow("away total") << QStringLiteral("3,2") << QStringLiteral("Anna 1. Erän tulokset (koti).");
    QTest::newRow("1st period, home") << QStringLiteral("3,2,1") << QStringLiteral("Anna 1. Erän tulokset (vieras).");
    QTest::newRow("1st period, away") << QStringLiteral("3,2,1,0") << QStringLiteral("Anna 2. Erän tulokset (koti).");
    QTest::newRow("2nd period, home") << QStringLiteral("3,2,1,0,0")
                                      << QStringLiteral("Anna 2. Erän tulokset (vieras).");
    QTest::newRow("2nd period, away") << QStringLiteral("3,2,1,0,0,1")
                                      << QStringLiteral("Anna 3. Erän tulokset (koti).");
    QTest::newRow("3rd period, home") << QStringLiteral("3,2,1,0,0,1,2")
                                      << QStringLiteral("Anna 3. Erän tulokset (vieras).");
    QTest::newRow("typed digits") << QStringLiteral("kirjoita 4,kirjoita 1")
                                  << QStringLiteral("Anna 1. Erän tulokset (koti).");
    QTest::newRow("10+ asks the same") << QStringLiteral("3,100") << QStringLiteral("Anna vierasjoukkueen maalit.");
    QTest::newRow("started again") << QStringLiteral("3,2,1,alku") << QStringLiteral("Anna kotijoukkueen maalit.");
    QTest::newRow("opened again after Sulje")
        << QStringLiteral("3,2,sulje,alku") << QStringLiteral("Anna kotijoukkueen maalit.");
}

// A screen reader reads the pad as a dialog, and what it asks for as the dialog's description:
// the question of the status bar's first panel, at every step.
void TestFrmNumeronSyotto::padToldAsDialogAskingWhatStatusAsks()
{
    QFETCH(QString, vaiheet);
    QFETCH(QString, kysymys);
    Ajo a;
    a.aloita();
    for (const QString& v : vaiheet.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (v == QLatin1String("alku"))
            a.aloita();
        else if (v == QLatin1String("sulje"))
            QTest::mouseClick(fixture::find<QPushButton>(a.pad, QStringLiteral("cmdSulje")), Qt::LeftButton);
        else if (v.startsWith(QLatin1String("kirjoita ")))
            QTest::keyClicks(a.nappain(0), v.mid(9));
        else
            a.paina(v);
    }
    QVERIFY(a.pad.isLoaded());
    // The pad's accessible description must equal the status question, at every step of the table.
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(a.pad.widget());
    QCOMPARE(i->role(), QAccessible::Dialog);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Anna tulos"));
    QCOMPARE(i->text(QAccessible::Description), kysymys);
    QCOMPARE(a.lisaa.tila(), kysymys);
}

// ennen is clicked before "21+". "100" opens the dialog on the home total, and "3,100" opens it on
// the away total.
void TestFrmNumeronSyotto::largeCountDialogToldWhoseGoals_data()
{
    QTest::addColumn<QString>("ennen");
    QTest::addColumn<QString>("kysymys");
    QTest::addColumn<QString>("jalkeen");
    QTest::newRow("home total") << QStringLiteral("100") << QStringLiteral("Anna kotijoukkueen maalit.")
                                << QStringLiteral("Anna vierasjoukkueen maalit.");
    QTest::newRow("away total") << QStringLiteral("3,100") << QStringLiteral("Anna vierasjoukkueen maalit.")
                                << QStringLiteral("Anna 1. Erän tulokset (koti).");
}

// The large-goal dialog's heading says only "Anna maalimäärä": a screen reader hears whose goals
// it asks for in its description, and the pad's next question after it.
void TestFrmNumeronSyotto::largeCountDialogToldWhoseGoals()
{
    QFETCH(QString, ennen);
    QFETCH(QString, kysymys);
    QFETCH(QString, jalkeen);
    Ajo a;
    a.aloita();
    a.paina(ennen);
    QString kuvaus, otsikko;
    // [&] capture is safe here because paina("200") returns only after the lambda has run inside
    // the dialog. The captured values are compared once the dialog has closed.
    QTimer::singleShot(0, [&] {
        auto& d = a.env.app.lomake<frmIsoMaali>();
        QVERIFY(d.isLoaded());
        kuvaus = QAccessible::queryAccessibleInterface(d.widget())->text(QAccessible::Description);
        otsikko = fixture::find<QLabel>(d, QStringLiteral("lblOtsikko"))->text();
        QTest::keyClicks(fixture::find<QLineEdit>(d, QStringLiteral("txtMaaliMaara")), QStringLiteral("25"));
        QTest::mouseClick(fixture::find<QPushButton>(d, QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    a.paina(QStringLiteral("200"));
    QCOMPARE(kuvaus, kysymys);
    QCOMPARE(otsikko, QStringLiteral("Anna maalimäärä"));
    // After the count is given, the pad's description and the status bar have both moved on to the
    // next question.
    QCOMPARE(QAccessible::queryAccessibleInterface(a.pad.widget())->text(QAccessible::Description), jalkeen);
    QCOMPARE(a.lisaa.tila(), jalkeen);
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmNumeronSyotto)
#include "tst_frmNumeronSyotto.moc"
