// What assistive tools read of a window's controls, on small windows built to keep or break the
// rules: no two shown controls that take the focus, grids, lists or spin boxes go by one name,
// none of them goes by no name, and none a tool reads as shown lies out of the window's view; and
// the window kit's naming of a control by its label, or by a name of its own.
#include "support/AccessibleNames.h"
#include "support/FormRows.h"
#include "support/UiFixture.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/Ohjaimet.h"
#include "platform/ui/Selitteet.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolBar>

#include <functional>
#include <memory>

namespace {

// Builds the case's controls in the window.
using Build = std::function<void(QWidget* window)>;

QGroupBox* frame(QWidget* window)
{
    auto* f = new QGroupBox(QStringLiteral("Uuden ottelun lisäys"), window);
    f->setObjectName(QStringLiteral("fraKoe"));
    f->setGeometry(0, 0, 400, 300);
    return f;
}

using formrows::control;
using formrows::label;

// A spinner with its box, as the settings window has them.
UpDownBox* spinner(QWidget* parent, const char* name, const char* box, int row)
{
    auto* u = new UpDownBox(parent);
    u->setObjectName(QLatin1String(name));
    u->buddy()->setObjectName(QLatin1String(box));
    u->setGeometry(150, 20 + 30 * row, 72, 28);
    return u;
}

// A drop-down list of one league, chosen.
QComboBox* picker(QWidget* parent, const char* name, int row)
{
    auto* c = control<QComboBox>(parent, name, row);
    c->addItem(QStringLiteral("Liiga"));
    c->setCurrentIndex(0);
    return c;
}

// The case's window, built and shown.
std::unique_ptr<QWidget> shown(const Build& build)
{
    auto ikkuna = std::make_unique<QWidget>();
    ikkuna->setObjectName(QStringLiteral("frmKoe"));
    ikkuna->resize(400, 300);
    build(ikkuna.get());
    ikkuna->show();
    fixture::settle();
    return ikkuna;
}

} // namespace

Q_DECLARE_METATYPE(Build)

class TestAccessibleNames : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sameNames_data();
    void sameNames();
    void names_data();
    void names();
    void unnamed_data();
    void unnamed();
    void outOfView_data();
    void outOfView();
    void gridFaults_data();
    void gridFaults();
    void dateBoxMonthViewNamedByItsLabel();
};

// Qt's own words in the program's language, as the program has them.
void TestAccessibleNames::initTestCase()
{
    QVERIFY(static_cast<Sovelluskehys*>(QCoreApplication::instance())->suomennaQtnTekstit());
}

void TestAccessibleNames::sameNames_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("faults");

    QTest::newRow("boxes of a frame, no labels tied") << Build([](QWidget* w) {
        QGroupBox* f = frame(w);
        label(f, "lblAika", QStringLiteral("Pvm.:"), 0);
        control<QLineEdit>(f, "txtAika", 0);
        label(f, "lblKommentit", QStringLiteral("Kommentteja pelistä:"), 1);
        control<QLineEdit>(f, "txtKommentti", 1);
    }) << QStringList{QStringLiteral("frmKoe: \"Uuden ottelun lisäys\" names txtAika, txtKommentti")};
    QTest::newRow("boxes of a frame, each named by its label") << Build([](QWidget* w) {
        QGroupBox* f = frame(w);
        ikkunaosat::nimeaa(label(f, "lblAika", QStringLiteral("Pvm.:"), 0), control<QLineEdit>(f, "txtAika", 0));
        ikkunaosat::nimeaa(label(f, "lblKommentit", QStringLiteral("Kommentteja pelistä:"), 1),
                           control<QLineEdit>(f, "txtKommentti", 1));
    }) << QStringList();
    QTest::newRow("two boxes with no name") << Build([](QWidget* w) {
        control<QLineEdit>(w, "txtVanha", 0);
        control<QLineEdit>(w, "txtUusi", 1);
    }) << QStringList{QStringLiteral("frmKoe: \"\" names txtVanha, txtUusi")};
    QTest::newRow("one box with no name")
        << Build([](QWidget* w) { control<QLineEdit>(w, "txtVanha", 0); }) << QStringList();
    // Drop-down lists show their choice where the name would be; a tool reads their labels.
    QTest::newRow("two lists of one choice") << Build([](QWidget* w) {
        picker(w, "cboKotiLiiga", 0);
        picker(w, "cboVierasLiiga", 1);
    }) << QStringList{QStringLiteral("frmKoe: \"Liiga\" names cboKotiLiiga, cboVierasLiiga")};
    QTest::newRow("two lists of one choice, each named by its label") << Build([](QWidget* w) {
        ikkunaosat::nimeaa(label(w, "lblKotiLiiga", QStringLiteral("Kotiliiga:"), 0), picker(w, "cboKotiLiiga", 0));
        ikkunaosat::nimeaa(label(w, "lblVierasLiiga", QStringLiteral("Vierasliiga:"), 1),
                           picker(w, "cboVierasLiiga", 1));
    }) << QStringList();
    QTest::newRow("a box and a button of one caption") << Build([](QWidget* w) {
        ikkunaosat::nimeaa(label(w, "lblLisaa", QStringLiteral("Lisää ottelu"), 0), control<QLineEdit>(w, "txtKoe", 0));
        control<QPushButton>(w, "cmdLisaa", 1)->setText(QStringLiteral("Lisää ottelu"));
    }) << QStringList{QStringLiteral("frmKoe: \"Lisää ottelu\" names txtKoe, cmdLisaa")};
    QTest::newRow("hidden and unfocusable controls") << Build([](QWidget* w) {
        control<QLineEdit>(w, "txtNakyva", 0);
        control<QLineEdit>(w, "txtPiilossa", 1)->hide();
        control<QLineEdit>(w, "txtEiKohdistu", 2)->setFocusPolicy(Qt::NoFocus);
    }) << QStringList();
    // A spinner is one control: with only its box tied to the label, it goes by the frame's caption.
    QTest::newRow("spinners of a frame, only their boxes tied to the labels") << Build([](QWidget* w) {
        QGroupBox* f = frame(w);
        QLabel* voitto = label(f, "lblVoitto", QStringLiteral("Voitto:"), 0);
        QLabel* tasapeli = label(f, "lblTasapeli", QStringLiteral("Tasapeli:"), 1);
        voitto->setBuddy(spinner(f, "updVoitto", "txtVoitto", 0)->buddy());
        tasapeli->setBuddy(spinner(f, "updTasapeli", "txtTasapeli", 1)->buddy());
    }) << QStringList{QStringLiteral("frmKoe: \"Uuden ottelun lisäys\" names updVoitto, updTasapeli")};
    QTest::newRow("spinners of a frame, each named by its label") << Build([](QWidget* w) {
        QGroupBox* f = frame(w);
        ikkunaosat::nimeaa(label(f, "lblVoitto", QStringLiteral("Voitto:"), 0),
                           spinner(f, "updVoitto", "txtVoitto", 0));
        ikkunaosat::nimeaa(label(f, "lblTasapeli", QStringLiteral("Tasapeli:"), 1),
                           spinner(f, "updTasapeli", "txtTasapeli", 1));
    }) << QStringList();
    QTest::newRow("two lists that take no focus, no names") << Build([](QWidget* w) {
        control<QListWidget>(w, "lstKoti", 0)->setFocusPolicy(Qt::NoFocus);
        control<QListWidget>(w, "lstVieras", 2)->setFocusPolicy(Qt::NoFocus);
    }) << QStringList{QStringLiteral("frmKoe: \"\" names lstKoti, lstVieras")};
    // A tab strip goes by the tab it shows, the page's title, which the page's grid may share.
    QTest::newRow("a grid named as the tab it stands under") << Build([](QWidget* w) {
        auto* tbs = control<QTabBar>(w, "tbs", 0);
        tbs->addTab(QStringLiteral("Sarjataulukko"));
        tbs->addTab(QStringLiteral("Sarjataulukko (koti)"));
        ikkunaosat::annaNimi(control<QTableWidget>(w, "Sarjataulu", 1), QStringLiteral("Sarjataulukko"));
    }) << QStringList();
}

void TestAccessibleNames::sameNames()
{
    QFETCH(Build, build);
    QFETCH(QStringList, faults);
    QCOMPARE(accessible::sameNames(shown(build).get()), faults);
}

void TestAccessibleNames::names_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("a box named by its label") << Build([](QWidget* w) {
        ikkunaosat::nimeaa(label(w, "lblUusi", QStringLiteral("Joukkueen uusi nimi:"), 0),
                           control<QLineEdit>(w, "txtUusi", 0));
    }) << QStringList{QStringLiteral("txtUusi: Joukkueen uusi nimi:")};
    QTest::newRow("a list named by its label") << Build([](QWidget* w) {
        ikkunaosat::nimeaa(label(w, "lblJoukkueet", QStringLiteral("Joukkueet:"), 0),
                           control<QListWidget>(w, "lstJoukkueet", 0));
    }) << QStringList{QStringLiteral("lstJoukkueet: Joukkueet:")};
    QTest::newRow("a comment box named by its label") << Build([](QWidget* w) {
        ikkunaosat::nimeaa(label(w, "lblLisatieto", QStringLiteral("Lisätietoja:"), 0),
                           control<QPlainTextEdit>(w, "txtLisatietoja", 0));
    }) << QStringList{QStringLiteral("txtLisatietoja: Lisätietoja:")};
    QTest::newRow("by object names") << Build([](QWidget* w) {
        label(w, "lblAika", QStringLiteral("Pvm.:"), 0);
        control<QLineEdit>(w, "txtAika", 0);
        ikkunaosat::nimeaa(w, {{"lblAika", "txtAika"}});
    }) << QStringList{QStringLiteral("txtAika: Pvm.:")};
    QTest::newRow("a box no label names") << Build([](QWidget* w) {
        ikkunaosat::annaNimi(control<QLineEdit>(w, "txtTulos_0", 0), QStringLiteral("Koti"));
    }) << QStringList{QStringLiteral("txtTulos_0: Koti")};
    // The spinner takes the focus itself, by its label; its box and arrows take none.
    QTest::newRow("a spinner named by its label") << Build([](QWidget* w) {
        auto* u = new UpDownBox(w);
        u->setObjectName(QStringLiteral("updVoitto"));
        u->setGeometry(150, 20, 72, 30);
        ikkunaosat::nimeaa(label(w, "lblVoitto", QStringLiteral("Voitto:"), 0), u);
    }) << QStringList{QStringLiteral("updVoitto: Voitto:")};
}

void TestAccessibleNames::names()
{
    QFETCH(Build, build);
    QFETCH(QStringList, names);
    QCOMPARE(accessible::focusableNames(shown(build).get()), names);
}

void TestAccessibleNames::unnamed_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("faults");

    QTest::newRow("a box with no name") << Build([](QWidget* w) { control<QLineEdit>(w, "txtVanha", 0); })
                                        << QStringList{QStringLiteral("frmKoe: txtVanha has no name")};
    QTest::newRow("a box named by its label") << Build([](QWidget* w) {
        ikkunaosat::nimeaa(label(w, "lblVanha", QStringLiteral("Vanha nimi:"), 0),
                           control<QLineEdit>(w, "txtVanha", 0));
    }) << QStringList();
    // Qt names a box of a frame by the frame's caption, but a grid or a list by nothing but its own
    // name, whether it takes the focus or not.
    QTest::newRow("a grid of a frame, not named")
        << Build([](QWidget* w) { control<QTableWidget>(frame(w), "Taulu", 0); })
        << QStringList{QStringLiteral("frmKoe: Taulu has no name")};
    QTest::newRow("a grid named by its frame's caption") << Build([](QWidget* w) {
        QGroupBox* f = frame(w);
        ikkunaosat::annaNimi(control<QTableWidget>(f, "Taulu", 0), f->title());
    }) << QStringList();
    QTest::newRow("a list that takes no focus, not named")
        << Build([](QWidget* w) { control<QListWidget>(w, "lst6viim", 0)->setFocusPolicy(Qt::NoFocus); })
        << QStringList{QStringLiteral("frmKoe: lst6viim has no name")};
    QTest::newRow("a list named by its label") << Build([](QWidget* w) {
        ikkunaosat::nimeaa(label(w, "lblJoukkueet", QStringLiteral("Joukkueet:"), 0),
                           control<QListWidget>(w, "lstJoukkueet", 0));
    }) << QStringList();
    // A spinner of a frame goes by the frame's caption; its box by nothing. Its arrows are parts of
    // it that a tool does not meet.
    QTest::newRow("a spinner of a frame, its label not tied") << Build([](QWidget* w) {
        QGroupBox* f = frame(w);
        label(f, "lblVoitto", QStringLiteral("Voitto:"), 0);
        spinner(f, "updVoitto", "txtVoitto", 0);
    }) << QStringList{QStringLiteral("frmKoe: txtVoitto has no name")};
    QTest::newRow("a spinner of a frame named by its label") << Build([](QWidget* w) {
        QGroupBox* f = frame(w);
        ikkunaosat::nimeaa(label(f, "lblVoitto", QStringLiteral("Voitto:"), 0),
                           spinner(f, "updVoitto", "txtVoitto", 0));
    }) << QStringList();
    QTest::newRow("a spinner no label names, named") << Build([](QWidget* w) {
        ikkunaosat::annaNimi(spinner(w, "updOttlkm", "txtOttlkm", 0), QStringLiteral("Ottelut"));
    }) << QStringList();
    // Qt keeps a spin box's text field out of the tree and names it by the box it is in.
    QTest::newRow("a date box whose label is only its buddy") << Build([](QWidget* w) {
        label(w, "lblAika", QStringLiteral("Pvm.:"), 0)->setBuddy(control<QDateTimeEdit>(w, "dtAika", 0));
    }) << QStringList{QStringLiteral("frmKoe: qt_spinbox_lineedit has no name")};
    QTest::newRow("a date box named by its label") << Build([](QWidget* w) {
        ikkunaosat::nimeaa(label(w, "lblAika", QStringLiteral("Pvm.:"), 0), control<QDateTimeEdit>(w, "dtAika", 0));
    }) << QStringList();
    // A month view hands its focus to its days, which go by its name. Its arrows take no focus
    // and show a picture only.
    QTest::newRow("a month view with no name")
        << Build([](QWidget* w) { control<QCalendarWidget>(w, "mtvMuutaPvm", 0)->setGeometry(10, 10, 300, 250); })
        << QStringList{QStringLiteral("frmKoe: qt_calendar_prevmonth has no name"),
                       QStringLiteral("frmKoe: qt_calendar_nextmonth has no name"),
                       QStringLiteral("frmKoe: qt_calendar_yearedit has no name"),
                       QStringLiteral("frmKoe: qt_spinbox_lineedit has no name"),
                       QStringLiteral("frmKoe: qt_calendar_calendarview has no name")};
    QTest::newRow("a month view named") << Build([](QWidget* w) {
        auto* m = control<QCalendarWidget>(w, "mtvMuutaPvm", 0);
        m->setGeometry(10, 10, 300, 250);
        ikkunaosat::annaNimi(m, QStringLiteral("Ottelu lisätty / pelattu:"));
    }) << QStringList();
    // A tool window the window shows over itself is read as a part of it, and so is its own name;
    // hidden, it may show later.
    const auto kuukausiIkkuna = [](QWidget* w) {
        auto* ikkuna = new QFrame(w, Qt::Tool | Qt::FramelessWindowHint);
        ikkuna->setObjectName(QStringLiteral("mtvMuutaPvm_ikkuna"));
        auto* m = control<QCalendarWidget>(ikkuna, "mtvMuutaPvm", 0);
        m->setGeometry(0, 0, 300, 250);
        ikkuna->resize(300, 250);
        return m;
    };
    const QStringList kuukausiIkkunanViat{QStringLiteral("frmKoe: mtvMuutaPvm_ikkuna has no name"),
                                          QStringLiteral("frmKoe: qt_calendar_prevmonth has no name"),
                                          QStringLiteral("frmKoe: qt_calendar_nextmonth has no name"),
                                          QStringLiteral("frmKoe: qt_calendar_yearedit has no name"),
                                          QStringLiteral("frmKoe: qt_spinbox_lineedit has no name"),
                                          QStringLiteral("frmKoe: qt_calendar_calendarview has no name")};
    QTest::newRow("a month view in a tool window over the window")
        << Build([kuukausiIkkuna](QWidget* w) { kuukausiIkkuna(w)->window()->show(); }) << kuukausiIkkunanViat;
    QTest::newRow("a month view in a hidden tool window")
        << Build([kuukausiIkkuna](QWidget* w) { kuukausiIkkuna(w); }) << kuukausiIkkunanViat;
    QTest::newRow("a month view in a hidden tool window, both named") << Build([kuukausiIkkuna](QWidget* w) {
        QCalendarWidget* m = kuukausiIkkuna(w);
        ikkunaosat::annaNimi(m, QStringLiteral("Ottelu lisätty / pelattu:"));
        ikkunaosat::annaNimi(m->window(), QStringLiteral("Ottelu lisätty / pelattu:"));
    }) << QStringList();
    // A tool finds a hidden control in the tree as well, and it may show later.
    QTest::newRow("hidden controls") << Build([](QWidget* w) {
        control<QLineEdit>(w, "txtPiilossa", 0)->hide();
        control<QTableWidget>(w, "Taulu", 1)->hide();
        spinner(w, "updPiilossa", "txtPiilo", 2)->hide();
    })
                                     << QStringList{QStringLiteral("frmKoe: txtPiilossa has no name"),
                                                    QStringLiteral("frmKoe: Taulu has no name"),
                                                    QStringLiteral("frmKoe: updPiilossa has no name"),
                                                    QStringLiteral("frmKoe: txtPiilo has no name")};
    QTest::newRow("hidden controls, named") << Build([](QWidget* w) {
        auto* t = control<QLineEdit>(w, "txtPiilossa", 0);
        ikkunaosat::annaNimi(t, QStringLiteral("Koti"));
        t->hide();
        auto* g = control<QTableWidget>(w, "Taulu", 1);
        ikkunaosat::annaNimi(g, QStringLiteral("Ottelut"));
        g->hide();
    }) << QStringList();
    // The list a drop-down list opens is hidden while it is closed.
    QTest::newRow("a drop-down list named by its label") << Build([](QWidget* w) {
        ikkunaosat::nimeaa(label(w, "lblKotiLiiga", QStringLiteral("Koti liiga:"), 0), picker(w, "cboKotiLiiga", 0));
    }) << QStringList();
    QTest::newRow("a drop-down list, its label not tied") << Build([](QWidget* w) {
        label(w, "lblKotiLiiga", QStringLiteral("Koti liiga:"), 0);
        picker(w, "cboKotiLiiga", 0);
    }) << QStringList{QStringLiteral("frmKoe: QComboBoxListView in QComboBoxPrivateContainer has no name")};
    // The button for the buttons that do not fit is hidden and disabled while they all fit.
    QTest::newRow("a toolbar whose buttons fit") << Build([](QWidget* w) {
        auto* tbr = ikkunaosat::luoTyokalurivi(w, QRect(0, 0, 400, 40));
        tbr->addAction(QStringLiteral("Sulje          "));
    }) << QStringList();
    // Qt reads a toolbar by its title alone: a main window's toolbar titled by its object name
    // reads out that name.
    QTest::newRow("a toolbar with no title") << Build([](QWidget* w) {
        auto* tbr = new QToolBar(w);
        tbr->setObjectName(QStringLiteral("tbr"));
        tbr->setGeometry(0, 0, 400, 40);
    }) << QStringList{QStringLiteral("frmKoe: tbr has no name")};
    QTest::newRow("a toolbar titled by its object name") << Build([](QWidget* w) {
        auto* tbr = new QToolBar(QStringLiteral("tbr"), w);
        tbr->setObjectName(QStringLiteral("tbr"));
        tbr->setGeometry(0, 0, 400, 40);
    }) << QStringList{QStringLiteral("frmKoe: tbr goes by its object name")};
    QTest::newRow("a toolbar named by what it is") << Build([](QWidget* w) {
        auto* tbr = new QToolBar(QStringLiteral("tbr"), w);
        tbr->setObjectName(QStringLiteral("tbr"));
        tbr->setGeometry(0, 0, 400, 40);
        ikkunaosat::nimeaTyokalurivi(tbr);
    }) << QStringList();
    // A menu's items are in the tree while the menu is closed, and a hidden one too.
    const auto valikko = [](QWidget* w) {
        auto* mb = new QMenuBar(w);
        mb->setGeometry(0, 0, 400, 25);
        QMenu* m = ikkunaosat::lisaaValikko(mb, "mnuHaeTuloksia", "&Hae tuloksia");
        QAction* a = m->addAction(QString());
        a->setObjectName(QStringLiteral("mnuHaeTuloksiaLinkki1"));
        a->setVisible(false);
        m->addSeparator();
        m->addAction(QString());
        return a;
    };
    QTest::newRow("a closed menu's items with no caption")
        << Build([valikko](QWidget* w) { valikko(w); })
        << QStringList{QStringLiteral("frmKoe: mnuHaeTuloksiaLinkki1 has no name"),
                       QStringLiteral("frmKoe: item 3 of mnuHaeTuloksia has no name")};
    QTest::newRow("a closed menu's hidden item with a caption") << Build([valikko](QWidget* w) {
        valikko(w)->setText(QStringLiteral("1.)  "));
        w->findChild<QMenu*>()->actions().last()->setText(QStringLiteral("&Sulje"));
    }) << QStringList();
    // A frame that holds nothing is met alone; one around controls is where they stand, and a line
    // is no frame.
    QTest::newRow("an empty panel") << Build([](QWidget* w) {
        auto* f = new QFrame(w);
        f->setObjectName(QStringLiteral("tbs_pohja"));
        f->setFrameShape(QFrame::StyledPanel);
        f->setGeometry(0, 0, 400, 200);
    }) << QStringList{QStringLiteral("frmKoe: tbs_pohja has no name")};
    QTest::newRow("an empty group box") << Build([](QWidget* w) {
        auto* f = new QGroupBox(w);
        f->setObjectName(QStringLiteral("fraTyhja"));
        f->setGeometry(0, 0, 400, 200);
    }) << QStringList{QStringLiteral("frmKoe: fraTyhja has no name")};
    QTest::newRow("an empty panel, named") << Build([](QWidget* w) {
        auto* f = new QFrame(w);
        f->setObjectName(QStringLiteral("tbs_pohja"));
        f->setFrameShape(QFrame::StyledPanel);
        f->setGeometry(0, 0, 400, 200);
        ikkunaosat::annaNimi(f, QStringLiteral("Sarjataulukko (koti)"));
    }) << QStringList();
    QTest::newRow("a group box with no caption around a box, and a line") << Build([](QWidget* w) {
        auto* f = new QGroupBox(w);
        f->setObjectName(QStringLiteral("fraTiedot"));
        f->setGeometry(0, 0, 400, 200);
        ikkunaosat::nimeaa(label(f, "lblNimi", QStringLiteral("Nimi:"), 0), control<QLineEdit>(f, "txtNimi", 0));
        auto* viiva = new QFrame(w);
        viiva->setObjectName(QStringLiteral("Line1"));
        viiva->setFrameShape(QFrame::HLine);
        viiva->setGeometry(0, 220, 400, 2);
    }) << QStringList();
}

void TestAccessibleNames::unnamed()
{
    QFETCH(Build, build);
    QFETCH(QStringList, faults);
    QCOMPARE(accessible::unnamed(shown(build).get()), faults);
}

void TestAccessibleNames::outOfView_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("faults");

    // The number pad's lower keys below the edge of its low frame.
    const auto key = [](QWidget* parent, const char* name, int top) {
        auto* b = new QPushButton(QStringLiteral("11"), parent);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(20, top, 40, 30);
        return b;
    };
    QTest::newRow("a key below its frame's edge")
        << Build([key](QWidget* w) {
               auto* f = frame(w);
               f->resize(200, 100);
               key(f, "cmdNumero_10", 40);
               key(f, "cmdNumero_11", 120)->setEnabled(false);
           })
        << QStringList{
               QStringLiteral("frmKoe: cmdNumero_11 lies out of the window's view, yet a tool reads it as shown")};
    QTest::newRow("a key cut by its frame's edge") << Build([key](QWidget* w) {
        auto* f = frame(w);
        f->resize(200, 100);
        key(f, "cmdNumero_11", 85);
    }) << QStringList();
    QTest::newRow("a key below its frame's edge, hidden") << Build([key](QWidget* w) {
        auto* f = frame(w);
        f->resize(200, 100);
        key(f, "cmdNumero_11", 120)->hide();
    }) << QStringList();
    QTest::newRow("a box past the window's edge")
        << Build([](QWidget* w) { control<QLineEdit>(w, "txtUlkona", 0)->move(500, 20); })
        << QStringList{QStringLiteral("frmKoe: txtUlkona lies out of the window's view, yet a tool reads it as shown")};
}

void TestAccessibleNames::outOfView()
{
    QFETCH(Build, build);
    QFETCH(QStringList, faults);
    QCOMPARE(accessible::outOfView(shown(build).get()), faults);
}

void TestAccessibleNames::gridFaults_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("faults");

    // A grid as the standings fill it: the places, the team's identifier in a column of no width,
    // a heading padded with blanks, four teams and the row a dividing line keeps below them.
    const auto taulukko = [](QWidget* w, int joukkueet) {
        auto* g = new FlexGrid(w);
        g->setObjectName(QStringLiteral("Sarjataulu"));
        g->setGeometry(10, 10, 380, 200);
        g->setRows(joukkueet + 2);
        g->setCols(5);
        const QStringList otsikot{QString(), QString(), QStringLiteral("Joukkue"), QStringLiteral(" Pisteet "),
                                  QString()};
        const QList<int> leveydet{400, 0, 1600, 1200, 1000};
        for (int c = 0; c < 5; ++c) {
            g->setTextMatrix(0, c, otsikot[c]);
            g->setColWidthTwips(c, leveydet[c]);
        }
        for (int r = 1; r <= joukkueet; ++r) {
            g->setTextMatrix(r, 0, QString::number(r));
            g->setTextMatrix(r, 1, QString::number(10 + r));
            g->setTextMatrix(r, 2, QStringLiteral("Joukkue %1").arg(r));
            g->setTextMatrix(r, 3, QString::number(20 - r));
        }
        ikkunaosat::annaNimi(g, QStringLiteral("Sarjataulukko"));
        return g;
    };
    QTest::newRow("standings") << Build([taulukko](QWidget* w) { taulukko(w, 4); }) << QStringList();
    QTest::newRow("standings with nothing chosen")
        << Build([taulukko](QWidget* w) { taulukko(w, 0); }) << QStringList();
    QTest::newRow("standings, hidden") << Build([taulukko](QWidget* w) { taulukko(w, 4)->hide(); }) << QStringList();
}

void TestAccessibleNames::gridFaults()
{
    QFETCH(Build, build);
    QFETCH(QStringList, faults);
    QCOMPARE(accessible::gridFaults(shown(build).get()), faults);
}

// The month view a date box opens to pick from is a pop-up of its own, which no label names.
void TestAccessibleNames::dateBoxMonthViewNamedByItsLabel()
{
    QDateTimeEdit* dtAika = nullptr;
    const auto ikkuna = shown([&dtAika](QWidget* w) {
        dtAika = control<QDateTimeEdit>(w, "dtAika", 0);
        dtAika->setCalendarPopup(true);
        ikkunaosat::nimeaa(label(w, "lblAika", QStringLiteral("Pvm.:"), 0), dtAika);
    });
    auto* paivat = dtAika->calendarWidget()->findChild<QAbstractItemView*>();
    QVERIFY(paivat);
    QCOMPARE(QAccessible::queryAccessibleInterface(paivat)->text(QAccessible::Name), QStringLiteral("Pvm.:"));
}

TARVANTI_WINDOW_TEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
