/*
 * Drives the team-copy dialog through its widgets against a fresh database in each test. Each test
 * builds leagues and teams through the AppEnvironment, then opens the dialog with a target league
 * id already set. It picks a source league in cboLiigat, changes check boxes in lstJoukkueet and
 * presses cmdKopioi or cmdSulje. Results are read back from the faked message boxes, from whether
 * the form is still loaded, and from the Joukkueet and Tiedot rows of the database. The helpers in
 * the anonymous namespace are shared by every test.
 */
#include "support/UiFixture.h"

#include "core/frmOtteluLataus.h"
#include "leagues_teams/frmKopioiJoukkue.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

using platform::Answer;
using platform::Icon;

namespace {

// Sets the target league before show(), because the dialog decides while opening which other
// leagues it offers and whether to refuse at once (see noOtherLeagueWithTeams). It returns the
// form instance the app keeps, so later lookups reach the same dialog.
frmKopioiJoukkue& avaa(fixture::AppEnvironment& env, qint16 kohde)
{
    auto& k = env.app.lomake<frmKopioiJoukkue>();
    k.piLiiga_Id = kohde;
    k.show();
    return k;
}

QComboBox* liigat(Lomake& k)
{
    return fixture::find<QComboBox>(k, QStringLiteral("cboLiigat"));
}
QListWidget* joukkueet(Lomake& k)
{
    return fixture::find<QListWidget>(k, QStringLiteral("lstJoukkueet"));
}

// A user's pick in the drop-down list.
void valitse(Lomake& k, int i)
{
    fixture::pick(liigat(k), i);
}

// Renders each entry as its text plus " [x]" or " [ ]" by check state, so one comparison covers
// labels and checks together; for example, a checked "Ässät, Pori" becomes "Ässät, Pori [x]".
QStringList kohdat(QListWidget* l)
{
    QStringList v;
    for (int i = 0; i < l->count(); ++i)
        v << l->item(i)->text() +
                (l->item(i)->checkState() == Qt::Checked ? QStringLiteral(" [x]") : QStringLiteral(" [ ]"));
    return v;
}

// Adds a team with a city, because the list shows "name, city" and addTeam takes only a name; the
// city is written by a separate UPDATE on the id addTeam returned.
qint16 joukkue(fixture::AppEnvironment& env, qint16 liiga, const QString& nimi, const QString& kaupunki)
{
    const qint16 id = env.addTeam(liiga, nimi);
    env.db().execute(QStringLiteral("UPDATE Joukkueet SET Kaupunki = ? WHERE Joukkue_Id = ?"), {kaupunki, id});
    return id;
}

// Reads a league's team names ordered by Joukkue_Id, so the tests check both which teams were
// copied and the order they arrived in.
QStringList joukkueidenNimet(fixture::AppEnvironment& env, qint16 liiga)
{
    QStringList v;
    for (const auto& r :
         env.db()
             .query(QStringLiteral("SELECT Joukkue FROM Joukkueet WHERE Joukkuelista_Id = ? ORDER BY Joukkue_Id"),
                    {liiga})
             .rows)
        v << r.value(0).toString();
    return v;
}

} // namespace

class TestFrmKopioiJoukkue : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, so fixture::settle runs
    // between all tests.
    void cleanup() { fixture::settle(); }
    void sourceLeaguesInDatabaseOrder();
    void pickingFillsTheTeamsAllChecked();
    void copiesTheCheckedTeams();
    void skipsNamesTheTargetHasAndSaysWhich();
    void everyItemUncheckedCopiesNothing();
    void copyBeforeAPickDoesNothing();
    void closeCopiesNothing();
    void noOtherLeagueWithTeams();
    void failedCopyKeepsTheDialog();
};

void TestFrmKopioiJoukkue::sourceLeaguesInDatabaseOrder()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 kohde = env.addLeague(QStringLiteral("Kohde"));
    // No teams, so it is not offered as a source.
    env.addLeague(QStringLiteral("Tyhjä"));
    // The false argument puts the league out of use, yet it has a team and is still listed; Kohde
    // is left out as the target, which leaves two entries.
    const qint16 vanha = env.addLeague(QStringLiteral("Vanha"), false);
    env.addTeam(sm, QStringLiteral("Kärpät"));
    env.addTeam(kohde, QStringLiteral("Oma"));
    env.addTeam(vanha, QStringLiteral("Reipas"));
    auto& k = avaa(env, kohde);
    QCOMPARE(k.widget()->windowTitle(), QStringLiteral("Kopioi joukkueet"));
    QCOMPARE(liigat(k)->count(), 2);
    // SM-liiga then Vanha follows the order of addition, so the list is not sorted by name.
    QCOMPARE(liigat(k)->itemText(0), QStringLiteral("SM-liiga"));
    QCOMPARE(liigat(k)->itemText(1), QStringLiteral("Vanha"));
    // Nothing is preselected, so the team list stays empty until a pick.
    QCOMPARE(liigat(k)->currentText(), QString());
    QCOMPARE(joukkueet(k)->count(), 0);
}

void TestFrmKopioiJoukkue::pickingFillsTheTeamsAllChecked()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"));
    const qint16 kohde = env.addLeague(QStringLiteral("Kohde"));
    joukkue(env, sm, QStringLiteral("Ässät"), QStringLiteral("Pori"));
    joukkue(env, sm, QStringLiteral("Kärpät"), QStringLiteral("Oulu"));
    joukkue(env, mestis, QStringLiteral("Hermes"), QStringLiteral("Kokkola"));
    auto& k = avaa(env, kohde);
    // Index 0 is SM-liiga and index 1 is Mestis, although Mestis comes first by name; each entry
    // shows "name, city" and starts checked.
    valitse(k, 0);
    QCOMPARE(kohdat(joukkueet(k)),
             (QStringList{QStringLiteral("Ässät, Pori [x]"), QStringLiteral("Kärpät, Oulu [x]")}));
    QCOMPARE(joukkueet(k)->currentRow(), 0);
    // Re-picking the same league rebuilds the list, so a check removed by hand comes back.
    joukkueet(k)->item(1)->setCheckState(Qt::Unchecked);
    valitse(k, 0);
    QCOMPARE(kohdat(joukkueet(k)),
             (QStringList{QStringLiteral("Ässät, Pori [x]"), QStringLiteral("Kärpät, Oulu [x]")}));
    // Another source replaces the entries rather than adding to them.
    valitse(k, 1);
    QCOMPARE(kohdat(joukkueet(k)), QStringList{QStringLiteral("Hermes, Kokkola [x]")});
}

void TestFrmKopioiJoukkue::copiesTheCheckedTeams()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 kohde = env.addLeague(QStringLiteral("Kohde"));
    joukkue(env, sm, QStringLiteral("Ässät"), QStringLiteral("Pori"));
    joukkue(env, sm, QStringLiteral("Ilves"), QStringLiteral("Tampere"));
    joukkue(env, sm, QStringLiteral("Kärpät"), QStringLiteral("Oulu"));
    auto& k = avaa(env, kohde);
    valitse(k, 0);
    // Ilves is unchecked, so only Ässät and Kärpät should reach the target, in source order.
    joukkueet(k)->item(1)->setCheckState(Qt::Unchecked);
    env.fakes.messages.expectOk(QStringLiteral("Joukkueet kopioitu"));
    QTest::mouseClick(fixture::find<QPushButton>(k, QStringLiteral("cmdKopioi")), Qt::LeftButton);

    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Joukkueet kopioitu")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::None);
    // A successful copy closes the dialog.
    QCOMPARE(k.isLoaded(), false);
    QCOMPARE(joukkueidenNimet(env, kohde), (QStringList{QStringLiteral("Ässät"), QStringLiteral("Kärpät")}));
    // Each copied team also gets one Tiedot row under the target league: two teams give two rows.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot WHERE Joukkuelista_Id = ?"), {kohde}), 2);
    // The source keeps all three teams, so the copy does not move them.
    QCOMPARE(joukkueidenNimet(env, sm).size(), 3);
}

void TestFrmKopioiJoukkue::skipsNamesTheTargetHasAndSaysWhich()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 kohde = env.addLeague(QStringLiteral("Kohde"));
    joukkue(env, sm, QStringLiteral("Ässät"), QStringLiteral("Pori"));
    joukkue(env, sm, QStringLiteral("Ilves"), QStringLiteral("Tampere"));
    joukkue(env, sm, QStringLiteral("Kärpät"), QStringLiteral("Oulu"));
    // These differ from the source names only by case, and both still count as taken: Kärpät and
    // Ässät are skipped, and only Ilves is added.
    env.addTeam(kohde, QStringLiteral("KÄRPÄT"));
    env.addTeam(kohde, QStringLiteral("ässät"));
    auto& k = avaa(env, kohde);
    valitse(k, 0);
    // The skipped names follow a blank line, each on its own CRLF line in source order, and this
    // box comes before the success box.
    env.fakes.messages.expectOk(QStringLiteral(
        "Liigassa on jo samanniminen joukkue, joten näitä joukkueita ei kopioitu:\r\n\r\nÄssät\r\nKärpät"));
    env.fakes.messages.expectOk(QStringLiteral("Joukkueet kopioitu"));
    QTest::mouseClick(fixture::find<QPushButton>(k, QStringLiteral("cmdKopioi")), Qt::LeftButton);

    QCOMPARE(env.fakes.messages.texts(),
             (QStringList{
                 QStringLiteral(
                     "Liigassa on jo samanniminen joukkue, joten näitä joukkueita ei kopioitu:\r\n\r\nÄssät\r\nKärpät"),
                 QStringLiteral("Joukkueet kopioitu")}));
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Information);
    // Existing target teams are left as they were, and Ilves is appended after them.
    QCOMPARE(joukkueidenNimet(env, kohde),
             (QStringList{QStringLiteral("KÄRPÄT"), QStringLiteral("ässät"), QStringLiteral("Ilves")}));
}

void TestFrmKopioiJoukkue::everyItemUncheckedCopiesNothing()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 kohde = env.addLeague(QStringLiteral("Kohde"));
    env.addTeam(sm, QStringLiteral("Kärpät"));
    auto& k = avaa(env, kohde);
    valitse(k, 0);
    // With every entry unchecked the dialog still reports success, and no team is written.
    joukkueet(k)->item(0)->setCheckState(Qt::Unchecked);
    env.fakes.messages.expectOk(QStringLiteral("Joukkueet kopioitu"));
    QTest::mouseClick(fixture::find<QPushButton>(k, QStringLiteral("cmdKopioi")), Qt::LeftButton);
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Joukkueet kopioitu")});
    QCOMPARE(joukkueidenNimet(env, kohde), QStringList{});
}

void TestFrmKopioiJoukkue::copyBeforeAPickDoesNothing()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 kohde = env.addLeague(QStringLiteral("Kohde"));
    env.addTeam(sm, QStringLiteral("Kärpät"));
    auto& k = avaa(env, kohde);
    auto* kopioi = fixture::find<QPushButton>(k, QStringLiteral("cmdKopioi"));
    // Without a pick the button does nothing: no box appears, the dialog stays open and the button
    // stays usable.
    QTest::mouseClick(kopioi, Qt::LeftButton);
    QCOMPARE(k.isLoaded(), true);
    QCOMPARE(kopioi->isEnabled(), true);
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    QCOMPARE(joukkueidenNimet(env, kohde), QStringList{});
}

void TestFrmKopioiJoukkue::closeCopiesNothing()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 kohde = env.addLeague(QStringLiteral("Kohde"));
    env.addTeam(sm, QStringLiteral("Kärpät"));
    auto& k = avaa(env, kohde);
    valitse(k, 0);
    // Sulje after a pick closes without writing anything.
    QTest::mouseClick(fixture::find<QPushButton>(k, QStringLiteral("cmdSulje")), Qt::LeftButton);
    QCOMPARE(k.isLoaded(), false);
    QCOMPARE(joukkueidenNimet(env, kohde), QStringList{});
}

void TestFrmKopioiJoukkue::noOtherLeagueWithTeams()
{
    fixture::AppEnvironment env;
    const qint16 kohde = env.addLeague(QStringLiteral("Kohde"));
    // Tyhjä has no teams and Kohde is the target, so no source exists.
    env.addLeague(QStringLiteral("Tyhjä"));
    env.addTeam(kohde, QStringLiteral("Oma"));
    // The box is expected before avaa because it appears while the dialog opens; the dialog is
    // then closed again.
    env.fakes.messages.expectOk(QStringLiteral("Ei ole toista liigaa, josta voisit kopioida."));
    auto& k = avaa(env, kohde);
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Ei ole toista liigaa, josta voisit kopioida.")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::None);
    QCOMPARE(k.isLoaded(), false);
}

void TestFrmKopioiJoukkue::failedCopyKeepsTheDialog()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 kohde = env.addLeague(QStringLiteral("Kohde"));
    env.addTeam(sm, QStringLiteral("Kärpät"));
    env.addTeam(sm, QStringLiteral("Ilves"));
    // The trigger makes every Tiedot insert for the target abort with the text 'tiedot lukittu',
    // so the copy fails once Kopioi is pressed.
    env.db().execute(QStringLiteral("CREATE TRIGGER lukitse BEFORE INSERT ON Tiedot WHEN NEW.Joukkuelista_Id = %1"
                                    " BEGIN SELECT RAISE(ABORT, 'tiedot lukittu'); END")
                         .arg(kohde));
    auto& k = avaa(env, kohde);
    valitse(k, 0);
    // The driver words the refusal its own way, so the text is looked at afterwards.
    env.fakes.messages.answer(Answer::Ok);
    QTest::mouseClick(fixture::find<QPushButton>(k, QStringLiteral("cmdKopioi")), Qt::LeftButton);

    // Only one box appears, with the critical icon and the database's text. The dialog stays open
    // with Sulje usable, and the target has no team, so the failed Tiedot insert leaves no
    // Joukkueet row behind either.
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Critical);
    QVERIFY(env.fakes.messages.shown()[0].text.contains(QStringLiteral("tiedot lukittu")));
    QCOMPARE(k.isLoaded(), true);
    QCOMPARE(fixture::find<QPushButton>(k, QStringLiteral("cmdSulje"))->isEnabled(), true);
    QCOMPARE(joukkueidenNimet(env, kohde), QStringList{});
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmKopioiJoukkue)
#include "tst_frmkopioijoukkue.moc"
