/*
 * Tests the leagues list window: a FlexGrid named Taulu with a heading row and one row per league,
 * a toolbar, the Tiedosto menu and a pop-up menu. Tests fill a fresh database, show the form, and
 * check the grid's text, fonts, widths and alignments and the window's size. They also check which
 * league the maintenance form frmLiigaYllapito receives when a row is opened by toolbar, menu,
 * pop-up, Return or double click. Showing the form again reads the list again, which is how
 * leagues added elsewhere appear. The last tests use the LayoutCheck helpers to check that row
 * numbers and long names show whole, and that the grid and window stay inside their frame and the
 * screen.
 */
#include "support/UiFixture.h"

#include "LiigaTestiApu.h"

#include "core/frmOtteluLataus.h"
#include "leagues_teams/frmLiigaYllapito.h"
#include "leagues_teams/frmLiigat.h"
#include "platform/Twips.h"
#include "platform/ui/FlexGrid.h"
#include "support/LayoutCheck.h"

#include <QAction>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

namespace {
using liigatesti::toiminto;

// Returns the point size of a cell's font, or 0.0 when the cell has no item, so a missing cell
// fails the comparison instead of being dereferenced.
double kirjasinkoko(FlexGrid* g, int r, int c)
{
    return g->item(r, c) ? g->item(r, c)->font().pointSizeF() : 0.0;
}
} // namespace

class TestFrmLiigat : public QObject {
    Q_OBJECT
private slots:
    void gridShowsEveryLeagueByName();
    void windowHeightFollowsLeagueCount();
    void emptyListHasOneEmptyRow();
    void toolbarAndMenus();
    void openingTakesTheChosenLeague_data();
    void openingTakesTheChosenLeague();
    void headingRowOpensNothing();
    void newLeagueCommand();
    void everyActivationReadsAgain();
    void maximizedOrMinimizedWindow_data();
    void maximizedOrMinimizedWindow();
    void busyReadingBringsProgressForward();
    void viewSevenOpensTheList();
    void rowNumbersShowWhole_data();
    void rowNumbersShowWhole();
    void longNameShowsWhole_data();
    void longNameShowsWhole();
};

void TestFrmLiigat::gridShowsEveryLeagueByName()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Ässät-liiga"), true);
    env.addLeague(QStringLiteral("Mestis"), false);
    env.addLeague(QStringLiteral("O'Leary cup"), true);
    const qint16 hifk = env.addLeague(QStringLiteral("HIFK-sarja"), true);
    auto& f = env.app.lomake<frmLiigat>();
    f.show();
    auto* g = fixture::find<FlexGrid>(f, QStringLiteral("Taulu"));

    // Four leagues give the heading plus four rows; the columns are the row number, the hidden id,
    // the name and the in-use mark.
    QCOMPARE(g->rows(), 5);
    QCOMPARE(g->cols(), 4);
    QCOMPARE(g->textMatrix(0, 2), QStringLiteral("Liigan nimi"));
    QCOMPARE(g->textMatrix(0, 3), QStringLiteral("Onko liiga käytössä"));
    QCOMPARE(g->textMatrix(0, 0), QString());
    // Rows are sorted by name, with Ä after the Latin letters: the order of addition, Ässät,
    // Mestis, O'Leary, HIFK, becomes HIFK, Mestis, O'Leary, Ässät. An X marks each league added as
    // in use, so Mestis alone gets an empty mark.
    const QStringList nimet{QStringLiteral("HIFK-sarja"), QStringLiteral("Mestis"), QStringLiteral("O'Leary cup"),
                            QStringLiteral("Ässät-liiga")};
    const QStringList merkit{QStringLiteral("X"), QString(), QStringLiteral("X"), QStringLiteral("X")};
    for (int r = 1; r <= 4; ++r) {
        QCOMPARE(g->textMatrix(r, 0), QString::number(r));
        QCOMPARE(g->textMatrix(r, 2), nimet[r - 1]);
        QCOMPARE(g->textMatrix(r, 3), merkit[r - 1]);
        QCOMPARE(g->cellBold(r, 0), true);
        QCOMPARE(g->cellAlignment(r, 0), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(g->cellAlignment(r, 2), Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
        QCOMPARE(g->cellAlignment(r, 3), Qt::Alignment(Qt::AlignCenter));
        QCOMPARE(kirjasinkoko(g, r, 2), 12.0);
    }
    // The hidden column 1 holds the league's id, here the id of HIFK-sarja on row 1.
    QCOMPARE(g->textMatrix(1, 1), QString::number(hifk));
    QCOMPARE(g->cellBold(0, 2), true);
    QCOMPARE(g->cellBold(0, 3), true);
    QCOMPARE(kirjasinkoko(g, 0, 2), 16.0);
    QCOMPARE(kirjasinkoko(g, 0, 3), 16.0);
    // Designed widths in twips: 400 for numbers, 0 and hidden for the id, 2400 for names and 3000
    // for the mark; the heading row is 500 high.
    QCOMPARE(g->colWidthTwips(0), 400);
    QCOMPARE(g->colWidthTwips(1), 0);
    QCOMPARE(g->isColumnHidden(1), true);
    QCOMPARE(g->colWidthTwips(2), 2400);
    QCOMPARE(g->colWidthTwips(3), 3000);
    QCOMPARE(g->rowHeightTwips(0), 500);
    // The cursor starts on the heading row, so opening at once finds no league.
    QCOMPARE(g->currentRowIndex(), 0);
    // tila() reports "Valmis." once a filled list has been read.
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
}

void TestFrmLiigat::windowHeightFollowsLeagueCount()
{
    fixture::AppEnvironment env;
    for (const char* n : {"A-liiga", "B-liiga", "C-liiga"})
        env.addLeague(QString::fromUtf8(n));
    auto& f = env.app.lomake<frmLiigat>();
    f.show();
    QWidget* w = f.widget();
    // Toolbar 630 + status bar 375 + frame 3515 + 1200, as the window's outer height.
    QCOMPARE(w->frameGeometry().height(), twips::toPx(5720, w->logicalDpiY()));
    // The Resize that setting the height runs lays the grid out inside the frame.
    auto* fra = fixture::find<QWidget>(f, QStringLiteral("fraLiigat"));
    auto* g = fixture::find<FlexGrid>(f, QStringLiteral("Taulu"));
    // The grid's height is the frame's height less 1520 twips, with one pixel of slack for the
    // twips-to-pixel rounding.
    QVERIFY(qAbs(g->height() - (fra->height() - twips::toPx(1520, w->logicalDpiY()))) <= 1);
}

void TestFrmLiigat::emptyListHasOneEmptyRow()
{
    fixture::AppEnvironment env;
    auto& f = env.app.lomake<frmLiigat>();
    f.show();
    auto* g = fixture::find<FlexGrid>(f, QStringLiteral("Taulu"));
    // With no league the grid still keeps one empty data row; row 1 has no id, so opening it
    // leaves frmLiigaYllapito unloaded.
    QCOMPARE(g->rows(), 2);
    QCOMPARE(g->textMatrix(0, 2), QStringLiteral("Liigan nimi"));
    QCOMPARE(g->textMatrix(1, 1), QString());
    // The status text stays empty here, unlike the "Valmis." of a filled list.
    QCOMPARE(f.tila(), QString());
    g->setCurrentRowIndex(1);
    toiminto(f, QStringLiteral("tbr_3"))->trigger();
    QCOMPARE(env.app.lomake<frmLiigaYllapito>().isLoaded(), false);
}

void TestFrmLiigat::toolbarAndMenus()
{
    fixture::AppEnvironment env;
    auto& f = env.app.lomake<frmLiigat>();
    f.show();
    QCOMPARE(f.widget()->windowTitle(), QStringLiteral("Liigat"));
    // Captions keep their padding blanks, and those blanks are compared exactly.
    QCOMPARE(toiminto(f, QStringLiteral("tbr_1"))->iconText(), QStringLiteral("Sulje    "));
    QCOMPARE(toiminto(f, QStringLiteral("tbr_2"))->iconText(), QStringLiteral("Uusi    "));
    QCOMPARE(toiminto(f, QStringLiteral("tbr_3"))->iconText(), QStringLiteral(" Avaa   "));
    QCOMPARE(toiminto(f, QStringLiteral("tbr_3"))->toolTip(), QStringLiteral("Avaa taulukosta valitun liigan"));
    auto* tiedosto = f.widget()->findChild<QMenu*>(QStringLiteral("mnuTiedosto"));
    QVERIFY(tiedosto);
    QStringList kohdat;
    for (QAction* a : tiedosto->actions())
        kohdat << a->objectName();
    // The Tiedosto menu holds Uusi, Avaa and Sulje in that order.
    QCOMPARE(kohdat,
             (QStringList{QStringLiteral("mnuTiedostoUusi"), QStringLiteral("mnuTiedostoAvaa"),
                          QStringLiteral("mnuTiedostoSulje")}));
    QCOMPARE(toiminto(f, QStringLiteral("mnuTiedostoAvaa"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    // The pop-up's Uusi action exists under this object name.
    QVERIFY(f.widget()->findChild<QAction*>(QStringLiteral("mnuHiirimnuUusi")));
    // Sulje from the menu unloads the form.
    toiminto(f, QStringLiteral("mnuTiedostoSulje"))->trigger();
    QCOMPARE(f.isLoaded(), false);
}

void TestFrmLiigat::openingTakesTheChosenLeague_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("toolbar") << QStringLiteral("tbr_3");
    QTest::newRow("menu") << QStringLiteral("mnuTiedostoAvaa");
    QTest::newRow("pop-up") << QStringLiteral("mnuHiirimenuAvaa");
    QTest::newRow("enter") << QStringLiteral("enter");
    QTest::newRow("double click") << QStringLiteral("double");
}

void TestFrmLiigat::openingTakesTheChosenLeague()
{
    QFETCH(QString, way);
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Mestis"));
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"), false);
    auto& f = env.app.lomake<frmLiigat>();
    f.show();
    auto* g = fixture::find<FlexGrid>(f, QStringLiteral("Taulu"));
    // Row 2 is SM-liiga, after Mestis by name; it is out of use, so opening is not limited to
    // leagues in use.
    g->setCurrentRowIndex(2);
    if (way == QLatin1String("enter"))
        QTest::keyClick(g, Qt::Key_Return);
    else if (way == QLatin1String("double"))
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(2, 2)).center());
    else
        toiminto(f, way)->trigger();

    auto& liiga = env.app.lomake<frmLiigaYllapito>();
    QVERIFY(liiga.isLoaded());
    QCOMPARE(liiga.piLiiga_Id(), sm);
    QCOMPARE(liiga.widget()->windowTitle(), QStringLiteral("Tietojen muutos (SM-liiga)"));
    // After opening, the cursor goes back to the heading row.
    QCOMPARE(g->currentRowIndex(), 0);
}

void TestFrmLiigat::headingRowOpensNothing()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Mestis"));
    auto& f = env.app.lomake<frmLiigat>();
    f.show();
    // The cursor is still on the heading row, so nothing opens.
    toiminto(f, QStringLiteral("tbr_3"))->trigger();
    QCOMPARE(env.app.lomake<frmLiigaYllapito>().isLoaded(), false);
}

void TestFrmLiigat::newLeagueCommand()
{
    fixture::AppEnvironment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    auto& f = env.app.lomake<frmLiigat>();
    f.show();
    auto& liiga = env.app.lomake<frmLiigaYllapito>();
    // The maintenance form is first open on SM-liiga, so the pop-up command must switch an open
    // form to a new, empty league.
    liiga.asetaPiLiiga_Id(sm);
    liiga.show();
    QCOMPARE(liiga.widget()->windowTitle(), QStringLiteral("Tietojen muutos (SM-liiga)"));

    f.show();
    toiminto(f, QStringLiteral("mnuHiirimnuUusi"))->trigger();
    QCOMPARE(liiga.pbUusi(), true);
    QCOMPARE(liiga.widget()->windowTitle(), QStringLiteral("[Uusi]"));
    QCOMPARE(fixture::find<QLineEdit>(liiga, QStringLiteral("txtLiiga"))->text(), QString());
}

void TestFrmLiigat::everyActivationReadsAgain()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Mestis"));
    auto& f = env.app.lomake<frmLiigat>();
    f.show();
    auto* g = fixture::find<FlexGrid>(f, QStringLiteral("Taulu"));
    QCOMPARE(g->rows(), 2);

    auto& liiga = env.app.lomake<frmLiigaYllapito>();
    // In new mode, with a name typed, tbr_3 on the maintenance form adds the league, as the list
    // read again afterwards shows.
    liiga.asetaPbUusi(true);
    liiga.show();
    liigatesti::kirjoita(fixture::find<QLineEdit>(liiga, QStringLiteral("txtLiiga")), QStringLiteral("Ässät-liiga"));
    toiminto(liiga, QStringLiteral("tbr_3"))->trigger();

    f.show();
    // Ässät-liiga comes after Mestis by name, on row 2, marked in use.
    QCOMPARE(g->rows(), 3);
    QCOMPARE(g->textMatrix(2, 2), QStringLiteral("Ässät-liiga"));
    QCOMPARE(g->textMatrix(2, 3), QStringLiteral("X"));
}

void TestFrmLiigat::maximizedOrMinimizedWindow_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("rowsAfter");
    // Maximized, the list is read again and gives 3 rows; minimized, it is not read and stays at
    // 2; in both cases the size stays as it was.
    QTest::newRow("maximized reads and keeps its size") << int(Qt::WindowMaximized) << 3;
    QTest::newRow("minimized reads nothing") << int(Qt::WindowMinimized) << 2;
}

void TestFrmLiigat::maximizedOrMinimizedWindow()
{
    QFETCH(int, state);
    QFETCH(int, rowsAfter);
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Mestis"));
    auto& f = env.app.lomake<frmLiigat>();
    f.show();
    f.widget()->setWindowState(Qt::WindowState(state));
    fixture::settle();
    const QSize koko = f.widget()->size();

    // Added while the form is open, so only a new read on show can bring it into the grid.
    env.addLeague(QStringLiteral("SM-liiga"));
    auto& liiga = env.app.lomake<frmLiigaYllapito>();
    liiga.asetaPbUusi(true);
    liiga.show();
    f.show();
    QCOMPARE(fixture::find<FlexGrid>(f, QStringLiteral("Taulu"))->rows(), rowsAfter);
    QCOMPARE(f.widget()->size(), koko);
}

void TestFrmLiigat::busyReadingBringsProgressForward()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Mestis"));
    // With this flag set on frmOtteluLataus, showing the list leaves the name cells unfilled.
    env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = true;
    auto& f = env.app.lomake<frmLiigat>();
    f.show();
    auto* g = fixture::find<FlexGrid>(f, QStringLiteral("Taulu"));
    QCOMPARE(g->textMatrix(1, 2), QString());
    env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = false;
}

void TestFrmLiigat::viewSevenOpensTheList()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("Mestis"));
    // View 7 loads the leagues list and fills it.
    env.app.SiirryNakymaan(7, nullptr);
    auto& f = env.app.lomake<frmLiigat>();
    QVERIFY(f.isLoaded());
    QCOMPARE(fixture::find<FlexGrid>(f, QStringLiteral("Taulu"))->textMatrix(1, 2), QStringLiteral("Mestis"));
}

void TestFrmLiigat::rowNumbersShowWhole_data()
{
    QTest::addColumn<int>("liigoja");
    // The numbers' column is 400 twips as designed: two digits of them fit it, three do not.
    QTest::newRow("99 leagues") << 99;
    QTest::newRow("100 leagues") << 100;
}

// Every league of a long list shows its number whole: the numbers' column is as wide as the
// largest needs, and the grid gives it room.
void TestFrmLiigat::rowNumbersShowWhole()
{
    QFETCH(int, liigoja);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    for (int i = 1; i <= liigoja; ++i)
        env.addLeague(QStringLiteral("Liiga %1").arg(i, 3, 10, QLatin1Char('0')));
    auto& f = env.app.lomake<frmLiigat>();
    f.show();
    fixture::settle();
    auto* g = fixture::find<FlexGrid>(f, QStringLiteral("Taulu"));
    QCOMPARE(g->textMatrix(liigoja, 0), QString::number(liigoja));
    QCOMPARE(layout::textFaults(g), QStringList());
    QCOMPARE(layout::gridFaults(g), QStringList());
    // The numbers' column never gets narrower than designed; at 100 leagues it has to grow past
    // 400 twips.
    QCOMPARE(g->colWidthTwips(0) >= 400, true);
}

void TestFrmLiigat::longNameShowsWhole_data()
{
    QTest::addColumn<QString>("nimi");
    QTest::addColumn<bool>("levenee"); // the window wider than designed
    QTest::addColumn<bool>("vaakapalkki");
    // The test's screen is 800 pixels wide, the window 480 as designed: it grows as far as the
    // screen allows, and a grid wider than that keeps to its frame's room and reaches the rest by
    // its scroll bar.
    QTest::newRow("short") << QStringLiteral("Liiga") << false << false;
    QTest::newRow("50 characters") << QStringLiteral("Etelä-Pohjanmaan Jääkiekkoliiton Mestaruussarja I") << true
                                   << false;
    QTest::newRow("50 wide capitals without blanks") << QStringLiteral("ÄÖÅWM").repeated(10) << true << true;
}

// A long league name shows whole in its column at the cell's font, the grid within its frame and
// the window, the window on the screen.
void TestFrmLiigat::longNameShowsWhole()
{
    QFETCH(QString, nimi);
    QFETCH(bool, levenee);
    QFETCH(bool, vaakapalkki);
    fixture::FormFont fontti;
    fixture::AppEnvironment env;
    // A short name after it by name.
    env.addLeague(QStringLiteral("Öljyliiga"));
    env.addLeague(nimi);
    auto& f = env.app.lomake<frmLiigat>();
    f.show();
    fixture::settle();
    QWidget* w = f.widget();
    auto* g = fixture::find<FlexGrid>(f, QStringLiteral("Taulu"));
    QCOMPARE(g->textMatrix(1, 2), nimi);
    // The cell's own font, resolved against the grid's font, which is the font the cell is drawn
    // with.
    const QFont solunFontti = g->item(1, 2)->font().resolve(g->font());
    const int reunus = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    // The needed width is the text's advance, plus the focus frame margin and one pixel on each
    // side, plus one more pixel.
    QCOMPARE(g->columnWidth(2) >= QFontMetrics(solunFontti).horizontalAdvance(nimi) + 2 * reunus + 1, true);
    // The name column never gets narrower than its designed 2400 twips.
    QCOMPARE(g->colWidthTwips(2) >= 2400, true);
    QCOMPARE(layout::cellsCut(w, {nimi}), QStringList());
    QCOMPARE(layout::faults(w), QStringList());
    QCOMPARE(g->horizontalScrollBar()->isVisible(), vaakapalkki);
    // The window grows past its designed 7200 twips only for the two long names.
    QCOMPARE(w->width() > twips::toPx(7200, w->logicalDpiX()), levenee);
    const QRect ruutu = w->screen()->availableGeometry();
    // As wide as the screen with the frame a window manager takes at least beside it.
    QCOMPARE(w->width() == ruutu.width() - twips::toPx(150, w->logicalDpiX()), vaakapalkki);
    // The window's frame stays on the available screen, and the grid inside its parent's rect.
    QCOMPARE(ruutu.contains(w->frameGeometry()), true);
    QCOMPARE(g->parentWidget()->rect().contains(g->geometry()), true);
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmLiigat)
#include "tst_frmliigat.moc"
