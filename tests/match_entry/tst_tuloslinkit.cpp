/*
 * Exercises the add-match window's two link menus over the Linkit table. The mnuMuokkaaLinkkiN
 * actions ask for an address and store it, or, on an empty answer, ask before deleting it. The
 * mnuHaeTuloksiaLinkkiN actions hand the stored address to the registered program. Each test
 * builds its own fixture::AppEnvironment and seeds links through SQL or
 * match_entry::tallennaLinkki before avaa opens the window. It then queues answers on env.fakes,
 * triggers one action and checks the prompts, message boxes and process starts recorded there,
 * with linkki reading the stored row back.
 */
#include "match_entry/Linkit.h"
#include "match_entry/frmLisaaOttelu.h"

#include "support/UiFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

// Looks an action up by object name; the tests dereference the result at once, so every name
// passed here has to exist in the window.
QAction* toiminto(frmLisaaOttelu& f, const QString& nimi)
{
    return fixture::find<QAction>(f, nimi);
}

// Reads the Linkki column of row n. QList::value gives a default value past the end, so a missing
// row comes back as an empty string, which emptyAnswerAsksBeforeDeleting compares against for a
// deleted link.
QString linkki(fixture::AppEnvironment& env, int n)
{
    return env.db()
        .query(QStringLiteral("SELECT Linkki FROM Linkit WHERE Linkki_Id = ?"), {n})
        .rows.value(0)
        .value(0)
        .toString();
}

// The add-match window over a league in use, so that its load shows no box.
frmLisaaOttelu& avaa(fixture::AppEnvironment& env)
{
    // The league is added before lomake creates the window, so the window's load already sees it.
    env.addLeague(QStringLiteral("SM-liiga"));
    auto& f = env.app.lomake<frmLisaaOttelu>();
    f.show();
    return f;
}

} // namespace

class TestTuloslinkit : public QObject {
    Q_OBJECT
private slots:
    void unusedLinksShowNoEntries();
    void editShowsEntryWithRawAddress();
    void emptyAnswerAsksBeforeDeleting_data();
    void emptyAnswerAsksBeforeDeleting();
    void openPassesAddressAsOneArgument_data();
    void openPassesAddressAsOneArgument();
    void refusedAddressStartsNothing_data();
    void refusedAddressStartsNothing();
    void noBrowser();
    void browserDoesNotStart();
};

void TestTuloslinkit::unusedLinksShowNoEntries()
{
    fixture::AppEnvironment env;
    // Row 2 made NULL checks that a NULL address hides its entry just as an unused slot does; all
    // six entries are expected hidden.
    env.db().execute(QStringLiteral("UPDATE Linkit SET Linkki = NULL WHERE Linkki_Id = 2"));
    auto& f = avaa(env);
    for (int k = 1; k <= 6; ++k)
        QVERIFY(!toiminto(f, QStringLiteral("mnuHaeTuloksiaLinkki%1").arg(k))->isVisible());
    // The separator stays in the menu even with every link entry hidden.
    QVERIFY(toiminto(f, QStringLiteral("mnuHaeTuloksiaVali1"))->isSeparator());
    // The edit entry keeps its numbered text and mnemonic whether or not its slot holds an
    // address.
    QCOMPARE(toiminto(f, QStringLiteral("mnuMuokkaaLinkki6"))->text(), QStringLiteral("Linkki &6"));
    // The separator is drawn although nothing follows it.
    auto* hae = fixture::find<QMenu>(f, QStringLiteral("mnuHaeTuloksia"));
    // The menu is popped up so that its actions get laid out; the geometry of a menu never shown
    // would say nothing about what is drawn.
    hae->popup(QPoint(0, 0));
    QVERIFY(!hae->actionGeometry(toiminto(f, QStringLiteral("mnuHaeTuloksiaVali1"))).isEmpty());
    // Hidden again so the popup does not outlive the check.
    hae->hide();
}

void TestTuloslinkit::editShowsEntryWithRawAddress()
{
    fixture::AppEnvironment env;
    env.db().execute(QStringLiteral("UPDATE Linkit SET Linkki = NULL WHERE Linkki_Id = 4"));
    auto& f = avaa(env);
    // An ampersand, blanks, an apostrophe and a trailing space: the address must be stored and
    // offered exactly as typed, with no trimming or escaping.
    const QString osoite = QStringLiteral("https://tulokset.example/?sarja=1&kausi=2004 ja O'Neil ");
    env.fakes.inputs.answer(osoite);
    toiminto(f, QStringLiteral("mnuMuokkaaLinkki4"))->trigger();

    QCOMPARE(env.fakes.inputs.asked.size(), 1);
    QCOMPARE(env.fakes.inputs.asked[0].prompt, QStringLiteral("Kirjoita linkki numero 4."));
    QCOMPARE(env.fakes.inputs.asked[0].title, QString());
    QCOMPARE(env.fakes.inputs.asked[0].defaultText, QString());
    QCOMPARE(linkki(env, 4), osoite);
    QAction* a = toiminto(f, QStringLiteral("mnuHaeTuloksiaLinkki4"));
    QVERIFY(a->isVisible());
    // In the menu text each '&' is doubled so that Qt draws it instead of taking it for a
    // mnemonic: "sarja=1&kausi" is shown from "sarja=1&&kausi". The action's data keeps the raw
    // address for opening.
    QCOMPARE(a->text(), QStringLiteral("4.)  https://tulokset.example/?sarja=1&&kausi=2004 ja O'Neil "));
    QCOMPARE(a->data().toString(), osoite);
    // Only the edited slot appears; slot 3 stays hidden.
    QVERIFY(!toiminto(f, QStringLiteral("mnuHaeTuloksiaLinkki3"))->isVisible());

    // The next edit offers the stored address.
    env.fakes.inputs.answer(QStringLiteral("http://toinen.example"));
    toiminto(f, QStringLiteral("mnuMuokkaaLinkki4"))->trigger();
    // The second prompt's default text is the stored address, so the user edits it instead of
    // retyping it.
    QCOMPARE(env.fakes.inputs.asked[1].defaultText, osoite);
    QCOMPARE(linkki(env, 4), QStringLiteral("http://toinen.example"));
    // A non-empty answer is stored without any message box.
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

void TestTuloslinkit::emptyAnswerAsksBeforeDeleting_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Answer>("question");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("shown");
    // First row: an empty answer confirmed with OK deletes the link and hides its entry. Second
    // row: three blanks count as empty too, and Cancel keeps the old address and its entry.
    QTest::newRow("cancel, then OK deletes") << QString() << Answer::Ok << QString() << false;
    QTest::newRow("blanks only, then cancel keeps")
        << QStringLiteral("   ") << Answer::Cancel << QStringLiteral("http://vanha.example") << true;
}

void TestTuloslinkit::emptyAnswerAsksBeforeDeleting()
{
    QFETCH(QString, answer);
    QFETCH(Answer, question);
    QFETCH(QString, stored);
    QFETCH(bool, shown);
    fixture::AppEnvironment env;
    // Stored before avaa so that the window loads with slot 1 in use.
    match_entry::tallennaLinkki(env.db(), 1, QStringLiteral("http://vanha.example"));
    auto& f = avaa(env);
    env.fakes.inputs.answer(answer);
    // Both answers are queued before the trigger, because the prompt and then the question come
    // while the action runs.
    env.fakes.messages.answer(question);
    toiminto(f, QStringLiteral("mnuMuokkaaLinkki1"))->trigger();
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    QCOMPARE(env.fakes.messages.shown()[0].text, QStringLiteral("Poistetaanko linkki?"));
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Information);
    QCOMPARE(env.fakes.messages.shown()[0].buttons, Buttons::OkCancel);
    QCOMPARE(linkki(env, 1), stored);
    QCOMPARE(toiminto(f, QStringLiteral("mnuHaeTuloksiaLinkki1"))->isVisible(), shown);
}

void TestTuloslinkit::openPassesAddressAsOneArgument_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("argument");
    QTest::newRow("https") << QStringLiteral("https://tulokset.example/a b?x=1&y=2")
                           << QStringLiteral("https://tulokset.example/a b?x=1&y=2");
    QTest::newRow("www gets http") << QStringLiteral("www.jatkoaika.example")
                                   << QStringLiteral("http://www.jatkoaika.example");
}

void TestTuloslinkit::openPassesAddressAsOneArgument()
{
    QFETCH(QString, address);
    QFETCH(QString, argument);
    fixture::AppEnvironment env;
    match_entry::tallennaLinkki(env.db(), 2, address);
    env.fakes.shell.registeredProgram = QStringLiteral("/usr/bin/selain");
    // The temp folder is removed beforehand, so the checks below show that opening a link creates
    // it again while writing no temphtm.HTM into it.
    QDir(env.folder.path() + QStringLiteral("/temp")).removeRecursively();
    auto& f = avaa(env);
    toiminto(f, QStringLiteral("mnuHaeTuloksiaLinkki2"))->trigger();

    QCOMPARE(env.fakes.messages.shown().size(), 0);
    QCOMPARE(env.fakes.processes.started().size(), 1);
    QCOMPARE(env.fakes.processes.started()[0].program, QStringLiteral("/usr/bin/selain"));
    // Exactly one argument: the address is not split at its blank, so nothing in it can become a
    // second argument.
    QCOMPARE(env.fakes.processes.started()[0].arguments, QStringList{argument});
    // The program is expected to be started detached.
    QVERIFY(env.fakes.processes.started()[0].detached);
    QVERIFY(QDir(env.folder.path() + QStringLiteral("/temp")).exists());
    QVERIFY(!QFile::exists(env.folder.path() + QStringLiteral("/temp/temphtm.HTM")));
}

void TestTuloslinkit::refusedAddressStartsNothing_data()
{
    QTest::addColumn<QString>("address");
    // Text shaped like a command-line option, a file: address and another scheme are each refused
    // before any process starts.
    QTest::newRow("option-like text") << QStringLiteral("--new-window=file:///etc/passwd");
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd");
    QTest::newRow("other scheme") << QStringLiteral("javascript:alert(1)");
}

void TestTuloslinkit::refusedAddressStartsNothing()
{
    QFETCH(QString, address);
    fixture::AppEnvironment env;
    match_entry::tallennaLinkki(env.db(), 5, address);
    env.fakes.shell.registeredProgram = QStringLiteral("/usr/bin/selain");
    auto& f = avaa(env);
    // The expected message is registered before the trigger, since the refusal shows it while the
    // action runs.
    env.fakes.messages.expectOk(QStringLiteral("Sivua ei saatu auki."));
    toiminto(f, QStringLiteral("mnuHaeTuloksiaLinkki5"))->trigger();
    QCOMPARE(env.fakes.processes.started().size(), 0);
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Sivua ei saatu auki.")});
    QVERIFY(!QFile::exists(env.folder.path() + QStringLiteral("/temp/temphtm.HTM")));
}

void TestTuloslinkit::noBrowser()
{
    fixture::AppEnvironment env;
    match_entry::tallennaLinkki(env.db(), 3, QStringLiteral("https://tulokset.example"));
    // With no registered program, the open ends in a Warning with its own title and starts no
    // process.
    env.fakes.shell.registeredProgram = QString();
    auto& f = avaa(env);
    env.fakes.messages.expectOk(QStringLiteral("Ohjelma ei löytänyt html tiedostoon liitettyä selainta."));
    toiminto(f, QStringLiteral("mnuHaeTuloksiaLinkki3"))->trigger();
    QCOMPARE(env.fakes.processes.started().size(), 0);
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Warning);
    QCOMPARE(env.fakes.messages.shown()[0].title, QStringLiteral("Selainta ei löytynyt"));
    QCOMPARE(env.fakes.messages.shown()[0].text,
             QStringLiteral("Ohjelma ei löytänyt html tiedostoon liitettyä selainta."));
}

void TestTuloslinkit::browserDoesNotStart()
{
    fixture::AppEnvironment env;
    match_entry::tallennaLinkki(env.db(), 6, QStringLiteral("https://tulokset.example"));
    env.fakes.shell.registeredProgram = QStringLiteral("/usr/bin/selain");
    // canStart false lets the start be attempted and recorded, yet fail: one start is counted, and
    // the Warning, unlike noBrowser's, has no title.
    env.fakes.processes.canStart = false;
    auto& f = avaa(env);
    env.fakes.messages.expectOk(QStringLiteral("Sivua ei saatu auki."));
    toiminto(f, QStringLiteral("mnuHaeTuloksiaLinkki6"))->trigger();
    QCOMPARE(env.fakes.processes.started().size(), 1);
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Warning);
    QCOMPARE(env.fakes.messages.shown()[0].title, QString());
    QCOMPARE(env.fakes.messages.shown()[0].text, QStringLiteral("Sivua ei saatu auki."));
}

TARVANTI_WINDOW_TEST_MAIN(TestTuloslinkit)
#include "tst_tuloslinkit.moc"
