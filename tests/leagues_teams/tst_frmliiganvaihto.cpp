/*
 * Tests the league-choice dialog that hands a league, and one team of it, to the team statistics
 * form. Each test fills a fresh database, opens the dialog, picks an entry in cboLiiga and presses
 * cmdOK or cmdPeruuta, by mouse or by key. The outcome is read from psLiiga, from
 * piJoukkuelista_Id and piJoukkue_Id on the app's frmJoukkueTilastot instance, from the faked
 * message boxes and from whether the dialog is still loaded. A pick alone sets psLiiga; only OK,
 * with a league that has teams, changes the statistics form.
 */
#include "support/UiFixture.h"

#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "leagues_teams/frmLiiganVaihto.h"

#include <QComboBox>
#include <QPushButton>

using platform::Icon;

namespace {

// Returns the app's instance of the dialog after showing it; the checks right after this call find
// the list already filled and any opening message already shown.
frmLiiganVaihto& avaa(fixture::AppEnvironment& env)
{
    auto& d = env.app.lomake<frmLiiganVaihto>();
    d.show();
    return d;
}

QComboBox* lista(Lomake& d)
{
    return fixture::find<QComboBox>(d, QStringLiteral("cboLiiga"));
}

void valitse(Lomake& d, int i)
{
    fixture::pick(lista(d), i);
}

void paina(Lomake& d, const char* nappi)
{
    QTest::mouseClick(fixture::find<QPushButton>(d, QLatin1String(nappi)), Qt::LeftButton);
}

} // namespace

class TestFrmLiiganVaihto : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { fixture::settle(); }
    void listsLeaguesInUseTrimmed();
    void okHandsOverTheFirstTeamByName();
    void leagueStoredWithBlanksIsFound();
    void leagueWithoutTeams();
    void noLeagueInUse();
    void okWithNothingChosen();
    void cancelAfterAChoiceSetsNothing();
    void enterOnTheFocusedButton_data();
    void enterOnTheFocusedButton();
};

void TestFrmLiiganVaihto::listsLeaguesInUseTrimmed()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("SM-liiga"));
    // Out of use, so it is left out: four leagues give three entries.
    env.addLeague(QStringLiteral("Vanha"), false);
    env.addLeague(QStringLiteral("Ässät-liiga"));
    env.addLeague(QStringLiteral("Mestis"));
    auto& d = avaa(env);
    QCOMPARE(d.widget()->windowTitle(), QStringLiteral("Liigan valinta"));
    QCOMPARE(lista(d)->count(), 3);
    QCOMPARE(lista(d)->itemText(0), QStringLiteral("SM-liiga"));
    // Entries keep the order of addition, not name order, so Ässät-liiga sits before Mestis.
    QCOMPARE(lista(d)->itemText(1), QStringLiteral("Ässät-liiga"));
    QCOMPARE(lista(d)->itemText(2), QStringLiteral("Mestis"));
    QCOMPARE(d.psLiiga, QString());
    // The pick alone copies the entry's text into psLiiga, before any button is pressed.
    valitse(d, 2);
    QCOMPARE(d.psLiiga, QStringLiteral("Mestis"));
}

void TestFrmLiiganVaihto::okHandsOverTheFirstTeamByName()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Mestis"));
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(sm, QStringLiteral("Ässät"));
    env.addTeam(sm, QStringLiteral("HIFK"));
    // Added last, but Blues is first by name, ahead of HIFK and Ässät, so it is the team OK hands
    // over.
    const qint16 blues = env.addTeam(sm, QStringLiteral("Blues"));
    auto& d = avaa(env);
    valitse(d, 1);
    paina(d, "cmdOK");
    auto& tilastot = env.app.lomake<frmJoukkueTilastot>();
    QCOMPARE(tilastot.piJoukkuelista_Id, sm);
    QCOMPARE(tilastot.piJoukkue_Id, blues);
    // OK closes the dialog, clears psLiiga again and shows no box.
    QCOMPARE(d.isLoaded(), false);
    QCOMPARE(d.psLiiga, QString());
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

void TestFrmLiiganVaihto::leagueStoredWithBlanksIsFound()
{
    fixture::AppEnvironment env;
    // Stored with blanks around it: the list shows the trimmed text, yet OK still finds the league
    // and its team behind it.
    const qint16 vanha = env.addLeague(QStringLiteral("  Vanha liiga "));
    const qint16 t = env.addTeam(vanha, QStringLiteral("Reipas"));
    auto& d = avaa(env);
    QCOMPARE(lista(d)->itemText(0), QStringLiteral("Vanha liiga"));
    valitse(d, 0);
    paina(d, "cmdOK");
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkuelista_Id, vanha);
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkue_Id, t);
}

void TestFrmLiiganVaihto::leagueWithoutTeams()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Tyhjä"));
    auto& tilastot = env.app.lomake<frmJoukkueTilastot>();
    // Values set beforehand show that a refused OK leaves the statistics form as it was.
    tilastot.piJoukkuelista_Id = 7;
    tilastot.piJoukkue_Id = 9;
    auto& d = avaa(env);
    valitse(d, 0);
    env.fakes.messages.expectOk(QStringLiteral("Liigassa ei ollut yhtään joukkuetta. Valitse toinen liiga"));
    paina(d, "cmdOK");
    QCOMPARE(env.fakes.messages.texts(),
             QStringList{QStringLiteral("Liigassa ei ollut yhtään joukkuetta. Valitse toinen liiga")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::None);
    // The dialog stays open for another choice.
    QCOMPARE(d.isLoaded(), true);
    QCOMPARE(tilastot.piJoukkuelista_Id, qint16(7));
    QCOMPARE(tilastot.piJoukkue_Id, qint16(9));
}

void TestFrmLiiganVaihto::noLeagueInUse()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Vanha"), false);
    // With no league in use, the box comes while the dialog opens, with the information icon.
    env.fakes.messages.expectOk(QStringLiteral("Yhtään liigaa ei löytynyt!\r\nLuo uusi liiga."));
    auto& d = avaa(env);
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Yhtään liigaa ei löytynyt!\r\nLuo uusi liiga.")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Information);
    QCOMPARE(lista(d)->count(), 0);
    // OK on the empty list shows nothing more and keeps the dialog open.
    paina(d, "cmdOK");
    QCOMPARE(d.isLoaded(), true);
    QCOMPARE(env.fakes.messages.shown().size(), 1);
}

void TestFrmLiiganVaihto::okWithNothingChosen()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(sm, QStringLiteral("Kärpät"));
    auto& d = avaa(env);
    // OK without a pick does nothing: no box, no league handed over, and the dialog stays open.
    paina(d, "cmdOK");
    QCOMPARE(d.isLoaded(), true);
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkuelista_Id, qint16(0));
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

void TestFrmLiiganVaihto::cancelAfterAChoiceSetsNothing()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(sm, QStringLiteral("Kärpät"));
    auto& d = avaa(env);
    valitse(d, 0);
    // Cancel after a pick closes the dialog and drops the pick, so both ids stay 0.
    paina(d, "cmdPeruuta");
    QCOMPARE(d.isLoaded(), false);
    QCOMPARE(d.psLiiga, QString());
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkuelista_Id, qint16(0));
    QCOMPARE(env.app.lomake<frmJoukkueTilastot>().piJoukkue_Id, qint16(0));
}

void TestFrmLiiganVaihto::enterOnTheFocusedButton_data()
{
    QTest::addColumn<QString>("nappi");
    QTest::addColumn<int>("nappain");
    QTest::addColumn<Qt::KeyboardModifiers>("muuntimet");
    QTest::addColumn<QString>("naytettava"); // the statistics window's league and team afterwards
    // Each row gives the button, the key and its modifiers, and the expected "league: team"; the
    // Peruuta row expects the Mestis ids set before the dialog opened.
    QTest::newRow("OK, where the choice put the focus, Return")
        << "cmdOK" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "SM-liiga: Blues";
    QTest::newRow("OK, the keypad's Enter")
        << "cmdOK" << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << "SM-liiga: Blues";
    QTest::newRow("Peruuta") << "cmdPeruuta" << int(Qt::Key_Return) << Qt::KeyboardModifiers() << "Mestis: Jokerit";
}

// A choice moves the focus to OK, and Enter there hands the league over as a click does; Enter on
// "Peruuta" cancels.
void TestFrmLiiganVaihto::enterOnTheFocusedButton()
{
    QFETCH(QString, nappi);
    QFETCH(int, nappain);
    QFETCH(Qt::KeyboardModifiers, muuntimet);
    QFETCH(QString, naytettava);
    fixture::AppEnvironment env;
    env.addTeam(env.addLeague(QStringLiteral("SM-liiga")), QStringLiteral("Blues"));
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"));
    auto& tilastot = env.app.lomake<frmJoukkueTilastot>();
    tilastot.piJoukkuelista_Id = mestis;
    tilastot.piJoukkue_Id = env.addTeam(mestis, QStringLiteral("Jokerit"));
    auto& d = avaa(env);
    valitse(d, 0);
    // The pick has moved the focus to OK; the next line then puts the focus on the row's own
    // button before the key is sent.
    QCOMPARE(d.widget()->focusWidget(), fixture::find<QWidget>(d, QStringLiteral("cmdOK")));
    fixture::find<QPushButton>(d, nappi)->setFocus();
    QTest::keyClick(d.widget()->focusWidget(), Qt::Key(nappain), muuntimet);
    // Either button closes the dialog on the key.
    QCOMPARE(d.isLoaded(), false);
    // Looks a name up by id and returns the first column of the first row as text.
    const auto nimi = [&env](const char* sql, qint16 id) {
        return env.db().query(QString::fromLatin1(sql), {id}).rows.value(0).value(0).toString();
    };
    QCOMPARE(nimi("SELECT LiiganNimi FROM Liigat WHERE Joukkuelista_Id = ?", tilastot.piJoukkuelista_Id) +
                 QStringLiteral(": ") +
                 nimi("SELECT Joukkue FROM Joukkueet WHERE Joukkue_Id = ?", tilastot.piJoukkue_Id),
             naytettava);
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmLiiganVaihto)
#include "tst_frmliiganvaihto.moc"
