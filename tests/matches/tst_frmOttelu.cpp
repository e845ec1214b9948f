/*
 * Exercises the single-match window frmOttelu: showing a match, its five toolbar actions in tbr
 * (index 0 closes, 1 and 2 move to the older and newer match of the same pairing, 3 toggles the
 * month view mtvMuutaPvm, 4 deletes) and the keyboard paths through them. Pari sets up one league
 * with two teams and saves matches through ottelut::TallennaOttelu, so their statistics rows exist
 * for the deletion tests. sarake reads one column back, and nappi reads a toolbar action's state
 * by 1-based number. A pending comment or date edit is expected in the database only after a move,
 * a close or another avaaOttelu, and the frmOttelut flag pbVirkistysTarvitaan must turn true
 * exactly when something was written or deleted. Layout tests run under fixture::FormFont and
 * check label sizes, overlaps and the month view's place against twip positions converted at the
 * window's DPI.
 */
#include "support/StatsRows.h"
#include "support/TabCycle.h"
#include "support/UiFixture.h"

#include "../ottelut/OttelutTestiApu.h"

#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "app/frmMain.h"
#include "core/frmOtteluLataus.h"
#include "ottelut/OttelunTallennus.h"
#include "platform/Twips.h"

#include "support/LayoutCheck.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStatusBar>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>

using otteluttesti::ottelu;
using otteluttesti::paiva;

namespace {

// One league and two teams; the members are initialised in declaration order, so liiga must stay
// declared before a and b, whose initialisers use it.
struct Pari {
    fixture::AppEnvironment& env;
    qint16 liiga, a, b;
    explicit Pari(fixture::AppEnvironment& e)
        : env(e),
          liiga(e.addLeague(QStringLiteral("Liiga"))),
          a(e.addTeam(liiga, QStringLiteral("Ässät"))),
          b(e.addTeam(liiga, QStringLiteral("Blues")))
    {
    }
    // A match saved by the program, statistics included, on the given day.
    qint32 tallenna(int H, int A, int paivaNro, bool harjoitus = false)
    {
        auto t = statsrows::entry(liiga, a, b, qint16(H), qint16(A));
        // The dates checked below read paiva(1) back as 2026-01-02 18:30:00 and paiva(4) as
        // 05.01.2026, so day n lands on January n+1 at 18:30.
        t.aika = QDateTime::fromString(paiva(paivaNro), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        t.harjoitusottelu = harjoitus;
        // The comment "ottelu N" lets the checks tell by its text which match the window shows.
        t.kommentti = QStringLiteral("ottelu %1").arg(paivaNro);
        // Saving through TallennaOttelu rather than plain SQL also updates the statistics rows,
        // which the deletion tests compare.
        return ottelut::TallennaOttelu(env.db(), t, env.bas.pisteet()).peliId;
    }
};

// The column name is pasted into the SQL, so only the literal column names used here are passed. A
// missing row returns "<ei riviä>", which the tests use to see that a match is gone.
QString sarake(fixture::AppEnvironment& env, const char* nimi, qint32 peli)
{
    const auto rs =
        env.db().query(QStringLiteral("SELECT %1 FROM Ottelut WHERE Peli_Id = ?").arg(QLatin1String(nimi)), {peli});
    return rs.rows.isEmpty() ? QStringLiteral("<ei riviä>") : rs.rows.first().first().toString();
}

bool nappi(frmOttelu& f, int i)
{
    // 1-based: nappi(f, 2) is tbr[1], the move to the older match, and nappi(f, 5) is the delete
    // action.
    return f.tbr[i - 1]->isEnabled();
}

// The deletion question's exact text with its \r\n breaks; answers queued with this text are given
// only to that question.
const QString kPoistetaanko = QStringLiteral("Olet poistamassa ottelua!\r\n\r\nOttelun lisäksi joukkueiden tilastoista "
                                             "poistetaan pelin olemassaolo.\r\nHaluatko jatkaa?");
const QString kPoistettuMuualla = QStringLiteral("Kyseinen ottelu on poistettu.");

} // namespace

class TestFrmOttelu : public QObject {
    Q_OBJECT
private slots:
    void showsTheMatch();
    void toolbarAndMenus();
    void neighboursEnableTheButtons();
    void matchToldAsTheWindowsDescription();
    void enterOnAFocusedToolbarButton_data();
    void enterOnAFocusedToolbarButton();
    void barsInTheProgramFont();
    void equalTimesGoByEntryOrder();
    void movingStoresTheEditIntoTheShownMatch();
    void storeKeepsTheTimeOfDay();
    void commentOnlyStoreLeavesTheTime();
    void commentTexts_data();
    void commentTexts();
    void commentByKeyboard();
    void monthViewByKeyboard();
    void activationKeepsAnUnsavedEdit();
    void openerChoosingAnotherMatchStoresTheEditFirst();
    void matchDeletedElsewhere_data();
    void matchDeletedElsewhere();
    void dateButtonShowsTheMonthView();
    void monthViewIsWhole_data();
    void monthViewIsWhole();
    void labelsShowWhole_data();
    void labelsShowWhole();
    void windowMakesRoomForLongNames();
    void logos();
    void deletionAnsweredNo();
    void deletionTakesTheStatisticsBack();
    void deletingTheNewestShowsTheOlder();
    void deletingTheOnlyMatchCloses();
    void deletingAPracticeMatch();
    void deletionWithAMissingStatisticsRowChangesNothing();
    void deletionDropsThePendingEdit();
    void silentDeletionTouchesNothingOfTheWindow();
    void busyReadingShowsTheProgressInstead();
    void programCloseStoresThePendingEdit();
};

void TestFrmOttelu::showsTheMatch()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(3, 2, 4);
    // A stored dash shows as an empty comment box below, the converse of commentTexts, where an
    // empty box is stored as a dash.
    env.db().execute(QStringLiteral("UPDATE Ottelut SET Kommentit = '-' WHERE Peli_Id = ?"), {id});
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    auto* mw = qobject_cast<QMainWindow*>(f.widget());
    QCOMPARE(mw->windowTitle(), QStringLiteral("Ottelu"));
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    3 - 2  ( x-x,x-x,x-x )"));
    QCOMPARE(f.lblPelattuAika->text(), QStringLiteral("05.01.2026"));
    QCOMPARE(f.mtvMuutaPvm->selectedDate(), QDate(2026, 1, 5));
    QCOMPARE(f.mtvMuutaPvm->isVisible(), false);
    QCOMPARE(f.txtLisatietoja->toPlainText(), QString());
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblLisatieto"))->toolTip(),
             QStringLiteral("Voit tehdä ottelun kommentteihin muutoksia (tallentuvat automaattisesti)"));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblAika"))->text(), QStringLiteral("Ottelu lisätty / pelattu:"));
    // Showing the match is no edit: closing writes nothing.
    const QStringList ennen = statsrows::tableDump(env.db(), QStringLiteral("Ottelut"));
    QVERIFY(f.close());
    QCOMPARE(statsrows::tableDump(env.db(), QStringLiteral("Ottelut")), ennen);
    // No edit, so the match list is not marked for refresh either.
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, false);
}

void TestFrmOttelu::toolbarAndMenus()
{
    fixture::AppEnvironment env;
    Pari p(env);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(p.tallenna(1, 0, 1));
    // The trailing blanks belong to the texts and must stay.
    const QStringList tekstit{QStringLiteral("Sulje       "), QStringLiteral("Edellinen  "),
                              QStringLiteral("Seuraava "), QStringLiteral("Vaihda pvm"),
                              QStringLiteral("Poista      ")};
    const QStringList vihjeet{
        QStringLiteral("Sulkee ikkunan ja tallentaa muutokset"), QStringLiteral("Avaa edellisen ottelun tiedot"),
        QStringLiteral("Avaa seuraavan ottelun tiedot"), QString(), QStringLiteral("Poistaa valitun ottelun")};
    for (int i = 0; i < 5; ++i)
        QCOMPARE(f.tbr[i]->text(), tekstit[i]);
    // Button 4 has no tip of its own.
    for (int i : {0, 1, 2, 4})
        QCOMPARE(f.tbr[i]->toolTip(), vihjeet[i]);
    // Checkable, since the same action opens and closes the month view.
    QCOMPARE(f.tbr[3]->isCheckable(), true);
    auto* mw = qobject_cast<QMainWindow*>(f.widget());
    // The shared navigation menu, with its own spelling of F2.
    QCOMPARE(mw->findChild<QAction*>(QStringLiteral("mnuSiirryLisaaOttelu"))->text(),
             QStringLiteral("Lis&ää uusi ottelu"));
    QCOMPARE(mw->findChild<QAction*>(QStringLiteral("mnuTiedostoSulje"))->text(), QStringLiteral("&Sulje"));
    // Minimum and maximum size equal: the window is of fixed size.
    QCOMPARE(mw->minimumSize(), mw->maximumSize());
}

void TestFrmOttelu::neighboursEnableTheButtons()
{
    fixture::AppEnvironment env;
    Pari p(env);
    // Days 1, 2 and 3; the newest is a practice match, which is still a neighbour.
    const qint32 vanhin = p.tallenna(1, 0, 1), keski = p.tallenna(2, 0, 2), uusin = p.tallenna(3, 0, 3, true);
    // Another pairing is not among the neighbours.
    const qint16 muu = env.addLeague(QStringLiteral("Cup"));
    ottelu(env, muu, p.a, p.liiga, p.b, 1, 1, paiva(2));
    auto& f = env.app.lomake<frmOttelu>();
    // On the newest match the older one is reachable and no newer one exists, so 2 is on and 3 is
    // off; each move recomputes both.
    f.avaaOttelu(uusin);
    QCOMPARE(nappi(f, 2), true);
    QCOMPARE(nappi(f, 3), false);
    f.tbr[1]->trigger();
    QCOMPARE(f.piPeli_Id, keski);
    QCOMPARE(nappi(f, 2), true);
    QCOMPARE(nappi(f, 3), true);
    f.tbr[1]->trigger();
    QCOMPARE(f.piPeli_Id, vanhin);
    QCOMPARE(nappi(f, 2), false);
    QCOMPARE(nappi(f, 3), true);
    f.tbr[2]->trigger();
    QCOMPARE(f.piPeli_Id, keski);
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    2 - 0  ( x-x,x-x,x-x )"));
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("ottelu 2"));
    // Moving without an edit marks nothing stale.
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, false);
    // A pairing of one match disables both.
    const qint16 yksin = env.addTeam(muu, QStringLiteral("Cupjoukkue"));
    // As in the other tests that reopen a loaded window, aktivoi runs before the new match is
    // checked.
    f.avaaOttelu(ottelu(env, muu, yksin, muu, yksin, 1, 1, paiva(9)));
    f.aktivoi();
    QCOMPARE(nappi(f, 2), false);
    QCOMPARE(nappi(f, 3), false);
}

void TestFrmOttelu::enterOnAFocusedToolbarButton_data()
{
    QTest::addColumn<int>("nappain");
    QTest::addColumn<Qt::KeyboardModifiers>("muuntimet");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    // A real keypad Enter arrives with KeypadModifier, so that is how it is sent.
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// "Edellinen  " with the focus on it moves to the older match by Enter as by a click.
void TestFrmOttelu::enterOnAFocusedToolbarButton()
{
    QFETCH(int, nappain);
    QFETCH(Qt::KeyboardModifiers, muuntimet);
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 vanha = p.tallenna(1, 0, 1), uusi = p.tallenna(2, 0, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(uusi);
    // The toolbar's widget for the action, since focus and key presses go to the button widget
    // rather than to the QAction.
    QWidget* nappi = fixture::find<QToolBar>(f, QStringLiteral("tbr"))->widgetForAction(f.tbr[1]);
    nappi->setFocus();
    QCOMPARE(f.widget()->focusWidget(), nappi);
    QTest::keyClick(nappi, Qt::Key(nappain), muuntimet);
    QCOMPARE(f.piPeli_Id, vanha);
}

// The window's large serif font is for its client area: the menu bar, the toolbar and the status
// bar show in the program's font.
void TestFrmOttelu::barsInTheProgramFont()
{
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    Pari p(env);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(p.tallenna(2, 1, 4));
    fixture::settle();
    auto* w = qobject_cast<QMainWindow*>(f.widget());
    // An empty list from barFonts means no bar has a font of its own.
    QCOMPARE(layout::barFonts(w), QStringList());
    QCOMPARE(w->menuBar()->font(), QApplication::font());
    QCOMPARE(fixture::find<QToolBar>(f, QStringLiteral("tbr"))->widgetForAction(f.tbr[0])->font(),
             QApplication::font());
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("stb_panel1"))->font(), QApplication::font());
    QCOMPARE(f.lblOttelu->font().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(f.lblOttelu->font().pointSizeF(), 12.0);
    // The group box carries the same serif font as the match line, so the client area's labels
    // share it.
    QCOMPARE(fixture::find<QGroupBox>(f, QStringLiteral("fraOttelunTiedot"))->font(), f.lblOttelu->font());
}

void TestFrmOttelu::equalTimesGoByEntryOrder()
{
    fixture::AppEnvironment env;
    Pari p(env);
    // Both on day 5: with equal times the first saved counts as the older, so the newer one is
    // reachable from it.
    const qint32 eka = p.tallenna(1, 0, 5), toka = p.tallenna(2, 0, 5);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(eka);
    QCOMPARE(nappi(f, 3), true);
    f.tbr[2]->trigger();
    QCOMPARE(f.piPeli_Id, toka);
}

void TestFrmOttelu::movingStoresTheEditIntoTheShownMatch()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 vanha = p.tallenna(1, 0, 1), uusi = p.tallenna(2, 0, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(uusi);
    f.txtLisatietoja->setPlainText(QStringLiteral("hieno peli"));
    f.tbr[1]->trigger();
    // The edit goes into the match that was shown when it was made, not into the one moved to.
    QCOMPARE(sarake(env, "Kommentit", uusi), QStringLiteral("hieno peli"));
    QCOMPARE(sarake(env, "Kommentit", vanha), QStringLiteral("ottelu 1"));
    QCOMPARE(f.piPeli_Id, vanha);
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("ottelu 1"));
    // A written edit marks the match list for refresh.
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, true);
}

void TestFrmOttelu::storeKeepsTheTimeOfDay()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(1, 0, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    f.tbr[3]->trigger();
    // The click only gives the view focus; the date is picked by emitting clicked directly,
    // independent of where the cells lie.
    QTest::mouseClick(f.mtvMuutaPvm, Qt::LeftButton); // focus only
    emit f.mtvMuutaPvm->clicked(QDate(2026, 2, 14));
    // The label changes at once, but the database keeps the old day until the close stores it.
    QCOMPARE(f.lblPelattuAika->text(), QStringLiteral("14.02.2026"));
    QCOMPARE(sarake(env, "TapahtumaAika", id), QStringLiteral("2026-01-02 18:30:00"));
    QVERIFY(f.close());
    // Only the date changes; the time of day 18:30 is kept.
    QCOMPARE(sarake(env, "TapahtumaAika", id), QStringLiteral("2026-02-14 18:30:00"));
    QCOMPARE(sarake(env, "Kommentit", id), QStringLiteral("ottelu 1"));
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, true);
}

void TestFrmOttelu::commentOnlyStoreLeavesTheTime()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(1, 0, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    f.txtLisatietoja->setPlainText(QStringLiteral("uusi"));
    QVERIFY(f.close());
    // A comment-only edit leaves the stored time exactly as it was.
    QCOMPARE(sarake(env, "TapahtumaAika", id), QStringLiteral("2026-01-02 18:30:00"));
    QCOMPARE(sarake(env, "Kommentit", id), QStringLiteral("uusi"));
}

void TestFrmOttelu::commentTexts_data()
{
    QTest::addColumn<QString>("laatikko");
    QTest::addColumn<QString>("tallennettu");
    QTest::newRow("empty is a dash") << QString() << QStringLiteral("-");
    // Blanks are not trimmed or turned into a dash; only a wholly empty box becomes "-".
    QTest::newRow("blanks stay") << QStringLiteral("   ") << QStringLiteral("   ");
    QTest::newRow("text") << QStringLiteral("Jatkoajalla ratkesi") << QStringLiteral("Jatkoajalla ratkesi");
}

void TestFrmOttelu::commentTexts()
{
    QFETCH(QString, laatikko);
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(1, 0, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    // The box passes through another text first, so every row ends on an edit whatever its final
    // text is.
    f.txtLisatietoja->setPlainText(QStringLiteral("x"));
    f.txtLisatietoja->setPlainText(laatikko);
    QVERIFY(f.close());
    QTEST(sarake(env, "Kommentit", id), "tallennettu");
}

// A comment of two lines typed, then seven presses of Tab: the first leaves the box, and the
// stored comment has no tab in it when the window reads it again.
void TestFrmOttelu::commentByKeyboard()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(1, 0, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    fixture::settle();
    QPlainTextEdit* laatikko = f.txtLisatietoja;
    laatikko->setPlainText(QString());
    laatikko->setFocus();
    QTest::keyClicks(laatikko, QStringLiteral("Hyva"));
    // Return puts a newline in the box; the stored comment is expected to keep it as "\n".
    QTest::keyClick(laatikko, Qt::Key_Return);
    QTest::keyClicks(laatikko, QStringLiteral("peli"));
    // Tab leaves the box instead of inserting a tab character.
    QTest::keyClick(laatikko, Qt::Key_Tab);
    QVERIFY(f.widget()->focusWidget() != laatikko);
    // Six more Tabs walk the window's focus chain; the box's text must stay untouched by them.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(f.widget()->focusWidget(), Qt::Key_Tab);
    QCOMPARE(laatikko->toPlainText(), QStringLiteral("Hyva\npeli"));
    QVERIFY(f.close());
    QCOMPARE(sarake(env, "Kommentit", id), QStringLiteral("Hyva\npeli"));
    // Reopened after the close, the window reads the stored comment back unchanged.
    f.avaaOttelu(id);
    fixture::settle();
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("Hyva\npeli"));
}

// A user without a mouse reaches "Vaihda pvm" by Tab and presses it: the month view takes the
// focus, the arrow keys move over its dates and Enter picks one; Tab and Shift+Tab give the focus
// back to the match window, on past the button or onto it.
void TestFrmOttelu::monthViewByKeyboard()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(1, 0, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    fixture::settle();
    QWidget* nappi = fixture::find<QToolBar>(f, QStringLiteral("tbr"))->widgetForAction(f.tbr[3]);
    QWidget* w = f.widget();
    // The only match: "Edellinen" and "Seuraava" are off and passed over.
    f.txtLisatietoja->setFocus();
    QTest::keyClick(f.txtLisatietoja, Qt::Key_Tab);
    QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
    QCOMPARE(w->focusWidget(), nappi);
    // Space presses the focused button, as a keyboard user would.
    QTest::keyClick(nappi, Qt::Key_Space);
    QVERIFY(f.mtvMuutaPvm->isVisible());
    QWidget* paivat = f.mtvMuutaPvm->window()->focusWidget();
    // The focused widget is checked to belong to the calendar, not merely to the view's window.
    QCOMPARE(tabcycle::owner(paivat), f.mtvMuutaPvm.data());
    QTest::keyClick(paivat, Qt::Key_Right);
    // The arrow moves only the selection, to 3 January; the label keeps 02.01.2026 until Return
    // picks the date.
    QCOMPARE(f.lblPelattuAika->text(), QStringLiteral("02.01.2026"));
    QCOMPARE(f.mtvMuutaPvm->selectedDate(), QDate(2026, 1, 3));
    QTest::keyClick(paivat, Qt::Key_Return);
    QCOMPARE(f.lblPelattuAika->text(), QStringLiteral("03.01.2026"));
    // Shift+Tab hands the focus back to the button, while the view's own window keeps its focused
    // day for later.
    QTest::keyClick(paivat, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(w->focusWidget(), nappi);
    QCOMPARE(f.mtvMuutaPvm->window()->focusWidget(), paivat);
    // Two presses close and reopen the view, so the Tab that follows starts from inside it again.
    QTest::keyClick(nappi, Qt::Key_Space);
    QTest::keyClick(nappi, Qt::Key_Space);
    QTest::keyClick(f.mtvMuutaPvm->window()->focusWidget(), Qt::Key_Tab);
    // "Poista" is off while the month view shows: the walk goes round to the comment box.
    QCOMPARE(w->focusWidget(), f.txtLisatietoja.data());
    QVERIFY(f.close());
    // The date picked by Return, with the 18:30 time kept, is stored on close.
    QCOMPARE(sarake(env, "TapahtumaAika", id), QStringLiteral("2026-01-03 18:30:00"));
}

void TestFrmOttelu::activationKeepsAnUnsavedEdit()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(1, 0, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    f.txtLisatietoja->setPlainText(QStringLiteral("kesken"));
    // Activation neither reloads the box over the edit nor writes it; only the close stores it.
    f.aktivoi();
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("kesken"));
    QCOMPARE(sarake(env, "Kommentit", id), QStringLiteral("ottelu 1"));
    QVERIFY(f.close());
    QCOMPARE(sarake(env, "Kommentit", id), QStringLiteral("kesken"));
}

void TestFrmOttelu::openerChoosingAnotherMatchStoresTheEditFirst()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 eka = p.tallenna(1, 0, 1), toka = p.tallenna(2, 0, 7);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(eka);
    f.txtLisatietoja->setPlainText(QStringLiteral("ensimmäisen kommentti"));
    emit f.mtvMuutaPvm->clicked(QDate(2026, 3, 1));
    // Opening another match first stores both edits of the shown one; the match opened is left as
    // it was saved.
    f.avaaOttelu(toka);
    f.aktivoi();
    QCOMPARE(sarake(env, "Kommentit", eka), QStringLiteral("ensimmäisen kommentti"));
    QCOMPARE(sarake(env, "TapahtumaAika", eka), QStringLiteral("2026-03-01 18:30:00"));
    QCOMPARE(sarake(env, "Kommentit", toka), QStringLiteral("ottelu 7"));
    // paiva(7) gives 8 January, untouched by the date picked for eka.
    QCOMPARE(sarake(env, "TapahtumaAika", toka), QStringLiteral("2026-01-08 18:30:00"));
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("ottelu 7"));
    QCOMPARE(f.lblPelattuAika->text(), QStringLiteral("08.01.2026"));
}

void TestFrmOttelu::matchDeletedElsewhere_data()
{
    // Index into toimet below.
    QTest::addColumn<int>("toimi"); // 0 activation, 1 move, 2 close with an edit, 3 delete
    QTest::newRow("activation") << 0;
    QTest::newRow("move") << 1;
    QTest::newRow("close with an edit") << 2;
    QTest::newRow("delete") << 3;
}

void TestFrmOttelu::matchDeletedElsewhere()
{
    QFETCH(int, toimi);
    fixture::AppEnvironment env;
    Pari p(env);
    p.tallenna(1, 0, 1);
    const qint32 id = p.tallenna(2, 0, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    // The row is deleted behind the window's back, after the window has loaded it.
    env.db().execute(QStringLiteral("DELETE FROM Ottelut WHERE Peli_Id = ?"), {id});
    // Dump taken after the outside delete: whatever the action does, nothing more may change.
    const QStringList ennen = statsrows::databaseDump(env.db());
    const std::function<void()> toimet[] = {
        [&] {
            env.fakes.messages.expectOk(kPoistettuMuualla);
            f.aktivoi();
        },
        [&] {
            env.fakes.messages.expectOk(kPoistettuMuualla);
            f.tbr[1]->trigger();
        },
        [&] {
            f.txtLisatietoja->setPlainText(QStringLiteral("myöhässä"));
            env.fakes.messages.expectOk(kPoistettuMuualla);
            f.tbr[0]->trigger();
        },
        [&] {
            // Yes is queued for the question, so the deletion goes on far enough to find the match
            // gone.
            env.fakes.messages.answer(platform::Answer::Yes, kPoistetaanko);
            env.fakes.messages.expectOk(kPoistettuMuualla);
            f.tbr[4]->trigger();
        },
    };
    // Each row runs just one of the four actions, and each must end in the same message, an
    // unloaded window and an unchanged database.
    toimet[toimi]();
    QCOMPARE(env.fakes.messages.shown().isEmpty(), false);
    QCOMPARE(env.fakes.messages.shown().last().text, QStringLiteral("Kyseinen ottelu on poistettu."));
    QCOMPARE(env.fakes.messages.shown().last().icon, platform::Icon::Information);
    QVERIFY(!f.isLoaded());
    QCOMPARE(statsrows::databaseDump(env.db()), ennen);
    // Nothing was written, so the match list is not marked for refresh.
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, false);
}

// The match line and the date stand in labels no key reaches: a screen reader hears them as the
// window's description, as the focus comes into the window, in step with the labels after a move
// to another match and after a date is picked.
void TestFrmOttelu::matchToldAsTheWindowsDescription()
{
    fixture::AppEnvironment env;
    Pari p(env);
    p.tallenna(1, 0, 1);
    const qint32 uusin = p.tallenna(3, 2, 3);
    auto& f = env.app.lomake<frmOttelu>();
    // The interface is queried on each call, so each check reads the description as it stands
    // then.
    const auto kuvaus = [&f] {
        return QAccessible::queryAccessibleInterface(f.widget())->text(QAccessible::Description);
    };
    f.avaaOttelu(uusin);
    const QString ensin =
        QStringLiteral("Ässät - Blues    3 - 2  ( x-x,x-x,x-x ). Ottelu lisätty / pelattu: 04.01.2026");
    // The description joins the match line, ". ", the date caption, a blank and the date: "...3 -
    // 2  ( x-x,x-x,x-x ). Ottelu lisätty / pelattu: 04.01.2026".
    QCOMPARE(kuvaus(), ensin);
    f.tbr[1]->trigger();
    const QString edellinen =
        QStringLiteral("Ässät - Blues    1 - 0  ( x-x,x-x,x-x ). Ottelu lisätty / pelattu: 02.01.2026");
    QCOMPARE(kuvaus(), edellinen);
    f.tbr[3]->trigger();
    emit f.mtvMuutaPvm->clicked(QDate(2026, 1, 1));
    const QString valittu =
        QStringLiteral("Ässät - Blues    1 - 0  ( x-x,x-x,x-x ). Ottelu lisätty / pelattu: 01.01.2026");
    QCOMPARE(kuvaus(), valittu);
    f.tbr[2]->trigger();
    // Back on the newest match, its own description returns in full.
    QCOMPARE(kuvaus(), ensin);
    // What shows stays as it was.
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    3 - 2  ( x-x,x-x,x-x )"));
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("ottelu 3"));
}

void TestFrmOttelu::dateButtonShowsTheMonthView()
{
    fixture::AppEnvironment env;
    Pari p(env);
    p.tallenna(1, 0, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(p.tallenna(2, 0, 2));
    f.tbr[3]->trigger();
    QCOMPARE(f.mtvMuutaPvm->isVisible(), true);
    // Delete is off while the month view shows.
    QCOMPARE(nappi(f, 5), false);
    // The month view stays open over a move, with the new match's date.
    f.tbr[1]->trigger();
    QCOMPARE(f.mtvMuutaPvm->isVisible(), true);
    // The view follows the move: the older match's date, paiva(1), is 2 January.
    QCOMPARE(f.mtvMuutaPvm->selectedDate(), QDate(2026, 1, 2));
    f.tbr[3]->trigger();
    QCOMPARE(f.mtvMuutaPvm->isVisible(), false);
    QCOMPARE(nappi(f, 5), true);
}

namespace {
// The program's own locale while it lives, the test's own again after.
class SuomiLokaali {
public:
    SuomiLokaali() { QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland)); }
    // Restores the default captured when the object was made.
    ~SuomiLokaali() { QLocale::setDefault(m_ennen); }
    SuomiLokaali(const SuomiLokaali&) = delete;
    SuomiLokaali& operator=(const SuomiLokaali&) = delete;

private:
    // Default-constructed, so it holds the process default before the constructor body sets
    // Finnish: member initialisers run first.
    QLocale m_ennen;
};

// The window's outer top left at fractions of the room the screen leaves it; an x above 1 puts
// that much of the window's width past the right edge.
QPoint ikkunanPaikka(const QRect& ruutu, const QSize& ulko, QPointF osuus)
{
    // Only the part of x above 1 counts as overhang.
    const double yli = qMax(0.0, osuus.x() - 1.0);
    // Example: screen 1920 wide at x 0, window 800 wide, x 1.67: 1.0 × 1120 plus 0.67 × 800 = 536
    // gives 1656, leaving 536 px, 0.67 of the width, past the right edge. Results are truncated to
    // int.
    return ruutu.topLeft() +
        QPoint(int(qMin(osuus.x(), 1.0) * (ruutu.width() - ulko.width()) + yli * ulko.width()),
               int(osuus.y() * (ruutu.height() - ulko.height())));
}

// Every label of the frame that does not show its whole text, every control that reaches out of
// the frame, and every two controls that lie over each other.
QStringList kehyksenViat(QWidget* kehys)
{
    QStringList viat;
    // Only direct children, whose geometry is in the frame's coordinates, so it can be compared
    // with the frame's rect.
    const QList<QWidget*> lapset = kehys->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i < lapset.size(); ++i) {
        QWidget* c = lapset[i];
        auto* l = qobject_cast<QLabel*>(c);
        // A label on one line is as wide as its text; a wrapping one as high as its lines.
        if (l && !l->text().isEmpty() && !l->wordWrap() &&
            (l->width() < l->sizeHint().width() || l->height() < l->fontMetrics().height() ||
             l->fontMetrics().horizontalAdvance(l->text()) > l->contentsRect().width()))
            viat << l->objectName() + QStringLiteral(" cut");
        // A wrapping label is cut if it is lower than the height its width needs.
        if (l && l->wordWrap() && l->height() < l->heightForWidth(l->width()))
            viat << l->objectName() + QStringLiteral(" cut below");
        // Checked for hidden controls too; overlap below is checked only between visible ones.
        if (!kehys->rect().contains(c->geometry()))
            viat << c->objectName() + QStringLiteral(" out of the frame");
        // j starts after i, so each pair is reported once.
        for (qsizetype j = i + 1; j < lapset.size(); ++j)
            if (c->isVisible() && lapset[j]->isVisible() && c->geometry().intersects(lapset[j]->geometry()))
                viat << c->objectName() + QStringLiteral(" over ") + lapset[j]->objectName();
    }
    return viat;
}
} // namespace

void TestFrmOttelu::monthViewIsWhole_data()
{
    QTest::addColumn<QPointF>("ennen"); // where the window stands when "Vaihda pvm" is pressed
    QTest::addColumn<QPointF>("jalkeen"); // and where it is moved with the view open
    QTest::addColumn<bool>("suunniteltu"); // the view stands at its designed place
    // Only a window at the top left both times leaves the view its designed place.
    QTest::newRow("top left") << QPointF(0, 0) << QPointF(0, 0) << true;
    QTest::newRow("lower right corner") << QPointF(1, 1) << QPointF(1, 1) << false;
    // 1.67 puts two thirds of the window's width past the right edge.
    QTest::newRow("partly off the right edge") << QPointF(1.67, 0) << QPointF(1.67, 0) << false;
    QTest::newRow("moved to the corner with the view open") << QPointF(0, 0) << QPointF(1, 1) << false;
}

// The month view as large as it needs at the window's font: whole month names, all seven weekday
// columns and six week rows; over its place in the window where the screen leaves room, on the
// screen wherever the window stands.
void TestFrmOttelu::monthViewIsWhole()
{
    QFETCH(QPointF, ennen);
    QFETCH(QPointF, jalkeen);
    QFETCH(bool, suunniteltu);
    fixture::FormFont fontti;
    SuomiLokaali lokaali;
    fixture::AppEnvironment env;
    Pari p(env);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(p.tallenna(2, 1, 4));
    auto* w = qobject_cast<QMainWindow*>(f.widget());
    const QRect ruutu = w->screen()->availableGeometry();
    // Placed before the view opens, to see where the view opens.
    w->move(ikkunanPaikka(ruutu, w->frameGeometry().size(), ennen));
    fixture::settle();
    f.tbr[3]->trigger();
    fixture::settle();
    QCalendarWidget* m = f.mtvMuutaPvm;
    QCOMPARE(m->isVisible(), true);
    // The view stands in a window of its own, which may reach past the window's lower edge.
    QWidget* nakyma = m->window();
    QVERIFY(nakyma != w);
    // Moved again with the view open; the view must stay whole and on the screen.
    w->move(ikkunanPaikka(ruutu, w->frameGeometry().size(), jalkeen));
    fixture::settle();
    // Checks that the window really stands where asked, so the row's case is the one tested.
    QCOMPARE(w->frameGeometry().topLeft(), ikkunanPaikka(ruutu, w->frameGeometry().size(), jalkeen));
    QCOMPARE(m->isVisible(), true);
    QCOMPARE(m->font(), w->font());
    // The Finnish locale set above reaches the view, giving its month and weekday names.
    QCOMPARE(m->locale(), QLocale(QLocale::Finnish, QLocale::Finland));
    QVERIFY2(m->width() >= m->sizeHint().width() && m->height() >= m->sizeHint().height(),
             qPrintable(QStringLiteral("%1x%2, needs %3x%4")
                            .arg(m->width())
                            .arg(m->height())
                            .arg(m->sizeHint().width())
                            .arg(m->sizeHint().height())));
    QVERIFY2(ruutu.contains(nakyma->frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(nakyma->frameGeometry().x())
                            .arg(nakyma->frameGeometry().y())
                            .arg(nakyma->frameGeometry().width())
                            .arg(nakyma->frameGeometry().height())));
    QVERIFY(nakyma->geometry().contains(QRect(m->mapToGlobal(QPoint(0, 0)), m->size())));
    const double dpi = w->logicalDpiY();
    // The designed place is 2790 by 3120 twips inside the central widget, converted at the
    // window's logical DPI; the view is expected there only in the top-left row.
    QCOMPARE(nakyma->pos() == w->centralWidget()->mapToGlobal(QPoint(twips::toPx(2790, dpi), twips::toPx(3120, dpi))),
             suunniteltu);

    // Object names Qt gives to the calendar's own month button and day table.
    auto* kuukausi = m->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
    auto* paivat = m->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    QVERIFY(kuukausi);
    QVERIFY(paivat);
    const QStringList nimet{"tammikuu", "helmikuu", "maaliskuu", "huhtikuu", "toukokuu",  "kesäkuu",
                            "heinäkuu", "elokuu",   "syyskuu",   "lokakuu",  "marraskuu", "joulukuu"};
    for (int k = 1; k <= 12; ++k) {
        // Every month of a year, since the month names differ in width.
        m->setCurrentPage(2026, k);
        fixture::settle();
        QCOMPARE(kuukausi->text(), nimet[k - 1]);
        QVERIFY2(kuukausi->width() >= kuukausi->sizeHint().width(), qPrintable(nimet[k - 1]));
        // Strictly less than the button's width, leaving room for its frame.
        QVERIFY2(kuukausi->fontMetrics().horizontalAdvance(kuukausi->text()) < kuukausi->width(),
                 qPrintable(nimet[k - 1]));
    }
    // The weekday headings and six weeks, Monday to Sunday, all inside the view.
    QCOMPARE(paivat->model()->columnCount(), 7);
    // Seven rows: the weekday headings and six weeks.
    QCOMPARE(paivat->model()->rowCount(), 7);
    // Monday first, from the Finnish locale.
    QCOMPARE(paivat->model()->index(0, 0).data().toString(), QStringLiteral("ma"));
    QCOMPARE(paivat->model()->index(0, 6).data().toString(), QStringLiteral("su"));
    QCOMPARE(layout::gridFaults(paivat), QStringList());
    for (int r = 0; r < 7; ++r)
        QVERIFY2(paivat->rowViewportPosition(r) + paivat->rowHeight(r) <= paivat->viewport()->height(),
                 qPrintable(QString::number(r)));
    // Any day of it can be picked: the Sunday of the last week as well.
    QTest::mouseClick(paivat->viewport(), Qt::LeftButton, {},
                      paivat->visualRect(paivat->model()->index(6, 6)).center());
    QCOMPARE(m->selectedDate().dayOfWeek(), 7);
    QCOMPARE(f.lblPelattuAika->text(), m->selectedDate().toString(QStringLiteral("dd.MM.yyyy")));
    // Released, the view goes, and the window's moves do not bring it back.
    f.tbr[3]->trigger();
    QCOMPARE(m->isVisible(), false);
    // The window moved after the view was released must not bring the view back.
    w->move(ruutu.topLeft() + QPoint(10, 10));
    fixture::settle();
    QCOMPARE(m->isVisible(), false);
}

void TestFrmOttelu::labelsShowWhole_data()
{
    QTest::addColumn<QString>("koti");
    QTest::addColumn<QString>("vieras");
    QTest::addColumn<bool>("jatkoaika");
    QTest::addColumn<QString>("ottelu");
    QTest::addColumn<int>("riveja");
    // riveja is the number of lines the match line is expected to take.
    QTest::newRow("short names") << "Kärpät"
                                 << "Ilves" << false << "Kärpät - Ilves    4 - 3  ( 1-1,2-1,1-1 )" << 1;
    // A line too long for the room between the logos takes the frame's width under them.
    QTest::newRow("longer names, overtime")
        << "Kiekko-Espoo"
        << "Pelicans" << true << "Kiekko-Espoo - Pelicans    4 - 3  ( 1-1,1-1,1-1 ) ja." << 1;
    QTest::newRow("numbered names") << "Joukkue13"
                                    << "Joukkue04" << true << "Joukkue13 - Joukkue04    4 - 3  ( 1-1,1-1,1-1 ) ja."
                                    << 1;
    QTest::newRow("the result under the teams")
        << "Kiekko-Vantaan Juniorit"
        << "Lappeenrannan Jääkiekkoseura" << true
        << "Kiekko-Vantaan Juniorit - Lappeenrannan Jääkiekkoseura\n4 - 3  ( 1-1,1-1,1-1 ) ja." << 2;
    // Names at the team window's limit take the frame's width under the logos, a line each.
    QTest::newRow("names of 50 and 28 characters")
        << "Pohjois-Karjalan Jääkiekkoseuran Edustusjoukkue ry"
        << "Lappeenrannan Jääkiekkoseura" << true
        << "Pohjois-Karjalan Jääkiekkoseuran Edustusjoukkue ry -\nLappeenrannan Jääkiekkoseura\n4 - 3  ( 1-1,1-1,1-1 ) ja."
        << 3;
    QTest::newRow("names of 28 and 50 characters")
        << "Lappeenrannan Jääkiekkoseura"
        << "Pohjois-Karjalan Jääkiekkoseuran Edustusjoukkue ry" << false
        << "Lappeenrannan Jääkiekkoseura -\nPohjois-Karjalan Jääkiekkoseuran Edustusjoukkue ry\n4 - 3  ( 1-1,2-1,1-1 )"
        << 3;
    // A name without blanks breaks where it reaches the frame's edge: the home team takes two lines.
    QTest::newRow("50 wide capitals without blanks")
        << "ÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWM"
        << "Lappeenrannanjaakiekkoseuraa" << true
        << "ÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWMÄÖÅWM -\nLappeenrannanjaakiekkoseuraa\n4 - 3  ( 1-1,1-1,1-1 ) ja."
        << 4;
}

// In the program's own fonts every label of the frame shows its whole text, and no two of the
// frame's controls lie over each other; where the teams and the result do not fit between the
// logos, they take the frame's width under them, on as many lines as they need, and the frame
// holds what moves down to make room.
void TestFrmOttelu::labelsShowWhole()
{
    QFETCH(QString, koti);
    QFETCH(QString, vieras);
    QFETCH(bool, jatkoaika);
    QFETCH(QString, ottelu);
    QFETCH(int, riveja);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    const qint16 liiga = env.addLeague(QStringLiteral("Liiga"));
    auto t = statsrows::entry(liiga, env.addTeam(liiga, koti), env.addTeam(liiga, vieras), 4, 3);
    // 4-3 in regulation, or 3-3 and a goal in overtime.
    t.giKotiTulos = {4, 1, qint16(2 - jatkoaika), 1, qint16(jatkoaika)};
    t.giVierasTulos = {3, 1, 1, 1, 0};
    // Both flags follow the row's overtime flag.
    t.pbKotiJatkovoitto = t.jatkoaikaRasti = jatkoaika;
    t.aika = QDateTime(QDate(2026, 1, 24), QTime(18, 30));
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(ottelut::TallennaOttelu(env.db(), t, env.bas.pisteet()).peliId);
    fixture::settle();
    QCOMPARE(f.lblOttelu->text(), ottelu);
    // The label's height over its line spacing, rounded, counts its lines.
    QCOMPARE(qRound(double(f.lblOttelu->height()) / f.lblOttelu->fontMetrics().lineSpacing()), riveja);
    QCOMPARE(layout::textFaults(f.lblOttelu), QStringList());
    QCOMPARE(f.lblPelattuAika->text(), QStringLiteral("24.01.2026"));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblLisatieto"))->text(), QStringLiteral("Lisätietoja:"));
    // The whole frame is checked, so what moves down under a taller line must still fit in it
    // without overlap.
    QCOMPARE(kehyksenViat(fixture::find<QGroupBox>(f, QStringLiteral("fraOttelunTiedot"))), QStringList());
}

// Under a match line of long names the dividing line and all below it move down, the frame and
// the window grow by as much, and the month view opens as far down; a match of short names puts
// them back where the window's design has them.
void TestFrmOttelu::windowMakesRoomForLongNames()
{
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    const qint16 liiga = env.addLeague(QStringLiteral("Liiga"));
    auto pitka = statsrows::entry(
        liiga, env.addTeam(liiga, QStringLiteral("Pohjois-Karjalan Jääkiekkoseuran Edustusjoukkue ry")),
        env.addTeam(liiga, QStringLiteral("Lappeenrannan Jääkiekkoseura")), 4, 3);
    pitka.aika = QDateTime(QDate(2026, 1, 24), QTime(18, 30));
    auto lyhyt = statsrows::entry(liiga, env.addTeam(liiga, QStringLiteral("Ässät")),
                                  env.addTeam(liiga, QStringLiteral("Blues")), 2, 1);
    lyhyt.aika = QDateTime(QDate(2026, 1, 25), QTime(18, 30));
    const qint32 pitkaId = ottelut::TallennaOttelu(env.db(), pitka, env.bas.pisteet()).peliId;
    // The second save must be written, or the move to the short names below would have nothing to
    // reach.
    QCOMPARE(ottelut::TallennaOttelu(env.db(), lyhyt, env.bas.pisteet()).outcome, ottelut::SaveOutcome::Written);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(pitkaId);
    fixture::settle();
    QWidget* w = f.widget();
    const double dpi = w->logicalDpiY();
    auto* viiva = fixture::find<QFrame>(f, QStringLiteral("Line1"));
    auto* kehys = fixture::find<QGroupBox>(f, QStringLiteral("fraOttelunTiedot"));
    auto* lisatiedot = fixture::find<QPlainTextEdit>(f, QStringLiteral("txtLisatietoja"));
    // lisa is how far the label's bottom, plus a 120-twip gap, overruns the dividing line's
    // designed y of 1680 twips. If toPx gives 112 for 1680 and 8 for 120, a label ending at y 129
    // gives 130 + 8 − 112 = 26.
    const int lisa = f.lblOttelu->geometry().bottom() + 1 + twips::toPx(120, dpi) - twips::toPx(1680, dpi);
    QCOMPARE(lisa > 0, true);
    QCOMPARE(viiva->y(), twips::toPx(1680, dpi) + lisa);
    QCOMPARE(lisatiedot->y(), twips::toPx(2520, dpi) + lisa);
    // The line, the comment box, the frame and the window all grow or move down by the same lisa.
    QCOMPARE(kehys->height(), twips::toPx(4095, dpi) + lisa);
    QCOMPARE(w->height(), twips::toPx(5685, dpi) + lisa);
    f.tbr[3]->trigger();
    fixture::settle();
    // The month view's window opens lisa lower than its designed place of 3120 twips below the
    // central widget's top.
    QCOMPARE(f.mtvMuutaPvm->window()->y() - w->mapToGlobal(QPoint(0, 0)).y(),
             static_cast<QMainWindow*>(w)->centralWidget()->y() + twips::toPx(3120, dpi) + lisa);
    f.tbr[3]->trigger();
    // The newer match of the pairing.
    f.tbr[2]->trigger();
    fixture::settle();
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    2 - 1  ( x-x,x-x,x-x )"));
    QCOMPARE(viiva->y(), twips::toPx(1680, dpi));
    QCOMPARE(lisatiedot->y(), twips::toPx(2520, dpi));
    QCOMPARE(kehys->height(), twips::toPx(4095, dpi));
    QCOMPARE(w->height(), twips::toPx(5685, dpi));
}

void TestFrmOttelu::logos()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint16 dov = env.addTeam(p.liiga, QStringLiteral("DoVeri"));
    // The program folder is pointed at the temporary folder, so pictures are looked for under its
    // kuvat.
    env.bas.gsOhjelmanKansio = env.folder.path();
    QDir(env.folder.path()).mkpath(QStringLiteral("kuvat"));
    QImage kuva(8, 8, QImage::Format_RGB32);
    kuva.fill(Qt::red);
    // PNG data is written under a .gif name; if that fails, the format is taken from the suffix.
    QVERIFY(kuva.save(env.folder.path() + QStringLiteral("/kuvat/Ässät.gif"), "PNG") ||
            kuva.save(env.folder.path() + QStringLiteral("/kuvat/Ässät.gif")));
    QVERIFY(kuva.save(env.folder.path() + QStringLiteral("/kuvat/DoVeri.png")));
    env.db().execute(QStringLiteral("UPDATE Joukkueet SET Logo = ? WHERE Joukkue_Id = ?"),
                     {env.folder.path() + QStringLiteral("/kuvat/DoVeri.png"), dov});
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(ottelu(env, p.liiga, p.a, p.liiga, dov, 1, 0, paiva(1)));
    // The home team has no Logo value, yet its picture is expected from kuvat/Ässät.gif alone.
    QCOMPARE(f.imgKoti->pixmap().isNull(), false);
    QCOMPARE(f.imgVieras->pixmap().isNull(), true);
    // The away team without a picture of its own shows none.
    f.avaaOttelu(ottelu(env, p.liiga, p.a, p.liiga, p.b, 1, 0, paiva(2)));
    f.aktivoi();
    QCOMPARE(f.imgKoti->pixmap().isNull(), false);
    QCOMPARE(f.imgVieras->pixmap().isNull(), true);
}

void TestFrmOttelu::deletionAnsweredNo()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(3, 1, 1);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    const QStringList ennen = statsrows::databaseDump(env.db());
    env.fakes.messages.answer(platform::Answer::No);
    f.tbr[4]->trigger();
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    const auto& kysymys = env.fakes.messages.shown()[0];
    QCOMPARE(kysymys.text,
             QStringLiteral("Olet poistamassa ottelua!\r\n\r\nOttelun lisäksi joukkueiden tilastoista poistetaan pelin "
                            "olemassaolo.\r\nHaluatko jatkaa?"));
    QCOMPARE(kysymys.icon, platform::Icon::Information);
    QCOMPARE(kysymys.buttons, platform::Buttons::YesNo);
    QCOMPARE(kysymys.title, QString());
    // The refusal is told in the status line, and the window stays on the match.
    QCOMPARE(f.tila(), QStringLiteral("Ottelun poisto peruutettu."));
    QCOMPARE(statsrows::databaseDump(env.db()), ennen);
    QVERIFY(f.isLoaded());
}

void TestFrmOttelu::deletionTakesTheStatisticsBack()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 vanha = p.tallenna(1, 1, 1);
    const qint32 uusi = p.tallenna(0, 2, 3);
    // Captured after the two other matches but before the one to delete, which lies between them
    // on day 2.
    const QString koti = statsrows::rowText(env.db(), p.liiga, p.a),
                  vieras = statsrows::rowText(env.db(), p.liiga, p.b);
    const qint32 poistettava = p.tallenna(3, 2, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(poistettava);
    env.fakes.messages.answer(platform::Answer::Yes);
    env.fakes.messages.expectOk(QStringLiteral("Ottelu poistettu!"));
    f.tbr[4]->trigger();
    QCOMPARE(env.fakes.messages.texts().last(), QStringLiteral("Ottelu poistettu!"));
    QCOMPARE(env.fakes.messages.shown().last().icon, platform::Icon::None);
    QCOMPARE(env.fakes.messages.shown().last().buttons, platform::Buttons::Ok);
    QCOMPARE(sarake(env, "Peli_Id", poistettava), QStringLiteral("<ei riviä>"));
    // The rows are as if only the other two matches had been saved.
    QCOMPARE(statsrows::rowText(env.db(), p.liiga, p.a), koti);
    QCOMPARE(statsrows::rowText(env.db(), p.liiga, p.b), vieras);
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, true);
    // The newer neighbour is shown, with its own neighbours found anew.
    QCOMPARE(f.piPeli_Id, uusi);
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    0 - 2  ( x-x,x-x,x-x )"));
    QCOMPARE(nappi(f, 2), true);
    QCOMPARE(nappi(f, 3), false);
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    f.tbr[1]->trigger();
    QCOMPARE(f.piPeli_Id, vanha);
}

void TestFrmOttelu::deletingTheNewestShowsTheOlder()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 vanha = p.tallenna(1, 0, 1);
    const QString koti = statsrows::rowText(env.db(), p.liiga, p.a),
                  vieras = statsrows::rowText(env.db(), p.liiga, p.b);
    const qint32 uusin = p.tallenna(4, 3, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(uusin);
    env.fakes.messages.answer(platform::Answer::Yes, kPoistetaanko);
    env.fakes.messages.expectOk(QStringLiteral("Ottelu poistettu!"));
    f.tbr[4]->trigger();
    QCOMPARE(f.piPeli_Id, vanha);
    // Only one match is left, so both moves are off.
    QCOMPARE(nappi(f, 2), false);
    QCOMPARE(nappi(f, 3), false);
    // Both statistics rows are back where they stood before the deleted match.
    QCOMPARE(statsrows::rowText(env.db(), p.liiga, p.a), koti);
    QCOMPARE(statsrows::rowText(env.db(), p.liiga, p.b), vieras);
}

void TestFrmOttelu::deletingTheOnlyMatchCloses()
{
    fixture::AppEnvironment env;
    Pari p(env);
    // Captured before any match, so the deletion returns the row to its state with no matches.
    const QString koti = statsrows::rowText(env.db(), p.liiga, p.a);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(p.tallenna(0, 0, 1));
    env.fakes.messages.answer(platform::Answer::Yes);
    env.fakes.messages.expectOk(QStringLiteral("Ottelu poistettu!"));
    f.tbr[4]->trigger();
    QCOMPARE(env.fakes.messages.texts().last(), QStringLiteral("Ottelu poistettu!"));
    QVERIFY(!f.isLoaded());
    QCOMPARE(statsrows::rowText(env.db(), p.liiga, p.a), koti);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 0);
}

void TestFrmOttelu::deletingAPracticeMatch()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 vanha = p.tallenna(1, 0, 1);
    const qint32 harj = p.tallenna(5, 0, 2, true);
    // Dumped after the practice match is saved; deleting it must leave Tiedot exactly as it is.
    const QStringList tiedot = statsrows::tableDump(env.db(), QStringLiteral("Tiedot"));
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(harj);
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    5 - 0  ( x-x,x-x,x-x ) harj."));
    env.fakes.messages.answer(platform::Answer::Yes);
    env.fakes.messages.expectOk(QStringLiteral("Ottelu poistettu!"));
    f.tbr[4]->trigger();
    QCOMPARE(statsrows::tableDump(env.db(), QStringLiteral("Tiedot")), tiedot);
    QCOMPARE(env.fakes.messages.texts().last(), QStringLiteral("Ottelu poistettu!"));
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, true);
    QCOMPARE(f.piPeli_Id, vanha);
}

void TestFrmOttelu::deletionWithAMissingStatisticsRowChangesNothing()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 id = p.tallenna(2, 1, 1);
    // The away team's statistics row is removed, so that deletion cannot take its statistics back.
    env.db().execute(QStringLiteral("DELETE FROM Tiedot WHERE Joukkue_Id = ?"), {p.b});
    const QStringList ennen = statsrows::databaseDump(env.db());
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    env.fakes.messages.answer(platform::Answer::Yes);
    // The failure names the row that is missing: the away team's.
    env.fakes.messages.expectOk(
        QStringLiteral("Virhe: Joukkueen tilastoriviä ei löytynyt (liiga %1, joukkue %2).").arg(p.liiga).arg(p.b));
    f.tbr[4]->trigger();
    // The whole deletion is undone: the home team's row and the match are untouched too.
    QCOMPARE(statsrows::databaseDump(env.db()), ennen);
    QCOMPARE(env.fakes.messages.shown().last().icon, platform::Icon::Critical);
    QVERIFY(env.fakes.messages.shown().last().text.startsWith(QStringLiteral("Virhe: ")));
    QVERIFY(f.isLoaded());
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, false);
}

void TestFrmOttelu::deletionDropsThePendingEdit()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 vanha = p.tallenna(1, 0, 1), uusi = p.tallenna(2, 0, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(uusi);
    f.txtLisatietoja->setPlainText(QStringLiteral("ei tallenneta"));
    emit f.mtvMuutaPvm->clicked(QDate(2026, 5, 5));
    env.fakes.messages.answer(platform::Answer::Yes, kPoistetaanko);
    env.fakes.messages.expectOk(QStringLiteral("Ottelu poistettu!"));
    f.tbr[4]->trigger();
    QCOMPARE(f.piPeli_Id, vanha);
    // The deletion drops the edits: the older match is shown with its own stored comment.
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("ottelu 1"));
    QVERIFY(f.close());
    QCOMPARE(sarake(env, "Kommentit", vanha), QStringLiteral("ottelu 1"));
    // Neither the dropped comment nor the date was written into the older match.
    QCOMPARE(sarake(env, "TapahtumaAika", vanha), QStringLiteral("2026-01-02 18:30:00"));
}

void TestFrmOttelu::silentDeletionTouchesNothingOfTheWindow()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 naytetty = p.tallenna(1, 0, 1), toinen = p.tallenna(2, 0, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(naytetty);
    f.txtLisatietoja->setPlainText(QStringLiteral("oma"));
    f.asetaTila(QStringLiteral("tila"));
    // PoistaTiedot deletes the match named by piPeli_Id, so the id is swapped for the call and set
    // back after it.
    f.piPeli_Id = toinen;
    f.PoistaTiedot(true);
    f.piPeli_Id = naytetty;
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    QCOMPARE(f.tila(), QStringLiteral("tila"));
    QCOMPARE(env.app.lomake<frmOttelut>().pbVirkistysTarvitaan, false);
    QCOMPARE(sarake(env, "Peli_Id", toinen), QStringLiteral("<ei riviä>"));
    QCOMPARE(f.txtLisatietoja->toPlainText(), QStringLiteral("oma"));
    QVERIFY(f.close());
    // The edit made before the silent deletion is still stored into the shown match on close.
    QCOMPARE(sarake(env, "Kommentit", naytetty), QStringLiteral("oma"));
    // It needs no loaded window.
    const qint32 kolmas = p.tallenna(3, 0, 3);
    f.piPeli_Id = kolmas;
    f.PoistaTiedot(true);
    QVERIFY(!f.isLoaded());
    QCOMPARE(sarake(env, "Peli_Id", kolmas), QStringLiteral("<ei riviä>"));
}

void TestFrmOttelu::busyReadingShowsTheProgressInstead()
{
    fixture::AppEnvironment env;
    Pari p(env);
    const qint32 eka = p.tallenna(1, 0, 1), toka = p.tallenna(2, 0, 2);
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(eka);
    auto& lataus = env.app.lomake<frmOtteluLataus>();
    // While the reading flag is set, opening another match keeps the old one on the labels.
    lataus.pbOtteluidenLukuKesken = true;
    f.avaaOttelu(toka);
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    1 - 0  ( x-x,x-x,x-x )"));
    lataus.pbOtteluidenLukuKesken = false;
    // With the flag cleared, activation brings in the match asked for.
    f.aktivoi();
    QCOMPARE(f.lblOttelu->text(), QStringLiteral("Ässät - Blues    2 - 0  ( x-x,x-x,x-x )"));
}

void TestFrmOttelu::programCloseStoresThePendingEdit()
{
    fixture::AppEnvironment env;
    // Set before the main window is made, which reads it.
    env.bas.gbEkaKaynnistys = false;
    Pari p(env);
    const qint32 id = p.tallenna(1, 0, 1);
    auto& paa = env.app.lomake<frmMain>();
    paa.show();
    auto& f = env.app.lomake<frmOttelu>();
    f.avaaOttelu(id);
    f.txtLisatietoja->setPlainText(QStringLiteral("viimeinen sana"));
    // Ok is given only to the question whose text is shown.
    env.fakes.messages.answer(platform::Answer::Ok, QStringLiteral("Suljetaanko Tarvanti?"));
    paa.widget()->close();
    // The close goes on through events, so they are let run before the checks.
    fixture::settle();
    QVERIFY(!f.isLoaded());
    QVERIFY(!env.bas.goYhteys);
    // The window's connection is gone, so a new one is opened to read what reached the database
    // file.
    const auto c = env.folder.connect();
    c->open();
    QCOMPARE(c->query(QStringLiteral("SELECT Kommentit FROM Ottelut WHERE Peli_Id = ?"), {id})
                 .rows.first()
                 .first()
                 .toString(),
             QStringLiteral("viimeinen sana"));
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmOttelu)
#include "tst_frmOttelu.moc"
