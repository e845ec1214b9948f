// Tab in the program's windows, as the application object delivers it: a grid or list and a
// multi-line text box let Tab and Shift+Tab go, and a window's toolbar buttons join its Tab walk
// after its own controls, in the toolbar's order, pressed by Space and Enter and read by assistive
// tools without their padding blanks.
#include "support/AccessibleEvents.h"
#include "support/UiFixture.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/TabVahti.h"

#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// A window with a toolbar at its top ("Sulje", "Uusi" and "Avaa"), and under it the button
// "cmdEka", the control the case makes and the button "cmdToka".
struct Ikkuna {
    explicit Ikkuna(const std::function<QWidget*(QWidget*)>& tee = {})
    {
        w->setObjectName(QStringLiteral("frmKoe"));
        tbr = w->addToolBar(QStringLiteral("tbr"));
        tbr->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // As the window kit makes them, the caption with its blanks.
        for (QAction* a : ikkunaosat::lisaaNapit(tbr, {{"Sulje          ", ""}, {"Uusi    ", ""}, {"Avaa   ", ""}}))
            QObject::connect(a, &QAction::triggered, a, [this, a] { painetut << a->objectName(); });
        auto* keski = new QWidget(w.get());
        w->setCentralWidget(keski);
        eka = nappi(keski, "cmdEka", 10);
        if (tee) {
            oma = tee(keski);
            oma->setGeometry(10, 50, 300, 120);
        }
        toka = nappi(keski, "cmdToka", 180);
        w->resize(400, 300);
        w->show();
        naytettaessa = w->focusWidget();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        fixture::settle();
    }

    static QPushButton* nappi(QWidget* isa, const char* nimi, int y)
    {
        auto* b = new QPushButton(QString::fromLatin1(nimi), isa);
        b->setObjectName(QString::fromLatin1(nimi));
        b->move(10, y);
        return b;
    }

    QWidget* painike(int i) const { return tbr->widgetForAction(tbr->actions().at(i)); }
    QWidget* kohdistus() const { return w->focusWidget(); }
    // Presses Tab (or Shift+Tab) on the focus n times.
    void tab(int n = 1, bool eteen = true)
    {
        for (int i = 0; i < n; ++i)
            QTest::keyClick(kohdistus(), eteen ? Qt::Key_Tab : Qt::Key_Backtab,
                            eteen ? Qt::NoModifier : Qt::ShiftModifier);
    }

    std::unique_ptr<QMainWindow> w = std::make_unique<QMainWindow>();
    QToolBar* tbr = nullptr;
    QPushButton* eka = nullptr;
    QWidget* oma = nullptr;
    QPushButton* toka = nullptr;
    // The focus as the window showed, before the window system activated it.
    QWidget* naytettaessa = nullptr;
    QStringList painetut;
};

// A grid of three rows of two cells under its heading row.
FlexGrid* ruudukko(QWidget* isa)
{
    auto* g = new FlexGrid(isa);
    g->setObjectName(QStringLiteral("Taulu"));
    g->setRows(4);
    g->setCols(2);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 2; ++c)
            g->setTextMatrix(r, c, QStringLiteral("%1,%2").arg(r).arg(c));
    return g;
}

// A list of three items, "Eka", "Toka" and "Kolmas", none chosen.
QListWidget* lista(QWidget* isa)
{
    auto* l = new QListWidget(isa);
    l->setObjectName(QStringLiteral("lstKoe"));
    l->addItems({QStringLiteral("Eka"), QStringLiteral("Toka"), QStringLiteral("Kolmas")});
    return l;
}

using Tee = std::function<QWidget*(QWidget*)>;

} // namespace

Q_DECLARE_METATYPE(Tee)

class TestTabVahti : public QObject {
    Q_OBJECT
private slots:
    void tabLeaves_data();
    void tabLeaves();
    void gridMovesByArrowsOnly();
    void arrowsChooseRowsBelowTheHeadings_data();
    void arrowsChooseRowsBelowTheHeadings();
    void arrowsChooseTheFirstItemOfAList_data();
    void arrowsChooseTheFirstItemOfAList();
    void firstItemChosenByAnArrowIsTold_data();
    void firstItemChosenByAnArrowIsTold();
    void textBoxKeepsEnter_data();
    void textBoxKeepsEnter();
    void toolbarAfterTheControls();
    void oneControlTakesTheFocus();
    void focusPassesOverDisabledControls_data();
    void focusPassesOverDisabledControls();
    void toolbarButtonAddedLater();
    void toolbarButtonPressedByKeys_data();
    void toolbarButtonPressedByKeys();
    void clickLeavesTheFocus();
    void toolbarButtonNames();
    void toolbarOverflowButtonNamed();
    void captionWithoutPadding_data();
    void captionWithoutPadding();
};

void TestTabVahti::tabLeaves_data()
{
    QTest::addColumn<Tee>("tee");
    QTest::newRow("grid") << Tee(ruudukko);
    QTest::newRow("list") << Tee([](QWidget* isa) {
        auto* l = new QListWidget(isa);
        l->addItems({QStringLiteral("Kärpät"), QStringLiteral("Ässät")});
        return l;
    });
    QTest::newRow("plain text box") << Tee([](QWidget* isa) { return new QPlainTextEdit(isa); });
    QTest::newRow("rich text box") << Tee([](QWidget* isa) { return new QTextEdit(isa); });
}

// Tab goes on from the control and Shift+Tab back.
void TestTabVahti::tabLeaves()
{
    QFETCH(Tee, tee);
    Ikkuna k(tee);
    k.oma->setFocus();
    k.tab();
    QCOMPARE(k.kohdistus(), k.toka);
    k.oma->setFocus();
    k.tab(1, false);
    QCOMPARE(k.kohdistus(), k.eka);
}

void TestTabVahti::gridMovesByArrowsOnly()
{
    Ikkuna k(ruudukko);
    auto* g = static_cast<FlexGrid*>(k.oma);
    g->setCurrentRowIndex(1);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Down);
    QCOMPARE(g->currentRowIndex(), 2);
    QCOMPARE(g->currentColumn(), 1);
    // Ctrl+Tab is left to a tab strip around the grid: no cell moves.
    QTest::keyClick(g, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(g, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(g->currentRowIndex(), 2);
    QCOMPARE(g->currentColumn(), 1);
    QCOMPARE(k.kohdistus(), g);
}

void TestTabVahti::arrowsChooseRowsBelowTheHeadings_data()
{
    QTest::addColumn<int>("alku"); // the current row before the key; 0 is nothing chosen
    QTest::addColumn<int>("nappain");
    QTest::addColumn<int>("ctrl"); // with Ctrl held
    QTest::addColumn<int>("rivi");
    QTest::newRow("down, nothing chosen") << 0 << int(Qt::Key_Down) << 0 << 1;
    QTest::newRow("up, nothing chosen") << 0 << int(Qt::Key_Up) << 0 << 1;
    QTest::newRow("page down, nothing chosen") << 0 << int(Qt::Key_PageDown) << 0 << 3;
    QTest::newRow("first row, nothing chosen") << 0 << int(Qt::Key_Home) << 1 << 1;
    QTest::newRow("up from the first row") << 1 << int(Qt::Key_Up) << 0 << 1;
    QTest::newRow("page up") << 3 << int(Qt::Key_PageUp) << 0 << 1;
    QTest::newRow("first row") << 3 << int(Qt::Key_Home) << 1 << 1;
    QTest::newRow("last row") << 1 << int(Qt::Key_End) << 1 << 3;
    QTest::newRow("left onto the row numbers") << 2 << int(Qt::Key_Left) << 0 << 2;
}

// A keyboard user chooses a row as a click does: the first Down on a grid with nothing chosen
// chooses row 1, no key chooses the heading row, and Enter then opens the chosen row.
void TestTabVahti::arrowsChooseRowsBelowTheHeadings()
{
    QFETCH(int, alku);
    QFETCH(int, nappain);
    QFETCH(int, rivi);
    QFETCH(int, ctrl);
    Ikkuna k(ruudukko);
    auto* g = static_cast<FlexGrid*>(k.oma);
    g->setCurrentRowIndex(alku);
    // Reached by Tab, as a keyboard user reaches it: taking the focus chooses nothing.
    k.eka->setFocus();
    k.tab();
    QCOMPARE(k.kohdistus(), g);
    QCOMPARE(g->currentRowIndex(), alku);
    QList<int> avatut;
    QObject::connect(g, &FlexGrid::rowOpened, g, [&avatut](int r) { avatut << r; });
    QTest::keyClick(g, Qt::Key(nappain), ctrl ? Qt::ControlModifier : Qt::NoModifier);
    QCOMPARE(g->currentRowIndex(), rivi);
    QCOMPARE(g->currentRow(), rivi);
    QCOMPARE(g->currentColumn(), 1);
    QTest::keyClick(g, Qt::Key_Return);
    QCOMPARE(avatut, QList<int>{rivi});
}

void TestTabVahti::arrowsChooseTheFirstItemOfAList_data()
{
    QTest::addColumn<int>("tapa"); // the list's selection mode
    QTest::addColumn<int>("alku"); // the item chosen before the key; -1 is none
    QTest::addColumn<bool>("ekaKaytossa"); // the first item can be chosen
    QTest::addColumn<int>("nappain");
    QTest::addColumn<int>("rivi"); // the current item after the key
    QTest::addColumn<QList<int>>("valitut");
    const int yksi = QAbstractItemView::SingleSelection;
    QTest::newRow("down, nothing chosen") << yksi << -1 << true << int(Qt::Key_Down) << 0 << QList<int>{0};
    QTest::newRow("up, nothing chosen") << yksi << -1 << true << int(Qt::Key_Up) << 0 << QList<int>{0};
    QTest::newRow("down from the first") << yksi << 0 << true << int(Qt::Key_Down) << 1 << QList<int>{1};
    QTest::newRow("up from the last") << yksi << 2 << true << int(Qt::Key_Up) << 1 << QList<int>{1};
    QTest::newRow("first item disabled") << yksi << -1 << false << int(Qt::Key_Down) << 1 << QList<int>{1};
    QTest::newRow("extended, nothing chosen")
        << int(QAbstractItemView::ExtendedSelection) << -1 << true << int(Qt::Key_Down) << 0 << QList<int>{0};
    // A list whose keys move without choosing, Space ticking, is left as Qt has it.
    QTest::newRow("several ticked by Space, nothing chosen")
        << int(QAbstractItemView::MultiSelection) << -1 << true << int(Qt::Key_Down) << 1 << QList<int>{};
}

// Reached by Tab, a list makes its first item current but chooses nothing; the first Down or Up
// chooses the first item that can be chosen, as a grid its first row, and later keys move on.
void TestTabVahti::arrowsChooseTheFirstItemOfAList()
{
    QFETCH(int, tapa);
    QFETCH(int, alku);
    QFETCH(bool, ekaKaytossa);
    QFETCH(int, nappain);
    QFETCH(int, rivi);
    QFETCH(QList<int>, valitut);
    Ikkuna k([&](QWidget* isa) {
        QListWidget* l = lista(isa);
        l->setSelectionMode(QAbstractItemView::SelectionMode(tapa));
        l->item(0)->setFlags(ekaKaytossa ? l->item(0)->flags() : Qt::ItemFlags());
        l->setCurrentRow(alku);
        return l;
    });
    auto* l = static_cast<QListWidget*>(k.oma);
    k.eka->setFocus();
    k.tab();
    QCOMPARE(k.kohdistus(), l);
    QTest::keyClick(l, Qt::Key(nappain));
    QCOMPARE(l->currentRow(), rivi);
    QList<int> rivit;
    for (QListWidgetItem* i : l->selectedItems())
        rivit << l->row(i);
    QCOMPARE(rivit, valitut);
}

void TestTabVahti::firstItemChosenByAnArrowIsTold_data()
{
    QTest::addColumn<bool>("ekaKaytossa"); // the first item can be chosen
    QTest::addColumn<int>("nappain");
    QTest::addColumn<QStringList>("kerrotut");
    QTest::newRow("down") << true << int(Qt::Key_Down) << QStringList{QStringLiteral("Eka")};
    QTest::newRow("up") << true << int(Qt::Key_Up) << QStringList{QStringLiteral("Eka")};
    QTest::newRow("first item disabled") << false << int(Qt::Key_Down) << QStringList{QStringLiteral("Toka")};
}

// The item the list made current as the focus came is the one the first Down or Up chooses: Qt
// sees no move and tells a tool nothing, so a screen reader would start the list at its second
// item. The choice is told as the focused item, as a move is.
void TestTabVahti::firstItemChosenByAnArrowIsTold()
{
    QFETCH(bool, ekaKaytossa);
    QFETCH(int, nappain);
    QFETCH(QStringList, kerrotut);
    Ikkuna k([&](QWidget* isa) {
        QListWidget* l = lista(isa);
        l->item(0)->setFlags(ekaKaytossa ? l->item(0)->flags() : Qt::ItemFlags());
        return l;
    });
    auto* l = static_cast<QListWidget*>(k.oma);
    k.eka->setFocus();
    k.tab();
    QCOMPARE(k.kohdistus(), l);
    fixture::AccessibleEvents tapahtumat;
    QTest::keyClick(l, Qt::Key(nappain));
    QCOMPARE(tapahtumat.focused(l), kerrotut);
    QCOMPARE(l->currentItem()->text(), kerrotut.value(0));
}

void TestTabVahti::textBoxKeepsEnter_data()
{
    QTest::addColumn<Tee>("tee");
    QTest::newRow("plain text box") << Tee([](QWidget* isa) { return new QPlainTextEdit(isa); });
    QTest::newRow("rich text box") << Tee([](QWidget* isa) { return new QTextEdit(isa); });
}

// Enter starts a new line; Tab then leaves the box with no tab character in it.
void TestTabVahti::textBoxKeepsEnter()
{
    QFETCH(Tee, tee);
    Ikkuna k(tee);
    k.oma->setFocus();
    QTest::keyClicks(k.oma, QStringLiteral("Hyva"));
    QTest::keyClick(k.oma, Qt::Key_Return);
    QTest::keyClicks(k.oma, QStringLiteral("peli"));
    k.tab();
    QCOMPARE(k.oma->property("plainText").toString(), QStringLiteral("Hyva\npeli"));
    QCOMPARE(k.kohdistus(), k.toka);
    QCOMPARE(k.painetut, QStringList());
}

// The toolbar made first comes last, in its order; a disabled button is passed over both ways.
// The window shows with the focus on its first own control.
void TestTabVahti::toolbarAfterTheControls()
{
    Ikkuna k;
    QCOMPARE(k.kohdistus(), k.eka);
    k.tbr->actions().at(1)->setEnabled(false);
    k.eka->setFocus();
    QList<QWidget*> eteen;
    for (int i = 0; i < 4; ++i) {
        k.tab();
        eteen << k.kohdistus();
    }
    QCOMPARE(eteen, (QList<QWidget*>{k.toka, k.painike(0), k.painike(2), k.eka}));
    QList<QWidget*> taakse;
    for (int i = 0; i < 4; ++i) {
        k.tab(1, false);
        taakse << k.kohdistus();
    }
    QCOMPARE(taakse, (QList<QWidget*>{k.painike(2), k.painike(0), k.toka, k.eka}));
}

// As the leagues list shows its grid under its toolbar: the grid, not "Sulje", has the focus.
void TestTabVahti::oneControlTakesTheFocus()
{
    QMainWindow w;
    QToolBar* tbr = w.addToolBar(QStringLiteral("tbr"));
    tbr->addAction(QStringLiteral("Sulje"));
    FlexGrid* g = ruudukko(&w);
    w.setCentralWidget(g);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QCOMPARE(w.focusWidget(), g);
    QTest::keyClick(g, Qt::Key_Tab);
    QCOMPARE(w.focusWidget(), tbr->widgetForAction(tbr->actions().at(0)));
    QTest::keyClick(w.focusWidget(), Qt::Key_Tab);
    QCOMPARE(w.focusWidget(), g);
}

void TestTabVahti::focusPassesOverDisabledControls_data()
{
    QTest::addColumn<bool>("omaKaytossa"); // the control between "cmdEka" and "cmdToka" is enabled
    QTest::addColumn<QString>("kohdistus");
    QTest::newRow("first control disabled") << true << "txtOma";
    QTest::newRow("first two disabled") << false << "cmdToka";
}

// A window whose first own control is disabled when it shows gives the focus to the first one
// that is enabled as it shows, not to a toolbar button nor to nothing, and keeps it when it is
// activated.
void TestTabVahti::focusPassesOverDisabledControls()
{
    QFETCH(bool, omaKaytossa);
    QFETCH(QString, kohdistus);
    Ikkuna k([&](QWidget* isa) {
        isa->findChild<QPushButton*>(QStringLiteral("cmdEka"))->setEnabled(false);
        auto* oma = new QLineEdit(isa);
        oma->setObjectName(QStringLiteral("txtOma"));
        oma->setEnabled(omaKaytossa);
        return oma;
    });
    QVERIFY(k.naytettaessa);
    QCOMPARE(k.naytettaessa->objectName(), kohdistus);
    QCOMPARE(k.kohdistus(), k.naytettaessa);
}

// A button the window adds when it stands, and a control it makes then, keep the order.
void TestTabVahti::toolbarButtonAddedLater()
{
    Ikkuna k;
    QAction* uusi = k.tbr->addAction(QStringLiteral("Poista   "));
    auto* kolmas = Ikkuna::nappi(k.w->centralWidget(), "cmdKolmas", 220);
    kolmas->show();
    fixture::settle();
    k.toka->setFocus();
    QList<QWidget*> eteen;
    for (int i = 0; i < 6; ++i) {
        k.tab();
        eteen << k.kohdistus();
    }
    QCOMPARE(eteen,
             (QList<QWidget*>{kolmas, k.painike(0), k.painike(1), k.painike(2), k.tbr->widgetForAction(uusi), k.eka}));
    QCOMPARE(k.tbr->widgetForAction(uusi)->accessibleName(), QStringLiteral("Poista"));
}

void TestTabVahti::toolbarButtonPressedByKeys_data()
{
    QTest::addColumn<int>("nappain");
    QTest::addColumn<Qt::KeyboardModifiers>("muuntimet");
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers();
    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("the keypad's Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier);
}

void TestTabVahti::toolbarButtonPressedByKeys()
{
    QFETCH(int, nappain);
    QFETCH(Qt::KeyboardModifiers, muuntimet);
    Ikkuna k;
    k.toka->setFocus();
    k.tab(2);
    QCOMPARE(k.kohdistus(), k.painike(1));
    QTest::keyClick(k.kohdistus(), Qt::Key(nappain), muuntimet);
    QCOMPARE(k.painetut, QStringList{QStringLiteral("tbr_2")});
}

// Only Tab gives a toolbar button the focus: a click leaves it where the user works.
void TestTabVahti::clickLeavesTheFocus()
{
    Ikkuna k;
    k.toka->setFocus();
    QTest::mouseClick(k.painike(2), Qt::LeftButton);
    QCOMPARE(k.painetut, QStringList{QStringLiteral("tbr_3")});
    QCOMPARE(k.kohdistus(), k.toka);
}

// The caption keeps its blanks; the name goes without them, and follows a new caption.
void TestTabVahti::toolbarButtonNames()
{
    Ikkuna k;
    auto* sulje = static_cast<QToolButton*>(k.painike(0));
    QCOMPARE(sulje->text(), QStringLiteral("Sulje          "));
    QCOMPARE(sulje->accessibleName(), QStringLiteral("Sulje"));
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(sulje);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Sulje"));
    k.tbr->actions().at(1)->setIconText(QStringLiteral("Kärpät      "));
    QCOMPARE(static_cast<QToolButton*>(k.painike(1))->text(), QStringLiteral("Kärpät      "));
    QCOMPARE(k.painike(1)->accessibleName(), QStringLiteral("Kärpät"));
    // A neighbour button with no neighbour shows no caption; a tool still reads what it is.
    k.tbr->actions().at(1)->setIconText(QString());
    QCOMPARE(k.painike(1)->accessibleName(), QStringLiteral("Uusi"));
}

// The button a toolbar shows when its buttons do not fit, hidden and disabled while they do, is
// named for what it opens.
void TestTabVahti::toolbarOverflowButtonNamed()
{
    Ikkuna k;
    auto* lisaa = k.tbr->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(lisaa);
    QVERIFY(!lisaa->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(lisaa)->text(QAccessible::Name), QStringLiteral("Muut painikkeet"));
    // A toolbar made after its window shows is named alike.
    auto* toinen = k.w->addToolBar(QStringLiteral("tbr2"));
    toinen->addAction(QStringLiteral("Sulje"));
    toinen->show();
    fixture::settle();
    auto* toisenLisaa = toinen->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(toisenLisaa);
    QCOMPARE(QAccessible::queryAccessibleInterface(toisenLisaa)->text(QAccessible::Name),
             QStringLiteral("Muut painikkeet"));
}

void TestTabVahti::captionWithoutPadding_data()
{
    QTest::addColumn<QString>("teksti");
    QTest::addColumn<QString>("nimi");
    QTest::newRow("padding") << QStringLiteral("Tee raportti   ") << QStringLiteral("Tee raportti");
    QTest::newRow("no padding") << QStringLiteral("Vaihda pvm") << QStringLiteral("Vaihda pvm");
    QTest::newRow("a mnemonic") << QStringLiteral("&Sulje  ") << QStringLiteral("Sulje");
    QTest::newRow("a doubled ampersand") << QStringLiteral("Kiekko && Maila  ") << QStringLiteral("Kiekko & Maila");
    QTest::newRow("blanks only") << QStringLiteral("     ") << QString();
}

void TestTabVahti::captionWithoutPadding()
{
    QFETCH(QString, teksti);
    QFETCH(QString, nimi);
    QCOMPARE(ui::toolbarButtonName(teksti), nimi);
}

TARVANTI_WINDOW_TEST_MAIN(TestTabVahti)
#include "tst_tab_vahti.moc"
