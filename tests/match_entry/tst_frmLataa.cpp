/*
 * Drives the import dialog frmLataa as a user does. Each test writes ottelusiirto.txt into the
 * environment folder, opens the import from the add-match window's menu with tuo, and acts on the
 * dialog inside the callback once it is modal. It then reads back the recorded message boxes, the
 * list texts, the status line and the database. Boxes are queued in advance with expectOk, answer
 * and answerAll, and onNextBox runs code at the moment a box shows. env.fakes.pump lets a test
 * watch, or leave out, the event passes the import makes between lines. The dialog is modal, so
 * everything done in it happens inside the callback, before tuo returns.
 */
#include "match_entry/frmLataa.h"
#include "match_entry/frmLisaaOttelu.h"

#include "platform/ui/QtDialogs.h"
#include "support/UiFixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using platform::Answer;
using platform::Icon;

namespace {

// Two leagues that both have Kärpät and Ässät, with HPK only in SM-liiga. A test can then tell
// which league a line went to, and Lukko is found in neither.
struct Liigat {
    explicit Liigat(fixture::AppEnvironment& env)
    {
        sm = env.addLeague(QStringLiteral("SM-liiga"));
        mestis = env.addLeague(QStringLiteral("Mestis"));
        karpat = env.addTeam(sm, QStringLiteral("Kärpät"));
        assat = env.addTeam(sm, QStringLiteral("Ässät"));
        hpk = env.addTeam(sm, QStringLiteral("HPK"));
        mKarpat = env.addTeam(mestis, QStringLiteral("Kärpät"));
        mAssat = env.addTeam(mestis, QStringLiteral("Ässät"));
    }
    qint16 sm, mestis, karpat, assat, hpk, mKarpat, mAssat;
};

// Overwrites the import file in the environment folder. A failed QVERIFY returns from this helper
// only, and the test goes on.
void kirjoita(fixture::AppEnvironment& env, const QByteArray& sisalto)
{
    QFile f(env.folder.path() + QStringLiteral("/ottelusiirto.txt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(sisalto);
}

// Acts on the dialog once it shows: the reading of a large file lets events run before.
void kunNakyy(fixture::AppEnvironment& env, std::function<void(frmLataa&)> kun)
{
    auto& d = env.app.lomake<frmLataa>();
    // If the dialog is not loaded, the import ended before showing it, as with a missing file, so
    // nothing runs and no retry is queued.
    if (!d.isLoaded())
        return;
    // Until the dialog is modal, the check is queued again for every event pass, so a long read
    // before the dialog does not miss it.
    if (d.isModalOpen())
        kun(d);
    else
        QTimer::singleShot(0, [&env, kun] { kunNakyy(env, kun); });
}

// Opens the import from the add-match window's menu; while the dialog is up, `kun` acts on it.
void tuo(fixture::AppEnvironment& env, std::function<void(frmLataa&)> kun)
{
    auto& f = env.app.lomake<frmLisaaOttelu>();
    f.show();
    // Queued before the trigger, because the trigger does not return while the modal dialog is
    // open. The timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&env, kun] { kunNakyy(env, kun); });
    fixture::find<QAction>(f, QStringLiteral("mnuTiedostoLataa"))->trigger();
    // Lets the remaining events run, so the closing boxes and window closes finish before the
    // caller checks anything.
    fixture::settle();
}

QListView* lista(frmLataa& d)
{
    return fixture::find<QListView>(d, QStringLiteral("lstOttelut"));
}

// The text a row of the list shows.
QString nakyva(QListView* l, int rivi)
{
    // Reads the display text of column 0, which is the list's shortened item, not the file's line.
    return l->model()->index(rivi, 0).data().toString();
}

QString nykyinen(QListView* l)
{
    // Gives an empty text when there is no current row, as before a save starts.
    return l->currentIndex().isValid() ? l->currentIndex().data().toString() : QString();
}

// Picks the league by its shown text and clicks the save button. findText gives -1 for a name not
// in the box.
void valitseJaTallenna(frmLataa& d, const QString& liiga)
{
    auto* c = fixture::find<QComboBox>(d, QStringLiteral("cboLiigat"));
    fixture::pick(c, c->findText(liiga));
    QTest::mouseClick(fixture::find<QPushButton>(d, QStringLiteral("cmdTallenna")), Qt::LeftButton);
}

} // namespace

class TestFrmLataa : public QObject {
    Q_OBJECT
private slots:
    void linesAndTheirBoxes_data();
    void linesAndTheirBoxes();
    void marksAtTheStartOfTheFile_data();
    void marksAtTheStartOfTheFile();
    void exampleLineIsAnOvertimeWin();
    void savesInChosenLeagueAndSkipsUnchecked();
    void listAndSaveButton();
    void practiceQuestionPerLine();
    void statusNamesImportedTeams();
    void missingFileClosesWindow();
    void failedSaveStopsAndKeepsEarlierLines();
    void noLeagueInUse();
    void failedLookupStopsTheImport();
    void eventsRunBetweenLinesAndASecondClickIsIgnored();
    void listAndStatusShowTheLineAtEachBox_data();
    void listAndStatusShowTheLineAtEachBox();
    void enterOnTallennaSaves_data();
    void enterOnTallennaSaves();
    void longLineIsShownShortAndSavedWhole();
    void largeFileShowsItsReadingInTheStatus_data();
    void largeFileShowsItsReadingInTheStatus();
    void readingsEventsStartNoSecondImportNorClose();
    void controlCharactersShowAsStandIns();
    void boxShowsControlCharactersAsStandIns_data();
    void boxShowsControlCharactersAsStandIns();
    void paddedHeaderCostsTheSaveNoMoreThanAPlainOne_data();
    void paddedHeaderCostsTheSaveNoMoreThanAPlainOne();
    void rowsDecodeOnlyWhatTheyShow();
};

// For each file: the boxes expected in order, the number of matches written, and the icon of the
// first box.
void TestFrmLataa::linesAndTheirBoxes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("written");
    QTest::addColumn<Icon>("firstIcon");
    // A day header and one good match, shared by the first two rows.
    const QByteArray kaksi = "ma 12.1.\r\nK\xc3\xa4rp\xc3\xa4t - \xc3\x84ss\xc3\xa4t 3-2 (1-0, 0-1, 2-1)\r\n";
    // The third line writes kärpät in lower case, and the team is still found, so only the closing
    // count box appears.
    QTest::newRow("all good") << kaksi + "HPK - k\xc3\xa4rp\xc3\xa4t 1-0 (1-0, 0-0, 0-0)\r\n"
                              << QStringList{QStringLiteral("Otteluita tallennettiin 2 kpl.")} << 2 << Icon::None;
    // File lines are counted from 1 with the header included, so Lukko's line is 3. The fourth
    // line is never reached, which leaves one match written.
    QTest::newRow("second away team missing stops the import")
        << kaksi + "HPK - Lukko 1-0 (1-0, 0-0, 0-0)\r\nHPK - \xc3\x84ss\xc3\xa4t 1-0 (1-0, 0-0, 0-0)\r\n"
        << QStringList{QStringLiteral("Liigasta ei löytynyt vierasjoukkuetta : Lukko\r\nTiedoston rivi 3."),
                       QStringLiteral("Otteluiden tallennus keskeytyi."),
                       QStringLiteral("Otteluita tallennettiin 1 kpl.")}
        << 1 << Icon::None;
    QTest::newRow("date checked before the teams")
        << QByteArray("Lukko - Ilves 1-0 (1-0, 0-0, 0-0)\n")
        << QStringList{QStringLiteral("Virheellinen päivämäärä: '.2004'\r\nTiedoston rivi 1."),
                       QStringLiteral("Otteluiden tallennus keskeytyi."),
                       QStringLiteral("Otteluita tallennettiin 0 kpl.")}
        << 0 << Icon::None;
    QTest::newRow("home team missing")
        << QByteArray("ti 13.1.\nLukko - HPK 1-0 (1-0, 0-0, 0-0)\n")
        << QStringList{QStringLiteral("Liigasta ei löytynyt kotijoukkuetta : Lukko\r\nTiedoston rivi 2."),
                       QStringLiteral("Otteluiden tallennus keskeytyi."),
                       QStringLiteral("Otteluita tallennettiin 0 kpl.")}
        << 0 << Icon::None;
    // The only row whose first box has the question icon.
    QTest::newRow("no final score")
        << QByteArray("ti 13.1.\nHPK - K\xe4rp\xe4t (1-0, 0-0, 0-0)\n")
        << QStringList{QStringLiteral("Ei lopputulosta?\r\nLisääminen keskeytetty.\r\nTiedoston rivi 2."),
                       QStringLiteral("Otteluiden tallennus keskeytyi."),
                       QStringLiteral("Otteluita tallennettiin 0 kpl.")}
        << 0 << Icon::Question;
    // Blanks around the dash leave an empty number, which the box quotes.
    QTest::newRow("bad number") << QByteArray("ti 13.1.\nHPK - K\xe4rp\xe4t 3 - 2 (1-0, 0-0, 0-0)\n")
                                << QStringList{QStringLiteral("Virheellinen luku: ''\r\nTiedoston rivi 2."),
                                               QStringLiteral("Otteluiden tallennus keskeytyi."),
                                               QStringLiteral("Otteluita tallennettiin 0 kpl.")}
                                << 0 << Icon::None;
    // The box quotes the item as the list shows it, with the date prefix "13.1. :  ".
    QTest::newRow("incomplete line")
        << QByteArray("ti 13.1.\nHPK - K\xe4rp\xe4t 3-2\n")
        << QStringList{QStringLiteral("Ottelurivi on vajaa:\r\n13.1. :  HPK - Kärpät 3-2\r\nTiedoston rivi 2."),
                       QStringLiteral("Otteluiden tallennus keskeytyi."),
                       QStringLiteral("Otteluita tallennettiin 0 kpl.")}
        << 0 << Icon::None;
    // A file with a header and no match lines saves nothing, and only the count box is shown.
    QTest::newRow("no match lines") << QByteArray("ma 12.1.\n\n")
                                    << QStringList{QStringLiteral("Otteluita tallennettiin 0 kpl.")} << 0 << Icon::None;
    // A long header that gives no date fails the first line under it, with that line's number,
    // and the import stops there.
    const QByteArray nelja(4 * 1024 * 1024, ' ');
    const QByteArray ottelu = "K\xc3\xa4rp\xc3\xa4t - \xc3\x84ss\xc3\xa4t 3-2 (1-0, 0-1, 2-1)\n";
    QTest::newRow("no month among 8 MB of blanks")
        << "\nma " + nelja + "12.13." + nelja + "\n" + ottelu + ottelu
        << QStringList{QStringLiteral("Virheellinen päivämäärä: '12.13.2004'\r\nTiedoston rivi 3."),
                       QStringLiteral("Otteluiden tallennus keskeytyi."),
                       QStringLiteral("Otteluita tallennettiin 0 kpl.")}
        << 0 << Icon::None;
    // The quoted date is cut to 200 characters followed by an ellipsis, so a megabyte of text
    // never reaches the box.
    QTest::newRow("a megabyte of letters")
        << "ma " + QByteArray(1024 * 1024, 'a') + "\n" + ottelu
        << QStringList{QStringLiteral("Virheellinen päivämäärä: '") + QString(200, QLatin1Char('a')) +
                           QStringLiteral("…'\r\nTiedoston rivi 2."),
                       QStringLiteral("Otteluiden tallennus keskeytyi."),
                       QStringLiteral("Otteluita tallennettiin 0 kpl.")}
        << 0 << Icon::None;
    QTest::newRow("a good day, then blanks about no date")
        << "ma 12.1.\n" + ottelu + "ti " + nelja + "x" + nelja + "\n" + ottelu + ottelu
        << QStringList{QStringLiteral("Virheellinen päivämäärä: 'x.2004'\r\nTiedoston rivi 4."),
                       QStringLiteral("Otteluiden tallennus keskeytyi."),
                       QStringLiteral("Otteluita tallennettiin 1 kpl.")}
        << 1 << Icon::None;
    // An incomplete line's box quotes its item as the list shows it: the header's blanks first.
    QTest::newRow("an incomplete line under blanks about the date")
        << "ma " + nelja + "12.1." + nelja + "\nHPK - K\xc3\xa4rp\xc3\xa4t 3-2\n"
        << QStringList{QStringLiteral("Ottelurivi on vajaa:\r\n") + QString(200, QLatin1Char(' ')) +
                           QStringLiteral("…\r\nTiedoston rivi 2."),
                       QStringLiteral("Otteluiden tallennus keskeytyi."),
                       QStringLiteral("Otteluita tallennettiin 0 kpl.")}
        << 0 << Icon::None;
}

void TestFrmLataa::linesAndTheirBoxes()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, boxes);
    QFETCH(int, written);
    QFETCH(Icon, firstIcon);
    fixture::AppEnvironment env;
    Liigat l(env);
    kirjoita(env, file);
    for (const QString& t : boxes)
        env.fakes.messages.expectOk(t);
    tuo(env, [](frmLataa& d) { valitseJaTallenna(d, QStringLiteral("SM-liiga")); });
    QCOMPARE(env.fakes.messages.texts(), boxes);
    QCOMPARE(env.fakes.messages.shown()[0].icon, firstIcon);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), qint64(written));
    // Each saved match adds one to the match counter of both its teams' rows, so the sum is twice
    // the number written.
    QCOMPARE(env.count(QStringLiteral("SELECT SUM(Ottelut) FROM Tiedot")), qint64(2 * written));
    QVERIFY(!env.app.lomake<frmLataa>().isLoaded());
    QVERIFY(!env.app.lomake<frmLisaaOttelu>().isLoaded());
    // pbLataaTiedostosta is left false on the add-match window after the import.
    QVERIFY(!env.app.lomake<frmLisaaOttelu>().pbLataaTiedostosta);
}

void TestFrmLataa::marksAtTheStartOfTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("items"); // as the dialog's list shows them
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<int>("written"); // matches saved on 24 January 2004
    const QByteArray mark = "\xef\xbb\xbf";
    const QByteArray utf8 = "la 24.1.\r\nK\xc3\xa4rp\xc3\xa4t - \xc3\x84ss\xc3\xa4t 3-2 (1-0, 0-1, 2-1)\r\n";
    const QByteArray cp1252 = "la 24.1.\r\nK\xe4rp\xe4t - \xc4ss\xe4t 3-2 (1-0, 0-1, 2-1)\r\n";
    const QString ottelu = QStringLiteral("Kärpät - Ässät 3-2 (1-0, 0-1, 2-1)");
    const QStringList rivi1{QStringLiteral("Virheellinen päivämäärä: '.2004'\r\nTiedoston rivi 1."),
                            QStringLiteral("Otteluiden tallennus keskeytyi."),
                            QStringLiteral("Otteluita tallennettiin 0 kpl.")};
    QTest::newRow("utf-8, one mark: the file's own")
        << mark + utf8 << QStringList{QStringLiteral("24.1. :  ") + ottelu}
        << QStringList{QStringLiteral("Otteluita tallennettiin 1 kpl.")} << 1;
    QTest::newRow("utf-8, two marks: the second is a character of line 1")
        << mark + mark + utf8 << QStringList{QStringLiteral(" :  \uFEFFla 24.1."), QStringLiteral(" :  ") + ottelu}
        << rivi1 << 0;
    // In a single-byte file, the mark's three bytes are read as three ordinary characters, so the
    // header is spoiled the same way.
    QTest::newRow("windows-1252, one mark: its bytes are characters")
        << mark + cp1252 << QStringList{QStringLiteral(" :  ï»¿la 24.1."), QStringLiteral(" :  ") + ottelu} << rivi1
        << 0;
    QTest::newRow("windows-1252, two marks")
        << mark + mark + cp1252 << QStringList{QStringLiteral(" :  ï»¿ï»¿la 24.1."), QStringLiteral(" :  ") + ottelu}
        << rivi1 << 0;
}

// Only one byte order mark at the start of a UTF-8 file is dropped; whatever else stands before
// "la" makes line 1 no day header, and the import stops at it.
void TestFrmLataa::marksAtTheStartOfTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, items);
    QFETCH(QStringList, boxes);
    QFETCH(int, written);
    fixture::AppEnvironment env;
    Liigat l(env);
    kirjoita(env, file);
    for (const QString& t : boxes)
        env.fakes.messages.expectOk(t);
    QStringList nakyvat;
    tuo(env, [&nakyvat](frmLataa& d) {
        auto* lst = lista(d);
        for (int i = 0; i < lst->model()->rowCount(); ++i)
            nakyvat << nakyva(lst, i);
        valitseJaTallenna(d, QStringLiteral("SM-liiga"));
    });
    QCOMPARE(nakyvat, items);
    QCOMPARE(env.fakes.messages.texts(), boxes);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), qint64(written));
    // Every match that is written carries the day from the header.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE TapahtumaAika = '2004-01-24 00:00:00'")),
             qint64(written));
    QVERIFY(!env.app.lomake<frmLisaaOttelu>().isLoaded());
}

// The "ja." marker makes the match an overtime win. The expected text fixes each column: goals 3
// and 2, the first period 1-0, the third period's away goal, -1 in the two shootout columns, -1 in
// Jatkoaika and Kotivoitto for the overtime home win, and "-" as the comment.
void TestFrmLataa::exampleLineIsAnOvertimeWin()
{
    fixture::AppEnvironment env;
    Liigat l(env);
    kirjoita(env, "ma 12.1.\nK\xc3\xa4rp\xc3\xa4t - \xc3\x84ss\xc3\xa4t 3-2 ja. (1-0, 0-1, 1-1)\n");
    env.fakes.messages.expectOk(QStringLiteral("Otteluita tallennettiin 1 kpl."));
    tuo(env, [](frmLataa& d) { valitseJaTallenna(d, QStringLiteral("SM-liiga")); });
    const auto r = env.db()
                       .query(QStringLiteral(
                           "SELECT TapahtumaAika, Kotimaalit, Vierasmaalit, EkaEraKoti, EkaEraVieras, KolmasEraVieras, "
                           "RankkariKoti, RankkariVieras, Jatkoaika, Kotivoitto, Kommentit FROM Ottelut"))
                       .rows.value(0);
    QStringList saatu;
    for (const QVariant& v : r)
        saatu << v.toString();
    QCOMPARE(saatu.join(QLatin1Char('|')), QStringLiteral("2004-01-12 00:00:00|3|2|1|0|1|-1|-1|-1|-1|-"));
    // The statistics count the overtime win for Kärpät and the overtime loss for Ässät.
    QCOMPARE(env.count(QStringLiteral("SELECT Jatkoaikavoitot FROM Tiedot WHERE Joukkue_Id = ?"), {l.karpat}), 1);
    QCOMPARE(env.count(QStringLiteral("SELECT Jatkoaikahaviot FROM Tiedot WHERE Joukkue_Id = ?"), {l.assat}), 1);
}

// The first line is unchecked, so only the second one is saved, and it goes to Mestis. Its names,
// ässät and KÄRPÄT, are found regardless of case, and the SM-liiga rows stay untouched.
void TestFrmLataa::savesInChosenLeagueAndSkipsUnchecked()
{
    fixture::AppEnvironment env;
    Liigat l(env);
    kirjoita(env,
             "ma 12.1.\nK\xc3\xa4rp\xc3\xa4t - \xc3\x84ss\xc3\xa4t 3-2 (1-0, 0-1, 2-1)\n"
             "\xc3\xa4ss\xc3\xa4t - K\xc3\x84RP\xc3\x84T 1-0 (1-0, 0-0, 0-0)\n");
    env.fakes.messages.expectOk(QStringLiteral("Otteluita tallennettiin 1 kpl."));
    tuo(env, [](frmLataa& d) {
        auto* l = lista(d);
        // Unchecks row 0 through the model's check state, as a click on its box would.
        l->model()->setData(l->model()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        valitseJaTallenna(d, QStringLiteral("Mestis"));
    });
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Otteluita tallennettiin 1 kpl.")});
    QCOMPARE(env.count(QStringLiteral(
                           "SELECT COUNT(*) FROM Ottelut WHERE Kotijoukkuelista_Id = ? AND Vierasjoukkuelista_Id = ? "
                           "AND Kotijoukkue_Id = ? AND Vierasjoukkue_Id = ? AND Kotimaalit = 1"),
                       {l.mestis, l.mestis, l.mAssat, l.mKarpat}),
             1);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 1);
    QCOMPARE(env.count(QStringLiteral("SELECT Voitot FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                       {l.mestis, l.mAssat}),
             1);
    QCOMPARE(env.count(QStringLiteral("SELECT Ottelut FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                       {l.sm, l.assat}),
             0);
}

// A match line before any header shows with an empty date. Every row starts checked with no
// current row, and the league box lists only the leagues in use, in name order. Save is enabled
// only after a league is picked.
void TestFrmLataa::listAndSaveButton()
{
    fixture::AppEnvironment env;
    Liigat l(env);
    env.addLeague(QStringLiteral("Vanha"), false);
    kirjoita(env, "A - B 1-0 (1-0, 0-0, 0-0)\nla 7.2.\nC - D 2-2 (1-1, 0-0, 1-1)\n");
    QStringList rivit, liigat;
    bool tallennaAlussa = true, tallennaValinnanJalkeen = false;
    int valittuRivi = 0;
    tuo(env, [&](frmLataa& d) {
        auto* lst = lista(d);
        for (int i = 0; i < lst->model()->rowCount(); ++i)
            rivit << nakyva(lst, i) +
                    (lst->model()->index(i, 0).data(Qt::CheckStateRole) == Qt::Checked ? QStringLiteral(" [x]")
                                                                                       : QString());
        valittuRivi = lst->currentIndex().row();
        auto* c = fixture::find<QComboBox>(d, QStringLiteral("cboLiigat"));
        for (int i = 0; i < c->count(); ++i)
            liigat << c->itemText(i);
        auto* b = fixture::find<QPushButton>(d, QStringLiteral("cmdTallenna"));
        tallennaAlussa = b->isEnabled();
        fixture::pick(c, 0);
        tallennaValinnanJalkeen = b->isEnabled();
        d.close();
    });
    QCOMPARE(rivit,
             (QStringList{QStringLiteral(" :  A - B 1-0 (1-0, 0-0, 0-0) [x]"),
                          QStringLiteral("7.2. :  C - D 2-2 (1-1, 0-0, 1-1) [x]")}));
    // -1 means the list has no current row before the save starts.
    QCOMPARE(valittuRivi, -1);
    QCOMPARE(liigat, (QStringList{QStringLiteral("Mestis"), QStringLiteral("SM-liiga")}));
    QVERIFY(!tallennaAlussa);
    QVERIFY(tallennaValinnanJalkeen);
    // Closing the dialog saves nothing and closes the add-match window.
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 0);
    QVERIFY(!env.app.lomake<frmLisaaOttelu>().isLoaded());
}

// tbr_3 puts the window into the mode in which every line asks the practice question. No skips the
// first line and Yes saves HPK's match as a practice match, which adds nothing to any Tiedot
// counter.
void TestFrmLataa::practiceQuestionPerLine()
{
    fixture::AppEnvironment env;
    Liigat l(env);
    kirjoita(
        env,
        "ma 12.1.\nK\xc3\xa4rp\xc3\xa4t - \xc3\x84ss\xc3\xa4t 3-2 (1-0, 0-1, 2-1)\nHPK - \xc3\x84ss\xc3\xa4t 2-1 (1-0, 0-1, 1-0)\n");
    env.fakes.messages.answerAll({Answer::No, Answer::Yes});
    env.fakes.messages.expectOk(QStringLiteral("Otteluita tallennettiin 1 kpl."));
    auto& f = env.app.lomake<frmLisaaOttelu>();
    f.show();
    fixture::find<QAction>(f, QStringLiteral("tbr_3"))->trigger();
    tuo(env, [](frmLataa& d) { valitseJaTallenna(d, QStringLiteral("SM-liiga")); });
    QCOMPARE(env.fakes.messages.texts(),
             (QStringList{QStringLiteral("Olet tallentamassa harjoitusottelua.\r\n\r\nHaluatko jatkaa?"),
                          QStringLiteral("Olet tallentamassa harjoitusottelua.\r\n\r\nHaluatko jatkaa?"),
                          QStringLiteral("Otteluita tallennettiin 1 kpl.")}));
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE Harjoitusottelu <> 0 AND Kotijoukkue_Id = ?"),
                       {l.hpk}),
             1);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 1);
    // A practice match leaves every statistics counter at zero.
    QCOMPARE(env.count(QStringLiteral("SELECT SUM(Ottelut) FROM Tiedot")), 0);
}

// The file writes the names in lower case, but the status names the teams as they are stored. The
// status is captured at the moment the closing box appears.
void TestFrmLataa::statusNamesImportedTeams()
{
    fixture::AppEnvironment env;
    Liigat l(env);
    kirjoita(env, "ma 12.1.\nhpk - k\xc3\xa4rp\xc3\xa4t 3-2 (1-0, 0-1, 2-1)\n");
    QString tila;
    env.fakes.messages.expectOk(QStringLiteral("Otteluita tallennettiin 1 kpl."));
    env.fakes.messages.onNextBox([&env, &tila] { tila = env.app.lomake<frmLisaaOttelu>().tila(); });
    tuo(env, [](frmLataa& d) { valitseJaTallenna(d, QStringLiteral("SM-liiga")); });
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Otteluita tallennettiin 1 kpl.")});
    QCOMPARE(tila, QStringLiteral("Viimeksi tallennettu ottelu: HPK - Kärpät"));
}

// Without the file, a box names the path it must have, the dialog never shows, and both windows
// end up closed.
void TestFrmLataa::missingFileClosesWindow()
{
    fixture::AppEnvironment env;
    Liigat l(env);
    env.fakes.messages.expectOk(QStringLiteral("Ladattavan tiedoston nimen on oltava ") + env.folder.path() +
                                QStringLiteral("/ottelusiirto.txt"));
    tuo(env, [](frmLataa&) { QFAIL("the dialog must not show"); });
    QCOMPARE(env.fakes.messages.texts(),
             QStringList{QStringLiteral("Ladattavan tiedoston nimen on oltava ") + env.folder.path() +
                         QStringLiteral("/ottelusiirto.txt")});
    QVERIFY(!env.app.lomake<frmLisaaOttelu>().isLoaded());
    QVERIFY(!env.app.lomake<frmLataa>().isLoaded());
    QVERIFY(!env.app.lomake<frmLisaaOttelu>().pbLataaTiedostosta);
}

void TestFrmLataa::failedSaveStopsAndKeepsEarlierLines()
{
    fixture::AppEnvironment env;
    Liigat l(env);
    kirjoita(env,
             "ma 12.1.\n\xc3\x84ss\xc3\xa4t - HPK 3-2 (1-0, 0-1, 2-1)\n"
             "HPK - K\xc3\xa4rp\xc3\xa4t 2-1 (1-0, 0-1, 1-0)\nHPK - \xc3\x84ss\xc3\xa4t 1-0 (1-0, 0-0, 0-0)\n");
    // The second line's away team has lost its statistics row: that line's save fails whole.
    env.db().execute(QStringLiteral("DELETE FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                     {l.sm, l.karpat});
    // The failure box's own wording is the save's; its buttons are looked at below.
    env.fakes.messages.answer(Answer::Ok);
    env.fakes.messages.expectOk(QStringLiteral("Otteluiden tallennus keskeytyi."));
    env.fakes.messages.expectOk(QStringLiteral("Otteluita tallennettiin 1 kpl."));
    tuo(env, [](frmLataa& d) { valitseJaTallenna(d, QStringLiteral("SM-liiga")); });
    const QStringList laatikot = env.fakes.messages.texts();
    QCOMPARE(laatikot.size(), 3);
    QVERIFY(!laatikot[0].isEmpty());
    QVERIFY2(laatikot[0].endsWith(QStringLiteral("\r\nTiedoston rivi 3.")), qPrintable(laatikot[0]));
    // The failure box offers only an OK button.
    QCOMPARE(env.fakes.messages.shown()[0].buttons, platform::Buttons::Ok);
    QCOMPARE(laatikot[1], QStringLiteral("Otteluiden tallennus keskeytyi."));
    QCOMPARE(laatikot[2], QStringLiteral("Otteluita tallennettiin 1 kpl."));
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 1);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE Kotijoukkue_Id = ?"), {l.assat}), 1);
    // The failed line's home row was moved back with it; the first line's rows stay moved.
    QCOMPARE(env.count(QStringLiteral("SELECT Ottelut FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                       {l.sm, l.hpk}),
             1);
    QCOMPARE(env.count(QStringLiteral("SELECT Ottelut FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                       {l.sm, l.assat}),
             1);
}

// Only a league not in use exists. The warning comes once when the add-match window loads and once
// when the dialog fills its box. The list still holds the line, but save stays disabled.
void TestFrmLataa::noLeagueInUse()
{
    fixture::AppEnvironment env;
    const qint16 vanha = env.addLeague(QStringLiteral("Vanha"), false);
    env.addTeam(vanha, QStringLiteral("HPK"));
    kirjoita(env, "ma 12.1.\nHPK - HPK 1-0 (1-0, 0-0, 0-0)\n");
    int liigoja = -1, riveja = -1;
    bool tallennaKaytossa = true;
    // Once as the add-match window loads, once as the import fills its own list.
    const QString viesti = QStringLiteral("Yhtään käytössä olevaa liigaa ei löytynyt!\r\nLuo uusi liiga.");
    env.fakes.messages.expectOk(viesti);
    env.fakes.messages.expectOk(viesti);
    tuo(env, [&](frmLataa& d) {
        liigoja = fixture::find<QComboBox>(d, QStringLiteral("cboLiigat"))->count();
        riveja = lista(d)->model()->rowCount();
        tallennaKaytossa = fixture::find<QPushButton>(d, QStringLiteral("cmdTallenna"))->isEnabled();
        d.close();
    });
    QCOMPARE(env.fakes.messages.texts(), (QStringList{viesti, viesti}));
    // The second warning, from the dialog, has the information icon.
    QCOMPARE(env.fakes.messages.shown()[1].icon, Icon::Information);
    QCOMPARE(liigoja, 0);
    QCOMPARE(riveja, 1);
    QVERIFY(!tallennaKaytossa);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 0);
    QVERIFY(!env.app.lomake<frmLisaaOttelu>().isLoaded());
}

void TestFrmLataa::failedLookupStopsTheImport()
{
    fixture::AppEnvironment env;
    Liigat l(env);
    kirjoita(env, "ma 12.1.\nHPK - \xc3\x84ss\xc3\xa4t 1-0 (1-0, 0-0, 0-0)\n");
    // The first box tells the database's own words, which differ between the drivers.
    env.fakes.messages.answer(Answer::Ok);
    env.fakes.messages.expectOk(QStringLiteral("Otteluiden tallennus keskeytyi."));
    env.fakes.messages.expectOk(QStringLiteral("Otteluita tallennettiin 0 kpl."));
    tuo(env, [&env](frmLataa& d) {
        // The teams table is out of reach once the list is up: the team lookup fails.
        env.db().execute(QStringLiteral("ALTER TABLE Joukkueet RENAME TO JoukkueetPoissa"));
        valitseJaTallenna(d, QStringLiteral("SM-liiga"));
    });
    const QStringList laatikot = env.fakes.messages.texts();
    QCOMPARE(laatikot.size(), 3);
    QVERIFY(!laatikot[0].isEmpty());
    QVERIFY2(laatikot[0].endsWith(QStringLiteral("\r\nTiedoston rivi 2.")), qPrintable(laatikot[0]));
    QCOMPARE(laatikot[1], QStringLiteral("Otteluiden tallennus keskeytyi."));
    QCOMPARE(laatikot[2], QStringLiteral("Otteluita tallennettiin 0 kpl."));
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 0);
    QVERIFY(!env.app.lomake<frmLisaaOttelu>().isLoaded());
}

// onPump runs at each event pass the import makes between lines and records the current row each
// time. A second click during the first pass must not start a second import: three lines are saved
// once each, and one closing box appears.
void TestFrmLataa::eventsRunBetweenLinesAndASecondClickIsIgnored()
{
    fixture::AppEnvironment env;
    Liigat l(env);
    kirjoita(env,
             "ma 12.1.\nK\xc3\xa4rp\xc3\xa4t - \xc3\x84ss\xc3\xa4t 3-2 (1-0, 0-1, 2-1)\n"
             "HPK - k\xc3\xa4rp\xc3\xa4t 1-0 (1-0, 0-0, 0-0)\nK\xc3\x84RP\xc3\x84T - HPK 2-2 (1-1, 0-0, 1-1)\n");
    QStringList rivit;
    env.fakes.messages.expectOk(QStringLiteral("Otteluita tallennettiin 3 kpl."));
    tuo(env, [&env, &rivit](frmLataa& d) {
        auto* lst = lista(d);
        auto* tallenna = fixture::find<QPushButton>(d, QStringLiteral("cmdTallenna"));
        // Between the lines a user clicks "Tallenna" again; the running import goes on alone.
        env.fakes.pump.onPump = [&rivit, lst, tallenna] {
            rivit << nykyinen(lst);
            // Only the first pass clicks, so the check is about one extra click in the middle of
            // the import.
            if (rivit.size() == 1)
                QTest::mouseClick(tallenna, Qt::LeftButton);
        };
        valitseJaTallenna(d, QStringLiteral("SM-liiga"));
        // Cleared before the callback ends, so later event passes no longer write to the test's
        // locals.
        env.fakes.pump.onPump = nullptr;
    });
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Otteluita tallennettiin 3 kpl.")});
    QCOMPARE(rivit,
             (QStringList{QStringLiteral("12.1. :  Kärpät - Ässät 3-2 (1-0, 0-1, 2-1)"),
                          QStringLiteral("12.1. :  HPK - kärpät 1-0 (1-0, 0-0, 0-0)"),
                          QStringLiteral("12.1. :  KÄRPÄT - HPK 2-2 (1-1, 0-0, 1-1)")}));
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 3);
    // One team written three ways is one team.
    QCOMPARE(env.count(QStringLiteral("SELECT Ottelut FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                       {l.sm, l.karpat}),
             3);
}

// spent makes the pump report no event pass, so onPump is never called while the import runs.
void TestFrmLataa::listAndStatusShowTheLineAtEachBox_data()
{
    QTest::addColumn<bool>("spent");
    QTest::newRow("events let run after every line") << false;
    QTest::newRow("no event pass during the import") << true;
}

void TestFrmLataa::listAndStatusShowTheLineAtEachBox()
{
    QFETCH(bool, spent);
    fixture::AppEnvironment env;
    Liigat l(env);
    // Whether or not the pump let events run between the lines, every box shows over the list's
    // current row at the line it is about and the status of the latest save.
    env.fakes.pump.spent = spent;
    // One snapshot for each box shown: the list's current row and the add-match window's status.
    struct Naytto {
        QString rivi;
        QString tila;
    };
    QList<Naytto> naytot;
    const auto katso = [&env, &naytot] {
        naytot << Naytto{nykyinen(lista(env.app.lomake<frmLataa>())), env.app.lomake<frmLisaaOttelu>().tila()};
    };
    auto& f = env.app.lomake<frmLisaaOttelu>();

    // A whole file: the last line at the closing box.
    kirjoita(
        env,
        "ma 12.1.\nK\xc3\xa4rp\xc3\xa4t - \xc3\x84ss\xc3\xa4t 3-2 (1-0, 0-1, 2-1)\n"
        "HPK - K\xc3\xa4rp\xc3\xa4t 1-0 (1-0, 0-0, 0-0)\nti 13.1.\nHPK - \xc3\x84ss\xc3\xa4t 2-2 (1-1, 0-0, 1-1)\n");
    env.fakes.messages.expectOk(QStringLiteral("Otteluita tallennettiin 3 kpl."));
    env.fakes.messages.onNextBox(katso);
    tuo(env, [](frmLataa& d) { valitseJaTallenna(d, QStringLiteral("SM-liiga")); });
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Otteluita tallennettiin 3 kpl.")});
    QCOMPARE(naytot.size(), 1);
    QCOMPARE(naytot[0].rivi, QStringLiteral("13.1. :  HPK - Ässät 2-2 (1-1, 0-0, 1-1)"));
    QCOMPARE(naytot[0].tila, QStringLiteral("Viimeksi tallennettu ottelu: HPK - Ässät"));
    // When events run, there is one pump per saved line, three in all; with spent, there is none.
    QCOMPARE(env.fakes.pump.calls, spent ? 0 : 3);

    // A line that fails: its own row under the box, the status of the line before it.
    env.fakes.messages.clear();
    naytot.clear();
    kirjoita(env,
             "ma 12.1.\nHPK - K\xc3\xa4rp\xc3\xa4t 1-0 (1-0, 0-0, 0-0)\nHPK - Lukko 2-1 (1-0, 0-1, 1-0)\n"
             "HPK - \xc3\x84ss\xc3\xa4t 2-2 (1-1, 0-0, 1-1)\n");
    env.fakes.messages.expectOk(QStringLiteral("Liigasta ei löytynyt vierasjoukkuetta : Lukko\r\nTiedoston rivi 3."));
    env.fakes.messages.expectOk(QStringLiteral("Otteluiden tallennus keskeytyi."));
    env.fakes.messages.expectOk(QStringLiteral("Otteluita tallennettiin 1 kpl."));
    // One snapshot callback for each of the three boxes this part expects.
    for (int i = 0; i < 3; ++i)
        env.fakes.messages.onNextBox(katso);
    tuo(env, [](frmLataa& d) { valitseJaTallenna(d, QStringLiteral("SM-liiga")); });
    QCOMPARE(env.fakes.messages.texts(),
             (QStringList{QStringLiteral("Liigasta ei löytynyt vierasjoukkuetta : Lukko\r\nTiedoston rivi 3."),
                          QStringLiteral("Otteluiden tallennus keskeytyi."),
                          QStringLiteral("Otteluita tallennettiin 1 kpl.")}));
    QCOMPARE(naytot.size(), 3);
    for (const Naytto& n : naytot) {
        // All three boxes show over the failing line, while the status still names the last match
        // that was saved.
        QCOMPARE(n.rivi, QStringLiteral("12.1. :  HPK - Lukko 2-1 (1-0, 0-1, 1-0)"));
        QCOMPARE(n.tila, QStringLiteral("Viimeksi tallennettu ottelu: HPK - Kärpät"));
    }

    // The practice question: over its own line, while the match is being saved.
    env.fakes.messages.clear();
    naytot.clear();
    kirjoita(
        env,
        "ma 12.1.\nHPK - K\xc3\xa4rp\xc3\xa4t 1-0 (1-0, 0-0, 0-0)\nHPK - \xc3\x84ss\xc3\xa4t 2-2 (1-1, 0-0, 1-1)\n");
    f.show();
    // Switches the window into practice mode again before the third import.
    fixture::find<QAction>(f, QStringLiteral("tbr_3"))->trigger();
    // Yes saves the first line and No stops the second, so one match is saved.
    env.fakes.messages.answerAll({Answer::Yes, Answer::No});
    env.fakes.messages.expectOk(QStringLiteral("Otteluita tallennettiin 1 kpl."));
    for (int i = 0; i < 3; ++i)
        env.fakes.messages.onNextBox(katso);
    tuo(env, [](frmLataa& d) { valitseJaTallenna(d, QStringLiteral("SM-liiga")); });
    const QString kysymys = QStringLiteral("Olet tallentamassa harjoitusottelua.\r\n\r\nHaluatko jatkaa?");
    QCOMPARE(env.fakes.messages.texts(),
             (QStringList{kysymys, kysymys, QStringLiteral("Otteluita tallennettiin 1 kpl.")}));
    QCOMPARE(naytot.size(), 3);
    QCOMPARE(naytot[0].rivi, QStringLiteral("12.1. :  HPK - Kärpät 1-0 (1-0, 0-0, 0-0)"));
    QCOMPARE(naytot[0].tila, QStringLiteral("Tallennetaan ottelu . . ."));
    QCOMPARE(naytot[1].rivi, QStringLiteral("12.1. :  HPK - Ässät 2-2 (1-1, 0-0, 1-1)"));
    QCOMPARE(naytot[1].tila, QStringLiteral("Tallennetaan ottelu . . ."));
    QCOMPARE(naytot[2].rivi, QStringLiteral("12.1. :  HPK - Ässät 2-2 (1-1, 0-0, 1-1)"));
    // After No, the status tells that adding was stopped while the closing box shows.
    QCOMPARE(naytot[2].tila, QStringLiteral("Ottelun lisääminen keskeytetty!"));
    // Three matches from the first part, one from the second and one from the third.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 5);
}

// The main Return key and the keypad's Enter, which carries the keypad modifier.
void TestFrmLataa::enterOnTallennaSaves_data()
{
    QTest::addColumn<int>("nappain");
    QTest::addColumn<Qt::KeyboardModifiers>("muuntimet");
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

// "Tallenna" with the focus on it saves by Enter as by a click.
void TestFrmLataa::enterOnTallennaSaves()
{
    QFETCH(int, nappain);
    QFETCH(Qt::KeyboardModifiers, muuntimet);
    fixture::AppEnvironment env;
    Liigat l(env);
    kirjoita(env, "ma 12.1.\nK\xc3\xa4rp\xc3\xa4t - \xc3\x84ss\xc3\xa4t 3-2 (1-0, 0-1, 2-1)\n");
    env.fakes.messages.expectOk(QStringLiteral("Otteluita tallennettiin 1 kpl."));
    QString kohdistus;
    tuo(env, [&kohdistus, nappain, muuntimet](frmLataa& d) {
        auto* c = fixture::find<QComboBox>(d, QStringLiteral("cboLiigat"));
        fixture::pick(c, c->findText(QStringLiteral("SM-liiga")));
        fixture::find<QPushButton>(d, QStringLiteral("cmdTallenna"))->setFocus();
        QWidget* w = d.widget()->focusWidget();
        // The focus widget's name is recorded to prove that the key went to cmdTallenna and not to
        // another control.
        kohdistus = w->objectName();
        QTest::keyClick(w, Qt::Key(nappain), muuntimet);
        // A dialog that Enter left open is found below, not waited on.
        QTimer::singleShot(0, [&d] { d.close(); });
    });
    QCOMPARE(kohdistus, QStringLiteral("cmdTallenna"));
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Otteluita tallennettiin 1 kpl.")});
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE Kotijoukkue_Id = ? AND Vierasjoukkue_Id = ?"),
                       {l.karpat, l.assat}),
             1);
    QVERIFY(!env.app.lomake<frmLisaaOttelu>().isLoaded());
}

// A line of 100000 x's ends with the shootout marker. The list item is cut, but the save reads the
// whole line, so the match is stored as a shootout.
void TestFrmLataa::longLineIsShownShortAndSavedWhole()
{
    fixture::AppEnvironment env;
    Liigat l(env);
    // The shootout's marker stands at the end of a line far longer than the list shows.
    const QByteArray alku = "K\xc3\xa4rp\xc3\xa4t - \xc3\x84ss\xc3\xa4t 3-2 (1-0, 0-1, 1-1) ";
    kirjoita(env,
             "ma 12.1.\nHPK - K\xc3\xa4rp\xc3\xa4t 1-0 (1-0, 0-0, 0-0)\n" + alku + QByteArray(100000, 'x') + " rl.\n");
    QString lyhyt, pitka;
    int rivinLeveys = 0, tekstinLeveys = 0;
    env.fakes.messages.expectOk(QStringLiteral("Otteluita tallennettiin 2 kpl."));
    tuo(env, [&](frmLataa& d) {
        auto* lst = lista(d);
        lyhyt = nakyva(lst, 0);
        pitka = nakyva(lst, 1);
        // Every row is as wide as the widest shown text needs, the first row's a short one.
        rivinLeveys = lst->visualRect(lst->model()->index(0, 0)).width();
        tekstinLeveys = lst->fontMetrics().horizontalAdvance(pitka);
        valitseJaTallenna(d, QStringLiteral("SM-liiga"));
    });
    QCOMPARE(lyhyt, QStringLiteral("12.1. :  HPK - Kärpät 1-0 (1-0, 0-0, 0-0)"));
    // The prefix "12.1. :  " has 9 characters and the match text up to the x's has 35. With 156
    // x's that makes 200 characters, then the ellipsis.
    QCOMPARE(pitka,
             QStringLiteral("12.1. :  Kärpät - Ässät 3-2 (1-0, 0-1, 1-1) ") + QString(156, QLatin1Char('x')) +
                 QStringLiteral("…"));
    QVERIFY2(rivinLeveys >= tekstinLeveys, qPrintable(QStringLiteral("%1 < %2").arg(rivinLeveys).arg(tekstinLeveys)));
    // The marker at the end of the line was read, so the save did not stop at the text the list
    // shows.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE Kotijoukkue_Id = ? AND Rankkarikisa <> 0"),
                       {l.karpat}),
             1);
}

// Three megabytes read one megabyte at a time give 1/3, 2/3 and 3/3, shown as 33, 66 and 100 per
// cent. With spent, no status is seen.
void TestFrmLataa::largeFileShowsItsReadingInTheStatus_data()
{
    QTest::addColumn<bool>("spent");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("events let run between the steps")
        << false
        << QStringList{QStringLiteral("Luetaan tiedostoa (33 %), odota . . ."),
                       QStringLiteral("Luetaan tiedostoa (66 %), odota . . ."),
                       QStringLiteral("Luetaan tiedostoa (100 %), odota . . .")};
    QTest::newRow("no event pass due") << true << QStringList{};
}

void TestFrmLataa::largeFileShowsItsReadingInTheStatus()
{
    QFETCH(bool, spent);
    QFETCH(QStringList, texts);
    fixture::AppEnvironment env;
    Liigat l(env);
    // Three megabytes of lines of 64 bytes: the reading steps a megabyte at a time.
    const QByteArray rivi = QByteArray("HPK - K\xc3\xa4rp\xc3\xa4t 1-0 (1-0, 0-0, 0-0)").leftJustified(63, ' ') + '\n';
    kirjoita(env, rivi.repeated(3 * 16384));
    auto& f = env.app.lomake<frmLisaaOttelu>();
    f.show();
    const QString ennen = f.tila();
    QStringList tilat;
    env.fakes.pump.spent = spent;
    // Collects the status at every event pass during the read.
    env.fakes.pump.onPump = [&] { tilat << f.tila(); };
    QString naytettaessa;
    int riveja = 0;
    tuo(env, [&](frmLataa& d) {
        // Stops collecting once the dialog shows, so only the read's passes are counted.
        env.fakes.pump.onPump = nullptr;
        naytettaessa = f.tila();
        riveja = lista(d)->model()->rowCount();
        d.close();
    });
    QCOMPARE(tilat, texts);
    QCOMPARE(riveja, 3 * 16384);
    // The list shows with the status as it was.
    QCOMPARE(naytettaessa, ennen);
    QCOMPARE(env.fakes.messages.shown().size(), 0);
}

// During the read's first event pass, the import is asked for again and the window is closed. The
// close is refused, the window stays loaded, and the dialog shows only once.
void TestFrmLataa::readingsEventsStartNoSecondImportNorClose()
{
    fixture::AppEnvironment env;
    Liigat l(env);
    const QByteArray rivi = QByteArray("HPK - K\xc3\xa4rp\xc3\xa4t 1-0 (1-0, 0-0, 0-0)").leftJustified(63, ' ') + '\n';
    kirjoita(env, rivi.repeated(2 * 16384));
    auto& f = env.app.lomake<frmLisaaOttelu>();
    f.show();
    // Among the reading's events the user asks for the import again and closes the window.
    int kerrat = 0;
    bool suljettiin = true, ladattuna = false;
    env.fakes.pump.onPump = [&] {
        // Only the first of the two passes, one per megabyte, acts.
        if (kerrat++ > 0)
            return;
        fixture::find<QAction>(f, QStringLiteral("mnuTiedostoLataa"))->trigger();
        suljettiin = f.close();
        ladattuna = f.isLoaded();
    };
    int riveja = 0, nakymia = 0;
    tuo(env, [&](frmLataa& d) {
        env.fakes.pump.onPump = nullptr;
        riveja = lista(d)->model()->rowCount();
        ++nakymia;
        d.close();
    });
    QCOMPARE(kerrat, 2);
    QCOMPARE(suljettiin, false);
    QCOMPARE(ladattuna, true);
    QCOMPARE(nakymia, 1);
    QCOMPARE(riveja, 2 * 16384);
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    // The dialog closed without a save and the add-match window with it, as after any import.
    QVERIFY(!f.isLoaded());
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 0);
}

void TestFrmLataa::controlCharactersShowAsStandIns()
{
    fixture::AppEnvironment env;
    Liigat l(env);
    // A NUL inside the third line's home team: the save reads the line as it is and fails on that
    // team, while the list shows and tells a stand-in, the rest of the line after it.
    kirjoita(env,
             QByteArray("ma 12.1.\nK\xc3\xa4rp\xc3\xa4t - \xc3\x84ss\xc3\xa4t 3-2 (1-0, 0-1, 2-1)\nJouk") + '\0' +
                 QByteArray("ko - HPK 1-0 (1-0, 0-0, 0-0)\x7f\n"));
    // The recorded box text keeps the raw NUL. How the real box shows it is checked in the next
    // test.
    const QString virhe = QStringLiteral("Liigasta ei löytynyt kotijoukkuetta : Jouk") + QChar(0) +
        QStringLiteral("ko\r\nTiedoston rivi 3.");
    env.fakes.messages.expectOk(virhe);
    env.fakes.messages.expectOk(QStringLiteral("Otteluiden tallennus keskeytyi."));
    env.fakes.messages.expectOk(QStringLiteral("Otteluita tallennettiin 1 kpl."));
    QString naytetty, kerrottu;
    tuo(env, [&](frmLataa& d) {
        auto* lst = lista(d);
        naytetty = nakyva(lst, 1);
        QAccessibleInterface* li = QAccessible::queryAccessibleInterface(lst);
        QVERIFY(li && li->tableInterface());
        // Row 1 of the accessible table is the list's second row, the failing line.
        QAccessibleInterface* solu = li->tableInterface()->cellAt(1, 0);
        QVERIFY(solu);
        kerrottu = solu->text(QAccessible::Name);
        valitseJaTallenna(d, QStringLiteral("SM-liiga"));
    });
    QCOMPARE(naytetty, QStringLiteral("12.1. :  Jouk□ko - HPK 1-0 (1-0, 0-0, 0-0)□"));
    QCOMPARE(kerrottu, naytetty);
    QCOMPARE(env.fakes.messages.texts(),
             (QStringList{virhe, QStringLiteral("Otteluiden tallennus keskeytyi."),
                          QStringLiteral("Otteluita tallennettiin 1 kpl.")}));
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), qint64(1));
}

// C0 characters other than tab, DEL and C1 characters become □, and \r\n becomes \n. Markup is
// shown as literal text.
void TestFrmLataa::boxShowsControlCharactersAsStandIns_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("a NUL in a team's name")
        << QStringLiteral("Liigasta ei löytynyt kotijoukkuetta : Jouk") + QChar(0) +
            QStringLiteral("ko\r\nTiedoston rivi 3.")
        << QStringLiteral("Liigasta ei löytynyt kotijoukkuetta : Jouk□ko\nTiedoston rivi 3.");
    QTest::newRow("C0, DEL and C1 characters; a tab stays")
        << QStringLiteral("Ottelurivi on vajaa:\r\n12.1. :  A\x01\x1b\tB\x7f\u0081\u009f\r\nTiedoston rivi 7.")
        << QStringLiteral("Ottelurivi on vajaa:\n12.1. :  A□□\tB□□□\nTiedoston rivi 7.");
    QTest::newRow("no control character")
        << QStringLiteral("Otteluita tallennettiin 2 kpl.") << QStringLiteral("Otteluita tallennettiin 2 kpl.");
    // A name from the file that looks like markup is shown as it stands, never read as a format.
    QTest::newRow("a name that looks like markup")
        << QStringLiteral("<b>Liigasta</b> ei löytynyt kotijoukkuetta : <i>Jouk</i>ko<br>\r\nTiedoston rivi 3.")
        << QStringLiteral("<b>Liigasta</b> ei löytynyt kotijoukkuetta : <i>Jouk</i>ko<br>\nTiedoston rivi 3.");
}

void TestFrmLataa::boxShowsControlCharactersAsStandIns()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The real box, as the import's failure hands it its text: what it shows and what its text
    // tells assistive tools hold the whole text, the line's number at its end.
    QString naytetty, kerrottu;
    Qt::TextFormat muoto = Qt::AutoText;
    bool nahty = false;
    // QtMessageBoxes().tell does not return until the box is closed. A timer polls every 10 ms for
    // the active modal box, reads it, and clicks its first button.
    auto* ajastin = new QTimer;
    ajastin->setInterval(10);
    connect(ajastin, &QTimer::timeout, [&, ajastin] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stops and frees the timer on the first visible box, so it reads only one box.
        ajastin->stop();
        ajastin->deleteLater();
        nahty = true;
        naytetty = box->text();
        auto* teksti = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        muoto = teksti ? teksti->textFormat() : Qt::AutoText;
        QAccessibleInterface* a = teksti ? QAccessible::queryAccessibleInterface(teksti) : nullptr;
        kerrottu = a ? a->text(QAccessible::Name) : QString();
        box->buttons().first()->click();
    });
    ajastin->start();
    // Shows the real box with no icon and an empty second argument.
    platform::QtMessageBoxes().tell(Icon::None, {}, text);
    QVERIFY(nahty);
    QCOMPARE(naytetty, shown);
    QCOMPARE(kerrottu, shown);
    // The label must be plain text, so markup from a file is never interpreted.
    QCOMPARE(muoto, Qt::PlainText);
}

namespace {

// The characters the save decodes from the file's bytes for the items it reads: from the click on
// "Tallenna" to the closing box, with no event pass between the lines, so the list paints nothing
// meanwhile.
qsizetype tallennuksenPurku(fixture::AppEnvironment& env, const QByteArray& tiedosto, const QString& loppu)
{
    kirjoita(env, tiedosto);
    env.fakes.pump.spent = true;
    qsizetype ennen = -1, jalkeen = -1;
    env.fakes.messages.expectOk(loppu);
    tuo(env, [&](frmLataa& d) {
        ennen = d.siirtorivit()->purettu();
        // Registered just before the save, so it fires at the closing box.
        env.fakes.messages.onNextBox([&] { jalkeen = env.app.lomake<frmLataa>().siirtorivit()->purettu(); });
        valitseJaTallenna(d, QStringLiteral("SM-liiga"));
    });
    // Restores event passes, so the environment's later imports behave normally.
    env.fakes.pump.spent = false;
    return jalkeen - ennen;
}

} // namespace

// Padding about the date, after it and before it. The last row also uses an upper-case MA.
void TestFrmLataa::paddedHeaderCostsTheSaveNoMoreThanAPlainOne_data()
{
    QTest::addColumn<QByteArray>("header");
    const QByteArray nelja(4 * 1024 * 1024, ' ');
    QTest::newRow("8 MB of blanks about the date") << "ma " + nelja + "12.1." + nelja;
    QTest::newRow("8 MB of blanks after the date") << "ma 12.1." + nelja + nelja;
    QTest::newRow("8 MB of blanks before the date") << "MA " + nelja + nelja + "12.1.";
}

// A day header padded with megabytes of blanks about a valid date: each line saved under it costs
// the save what it costs under a plain header, where the whole item would cost the header's
// length at every line.
void TestFrmLataa::paddedHeaderCostsTheSaveNoMoreThanAPlainOne()
{
    QFETCH(QByteArray, header);
    fixture::AppEnvironment env;
    Liigat l(env);
    const QByteArray rivit = QByteArray("K\xc3\xa4rp\xc3\xa4t - \xc3\x84ss\xc3\xa4t 3-2 ja. (1-0, 0-1, 2-1)\r\n"
                                        "HPK - k\xc3\xa4rp\xc3\xa4t 1-0 (1-0, 0-0, 0-0)\r\n")
                                 .repeated(25);
    // Both runs share one environment. The second run overwrites the file and imports again, so
    // the database holds 100 matches at the end.
    const qsizetype pehmustettu =
        tallennuksenPurku(env, header + "\r\n" + rivit, QStringLiteral("Otteluita tallennettiin 50 kpl."));
    const qsizetype tavallinen =
        tallennuksenPurku(env, "ma 12.1.\r\n" + rivit, QStringLiteral("Otteluita tallennettiin 50 kpl."));
    QCOMPARE(pehmustettu, tavallinen);
    // The date text, once, and each line's characters, once.
    QCOMPARE(tavallinen, qsizetype(5 + 25 * (38 + 32)));
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE TapahtumaAika = '2004-01-12 00:00:00'")),
             qint64(100));
    // One "ja." line per pair gives 25 overtime matches in each of the two runs.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE Jatkoaika <> 0")), qint64(50));
}

// Under a megabyte's header each row decodes no more of it than its shown text needs, when the
// list paints and when a row's text is asked for (as assistive tools ask).
void TestFrmLataa::rowsDecodeOnlyWhatTheyShow()
{
    fixture::AppEnvironment env;
    Liigat l(env);
    kirjoita(env, "ma " + QByteArray(1024 * 1024, 'a') + "\n" + QByteArray("x\n").repeated(1000));
    qsizetype maalaus = -1, kysyminen = -1, nakyvia = 0;
    QString teksti;
    tuo(env, [&](frmLataa& d) {
        auto* lst = lista(d);
        const match_entry::Siirtorivit& rivit = *d.siirtorivit();
        // The number of rows the viewport can hold, plus one for a partly visible row.
        nakyvia = lst->viewport()->height() / lst->visualRect(lst->model()->index(0, 0)).height() + 1;
        qsizetype ennen = rivit.purettu();
        // grab forces the viewport to paint, so the counter shows what painting decodes.
        lst->viewport()->grab();
        maalaus = rivit.purettu() - ennen;
        ennen = rivit.purettu();
        // Row 500 is asked for directly, as an assistive tool would ask, without it being painted.
        teksti = nakyva(lst, 500);
        kysyminen = rivit.purettu() - ennen;
        d.close();
    });
    QCOMPARE(teksti, QString(200, QLatin1Char('a')) + QStringLiteral("…"));
    // Row 500 shows 200 of the header's characters plus an ellipsis, so its decoding must stay far
    // below the megabyte.
    QVERIFY2(kysyminen >= 200 && kysyminen <= 1000, qPrintable(QString::number(kysyminen)));
    QVERIFY2(maalaus >= 200 * nakyvia && maalaus <= 1000 * nakyvia,
             qPrintable(QStringLiteral("%1 for %2 rows").arg(maalaus).arg(nakyvia)));
}

TARVANTI_WINDOW_TEST_MAIN(TestFrmLataa)
#include "tst_frmLataa.moc"
