/*
 * Qt Test cases that drive the league maintenance form frmLiigaYllapito and check what it stores,
 * shows and asks. Each case builds its own fixture::AppEnvironment and seeds leagues and teams
 * through it. It opens the form with avaa or avaaUusi, types with kirjoita and fires toolbar and
 * menu actions, which toiminto looks up by object name. Results are read from the window title,
 * the database (env.count and env.bas), the default league in env.bas.gsOletusliiga and the boxes
 * recorded by env.fakes.messages. Box answers and expected notices are queued before the action
 * that raises them, and they are consumed in the order queued.
 */
#include "support/UiFixture.h"

#include "LiigaTestiApu.h"

#include "leagues_teams/frmKopioiJoukkue.h"
#include "leagues_teams/frmLiigaYllapito.h"
#include "leagues_teams/frmLiigat.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

using liigatesti::kirjoita;
using liigatesti::toiminto;
using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

// Opens the form on a stored league. The id is set before show(). In
// reactivationKeepsEditsOpenerReloads a plain show() keeps typed edits, but this call made after
// frmLiigat is shown loads the given league and drops them.
frmLiigaYllapito& avaa(fixture::AppEnvironment& env, qint16 id)
{
    auto& f = env.app.lomake<frmLiigaYllapito>();
    f.asetaPiLiiga_Id(id);
    f.show();
    return f;
}

// Opens the form in new-league mode by setting the flag before show(). The title then reads
// "[Uusi]", and it gains a leading asterisk once anything is edited.
frmLiigaYllapito& avaaUusi(fixture::AppEnvironment& env)
{
    auto& f = env.app.lomake<frmLiigaYllapito>();
    f.asetaPbUusi(true);
    f.show();
    return f;
}

// These helpers find child widgets by object name, so renaming a widget in the form breaks every
// case that uses them.
QLineEdit* nimi(Lomake& f)
{
    return fixture::find<QLineEdit>(f, QStringLiteral("txtLiiga"));
}
QCheckBox* kaytossa(Lomake& f)
{
    return fixture::find<QCheckBox>(f, QStringLiteral("chkKaytossa"));
}
// Returns an empty string when the form has no widget, so the title can be read without a null
// check.
QString otsikko(Lomake& f)
{
    return f.widget() ? f.widget()->windowTitle() : QString();
}

// Reads the name through the database layer rather than the form, so it shows only what was
// committed, never what is typed in the box.
QString tallennettuNimi(fixture::AppEnvironment& env, qint16 id)
{
    return env.bas.HaeLiiganNimi(id);
}

// kKysymys is asked when stepping to a neighbour league, and kSulkukysymys, which ends in a
// question mark, when closing. The cases compare the text exactly, so that one character tells the
// two questions apart.
const QString kKysymys = QStringLiteral("Et ole tallettanut tekemiäsi muutoksia!\r\nHaluatko tallettaa muutokset");
const QString kSulkukysymys =
    QStringLiteral("Et ole tallettanut tekemiäsi muutoksia!\r\nHaluatko tallettaa muutokset?");
const QString kSamanniminen = QStringLiteral("Samanniminen liiga on jo olemassa. Muuta nimeä ja yritä uudelleen.");
const QString kVarmistus = QStringLiteral("Liiga lähtee nyt, oletko aivan varma?");

// Builds the first delete question around the name as it stands in the name box. The stored name
// is not used, as deleteOfLastByNameShowsPrevious shows with "Beta muutettu". For example,
// poistokysymys("Ainoa") starts "Olet poistamassa liigaa (Ainoa)".
QString poistokysymys(const QString& liiga)
{
    return QStringLiteral("Olet poistamassa liigaa (") + liiga +
        QStringLiteral(") järjestelmästä.\r\nTällöin kaikki liigan joukkueet tilastoinen ja otteluineen poistetaan "
                       "pysyvästi.\r\n\r\nJos haluat tehdä uuden samannimisen liigan, niin vanhan liigan voi nimetä "
                       "uudelleen, jolloin haluamasi nimi vapautuu.");
}

} // namespace

// Each private slot is a Qt Test function. A slot ending in _data fills a table, and the function
// of the same name runs once per row of it.
class TestFrmLiigaYllapito : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void newLeagueIsStoredTrimmedAndInUse();
    void newModeControls();
    void duplicateNamesAreRefused_data();
    void duplicateNamesAreRefused();
    void ownNameInOtherCaseIsSaved();
    void blanksOnlyNameIsRefused();
    void untouchedNameIsCheckedUnderNone_data();
    void untouchedNameIsCheckedUnderNone();
    void neighbourButtons();
    void apostropheNameStepsLikeAnyOther();
    void moveWithoutChangesAsksNothing();
    void moveWithUnsavedChangeAnsweredNo();
    void moveWithUnsavedChangeAnsweredYes();
    void moveYesWithRefusedSaveStays();
    void reactivationKeepsEditsOpenerReloads();
    void openerLeagueEndsNewMode();
    void defaultLeagueFollowsRename_data();
    void defaultLeagueFollowsRename();
    void untickingDefaultLeagueClearsItAtTheSave();
    void untickingDroppedKeepsDefaultLeague();
    void untickingOtherLeagueShowsNothing();
    void deleteShowsNextAndClearsDefault();
    void deleteOfLastByNameShowsPrevious();
    void deleteOfOnlyLeagueClosesTheWindow();
    void deleteTakesTeamsAndStatistics();
    void deleteCancelled_data();
    void deleteCancelled();
    void failedSaveShowsDatabaseText();
    void failedDeleteDeletesNothing();
    void vanishedLeagueIsNotSaved();
    void closeWithChanges_data();
    void closeWithChanges();
    void programClosingAsksNothing();
    void copyButtonOnlyAfterNewLeagueWhenTeamsElsewhere_data();
    void copyButtonOnlyAfterNewLeagueWhenTeamsElsewhere();
    void copyThroughTheDialog();
};

// Qt Test calls cleanup after each test function and after each data row, so fixture::settle runs
// between every two environments.
void TestFrmLiigaYllapito::cleanup()
{
    fixture::settle();
}

// Saving a new league trims the typed name and stores it as in use. It then moves the form to edit
// mode for that league: the title loses its asterisk, save turns off and delete turns on. No box
// is shown.
void TestFrmLiigaYllapito::newLeagueIsStoredTrimmedAndInUse()
{
    fixture::AppEnvironment env;
    auto& f = avaaUusi(env);
    QCOMPARE(otsikko(f), QStringLiteral("[Uusi]"));
    kirjoita(nimi(f), QStringLiteral("  Mestis  "));
    QCOMPARE(otsikko(f), QStringLiteral("*[Uusi]"));
    QCOMPARE(toiminto(f, QStringLiteral("tbr_3"))->isEnabled(), true);

    // tbr_3 is the save action, as the stored row proves. It is enabled only while there are
    // unsaved edits.
    toiminto(f, QStringLiteral("tbr_3"))->trigger();

    const qint16 id = env.bas.HaeLiigaId(QStringLiteral("Mestis"));
    QVERIFY(id != 0);
    // env.count returns the first column of the first row. The in-use flag reads -1 when ticked
    // here and 0 when unticked in the cases further down.
    QCOMPARE(env.count(QStringLiteral("SELECT Kaytossa FROM Liigat WHERE Joukkuelista_Id = ?"), {id}), -1);
    QCOMPARE(tallennettuNimi(env, id), QStringLiteral("Mestis"));
    QCOMPARE(f.piLiiga_Id(), id);
    QCOMPARE(f.pbUusi(), false);
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (Mestis)"));
    QCOMPARE(nimi(f)->text(), QStringLiteral("Mestis"));
    QCOMPARE(toiminto(f, QStringLiteral("tbr_3"))->isEnabled(), false);
    QCOMPARE(toiminto(f, QStringLiteral("tbr_6"))->isEnabled(), true);
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

// A fresh new-mode form starts ticked and empty, with save, the neighbour buttons, delete and
// their menu twins all disabled. Its status text reads "Valmis.".
void TestFrmLiigaYllapito::newModeControls()
{
    fixture::AppEnvironment env;
    auto& f = avaaUusi(env);
    QCOMPARE(kaytossa(f)->isChecked(), true);
    QCOMPARE(nimi(f)->text(), QString());
    for (const char* n :
         {"tbr_2", "tbr_3", "tbr_4", "tbr_5", "tbr_6", "mnuTiedostoUusi", "mnuTiedostoPoista", "mnuTiedostoTallenna"})
        QCOMPARE(toiminto(f, QLatin1String(n))->isEnabled(), false);
    QCOMPARE(toiminto(f, QStringLiteral("tbr_1"))->iconText(), QStringLiteral("Sulje"));
    QCOMPARE(toiminto(f, QStringLiteral("tbr_4"))->iconText(), QStringLiteral("Edellinen"));
    // The delete caption is padded with blanks and compared exactly, so the blanks count as part
    // of the expected text.
    QCOMPARE(toiminto(f, QStringLiteral("tbr_6"))->iconText(), QStringLiteral("           Poista         "));
    QCOMPARE(toiminto(f, QStringLiteral("mnuTiedostoTallenna"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
}

// Duplicates are found without regard to letter case, also for Ä, with an apostrophe in the name,
// and after trimming blanks. For example, " Mestis " trims to "Mestis" and matches the stored
// "Mestis".
void TestFrmLiigaYllapito::duplicateNamesAreRefused_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("typed");
    QTest::newRow("upper case") << QStringLiteral("Mestis") << QStringLiteral("MESTIS");
    QTest::newRow("umlauts in other case") << QStringLiteral("Ässät-liiga") << QStringLiteral("ÄSSÄT-liiga");
    QTest::newRow("apostrophe") << QStringLiteral("O'Leary cup") << QStringLiteral("o'leary CUP");
    QTest::newRow("blanks around") << QStringLiteral("Mestis") << QStringLiteral(" Mestis ");
}

// The same clash is tried twice: once saving a new league, then renaming the stored SM-liiga. Each
// refusal shows kSamanniminen with no icon and no title. It adds no row and leaves the typed text
// and the dirty title in place.
void TestFrmLiigaYllapito::duplicateNamesAreRefused()
{
    QFETCH(QString, existing);
    QFETCH(QString, typed);
    fixture::AppEnvironment env;
    env.addLeague(existing);
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));

    auto& uusi = avaaUusi(env);
    kirjoita(nimi(uusi), typed);
    env.fakes.messages.expectOk(kSamanniminen);
    // TallennaLiiga is called directly so its false result on a refused save can be checked.
    QCOMPARE(uusi.TallennaLiiga(), false);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Liigat")), 2);
    QCOMPARE(nimi(uusi)->text(), typed);
    QCOMPARE(otsikko(uusi), QStringLiteral("*[Uusi]"));

    auto& vanha = avaa(env, sm);
    kirjoita(nimi(vanha), typed);
    env.fakes.messages.expectOk(kSamanniminen);
    QCOMPARE(vanha.TallennaLiiga(), false);
    QCOMPARE(tallennettuNimi(env, sm), QStringLiteral("SM-liiga"));
    QCOMPARE(otsikko(vanha), QStringLiteral("*Tietojen muutos (") + typed + QStringLiteral(")"));

    QCOMPARE(env.fakes.messages.texts(), (QStringList{kSamanniminen, kSamanniminen}));
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::None);
    QCOMPARE(env.fakes.messages.shown()[0].title, QString());
}

// A league's own name in other letter case is not a clash: the duplicate check leaves out the
// league being edited, so "MESTIS" replaces "Mestis".
void TestFrmLiigaYllapito::ownNameInOtherCaseIsSaved()
{
    fixture::AppEnvironment env;
    const qint16 id = env.addLeague(QStringLiteral("Mestis"));
    auto& f = avaa(env, id);
    kirjoita(nimi(f), QStringLiteral("MESTIS"));
    toiminto(f, QStringLiteral("mnuTiedostoTallenna"))->trigger();
    QCOMPARE(tallennettuNimi(env, id), QStringLiteral("MESTIS"));
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (MESTIS)"));
}

// A name of blanks only trims to empty and gets the missing-name notice with the Information icon.
// Nothing is inserted, and the form stays in new mode.
void TestFrmLiigaYllapito::blanksOnlyNameIsRefused()
{
    fixture::AppEnvironment env;
    auto& f = avaaUusi(env);
    kirjoita(nimi(f), QStringLiteral("   "));
    env.fakes.messages.expectOk(QStringLiteral("Liigan nimi puuttuu.\r\n\r\nAnna Liigalle nimi."));
    toiminto(f, QStringLiteral("tbr_3"))->trigger();
    QCOMPARE(env.fakes.messages.texts(),
             QStringList{QStringLiteral("Liigan nimi puuttuu.\r\n\r\nAnna Liigalle nimi.")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Information);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Liigat")), 0);
    QCOMPARE(f.pbUusi(), true);
}

// The two rows show that a name box never typed in is checked as NONE. With a league named NONE
// stored, the duplicate refusal comes; otherwise the missing-name notice.
void TestFrmLiigaYllapito::untouchedNameIsCheckedUnderNone_data()
{
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("message");
    QTest::newRow("no league none") << QStringLiteral("Mestis")
                                    << QStringLiteral("Liigan nimi puuttuu.\r\n\r\nAnna Liigalle nimi.");
    QTest::newRow("league none") << QStringLiteral("NONE") << kSamanniminen;
}

void TestFrmLiigaYllapito::untouchedNameIsCheckedUnderNone()
{
    QFETCH(QString, existing);
    QFETCH(QString, message);
    fixture::AppEnvironment env;
    env.addLeague(existing);
    auto& f = avaaUusi(env);
    // Ticking twice restores the box, yet the form still counts as edited, as the asterisk in the
    // title shows. That lets save run with the name box untouched.
    kaytossa(f)->click();
    kaytossa(f)->click();
    QCOMPARE(otsikko(f), QStringLiteral("*[Uusi]"));
    env.fakes.messages.expectOk(message);
    toiminto(f, QStringLiteral("tbr_3"))->trigger();
    QCOMPARE(env.fakes.messages.texts(), QStringList{message});
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Liigat")), 1);
    QCOMPARE(f.pbUusi(), true);
}

// Neighbours follow name order: HC, Mestis, Suomen-sarja 15. Button captions are padded with
// blanks to eight characters, so "HC" gets six blanks and "Mestis" two. The fifteen-character name
// is left as is, and the tooltips carry the bare name. Mestis is seeded not in use, so its box is
// unticked.
void TestFrmLiigaYllapito::neighbourButtons()
{
    fixture::AppEnvironment env;
    const qint16 hc = env.addLeague(QStringLiteral("HC"));
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"), false);
    env.addLeague(QStringLiteral("Suomen-sarja 15"));
    auto& f = avaa(env, mestis);
    QAction* edellinen = toiminto(f, QStringLiteral("tbr_4"));
    QAction* seuraava = toiminto(f, QStringLiteral("tbr_5"));
    QCOMPARE(edellinen->iconText(), QStringLiteral("HC      "));
    QCOMPARE(edellinen->toolTip(), QStringLiteral("Avaa edellinen liiga (HC)"));
    QCOMPARE(seuraava->iconText(), QStringLiteral("Suomen-sarja 15"));
    QCOMPARE(seuraava->toolTip(), QStringLiteral("Avaa seuraava liiga (Suomen-sarja 15)"));
    QCOMPARE(kaytossa(f)->isChecked(), false);

    // Reloading onto HC reuses the same QAction objects. At the first league by name the previous
    // button is blank and disabled.
    avaa(env, hc);
    QCOMPARE(edellinen->iconText(), QString());
    QCOMPARE(edellinen->toolTip(), QString());
    QCOMPARE(edellinen->isEnabled(), false);
    QCOMPARE(seuraava->iconText(), QStringLiteral("Mestis  "));
    QCOMPARE(seuraava->isEnabled(), true);
    QCOMPARE(kaytossa(f)->isChecked(), true);
}

// An apostrophe in a name does not disturb stepping either way or saving a rename, and no error
// box appears.
void TestFrmLiigaYllapito::apostropheNameStepsLikeAnyOther()
{
    fixture::AppEnvironment env;
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"));
    const qint16 oleary = env.addLeague(QStringLiteral("O'Leary cup"));
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    auto& f = avaa(env, mestis);
    toiminto(f, QStringLiteral("tbr_5"))->trigger();
    QCOMPARE(f.piLiiga_Id(), oleary);
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (O'Leary cup)"));
    QCOMPARE(toiminto(f, QStringLiteral("tbr_4"))->toolTip(), QStringLiteral("Avaa edellinen liiga (Mestis)"));
    toiminto(f, QStringLiteral("tbr_5"))->trigger();
    QCOMPARE(f.piLiiga_Id(), sm);
    toiminto(f, QStringLiteral("tbr_4"))->trigger();
    QCOMPARE(f.piLiiga_Id(), oleary);
    kirjoita(nimi(f), QStringLiteral("O'Leary Cup 2"));
    toiminto(f, QStringLiteral("tbr_3"))->trigger();
    QCOMPARE(tallennettuNimi(env, oleary), QStringLiteral("O'Leary Cup 2"));
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

// With no unsaved edits, moving asks nothing. At the last league by name the next button is
// disabled.
void TestFrmLiigaYllapito::moveWithoutChangesAsksNothing()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Alfa"));
    const qint16 beta = env.addLeague(QStringLiteral("Beta"));
    const qint16 gamma = env.addLeague(QStringLiteral("Gamma"));
    auto& f = avaa(env, beta);
    toiminto(f, QStringLiteral("tbr_5"))->trigger();
    QCOMPARE(f.piLiiga_Id(), gamma);
    QCOMPARE(nimi(f)->text(), QStringLiteral("Gamma"));
    QCOMPARE(toiminto(f, QStringLiteral("tbr_5"))->isEnabled(), false);
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

// Answering No to kKysymys drops the typed name and moves anyway. The question has the title
// Huom!, the Warning icon and Yes/No buttons. The stored Beta stays as it was.
void TestFrmLiigaYllapito::moveWithUnsavedChangeAnsweredNo()
{
    fixture::AppEnvironment env;
    const qint16 alfa = env.addLeague(QStringLiteral("Alfa"));
    const qint16 beta = env.addLeague(QStringLiteral("Beta"));
    env.addLeague(QStringLiteral("Gamma"));
    auto& f = avaa(env, beta);
    // Renamed Aaa it would come first; the move still starts from Beta as stored.
    kirjoita(nimi(f), QStringLiteral("Aaa"));
    env.fakes.messages.answer(Answer::No);
    toiminto(f, QStringLiteral("tbr_4"))->trigger();

    QCOMPARE(env.fakes.messages.shown().size(), 1);
    QCOMPARE(env.fakes.messages.shown()[0].text, kKysymys);
    QCOMPARE(env.fakes.messages.shown()[0].title, QStringLiteral("Huom!"));
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Warning);
    QCOMPARE(env.fakes.messages.shown()[0].buttons, Buttons::YesNo);
    // env.fakes.pump is called once on this No path. In moveWithUnsavedChangeAnsweredYes, where
    // the move follows a save, it is not called.
    QCOMPARE(env.fakes.pump.calls, 1);
    QCOMPARE(f.piLiiga_Id(), alfa);
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (Alfa)"));
    QCOMPARE(tallennettuNimi(env, beta), QStringLiteral("Beta"));
}

// Yes saves the edit first, renaming Beta to Delta, and then moves to Gamma.
void TestFrmLiigaYllapito::moveWithUnsavedChangeAnsweredYes()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Alfa"));
    const qint16 beta = env.addLeague(QStringLiteral("Beta"));
    const qint16 gamma = env.addLeague(QStringLiteral("Gamma"));
    auto& f = avaa(env, beta);
    kirjoita(nimi(f), QStringLiteral("Delta"));
    env.fakes.messages.answer(Answer::Yes, kKysymys);
    toiminto(f, QStringLiteral("tbr_5"))->trigger();
    QCOMPARE(tallennettuNimi(env, beta), QStringLiteral("Delta"));
    QCOMPARE(f.piLiiga_Id(), gamma);
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (Gamma)"));
    QCOMPARE(env.fakes.pump.calls, 0);
}

// Yes followed by a refused save (ALFA clashes with Alfa) keeps the form on Beta. The typed text
// and the dirty title are kept, and the two boxes come in the order question, then refusal.
void TestFrmLiigaYllapito::moveYesWithRefusedSaveStays()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Alfa"));
    const qint16 beta = env.addLeague(QStringLiteral("Beta"));
    env.addLeague(QStringLiteral("Gamma"));
    auto& f = avaa(env, beta);
    kirjoita(nimi(f), QStringLiteral("ALFA"));
    env.fakes.messages.answer(Answer::Yes);
    env.fakes.messages.expectOk(kSamanniminen);
    toiminto(f, QStringLiteral("tbr_5"))->trigger();
    QCOMPARE(env.fakes.messages.texts(), (QStringList{kKysymys, kSamanniminen}));
    QCOMPARE(f.piLiiga_Id(), beta);
    QCOMPARE(nimi(f)->text(), QStringLiteral("ALFA"));
    QCOMPARE(otsikko(f), QStringLiteral("*Tietojen muutos (ALFA)"));
    QCOMPARE(tallennettuNimi(env, beta), QStringLiteral("Beta"));
}

// Showing the form again on its own keeps the unsaved Zeta. Showing frmLiigat and then opening
// Gamma through avaa reloads the form instead. Beta is never saved.
void TestFrmLiigaYllapito::reactivationKeepsEditsOpenerReloads()
{
    fixture::AppEnvironment env;
    const qint16 beta = env.addLeague(QStringLiteral("Beta"));
    const qint16 gamma = env.addLeague(QStringLiteral("Gamma"));
    auto& f = avaa(env, beta);
    kirjoita(nimi(f), QStringLiteral("Zeta"));
    env.app.lomake<frmLiigat>().show();
    f.show();
    QCOMPARE(nimi(f)->text(), QStringLiteral("Zeta"));
    QCOMPARE(otsikko(f), QStringLiteral("*Tietojen muutos (Zeta)"));

    env.app.lomake<frmLiigat>().show();
    avaa(env, gamma);
    QCOMPARE(nimi(f)->text(), QStringLiteral("Gamma"));
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (Gamma)"));
    QCOMPARE(tallennettuNimi(env, beta), QStringLiteral("Beta"));
}

// Opening a stored league from the list leaves new mode without inserting the typed "Uusi liiga".
// Delete is enabled again afterwards.
void TestFrmLiigaYllapito::openerLeagueEndsNewMode()
{
    fixture::AppEnvironment env;
    const qint16 beta = env.addLeague(QStringLiteral("Beta"));
    auto& f = avaaUusi(env);
    kirjoita(nimi(f), QStringLiteral("Uusi liiga"));
    env.app.lomake<frmLiigat>().show();
    avaa(env, beta);
    QCOMPARE(f.pbUusi(), false);
    QCOMPARE(nimi(f)->text(), QStringLiteral("Beta"));
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (Beta)"));
    QCOMPARE(toiminto(f, QStringLiteral("tbr_6"))->isEnabled(), true);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Liigat")), 1);
}

// The default league name follows a rename only when the renamed league is the default. Renaming
// SM-liiga to Liiga moves the default to Liiga, while renaming Mestis leaves it at SM-liiga.
void TestFrmLiigaYllapito::defaultLeagueFollowsRename_data()
{
    QTest::addColumn<QString>("renamed");
    QTest::addColumn<QString>("defaultAfter");
    QTest::newRow("default league") << QStringLiteral("SM-liiga") << QStringLiteral("Liiga");
    QTest::newRow("other league") << QStringLiteral("Mestis") << QStringLiteral("SM-liiga");
}

// gsOletusliiga is set on env.bas after the leagues are added and before the form opens, so the
// form sees it when it loads.
void TestFrmLiigaYllapito::defaultLeagueFollowsRename()
{
    QFETCH(QString, renamed);
    QFETCH(QString, defaultAfter);
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("SM-liiga"));
    env.addLeague(QStringLiteral("Mestis"));
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    auto& f = avaa(env, env.bas.HaeLiigaId(renamed));
    kirjoita(nimi(f), QStringLiteral("Liiga"));
    QCOMPARE(f.TallennaLiiga(), true);
    QCOMPARE(env.bas.gsOletusliiga, defaultAfter);
}

// Unticking the default league shows the notice at once, as the click happens. gsOletusliiga is
// cleared only when the save goes through, and the flag is then stored as 0.
void TestFrmLiigaYllapito::untickingDefaultLeagueClearsItAtTheSave()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    auto& f = avaa(env, sm);
    // The notice is queued before the click because the box appears during the click itself.
    env.fakes.messages.expectOk(QStringLiteral(
        "Olet valinnut oletusliigan pois käytöstä.\r\nValitse uusi oletusliiga Asetukset (F8) -valikosta."));
    kaytossa(f)->click();
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Information);
    QCOMPARE(env.fakes.messages.shown()[0].text,
             QStringLiteral(
                 "Olet valinnut oletusliigan pois käytöstä.\r\nValitse uusi oletusliiga Asetukset (F8) -valikosta."));
    QCOMPARE(env.bas.gsOletusliiga, QStringLiteral("SM-liiga"));
    QCOMPARE(otsikko(f), QStringLiteral("*Tietojen muutos (SM-liiga)"));

    toiminto(f, QStringLiteral("tbr_3"))->trigger();
    QCOMPARE(env.bas.gsOletusliiga, QString());
    QCOMPARE(env.count(QStringLiteral("SELECT Kaytossa FROM Liigat WHERE Joukkuelista_Id = ?"), {sm}), 0);
}

// If the unticked default is closed with No, nothing changes: the default name and the stored -1
// flag both remain.
void TestFrmLiigaYllapito::untickingDroppedKeepsDefaultLeague()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    auto& f = avaa(env, sm);
    env.fakes.messages.expectOk(QStringLiteral(
        "Olet valinnut oletusliigan pois käytöstä.\r\nValitse uusi oletusliiga Asetukset (F8) -valikosta."));
    kaytossa(f)->click();
    env.fakes.messages.answer(Answer::No, kSulkukysymys);
    toiminto(f, QStringLiteral("tbr_1"))->trigger();
    QCOMPARE(f.isLoaded(), false);
    QCOMPARE(env.bas.gsOletusliiga, QStringLiteral("SM-liiga"));
    QCOMPARE(env.count(QStringLiteral("SELECT Kaytossa FROM Liigat WHERE Joukkuelista_Id = ?"), {sm}), -1);
}

// Unticking a league that is not the default raises no box and leaves the default alone. Only the
// flag changes, to 0.
void TestFrmLiigaYllapito::untickingOtherLeagueShowsNothing()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"));
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    auto& f = avaa(env, mestis);
    kaytossa(f)->click();
    toiminto(f, QStringLiteral("tbr_3"))->trigger();
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    QCOMPARE(env.bas.gsOletusliiga, QStringLiteral("SM-liiga"));
    QCOMPARE(env.count(QStringLiteral("SELECT Kaytossa FROM Liigat WHERE Joukkuelista_Id = ?"), {mestis}), 0);
}

// Delete asks twice: first a Warning with OK/Cancel titled Liigan poisto!, then a Question titled
// Varmistus!. After the delete the form shows the next league by name (Beta is followed by HC).
// The status names the removed league, and the default is cleared because Beta was the default.
void TestFrmLiigaYllapito::deleteShowsNextAndClearsDefault()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Alfa"));
    const qint16 beta = env.addLeague(QStringLiteral("Beta"));
    const qint16 hc = env.addLeague(QStringLiteral("HC"));
    env.bas.gsOletusliiga = QStringLiteral("Beta");
    auto& f = avaa(env, beta);
    env.fakes.messages.answerAll({Answer::Ok, Answer::Ok});
    toiminto(f, QStringLiteral("tbr_6"))->trigger();

    QCOMPARE(env.fakes.messages.shown().size(), 2);
    QCOMPARE(env.fakes.messages.shown()[0].title, QStringLiteral("Liigan poisto!"));
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Warning);
    QCOMPARE(env.fakes.messages.shown()[0].buttons, Buttons::OkCancel);
    QCOMPARE(env.fakes.messages.shown()[0].text,
             QStringLiteral(
                 "Olet poistamassa liigaa (Beta) järjestelmästä.\r\nTällöin kaikki liigan joukkueet tilastoinen ja "
                 "otteluineen poistetaan pysyvästi.\r\n\r\nJos haluat tehdä uuden samannimisen liigan, niin vanhan "
                 "liigan voi nimetä uudelleen, jolloin haluamasi nimi vapautuu."));
    QCOMPARE(env.fakes.messages.shown()[1].title, QStringLiteral("Varmistus!"));
    QCOMPARE(env.fakes.messages.shown()[1].icon, Icon::Question);
    QCOMPARE(env.fakes.messages.shown()[1].text, QStringLiteral("Liiga lähtee nyt, oletko aivan varma?"));
    QCOMPARE(env.bas.HaeLiiganNimi(beta), QString());
    QCOMPARE(f.piLiiga_Id(), hc);
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (HC)"));
    QCOMPARE(f.tila(), QStringLiteral("Liiga 'Beta' poistettu."));
    QCOMPARE(env.bas.gsOletusliiga, QString());
}

// When the last league by name is deleted, the form shows the previous one. The questions and the
// status use the typed name "Beta muutettu". The default Alfa is untouched because another league
// was deleted.
void TestFrmLiigaYllapito::deleteOfLastByNameShowsPrevious()
{
    fixture::AppEnvironment env;
    const qint16 alfa = env.addLeague(QStringLiteral("Alfa"));
    const qint16 beta = env.addLeague(QStringLiteral("Beta"));
    env.bas.gsOletusliiga = QStringLiteral("Alfa");
    auto& f = avaa(env, beta);
    kirjoita(nimi(f), QStringLiteral("Beta muutettu"));
    env.fakes.messages.answer(Answer::Ok, poistokysymys(QStringLiteral("Beta muutettu")));
    env.fakes.messages.answer(Answer::Ok, kVarmistus);
    toiminto(f, QStringLiteral("mnuTiedostoPoista"))->trigger();
    QCOMPARE(f.piLiiga_Id(), alfa);
    QCOMPARE(otsikko(f), QStringLiteral("Tietojen muutos (Alfa)"));
    QCOMPARE(f.tila(), QStringLiteral("Liiga 'Beta muutettu' poistettu."));
    QCOMPARE(env.bas.gsOletusliiga, QStringLiteral("Alfa"));
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Liigat")), 1);
}

// Deleting the only league unloads the form, and the default pointing at it is cleared.
void TestFrmLiigaYllapito::deleteOfOnlyLeagueClosesTheWindow()
{
    fixture::AppEnvironment env;
    const qint16 ainoa = env.addLeague(QStringLiteral("Ainoa"));
    env.bas.gsOletusliiga = QStringLiteral("Ainoa");
    auto& f = avaa(env, ainoa);
    env.fakes.messages.answer(Answer::Ok, poistokysymys(QStringLiteral("Ainoa")));
    env.fakes.messages.answer(Answer::Ok, kVarmistus);
    toiminto(f, QStringLiteral("tbr_6"))->trigger();
    QCOMPARE(f.isLoaded(), false);
    QCOMPARE(env.bas.gsOletusliiga, QString());
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Liigat")), 0);
}

// Deleting SM-liiga removes its two teams and their Tiedot rows. Hermes of Mestis and its one
// Tiedot row remain, and the form moves on to Mestis.
void TestFrmLiigaYllapito::deleteTakesTeamsAndStatistics()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"));
    env.addTeam(sm, QStringLiteral("Kärpät"));
    env.addTeam(sm, QStringLiteral("Ilves"));
    env.addTeam(mestis, QStringLiteral("Hermes"));
    auto& f = avaa(env, sm);
    env.fakes.messages.answer(Answer::Ok, poistokysymys(QStringLiteral("SM-liiga")));
    env.fakes.messages.answer(Answer::Ok, kVarmistus);
    toiminto(f, QStringLiteral("tbr_6"))->trigger();
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet")), 1);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot")), 1);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot WHERE Joukkuelista_Id = ?"), {mestis}), 1);
    QCOMPARE(f.piLiiga_Id(), mestis);
}

// Answers are kept as int because the data column is declared as QList<int>. They are cast back to
// Answer when queued. Cancel can come at the first question or at the second.
void TestFrmLiigaYllapito::deleteCancelled_data()
{
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("questions");
    QTest::newRow("first question") << QList<int>{int(Answer::Cancel)}
                                    << QStringList{poistokysymys(QStringLiteral("Uusi nimi"))};
    QTest::newRow("second question") << QList<int>{int(Answer::Ok), int(Answer::Cancel)}
                                     << QStringList{poistokysymys(QStringLiteral("Uusi nimi")), kVarmistus};
}

// A cancelled delete sets the status to the cancel text and removes no team. The league's stored
// name is kept, and the typed rename is left unsaved with the asterisk.
void TestFrmLiigaYllapito::deleteCancelled()
{
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(sm, QStringLiteral("Kärpät"));
    auto& f = avaa(env, sm);
    kirjoita(nimi(f), QStringLiteral("Uusi nimi"));
    for (int a : answers)
        env.fakes.messages.answer(Answer(a));
    toiminto(f, QStringLiteral("tbr_6"))->trigger();
    QCOMPARE(env.fakes.messages.texts(), questions);
    QCOMPARE(f.tila(), QStringLiteral("Liigan poisto keskeytetty."));
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet")), 1);
    QCOMPARE(tallennettuNimi(env, sm), QStringLiteral("SM-liiga"));
    QCOMPARE(otsikko(f), QStringLiteral("*Tietojen muutos (Uusi nimi)"));
}

// A trigger makes every UPDATE on Liigat abort, so saving fails inside the database. The error box
// is Critical and starts "Virhe: ", followed by text containing the raise message. The typed name
// and the dirty title stay.
void TestFrmLiigaYllapito::failedSaveShowsDatabaseText()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.db().execute(QStringLiteral(
        "CREATE TRIGGER lukitse BEFORE UPDATE ON Liigat BEGIN SELECT RAISE(ABORT, 'liigat lukittu'); END"));
    auto& f = avaa(env, sm);
    kirjoita(nimi(f), QStringLiteral("Liiga"));
    // The database's own wording differs between the drivers: the box is read afterwards.
    env.fakes.messages.answer(Answer::Ok);
    toiminto(f, QStringLiteral("tbr_3"))->trigger();

    QCOMPARE(env.fakes.messages.shown().size(), 1);
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Critical);
    QVERIFY(env.fakes.messages.shown()[0].text.startsWith(QStringLiteral("Virhe: ")));
    QVERIFY(env.fakes.messages.shown()[0].text.contains(QStringLiteral("liigat lukittu")));
    QCOMPARE(otsikko(f), QStringLiteral("*Tietojen muutos (Liiga)"));
    QCOMPARE(nimi(f)->text(), QStringLiteral("Liiga"));
    QCOMPARE(tallennettuNimi(env, sm), QStringLiteral("SM-liiga"));
}

// A trigger aborts every DELETE on Liigat. After both questions are accepted, the third box is the
// Critical error. The league, its team and its Tiedot row all survive, the form stays on SM-liiga,
// the default is kept and the status does not report a delete.
void TestFrmLiigaYllapito::failedDeleteDeletesNothing()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.addLeague(QStringLiteral("Mestis"));
    env.addTeam(sm, QStringLiteral("Kärpät"));
    env.db().execute(QStringLiteral(
        "CREATE TRIGGER lukitse BEFORE DELETE ON Liigat BEGIN SELECT RAISE(ABORT, 'liigat lukittu'); END"));
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    auto& f = avaa(env, sm);
    // The third box is the database's refusal, worded by the driver: it is read afterwards.
    env.fakes.messages.answerAll({Answer::Ok, Answer::Ok, Answer::Ok});
    toiminto(f, QStringLiteral("tbr_6"))->trigger();

    QCOMPARE(env.fakes.messages.shown().size(), 3);
    QCOMPARE(env.fakes.messages.shown()[2].icon, Icon::Critical);
    QVERIFY(env.fakes.messages.shown()[2].text.contains(QStringLiteral("liigat lukittu")));
    QVERIFY(!f.tila().contains(QStringLiteral("poistettu")));
    QCOMPARE(f.piLiiga_Id(), sm);
    QCOMPARE(env.bas.gsOletusliiga, QStringLiteral("SM-liiga"));
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet")), 1);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot")), 1);
}

// The league row is deleted behind the form's back. The save then reports the Critical box titled
// Virhe! and returns false, and it inserts no replacement row.
void TestFrmLiigaYllapito::vanishedLeagueIsNotSaved()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    auto& f = avaa(env, sm);
    env.db().execute(QStringLiteral("DELETE FROM Liigat WHERE Joukkuelista_Id = ?"), {sm});
    kirjoita(nimi(f), QStringLiteral("Liiga"));
    env.fakes.messages.expectOk(QStringLiteral("Ohjelmistovirhe, joukkuetta ei löytynyt tunnuksensa perusteella."));
    QCOMPARE(f.TallennaLiiga(), false);
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Critical);
    QCOMPARE(env.fakes.messages.shown()[0].title, QStringLiteral("Virhe!"));
    QCOMPARE(env.fakes.messages.shown()[0].text,
             QStringLiteral("Ohjelmistovirhe, joukkuetta ei löytynyt tunnuksensa perusteella."));
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Liigat")), 0);
    QCOMPARE(otsikko(f), QStringLiteral("*Tietojen muutos (Liiga)"));
}

// Rows give the answer to kSulkukysymys, the typed name, whether the form should still be loaded,
// the stored name expected afterwards and any refusal notices. Cancel keeps the form and the edit.
// No closes without saving. Yes saves and closes unless the save is refused.
void TestFrmLiigaYllapito::closeWithChanges_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("notices"); // the OK boxes after the question
    QTest::newRow("cancel keeps the edits")
        << int(Answer::Cancel) << QStringLiteral("Liiga") << true << QStringLiteral("SM-liiga") << QStringList{};
    QTest::newRow("no drops them") << int(Answer::No) << QStringLiteral("Liiga") << false << QStringLiteral("SM-liiga")
                                   << QStringList{};
    QTest::newRow("yes saves") << int(Answer::Yes) << QStringLiteral("Liiga") << false << QStringLiteral("Liiga")
                               << QStringList{};
    QTest::newRow("yes with a refused save stays") << int(Answer::Yes) << QStringLiteral("MESTIS") << true
                                                   << QStringLiteral("SM-liiga") << QStringList{kSamanniminen};
}

// Mestis is seeded so that typing MESTIS clashes on the Yes path. shown()[0] is always the close
// question, with Yes/No/Cancel buttons.
void TestFrmLiigaYllapito::closeWithChanges()
{
    QFETCH(int, answer);
    QFETCH(QString, typed);
    QFETCH(bool, open);
    QFETCH(QString, stored);
    QFETCH(QStringList, notices);
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.addLeague(QStringLiteral("Mestis"));
    auto& f = avaa(env, sm);
    kirjoita(nimi(f), typed);
    env.fakes.messages.answer(Answer(answer));
    for (const QString& teksti : notices)
        env.fakes.messages.expectOk(teksti);
    toiminto(f, QStringLiteral("mnuTiedostoSulje"))->trigger();

    QCOMPARE(env.fakes.messages.shown()[0].text, kSulkukysymys);
    QCOMPARE(env.fakes.messages.shown()[0].buttons, Buttons::YesNoCancel);
    QCOMPARE(f.isLoaded(), open);
    QCOMPARE(tallennettuNimi(env, sm), stored);
}

// With gbOhjelmaSulkeutuu set, closing asks nothing and unloads the form. The typed rename is
// dropped.
void TestFrmLiigaYllapito::programClosingAsksNothing()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    auto& f = avaa(env, sm);
    kirjoita(nimi(f), QStringLiteral("Liiga"));
    env.app.gbOhjelmaSulkeutuu = true;
    f.close();
    QCOMPARE(f.isLoaded(), false);
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    QCOMPARE(tallennettuNimi(env, sm), QStringLiteral("SM-liiga"));
}

// The copy button appears after a new league is saved only when some league already has teams.
// With zero teams seeded it stays hidden.
void TestFrmLiigaYllapito::copyButtonOnlyAfterNewLeagueWhenTeamsElsewhere_data()
{
    QTest::addColumn<int>("teams");
    QTest::addColumn<bool>("shown");
    QTest::newRow("another league has teams") << 2 << true;
    QTest::newRow("no league has teams") << 0 << false;
}

// The form starts on SM-liiga with the button hidden. asetaPbUusi(true) switches the loaded form
// into new mode without reopening it, and the save that follows creates Mestis.
void TestFrmLiigaYllapito::copyButtonOnlyAfterNewLeagueWhenTeamsElsewhere()
{
    QFETCH(int, teams);
    QFETCH(bool, shown);
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    for (int i = 0; i < teams; ++i)
        env.addTeam(sm, QStringLiteral("Joukkue %1").arg(i));
    auto& f = avaa(env, sm);
    auto* kopioi = fixture::find<QPushButton>(f, QStringLiteral("cmdKopioi"));
    QCOMPARE(kopioi->isVisible(), false);
    f.asetaPbUusi(true);
    kirjoita(nimi(f), QStringLiteral("Mestis"));
    toiminto(f, QStringLiteral("tbr_3"))->trigger();
    QCOMPARE(kopioi->isVisible(), shown);
}

// A new league Mestis is saved while SM-liiga holds two teams. The copy dialog then copies those
// teams in, and only the teams move.
void TestFrmLiigaYllapito::copyThroughTheDialog()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(sm, QStringLiteral("Kärpät"));
    env.addTeam(sm, QStringLiteral("Ilves"));
    auto& f = avaaUusi(env);
    kirjoita(nimi(f), QStringLiteral("Mestis"));
    toiminto(f, QStringLiteral("tbr_3"))->trigger();
    const qint16 mestis = f.piLiiga_Id();

    // The click on cmdKopioi returns only after the copy dialog has ended. So the dialog is driven
    // from a timer queued beforehand: it picks the first entry in cboLiigat and presses the
    // dialog's own cmdKopioi.
    QTimer::singleShot(200, this, [&env] {
        auto& k = env.app.lomake<frmKopioiJoukkue>();
        fixture::pick(fixture::find<QComboBox>(k, QStringLiteral("cboLiigat")), 0);
        QTest::mouseClick(fixture::find<QPushButton>(k, QStringLiteral("cmdKopioi")), Qt::LeftButton);
    });
    // Should the dialog not end by itself, the test must not wait for ever.
    QTimer::singleShot(5000, this, [&env] { env.app.lomake<frmKopioiJoukkue>().close(); });
    // Both notices are queued before the click: first the Information box saying that only teams
    // are copied, then the done message.
    env.fakes.messages.expectOk(
        QStringLiteral("Vain joukkueet kopioidaan, tilastoja ja pelattuja pelejä EI kopioida."));
    env.fakes.messages.expectOk(QStringLiteral("Joukkueet kopioitu"));
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdKopioi")), Qt::LeftButton);

    QCOMPARE(env.fakes.messages.texts(),
             (QStringList{QStringLiteral("Vain joukkueet kopioidaan, tilastoja ja pelattuja pelejä EI kopioida."),
                          QStringLiteral("Joukkueet kopioitu")}));
    QCOMPARE(env.fakes.messages.shown()[0].icon, Icon::Information);
    // Both teams now belong to Mestis. The form's copy button is hidden again, its status reads
    // "Valmis." and the dialog is no longer loaded.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkuelista_Id = ?"), {mestis}), 2);
    QCOMPARE(fixture::find<QPushButton>(f, QStringLiteral("cmdKopioi"))->isVisible(), false);
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    QCOMPARE(env.app.lomake<frmKopioiJoukkue>().isLoaded(), false);
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmLiigaYllapito)
#include "tst_frmliigayllapito.moc"
