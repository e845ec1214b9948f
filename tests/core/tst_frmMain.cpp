/*
 * Qt Test cases for the main window frmMain, each built on a fresh fixture::AppEnvironment with
 * fake message boxes and a settings database in a temporary program folder. Most tests swap the
 * openers for views 2–7 (and 8 in one test) for recorders through asetaNakyma, so clicks, menu
 * actions and function keys can be checked without opening the real views. The cases cover the
 * fixed layout and banner, status texts written around navigation, the help and unknown-view
 * boxes, the first-start welcome, and the busy flag in frmOtteluLataus that blocks navigation and
 * closing. They also cover the close sequence: a confirmation, a settings save, other windows
 * unloaded newest first, then the connection dropped.
 */
#include "support/UiFixture.h"

#include "matches/frmOttelu.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmGrafiikka.h"
#include "statistics/frmJoukkueTilastot.h"
#include "app/frmAsetus.h"
#include "app/frmMain.h"
#include "core/frmOtteluLataus.h"
#include "app/frmTietoja.h"
#include "platform/db/Recordset.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

// A window that records how the main window's close treats it.
class Muistiikkuna : public Lomake {
public:
    // Registers with the application's window list through the Lomake base; loki is held by
    // reference, so the caller's list must outlive this window.
    Muistiikkuna(Sovellus& app, QString nimi, QStringList& loki)
        : Lomake(app.ikkunat(), nimi),
          m_app(app),
          m_nimi(std::move(nimi)),
          m_loki(loki)
    {
    }
    // Main window status bar text at the moment this window unloads; it stays empty if no main
    // window widget exists then.
    QString tilaSulkiessa;
    // Copy of gbOhjelmaSulkeutuu taken at unload, to show whether the closing flag was set before
    // the other windows were unloaded.
    bool sulkeutuuSulkiessa = false;
    // True only if a connection object existed and was open when this window unloaded.
    bool yhteysAukiSulkiessa = false;

protected:
    // A bare widget is enough, because only the unload callback matters here.
    QWidget* createWidget() override { return new QWidget; }
    // Logs the name so tests can compare unload order, then takes a snapshot of the application
    // state at that moment.
    void onUnload() override
    {
        m_loki << m_nimi;
        if (QWidget* w = m_app.paaikkunanWidget())
            tilaSulkiessa = w->findChild<QLabel*>(QStringLiteral("stb_panel1"))->text();
        sulkeutuuSulkiessa = m_app.gbOhjelmaSulkeutuu;
        // The && short-circuits, so isOpen is called only when a connection object exists.
        yhteysAukiSulkiessa = m_app.bas.goYhteys && m_app.bas.goYhteys->isOpen();
    }

private:
    Sovellus& m_app;
    QString m_nimi;
    QStringList& m_loki;
};

// One recorded navigation: the view number, the window that asked for it, and that window's status
// text when the opener ran, which is the text written just before opening.
struct Avattu {
    int nakyma;
    Lomake* kutsuja;
    QString tilaAvatessa;
};

// Openers that record instead of opening, so the main window's part is tested on its own.
void kirjaaAvaukset(Sovellus& app, QList<Avattu>& avatut)
{
    // Covers views 2 to 7 only; view 8 keeps its real opener unless a test adds its own recorder.
    // The lambdas capture avatut by reference, so the list must outlive every navigation the test
    // makes.
    for (int n = 2; n <= 7; ++n)
        app.asetaNakyma(n, [&avatut, n](Sovellus&, Lomake* kutsuja) { avatut.append({n, kutsuja, kutsuja->tila()}); });
}

// Clears the first-start flag before the form is created so that no welcome box appears, then
// settles so the show events are handled before any checks run.
frmMain& avaaPaaikkuna(fixture::AppEnvironment& env)
{
    env.bas.gbEkaKaynnistys = false;
    auto& f = env.app.lomake<frmMain>();
    f.show();
    fixture::settle();
    return f;
}

// Reads one settings column through a separate connection, so the result shows what was actually
// stored rather than the in-memory values.
qint64 asetusarvo(fixture::AppEnvironment& env, const QString& sarake)
{
    auto c = env.folder.connect();
    const auto rs = c->query(QStringLiteral("SELECT ") + sarake + QStringLiteral(" FROM Asetukset"));
    c->close();
    // Returns -99 when the Asetukset table has no rows; otherwise the first row's value.
    return rs.rows.isEmpty() ? -99 : rs.rows.first().value(0).toLongLong();
}

} // namespace

class TestFrmMain : public QObject {
    Q_OBJECT
private slots:
    // init runs before every test function, so each case starts with the Finnish locale whatever
    // an earlier case changed.
    void init() { QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland)); }
    void loadsCentredWithWelcomeText();
    void statusPanelFollowsInnerWidth();
    void buttonsOpenTheirViews_data();
    void buttonsOpenTheirViews();
    void navigationStatusTexts_data();
    void navigationStatusTexts();
    void navigationMenuHasF2ToF8AndHelpMenuF1();
    void functionKeysNavigate_data();
    void functionKeysNavigate();
    void helpAndUnknownViews_data();
    void helpAndUnknownViews();
    void f1ShowsHelp();
    void standingsButtonClearsResizeFlagEvenWhenBusy();
    void nothingNavigatesWhileBusy();
    void firstStartWelcomesOnceWithFlagClearedFirst();
    void noWelcomeOnLaterStart();
    void cancelAtCloseKeepsEverything();
    void okAtCloseSavesAndClosesOthersMostRecentFirst();
    void failedSettingsSaveIsToldAndCloseGoesOn();
    void quitAndCloseIgnoredWhileBusy();
    void aboutBoxOpensNotModal();
    void bannerDrawnWithoutPicture();
    void bannerPictureFromProgramFolder();
};

// At 15 twips per pixel, 6480 twips is 432 px wide and 5505 is 367 px high, plus whatever height
// the menu bar takes.
void TestFrmMain::loadsCentredWithWelcomeText()
{
    fixture::AppEnvironment env;
    auto& f = avaaPaaikkuna(env);
    QWidget* w = f.widget();
    QCOMPARE(w->windowTitle(), QStringLiteral("Tarvanti"));
    // 6480 x 5505 twips below the menu bar.
    QCOMPARE(w->size(), QSize(432, 367 + qobject_cast<QMainWindow*>(w)->menuBar()->height()));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(w->minimumSize(), w->maximumSize());
    QCOMPARE(w->windowFlags() & Qt::WindowMaximizeButtonHint, Qt::WindowFlags());
    // Centred across the primary screen's width and placed 27 px from the top.
    QCOMPARE(w->pos(), QPoint((QGuiApplication::primaryScreen()->geometry().width() - 432) / 2, 27));
    QCOMPARE(f.tila(), QStringLiteral("Tervetuloa Tarvanti:een !"));
    QCOMPARE(env.app.gbOhjelmaSulkeutuu, false);
    QCOMPARE(fixture::find<QPushButton>(f, QStringLiteral("cmdQuit"))->text(), QStringLiteral("Lopeta"));
    QCOMPARE(fixture::find<QPushButton>(f, QStringLiteral("cmdLisaaOttelu"))->geometry(), QRect(56, 131, 137, 33));
    QVERIFY(fixture::find<QLabel>(f, QStringLiteral("Image1")));
    QVERIFY(env.fakes.messages.shown().isEmpty());
}

// 1950 twips is 130 px, so the panel is 432 − 130 = 302 px wide.
void TestFrmMain::statusPanelFollowsInnerWidth()
{
    fixture::AppEnvironment env;
    auto& f = avaaPaaikkuna(env);
    // Inner width 6480 twips less 1950.
    QCOMPARE(fixture::find<QLabel>(f, QStringLiteral("stb_panel1"))->width(), 432 - 130);
}

// Each row pairs a button's object name with the view number its click must request.
void TestFrmMain::buttonsOpenTheirViews_data()
{
    QTest::addColumn<QString>("painike");
    QTest::addColumn<int>("nakyma");
    QTest::newRow("Lisää pelattu ottelu") << QStringLiteral("cmdLisaaOttelu") << 2;
    QTest::newRow("Tilastot") << QStringLiteral("cmdTilastot") << 3;
    QTest::newRow("Sarjataulukot") << QStringLiteral("cmdSarjataulukko") << 4;
    QTest::newRow("Pelatut ottelut") << QStringLiteral("cmdNaytaOttelut") << 5;
    QTest::newRow("Joukkueet") << QStringLiteral("cmdNäytäJoukkueet") << 6;
    QTest::newRow("Liigat") << QStringLiteral("cmdLiigat") << 7;
}

// A single click must reach exactly one opener, pass the main window as caller, and leave the
// status at "Valmis.".
void TestFrmMain::buttonsOpenTheirViews()
{
    QFETCH(QString, painike);
    QFETCH(int, nakyma);
    fixture::AppEnvironment env;
    QList<Avattu> avatut;
    kirjaaAvaukset(env.app, avatut);
    auto& f = avaaPaaikkuna(env);
    QTest::mouseClick(fixture::find<QPushButton>(f, painike), Qt::LeftButton);
    QCOMPARE(avatut.size(), 1);
    QCOMPARE(avatut.first().nakyma, nakyma);
    QCOMPARE(avatut.first().kutsuja, static_cast<Lomake*>(&f));
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
}

// The "ennen" column is the status text the opener sees. View 3 writes nothing first, and view 5's
// text depends on gbAutoread.
void TestFrmMain::navigationStatusTexts_data()
{
    QTest::addColumn<int>("nakyma");
    QTest::addColumn<bool>("autoread");
    QTest::addColumn<QString>("ennen");
    QTest::newRow("2") << 2 << true << QStringLiteral("Avataan Lisää ottelu -ikkunaa . . .");
    QTest::newRow("3 writes nothing before") << 3 << true << QStringLiteral("Tervetuloa Tarvanti:een !");
    QTest::newRow("4") << 4 << true << QStringLiteral("Ladataan sarjataulukkoa, odota . . .");
    QTest::newRow("5 reading") << 5 << true << QStringLiteral("Luetaan pelattuja otteluita, odota . . .");
    QTest::newRow("5 not reading") << 5 << false << QStringLiteral("Avataan Ottelut -ikkunaa . . .");
    QTest::newRow("6") << 6 << true << QStringLiteral("Avataan Joukkueet -ikkunaa . . .");
    QTest::newRow("7") << 7 << true << QStringLiteral("Avataan Liiga -ikkunaa . . .");
}

// Comparing tilaAvatessa with the status afterwards shows both the text written before opening and
// the "Valmis." written after the opener returns.
void TestFrmMain::navigationStatusTexts()
{
    QFETCH(int, nakyma);
    QFETCH(bool, autoread);
    QFETCH(QString, ennen);
    fixture::AppEnvironment env;
    env.bas.gbAutoread = autoread;
    QList<Avattu> avatut;
    kirjaaAvaukset(env.app, avatut);
    auto& f = avaaPaaikkuna(env);
    env.app.SiirryNakymaan(nakyma, &f);
    QCOMPARE(avatut.size(), 1);
    QCOMPARE(avatut.first().tilaAvatessa, ennen);
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
    // A second time writes the texts again.
    f.asetaTila(QStringLiteral("x"));
    env.app.SiirryNakymaan(nakyma, &f);
    QCOMPARE(avatut.size(), 2);
    QCOMPARE(f.tila(), QStringLiteral("Valmis."));
}

void TestFrmMain::navigationMenuHasF2ToF8AndHelpMenuF1()
{
    fixture::AppEnvironment env;
    auto& f = avaaPaaikkuna(env);
    auto* siirry = fixture::find<QMenu>(f, QStringLiteral("mnuSiirry"));
    QStringList tekstit, nappaimet;
    for (QAction* a : siirry->actions()) {
        tekstit << a->text();
        nappaimet << a->shortcut().toString();
    }
    // The seven navigation entries appear in order, ending with Asetukset, and carry F2 to F8 in
    // the same order.
    QCOMPARE(tekstit,
             (QStringList{QStringLiteral("Lis&ää uusi ottelu"), QStringLiteral("&Tilastot"),
                          QStringLiteral("&Sarjataulukot"), QStringLiteral("&Pelatut ottelut"),
                          QStringLiteral("&Joukkueet"), QStringLiteral("&Liigat"), QStringLiteral("&Asetukset")}));
    QCOMPARE(nappaimet,
             (QStringList{QStringLiteral("F2"), QStringLiteral("F3"), QStringLiteral("F4"), QStringLiteral("F5"),
                          QStringLiteral("F6"), QStringLiteral("F7"), QStringLiteral("F8")}));
    auto* ohje = fixture::find<QMenu>(f, QStringLiteral("mnuOhje"));
    QCOMPARE(ohje->actions().size(), 2);
    QCOMPARE(ohje->actions().at(0)->text(), QStringLiteral("&Ohje"));
    QCOMPARE(ohje->actions().at(0)->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(ohje->actions().at(1)->text(), QStringLiteral("&Tietoja..."));
    QCOMPARE(fixture::find<QMenu>(f, QStringLiteral("mnuTiedosto"))->actions().at(0)->text(),
             QStringLiteral("&Lopeta"));
}

// F2 to F8 map to views 2 to 8; F8 matches the Asetukset entry in the navigation menu.
void TestFrmMain::functionKeysNavigate_data()
{
    QTest::addColumn<int>("nappain");
    QTest::addColumn<int>("nakyma");
    QTest::newRow("F2") << int(Qt::Key_F2) << 2;
    QTest::newRow("F3") << int(Qt::Key_F3) << 3;
    QTest::newRow("F4") << int(Qt::Key_F4) << 4;
    QTest::newRow("F5") << int(Qt::Key_F5) << 5;
    QTest::newRow("F6") << int(Qt::Key_F6) << 6;
    QTest::newRow("F7") << int(Qt::Key_F7) << 7;
    QTest::newRow("F8") << int(Qt::Key_F8) << 8;
}

void TestFrmMain::functionKeysNavigate()
{
    QFETCH(int, nappain);
    QFETCH(int, nakyma);
    fixture::AppEnvironment env;
    QList<Avattu> avatut;
    kirjaaAvaukset(env.app, avatut);
    // Recorder for view 8 so F8 is logged instead of opening the real settings form.
    env.app.asetaNakyma(8, [&avatut](Sovellus&, Lomake* kutsuja) { avatut.append({8, kutsuja, kutsuja->tila()}); });
    auto& f = avaaPaaikkuna(env);
    // The window is made active so its shortcuts receive the key press.
    QApplication::setActiveWindow(f.widget());
    QTest::keyClick(f.widget(), Qt::Key(nappain));
    QCOMPARE(avatut.size(), 1);
    QCOMPARE(avatut.first().nakyma, nakyma);
}

// View 1 shows the help box; 0 and 9 lie outside 1..8 and give the not-found message.
void TestFrmMain::helpAndUnknownViews_data()
{
    QTest::addColumn<int>("nakyma");
    QTest::addColumn<QString>("teksti");
    QTest::newRow("1") << 1 << QStringLiteral("Help!");
    QTest::newRow("0") << 0 << QStringLiteral("Valittua näkymää ei löydy!");
    QTest::newRow("9") << 9 << QStringLiteral("Valittua näkymää ei löydy!");
}

void TestFrmMain::helpAndUnknownViews()
{
    QFETCH(int, nakyma);
    QFETCH(QString, teksti);
    fixture::AppEnvironment env;
    auto& f = avaaPaaikkuna(env);
    env.fakes.messages.expectOk(teksti);
    env.app.SiirryNakymaan(nakyma, &f);
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    QCOMPARE(env.fakes.messages.shown().first().text, teksti);
    QCOMPARE(env.fakes.messages.shown().first().icon, Icon::None);
    QCOMPARE(env.fakes.messages.shown().first().buttons, Buttons::Ok);
    // The status keeps the welcome text, so no status text is written for help or unknown views.
    QCOMPARE(f.tila(), QStringLiteral("Tervetuloa Tarvanti:een !"));
}

void TestFrmMain::f1ShowsHelp()
{
    fixture::AppEnvironment env;
    auto& f = avaaPaaikkuna(env);
    env.fakes.messages.expectOk(QStringLiteral("Help!"));
    fixture::find<QAction>(f, QStringLiteral("mnuOhjeOhje"))->trigger();
    QCOMPARE(env.fakes.messages.texts(), QStringList{QStringLiteral("Help!")});
}

// Even though the busy flag stops navigation, pbOhitaResize on the standings form must still be
// cleared by the click.
void TestFrmMain::standingsButtonClearsResizeFlagEvenWhenBusy()
{
    fixture::AppEnvironment env;
    QList<Avattu> avatut;
    kirjaaAvaukset(env.app, avatut);
    auto& f = avaaPaaikkuna(env);
    env.app.lomake<frmSarjataulukko>().pbOhitaResize = true;
    env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = true;
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdSarjataulukko")), Qt::LeftButton);
    QVERIFY(avatut.isEmpty());
    QCOMPARE(env.app.lomake<frmSarjataulukko>().pbOhitaResize, false);
    // Clears the busy flag again before the test ends, as the other tests that set it also do.
    env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = false;
}

// Triggers every navigation action, including Asetukset, plus the help action, all while busy.
void TestFrmMain::nothingNavigatesWhileBusy()
{
    fixture::AppEnvironment env;
    QList<Avattu> avatut;
    kirjaaAvaukset(env.app, avatut);
    auto& f = avaaPaaikkuna(env);
    env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = true;
    for (QAction* a : fixture::find<QMenu>(f, QStringLiteral("mnuSiirry"))->actions())
        a->trigger();
    fixture::find<QAction>(f, QStringLiteral("mnuOhjeOhje"))->trigger();
    QVERIFY(avatut.isEmpty());
    QVERIFY(env.fakes.messages.shown().isEmpty());
    QCOMPARE(f.tila(), QStringLiteral("Tervetuloa Tarvanti:een !"));
    // Passes if the settings form was never created, or was created but never loaded.
    QVERIFY(!env.app.onkoLomake<frmAsetus>() || !env.app.onkoLomake<frmAsetus>()->isLoaded());
    env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = false;
}

void TestFrmMain::firstStartWelcomesOnceWithFlagClearedFirst()
{
    fixture::AppEnvironment env;
    QCOMPARE(env.bas.gbEkaKaynnistys, true); // the default row's column default
    bool lippuLaatikonAikana = true;
    fixture::expectGreeting(env.fakes.messages);
    // The hook runs when the next box is shown and captures the flag at that moment, proving the
    // flag is cleared before the welcome appears.
    env.fakes.messages.onNextBox([&] { lippuLaatikonAikana = env.bas.gbEkaKaynnistys; });
    auto& f = env.app.lomake<frmMain>();
    f.show();
    fixture::settle();
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    const auto& box = env.fakes.messages.shown().first();
    QCOMPARE(box.icon, Icon::Information);
    QCOMPARE(box.buttons, Buttons::Ok);
    QCOMPARE(box.text,
             QStringLiteral("Olet käynnistänyt Tarvanti ohjelman ensimmäistä kertaa, tervetuloa!\r\n\r\n"
                            "Ohjelman asetuksia voit muuttaa 'Asetukset' -sivulta (paina F8)."));
    QCOMPARE(lippuLaatikonAikana, false);
    QCOMPARE(env.bas.gbEkaKaynnistys, false);

    // Another window active and then the main window again: no second welcome.
    auto& tietoja = env.app.lomake<frmTietoja>();
    // Showing another window and then the main window again must not produce a second welcome.
    tietoja.show();
    fixture::settle();
    f.show();
    fixture::settle();
    QCOMPARE(env.fakes.messages.shown().size(), 1);
}

void TestFrmMain::noWelcomeOnLaterStart()
{
    fixture::AppEnvironment env;
    // The save and reload happen before the main window is created, so frmMain reads the stored
    // value at startup.
    env.bas.TallennaAsetukset(); // a closed first run leaves EkaKaynnistys False
    env.bas.LueAsetukset();
    env.app.lomake<frmMain>().show();
    fixture::settle();
    QVERIFY(env.fakes.messages.shown().isEmpty());
}

void TestFrmMain::cancelAtCloseKeepsEverything()
{
    fixture::AppEnvironment env;
    QStringList loki;
    auto& f = avaaPaaikkuna(env);
    Muistiikkuna muu(env.app, QStringLiteral("muu"), loki);
    muu.show();
    // Changed only in memory; the database check below shows that cancelling saved nothing.
    env.bas.giVoittopisteet = 3;
    env.fakes.messages.answer(Answer::Cancel);
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdQuit")), Qt::LeftButton);
    QCOMPARE(env.fakes.messages.shown().size(), 1);
    const auto& box = env.fakes.messages.shown().first();
    QCOMPARE(box.title, QStringLiteral("Sulje?"));
    QCOMPARE(box.text, QStringLiteral("Suljetaanko Tarvanti?"));
    QCOMPARE(box.icon, Icon::Question);
    QCOMPARE(box.buttons, Buttons::OkCancel);
    QVERIFY(f.isLoaded());
    QVERIFY(muu.isLoaded());
    QVERIFY(loki.isEmpty());
    QCOMPARE(env.app.gbOhjelmaSulkeutuu, false);
    QVERIFY(env.bas.goYhteys && env.bas.goYhteys->isOpen());
    // The stored values are still the defaults, so cancelling saved nothing.
    QCOMPARE(env.count(QStringLiteral("SELECT Voittopisteet FROM Asetukset")), qint64(2));
    QCOMPARE(env.count(QStringLiteral("SELECT EkaKaynnistys FROM Asetukset")), qint64(-1));
    // The ordered-close marker stays false because the close never went ahead.
    QCOMPARE(f.suljettuJarjestyksessa(), false);
}

void TestFrmMain::okAtCloseSavesAndClosesOthersMostRecentFirst()
{
    fixture::AppEnvironment env;
    QStringList loki;
    auto& f = avaaPaaikkuna(env);
    Muistiikkuna eka(env.app, QStringLiteral("eka"), loki);
    Muistiikkuna toka(env.app, QStringLiteral("toka"), loki);
    Muistiikkuna kolmas(env.app, QStringLiteral("kolmas"), loki);
    // Shown in the order eka, toka, kolmas; the expected log order is the reverse.
    eka.show();
    toka.show();
    kolmas.show();
    env.bas.giVoittopisteet = 3;
    env.bas.gsOletusliiga = QStringLiteral("SM-liiga");
    env.fakes.messages.answer(Answer::Ok);
    f.widget()->close();
    fixture::settle();
    QCOMPARE(loki, (QStringList{QStringLiteral("kolmas"), QStringLiteral("toka"), QStringLiteral("eka")}));
    // The last window shown unloads first, and by then the closing status text and
    // gbOhjelmaSulkeutuu are already set.
    QCOMPARE(kolmas.tilaSulkiessa, QStringLiteral("Tarvanti poistuu areenalta . . ."));
    QCOMPARE(kolmas.sulkeutuuSulkiessa, true);
    // eka unloads last and still sees an open connection, so the connection is dropped only after
    // all other windows have gone.
    QCOMPARE(eka.yhteysAukiSulkiessa, true);
    QVERIFY(!f.isLoaded());
    QVERIFY(!env.bas.goYhteys);
    QCOMPARE(env.app.gbOhjelmaSulkeutuu, true);
    QCOMPARE(f.suljettuJarjestyksessa(), true);
    // The in-memory values 3 and false were saved during the close.
    QCOMPARE(asetusarvo(env, QStringLiteral("Voittopisteet")), qint64(3));
    QCOMPARE(asetusarvo(env, QStringLiteral("EkaKaynnistys")), qint64(0));
    QCOMPARE(env.fakes.messages.shown().size(), 1);
}

void TestFrmMain::failedSettingsSaveIsToldAndCloseGoesOn()
{
    fixture::AppEnvironment env;
    QStringList loki;
    auto& f = avaaPaaikkuna(env);
    Muistiikkuna muu(env.app, QStringLiteral("muu"), loki);
    muu.show();
    // Removing the settings row makes the save fail during the close.
    env.db().execute(QStringLiteral("DELETE FROM Asetukset"));
    env.fakes.messages.answer(Answer::Ok);
    env.fakes.messages.expectOk(QStringLiteral("Asetusten tallennus epäonnistui.\r\nAsetusriviä ei löytynyt."));
    fixture::find<QAction>(f, QStringLiteral("mnuTiedostoLopeta"))->trigger();
    fixture::settle();
    QCOMPARE(env.fakes.messages.shown().size(), 2);
    QCOMPARE(env.fakes.messages.shown().at(1).icon, Icon::Warning);
    // Only the prefix is checked exactly, plus the presence of further detail after it, so the
    // wording of the reason can vary.
    QVERIFY(env.fakes.messages.shown().at(1).text.startsWith(QStringLiteral("Asetusten tallennus epäonnistui.\r\n")));
    QVERIFY(env.fakes.messages.shown().at(1).text.size() >
            QStringLiteral("Asetusten tallennus epäonnistui.\r\n").size());
    // The close still unloads the other windows and drops the connection after the warning.
    QCOMPARE(loki, QStringList{QStringLiteral("muu")});
    QVERIFY(!f.isLoaded());
    QVERIFY(!env.bas.goYhteys);
}

void TestFrmMain::quitAndCloseIgnoredWhileBusy()
{
    fixture::AppEnvironment env;
    auto& f = avaaPaaikkuna(env);
    env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = true;
    // All three ways of closing are tried while busy: the Lopeta button, the File menu item and
    // the window close.
    QTest::mouseClick(fixture::find<QPushButton>(f, QStringLiteral("cmdQuit")), Qt::LeftButton);
    fixture::find<QAction>(f, QStringLiteral("mnuTiedostoLopeta"))->trigger();
    f.widget()->close();
    fixture::settle();
    // No confirmation box appears, so each close path is ignored before any question is asked.
    QVERIFY(env.fakes.messages.shown().isEmpty());
    QVERIFY(f.isLoaded());
    QVERIFY(env.bas.goYhteys && env.bas.goYhteys->isOpen());
    env.app.lomake<frmOtteluLataus>().pbOtteluidenLukuKesken = false;
}

// The about box must open modeless, visible and parented to the main window.
void TestFrmMain::aboutBoxOpensNotModal()
{
    fixture::AppEnvironment env;
    auto& f = avaaPaaikkuna(env);
    fixture::find<QAction>(f, QStringLiteral("mnuOhjeTietoja"))->trigger();
    auto& t = env.app.lomake<frmTietoja>();
    QVERIFY(t.isLoaded());
    QVERIFY(t.widget()->isVisible());
    QCOMPARE(t.widget()->isModal(), false);
    QCOMPARE(t.widget()->parentWidget(), f.widget());
}

void TestFrmMain::bannerDrawnWithoutPicture()
{
    fixture::AppEnvironment env;
    auto& f = avaaPaaikkuna(env);
    auto* kuva = fixture::find<QLabel>(f, QStringLiteral("Image1"));
    // Without a picture file, the label has its own fixed geometry and a pixmap drawn to exactly
    // that size.
    QCOMPARE(kuva->geometry(), QRect(77, 8, 282, 91));
    const QPixmap p = kuva->pixmap();
    QCOMPARE(p.deviceIndependentSize().toSize(), kuva->size());
    // Painted through: the face behind the name is not the window's own background.
    const QImage img = p.toImage();
    // Sampled one eighth across and halfway down; the pixel is opaque and differs from the
    // palette's window colour, so something was painted there.
    QCOMPARE(img.pixelColor(img.width() / 8, img.height() / 2).alpha(), 255);
    QVERIFY(img.pixelColor(img.width() / 8, img.height() / 2) != kuva->palette().color(QPalette::Window));
}

void TestFrmMain::bannerPictureFromProgramFolder()
{
    fixture::AppEnvironment env;
    // A uniform fill keeps the centre pixel green even if the picture is scaled to the label's
    // size.
    QImage kuvatiedosto(423, 136, QImage::Format_RGB32);
    kuvatiedosto.fill(QColor(0, 128, 0));
    QVERIFY(QDir().mkpath(env.folder.path() + QStringLiteral("/kuvat")));
    // The file is written before the main window opens, so it is present when the banner is
    // loaded.
    QVERIFY(kuvatiedosto.save(env.folder.path() + QStringLiteral("/kuvat/banneri.png")));
    auto& f = avaaPaaikkuna(env);
    const QImage img = fixture::find<QLabel>(f, QStringLiteral("Image1"))->pixmap().toImage();
    QCOMPARE(img.pixelColor(img.width() / 2, img.height() / 2), QColor(0, 128, 0));
}

// Generates the test executable's main function for this test class.
TARVANTI_WINDOW_TEST_MAIN(TestFrmMain)
#include "tst_frmMain.moc"
