/*
 * Drives the team edit window through opening, checking, saving, moving to neighbouring teams,
 * deleting, renaming, and its logo and home page button. Windows are opened with AvaaUusiJoukkue
 * and AvaaJoukkueenMuutos, and the newest one is taken from the application's window list. Text is
 * typed into the numbered boxes key by key, so the window sees each change. Answers for message
 * boxes are queued on env.fakes.messages before the action that asks. The test then reads the
 * recorded boxes, the stored columns and the window title, where a leading '*' marks unsaved
 * edits.
 */
#include "leagues_teams/frmJoukkueTiedot.h"
#include "leagues_teams/frmJoukkueTietojenMuutos.h"
#include "leagues_teams/frmVaihdaNimi.h"

#include "platform/Twips.h"
#include "platform/ui/FittedButton.h"
#include "support/LayoutCheck.h"
#include "support/UiFixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

// Registering Answer lets it travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(platform::Answer)

namespace {

// The unsaved-changes question: both moving to a neighbour and closing show it first.
const QString kHuom = QStringLiteral("Et ole tallettanut tekemiäsi muutoksia!\r\nHaluatko tallettaa muutokset");

// The newest edit window, or null when none exists; every caller dereferences it right after
// opening one.
frmJoukkueTietojenMuutos* viimeisin(Sovellus& app)
{
    const auto l = app.lomakkeet<frmJoukkueTietojenMuutos>();
    return l.isEmpty() ? nullptr : l.last();
}

// Counts only loaded windows, so closed ones that are still in the list are not counted.
int avoimia(Sovellus& app)
{
    int n = 0;
    for (auto* f : app.lomakkeet<frmJoukkueTietojenMuutos>())
        n += f->isLoaded() ? 1 : 0;
    return n;
}

// Going by the checks, the toolbar actions are 1 close, 3 save, 4 previous team, 5 next team and 6
// delete. Action 2 is off for an unsaved new team.
QAction* nappi(Lomake& f, int n)
{
    return f.widget()->findChild<QAction*>(QStringLiteral("tbr_%1").arg(n));
}
QAction* valikko(Lomake& f, const char* nimi)
{
    return f.widget()->findChild<QAction*>(QString::fromLatin1(nimi));
}
QLineEdit* laatikko(Lomake& f, int i)
{
    return fixture::find<QLineEdit>(f, QStringLiteral("textbox_%1").arg(i));
}

// Typed key by key; letters outside ASCII go as key events that carry their text.
void nappaile(QWidget* w, const QString& teksti)
{
    // ASCII goes as a plain key click. Any other character goes as a click of Key_unknown that
    // carries the character as its text, because keyClick takes only a char.
    for (const QChar c : teksti) {
        if (c.unicode() < 128)
            QTest::keyClick(w, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void kirjoita(Lomake& f, int i, const QString& teksti)
{
    // Clearing first makes the typed text replace the old one; an empty teksti just leaves the box
    // empty.
    laatikko(f, i)->clear();
    nappaile(laatikko(f, i), teksti);
}

// In this window the league combo box is named cboLiiganNimi.
void valitseLiiga(Lomake& f, const QString& nimi)
{
    auto* c = fixture::find<QComboBox>(f, QStringLiteral("cboLiiganNimi"));
    fixture::pick(c, c->findText(nimi));
}

QString otsikko(Lomake& f)
{
    return f.widget()->windowTitle();
}

// A team with what the checks ask for.
qint16 joukkue(fixture::Environment& env, qint16 liiga, const QString& nimi,
               const QString& kaupunki = QStringLiteral("Pori"))
{
    // A town and the year 1967 are filled in, so that saving these teams passes the town and year
    // checks.
    const qint16 id = env.addTeam(liiga, nimi);
    env.db().execute(QStringLiteral("UPDATE Joukkueet SET Kaupunki = ?, PerustamisVuosi = 1967 WHERE Joukkue_Id = ?"),
                     {kaupunki, id});
    return id;
}

// Reads one named column of the team. It returns "<no row>" once the team is gone and "<Null>" for
// SQL NULL, so neither can be mistaken for stored text.
QString tallennettu(fixture::Environment& env, const char* sarake, qint16 id)
{
    const auto rs = env.db().query(
        QStringLiteral("SELECT %1 FROM Joukkueet WHERE Joukkue_Id = ?").arg(QLatin1String(sarake)), {id});
    if (rs.rows.isEmpty())
        return QStringLiteral("<no row>");
    const QVariant v = rs.rows.first().value(0);
    return v.isNull() ? QStringLiteral("<Null>") : v.toString();
}

} // namespace

// Each slot builds its own AppEnvironment; the _data slots feed rows by name through QFETCH.
class TestFrmJoukkueTietojenMuutos : public QObject {
    Q_OBJECT
private slots:
    void headingOfALongNameBreaksWithinTheFrame_data();
    void headingOfALongNameBreaksWithinTheFrame();
    void headingOfAnyLengthKeepsOffTheControls_data();
    void headingOfAnyLengthKeepsOffTheControls();
    void newTeamChecksInOrder_data();
    void newTeamChecksInOrder();
    void newTeamIsStoredWithItsStatisticsRow();
    void teamIsShownAndSavedAsStored();
    void wholeNumberBoxesTakeOnlyDigits();
    void neighbourButtons();
    void moveWithUnsavedChanges_data();
    void moveWithUnsavedChanges();
    void closingWithUnsavedChanges_data();
    void closingWithUnsavedChanges();
    void programClosingAsksNothing();
    void deleteShowsNeighbourOrCloses_data();
    void deleteShowsNeighbourOrCloses();
    void cancelledDeleteKeepsEdits_data();
    void cancelledDeleteKeepsEdits();
    void failedWriteShowsTheDatabaseText();
    void leagueGoneAtSave();
    void oneWindowPerTeam();
    void deletedTeamIsReported();
    void homePageOpensThroughTheShell_data();
    void homePageOpensThroughTheShell();
    void longHomePageCaptionReadsFromItsStart();
    void logoArea();
    void chooseAndRestoreLogo();
    void rename_data();
    void rename();
    void renameByEnter_data();
    void renameByEnter();
    void renameRefusedWithUnsavedChanges();
};

// Each row fails exactly one check, and the fields checked before it are filled. In "nothing but
// an arena" everything is blank, and the league check, which comes first, wins. Duplicates are
// compared after trimming and without regard to case, so "KÄRPÄT" and "  kärpät " both match
// "Kärpät", and "o'neil" matches "O'Neil", apostrophe included.
void TestFrmJoukkueTietojenMuutos::newTeamChecksInOrder_data()
{
    QTest::addColumn<QString>("league");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("town");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("title");
    QTest::newRow("nothing but an arena") << ""
                                          << ""
                                          << ""
                                          << ""
                                          << "Sinun on valittava liiga, jossa uusi joukkue pelaa."
                                          << "Liiga puuttuu";
    QTest::newRow("no league") << ""
                               << "Uusi"
                               << "Pori"
                               << "1967"
                               << "Sinun on valittava liiga, jossa uusi joukkue pelaa."
                               << "Liiga puuttuu";
    QTest::newRow("name of blanks") << "SM-liiga"
                                    << "   "
                                    << ""
                                    << ""
                                    << "Anna joukkueen nimi."
                                    << "Joukkueen nimi puuttuu.";
    QTest::newRow("no town") << "SM-liiga"
                             << "Uusi"
                             << ""
                             << ""
                             << "Anna liigan kotikaupunki."
                             << "Kotikaupunki puuttuu.";
    QTest::newRow("town of blanks") << "SM-liiga"
                                    << "Uusi"
                                    << "  "
                                    << "1967"
                                    << "Anna liigan kotikaupunki."
                                    << "Kotikaupunki puuttuu.";
    QTest::newRow("no year") << "SM-liiga"
                             << "Uusi"
                             << "Pori"
                             << ""
                             << "Anna liigan perustamisvuosi."
                             << "Perustamisvuosi puuttuu.";
    QTest::newRow("same name in capitals") << "SM-liiga"
                                           << "KÄRPÄT"
                                           << "Oulu"
                                           << "1946"
                                           << "Samassa liigassa ei voi olla kahta samannimistä joukkuetta."
                                           << "Joukkue on jo olemassa.";
    QTest::newRow("same name with blanks around") << "SM-liiga"
                                                  << "  kärpät "
                                                  << "Oulu"
                                                  << "1946"
                                                  << "Samassa liigassa ei voi olla kahta samannimistä joukkuetta."
                                                  << "Joukkue on jo olemassa.";
    QTest::newRow("apostrophe names") << "SM-liiga"
                                      << "o'neil"
                                      << "Oulu"
                                      << "1946"
                                      << "Samassa liigassa ei voi olla kahta samannimistä joukkuetta."
                                      << "Joukkue on jo olemassa.";
}

void TestFrmJoukkueTietojenMuutos::newTeamChecksInOrder()
{
    QFETCH(QString, league);
    QFETCH(QString, name);
    QFETCH(QString, town);
    QFETCH(QString, year);
    QFETCH(QString, message);
    QFETCH(QString, title);
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    env.addLeague(QStringLiteral("Mestis"));
    // Two teams are already there. The counts below find one Joukkueet row and one Tiedot row for
    // each.
    joukkue(env, l, QStringLiteral("Kärpät"));
    joukkue(env, l, QStringLiteral("O'Neil"));
    AvaaUusiJoukkue(env.app);
    auto& f = *viimeisin(env.app);
    QCOMPARE(otsikko(f), QStringLiteral("[Uusi]"));
    if (!league.isEmpty())
        valitseLiiga(f, league);
    // Box 3 is filled first in every row, so no row leaves the window untouched.
    kirjoita(f, 3, QStringLiteral("Halli"));
    kirjoita(f, 0, name);
    kirjoita(f, 1, town);
    kirjoita(f, 2, year);
    // Typing marks the title with "*" before the save.
    QCOMPARE(otsikko(f), QStringLiteral("*[Uusi]"));
    env.fakes.messages.expectOk(message);
    nappi(f, 3)->trigger();

    // Exactly one box with no icon, nothing written, and the title still marked.
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    QCOMPARE(env.fakes.messages.shown()[0].text, message);
    QCOMPARE(env.fakes.messages.shown()[0].title, title);
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::None);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet")), 2);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot")), 2);
    QCOMPARE(otsikko(f), QStringLiteral("*[Uusi]"));
}

void TestFrmJoukkueTietojenMuutos::newTeamIsStoredWithItsStatisticsRow()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Mestis"));
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    joukkue(env, l, QStringLiteral("Kärpät"));
    AvaaUusiJoukkue(env.app);
    auto& f = *viimeisin(env.app);
    // In a new team's window actions 2, 4, 5 and 6 are off.
    for (int n : {2, 4, 5, 6})
        QCOMPARE(nappi(f, n)->isEnabled(), false);
    valitseLiiga(f, QStringLiteral("SM-liiga"));
    // The blanks around the name are trimmed at save, so it is stored, and found, as "O'Brien".
    kirjoita(f, 0, QStringLiteral("  O'Brien  "));
    kirjoita(f, 1, QStringLiteral("Pori"));
    kirjoita(f, 2, QStringLiteral("1967"));
    nappi(f, 3)->trigger();

    QCOMPARE(env.fakes.messages.shown().size(), 0);
    const qint16 id = env.bas.HaeJoukkueId(QStringLiteral("O'Brien"), l);
    QVERIFY(id > 0);
    QCOMPARE(f.piJoukkue_Id, id);
    QCOMPARE(f.piJoukkuelista_Id, l);
    QCOMPARE(tallennettu(env, "Joukkue", id), QStringLiteral("O'Brien"));
    // A capacity left empty is stored as 0 and shown as "0".
    QCOMPARE(tallennettu(env, "Kapasiteetti", id), QStringLiteral("0"));
    QCOMPARE(tallennettu(env, "PerustamisVuosi", id), QStringLiteral("1967"));
    // Saving a new team also adds its one statistics row to Tiedot.
    QCOMPARE(
        env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"), {l, id}),
        1);
    QCOMPARE(laatikko(f, 4)->text(), QStringLiteral("0"));
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (O'Brien)"));
    QCOMPARE(f.tila(), QStringLiteral("Tallennettu."));
    QCOMPARE(nappi(f, 3)->isEnabled(), false);
    QCOMPARE(nappi(f, 2)->isEnabled(), true);
    QCOMPARE(nappi(f, 6)->isEnabled(), true);
    // The previous neighbour's caption is padded to ten characters, "Kärpät" plus four blanks.
    // Next is off because O'Brien sorts last.
    QCOMPARE(nappi(f, 4)->text(), QStringLiteral("Kärpät    "));
    QCOMPARE(nappi(f, 5)->isEnabled(), false);
    // Once saved, the name box turns read-only and the league is fixed.
    QCOMPARE(laatikko(f, 0)->isReadOnly(), true);
    QCOMPARE(fixture::find<QComboBox>(f, QStringLiteral("cboLiiganNimi"))->isEnabled(), false);
    // The list window is flagged to read its table again.
    QCOMPARE(env.app.lomake<frmJoukkueTiedot>().pbLueTauluUudelleen, true);
}

void TestFrmJoukkueTietojenMuutos::teamIsShownAndSavedAsStored()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 id = env.addTeam(l, QStringLiteral("Ilves"));
    // The year and the coach are NULL; the capacity and the web address are set.
    env.db().execute(
        QStringLiteral("UPDATE Joukkueet SET Kaupunki = 'Tampere', PerustamisVuosi = NULL, Kapasiteetti = 12500, "
                       "Valmentaja = NULL, www = 'www.ilves.com' WHERE Joukkue_Id = ?"),
        {id});
    AvaaJoukkueenMuutos(env.app, id, l);
    auto& f = *viimeisin(env.app);
    QCOMPARE(laatikko(f, 0)->text(), QStringLiteral("Ilves"));
    QCOMPARE(laatikko(f, 2)->text(), QStringLiteral("-"));
    // 12500 shows as "12 500", and the NULL coach in box 5 shows as "-".
    QCOMPARE(laatikko(f, 4)->text(), QStringLiteral("12 500"));
    QCOMPARE(laatikko(f, 5)->text(), QStringLiteral("-"));
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (Ilves)"));
    QCOMPARE(fixture::find<QPushButton>(f, QStringLiteral("cmdSiirry"))->text(),
             QStringLiteral("Siirry Ilves:n kotisivulle"));
    QCOMPARE(fixture::find<QPushButton>(f, QStringLiteral("cmdSiirry"))->toolTip(),
             QStringLiteral("Siirry Ilves:n kotisivulle"));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblOtsikko"))->text(), QStringLiteral("Ilves"));
    auto* cbo = fixture::find<QComboBox>(f, QStringLiteral("cboLiiganNimi"));
    QCOMPARE(cbo->currentText(), QStringLiteral("SM-liiga"));
    QCOMPARE(cbo->isEnabled(), false);
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    // Nothing has changed yet, so save is off.
    QCOMPARE(nappi(f, 3)->isEnabled(), false);

    // Box 7 holds the phone number, which goes to Puh.
    kirjoita(f, 7, QStringLiteral("03 123 4567"));
    QCOMPARE(otsikko(f), QStringLiteral("*Tietojen muutos (Ilves)"));
    nappi(f, 3)->trigger();

    QCOMPARE(env.fakes.messages.shown().size(), 0);
    QCOMPARE(tallennettu(env, "Puh", id), QStringLiteral("03 123 4567"));
    // The capacity is written back without its grouping blank and the year stays NULL, while the
    // coach's "-" is stored as the text "-".
    QCOMPARE(tallennettu(env, "Kapasiteetti", id), QStringLiteral("12500"));
    QCOMPARE(tallennettu(env, "PerustamisVuosi", id), QStringLiteral("<Null>"));
    QCOMPARE(tallennettu(env, "Valmentaja", id), QStringLiteral("-"));
    QCOMPARE(tallennettu(env, "www", id), QStringLiteral("www.ilves.com"));
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (Ilves)"));
    QCOMPARE(f.tila(), QStringLiteral("Tallennettu."));
}

void TestFrmJoukkueTietojenMuutos::wholeNumberBoxesTakeOnlyDigits()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("SM-liiga"));
    AvaaUusiJoukkue(env.app);
    auto& f = *viimeisin(env.app);
    // Non-digits are dropped as they are typed: "19a.6 5" becomes "1965".
    QTest::keyClicks(laatikko(f, 2), QStringLiteral("19a.6 5"));
    QCOMPARE(laatikko(f, 2)->text(), QStringLiteral("1965"));
    // "8,2x00" becomes "8200", and the Backspace then leaves "820".
    QTest::keyClicks(laatikko(f, 4), QStringLiteral("8,2x00"));
    QTest::keyClick(laatikko(f, 4), Qt::Key_Backspace);
    QCOMPARE(laatikko(f, 4)->text(), QStringLiteral("820"));
    // The town box takes any text.
    QTest::keyClicks(laatikko(f, 1), QStringLiteral("St. Louis"));
    QCOMPARE(laatikko(f, 1)->text(), QStringLiteral("St. Louis"));
}

void TestFrmJoukkueTietojenMuutos::neighbourButtons()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    // Added in another order, the teams sort by name as Blues, HPK, Kiekko-Espoo.
    joukkue(env, l, QStringLiteral("Kiekko-Espoo"));
    const qint16 hpk = joukkue(env, l, QStringLiteral("HPK"));
    joukkue(env, l, QStringLiteral("Blues"));
    AvaaJoukkueenMuutos(env.app, hpk, l);
    auto& f = *viimeisin(env.app);
    // Captions are padded to ten characters: "Blues" plus five blanks. "Kiekko-Espoo", with 12, is
    // neither padded nor cut.
    QCOMPARE(nappi(f, 4)->text(), QStringLiteral("Blues     "));
    QCOMPARE(nappi(f, 4)->iconText(), QStringLiteral("Blues     "));
    QCOMPARE(nappi(f, 4)->toolTip(), QStringLiteral("Avaa edellisen joukkueen (Blues) tiedot"));
    QCOMPARE(nappi(f, 5)->text(), QStringLiteral("Kiekko-Espoo"));
    QCOMPARE(nappi(f, 5)->toolTip(), QStringLiteral("Avaa seuraavan joukkueen (Kiekko-Espoo) tiedot"));

    // With no edits, moving asks nothing. On the last team next turns off with an empty caption,
    // and previous shows "HPK" plus seven blanks.
    nappi(f, 5)->trigger();
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (Kiekko-Espoo)"));
    QCOMPARE(nappi(f, 5)->isEnabled(), false);
    QCOMPARE(nappi(f, 5)->text(), QString());
    QCOMPARE(nappi(f, 4)->text(), QStringLiteral("HPK       "));
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

void TestFrmJoukkueTietojenMuutos::moveWithUnsavedChanges_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("town");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("refusals"); // the OK boxes after the question
    QTest::newRow("No moves and drops the edits") << Answer::No << "Lahti"
                                                  << "Tietojen muutos (Blues)"
                                                  << "Hämeenlinna" << QStringList{};
    QTest::newRow("Yes saves and moves") << Answer::Yes << "Lahti"
                                         << "Tietojen muutos (Blues)"
                                         << "Lahti" << QStringList{};
    // Yes tries to save. The empty town fails its check, so the window stays on HPK, still marked,
    // and nothing is stored.
    QTest::newRow("Yes with a failing check stays") << Answer::Yes << ""
                                                    << "*Tietojen muutos (HPK)"
                                                    << "Hämeenlinna" << QStringList{"Anna liigan kotikaupunki."};
}

void TestFrmJoukkueTietojenMuutos::moveWithUnsavedChanges()
{
    QFETCH(Answer, answer);
    QFETCH(QString, town);
    QFETCH(QString, caption);
    QFETCH(QString, stored);
    QFETCH(QStringList, refusals);
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    joukkue(env, l, QStringLiteral("Blues"), QStringLiteral("Espoo"));
    const qint16 hpk = joukkue(env, l, QStringLiteral("HPK"), QStringLiteral("Hämeenlinna"));
    AvaaJoukkueenMuutos(env.app, hpk, l);
    auto& f = *viimeisin(env.app);
    kirjoita(f, 1, town);
    // The answer to the question is queued first, then the OK boxes of any check that refuses
    // after it.
    env.fakes.messages.answer(answer);
    for (const QString& r : refusals)
        env.fakes.messages.expectOk(r);
    // Action 4 moves to the previous team, Blues, and asks about the edits first.
    nappi(f, 4)->trigger();

    // Moving offers only Yes and No, with the Warning icon.
    QCOMPARE(env.fakes.messages.shown()[0].text, kHuom);
    QCOMPARE(env.fakes.messages.shown()[0].title, QStringLiteral("Huom!"));
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Warning);
    QCOMPARE(env.fakes.messages.shown()[0].buttons, Buttons::YesNo);
    QCOMPARE(otsikko(f), caption);
    QCOMPARE(tallennettu(env, "Kaupunki", hpk), stored);
}

void TestFrmJoukkueTietojenMuutos::closingWithUnsavedChanges_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("town");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("refusals"); // the OK boxes after the question
    QTest::newRow("Yes saves and closes") << Answer::Yes << "Lahti" << false << "Lahti" << QStringList{};
    QTest::newRow("Yes with a failing check stays open")
        << Answer::Yes << "" << true << "Hämeenlinna" << QStringList{"Anna liigan kotikaupunki."};
    QTest::newRow("No closes without storing") << Answer::No << "Lahti" << false << "Hämeenlinna" << QStringList{};
    QTest::newRow("Cancel stays open") << Answer::Cancel << "Lahti" << true << "Hämeenlinna" << QStringList{};
}

void TestFrmJoukkueTietojenMuutos::closingWithUnsavedChanges()
{
    QFETCH(Answer, answer);
    QFETCH(QString, town);
    QFETCH(bool, open);
    QFETCH(QString, stored);
    QFETCH(QStringList, refusals);
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 hpk = joukkue(env, l, QStringLiteral("HPK"), QStringLiteral("Hämeenlinna"));
    AvaaJoukkueenMuutos(env.app, hpk, l);
    auto& f = *viimeisin(env.app);
    kirjoita(f, 1, town);
    env.fakes.messages.answer(answer);
    for (const QString& r : refusals)
        env.fakes.messages.expectOk(r);
    nappi(f, 1)->trigger();
    // Letting events settle lets a close finish before isLoaded is read.
    fixture::settle();

    QCOMPARE(env.fakes.messages.shown()[0].text, kHuom);
    // Closing also offers Cancel, which keeps the window open with its edits.
    QCOMPARE(env.fakes.messages.shown()[0].buttons, Buttons::YesNoCancel);
    QCOMPARE(f.isLoaded(), open);
    QCOMPARE(tallennettu(env, "Kaupunki", hpk), stored);
}

void TestFrmJoukkueTietojenMuutos::programClosingAsksNothing()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 hpk = joukkue(env, l, QStringLiteral("HPK"), QStringLiteral("Hämeenlinna"));
    AvaaJoukkueenMuutos(env.app, hpk, l);
    auto& f = *viimeisin(env.app);
    kirjoita(f, 1, QStringLiteral("Lahti"));
    // While the program is closing, close() returns true without a question and drops the edits.
    env.app.gbOhjelmaSulkeutuu = true;
    QVERIFY(f.close());
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    QCOMPARE(tallennettu(env, "Kaupunki", hpk), QStringLiteral("Hämeenlinna"));
}

void TestFrmJoukkueTietojenMuutos::deleteShowsNeighbourOrCloses_data()
{
    QTest::addColumn<QStringList>("teams");
    QTest::addColumn<QString>("deleted");
    QTest::addColumn<QString>("shown"); // "" = the window closed
    // Deleting HPK shows Lukko, the next team. Deleting the last team, Lukko, shows the previous
    // one, HPK. Deleting a league's only team closes the window.
    QTest::newRow("the next team") << QStringList{"Blues", "HPK", "Lukko"} << "HPK"
                                   << "Lukko";
    QTest::newRow("the previous when last") << QStringList{"Blues", "HPK", "Lukko"} << "Lukko"
                                            << "HPK";
    QTest::newRow("the only team closes") << QStringList{"HPK"} << "HPK"
                                          << "";
}

void TestFrmJoukkueTietojenMuutos::deleteShowsNeighbourOrCloses()
{
    QFETCH(QStringList, teams);
    QFETCH(QString, deleted);
    QFETCH(QString, shown);
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    qint16 id = 0;
    for (const QString& t : teams) {
        const qint16 i = joukkue(env, l, t);
        if (t == deleted)
            id = i;
    }
    AvaaJoukkueenMuutos(env.app, id, l);
    auto& f = *viimeisin(env.app);
    // Yes to both delete questions, in the order they come.
    env.fakes.messages.answerAll({Answer::Yes, Answer::Yes});
    nappi(f, 6)->trigger();

    QCOMPARE(env.fakes.messages.shown().size(), 2);
    QCOMPARE(env.fakes.messages.shown()[0].title, QStringLiteral("Joukkueen poisto liigasta"));
    QCOMPARE(env.fakes.messages.shown()[0].text,
             QStringLiteral("Olet poistamassa joukkuetta '") + deleted +
                 QStringLiteral(
                     "'.\r\n\r\nJoukkueen poistaminen liigasta poistaa myös kaikki \r\njoukkueen pelaamat ottelut ja "
                     "joukkueen tilastotiedot.\r\n\r\nHaluatko varmasti poistaa?\r\n"));
    QCOMPARE(env.fakes.messages.shown()[0].buttons, Buttons::YesNo);
    QCOMPARE(env.fakes.messages.shown()[1].title, QStringLiteral("Joukkueen tuhoaminen"));
    QCOMPARE(env.fakes.messages.shown()[1].text, QStringLiteral("Oletko aivan varma?"));
    // Both the team row and its Tiedot row are gone, and the list is flagged to read again.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkue_Id = ?"), {id}), 0);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot WHERE Joukkue_Id = ?"), {id}), 0);
    QCOMPARE(env.app.lomake<frmJoukkueTiedot>().pbLueTauluUudelleen, true);
    QCOMPARE(f.isLoaded(), !shown.isEmpty());
    QCOMPARE(f.isLoaded() ? otsikko(f) : QString(),
             shown.isEmpty() ? QString() : QStringLiteral("Tietojen muutos (%1)").arg(shown));
    // A neighbour that is shown has status "Valmis."; a closed window compares as empty strings.
    QCOMPARE(f.isLoaded() ? f.tila() : QString(), shown.isEmpty() ? QString() : QStringLiteral("Valmis."));
}

void TestFrmJoukkueTietojenMuutos::cancelledDeleteKeepsEdits_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QStringList>("questions");
    const QString ensimmainen = QStringLiteral(
        "Olet poistamassa joukkuetta 'HPK'.\r\n\r\nJoukkueen poistaminen liigasta poistaa myös kaikki \r\njoukkueen "
        "pelaamat ottelut ja joukkueen tilastotiedot.\r\n\r\nHaluatko varmasti poistaa?\r\n");
    // The delete is turned down at the first question, or at the second.
    QTest::newRow("No at the first question") << QList<Answer>{Answer::No} << QStringList{ensimmainen};
    QTest::newRow("No at the second question")
        << QList<Answer>{Answer::Yes, Answer::No} << QStringList{ensimmainen, QStringLiteral("Oletko aivan varma?")};
}

void TestFrmJoukkueTietojenMuutos::cancelledDeleteKeepsEdits()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, questions);
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 hpk = joukkue(env, l, QStringLiteral("HPK"), QStringLiteral("Hämeenlinna"));
    AvaaJoukkueenMuutos(env.app, hpk, l);
    auto& f = *viimeisin(env.app);
    kirjoita(f, 1, QStringLiteral("Lahti"));
    // Answers are used in the order they were queued.
    for (Answer a : answers)
        env.fakes.messages.answer(a);
    nappi(f, 6)->trigger();
    // A turned-down delete keeps the edited town, the '*' title and save on.
    QCOMPARE(f.tila(), QStringLiteral("Joukkueen poisto peruutettu."));
    QCOMPARE(otsikko(f), QStringLiteral("*Tietojen muutos (HPK)"));
    QCOMPARE(nappi(f, 3)->isEnabled(), true);
    QCOMPARE(laatikko(f, 1)->text(), QStringLiteral("Lahti"));
    QCOMPARE(env.fakes.messages.texts(), questions);

    // The close still asks about the edits.
    env.fakes.messages.clear();
    env.fakes.messages.answer(Answer::Cancel);
    nappi(f, 1)->trigger();
    QCOMPARE(env.fakes.messages.texts(), QStringList{kHuom});
    QCOMPARE(f.isLoaded(), true);
    // The team is still stored.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkue_Id = ?"), {hpk}), 1);
}

void TestFrmJoukkueTietojenMuutos::failedWriteShowsTheDatabaseText()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 hpk = joukkue(env, l, QStringLiteral("HPK"));
    AvaaJoukkueenMuutos(env.app, hpk, l);
    auto& f = *viimeisin(env.app);
    kirjoita(f, 1, QStringLiteral("Lahti"));
    // The row is deleted while the window is open, so the save finds no team to write.
    env.db().execute(QStringLiteral("DELETE FROM Joukkueet WHERE Joukkue_Id = ?"), {hpk});
    env.fakes.messages.expectOk(QStringLiteral("Virhe: Joukkuetta ei löytynyt tunnuksensa perusteella."));
    nappi(f, 3)->trigger();

    QCOMPARE(env.fakes.messages.shown().size(), 1);
    // The database's text shows in a Critical box with an empty title. The window stays marked and
    // the edits stay in the boxes.
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Critical);
    QCOMPARE(env.fakes.messages.shown()[0].text,
             QStringLiteral("Virhe: Joukkuetta ei löytynyt tunnuksensa perusteella."));
    QCOMPARE(env.fakes.messages.shown()[0].title, QString());
    QVERIFY(f.tila() != QStringLiteral("Tallennettu."));
    QCOMPARE(otsikko(f), QStringLiteral("*Tietojen muutos (HPK)"));
    QCOMPARE(laatikko(f, 1)->text(), QStringLiteral("Lahti"));
}

void TestFrmJoukkueTietojenMuutos::leagueGoneAtSave()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    AvaaUusiJoukkue(env.app);
    auto& f = *viimeisin(env.app);
    valitseLiiga(f, QStringLiteral("SM-liiga"));
    kirjoita(f, 0, QStringLiteral("Uusi"));
    kirjoita(f, 1, QStringLiteral("Pori"));
    kirjoita(f, 2, QStringLiteral("2000"));
    // The chosen league's name is changed in the table, so at save time no league by that name is
    // found.
    env.db().execute(QStringLiteral("UPDATE Liigat SET LiiganNimi = 'Liiga' WHERE Joukkuelista_Id = ?"), {l});
    env.fakes.messages.expectOk(QStringLiteral("Liiga joukkueineen on poistettu"));
    nappi(f, 3)->trigger();
    fixture::settle();

    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Liiga joukkueineen on poistettu")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Information);
    // The window closes with an Information box, and no team is written.
    QCOMPARE(f.isLoaded(), false);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet")), 0);
}

void TestFrmJoukkueTietojenMuutos::oneWindowPerTeam()
{
    fixture::AppEnvironment env;
    const qint16 l1 = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 l2 = env.addLeague(QStringLiteral("Mestis"));
    const qint16 a = joukkue(env, l1, QStringLiteral("Kärpät"));
    const qint16 b = joukkue(env, l2, QStringLiteral("Kärpät"));
    AvaaJoukkueenMuutos(env.app, a, l1);
    auto& f = *viimeisin(env.app);
    kirjoita(f, 1, QStringLiteral("Oulu"));
    // Opening the same team again keeps its one window with its unsaved edits.
    AvaaJoukkueenMuutos(env.app, a, l1);
    QCOMPARE(avoimia(env.app), 1);
    QCOMPARE(otsikko(f), QStringLiteral("*Tietojen muutos (Kärpät)"));
    // A team of the same name in another league gets a window of its own.
    AvaaJoukkueenMuutos(env.app, b, l2);
    QCOMPARE(avoimia(env.app), 2);
    // Each call for a new team opens its own window: 2 + 2 = 4.
    AvaaUusiJoukkue(env.app);
    AvaaUusiJoukkue(env.app);
    QCOMPARE(avoimia(env.app), 4);
}

void TestFrmJoukkueTietojenMuutos::deletedTeamIsReported()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 a = joukkue(env, l, QStringLiteral("Kärpät"));
    // The list is shown first, so that its closing can be checked.
    env.app.lomake<frmJoukkueTiedot>().show();
    env.db().execute(QStringLiteral("DELETE FROM Joukkueet WHERE Joukkue_Id = ?"), {a});
    env.fakes.messages.expectOk(QStringLiteral("Kyseinen joukkue/liiga on poistettu."));
    AvaaJoukkueenMuutos(env.app, a, l);
    fixture::settle();
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Kyseinen joukkue/liiga on poistettu.")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Information);
    QCOMPARE(avoimia(env.app), 0);
    // Opening a deleted team reports it, opens no edit window, and closes the list as well.
    QCOMPARE(env.app.lomake<frmJoukkueTiedot>().isLoaded(), false);
}

void TestFrmJoukkueTietojenMuutos::homePageOpensThroughTheShell_data()
{
    QTest::addColumn<QVariant>("www");
    QTest::addColumn<bool>("shellWorks");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QStringList>("boxes");
    const QStringList virhe{QStringLiteral("Virheellinen internet osoite?")};
    QTest::newRow("www gets http") << QVariant(QStringLiteral("www.hpk.fi")) << true << QStringList{"http://www.hpk.fi"}
                                   << false << QStringList{};
    QTest::newRow("https as stored") << QVariant(QStringLiteral("https://hpk.fi/a?b=1")) << true
                                     << QStringList{"https://hpk.fi/a?b=1"} << false << QStringList{};
    QTest::newRow("a program is never started")
        << QVariant(QStringLiteral("/usr/bin/xterm")) << true << QStringList{} << true << virhe;
    QTest::newRow("a local file") << QVariant(QStringLiteral("file:///etc/passwd")) << true << QStringList{} << true
                                  << virhe;
    QTest::newRow("a Null shown as a dash") << QVariant() << true << QStringList{} << true << virhe;
    // When the shell fails, the URL was handed over and the same box follows.
    QTest::newRow("the shell fails") << QVariant(QStringLiteral("www.hpk.fi")) << false
                                     << QStringList{"http://www.hpk.fi"} << true << virhe;
}

void TestFrmJoukkueTietojenMuutos::homePageOpensThroughTheShell()
{
    QFETCH(QVariant, www);
    QFETCH(bool, shellWorks);
    QFETCH(QStringList, opened);
    QFETCH(bool, refused);
    QFETCH(QStringList, boxes);
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 hpk = joukkue(env, l, QStringLiteral("HPK"));
    env.db().execute(QStringLiteral("UPDATE Joukkueet SET www = ? WHERE Joukkue_Id = ?"), {www, hpk});
    env.fakes.shell.succeed = shellWorks;
    AvaaJoukkueenMuutos(env.app, hpk, l);
    auto& f = *viimeisin(env.app);
    auto* cmd = fixture::find<QPushButton>(f, QStringLiteral("cmdSiirry"));
    // The button is on even when the address is NULL; the refusal comes on the click.
    QCOMPARE(cmd->isEnabled(), true);
    for (const QString& b : boxes)
        env.fakes.messages.expectOk(b);
    QTest::mouseClick(cmd, Qt::LeftButton);

    QCOMPARE(env.fakes.shell.openedUrls(), opened);
    // No row opens anything as a document.
    QCOMPARE(env.fakes.shell.openedDocuments(), QStringList{});
    QCOMPARE(env.fakes.messages.texts(),
             refused ? QStringList{QStringLiteral("Virheellinen internet osoite?")} : QStringList{});
    QCOMPARE(env.fakes.messages.shown().isEmpty() ? Icon::None : env.fakes.messages.shown()[0].icon,
             refused ? Icon::Question : Icon::None);
}

void TestFrmJoukkueTietojenMuutos::longHomePageCaptionReadsFromItsStart()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 kalpa = joukkue(env, l, QStringLiteral("Kalevan Pallo Kuopio"));
    AvaaJoukkueenMuutos(env.app, kalpa, l);
    auto& f = *viimeisin(env.app);
    auto* cmd = fixture::find<FittedButton>(f, QStringLiteral("cmdSiirry"));
    const QString koko = QStringLiteral("Siirry Kalevan Pallo Kuopio:n kotisivulle");
    const double dpi = cmd->logicalDpiY();

    // The button's designed size is 2535 × 375 twips.
    QCOMPARE(cmd->size(), QSize(twips::toPx(2535, dpi), twips::toPx(375, dpi)));
    QCOMPARE(cmd->text(), koko);
    QCOMPARE(cmd->toolTip(), koko);
    // The face is one line high: the caption's start, cut with "…", no wider than the face.
    const QString naytetty = cmd->shownText();
    const QFontMetrics fm(cmd->font());
    // The caption room holds one line of the button's font.
    QCOMPARE(cmd->captionRoom().height() / fm.lineSpacing(), 1);
    QVERIFY2(naytetty.startsWith(QStringLiteral("Siirry Kalevan ")), qPrintable(naytetty));
    QVERIFY2(naytetty.endsWith(QStringLiteral("…")), qPrintable(naytetty));
    // The shown text without its "…" is a start of the full caption.
    QVERIFY2(koko.startsWith(naytetty.chopped(1)), qPrintable(naytetty));
    QVERIFY(fm.horizontalAdvance(naytetty) <= cmd->captionRoom().width());
    // The caption room is narrower than the button itself.
    QVERIFY(cmd->captionRoom().width() < cmd->width());
}

void TestFrmJoukkueTietojenMuutos::logoArea()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 dov = joukkue(env, l, QStringLiteral("HC Dovre"));
    const qint16 ilves = joukkue(env, l, QStringLiteral("Ilves"));
    const qint16 tps = joukkue(env, l, QStringLiteral("TPS"));
    // A logo file is written for Ilves only, with BMP data under a .gif name, in the kuvat folder
    // of the environment.
    QDir().mkpath(env.folder.path() + QStringLiteral("/kuvat"));
    QImage kuva(8, 8, QImage::Format_RGB32);
    kuva.fill(Qt::red);
    QVERIFY(kuva.save(env.folder.path() + QStringLiteral("/kuvat/Ilves.gif"), "BMP"));

    AvaaJoukkueenMuutos(env.app, dov, l);
    auto& d = *viimeisin(env.app);
    auto* nappiD = fixture::find<QPushButton>(d, QStringLiteral("cmdAnnaLogo"));
    // For HC Dovre the button shows, off, with its own text; the picture is hidden and both logo
    // menu actions are off.
    QCOMPARE(nappiD->isHidden(), false);
    QCOMPARE(nappiD->isEnabled(), false);
    QCOMPARE(nappiD->text(), QStringLiteral("Joukkue on kieltänyt logonsa käytön"));
    QCOMPARE(fixture::find<QLabel>(d, QStringLiteral("imgJoukkueenLogo"))->isHidden(), true);
    QCOMPARE(valikko(d, "mnuTiedostoPalautaLogo")->isEnabled(), false);
    QCOMPARE(valikko(d, "mnuTiedostoVaihdaLogo")->isEnabled(), false);

    AvaaJoukkueenMuutos(env.app, ilves, l);
    auto& i = *viimeisin(env.app);
    // Ilves, which has a file, shows the picture, hides the button and can restore.
    QCOMPARE(fixture::find<QPushButton>(i, QStringLiteral("cmdAnnaLogo"))->isHidden(), true);
    QCOMPARE(fixture::find<QLabel>(i, QStringLiteral("imgJoukkueenLogo"))->pixmap().isNull(), false);
    QCOMPARE(valikko(i, "mnuTiedostoPalautaLogo")->isEnabled(), true);

    AvaaJoukkueenMuutos(env.app, tps, l);
    auto& t = *viimeisin(env.app);
    auto* nappiT = fixture::find<QPushButton>(t, QStringLiteral("cmdAnnaLogo"));
    // TPS, which has no file, gets an enabled add button and no picture; it can change its logo
    // but not restore one.
    QCOMPARE(nappiT->isHidden(), false);
    QCOMPARE(nappiT->isEnabled(), true);
    QCOMPARE(nappiT->text(), QStringLiteral("Lisää joukkueen logo"));
    QCOMPARE(fixture::find<QLabel>(t, QStringLiteral("imgJoukkueenLogo"))->pixmap().isNull(), true);
    QCOMPARE(valikko(t, "mnuTiedostoPalautaLogo")->isEnabled(), false);
    QCOMPARE(valikko(t, "mnuTiedostoVaihdaLogo")->isEnabled(), true);
}

void TestFrmJoukkueTietojenMuutos::chooseAndRestoreLogo()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 tps = joukkue(env, l, QStringLiteral("TPS"));
    QDir().mkpath(env.folder.path() + QStringLiteral("/omat"));
    const QString logo = env.folder.path() + QStringLiteral("/omat/tps.bmp");
    QImage kuva(8, 8, QImage::Format_RGB32);
    kuva.fill(Qt::blue);
    QVERIFY(kuva.save(logo, "BMP"));
    AvaaJoukkueenMuutos(env.app, tps, l);
    auto& f = *viimeisin(env.app);

    // An empty file name from the dialog cancels. The dialog starts in kuvat/, and the title stays
    // unmarked.
    env.fakes.files.answer(QString());
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdAnnaLogo")), Qt::LeftButton);
    QCOMPARE(f.tila(), QStringLiteral("Logon lisääminen / vaihtaminen keskeytetty."));
    QCOMPARE(env.fakes.files.asked[0].title, QStringLiteral("Joukkueen logon vaihto (koko 50 x 50 tai pienempi)"));
    QCOMPARE(env.fakes.files.asked[0].folder, env.folder.path() + QStringLiteral("/kuvat/"));
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (TPS)"));

    // A chosen file shows the picture, hides the button and marks the title.
    env.fakes.files.answer(logo);
    valikko(f, "mnuTiedostoVaihdaLogo")->trigger();
    QCOMPARE(f.tila(), QStringLiteral("Joukkueen 'TPS' logo vaihdettu."));
    QCOMPARE(otsikko(f), QStringLiteral("*Tietojen muutos (TPS)"));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("imgJoukkueenLogo"))->pixmap().isNull(), false);
    QCOMPARE(fixture::find<QPushButton>(f, QStringLiteral("cmdAnnaLogo"))->isHidden(), true);

    // OK to the restore question clears the picture. The box's text ends with the path of the logo
    // being replaced.
    env.fakes.messages.answer(Answer::Ok);
    valikko(f, "mnuTiedostoPalautaLogo")->trigger();
    QCOMPARE(env.fakes.messages.shown()[0].title, QStringLiteral("Alkuperäisen logon palautus"));
    QCOMPARE(
        env.fakes.messages.shown()[0].text,
        QStringLiteral(
            "Haluatko palauttaa joukkueen alkuperäisen logon? \r\nJos haluat ottaa nykyisen logon uudelleen käyttöön,\r\n"
            "löydät sen seuraavasta hakemistosta: \r\n") +
            logo);
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Information);
    QCOMPARE(env.fakes.messages.shown()[0].buttons, Buttons::OkCancel);
    QCOMPARE(f.tila(), QStringLiteral("Joukkueen oletuslogo palautettu"));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("imgJoukkueenLogo"))->pixmap().isNull(), true);

    // The path is exactly 251 characters: the folder, '/', then x's to fill. A folder of 40
    // characters gets 251 − 40 − 1 = 210 x's.
    const QString pitka =
        env.folder.path() + QLatin1Char('/') + QString(251 - env.folder.path().size() - 1, QLatin1Char('x'));
    QCOMPARE(pitka.size(), 251);
    env.fakes.messages.clear();
    env.fakes.files.answer(pitka);
    // A path of that length is turned down in a box titled "Virhe!".
    env.fakes.messages.expectOk(QStringLiteral("Polku on liian pitkä!"));
    valikko(f, "mnuTiedostoVaihdaLogo")->trigger();
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Polku on liian pitkä!")});
    QCOMPARE(env.fakes.messages.shown()[0].title, QStringLiteral("Virhe!"));

    // After that box, saving stores the long path in the Logo column, as the test reads it.
    nappi(f, 3)->trigger();
    QCOMPARE(tallennettu(env, "Logo", tps), pitka);
}

void TestFrmJoukkueTietojenMuutos::rename_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("refusal"); // "" = no box
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("boxes");
    const QStringList sama{QStringLiteral("Samassa liigassa ei voi olla kahta samannimistä joukkuetta.")};
    // "  Tappara  " is trimmed and stored. Another team's name in capitals is refused, and so is
    // only changing the case of the team's own name. The same name, or only blanks, changes
    // nothing and shows no box.
    QTest::newRow("a new name") << "  Tappara  "
                                << ""
                                << "Tappara" << QStringList{};
    QTest::newRow("another team's name in capitals") << "ILVES"
                                                     << "Samassa liigassa ei voi olla kahta samannimistä joukkuetta."
                                                     << "Kärpät" << sama;
    QTest::newRow("only the letter case of its own") << "KÄRPÄT"
                                                     << "Samassa liigassa ei voi olla kahta samannimistä joukkuetta."
                                                     << "Kärpät" << sama;
    QTest::newRow("the same name") << "Kärpät"
                                   << ""
                                   << "Kärpät" << QStringList{};
    QTest::newRow("empty") << "   "
                           << ""
                           << "Kärpät" << QStringList{};
}

void TestFrmJoukkueTietojenMuutos::rename()
{
    QFETCH(QString, typed);
    QFETCH(QString, refusal);
    QFETCH(QString, stored);
    QFETCH(QStringList, boxes);
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 karpat = joukkue(env, l, QStringLiteral("Kärpät"));
    joukkue(env, l, QStringLiteral("Ilves"));
    AvaaJoukkueenMuutos(env.app, karpat, l);
    auto& f = *viimeisin(env.app);
    bool dialogSeen = false;
    // The timer fires while the rename dialog is open. It checks that the dialog is modal, reads
    // the old name, types the new one and presses OK.
    QTimer::singleShot(0, &f, [&] {
        auto& d = env.app.lomake<frmVaihdaNimi>();
        dialogSeen = d.isModalOpen();
        QCOMPARE(fixture::find<QLineEdit>(d, QStringLiteral("txtVanha"))->text(), QStringLiteral("Kärpät"));
        nappaile(fixture::find<QLineEdit>(d, QStringLiteral("txtUusi")), typed);
        QTest::mouseClick(fixture::find<QPushButton>(d, QStringLiteral("cmdOK")), Qt::LeftButton);
        // A refused name leaves the dialog loaded, so Peruuta closes it and the trigger below can
        // finish.
        if (d.isLoaded())
            QTest::mouseClick(fixture::find<QPushButton>(d, QStringLiteral("cmdPeruuta")), Qt::LeftButton);
    });
    // The refusal's box comes up while the dialog is open, so it is expected before the trigger.
    for (const QString& b : boxes)
        env.fakes.messages.expectOk(b);
    valikko(f, "mnuTiedostoVaihdaNimi")->trigger();
    fixture::settle();

    QVERIFY(dialogSeen);
    QCOMPARE(env.app.lomake<frmVaihdaNimi>().isLoaded(), false);
    QCOMPARE(env.fakes.messages.texts(), refusal.isEmpty() ? QStringList{} : QStringList{refusal});
    QCOMPARE(env.fakes.messages.shown().isEmpty() ? QString() : env.fakes.messages.shown()[0].title,
             refusal.isEmpty() ? QString() : QStringLiteral("Joukkue on jo olemassa"));
    QCOMPARE(tallennettu(env, "Joukkue", karpat), stored);
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (%1)").arg(stored));
    QCOMPARE(laatikko(f, 0)->text(), stored);
    QCOMPARE(fixture::find<QPushButton>(f, QStringLiteral("cmdSiirry"))->text(),
             QStringLiteral("Siirry %1:n kotisivulle").arg(stored));
    QCOMPARE(fixture::find<QPushButton>(f, QStringLiteral("cmdSiirry"))->toolTip(),
             QStringLiteral("Siirry %1:n kotisivulle").arg(stored));
    // The list is flagged only when the stored name changed.
    QCOMPARE(env.app.lomake<frmJoukkueTiedot>().pbLueTauluUudelleen, stored != QStringLiteral("Kärpät"));
}

void TestFrmJoukkueTietojenMuutos::renameByEnter_data()
{
    QTest::addColumn<QString>("kohdistus");
    QTest::addColumn<QString>("stored");
    // OK is the dialog's default button: Enter in the name box presses it.
    QTest::newRow("in the new name's box") << "txtUusi"
                                           << "Tappara";
    QTest::newRow("on OK") << "cmdOK"
                           << "Tappara";
    // The focused button is the one pressed.
    QTest::newRow("on Peruuta") << "cmdPeruuta"
                                << "Kärpät";
}

void TestFrmJoukkueTietojenMuutos::renameByEnter()
{
    QFETCH(QString, kohdistus);
    QFETCH(QString, stored);
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 karpat = joukkue(env, l, QStringLiteral("Kärpät"));
    AvaaJoukkueenMuutos(env.app, karpat, l);
    auto& f = *viimeisin(env.app);
    // The new name is typed, focus goes to the widget named in the row, and Return goes to
    // whatever has focus.
    QTimer::singleShot(0, &f, [&] {
        auto& d = env.app.lomake<frmVaihdaNimi>();
        nappaile(fixture::find<QLineEdit>(d, QStringLiteral("txtUusi")), QStringLiteral("Tappara"));
        fixture::find<QWidget>(d, kohdistus)->setFocus();
        QTest::keyClick(d.widget()->focusWidget(), Qt::Key_Return);
        // A dialog that Enter left open is found below, not waited on.
        QTimer::singleShot(0, &f, [&d] { d.close(); });
    });
    valikko(f, "mnuTiedostoVaihdaNimi")->trigger();
    fixture::settle();
    // Whichever widget has focus, the dialog is closed at the end.
    QCOMPARE(env.app.lomake<frmVaihdaNimi>().isLoaded(), false);
    QCOMPARE(tallennettu(env, "Joukkue", karpat), stored);
}

void TestFrmJoukkueTietojenMuutos::renameRefusedWithUnsavedChanges()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 karpat = joukkue(env, l, QStringLiteral("Kärpät"));
    AvaaJoukkueenMuutos(env.app, karpat, l);
    auto& f = *viimeisin(env.app);
    // A town edited and not saved blocks the rename: a box comes up and the dialog never loads.
    kirjoita(f, 1, QStringLiteral("Oulu"));
    env.fakes.messages.expectOk(QStringLiteral("Tallenna muutokset ennen nimen vaihtamista."));
    valikko(f, "mnuTiedostoVaihdaNimi")->trigger();
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Tallenna muutokset ennen nimen vaihtamista.")});
    QCOMPARE(env.fakes.messages.shown()[0].title, QStringLiteral("Huom!"));
    QCOMPARE(env.app.lomake<frmVaihdaNimi>().isLoaded(), false);
}

void TestFrmJoukkueTietojenMuutos::headingOfALongNameBreaksWithinTheFrame_data()
{
    QTest::addColumn<QString>("nimi");
    QTest::addColumn<bool>("katkeaa"); // the heading takes more than a line
    QTest::newRow("short") << QStringLiteral("Ilves") << false;
    QTest::newRow("50 characters in capitals")
        << QStringLiteral("POHJOIS-KARJALAN JÄÄKIEKKOSEURAN EDUSTUSJOUKKUE RY") << true;
    // "ÄÖÅWM" ten times makes 50 wide capitals with no blank to break at.
    QTest::newRow("wide capitals without blanks") << QStringLiteral("ÄÖÅWM").repeated(10) << true;
    QTest::newRow("letters without blanks")
        << QStringLiteral("Pohjoiskarjalanjaakiekkoseuranedustusjoukkueryhmat") << true;
}

// The heading of a long name breaks within the frame's edges, at its blanks or, in a word wider
// than the frame, where it reaches the edge, and keeps clear of the controls under it.
void TestFrmJoukkueTietojenMuutos::headingOfALongNameBreaksWithinTheFrame()
{
    QFETCH(QString, nimi);
    QFETCH(bool, katkeaa);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    AvaaJoukkueenMuutos(env.app, env.addTeam(l, nimi), l);
    fixture::settle();
    auto& f = *viimeisin(env.app);
    auto* otsikko = fixture::find<QLabel>(f, QStringLiteral("lblOtsikko"));
    QCOMPARE(otsikko->text(), nimi);
    QCOMPARE(layout::textFaults(otsikko), QStringList());
    // The heading lies wholly inside the frame, and no sibling controls overlap.
    QCOMPARE(fixture::find<QGroupBox>(f, QStringLiteral("fraTiedot"))->rect().contains(otsikko->geometry()), true);
    QCOMPARE(layout::overlappingSiblings(f.widget()), QStringList());
    // The label is at least two lines high exactly in the rows expected to break.
    QCOMPARE(otsikko->height() >= 2 * otsikko->fontMetrics().lineSpacing(), katkeaa);
}

void TestFrmJoukkueTietojenMuutos::headingOfAnyLengthKeepsOffTheControls_data()
{
    QTest::addColumn<QString>("nimi");
    QTest::addColumn<bool>("uusi"); // typed into a new team's window and saved, not opened
    QTest::addColumn<bool>("siirtyy"); // the heading takes three lines or more: the rows make way
    const QString wm = QStringLiteral("WM").repeated(25);
    // Every name is tried twice: opened from the table, and typed into a new team's window and
    // saved.
    for (const bool uusi : {false, true}) {
        const char* tapa = uusi ? ", right after the save" : ", opened";
        QTest::addRow("short%s", tapa) << QStringLiteral("Ilves") << uusi << false;
        QTest::addRow("50 characters in capitals%s", tapa)
            << QStringLiteral("POHJOIS-KARJALAN JÄÄKIEKKOSEURAN EDUSTUSJOUKKUE RY") << uusi << false;
        // "WM" 25 times makes 50 wide characters, which take three lines or more.
        QTest::addRow("WM 25 times%s", tapa) << wm << uusi << true;
    }
}

// A heading of three lines or more moves every control under it down by what its lines take
// past the room the design leaves it, and the frame and the window grow by as much, so that the
// rows keep their places to each other and the room under them; at the open and right after
// the save of a new team alike.
void TestFrmJoukkueTietojenMuutos::headingOfAnyLengthKeepsOffTheControls()
{
    QFETCH(QString, nimi);
    QFETCH(bool, uusi);
    QFETCH(bool, siirtyy);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    // A new team is typed and saved through the toolbar. Otherwise the team is added to the table
    // and opened. Either way the newest window is returned after events settle.
    const auto avaa = [&env, l, uusi](const QString& n) -> frmJoukkueTietojenMuutos& {
        if (uusi) {
            AvaaUusiJoukkue(env.app);
            fixture::settle();
            auto& f = *viimeisin(env.app);
            valitseLiiga(f, QStringLiteral("SM-liiga"));
            kirjoita(f, 0, n);
            kirjoita(f, 1, QStringLiteral("Pori"));
            kirjoita(f, 2, QStringLiteral("1967"));
            nappi(f, 3)->trigger();
        } else {
            AvaaJoukkueenMuutos(env.app, joukkue(env, l, n), l);
        }
        fixture::settle();
        return *viimeisin(env.app);
    };
    // A window of a short name, as the design lays it out, to measure the long one against.
    auto& malli = avaa(QStringLiteral("Ässät"));
    auto& f = avaa(nimi);
    // The long name's window is a second window, not the model reused.
    QVERIFY(&f != &malli);
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    // The window holds the id the name was stored under.
    QCOMPARE(f.piJoukkue_Id, env.bas.HaeJoukkueId(nimi, l));
    auto* otsikko = fixture::find<QLabel>(f, QStringLiteral("lblOtsikko"));
    QCOMPARE(otsikko->text(), nimi);
    QCOMPARE(otsikko->height() >= 3 * otsikko->fontMetrics().lineSpacing(), siirtyy);
    QCOMPARE(layout::textFaults(otsikko), QStringList());
    auto* kehys = fixture::find<QGroupBox>(f, QStringLiteral("fraTiedot"));
    QCOMPARE(kehys->rect().contains(otsikko->geometry()), true);
    QCOMPARE(layout::overlappingSiblings(f.widget()), QStringList());
    QCOMPARE(layout::cutByTheirParents(f.widget()), QStringList());
    // Reads a control's y position by object name in either window.
    const auto y = [](Lomake& w, const char* nimi) { return fixture::find<QWidget>(w, QLatin1String(nimi))->y(); };
    // siirto is how far lblLiiga moved against the model: positive exactly when the heading takes
    // three lines or more.
    const int siirto = y(f, "lblLiiga") - y(malli, "lblLiiga");
    QCOMPARE(siirto > 0, siirtyy);
    // Moved, the first row stands the frame's margin below the heading's last line; the design
    // leaves a shorter heading more room.
    QCOMPARE(y(f, "lblLiiga") - (otsikko->geometry().bottom() + 1) == twips::toPx(120, otsikko->logicalDpiY()),
             siirtyy);
    // Every listed control moved by the same siirto, so the rows keep their distances from each
    // other.
    for (const char* c : {"cboLiiganNimi", "textbox_0", "textbox_5", "lblwww_osoite", "cmdSiirry", "imgJoukkueenLogo"})
        QCOMPARE(y(f, c) - y(malli, c), siirto);
    // The frame and the whole window grew by the same siirto, keeping the room under the rows.
    QCOMPARE(kehys->height() - fixture::find<QGroupBox>(malli, QStringLiteral("fraTiedot"))->height(), siirto);
    QCOMPARE(f.widget()->height() - malli.widget()->height(), siirto);
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmJoukkueTietojenMuutos)
#include "tst_frmjoukkuetietojenmuutos.moc"
