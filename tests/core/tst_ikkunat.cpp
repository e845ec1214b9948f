/*
 * Exercises the window registry Ikkunarekisteri and its Lomake windows through two test kinds.
 * Koeikkuna counts loads and activations and can refuse to close. Koedialogi is a dialog that runs
 * a callback once it is up and records its owner and position at that moment. Kaksi sets up two
 * program windows with the second one active, and most dialog tests start from it. The tests pin
 * down when onActivate runs, how the registry keeps load order and close order, who owns a dialog
 * and where it is placed, and how FlexGrid handles its cells, twip sizes and current row.
 */
#include "support/UiFixture.h"

#include "platform/ui/FlexGrid.h"

#include <QDialog>
#include <QMainWindow>
#include <QTimer>
#include <QWindow>

namespace {

// A program window for the tests: a 200×100 QMainWindow named after its class that counts loads
// and activations, logs its class name on unload to an optional list, and refuses to close while
// saaSulkea is false.
class Koeikkuna : public Lomake {
public:
    Koeikkuna(Ikkunarekisteri& r, const QString& nimi, QStringList* loki = nullptr) : Lomake(r, nimi), m_loki(loki) { }
    int jasen = 0; // a member that must outlive the widget
    int lataukset = 0;
    int aktivoinnit = 0;
    // onQueryUnload returns this flag, so a close or a suljeMuut pass leaves the window loaded
    // while it is false.
    bool saaSulkea = true;

protected:
    QWidget* createWidget() override
    {
        auto* w = new QMainWindow;
        w->setObjectName(luokka());
        w->resize(200, 100);
        return w;
    }
    void onLoad() override { ++lataukset; }
    void onActivate() override { ++aktivoinnit; }
    bool onQueryUnload() override { return saaSulkea; }
    void onUnload() override
    {
        if (m_loki)
            *m_loki << luokka();
    }

private:
    QStringList* m_loki;
};

// A dialog of the kit: created under `vanhempi` (as the program's dialogs are, under the main
// window) and placed at its load. `auki` runs inside the dialog once it stands (in a modal
// dialog's own loop), with the dialog's owner at that moment recorded.
class Koedialogi : public Lomake {
public:
    // vanhempi is only the parent at creation; the tests show that showing the dialog may hand it
    // to the window in front instead.
    Koedialogi(Ikkunarekisteri& r, const QString& nimi, QWidget* vanhempi, Qt::WindowFlags liput = Qt::Dialog)
        : Lomake(r, nimi),
          m_vanhempi(vanhempi),
          m_liput(liput)
    {
    }
    // Runs once, with the standing dialog; each test sets it to choose how the dialog ends.
    std::function<void(QDialog*)> auki;
    QWidget* omistajaAuki = nullptr;
    // The transient parent of the native window is recorded, so the tests can check that the
    // window system's owner matches the widget's owner.
    QWindow* ikkunanOmistajaAuki = nullptr;
    QPoint paikkaAuki;

protected:
    QWidget* createWidget() override
    {
        auto* d = new QDialog(m_vanhempi, m_liput);
        d->setObjectName(luokka());
        d->resize(120, 80);
        // An explicit move sets WA_Moved, so the dialog keeps 40,30; Sijoittamaton clears that
        // flag to test centring instead.
        d->move(40, 30);
        return d;
    }
    void onActivate() override
    {
        // Nothing happens unless a callback is pending. A zero timer defers the callback so that
        // it fires from inside the modal dialog's own event loop.
        if (!auki)
            return;
        // After the window system has the dialog up, as a user would meet it.
        QTimer::singleShot(0, this, [this] {
            auto* d = static_cast<QDialog*>(widget());
            // The dialog may already have been unloaded by the time the timer fires.
            if (!d)
                return;
            omistajaAuki = d->parentWidget();
            ikkunanOmistajaAuki = d->windowHandle() ? d->windowHandle()->transientParent() : nullptr;
            paikkaAuki = d->pos();
            // The callback is taken out before it runs, so a later activation of the same dialog
            // cannot run it a second time.
            const auto f = std::exchange(auki, {});
            f(d);
        });
    }

private:
    QWidget* m_vanhempi;
    Qt::WindowFlags m_liput;
};

// How a user ends a dialog.
using Sulkija = void (*)(QDialog*);
void okNappi(QDialog* d)
{
    d->accept();
}
void peruutaNappi(QDialog* d)
{
    d->reject();
}
void sulkuruksi(QDialog* d)
{
    // Closing the widget stands for the window's close box; esc below goes through a key event
    // instead.
    d->close();
}
void esc(QDialog* d)
{
    QTest::keyClick(d, Qt::Key_Escape);
}

// Two program windows, the second one in front.
struct Kaksi {
    // Declared first, so the registry is built before the windows that register with it and
    // destroyed after them.
    Ikkunarekisteri r;
    Koeikkuna paa{r, QStringLiteral("frmMain")}, avaaja{r, QStringLiteral("frmAvaaja")};
    Kaksi()
    {
        paa.show();
        avaaja.show();
        fixture::settle();
        // Makes avaaja the active window explicitly; each settle drains the pending window-system
        // events around it.
        QApplication::setActiveWindow(avaaja.widget());
        fixture::settle();
    }
};

} // namespace

// Registers the function-pointer type so that QTest data columns can hold it.
Q_DECLARE_METATYPE(Sulkija)

class TestIkkunat : public QObject {
    Q_OBJECT
private slots:
    void membersSurviveUnload();
    void activationWhenSwitchingBetweenProgramWindows();
    void activationWhenAnOpenerShows();
    void noSecondActivationFromLateWindowSystemEvents();
    void activationAfterUserInputIsTheUsersSwitch();
    void busyCheckStandsBeforeEveryHandler();
    void noActivationWhenAMessageBoxCloses();
    void registryKeepsLoadOrder();
    void closeOthersMostRecentFirst();
    void refusingWindowStaysOpen();
    void gridCellsWidthsAndCurrentRow();
    void dialogBelongsToTheWindowInFront_data();
    void dialogBelongsToTheWindowInFront();
    void givenOpenerOwnsTheDialog();
    void openersCodeAfterTheDialogRunsBeforeItsActivation();
    void lateActivationOfAnotherWindowAfterTheDialogIsIgnored();
    void windowSystemsOwnHandBackRunsTheActivationOnce();
    void modelessToolWindowHandsBackWhenItCloses();
    void windowShownAfterTheDialogKeepsTheFront();
    void handBackWaitsUntilTheProgramIsNoLongerBusy();
    void nothingHandedBackWhileTheOthersClose();
    void programWindowsKeepTheirParent();
    void unplacedDialogIsCentredOverItsOwner();
    void dialogWithoutMinimiseButtonStaysUp();
    void hiddenWindowComesBackBehindTheWindowInFront();
};

void TestIkkunat::membersSurviveUnload()
{
    Ikkunarekisteri r;
    Koeikkuna a(r, QStringLiteral("frmA"));
    a.jasen = 42;
    QVERIFY(!a.isLoaded());
    a.show();
    QVERIFY(a.isLoaded());
    // The unload is complete only after settle. The Lomake object and its members outlive the
    // widget, and a second show loads it again, so lataukset becomes 2.
    QVERIFY(a.close());
    fixture::settle();
    QVERIFY(!a.isLoaded());
    QCOMPARE(a.jasen, 42);
    a.show();
    QCOMPARE(a.lataukset, 2);
    QCOMPARE(a.jasen, 42);
}

void TestIkkunat::activationWhenSwitchingBetweenProgramWindows()
{
    Ikkunarekisteri r;
    Koeikkuna a(r, QStringLiteral("frmA")), b(r, QStringLiteral("frmB"));
    a.show();
    fixture::settle();
    b.show();
    fixture::settle();
    // Each first show activates its own window once.
    QCOMPARE(a.aktivoinnit, 1);
    QCOMPARE(b.aktivoinnit, 1);
    QApplication::setActiveWindow(a.widget());
    fixture::settle();
    QCOMPARE(a.aktivoinnit, 2);
    QCOMPARE(b.aktivoinnit, 1);
    QApplication::setActiveWindow(b.widget());
    fixture::settle();
    QCOMPARE(b.aktivoinnit, 2);
}

void TestIkkunat::activationWhenAnOpenerShows()
{
    Ikkunarekisteri r;
    Koeikkuna a(r, QStringLiteral("frmA")), b(r, QStringLiteral("frmB"));
    a.show();
    b.show();
    // Showing a again while b is active counts as a new activation of a.
    a.show();
    QCOMPARE(a.aktivoinnit, 2);
    // Shown again while it is the active one: no new activation.
    a.show();
    QCOMPARE(a.aktivoinnit, 2);
}

void TestIkkunat::noSecondActivationFromLateWindowSystemEvents()
{
    Ikkunarekisteri r;
    Koeikkuna a(r, QStringLiteral("frmA")), b(r, QStringLiteral("frmB"));
    // Two windows shown one after the other before any event runs: the window system's own
    // activation of the first arrives after the second was shown.
    a.show();
    b.show();
    fixture::settle();
    QCOMPARE(a.aktivoinnit, 1);
    QCOMPARE(b.aktivoinnit, 1);
    // Each window gets a single activation even though the window system's events arrive late, and
    // the registry ends with the last one shown as active.
    QCOMPARE(r.aktiivinen(), &b);
}

void TestIkkunat::noActivationWhenAMessageBoxCloses()
{
    Ikkunarekisteri r;
    Koeikkuna a(r, QStringLiteral("frmA"));
    a.show();
    QApplication::setActiveWindow(a.widget());
    fixture::settle();
    const int ennen = a.aktivoinnit;
    // A box owned by a: a handing the focus back after the box hides is not a new activation.
    QDialog laatikko(a.widget());
    laatikko.show();
    QApplication::setActiveWindow(&laatikko);
    fixture::settle();
    laatikko.hide();
    QApplication::setActiveWindow(a.widget());
    fixture::settle();
    QCOMPARE(a.aktivoinnit, ennen);
}

void TestIkkunat::registryKeepsLoadOrder()
{
    Ikkunarekisteri r;
    Koeikkuna a(r, QStringLiteral("frmA")), b(r, QStringLiteral("frmB")), c(r, QStringLiteral("frmC"));
    b.load();
    c.load();
    a.load();
    // ladatut lists windows in load order, not in construction order, and a window loaded again
    // goes to the end.
    QCOMPARE(r.ladatut(), (QList<Lomake*>{&b, &c, &a}));
    c.close();
    QCOMPARE(r.ladatut(), (QList<Lomake*>{&b, &a}));
    c.load();
    QCOMPARE(r.ladatut(), (QList<Lomake*>{&b, &a, &c}));
}

void TestIkkunat::closeOthersMostRecentFirst()
{
    Ikkunarekisteri r;
    QStringList loki;
    Koeikkuna paa(r, QStringLiteral("frmMain"), &loki);
    Koeikkuna a(r, QStringLiteral("frmA"), &loki), b(r, QStringLiteral("frmB"), &loki),
        c(r, QStringLiteral("frmC"), &loki);
    paa.show();
    a.show();
    b.show();
    c.show();
    // Closes every window but paa, the most recently loaded first, so the log reads frmC, frmB,
    // frmA.
    r.suljeMuut(&paa);
    QCOMPARE(loki, (QStringList{QStringLiteral("frmC"), QStringLiteral("frmB"), QStringLiteral("frmA")}));
    QCOMPARE(r.ladatut(), QList<Lomake*>{&paa});
}

void TestIkkunat::refusingWindowStaysOpen()
{
    Ikkunarekisteri r;
    QStringList loki;
    Koeikkuna a(r, QStringLiteral("frmA"), &loki), b(r, QStringLiteral("frmB"), &loki);
    a.show();
    b.show();
    a.saaSulkea = false;
    // The refusing window stays loaded through both a direct close and suljeMuut, and only frmB is
    // logged.
    QCOMPARE(a.close(), false);
    r.suljeMuut(nullptr);
    QCOMPARE(loki, QStringList{QStringLiteral("frmB")});
    QVERIFY(a.isLoaded());
    QCOMPARE(a.jasen, 0);
    // Reset so the window no longer refuses when the test ends.
    a.saaSulkea = true;
}

void TestIkkunat::gridCellsWidthsAndCurrentRow()
{
    FlexGrid g;
    g.setRows(3);
    g.setCols(3);
    QCOMPARE(g.currentRowIndex(), 0);
    g.setTextMatrix(0, 1, QStringLiteral("Joukkue"));
    g.setTextMatrix(2, 1, QStringLiteral("Kärpät"));
    QCOMPARE(g.textMatrix(0, 1), QStringLiteral("Joukkue"));
    QCOMPARE(g.textMatrix(2, 1), QStringLiteral("Kärpät"));
    QCOMPARE(g.textMatrix(1, 2), QString());
    g.setColWidthTwips(1, 1500);
    QCOMPARE(g.colWidthTwips(1), 1500);
    // The expected values imply 15 twips per pixel: 1500 twips give 100 px, and 300 twips give 20
    // px below.
    QCOMPARE(g.columnWidth(1), 100);
    // A width of 0 twips hides the column.
    g.setColWidthTwips(2, 0);
    QVERIFY(g.isColumnHidden(2));
    g.setRowHeightTwips(1, 300);
    QCOMPARE(g.rowHeight(1), 20);
    g.setCurrentRowIndex(2);
    QCOMPARE(g.currentRowIndex(), 2);
    g.setCurrentRowIndex(0);
    QCOMPARE(g.currentRowIndex(), 0);
    // Shrinking the grid to one row keeps the current row at 0.
    g.setRows(1);
    QCOMPARE(g.currentRowIndex(), 0);
    QCOMPARE(g.rows(), 1);
}

void TestIkkunat::activationAfterUserInputIsTheUsersSwitch()
{
    Ikkunarekisteri r;
    Koeikkuna a(r, QStringLiteral("frmA")), b(r, QStringLiteral("frmB"));
    a.show();
    b.show();
    // The user types in the window just shown, then goes back to the first: that activation is
    // theirs, however soon it comes.
    QTest::keyClick(b.widget(), Qt::Key_A);
    QEvent aktivointi(QEvent::WindowActivate);
    QApplication::sendEvent(a.widget(), &aktivointi);
    QCOMPARE(a.aktivoinnit, 2);
    QCOMPARE(r.aktiivinen(), &a);
}

void TestIkkunat::busyCheckStandsBeforeEveryHandler()
{
    Ikkunarekisteri r;
    Koeikkuna a(r, QStringLiteral("frmA")), b(r, QStringLiteral("frmB"));
    bool kiire = true;
    QStringList tarkistetut;
    // The check gets the window about to be activated; while it returns true, onActivate is
    // skipped for every show.
    r.asetaKiireTarkistus([&](Lomake* l) {
        tarkistetut << l->luokka();
        return kiire;
    });
    a.show();
    b.show();
    QCOMPARE(a.aktivoinnit, 0);
    QCOMPARE(b.aktivoinnit, 0);
    QCOMPARE(tarkistetut, QStringList({QStringLiteral("frmA"), QStringLiteral("frmB")}));
    kiire = false;
    // aktivoitui is called directly once the check allows it, and runs the activation.
    r.aktivoitui(&a);
    QCOMPARE(a.aktivoinnit, 1);
}

void TestIkkunat::dialogBelongsToTheWindowInFront_data()
{
    QTest::addColumn<Sulkija>("sulje");
    QTest::newRow("OK") << &okNappi;
    QTest::newRow("Peruuta") << &peruutaNappi;
    QTest::newRow("close box") << &sulkuruksi;
    QTest::newRow("Esc") << &esc;
}

void TestIkkunat::dialogBelongsToTheWindowInFront()
{
    QFETCH(Sulkija, sulje);
    Kaksi k;
    Koedialogi d(k.r, QStringLiteral("frmDialogi"), k.paa.widget());
    d.auki = sulje;
    const int paaEnnen = k.paa.aktivoinnit, avaajaEnnen = k.avaaja.aktivoinnit;
    // The dialog was created under paa, but while open it is owned by the active avaaja, and its
    // close hands the activation back to avaaja once, after settle.
    d.showModal();
    QVERIFY(!d.isLoaded());
    QCOMPARE(d.omistajaAuki, k.avaaja.widget());
    QCOMPARE(d.ikkunanOmistajaAuki, k.avaaja.widget()->windowHandle());
    QCOMPARE(d.paikkaAuki, QPoint(40, 30));
    fixture::settle();
    QCOMPARE(QApplication::activeWindow(), k.avaaja.widget());
    QCOMPARE(k.r.aktiivinen(), &k.avaaja);
    QCOMPARE(k.avaaja.aktivoinnit, avaajaEnnen + 1);
    QCOMPARE(k.paa.aktivoinnit, paaEnnen);
}

void TestIkkunat::givenOpenerOwnsTheDialog()
{
    Kaksi k;
    Koedialogi d(k.r, QStringLiteral("frmDialogi"), nullptr);
    d.auki = &okNappi;
    const int paaEnnen = k.paa.aktivoinnit, avaajaEnnen = k.avaaja.aktivoinnit;
    // An opener given explicitly takes precedence over the active window, and the activation goes
    // back to it.
    d.showModal(&k.paa);
    QCOMPARE(d.omistajaAuki, k.paa.widget());
    fixture::settle();
    QCOMPARE(QApplication::activeWindow(), k.paa.widget());
    QCOMPARE(k.paa.aktivoinnit, paaEnnen + 1);
    QCOMPARE(k.avaaja.aktivoinnit, avaajaEnnen);
}

void TestIkkunat::openersCodeAfterTheDialogRunsBeforeItsActivation()
{
    Kaksi k;
    Koedialogi d(k.r, QStringLiteral("frmDialogi"), k.paa.widget());
    d.auki = &okNappi;
    const int ennen = k.avaaja.aktivoinnit;
    d.showModal();
    // Still in the opener's handler, after the dialog: its activation has not run yet.
    QCOMPARE(k.avaaja.aktivoinnit, ennen);
    fixture::settle();
    // The hand-back runs only once the events are drained.
    QCOMPARE(k.avaaja.aktivoinnit, ennen + 1);
}

void TestIkkunat::lateActivationOfAnotherWindowAfterTheDialogIsIgnored()
{
    Kaksi k;
    Koedialogi d(k.r, QStringLiteral("frmDialogi"), k.paa.widget());
    // A window manager that hands the focus to the main window as the dialog goes.
    d.auki = [&k](QDialog* w) {
        w->reject();
        QEvent aktivointi(QEvent::WindowActivate);
        QApplication::sendEvent(k.paa.widget(), &aktivointi);
    };
    const int paaEnnen = k.paa.aktivoinnit, avaajaEnnen = k.avaaja.aktivoinnit;
    d.showModal();
    fixture::settle();
    // That late activation of paa is ignored, and the hand-back still goes to avaaja.
    QCOMPARE(k.paa.aktivoinnit, paaEnnen);
    QCOMPARE(k.avaaja.aktivoinnit, avaajaEnnen + 1);
    QCOMPARE(k.r.aktiivinen(), &k.avaaja);
}

void TestIkkunat::windowSystemsOwnHandBackRunsTheActivationOnce()
{
    Kaksi k;
    Koedialogi d(k.r, QStringLiteral("frmDialogi"), k.paa.widget());
    d.auki = &okNappi;
    const int ennen = k.avaaja.aktivoinnit;
    d.showModal();
    // The window manager gives the focus back while the opener's handler still runs.
    QEvent aktivointi(QEvent::WindowActivate);
    QApplication::sendEvent(k.avaaja.widget(), &aktivointi);
    // An activation sent while the opener's handler still runs is held back, then counted once
    // after settle, and the same event sent again adds nothing.
    QCOMPARE(k.avaaja.aktivoinnit, ennen);
    fixture::settle();
    QCOMPARE(k.avaaja.aktivoinnit, ennen + 1);
    QApplication::sendEvent(k.avaaja.widget(), &aktivointi);
    QCOMPARE(k.avaaja.aktivoinnit, ennen + 1);
}

void TestIkkunat::modelessToolWindowHandsBackWhenItCloses()
{
    Kaksi k;
    // A modeless tool window: it is handed to avaaja when shown and gives the activation back to
    // avaaja when it closes.
    Koedialogi d(k.r, QStringLiteral("frmTyokalu"), k.paa.widget(),
                 Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    d.show();
    fixture::settle();
    QCOMPARE(d.widget()->parentWidget(), k.avaaja.widget());
    QCOMPARE(d.avaaja(), &k.avaaja);
    QCOMPARE(d.widget()->isModal(), false);
    QApplication::setActiveWindow(d.widget());
    fixture::settle();
    const int ennen = k.avaaja.aktivoinnit;
    QVERIFY(d.close());
    fixture::settle();
    QCOMPARE(QApplication::activeWindow(), k.avaaja.widget());
    QCOMPARE(k.avaaja.aktivoinnit, ennen + 1);
}

void TestIkkunat::windowShownAfterTheDialogKeepsTheFront()
{
    Kaksi k;
    Koeikkuna kolmas(k.r, QStringLiteral("frmKolmas"));
    Koedialogi d(k.r, QStringLiteral("frmDialogi"), k.paa.widget());
    d.auki = &okNappi;
    const int ennen = k.avaaja.aktivoinnit;
    d.showModal();
    // The opener's handler goes on to open another window.
    kolmas.show();
    fixture::settle();
    // A window shown after the dialog keeps the front, so the hand-back to avaaja is dropped.
    QCOMPARE(k.avaaja.aktivoinnit, ennen);
    QCOMPARE(kolmas.aktivoinnit, 1);
    QCOMPARE(k.r.aktiivinen(), &kolmas);
}

void TestIkkunat::handBackWaitsUntilTheProgramIsNoLongerBusy()
{
    Kaksi k;
    bool kiire = false;
    // One flag drives both the per-window busy check and the program-wide busy state.
    k.r.asetaKiireTarkistus([&](Lomake*) { return kiire; });
    k.r.asetaKiireTila([&] { return kiire; });
    Koedialogi d(k.r, QStringLiteral("frmEdistys"), k.paa.widget(),
                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d.load();
    // The progress-like window is made application-modal after its load and before it is shown.
    d.widget()->setWindowModality(Qt::ApplicationModal);
    d.show();
    fixture::settle();
    QCOMPARE(d.avaaja(), &k.avaaja);
    kiire = true;
    const int ennen = k.avaaja.aktivoinnit;
    // Closed among the events of a reading, which then ends.
    QVERIFY(d.close());
    fixture::settle();
    QEvent aktivointi(QEvent::WindowActivate);
    QApplication::sendEvent(k.avaaja.widget(), &aktivointi);
    // Neither the hand-back nor an explicit activation runs while the program is busy.
    QCOMPARE(k.avaaja.aktivoinnit, ennen);
    kiire = false;
    // The hand-back is retried until the program is no longer busy, and then it runs once.
    QTRY_COMPARE(k.avaaja.aktivoinnit, ennen + 1);
    // A further activation event after the hand-back does not count again.
    QApplication::sendEvent(k.avaaja.widget(), &aktivointi);
    fixture::settle();
    QCOMPARE(k.avaaja.aktivoinnit, ennen + 1);
}

void TestIkkunat::nothingHandedBackWhileTheOthersClose()
{
    Kaksi k;
    Koedialogi d(k.r, QStringLiteral("frmTyokalu"), k.paa.widget(), Qt::Tool);
    d.show();
    fixture::settle();
    QCOMPARE(d.avaaja(), &k.avaaja);
    const int ennen = k.avaaja.aktivoinnit;
    // Closing the tool as one of the "others" hands nothing back to avaaja.
    k.r.suljeMuut(&k.avaaja);
    fixture::settle();
    QVERIFY(!d.isLoaded());
    QCOMPARE(k.avaaja.aktivoinnit, ennen);
}

void TestIkkunat::programWindowsKeepTheirParent()
{
    Kaksi k;
    Koeikkuna ikkuna(k.r, QStringLiteral("frmIkkuna"));
    ikkuna.load();
    // A parent set by the window's own code is kept, and no opener is recorded.
    ikkuna.widget()->setParent(k.paa.widget(), Qt::Window);
    ikkuna.show();
    QCOMPARE(ikkuna.widget()->parentWidget(), k.paa.widget());
    QCOMPARE(ikkuna.avaaja(), nullptr);
}

void TestIkkunat::unplacedDialogIsCentredOverItsOwner()
{
    Kaksi k;
    k.avaaja.widget()->setGeometry(300, 200, 400, 300);
    fixture::settle();
    class Sijoittamaton : public Koedialogi {
    public:
        using Koedialogi::Koedialogi;

    protected:
        QWidget* createWidget() override
        {
            QWidget* w = Koedialogi::createWidget();
            // Clearing WA_Moved makes the registry ignore the 40,30 move and place the dialog
            // itself.
            w->setAttribute(Qt::WA_Moved, false);
            return w;
        }
    } d(k.r, QStringLiteral("frmDialogi"), k.paa.widget());
    d.auki = &okNappi;
    d.showModal();
    const QRect omistaja = k.avaaja.widget()->frameGeometry();
    // The 120×80 dialog must lie within the owner's 400×300 frame at 300,200; the message prints
    // the position it had.
    QVERIFY2(omistaja.contains(QRect(d.paikkaAuki, QSize(120, 80))),
             qPrintable(QStringLiteral("%1,%2").arg(d.paikkaAuki.x()).arg(d.paikkaAuki.y())));
}

void TestIkkunat::dialogWithoutMinimiseButtonStaysUp()
{
    Kaksi k;
    Koedialogi d(k.r, QStringLiteral("frmDialogi"), k.paa.widget(),
                 Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    bool pienennetty = true;
    d.auki = [&](QDialog* w) {
        // What a window manager's own minimise button does.
        w->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(!w->isMinimized());
        pienennetty = w->isMinimized() || !w->isVisible();
        w->accept();
    };
    d.showModal();
    QCOMPARE(pienennetty, false);
    // A window that offers the button minimises as asked.
    k.avaaja.widget()->setWindowState(Qt::WindowMinimized);
    fixture::settle();
    QVERIFY(k.avaaja.widget()->isMinimized());
}

// The window hidden while a box showed comes back behind the window in front, which stays active,
// and neither window's activation runs for it.
void TestIkkunat::hiddenWindowComesBackBehindTheWindowInFront()
{
    Kaksi k;
    k.paa.widget()->hide();
    fixture::settle();
    const int paa = k.paa.aktivoinnit, avaaja = k.avaaja.aktivoinnit;
    // naytaTaakse shows the hidden window again without activating it, and avaaja stays active.
    k.r.naytaTaakse(k.paa.widget());
    fixture::settle();
    QCOMPARE(k.paa.widget()->isVisible(), true);
    QCOMPARE(QApplication::activeWindow(), k.avaaja.widget());
    QCOMPARE(k.r.aktiivinen(), &k.avaaja);
    QCOMPARE(k.paa.aktivoinnit, paa);
    QCOMPARE(k.avaaja.aktivoinnit, avaaja);
}

TARVANTI_WINDOW_TEST_MAIN(TestIkkunat)
#include "tst_ikkunat.moc"
