// Names from the data shown in captions read as typed: "A&B" is "A&B" on a team tab, a button, a
// toolbar button, a menu entry and in a window title, never "AB" with the B underlined, and no
// letter of a name becomes a mnemonic. What a caption shows is read as Qt reads it for the screen
// reader (the mnemonic marks taken out), and a window title as the window system gets it.
#include "support/UiFixture.h"

#include "leagues_teams/frmJoukkueTietojenMuutos.h"
#include "leagues_teams/frmLiigaYllapito.h"
#include "match_entry/frmLisaaOttelu.h"
#include "platform/ui/Captions.h"
#include "platform/ui/FittedButton.h"
#include "statistics/KaavioNakyma.h"
#include "statistics/frmJoukkueTilastot.h"
#include "statistics/frmTilastoVertailu.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

namespace {

// Checks that league and team names holding "&" or "[*]" reach the screen exactly as typed,
// wherever a form puts them into a caption or a window title. The helpers read what is actually
// shown rather than the widget's stored text. For buttons, tabs and menu entries that is the
// accessible name, which Qt gives with the mnemonic marks taken out. For windows it is the title
// on the native window handle. ui::captionOf, ui::nameOfCaption and ui::windowTitleOf are tested
// first on their own, then through the real forms, each built in a fresh fixture::AppEnvironment
// whose leagues and teams carry such names.
QString shownName(QObject* o)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// What the tab at `index` shows.
QString shownTab(QTabBar* t, int index)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(t);
    // Each tab is taken as the tab bar interface's child at the same index. A missing interface or
    // child yields a placeholder text, so the comparison fails with a readable value instead of a
    // null dereference.
    QAccessibleInterface* tab = i ? i->child(index) : nullptr;
    return tab ? tab->text(QAccessible::Name) : QStringLiteral("<no tab>");
}

// What the entry of `action` in `menu` shows.
QString shownEntry(QMenu* menu, QAction* action)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(menu);
    // When the menu has no interface, the loop does not run and the placeholder is returned.
    for (int k = 0; i && k < i->childCount(); ++k)
        if (i->child(k)->object() == action)
            return i->child(k)->text(QAccessible::Name);
    return QStringLiteral("<no entry>");
}

// The title the window system shows.
QString shownTitle(QWidget* w)
{
    // A widget that was never shown has no window handle yet, so every caller shows the window
    // before reading its title.
    return w && w->windowHandle() ? w->windowHandle()->title() : QStringLiteral("<no window>");
}

// Finds the action by object name, then asks each toolbar for the widget it made for that action.
// When none is found, the test failure is recorded and nullptr is returned.
QToolButton* toolButton(Lomake& f, const char* action)
{
    auto* a = f.widget()->findChild<QAction*>(QLatin1String(action));
    for (auto* tbr : f.widget()->findChildren<QToolBar*>())
        if (auto* b = qobject_cast<QToolButton*>(tbr->widgetForAction(a)))
            return b;
    QTest::qFail(qPrintable(QStringLiteral("no tool button for %1").arg(QLatin1String(action))), __FILE__, __LINE__);
    return nullptr;
}

bool hasMnemonic(const QString& caption)
{
    // A single "&" before a character gives that character as the mnemonic, while a doubled "&&"
    // gives none. For example, "A&B" yields Alt+B and "A&&B" yields an empty sequence.
    return !QKeySequence::mnemonic(caption).isEmpty();
}

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT
private slots:
    // Runs after every test function, so each test starts without leftovers from the previous one.
    void cleanup() { fixture::settle(); }
    void helpers_data();
    void helpers();
    void windowTitleHelper_data();
    void windowTitleHelper();
    void fittedButtonPaintsTheAmpersand();
    void teamStatisticsTabsAndTitle_data();
    void teamStatisticsTabsAndTitle();
    void teamWindowCaptions();
    void leagueWindowCaptions();
    void comparisonLegend();
    void linkMenuEntries();
};

void TestCaptions::helpers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << QStringLiteral("Kärpät") << QStringLiteral("Kärpät");
    // Every "&" is doubled: one becomes two, and the two in the next row become four.
    QTest::newRow("one") << QStringLiteral("A&B") << QStringLiteral("A&&B");
    QTest::newRow("two together") << QStringLiteral("A&&B") << QStringLiteral("A&&&&B");
    QTest::newRow("at the ends") << QStringLiteral("&A&") << QStringLiteral("&&A&&");
    QTest::newRow("before a blank") << QStringLiteral("Pallo & Maila") << QStringLiteral("Pallo && Maila");
}

void TestCaptions::helpers()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QCOMPARE(ui::captionOf(name), caption);
    // The round trip must give back the exact name, including ampersands at either end.
    QCOMPARE(ui::nameOfCaption(caption), name);
    QCOMPARE(hasMnemonic(caption), false);
    // A button with the caption shows the name.
    QPushButton b(caption);
    QCOMPARE(shownName(&b), name);
}

void TestCaptions::windowTitleHelper_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << QStringLiteral("Tietojen muutos (Ilves)");
    QTest::newRow("mark") << QStringLiteral("Tietojen muutos ([*])");
    // Several "[*]" marks, one of them away from the end, must all survive as literal text.
    QTest::newRow("two marks") << QStringLiteral("[*][*] liiga [*]");
    QTest::newRow("ampersand") << QStringLiteral("Joukkueen tilastot  (A&B)");
}

void TestCaptions::windowTitleHelper()
{
    QFETCH(QString, title);
    QWidget w;
    w.setWindowTitle(ui::windowTitleOf(title));
    w.show();
    QCOMPARE(shownTitle(&w), title);
    // Marked modified, it still shows the title as typed.
    w.setWindowModified(true);
    QCOMPARE(shownTitle(&w), title);
}

void TestCaptions::fittedButtonPaintsTheAmpersand()
{
    const QString caption = QStringLiteral("Siirry A&B:n kotisivulle");
    FittedButton fitted;
    fitted.resize(400, 25);
    fitted.setCaption(caption);
    QCOMPARE(fitted.toolTip(), caption);
    QCOMPARE(fitted.shownText(), caption);
    QCOMPARE(hasMnemonic(fitted.text()), false);
    QCOMPARE(shownName(&fitted), caption);
    // Reference buttons with the same width: one with the caption already escaped, and one that
    // would underline the B and drop the "&".
    QPushButton plain(QStringLiteral("Siirry A&&B:n kotisivulle"));
    plain.resize(400, 25);
    QPushButton mnemonic(caption);
    mnemonic.resize(400, 25);
    const QImage face = fitted.grab().toImage();
    // The fitted face must match the escaped button pixel for pixel and differ from the mnemonic
    // one.
    QCOMPARE(face, plain.grab().toImage());
    QVERIFY(face != mnemonic.grab().toImage());

    // Cut to a narrow face, the start is shown as typed too.
    fitted.resize(fitted.fontMetrics().horizontalAdvance(QStringLiteral("Siirry A&B…")) + 40, 25);
    QVERIFY2(fitted.shownText().startsWith(QStringLiteral("Siirry A&B")), qPrintable(fitted.shownText()));
    QVERIFY2(fitted.shownText().endsWith(QStringLiteral("…")), qPrintable(fitted.shownText()));
}

void TestCaptions::teamStatisticsTabsAndTitle_data()
{
    QTest::addColumn<QString>("league");
    QTest::addColumn<QString>("team");
    QTest::newRow("ampersand") << QStringLiteral("A&B-liiga") << QStringLiteral("A&B");
    QTest::newRow("ampersand before a blank") << QStringLiteral("SM-liiga") << QStringLiteral("Pallo & Maila");
    // League and team names here hold a "[*]" that must not act as the window-modified
    // placeholder.
    QTest::newRow("modified mark") << QStringLiteral("Liiga [*]") << QStringLiteral("[*] & Co");
}

void TestCaptions::teamStatisticsTabsAndTitle()
{
    QFETCH(QString, league);
    QFETCH(QString, team);
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(league);
    env.addTeam(l, team);
    env.addTeam(l, QStringLiteral("Öljy"));
    env.bas.gsOletusliiga = league;
    env.app.SiirryNakymaan(3, nullptr);
    auto& f = env.app.lomake<frmJoukkueTilastot>();
    QVERIFY(f.isLoaded());
    auto* tabs = fixture::find<QTabBar>(f, QStringLiteral("tbs_Joukkue"));
    QCOMPARE(tabs->count(), 2);
    // The tab order is not fixed, so the team under test is whichever tab is not "Öljy".
    const int i = tabs->tabText(0).contains(QLatin1String("Öljy")) ? 1 : 0;
    QCOMPARE(shownTab(tabs, i), team);
    QCOMPARE(hasMnemonic(tabs->tabText(i)), false);
    QCOMPARE(shownTitle(f.widget()), QStringLiteral("Joukkueen tilastot  (") + league + QStringLiteral(")"));

    // The tab of the name is the team itself: its statistics show, with no "removed" box.
    tabs->setCurrentIndex(1 - i);
    tabs->setCurrentIndex(i);
    QCOMPARE(f.piJoukkue_Id, env.bas.HaeJoukkueId(team, l));
    QVERIFY(f.piJoukkue_Id != 0);
    QStringList headings;
    for (auto* label : f.widget()->findChildren<QLabel*>())
        headings << label->text();
    QVERIFY2(headings.contains(team + QStringLiteral(" (kotona)")), qPrintable(headings.join(QLatin1Char('|'))));
    // No message box may have appeared, which is the "removed" box that a failed name lookup would
    // bring.
    QCOMPARE(env.fakes.messages.shown().size(), 0);
    f.close();
}

void TestCaptions::teamWindowCaptions()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 ab = env.addTeam(l, QStringLiteral("A&B"));
    env.addTeam(l, QStringLiteral("C&D"));
    // Gives the team a web address for the form's go-to-home-page button.
    env.db().execute(QStringLiteral("UPDATE Joukkueet SET www = 'www.ab.example' WHERE Joukkue_Id = ?"), {ab});
    AvaaJoukkueenMuutos(env.app, ab, l);
    auto* f = env.app.lomakkeet<frmJoukkueTietojenMuutos>().last();
    QCOMPARE(shownTitle(f->widget()), QStringLiteral("Tietojen muutos (A&B)"));
    auto* siirry = fixture::find<FittedButton>(*f, QStringLiteral("cmdSiirry"));
    QCOMPARE(shownName(siirry), QStringLiteral("Siirry A&B:n kotisivulle"));
    QCOMPARE(siirry->toolTip(), QStringLiteral("Siirry A&B:n kotisivulle"));
    QCOMPARE(hasMnemonic(siirry->text()), false);
    // The next team's button: its caption keeps the blanks that pad it, its name goes without.
    QToolButton* seuraava = toolButton(*f, "tbr_5");
    QCOMPARE(seuraava->text(), QStringLiteral("C&&D       "));
    QCOMPARE(shownName(seuraava), QStringLiteral("C&D"));
    QCOMPARE(hasMnemonic(seuraava->text()), false);
    QCOMPARE(seuraava->toolTip(), QStringLiteral("Avaa seuraavan joukkueen (C&D) tiedot"));
    // A change marks the title; the name still shows whole.
    auto* kaupunki = fixture::find<QLineEdit>(*f, QStringLiteral("textbox_1"));
    // Typing into a field makes the title carry the modified star, while the "&" in the name stays
    // whole.
    QTest::keyClick(kaupunki, Qt::Key_X);
    QCOMPARE(shownTitle(f->widget()), QStringLiteral("*Tietojen muutos (A&B)"));
    // Answers No to the unsaved-changes question that closing the form asks, so the close goes on
    // without saving.
    env.fakes.messages.answer(
        platform::Answer::No,
        QStringLiteral("Et ole tallettanut tekemiäsi muutoksia!\r\nHaluatko tallettaa muutokset"));
    f->close();
}

void TestCaptions::leagueWindowCaptions()
{
    fixture::AppEnvironment env;
    const qint16 ab = env.addLeague(QStringLiteral("A&B"));
    env.addLeague(QStringLiteral("C&D-liiga"));
    auto& f = env.app.lomake<frmLiigaYllapito>();
    // The league is set before showing, so the title and the next-league button are built for
    // "A&B".
    f.asetaPiLiiga_Id(ab);
    f.show();
    QCOMPARE(shownTitle(f.widget()), QStringLiteral("Tietojen muutos (A&B)"));
    QToolButton* seuraava = toolButton(f, "tbr_5");
    QCOMPARE(shownName(seuraava), QStringLiteral("C&D-liiga"));
    QCOMPARE(hasMnemonic(seuraava->text()), false);
    f.close();
}

void TestCaptions::comparisonLegend()
{
    fixture::AppEnvironment env;
    const qint16 l = env.addLeague(QStringLiteral("A&B-liiga"));
    env.addTeam(l, QStringLiteral("A&B"));
    env.addTeam(l, QStringLiteral("Pallo & Maila"));
    auto& f = env.app.lomake<frmTilastoVertailu>();
    f.piLiiga_Id = l;
    f.show();
    QStringList names;
    for (const auto& e : fixture::find<KaavioNakyma>(f, QStringLiteral("msc1"))->selite())
        names << e.nimi;
    // Sorted because the order of the legend entries is not under test.
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("A&B"), QStringLiteral("Pallo & Maila")}));
    f.close();
}

void TestCaptions::linkMenuEntries()
{
    fixture::AppEnvironment env;
    env.addLeague(QStringLiteral("SM-liiga"));
    env.db().execute(
        QStringLiteral("UPDATE Linkit SET Linkki = 'https://tulokset.example/?sarja=1&kausi=2' WHERE Linkki_Id = 1"));
    auto& f = env.app.lomake<frmLisaaOttelu>();
    f.show();
    auto* menu = fixture::find<QMenu>(f, QStringLiteral("mnuHaeTuloksia"));
    QAction* a = f.widget()->findChild<QAction*>(QStringLiteral("mnuHaeTuloksiaLinkki1"));
    QVERIFY(a->isVisible());
    QCOMPARE(shownEntry(menu, a), QStringLiteral("1.)  https://tulokset.example/?sarja=1&kausi=2"));
    QCOMPARE(hasMnemonic(a->text()), false);
    f.close();
}

TARVANTI_WINDOW_TEST_MAIN(TestCaptions)
#include "tst_captions.moc"
