/*
 * Drives the played-matches list window through Qt Test and checks its grid, status texts,
 * pickers, reads, keyboard path, layout and HTML report. Each test builds its own
 * fixture::AppEnvironment, which holds a database, settings (env.bas) and fake message boxes,
 * processes, shell and event pump. The test then seeds a league and matches, opens the window with
 * show() and acts through the zero-based tbr actions, the pickers and keys. The fake pump's onPump
 * hook runs between the rows of a read, and tests use it to cancel, sample progress or try
 * commands in the middle of a fill. Box answers are queued on the fake message object before the
 * action that shows the boxes. Raportti keeps the XML handed to the report processor so the report
 * tests can inspect it.
 */
#include "support/UiFixture.h"

#include "../ottelut/OttelutTestiApu.h"

#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "app/frmMain.h"
#include "core/frmOtteluLataus.h"
#include "support/StatsRows.h"
#include "ottelut/OttelunTallennus.h"
#include "matches/LueOttelut.h"
#include "platform/Twips.h"
#include "platform/ui/FlexGrid.h"
#include "support/AccessibleEvents.h"
#include "support/LayoutCheck.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QFile>
#include <QTest>

using otteluttesti::ottelu;
using otteluttesti::paiva;

namespace {

// A league "Liiga" with teams A, B and C, in use and chosen as the default league.
struct Liiga {
    // Held by reference, so a Liiga must not outlive the environment it seeds; each test that uses
    // it declares it after the environment in the same scope.
    fixture::AppEnvironment& env;
    // The ids returned by addLeague and addTeam. Members are initialised in declaration order, so
    // id must stay declared before a, b and c: their initialisers pass the member id to addTeam.
    qint16 id, a, b, c;
    explicit Liiga(fixture::AppEnvironment& e, bool oletus = true)
        : env(e),
          id(e.addLeague(QStringLiteral("Liiga"))),
          a(e.addTeam(id, QStringLiteral("A"))),
          b(e.addTeam(id, QStringLiteral("B"))),
          c(e.addTeam(id, QStringLiteral("C")))
    {
        // With oletus false no default league is set, so the window opens with both league pickers
        // at -1 and reads nothing. windowToolbarAndMenus and
        // summaryWithoutReadingCutsTheStandingText rely on that.
        if (oletus)
            env.bas.gsOletusliiga = QStringLiteral("Liiga");
    }
    // n matches of A at home to B, the newest last, goals 1..n for the home side.
    QList<qint32> otteluita(int n)
    {
        // Ids come back in insertion order, so idt.last() is the newest match, the one the grid
        // lists in row 1.
        QList<qint32> idt;
        for (int i = 0; i < n; ++i)
            idt << ottelu(env, id, a, id, b, (i % 9) + 1, 0, paiva(i));
        return idt;
    }
};

// Every grid assertion goes through this lookup by the object name "Taulu".
FlexGrid* taulu(frmOttelut& f)
{
    return fixture::find<FlexGrid>(f, QStringLiteral("Taulu"));
}
// The same lookup for a combo box, with the object name given as a C string such as
// "cboKotiJoukkue".
QComboBox* valitsin(frmOttelut& f, const char* nimi)
{
    return fixture::find<QComboBox>(f, QLatin1String(nimi));
}

// Column 0 of every row, "|" for an empty one, "=" for a separator row.
QString numerot(FlexGrid* g)
{
    QStringList s;
    // Starts at row 1 because row 0 holds the headings.
    for (int r = 1; r < g->rows(); ++r) {
        // A separator row is recognised by the run of dashes in the home-team column, where a
        // match row holds a team name.
        if (g->textMatrix(r, 2).startsWith(QLatin1Char('-')))
            s << QStringLiteral("=");
        else
            s << (g->textMatrix(r, 0).isEmpty() ? QStringLiteral("|") : g->textMatrix(r, 0));
    }
    // Gives strings such as "1 2 = 3" for three matches at interval 3. The single empty row of an
    // unread or empty list shows as "|".
    return s.join(QLatin1Char(' '));
}

// Includes the empty first entry of a team picker, so the comparisons see the picker exactly as
// the user does.
QStringList itemit(QComboBox* c)
{
    QStringList s;
    for (int i = 0; i < c->count(); ++i)
        s << c->itemText(i);
    return s;
}

// The played-matches report through button 5, with the main window shown and the XML that the
// processor was given kept as text.
struct Raportti {
    // Only a reference, so a Raportti must be declared after the environment it hooks into.
    fixture::AppEnvironment& env;
    // The XML the fake processor received, read as Latin-1 in onRun; it stays empty if no
    // processor was started.
    QString xml;
    explicit Raportti(fixture::AppEnvironment& e) : env(e)
    {
        // The fresh database greets at the main window's first activation.
        fixture::expectGreeting(env.fakes.messages);
        // The report hides and shows the main window again, so it has to be visible first for the
        // recorded visibility to change at all.
        env.app.lomake<frmMain>().show();
        // The probe is sampled as each box opens and fills that box's mainWindowVisible flag,
        // which the report tests read.
        env.fakes.messages.mainWindowVisibleProbe = [this] { return env.app.paaikkunanWidget()->isVisible(); };
        // The processor gets "-o", the HTML path, the XML path and the stylesheet (see
        // reportOpensThePage), so argument 2 is the XML input. It is read during the run because
        // the report deletes it afterwards, and reportAsksForEveryMatch checks that it is gone.
        env.fakes.processes.onRun = [this](const fakes::FakeProcessLauncher::Started& st) {
            QFile f(st.arguments.value(2));
            // If the file cannot be opened, xml keeps its earlier value and the count checks of
            // the test fail.
            if (f.open(QIODevice::ReadOnly))
                xml = QString::fromLatin1(f.readAll());
        };
    }
    // The exact name the report is expected to write under the environment folder's temp
    // directory. It is argument 1 of the processor and the document the shell is asked to open.
    QString html() const { return env.folder.path() + QStringLiteral("/temp/Ottelut-14122026_153005.html"); }
    // The question asked after the processor has run, whether to view the page. It ends with the
    // path, so it differs for each environment folder.
    QString kysymys() const
    {
        return QStringLiteral("Haluatko katsella tehtyä HTML -raporttia?\r\nRaportin sijainti ja nimi: ") + html();
    }
    // tbr is zero-based while the action names start at tbr_1, so tbr[4] is "Tee Raportti".
    void aja(frmOttelut& f) { f.tbr[4]->trigger(); }
};

// Shown only when more matches stand under the filter than the list read, for example 57 against a
// limit of 30. The answer decides between every match and the list's count.
const QString kKaikkiko = QStringLiteral("Liigassa on enemmän pelattuja otteluita kuin ruudulle on luettu. \r\n"
                                         "Haluatko sisällyttää kaikki liigan ottelut raporttiin?");

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row. Pairs are matched by name, so their order of
// declaration does not matter.
class TestFrmOttelut : public QObject {
    Q_OBJECT
private slots:
    void windowToolbarAndMenus();
    void loadReadsTheDefaultLeague();
    void gridRowsAndHeadings();
    void separatorRows_data();
    void separatorRows();
    void limitedReadTexts();
    void cancelKeepsTheRowsWritten();
    void moreMatchesThanA16BitCount_data();
    void moreMatchesThanA16BitCount();
    void readDuringAFillIsIgnoredAndTheListStaysOpen();
    void databaseFailureReturnsToRest();
    void emptyFilterLeavesOneEmptyRow();
    void readToldItsCount_data();
    void readToldItsCount();
    void failedReadToldByItsBoxAlone();
    void noLeagueInUse();
    void unknownDefaultLeagueLeavesPickersUnselected();
    void leagueWithoutTeamsKeepsThePicker();
    void homeTeamSummary();
    void mutualBoxSummaryJudgesBySide();
    void summaryWithoutReadingCutsTheStandingText();
    void deletedTeamIsReported();
    void withoutAutoreadNothingReadsButTheBoxFollows();
    void staleListReadsAtActivation();
    void openingFromTheGrid();
    void tabLeavesTheGrid();
    void keyboardOpensAMatch();
    void busyReadingIgnoresCommands();
    void reportModeHandsOverCountAndQuery();
    void viewFiveOpensTheList();
    void layoutFollowsTheWindowSize();
    void roadFromTheMainWindowToADeletion();
    void repickingTheLeagueKeepsTheTeamsAndReads();
    void staleWhileClosedReadsAtTheFirstActivation();
    void reportAsksForEveryMatch_data();
    void reportAsksForEveryMatch();
    void reportAfterTheQuestionEndsWithTheListInFront_data();
    void reportAfterTheQuestionEndsWithTheListInFront();
    void reportWithoutTheQuestion_data();
    void reportWithoutTheQuestion();
    void reportOfAListThatReadNothing();
    void reportOfMoreMatchesThanA16BitCount_data();
    void reportOfMoreMatchesThanA16BitCount();
    void reportOpensThePage();
    void reportDatabaseFailureStartsNothing();
    void captionsShowWhole();
    void captionsFitTheirFont_data();
    void captionsFitTheirFont();
    void gridShowsEveryColumn_data();
    void longTeamNamesShowWhole_data();
    void longTeamNamesShowWhole();
    void gridShowsEveryColumn();
    void rowNumbersShowWhole_data();
    void rowNumbersShowWhole();
};

void TestFrmOttelut::windowToolbarAndMenus()
{
    fixture::AppEnvironment env;
    // Without a default league the window reads nothing, so the grid keeps only the heading row
    // and one empty row.
    Liiga liiga(env, false);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    auto* mw = qobject_cast<QMainWindow*>(f.widget());
    QCOMPARE(mw->windowTitle(), QStringLiteral("Ottelut"));
    // The captions carry their trailing blanks as set on the actions, and QCOMPARE needs them
    // exactly.
    const QStringList tekstit{QStringLiteral("Sulje          "), QStringLiteral("Avaa        "),
                              QStringLiteral("Sarjataulukko "),  QStringLiteral("Tilastot       "),
                              QStringLiteral("Tee Raportti   "), QStringLiteral("Lue ottelut      ")};
    const QStringList vihjeet{QStringLiteral("Sulkee ikkunan"),
                              QStringLiteral("Avaa ottelun tiedot tarkempaa tarkastelua varten"),
                              QStringLiteral("Avaa sarjataulukon"),
                              QStringLiteral("Avaa tilastonäkymän"),
                              QStringLiteral("Tekee valituista otteluista HTML -raportin"),
                              QStringLiteral("Lukee valitut ottelut listaan.")};
    // Each action is found by its object name, whose number is one more than its tbr index.
    for (int i = 0; i < 6; ++i) {
        auto* a = mw->findChild<QAction*>(QStringLiteral("tbr_%1").arg(i + 1));
        QCOMPARE(a->text(), tekstit[i]);
        QCOMPARE(a->toolTip(), vihjeet[i]);
    }
    QCOMPARE(mw->findChild<QMenu*>(QStringLiteral("mnuHiirimenu"))->actions().first()->text(), QStringLiteral("&Avaa"));
    QCOMPARE(mw->findChild<QAction*>(QStringLiteral("mnuSiirryLisaaOttelu"))->text(),
             QStringLiteral("Lis&ää uusi ottelu"));
    QCOMPARE(mw->findChild<QAction*>(QStringLiteral("mnuSiirryOttelut"))->shortcut(), QKeySequence(Qt::Key_F5));
    QCOMPARE(fixture::find<QCheckBox>(f, QStringLiteral("chkKeskinaiset"))->text(),
             QStringLiteral("Näytä joukkueen koti ja vieras ottelut"));
    // The mutual-matches box stays disabled until a home team is picked; homeTeamSummary sees it
    // enabled.
    QCOMPARE(fixture::find<QCheckBox>(f, QStringLiteral("chkKeskinaiset"))->isEnabled(), false);
    QCOMPARE(itemit(valitsin(f, "cboKotiLiiga")), QStringList{QStringLiteral("Liiga")});
    QCOMPARE(valitsin(f, "cboKotiLiiga")->currentIndex(), -1);
    QCOMPARE(valitsin(f, "cboVierasLiiga")->currentIndex(), -1);
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    // Two rows: the heading and the one empty row that an unread list keeps.
    QCOMPARE(taulu(f)->rows(), 2);
    // Closing keeps the object's members for the next opening.
    f.pbVirkistysTarvitaan = true;
    // Both members are set just before close so that the checks after it show close leaves them as
    // they were.
    f.psRaporttiSQL = db::Query{QStringLiteral("kysely"), {}};
    QVERIFY(f.close());
    QCOMPARE(f.pbVirkistysTarvitaan, true);
    QCOMPARE(f.psRaporttiSQL.sql, QStringLiteral("kysely"));
}

void TestFrmOttelut::loadReadsTheDefaultLeague()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    const auto idt = liiga.otteluita(3);
    auto& f = env.app.lomake<frmOttelut>();
    // Marked stale before show, so the check further on proves that the load's read cleared it.
    f.pbVirkistysTarvitaan = true;
    f.show();
    QCOMPARE(valitsin(f, "cboKotiLiiga")->currentText(), QStringLiteral("Liiga"));
    QCOMPARE(valitsin(f, "cboVierasLiiga")->currentText(), QStringLiteral("Liiga"));
    QCOMPARE(itemit(valitsin(f, "cboKotiJoukkue")),
             (QStringList{QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    auto* g = taulu(f);
    // Three matches plus the heading row.
    QCOMPARE(g->rows(), 4);
    // Newest first: idt[2], the last inserted, sits in row 1.
    QCOMPARE(g->textMatrix(1, 1), QString::number(idt[2]));
    QCOMPARE(f.tila(), QStringLiteral("3 ottelu(a) luettu."));
    QCOMPARE(f.piLuetutOttelut, qint16(3));
    // The load's reading wrote matches: the list is not stale any more.
    QCOMPARE(f.pbVirkistysTarvitaan, false);
    // The pump runs after every row but the last (see moreMatchesThanA16BitCount_data), so three
    // rows give two calls.
    QCOMPARE(env.fakes.pump.calls, 2);
    QCOMPARE(env.app.lukuKesken(), false);
    // The progress window is unloaded again once the read ends.
    QCOMPARE(env.app.lomake<frmOtteluLataus>().isLoaded(), false);
}

void TestFrmOttelut::gridRowsAndHeadings()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    const qint32 p = ottelu(env, liiga.id, liiga.a, liiga.id, liiga.c, 3, 2, paiva(1));
    // The period scores given here appear in column 5 in order, as 1-0,0-1,2-1.
    otteluttesti::erat(env, p, 1, 0, 0, 1, 2, 1);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    auto* g = taulu(f);
    QCOMPARE(g->cols(), 6);
    QCOMPARE(g->rows(), 2);
    const QStringList otsikot{QString(),
                              QString(),
                              QStringLiteral("Kotijoukkue"),
                              QStringLiteral("-"),
                              QStringLiteral("Vierasjoukkue"),
                              QStringLiteral("Erätulokset")};
    // Widths are in twips. Column 1 is 0 wide and hidden; it holds the match id that is read back
    // from row 1 below.
    const QList<int> leveydet{600, 0, 2100, 400, 2100, 5000};
    for (int c = 0; c < 6; ++c) {
        QCOMPARE(g->textMatrix(0, c), otsikot[c]);
        QCOMPARE(g->colWidthTwips(c), leveydet[c]);
    }
    for (int c = 2; c < 6; ++c) {
        QCOMPARE(g->item(0, c)->font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(g->item(0, c)->font().pointSizeF(), 14.0);
        QCOMPARE(g->cellBold(0, c), true);
        QCOMPARE(g->cellAlignment(0, c), Qt::Alignment(Qt::AlignCenter));
    }
    QCOMPARE(g->rowHeightTwips(0), 500);
    QCOMPARE(g->isColumnHidden(1), true);
    QCOMPARE(g->textMatrix(1, 0), QStringLiteral("1"));
    QCOMPARE(g->textMatrix(1, 1), QString::number(p));
    // The home name is padded with a trailing blank and the away name with a leading one, so both
    // sit close to the "-" column. The expected texts include those blanks.
    QCOMPARE(g->textMatrix(1, 2), QStringLiteral("A "));
    QCOMPARE(g->textMatrix(1, 3), QStringLiteral("-"));
    QCOMPARE(g->textMatrix(1, 4), QStringLiteral(" C"));
    // The final score is followed by the period scores in brackets, separated by commas.
    QCOMPARE(g->textMatrix(1, 5), QStringLiteral("  3 - 2  ( 1-0,0-1,2-1 )"));
    QCOMPARE(g->cellBold(1, 0), true);
    QCOMPARE(g->cellAlignment(1, 0), Qt::Alignment(Qt::AlignCenter));
    QCOMPARE(g->cellAlignment(1, 2), Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(g->cellBold(1, 3), true);
    QCOMPARE(g->cellAlignment(1, 5), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(g->item(1, 2)->font().pointSizeF(), 12.0);
    QCOMPARE(g->item(1, 4)->font().pointSizeF(), 12.0);
    // After a read the selection stays on the heading row, so the first Down key reaches the
    // newest match (keyboardOpensAMatch).
    QCOMPARE(g->currentRowIndex(), 0);
    QCOMPARE(g->redraw(), true);
}

void TestFrmOttelut::separatorRows_data()
{
    QTest::addColumn<int>("otteluita");
    QTest::addColumn<int>("vali");
    QTest::addColumn<QString>("rivit");
    QTest::addColumn<QList<int>>("erottimet");
    // vali is the listing interval: a separator takes every vali-th grid row, so with 6 it falls
    // on rows 6 and 12. Five matches end on row 5, and no separator follows the last match.
    QTest::newRow("k6, 5") << 5 << 6 << QStringLiteral("1 2 3 4 5") << QList<int>{};
    QTest::newRow("k6, 6") << 6 << 6 << QStringLiteral("1 2 3 4 5 = 6") << QList<int>{6};
    QTest::newRow("k6, 11") << 11 << 6 << QStringLiteral("1 2 3 4 5 = 6 7 8 9 10 = 11") << QList<int>{6, 12};
    // Interval 2 puts a separator on rows 2 and 4, between each pair of matches.
    QTest::newRow("k2, 3") << 3 << 2 << QStringLiteral("1 = 2 = 3") << QList<int>{2, 4};
    // Interval 0 writes no separators at all.
    QTest::newRow("off") << 3 << 0 << QStringLiteral("1 2 3") << QList<int>{};
}

void TestFrmOttelut::separatorRows()
{
    QFETCH(int, otteluita);
    QFETCH(int, vali);
    fixture::AppEnvironment env;
    // Set before the window is created, so its first read already uses the interval.
    env.bas.asetaOttelulistausvali(qint16(vali));
    Liiga liiga(env);
    liiga.otteluita(otteluita);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    auto* g = taulu(f);
    QTEST(numerot(g), "rivit");
    QFETCH(QList<int>, erottimet);
    // Separator rows leave the number and id columns empty, which is why opening one finds no
    // match (openingFromTheGrid).
    for (int r : erottimet) {
        QCOMPARE(g->textMatrix(r, 1), QString());
        QCOMPARE(g->textMatrix(r, 0), QString());
        for (int c = 2; c <= 5; ++c) {
            QCOMPARE(g->textMatrix(r, c), QStringLiteral("------------------------------------"));
            QCOMPARE(g->cellAlignment(r, c), Qt::Alignment(Qt::AlignCenter));
        }
    }
}

void TestFrmOttelut::limitedReadTexts()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    // More matches than the limit of 30 this read uses, so the status texts show both counts.
    liiga.otteluita(57);
    QString alussa;
    // Only the first pump is sampled, which catches the status text written before the first row.
    env.fakes.pump.onPump = [&] {
        if (alussa.isEmpty())
            alussa = env.app.lomake<frmOttelut>().tila();
    };
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    QCOMPARE(alussa, QStringLiteral("Luetaan otteluita (30 kpl), odota . . ."));
    // The 30 rows read plus the heading.
    QCOMPARE(taulu(f)->rows(), 31);
    QCOMPARE(f.tila(), QStringLiteral("30 / 57  ottelua luettu."));
    // 0 reads every match. The setting is changed directly and then read with "Lue ottelut",
    // tbr[5].
    env.bas.giLuettujenotteluidenlkm = 0;
    f.tbr[5]->trigger();
    QCOMPARE(taulu(f)->rows(), 58);
    QCOMPARE(f.tila(), QStringLiteral("57 ottelu(a) luettu."));
    QCOMPARE(f.piLuetutOttelut, qint16(57));
}

void TestFrmOttelut::cancelKeepsTheRowsWritten()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    liiga.otteluita(57);
    auto& f = env.app.lomake<frmOttelut>();
    // Presses "Keskeytä" from inside the read once twelve rows are done, just as a user's click
    // among the pump's events would.
    env.fakes.pump.onPump = [&] {
        if (env.bas.giLukuEdistys == 12)
            QTest::mouseClick(
                fixture::find<QPushButton>(env.app.lomake<frmOtteluLataus>(), QStringLiteral("cmdKeskeyta")),
                Qt::LeftButton);
    };
    f.pbVirkistysTarvitaan = true;
    f.show();
    auto* g = taulu(f);
    // The grid was sized for the 30 rows to read; rows after the twelfth stay blank rather than
    // being removed.
    QCOMPARE(g->rows(), 31);
    QCOMPARE(g->textMatrix(12, 0), QStringLiteral("12"));
    QCOMPARE(g->textMatrix(13, 0), QString());
    QCOMPARE(g->textMatrix(13, 1), QString());
    // Read, limit and count under the filter, in that order.
    QCOMPARE(f.tila(), QStringLiteral("12 / 30 / 57  ottelua luettu."));
    QCOMPARE(f.piLuetutOttelut, qint16(12));
    QCOMPARE(env.app.lukuKesken(), false);
    // The shared read state returns to rest after a cancel, with the continue flag true and both
    // counters 0, so the next read starts clean.
    QCOMPARE(env.bas.gbLukuJatkuu, true);
    QCOMPARE(env.bas.giLukuEdistys, qint16(0));
    QCOMPARE(env.bas.giLukuJaljella, qint16(0));
    QCOMPARE(env.app.lomake<frmOtteluLataus>().isLoaded(), false);
    QCOMPARE(f.pbVirkistysTarvitaan, false);
}

void TestFrmOttelut::moreMatchesThanA16BitCount_data()
{
    QTest::addColumn<int>("raja"); // the setting of matches read, 0 = all
    QTest::addColumn<int>("palkki"); // the progress bar's maximum
    QTest::addColumn<int>("edistys"); // the most rows written and left that the reading protocol showed
    QTest::addColumn<int>("jaljella");
    QTest::addColumn<int>("rivit"); // the grid's rows, the heading included
    QTest::addColumn<QString>("viimeinen"); // column 0 of the grid's last row
    QTest::addColumn<QString>("tila");
    // 32,770 matches under the filter, three more than a 16-bit count holds. The pump runs after
    // every row but the last, whose step closes the progress window instead.
    QTest::newRow("all") << 0 << 32770 << 32769 << 32769 << 32771 << QStringLiteral("32770")
                         << QStringLiteral("32770 ottelu(a) luettu.");
    QTest::newRow("limited") << 30 << 30 << 29 << 29 << 31 << QStringLiteral("30")
                             << QStringLiteral("30 / 32770  ottelua luettu.");
}

void TestFrmOttelut::moreMatchesThanA16BitCount()
{
    QFETCH(int, raja);
    QFETCH(int, rivit);
    fixture::AppEnvironment env;
    env.bas.giLuettujenotteluidenlkm = qint16(raja);
    Liiga liiga(env);
    // Returns the newest id. The check on the last row below relies on the stored ids being
    // consecutive, so that row r holds uusin - (r - 1).
    const qint32 uusin = fixture::insertStoredMatches(env.db(), 32770, liiga.id, liiga.a, liiga.id, liiga.b, paiva(0));
    int palkki = -1, edistys = -1, jaljella = -1;
    // Samples the bar maximum and the highest progress counters while the rows are written.
    env.fakes.pump.onPump = [&] {
        palkki = fixture::find<QProgressBar>(env.app.lomake<frmOtteluLataus>(), QStringLiteral("progBar"))->maximum();
        edistys = qMax<int>(edistys, env.bas.giLukuEdistys);
        jaljella = qMax<int>(jaljella, env.bas.giLukuJaljella);
    };
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    auto* g = taulu(f);
    QTEST(palkki, "palkki");
    QTEST(edistys, "edistys");
    QTEST(jaljella, "jaljella");
    QCOMPARE(g->rows(), rivit);
    QTEST(f.tila(), "tila");
    // Every row holds a match, the oldest listed last, numbered as it stands.
    QCOMPARE(f.piLuetutOttelut, rivit - 1);
    QTEST(g->textMatrix(rivit - 1, 0), "viimeinen");
    // The last row, rivit - 1, holds uusin - (rivit - 2). For the limited row that is uusin - 29,
    // the 30th newest match.
    QCOMPARE(g->textMatrix(rivit - 1, 1), QString::number(uusin - rivit + 2));
    QCOMPARE(env.app.lukuKesken(), false);
    // The counters are back at 0 after a read that ran past the 16-bit range.
    QCOMPARE(env.bas.giLukuEdistys, 0);
    QCOMPARE(env.bas.giLukuJaljella, 0);
}

// A read, a close and the window's commands among the events of a fill change nothing of it.
void TestFrmOttelut::readDuringAFillIsIgnoredAndTheListStaysOpen()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    liiga.otteluita(20);
    auto& f = env.app.lomake<frmOttelut>();
    bool modaali = false;
    int kutsut = 0;
    // Acts only on the fifth pump, in the middle of the 20-row fill.
    env.fakes.pump.onPump = [&] {
        if (++kutsut != 5)
            return;
        // Recorded here, while the progress window shows, because it is unloaded once the fill
        // ends.
        modaali = env.app.lomake<frmOtteluLataus>().widget()->windowModality() == Qt::ApplicationModal;
        ottelut::LukuEhdot e;
        e.kotiLiiga = e.vierasLiiga = liiga.id;
        // A direct fill, the shared reader, "Lue ottelut", a window close, "Sulje" and view 5 are
        // all tried here. None of them may restart, break or close the fill under way.
        f.lueTauluun(e);
        LueOttelut(env.app, liiga.id, liiga.id, 0, 0, 0, 0, false, false);
        f.tbr[5]->trigger();
        f.widget()->close();
        f.tbr[0]->trigger();
        env.app.SiirryNakymaan(5, &f);
    };
    f.show();
    QCOMPARE(modaali, true);
    // The list is still loaded despite both close attempts.
    QVERIFY(f.isLoaded());
    // One unbroken numbering of 20 rows shows that no second fill was mixed into the first.
    QCOMPARE(numerot(taulu(f)), QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20"));
    QCOMPARE(f.tila(), QStringLiteral("20 ottelu(a) luettu."));
    QCOMPARE(f.piLuetutOttelut, qint16(20));
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    QCOMPARE(f.taytetaan(), false);
    // With the fill over, taytetaan is false and the window closes normally.
    QVERIFY(f.close());
}

void TestFrmOttelut::databaseFailureReturnsToRest()
{
    fixture::AppEnvironment env;
    // Without autoread, show leaves the list empty and the read below is the only one.
    env.bas.gbAutoread = false;
    Liiga liiga(env);
    liiga.otteluita(5);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    // The names cannot be read once the progress has started.
    env.db().execute(QStringLiteral("ALTER TABLE Joukkueet RENAME TO Joukkueet_pois"));
    bool nakyi = false;
    // Runs as the failure box opens and records whether the progress window or the
    // read-in-progress flag was still up at that moment.
    env.fakes.messages.onNextBox([&] { nakyi = env.app.lomake<frmOtteluLataus>().isLoaded() || env.app.lukuKesken(); });
    // Cleared beforehand, so the check below proves the failure path sets it back to true.
    env.bas.gbLukuJatkuu = false;
    // The database's own words follow "Virhe: ", read below.
    env.fakes.messages.answer(platform::Answer::Ok);
    f.tbr[5]->trigger();
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    QCOMPARE(env.fakes.messages.shown()[0].icon, platform::Icon::Critical);
    QCOMPARE(env.fakes.messages.shown()[0].buttons, platform::Buttons::Ok);
    QVERIFY(env.fakes.messages.shown()[0].text.startsWith(QStringLiteral("Virhe: ")));
    // The rest state stood before the box showed.
    QCOMPARE(nakyi, false);
    QCOMPARE(env.app.lukuKesken(), false);
    QCOMPARE(env.app.lomake<frmOtteluLataus>().isLoaded(), false);
    QCOMPARE(env.bas.giLukuEdistys, qint16(0));
    QCOMPARE(env.bas.giLukuJaljella, qint16(0));
    QCOMPARE(env.bas.gbLukuJatkuu, true);
    QCOMPARE(taulu(f)->redraw(), true);
    // A failed read counts nothing.
    QCOMPARE(f.piLuetutOttelut, qint16(0));
    QCOMPARE(f.taytetaan(), false);
    // Restores the table. The same window then reads normally, which shows the failure left no
    // state behind.
    env.db().execute(QStringLiteral("ALTER TABLE Joukkueet_pois RENAME TO Joukkueet"));
    f.tbr[5]->trigger();
    QCOMPARE(f.tila(), QStringLiteral("5 ottelu(a) luettu."));
    QVERIFY(f.close());
}

void TestFrmOttelut::readToldItsCount_data()
{
    QTest::addColumn<int>("otteluita");
    QTest::addColumn<int>("keskeytys"); // the step at which "Keskeytä" is pressed; 0 is never
    QTest::addColumn<QString>("kerrottu");
    QTest::addColumn<QStringList>("lopussa"); // told as the read ends, before the list is activated again
    // Five matches are under the limit; nothing is told while the read ends, only on the
    // reactivation.
    QTest::newRow("every match") << 5 << 0 << QStringLiteral("5 ottelu(a) luettu.") << QStringList();
    QTest::newRow("the latest of more") << 57 << 0 << QStringLiteral("30 / 57  ottelua luettu.") << QStringList();
    // The events run once more after "Keskeytä" has closed the progress window, which gives the
    // list the activation back before the read ends.
    QTest::newRow("stopped by Keskeytä") << 57 << 12 << QStringLiteral("12 / 30 / 57  ottelua luettu.")
                                         << QStringList{QStringLiteral("12 / 30 / 57  ottelua luettu.")};
    // Zero matches open no progress window, so the list keeps the activation and the count is told
    // as the read ends.
    QTest::newRow("none, no progress window")
        << 0 << 0 << QStringLiteral("0 ottelu(a) luettu.") << QStringList{QStringLiteral("0 ottelu(a) luettu.")};
}

// The count read stands in the status bar, which no key reaches: after "Lue ottelut" a screen
// reader is told it once the list is the active window again. The progress window takes the
// activation while it shows, and a screen reader stops speaking when the window it has as active
// goes: a count told before the list has it back is cut short. With no progress window the list
// keeps it, and the count is told at once.
void TestFrmOttelut::readToldItsCount()
{
    QFETCH(int, otteluita);
    QFETCH(int, keskeytys);
    QFETCH(QString, kerrottu);
    QFETCH(QStringList, lopussa);
    fixture::AppEnvironment env;
    env.bas.gbAutoread = false;
    Liiga liiga(env);
    liiga.otteluita(otteluita);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    QWidget* ikkuna = f.widget();
    // The list is made active first, so losing and regaining the activation can be seen.
    ikkuna->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ikkuna));
    // Records the announcements made from here on.
    fixture::AccessibleEvents kerrotut;
    bool lukuNakyi = false;
    env.fakes.pump.onPump = [&] {
        if (env.bas.giLukuEdistys == keskeytys)
            QTest::mouseClick(
                fixture::find<QPushButton>(env.app.lomake<frmOtteluLataus>(), QStringLiteral("cmdKeskeyta")),
                Qt::LeftButton);
        // Any announcement made while the pump runs would be cut short by the progress window, so
        // none may appear during the read.
        lukuNakyi = lukuNakyi || !kerrotut.announcements().isEmpty();
    };
    f.tbr[5]->trigger();
    QCOMPARE(f.tila(), kerrottu);
    QCOMPARE(kerrotut.announcements(), lopussa);
    QCOMPARE(lukuNakyi, false);
    // The window manager gives the list the activation back.
    ikkuna->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(ikkuna));
    // QTRY_COMPARE waits for the events to arrive. The list still holds a single entry, so rows
    // that already told the count at the end do not tell it a second time on reactivation.
    QTRY_COMPARE(kerrotut.announcements(), QStringList{kerrottu});
}

// A read that fails is told by its failure box; the status bar's "Luetaan otteluita" is not told.
void TestFrmOttelut::failedReadToldByItsBoxAlone()
{
    fixture::AppEnvironment env;
    env.bas.gbAutoread = false;
    Liiga liiga(env);
    liiga.otteluita(5);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    // The same failure as in databaseFailureReturnsToRest: the team names cannot be read.
    env.db().execute(QStringLiteral("ALTER TABLE Joukkueet RENAME TO Joukkueet_pois"));
    fixture::AccessibleEvents kerrotut;
    env.fakes.messages.answer(platform::Answer::Ok);
    f.tbr[5]->trigger();
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    // Nothing is announced, neither the "Luetaan otteluita" status nor a count.
    QCOMPARE(kerrotut.announcements(), QStringList());
    env.db().execute(QStringLiteral("ALTER TABLE Joukkueet_pois RENAME TO Joukkueet"));
}

void TestFrmOttelut::emptyFilterLeavesOneEmptyRow()
{
    fixture::AppEnvironment env;
    // A default league with no matches at all, so the read finds none.
    Liiga liiga(env);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    QCOMPARE(taulu(f)->rows(), 2);
    QCOMPARE(taulu(f)->textMatrix(1, 1), QString());
    QCOMPARE(f.tila(), QStringLiteral("0 ottelu(a) luettu."));
    // No progress window was loaded and the pump never ran, because no row was written.
    QCOMPARE(env.app.lomake<frmOtteluLataus>().isLoaded(), false);
    QCOMPARE(env.fakes.pump.calls, 0);
}

void TestFrmOttelut::noLeagueInUse()
{
    fixture::AppEnvironment env;
    // The false adds the league as not in use, so it cannot be chosen even though it is named as
    // the default below.
    env.addLeague(QStringLiteral("Vanha"), false);
    env.bas.gsOletusliiga = QStringLiteral("Vanha");
    auto& f = env.app.lomake<frmOttelut>();
    // Queues the answer to a box that must carry exactly this text.
    env.fakes.messages.expectOk(QStringLiteral("Yhtään käytössä olevaa liigaa ei löytynyt!\r\nLuo uusi liiga."));
    f.show();
    QCOMPARE(env.fakes.messages.texts(),
             QStringList{QStringLiteral("Yhtään käytössä olevaa liigaa ei löytynyt!\r\nLuo uusi liiga.")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, platform::Icon::Information);
    QCOMPARE(valitsin(f, "cboKotiLiiga")->count(), 0);
    QCOMPARE(valitsin(f, "cboVierasLiiga")->count(), 0);
    // The grid keeps its heading and one empty row.
    QCOMPARE(taulu(f)->rows(), 2);
}

void TestFrmOttelut::unknownDefaultLeagueLeavesPickersUnselected()
{
    fixture::AppEnvironment env;
    Liiga liiga(env, false);
    // The default names a league that is not in the list.
    env.bas.gsOletusliiga = QStringLiteral("Muu");
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    QCOMPARE(valitsin(f, "cboKotiLiiga")->currentIndex(), -1);
    QCOMPARE(valitsin(f, "cboVierasLiiga")->currentIndex(), -1);
    // The team picker is filled only once a league is chosen, so it stays empty.
    QCOMPARE(valitsin(f, "cboKotiJoukkue")->count(), 0);
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

void TestFrmOttelut::leagueWithoutTeamsKeepsThePicker()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    // A second league in use that has no teams.
    env.addLeague(QStringLiteral("Tyhjä"));
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    auto* koti = valitsin(f, "cboKotiLiiga");
    env.fakes.messages.expectOk(QStringLiteral("Yhtään joukkuetta ei löytynyt!\r\nLuo uusi joukkue."));
    // Picking it shows the box and leaves the team list of Liiga in the picker.
    fixture::pick(koti, koti->findText(QStringLiteral("Tyhjä")));
    QCOMPARE(env.fakes.messages.texts(),
             QStringList{QStringLiteral("Yhtään joukkuetta ei löytynyt!\r\nLuo uusi joukkue.")});
    QCOMPARE(itemit(valitsin(f, "cboKotiJoukkue")),
             (QStringList{QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

void TestFrmOttelut::homeTeamSummary()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    ottelu(env, liiga.id, liiga.a, liiga.id, liiga.b, 3, 1, paiva(1));
    ottelu(env, liiga.id, liiga.a, liiga.id, liiga.c, 2, 2, paiva(2));
    const qint32 ja = ottelu(env, liiga.id, liiga.a, liiga.id, liiga.b, 3, 2, paiva(3));
    // Only this match gets Jatkoaika set to -1.
    env.db().execute(QStringLiteral("UPDATE Ottelut SET Jatkoaika = -1 WHERE Peli_Id = ?"), {ja});
    ottelu(env, liiga.id, liiga.a, liiga.id, liiga.c, 0, 1, paiva(4));
    ottelu(env, liiga.id, liiga.a, liiga.id, liiga.c, 4, 0, paiva(5), true);
    // B hosts A here; picking A as home team leaves this match out, so five matches are read.
    ottelu(env, liiga.id, liiga.b, liiga.id, liiga.a, 4, 0, paiva(6));
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    // Index 1 is A, since index 0 is the empty entry.
    fixture::pick(valitsin(f, "cboKotiJoukkue"), 1);
    // The summary follows the count as four figures in the order its label names.
    QCOMPARE(f.tila(),
             QStringLiteral("5 ottelu(a) luettu ===  1 /  3 /  1 /  2 === voitot/tasapelit/häviöt/jatk.voitot"));
    QCOMPARE(fixture::find<QCheckBox>(f, QStringLiteral("chkKeskinaiset"))->isEnabled(), true);
}

void TestFrmOttelut::mutualBoxSummaryJudgesBySide()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    ottelu(env, liiga.id, liiga.a, liiga.id, liiga.b, 3, 1, paiva(1)); // A wins at home
    ottelu(env, liiga.id, liiga.b, liiga.id, liiga.a, 3, 1, paiva(2)); // A loses away
    ottelu(env, liiga.id, liiga.c, liiga.id, liiga.a, 0, 2, paiva(3)); // A wins away
    ottelu(env, liiga.id, liiga.b, liiga.id, liiga.c, 5, 0, paiva(4)); // not A's
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    // Index 1 is A.
    fixture::pick(valitsin(f, "cboKotiJoukkue"), 1);
    auto* box = fixture::find<QCheckBox>(f, QStringLiteral("chkKeskinaiset"));
    // Checking the box reads A's home and away matches, three of the four stored.
    box->click();
    QCOMPARE(taulu(f)->rows(), 4);
    // Judged by A's side: the 0-2 away win counts as a win, and B's 3-1 at home counts as A's
    // loss, giving 2 / 0 / 1 / 0.
    QCOMPARE(f.tila(),
             QStringLiteral("3 ottelu(a) luettu ===  2 /  0 /  1 /  0 === voitot/tasapelit/häviöt/jatk.voitot"));
}

void TestFrmOttelut::summaryWithoutReadingCutsTheStandingText()
{
    fixture::AppEnvironment env;
    Liiga liiga(env, false);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    // Picked by hand because no default league is set.
    fixture::pick(valitsin(f, "cboKotiLiiga"), 0);
    // Index 2 is B.
    fixture::pick(valitsin(f, "cboKotiJoukkue"), 2);
    // Nothing has been read, so the summary follows the standing "Valmis." with its last character
    // dropped.
    QCOMPARE(f.tila(), QStringLiteral("Valmis ===  0 /  0 /  0 /  0 === voitot/tasapelit/häviöt/jatk.voitot"));
    // Picking again appends a new summary to the text standing then, again dropping its last
    // character, so "jatk.voitot" becomes "jatk.voito" before the second summary.
    fixture::pick(valitsin(f, "cboKotiJoukkue"), 2);
    QCOMPARE(f.tila(),
             QStringLiteral("Valmis ===  0 /  0 /  0 /  0 === voitot/tasapelit/häviöt/jatk.voito ===  0 /  0 /  0 /  0 "
                            "=== voitot/tasapelit/häviöt/jatk.voitot"));
}

void TestFrmOttelut::deletedTeamIsReported()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    // Renames B in the database behind the window's back, so the picker's "B" no longer matches
    // any team.
    env.db().execute(QStringLiteral("UPDATE Joukkueet SET Joukkue = 'Uusi B' WHERE Joukkue_Id = ?"), {liiga.b});
    env.fakes.messages.expectOk(QStringLiteral("Joukkue B on poistettu."));
    // Index 2 is B in the away picker.
    fixture::pick(valitsin(f, "cboVierasJoukkue"), 2);
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Joukkue B on poistettu.")});
    // Both pickers are filled again from the database, in the order shown here: empty, A, C, Uusi
    // B.
    QCOMPARE(itemit(valitsin(f, "cboVierasJoukkue")),
             (QStringList{QString(), QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("Uusi B")}));
    QCOMPARE(valitsin(f, "cboVierasJoukkue")->currentIndex(), -1);
    QCOMPARE(valitsin(f, "cboKotiJoukkue")->currentIndex(), -1);
}

void TestFrmOttelut::withoutAutoreadNothingReadsButTheBoxFollows()
{
    fixture::AppEnvironment env;
    env.bas.gbAutoread = false;
    Liiga liiga(env);
    liiga.otteluita(3);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    // Without autoread, show reads nothing: only the heading and an empty row.
    QCOMPARE(taulu(f)->rows(), 2);
    auto* box = fixture::find<QCheckBox>(f, QStringLiteral("chkKeskinaiset"));
    // Picking a home team enables the box but reads nothing.
    fixture::pick(valitsin(f, "cboKotiJoukkue"), 1);
    QCOMPARE(box->isEnabled(), true);
    QCOMPARE(taulu(f)->rows(), 2);
    box->click();
    QCOMPARE(taulu(f)->rows(), 2);
    // "Lue ottelut" reads the three matches, all of them A at home.
    f.tbr[5]->trigger();
    QCOMPARE(taulu(f)->rows(), 4);
    QCOMPARE(f.tila(), QStringLiteral("3 ottelu(a) luettu."));
    // Picking the empty entry disables the box and unchecks it as well.
    fixture::pick(valitsin(f, "cboKotiJoukkue"), 0);
    QCOMPARE(box->isEnabled(), false);
    QCOMPARE(box->isChecked(), false);
}

void TestFrmOttelut::staleListReadsAtActivation()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    liiga.otteluita(2);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    QCOMPARE(taulu(f)->rows(), 3);
    // B hosts A on paiva(30), after the other two matches, so it comes first once read.
    ottelu(env, liiga.id, liiga.b, liiga.id, liiga.a, 1, 0, paiva(30));
    // Activation without the stale flag keeps the grid as it was.
    f.aktivoi();
    QCOMPARE(taulu(f)->rows(), 3);
    f.pbVirkistysTarvitaan = true;
    // With the flag set, activation reads again: four rows, newest first, with B at home in row 1.
    f.aktivoi();
    QCOMPARE(taulu(f)->rows(), 4);
    QCOMPARE(taulu(f)->textMatrix(1, 2), QStringLiteral("B "));
    QCOMPARE(f.pbVirkistysTarvitaan, false);
}

// Tab and Shift+Tab leave the grid and come back to it; Tab with Ctrl moves no row.
void TestFrmOttelut::tabLeavesTheGrid()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    liiga.otteluita(3);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    auto* g = taulu(f);
    // Row 2 is chosen so the later checks can show that tabbing does not move the row.
    g->setCurrentRowIndex(2);
    g->setFocus();
    // Ctrl+Tab is taken by the grid without moving focus or row.
    QTest::keyClick(g, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(f.widget()->focusWidget(), g);
    QCOMPARE(g->currentRowIndex(), 2);
    // Column 1 is the hidden id column.
    QCOMPARE(g->currentColumn(), 1);
    QTest::keyClick(g, Qt::Key_Tab);
    QVERIFY(f.widget()->focusWidget() != g);
    // Shift+Tab from the next widget brings the focus back to the grid.
    QTest::keyClick(f.widget()->focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(f.widget()->focusWidget(), g);
    // Shift+Tab from the grid leaves it the other way, and the row is kept.
    QTest::keyClick(g, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(f.widget()->focusWidget() != g);
    QCOMPARE(g->currentRowIndex(), 2);
}

// A keyboard user reaches the grid by Tab from the pickers, chooses the first match with Down
// and opens it with Enter.
void TestFrmOttelut::keyboardOpensAMatch()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    const auto idt = liiga.otteluita(3);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    auto* g = taulu(f);
    // The heading row is selected after the read.
    QCOMPARE(g->currentRowIndex(), 0);
    // The away team picker comes just before the grid in the tab order.
    valitsin(f, "cboVierasJoukkue")->setFocus();
    QTest::keyClick(f.widget()->focusWidget(), Qt::Key_Tab);
    QCOMPARE(f.widget()->focusWidget(), g);
    QCOMPARE(g->currentRowIndex(), 0);
    QTest::keyClick(g, Qt::Key_Down);
    QCOMPARE(g->currentRowIndex(), 1);
    // Return opens the selected row, which is the newest match, idt[2].
    QTest::keyClick(g, Qt::Key_Return);
    auto& o = env.app.lomake<frmOttelu>();
    QVERIFY(o.isLoaded());
    QCOMPARE(o.piPeli_Id, idt[2]);
    o.close();
}

void TestFrmOttelut::openingFromTheGrid()
{
    fixture::AppEnvironment env;
    // Interval 3 with three matches: rows 1 and 2 hold matches, row 3 is the separator and row 4
    // holds the oldest match, idt[0].
    env.bas.asetaOttelulistausvali(3);
    Liiga liiga(env);
    const auto idt = liiga.otteluita(3);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    auto* g = taulu(f);
    QCOMPARE(numerot(g), QStringLiteral("1 2 = 3"));
    // A separator row: the selection goes to the heading row, nothing else.
    g->setCurrentRowIndex(3);
    // Opening a separator row puts the selection back on the heading without a box and without
    // opening anything.
    f.tbr[1]->trigger();
    QCOMPARE(g->currentRowIndex(), 0);
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    QVERIFY(!env.app.lomake<frmOttelu>().isLoaded());
    // The heading row asks for a row.
    env.fakes.messages.expectOk(QStringLiteral("Valitse avattavan ottelun tiedot."));
    // Double-clicking a heading cell asks for a row instead of opening anything.
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(0, 2)).center());
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Valitse avattavan ottelun tiedot.")});
    QCOMPARE(env.fakes.messages.shown()[0].icon, platform::Icon::None);
    // A match row opens the match window on it.
    g->setCurrentRowIndex(4);
    // Return on row 4 opens the oldest match.
    QTest::keyClick(g, Qt::Key_Return);
    auto& o = env.app.lomake<frmOttelu>();
    QVERIFY(o.isLoaded());
    QCOMPARE(o.piPeli_Id, idt[0]);
    // After opening, the selection goes back to the heading row.
    QCOMPARE(g->currentRowIndex(), 0);
    // No period scores were stored, so each period shows as x-x.
    QCOMPARE(o.lblOttelu->text(), QStringLiteral("A - B    1 - 0  ( x-x,x-x,x-x )"));
    o.close();
}

void TestFrmOttelut::busyReadingIgnoresCommands()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    liiga.otteluita(2);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    auto& lataus = env.app.lomake<frmOtteluLataus>();
    // Marks a read as in progress on the progress window without starting one, so each command
    // below meets the busy check.
    lataus.pbOtteluidenLukuKesken = true;
    fixture::pick(valitsin(f, "cboKotiJoukkue"), 2);
    f.tbr[1]->trigger();
    f.pbVirkistysTarvitaan = true;
    f.aktivoi();
    // close is refused while the read is marked as under way.
    QCOMPARE(f.close(), false);
    // The ignored activation leaves the stale flag set.
    QCOMPARE(f.pbVirkistysTarvitaan, true);
    // The status is still the one written by the read at show.
    QCOMPARE(f.tila(), QStringLiteral("2 ottelu(a) luettu."));
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    // Cleared so the window can close at the end.
    lataus.pbOtteluidenLukuKesken = false;
    QVERIFY(f.close());
}

void TestFrmOttelut::reportModeHandsOverCountAndQuery()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    liiga.otteluita(57);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    const QString ennen = f.tila();
    const int rivit = taulu(f)->rows();
    // With its last two flags true and a limit of 30, the call fills in the total count and the
    // report query without touching the grid or the status.
    LueOttelut(env.app, liiga.id, liiga.id, 0, 0, 0, 30, true, true);
    QCOMPARE(f.piOtteluLkm, qint16(57));
    // The query filters by the home list id and orders newest first, limited to the 30 given.
    QVERIFY(f.psRaporttiSQL.sql.startsWith(QStringLiteral("SELECT * FROM Ottelut WHERE (KotiJoukkuelista_Id = ")));
    QVERIFY(f.psRaporttiSQL.sql.endsWith(QStringLiteral(" ORDER BY TapahtumaAika DESC, Peli_Id DESC LIMIT 30")));
    QCOMPARE(f.tila(), ennen);
    QCOMPARE(taulu(f)->rows(), rivit);
    // The list of latest matches stays empty in this mode.
    QCOMPARE(env.bas.gsViimeisetOttelut, QStringList());
}

void TestFrmOttelut::viewFiveOpensTheList()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    liiga.otteluita(1);
    auto& lista = env.app.lomake<frmOttelut>();
    // View 5 requested from no window opens the list, which reads at once.
    env.app.SiirryNakymaan(5, nullptr);
    QVERIFY(lista.isLoaded());
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    QCOMPARE(lista.tila(), QStringLiteral("1 ottelu(a) luettu."));
    // Asking for view 5 from the list itself leaves "Valmis." in its status.
    env.app.SiirryNakymaan(5, &lista);
    QCOMPARE(lista.tila(), QStringLiteral("Valmis."));
}

// At the form font every label has room at its designed place.
void TestFrmOttelut::layoutFollowsTheWindowSize()
{
    // Sets the form's font for this test and restores the test's own font when it goes out of
    // scope.
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    Liiga liiga(env, false);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    auto* mw = qobject_cast<QMainWindow*>(f.widget());
    const auto px = [](int t) { return twips::toPx(t); };
    const auto tw = [](int p) { return twips::fromPx(p); };
    auto* fra = fixture::find<QWidget>(f, QStringLiteral("fraOttelut"));
    auto* g = taulu(f);
    mw->resize(900, 640);
    // Inner size in twips: the central widget's width, and the window height less the menu bar.
    const int sisaLeveys = tw(mw->centralWidget()->width());
    const int sisaKorkeus = tw(mw->height() - mw->menuBar()->sizeHint().height());
    // The heading label is centred. The other controls stand at fixed twip offsets from its left
    // edge, for example lblKotiLiiga 2000 twips to the left.
    const int otsikko = (sisaLeveys - tw(fixture::find<QLabel>(f, QStringLiteral("lblOtsikko"))->width())) / 2;
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblOtsikko"))->x(), px(otsikko));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblKotiLiiga"))->x(), px(otsikko - 2000));
    QCOMPARE(valitsin(f, "cboKotiLiiga")->x(), px(otsikko - 1200));
    QCOMPARE(valitsin(f, "cboVierasLiiga")->x(), px(otsikko + 800));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblVierasLiiga"))->x(), px(otsikko + 2800));
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("lblKotiJoukkue"))->x(), px(otsikko - 2280));
    QCOMPARE(valitsin(f, "cboVierasJoukkue")->x(), px(otsikko + 800));
    QCOMPARE(fixture::find<QCheckBox>(f, QStringLiteral("chkKeskinaiset"))->x(), px(otsikko - 900));
    // The frame is the inner height less 1400 twips, and the grid is 2500 twips lower again.
    QCOMPARE(fra->height(), px(sisaKorkeus - 1400));
    // The frame is the outer frame width less 300 twips.
    QCOMPARE(fra->width(), px(tw(mw->frameGeometry().width()) - 300));
    QCOMPARE(g->gridHeightTwips(), sisaKorkeus - 1400 - 2500);
    QCOMPARE(g->width(), px(10335));
    // The 10335-twip grid is centred in the frame: (frame width - 300 - 10335) / 2.
    QCOMPARE(g->x(), px((tw(mw->frameGeometry().width()) - 300 - 10335) / 2));
    // Too low a window leaves the frame and the grid as they were.
    const int kehys = fra->height(), taulunKorkeus = g->gridHeightTwips();
    // At 100 pixels the computed heights would be too small, so the previous sizes stand.
    mw->resize(900, 100);
    QCOMPARE(fra->height(), kehys);
    QCOMPARE(g->gridHeightTwips(), taulunKorkeus);
}

// Played matches as a user goes through them: the main window's button opens the list, a team is
// picked, a match opened, its comment changed, the next older match shown and deleted; the list
// reads again when it is activated and the statistics follow.
void TestFrmOttelut::roadFromTheMainWindowToADeletion()
{
    fixture::AppEnvironment env;
    env.bas.gbEkaKaynnistys = false;
    Liiga liiga(env);
    // TallennaOttelu updates the teams' statistics as well, which rowText checks at the end. The
    // lambda returns the new match's id.
    const auto tallenna = [&](qint16 koti, qint16 vieras, int H, int A, int paivaNro) {
        auto t = statsrows::entry(liiga.id, koti, vieras, qint16(H), qint16(A));
        t.aika = QDateTime::fromString(paiva(paivaNro), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        return ottelut::TallennaOttelu(env.db(), t, env.bas.pisteet()).peliId;
    };
    const qint32 eka = tallenna(liiga.a, liiga.b, 2, 1, 1);
    const qint32 toka = tallenna(liiga.a, liiga.c, 0, 3, 2);
    const qint32 kolmas = tallenna(liiga.a, liiga.b, 4, 4, 3);
    // B hosts C: this is not one of A's matches.
    tallenna(liiga.b, liiga.c, 1, 0, 4);
    auto& paa = env.app.lomake<frmMain>();
    paa.show();
    // The main window's button opens the list, which reads on opening.
    QTest::mouseClick(fixture::find<QPushButton>(paa, QStringLiteral("cmdNaytaOttelut")), Qt::LeftButton);
    auto& f = env.app.lomake<frmOttelut>();
    QVERIFY(f.isLoaded());
    // Four matches plus the heading.
    QCOMPARE(taulu(f)->rows(), 5);
    fixture::pick(valitsin(f, "cboKotiJoukkue"), 1);
    // A at home: the 2-1 win, the 0-3 loss and the 4-4 draw give 1 / 1 / 1 / 0.
    QCOMPARE(f.tila(),
             QStringLiteral("3 ottelu(a) luettu ===  1 /  1 /  1 /  0 === voitot/tasapelit/häviöt/jatk.voitot"));
    QCOMPARE(taulu(f)->textMatrix(1, 1), QString::number(kolmas));
    taulu(f)->setCurrentRowIndex(1);
    f.tbr[1]->trigger();
    auto& o = env.app.lomake<frmOttelu>();
    QCOMPARE(o.piPeli_Id, kolmas);
    // The comment is edited but not saved.
    o.txtLisatietoja->setPlainText(QStringLiteral("tasainen"));
    // In the match window, tbr[1] moves to the next older match, toka.
    o.tbr[1]->trigger();
    QCOMPARE(o.piPeli_Id, toka);
    // The confirmation is answered Yes only if its text matches, and then the Ok box follows.
    env.fakes.messages.answer(platform::Answer::Yes,
                              QStringLiteral("Olet poistamassa ottelua!\r\n\r\nOttelun lisäksi joukkueiden tilastoista "
                                             "poistetaan pelin olemassaolo.\r\nHaluatko jatkaa?"));
    env.fakes.messages.expectOk(QStringLiteral("Ottelu poistettu!"));
    // tbr[4] deletes toka. The window then shows kolmas again, still with its edited comment.
    o.tbr[4]->trigger();
    QCOMPARE(o.piPeli_Id, kolmas);
    QCOMPARE(o.txtLisatietoja->toPlainText(), QStringLiteral("tasainen"));
    o.close();
    // Activation reads again after the deletion: the heading, kolmas and eka, without toka.
    f.aktivoi();
    QCOMPARE(taulu(f)->rows(), 3);
    QCOMPARE(taulu(f)->textMatrix(2, 1), QString::number(eka));
    // A's row holds the 2-1 win and the 4-4 draw, all at home.
    QCOMPARE(statsrows::rowText(env.db(), liiga.id, liiga.a),
             QStringLiteral("2 3 1 1 0 6 5 0 0 0 | 2 3 1 1 0 6 5 0 0 0 | 0 0 0 0 0 0 0 0 0 0"));
}

void TestFrmOttelut::repickingTheLeagueKeepsTheTeamsAndReads()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    liiga.otteluita(2);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    fixture::pick(valitsin(f, "cboKotiJoukkue"), 1);
    // A new A-C match, newer than the two stored before.
    ottelu(env, liiga.id, liiga.a, liiga.id, liiga.c, 1, 1, paiva(20));
    // Picking the same league again keeps team A and reads: three of A's matches, with the 1-1
    // against C first.
    fixture::pick(valitsin(f, "cboKotiLiiga"), 0);
    QCOMPARE(valitsin(f, "cboKotiJoukkue")->currentText(), QStringLiteral("A"));
    QCOMPARE(taulu(f)->rows(), 4);
    QCOMPARE(taulu(f)->textMatrix(1, 4), QStringLiteral(" C"));
    // A league change makes no summary.
    QCOMPARE(f.tila(), QStringLiteral("3 ottelu(a) luettu."));
}

void TestFrmOttelut::staleWhileClosedReadsAtTheFirstActivation()
{
    fixture::AppEnvironment env;
    env.bas.gbAutoread = false;
    Liiga liiga(env);
    liiga.otteluita(2);
    auto& f = env.app.lomake<frmOttelut>();
    // Another window marks the list stale while it is closed.
    f.pbVirkistysTarvitaan = true;
    // load without show reads nothing, even with the list marked stale.
    f.load();
    QCOMPARE(taulu(f)->rows(), 2);
    // Showing it is the first activation, which reads because of the stale flag even though
    // autoread is off.
    f.show();
    QCOMPARE(taulu(f)->rows(), 3);
    QCOMPARE(f.pbVirkistysTarvitaan, false);
    QCOMPARE(f.tila(), QStringLiteral("2 ottelu(a) luettu."));
}

void TestFrmOttelut::reportAsksForEveryMatch_data()
{
    QTest::addColumn<bool>("kaikki");
    QTest::addColumn<int>("otteluita");
    QTest::addColumn<QString>("rivi3");
    // Yes gives all 57 matches, and the line ends without the ottelumaara attribute.
    QTest::newRow("yes takes all") << true << 57 << QStringLiteral("\r\n/>\r\n");
    // No gives the list's 30 matches and a note of the limit.
    QTest::newRow("no takes the list's")
        << false << 30
        << QStringLiteral("\r\nottelumaara=\"Otteluiden määrä on rajattu viimeiseen 30:een otteluun.\"/>\r\n");
}

void TestFrmOttelut::reportAsksForEveryMatch()
{
    QFETCH(bool, kaikki);
    QFETCH(int, otteluita);
    QFETCH(QString, rivi3);
    fixture::AppEnvironment env;
    Liiga liiga(env);
    const auto idt = liiga.otteluita(57);
    Raportti r(env);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    // Drops the boxes shown so far, so the text checks see only the report's boxes.
    env.fakes.messages.clear();
    QCOMPARE(f.piLuetutOttelut, qint16(30));
    // The first answer is for the every-match question; the No that follows declines to view the
    // page.
    env.fakes.messages.answerAll({kaikki ? platform::Answer::Yes : platform::Answer::No, platform::Answer::No});
    r.aja(f);
    QCOMPARE(env.fakes.messages.texts(), (QStringList{kKaikkiko, r.kysymys()}));
    const auto& b = env.fakes.messages.shown();
    QCOMPARE(b[0].icon, platform::Icon::Question);
    QCOMPARE(b[0].title, QString());
    QCOMPARE(b[0].buttons, platform::Buttons::YesNo);
    // Hidden from the preparation's question on, shown again at the end.
    QCOMPARE(b[0].mainWindowVisible, false);
    QCOMPARE(b[1].mainWindowVisible, false);
    // The main window is visible again once the report ends.
    QCOMPARE(env.app.paaikkunanWidget()->isVisible(), true);
    QCOMPARE(env.fakes.processes.started().size(), 1);
    QCOMPARE(env.fakes.processes.started()[0].arguments.value(1), r.html());
    QCOMPARE(int(r.xml.count(QStringLiteral("<ottelu>"))), otteluita);
    QVERIFY(r.xml.contains(QStringLiteral("joukkue=\"Ei rajauksia\"") + rivi3));
    // Newest first: the 57th match, 3-0, on the 57th day.
    QVERIFY(r.xml.contains(
        QStringLiteral("<ottelunro>1</ottelunro>\r\n<kotijoukkue>A</kotijoukkue>\r\n<vierasjoukkue>B</vierasjoukkue>"
                       "\r\n<lopputulos>\r\n<tulos>3 - 0</tulos>")));
    QCOMPARE(int(r.xml.count(QStringLiteral("<aika>26.02.2026</aika>"))), 1);
    // "Valmis" without a full stop after a report, against "Valmis." at rest.
    QCOMPARE(f.tila(), QStringLiteral("Valmis"));
    QCOMPARE(f.widget()->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(QFile::exists(env.folder.path() + QStringLiteral("/temp/xml.xml")), false);
    // The list itself is as it was.
    QCOMPARE(f.piLuetutOttelut, qint16(30));
    // The list's own rows are untouched by the report's read.
    QCOMPARE(taulu(f)->textMatrix(1, 1), QString::number(idt.last()));
}

void TestFrmOttelut::reportAfterTheQuestionEndsWithTheListInFront_data()
{
    QTest::addColumn<bool>("kaynnistyy"); // the processor starts
    QTest::addColumn<QList<int>>("vastaukset"); // platform::Answer of each box
    QTest::addColumn<QList<int>>("avaukset"); // platform::OpenResult of each opening of the page
    QTest::addColumn<QStringList>("tekstit"); // "<kysymys>" stands for the question to view the page
    const int ei = int(platform::Answer::No), kylla = int(platform::Answer::Yes), ok = int(platform::Answer::Ok);
    // No to the every-match question, then Ok to the processor's failure box; the page is never
    // opened.
    QTest::newRow("the processor does not start")
        << false << QList<int>{ei, ok} << QList<int>()
        << QStringList{kKaikkiko, QStringLiteral("XML->HTML muunnos ei onnistunut!")};
    // No, then Yes to viewing the page, then Ok to the box saying it failed to open.
    QTest::newRow("the page does not open")
        << true << QList<int>{ei, kylla, ok} << QList<int>{int(platform::OpenResult::Failed)}
        << QStringList{kKaikkiko, QStringLiteral("<kysymys>"), QStringLiteral("Tarvanti ei saanut raporttia auki.")};
}

// The main window hides from the preparation's question on; however the report ends, it comes
// back behind the list, which is in front and active.
void TestFrmOttelut::reportAfterTheQuestionEndsWithTheListInFront()
{
    QFETCH(bool, kaynnistyy);
    QFETCH(QList<int>, vastaukset);
    QFETCH(QList<int>, avaukset);
    QFETCH(QStringList, tekstit);
    fixture::AppEnvironment env;
    Liiga liiga(env);
    liiga.otteluita(57);
    Raportti r(env);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    // Lets the events settle so the list is the active window before the report starts.
    fixture::settle();
    QCOMPARE(QApplication::activeWindow(), f.widget());
    env.fakes.messages.clear();
    env.fakes.processes.canStart = kaynnistyy;
    // Replaces Raportti's handler: it only creates the HTML file, so there is a page to open. The
    // XML is not kept in this test.
    env.fakes.processes.onRun = [](const fakes::FakeProcessLauncher::Started& st) {
        QFile html(st.arguments.value(1));
        QVERIFY(html.open(QIODevice::WriteOnly));
    };
    for (int vastaus : vastaukset)
        env.fakes.messages.answer(platform::Answer(vastaus));
    for (int avaus : avaukset)
        env.fakes.shell.documentResults.enqueue(platform::OpenResult(avaus));
    r.aja(f);
    fixture::settle();
    // replaceInStrings changes tekstit in place, putting the real viewing question where
    // "<kysymys>" stood.
    QCOMPARE(env.fakes.messages.texts(), tekstit.replaceInStrings(QStringLiteral("<kysymys>"), r.kysymys()));
    QCOMPARE(env.fakes.messages.shown()[0].mainWindowVisible, false);
    QCOMPARE(env.fakes.processes.started().size(), 1);
    // One page opening for each queued result, none when the processor failed.
    QCOMPARE(env.fakes.shell.openedDocuments().size(), avaukset.size());
    QCOMPARE(env.app.paaikkunanWidget()->isVisible(), true);
    // However the report ends, the list is left as the active window.
    QCOMPARE(QApplication::activeWindow(), f.widget());
}

void TestFrmOttelut::reportWithoutTheQuestion_data()
{
    QTest::addColumn<int>("pelattu");
    QTest::addColumn<int>("raja");
    QTest::addColumn<bool>("joukkue");
    QTest::addColumn<bool>("vieras");
    QTest::addColumn<int>("otteluita");
    QTest::addColumn<QString>("rajaus");
    const QString rajattu =
        QStringLiteral("\r\nottelumaara=\"Otteluiden määrä on rajattu viimeiseen 30:een otteluun.\"/>");
    // Fewer matches than the limit: no question, and all 25 matches are reported.
    QTest::newRow("fewer than the limit")
        << 25 << 30 << false << false << 25 << QStringLiteral("joukkue=\"Ei rajauksia\"\r\n/>");
    // A limit of 0 reads everything, so there is nothing to ask about.
    QTest::newRow("no limit in the settings")
        << 57 << 0 << false << false << 57 << QStringLiteral("joukkue=\"Ei rajauksia\"\r\n/>");
    // With a team chosen there is no question, and the report keeps the list's 30 matches.
    QTest::newRow("home team chosen") << 57 << 30 << true << false << 30 << QStringLiteral("joukkue=\"A\"") + rajattu;
    QTest::newRow("away team chosen") << 57 << 30 << false << true << 30 << QStringLiteral("joukkue=\"B\"") + rajattu;
    QTest::newRow("both teams chosen") << 57 << 30 << true << true << 30
                                       << QStringLiteral("joukkue=\"A, B\"") + rajattu;
}

void TestFrmOttelut::reportWithoutTheQuestion()
{
    QFETCH(int, pelattu);
    QFETCH(int, raja);
    QFETCH(bool, joukkue);
    QFETCH(bool, vieras);
    QFETCH(int, otteluita);
    QFETCH(QString, rajaus);
    fixture::AppEnvironment env;
    Liiga liiga(env);
    liiga.otteluita(pelattu);
    // Set before show, so the list's read uses this limit.
    env.bas.giLuettujenotteluidenlkm = qint16(raja);
    Raportti r(env);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    if (joukkue)
        fixture::pick(valitsin(f, "cboKotiJoukkue"), 1);
    if (vieras)
        fixture::pick(valitsin(f, "cboVierasJoukkue"), 2);
    env.fakes.messages.clear();
    // The viewing question is the only box, and it is answered No.
    env.fakes.messages.answer(platform::Answer::No);
    r.aja(f);
    QCOMPARE(env.fakes.messages.texts(), QStringList{r.kysymys()});
    QCOMPARE(env.fakes.processes.started().size(), 1);
    QCOMPARE(int(r.xml.count(QStringLiteral("<ottelu>"))), otteluita);
    // The team filter line sits between the league attributes and the match list.
    QVERIFY(r.xml.contains(
        QStringLiteral(
            "<rajaukset kotiliiga=\"Liiga\" vierasliiga=\"Liiga\" rajausotsikko=\"Rajatut joukkueet: \"\r\n") +
        rajaus + QStringLiteral("\r\n<ottelut>\r\n<ottelu>\r\n")));
    QCOMPARE(env.app.paaikkunanWidget()->isVisible(), true);
}

void TestFrmOttelut::reportOfAListThatReadNothing()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    liiga.otteluita(57);
    // Set after seeding and before show, so the list reads nothing.
    env.bas.gbAutoread = false;
    Raportti r(env);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    env.fakes.messages.clear();
    QCOMPARE(f.piLuetutOttelut, qint16(0));
    // No to every match still gives them all: the list read none to limit them to.
    env.fakes.messages.answerAll({platform::Answer::No, platform::Answer::No});
    r.aja(f);
    QCOMPARE(env.fakes.messages.texts(), (QStringList{kKaikkiko, r.kysymys()}));
    QCOMPARE(env.fakes.processes.started().size(), 1);
    QCOMPARE(int(r.xml.count(QStringLiteral("<ottelu>"))), 57);
    // No limit note, because no limit was applied.
    QCOMPARE(r.xml.contains(QStringLiteral("ottelumaara")), false);
}

void TestFrmOttelut::reportOfMoreMatchesThanA16BitCount_data()
{
    QTest::addColumn<bool>("joukkue"); // the home team is chosen
    QTest::addColumn<QStringList>("kysymykset"); // the boxes before the question whether to view the page
    QTest::addColumn<bool>("kaikki"); // the answer to them
    QTest::addColumn<int>("otteluita");
    QTest::addColumn<QString>("rajaus");
    QTest::addColumn<QStringList>("viimeiset"); // the numbers of the last three matches
    const QString rajattu =
        QStringLiteral("\r\nottelumaara=\"Otteluiden määrä on rajattu viimeiseen 30:een otteluun.\"/>");
    // 32,770 matches under the filter, three more than a 16-bit count holds; the list reads 30.
    QTest::newRow("yes takes all") << false << QStringList{kKaikkiko} << true << 32770
                                   << QStringLiteral("joukkue=\"Ei rajauksia\"\r\n/>")
                                   << QStringList{"32768", "32769", "32770"};
    QTest::newRow("no takes the list's") << false << QStringList{kKaikkiko} << false << 30
                                         << QStringLiteral("joukkue=\"Ei rajauksia\"") + rajattu
                                         << QStringList{"28", "29", "30"};
    // With a team chosen there is no every-match question.
    QTest::newRow("a team chosen") << true << QStringList() << false << 30 << QStringLiteral("joukkue=\"A\"") + rajattu
                                   << QStringList{"28", "29", "30"};
}

// The report with the counts the window read: its matches are numbered on past a 16-bit count,
// and a list of 30 under a filter of more matches than that limits the report.
void TestFrmOttelut::reportOfMoreMatchesThanA16BitCount()
{
    QFETCH(bool, joukkue);
    QFETCH(QStringList, kysymykset);
    QFETCH(bool, kaikki);
    QFETCH(int, otteluita);
    QFETCH(QString, rajaus);
    QFETCH(QStringList, viimeiset);
    fixture::AppEnvironment env;
    Liiga liiga(env);
    fixture::insertStoredMatches(env.db(), 32770, liiga.id, liiga.a, liiga.id, liiga.b, paiva(0));
    Raportti r(env);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    if (joukkue)
        fixture::pick(valitsin(f, "cboKotiJoukkue"), 1);
    env.fakes.messages.clear();
    // The list read 30 of the 32,770 matches.
    QCOMPARE(f.piLuetutOttelut, 30);
    for (const QString& k : kysymykset)
        env.fakes.messages.answer(kaikki ? platform::Answer::Yes : platform::Answer::No, k);
    env.fakes.messages.answer(platform::Answer::No, r.kysymys());
    r.aja(f);
    QCOMPARE(env.fakes.messages.texts(), kysymykset + QStringList{r.kysymys()});
    // The total is held whole past the 16-bit range.
    QCOMPARE(f.piOtteluLkm, 32770);
    QCOMPARE(env.fakes.processes.started().size(), 1);
    QCOMPARE(int(r.xml.count(QStringLiteral("<ottelu>"))), otteluita);
    QVERIFY(r.xml.contains(
        QStringLiteral(
            "<rajaukset kotiliiga=\"Liiga\" vierasliiga=\"Liiga\" rajausotsikko=\"Rajatut joukkueet: \"\r\n") +
        rajaus + QStringLiteral("\r\n<ottelut>\r\n<ottelu>\r\n<ottelunro>1</ottelunro>\r\n")));
    QStringList numerot;
    // Collects every match number in document order.
    static const QRegularExpression nro(QStringLiteral("<ottelunro>([^<]*)</ottelunro>"));
    for (auto m = nro.globalMatch(r.xml); m.hasNext();)
        numerot << m.next().captured(1);
    QCOMPARE(numerot.size(), otteluita);
    QCOMPARE(numerot.mid(otteluita - 3), viimeiset);
    // No number carries a minus sign, so none wrapped to a negative value.
    QCOMPARE(numerot.filter(QStringLiteral("-")), QStringList());
}

void TestFrmOttelut::reportOpensThePage()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    // C hosts B, 2-2, with the last argument true.
    const qint32 p = ottelu(env, liiga.id, liiga.c, liiga.id, liiga.b, 2, 2, paiva(3), true);
    // A comment with "&" checks that the XML escapes it.
    env.db().execute(QStringLiteral("UPDATE Ottelut SET Kommentit = ? WHERE Peli_Id = ?"),
                     {QStringLiteral("C & B"), p});
    Raportti r(env);
    // Keeps the XML and writes a small HTML file, so the shell has a page to open.
    env.fakes.processes.onRun = [&r](const fakes::FakeProcessLauncher::Started& st) {
        QFile x(st.arguments.value(2));
        QVERIFY(x.open(QIODevice::ReadOnly));
        r.xml = QString::fromLatin1(x.readAll());
        QFile h(st.arguments.value(1));
        QVERIFY(h.open(QIODevice::WriteOnly));
        h.write("<html></html>");
    };
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    env.fakes.messages.clear();
    // One match is under the limit, so the viewing question is the only box, and Yes opens the
    // page.
    env.fakes.messages.answer(platform::Answer::Yes);
    r.aja(f);
    QCOMPARE(env.fakes.messages.texts(), QStringList{r.kysymys()});
    QCOMPARE(env.fakes.processes.started().size(), 1);
    // Output flag, HTML, XML input and stylesheet, in that order.
    const QStringList args{QStringLiteral("-o"), r.html(), env.folder.path() + QStringLiteral("/temp/xml.xml"),
                           env.folder.path() + QStringLiteral("/xml/Versalo.xsl")};
    QCOMPARE(env.fakes.processes.started()[0].arguments, args);
    QCOMPARE(env.fakes.shell.openedDocuments(), QStringList{r.html()});
    // The file name and the creation line show the same second.
    QVERIFY(r.xml.endsWith(
        QStringLiteral("<kommentti>C &amp; B</kommentti>\r\n</ottelu>\r\n</ottelut>\r\n"
                       "<luontiaika>Raportti luotu: 14.12.2026  15:30:05</luontiaika>\r\n</Versalo_ottelut>\r\n")));
    // With no period scores stored, each period shows as x-x.
    QVERIFY(r.xml.contains(
        QStringLiteral("<era_1>x-x</era_1>\r\n<era_2>x-x</era_2>\r\n<era_3>x-x</era_3>\r\n<ja>harj.</ja>")));
    // The temporary XML is removed and the HTML page is kept.
    QCOMPARE(QFile::exists(env.folder.path() + QStringLiteral("/temp/xml.xml")), false);
    QCOMPARE(QFile::exists(r.html()), true);
    QCOMPARE(f.tila(), QStringLiteral("Valmis"));
}

void TestFrmOttelut::reportDatabaseFailureStartsNothing()
{
    fixture::AppEnvironment env;
    Liiga liiga(env);
    // 40 matches is more than the list's 30, so the every-match question appears.
    liiga.otteluita(40);
    Raportti r(env);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    env.fakes.messages.clear();
    // The matches go while the question is open: the report's own read fails.
    env.fakes.messages.onNextBox(
        [&] { env.db().execute(QStringLiteral("ALTER TABLE Ottelut RENAME TO Ottelut_pois")); });
    env.fakes.messages.answer(platform::Answer::Yes);
    // Its text ends in the database's own words, read below.
    env.fakes.messages.answer(platform::Answer::Ok);
    r.aja(f);
    const QStringList t = env.fakes.messages.texts();
    QCOMPARE(t.size(), 2);
    QCOMPARE(t[0], kKaikkiko);
    QVERIFY2(t[1].startsWith(QStringLiteral("Raportin tietoja ei voitu lukea:\r\n")), qPrintable(t[1]));
    // The main window is shown again before the failure box appears.
    QCOMPARE(env.fakes.messages.shown()[1].mainWindowVisible, true);
    QCOMPARE(env.fakes.messages.shown()[1].buttons, platform::Buttons::Ok);
    // The processor is never started.
    QCOMPARE(env.fakes.processes.started().size(), 0);
    QCOMPARE(env.app.paaikkunanWidget()->isVisible(), true);
    // The rest status "Valmis." stands, not the "Valmis" written after a report that ran.
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    QCOMPARE(f.widget()->cursor().shape(), Qt::ArrowCursor);
}

// In the program's own font the check box shows its whole caption.
void TestFrmOttelut::captionsShowWhole()
{
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    Liiga liiga(env);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    // No caption is cut at the form font.
    QCOMPARE(fixture::cutCaptions(f.widget()), QStringList());
}

void TestFrmOttelut::captionsFitTheirFont_data()
{
    QTest::addColumn<QString>("perhe");
    QTest::addColumn<double>("koko");
    QTest::addColumn<int>("joukkue"); // the home team picker's entry picked: 0 none, 1 the first team
    // The form font, and the font a system without its family shows the window in instead.
    QTest::newRow("Liberation Sans 8.25") << QStringLiteral("Liberation Sans") << 8.25 << 0;
    QTest::newRow("DejaVu Sans 9") << QStringLiteral("DejaVu Sans") << 9.0 << 0;
    // Index 1 picks team A, which enables the mutual-matches box and adds a summary to the status.
    QTest::newRow("DejaVu Sans 9, a team picked") << QStringLiteral("DejaVu Sans") << 9.0 << 1;
    QTest::newRow("Liberation Sans 10") << QStringLiteral("Liberation Sans") << 10.0 << 0;
}

// Whatever the font, the labels before the pickers end before them and the mutual-matches box
// shows its whole caption, in the window as it opens and after a resize.
void TestFrmOttelut::captionsFitTheirFont()
{
    QFETCH(QString, perhe);
    QFETCH(double, koko);
    QFETCH(int, joukkue);
    // The program's substitutes for its fonts stand, and the test's own font comes back after.
    fixture::FormFont lomakefontti;
    QFont fontti(perhe);
    fontti.setPointSizeF(koko);
    // Set after FormFont, so its destructor restores the test's own font.
    QApplication::setFont(fontti);
    fixture::AppEnvironment env;
    Liiga liiga(env);
    liiga.otteluita(3);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    fixture::pick(valitsin(f, "cboKotiJoukkue"), joukkue);
    fixture::settle();
    // Checked as the window opens and again after it grows by 120 by 60 pixels.
    QCOMPARE(layout::faults(f.widget()), QStringList());
    f.widget()->resize(f.widget()->width() + 120, f.widget()->height() + 60);
    fixture::settle();
    QCOMPARE(layout::faults(f.widget()), QStringList());
}

void TestFrmOttelut::gridShowsEveryColumn_data()
{
    QTest::addColumn<int>("otteluita");
    QTest::addColumn<bool>("pystypalkki");
    // Three rows fit, so no vertical bar is shown.
    QTest::newRow("rows fit") << 3 << false;
    QTest::newRow("more rows than the grid shows") << 30 << true;
}

// The columns keep their widths; the grid gives them room, and the vertical scroll bar when the
// rows need it, inside its frame, centred there.
void TestFrmOttelut::gridShowsEveryColumn()
{
    QFETCH(int, otteluita);
    QFETCH(bool, pystypalkki);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    Liiga liiga(env);
    liiga.otteluita(otteluita);
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    fixture::settle();
    auto* g = taulu(f);
    QCOMPARE(g->rows(), otteluita + 1);
    QCOMPARE(layout::gridFaults(g), QStringList());
    QCOMPARE(g->verticalScrollBar()->isVisible(), pystypalkki);
    QCOMPARE(g->horizontalScrollBar()->isVisible(), false);
    const QList<int> leveydet{600, 0, 2100, 400, 2100, 5000};
    for (int c = 0; c < 6; ++c)
        QCOMPARE(g->colWidthTwips(c), leveydet[c]);
    const QWidget* kehys = g->parentWidget();
    // The grid is centred in its frame to within two pixels: the left margin x equals the right
    // margin, frame width - width - x.
    QVERIFY2(qAbs(kehys->width() - g->width() - 2 * g->x()) <= 2, qPrintable(QString::number(g->x())));
    // A resize keeps it so.
    QWidget* w = f.widget();
    w->resize(w->width() + 40, w->height() + 200);
    fixture::settle();
    QCOMPARE(layout::gridFaults(g), QStringList());
    QVERIFY2(qAbs(kehys->width() - g->width() - 2 * g->x()) <= 2, qPrintable(QString::number(g->x())));
}

void TestFrmOttelut::rowNumbersShowWhole_data()
{
    QTest::addColumn<int>("otteluita");
    QTest::addColumn<QString>("viimeinen"); // the number of the last row
    // The numbers' column is 600 twips as designed: three digits of them fit it, four do not.
    QTest::newRow("999 matches") << 999 << QStringLiteral("999");
    // Four digits, one more than the designed column holds.
    QTest::newRow("1,000 matches") << 1000 << QStringLiteral("1000");
    QTest::newRow("10,000 matches") << 10000 << QStringLiteral("10000");
    QTest::newRow("100,000 matches") << 100000 << QStringLiteral("100000");
}

// Every match of a long list shows its number whole: the numbers' column is as wide as the
// largest of them needs, and the grid gives it room inside its frame.
void TestFrmOttelut::rowNumbersShowWhole()
{
    QFETCH(int, otteluita);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    // 0 reads every match, so the last row number reaches the full count.
    env.bas.giLuettujenotteluidenlkm = 0;
    Liiga liiga(env);
    // Up to 100,000 matches are inserted directly into the database.
    fixture::insertStoredMatches(env.db(), otteluita, liiga.id, liiga.a, liiga.id, liiga.b, paiva(0));
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    fixture::settle();
    auto* g = taulu(f);
    QCOMPARE(g->rows(), otteluita + 1);
    QTEST(g->textMatrix(otteluita, 0), "viimeinen");
    QCOMPARE(layout::faults(f.widget()), QStringList());
    // The numbers' column may widen past its designed 600 twips but never narrows below them.
    QCOMPARE(g->colWidthTwips(0) >= 600, true);
}

void TestFrmOttelut::longTeamNamesShowWhole_data()
{
    QTest::addColumn<QString>("koti");
    QTest::addColumn<QString>("vieras");
    QTest::addColumn<bool>("levenee"); // the window wider than designed
    QTest::addColumn<bool>("ruudunLevyinen"); // as wide as the screen allows
    QTest::addColumn<bool>("vaakapalkki");
    const QString espoo = QStringLiteral("Pääkaupunkiseudun Jääkiekkoseura Kiekko Espoo");
    // Ten repeats of five wide capitals: 50 characters with no blank at which to break.
    const QString leveat = QStringLiteral("ÄÖÅWM").repeated(10);
    // The test's screen is 800 pixels wide, the window 760 as designed: it grows as far as the
    // screen allows, and a grid wider than that keeps to its frame's room and reaches the rest by
    // its scroll bar. A name a little wider than its column takes the room the frame has spare.
    QTest::newRow("short names") << QStringLiteral("Ässät") << QStringLiteral("Blues") << false << false << false;
    QTest::newRow("23 characters away") << QStringLiteral("Ässät") << QStringLiteral("Kiekko-Vantaan Juniorit") << false
                                        << false << false;
    QTest::newRow("25 characters away") << QStringLiteral("Ässät") << QStringLiteral("Kiekko-Vantaan Juniorit A")
                                        << true << true << false;
    QTest::newRow("44 characters at home") << espoo << QStringLiteral("Blues") << true << true << true;
    QTest::newRow("44 characters away") << QStringLiteral("Ässät") << espoo << true << true << true;
    QTest::newRow("50 wide capitals without blanks")
        << leveat << QStringLiteral("Lappeenrannanjaakiekkoseuraa") << true << true << true;
}

// A long team name shows whole in its column at the cell's font, the grid within its frame and
// the window, the window on the screen.
void TestFrmOttelut::longTeamNamesShowWhole()
{
    QFETCH(QString, koti);
    QFETCH(QString, vieras);
    QFETCH(bool, levenee);
    QFETCH(bool, ruudunLevyinen);
    QFETCH(bool, vaakapalkki);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    const qint16 liiga = env.addLeague(QStringLiteral("Liiga"));
    env.bas.gsOletusliiga = QStringLiteral("Liiga");
    // The teams are created with this row's names.
    ottelu(env, liiga, env.addTeam(liiga, koti), liiga, env.addTeam(liiga, vieras), 3, 2, paiva(1));
    auto& f = env.app.lomake<frmOttelut>();
    f.show();
    fixture::settle();
    QWidget* w = f.widget();
    // Reads again after settling, so the widths are set against the window as shown.
    f.tbr[5]->trigger();
    fixture::settle();
    auto* g = taulu(f);
    QCOMPARE(g->textMatrix(1, 2), koti + QLatin1Char(' '));
    QCOMPARE(g->textMatrix(1, 4), QLatin1Char(' ') + vieras);
    // The focus frame margin plus one pixel, counted on each side; the check below adds one more
    // pixel.
    const int reunus = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    for (const int c : {2, 4}) {
        const QFont solunFontti = g->item(1, c)->font().resolve(g->font());
        QCOMPARE(g->columnWidth(c) >= QFontMetrics(solunFontti).horizontalAdvance(g->textMatrix(1, c)) + 2 * reunus + 1,
                 true);
        // Columns 2 and 4 may widen but never fall below their designed 2100 twips.
        QCOMPARE(g->colWidthTwips(c) >= 2100, true);
    }
    QCOMPARE(layout::cellsCut(w, {koti, vieras}), QStringList());
    QCOMPARE(layout::faults(w), QStringList());
    QCOMPARE(g->horizontalScrollBar()->isVisible(), vaakapalkki);
    // At 96 dpi and 1440 twips per inch, 11400 twips are 760 pixels, the designed width.
    QCOMPARE(w->width() > twips::toPx(11400, w->logicalDpiX()), levenee);
    const QRect ruutu = w->screen()->availableGeometry();
    // As wide as the screen with the frame a window manager takes at least beside it.
    QCOMPARE(w->width() == ruutu.width() - twips::toPx(150, w->logicalDpiX()), ruudunLevyinen);
    QCOMPARE(ruutu.contains(w->frameGeometry()), true);
    QCOMPARE(g->parentWidget()->rect().contains(g->geometry()), true);
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmOttelut)
#include "tst_frmOttelut.moc"
