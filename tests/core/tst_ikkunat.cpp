#include "support/UiFixture.h"

#include "platform/ui/FlexGrid.h"

#include <QDialog>
#include <QMainWindow>

namespace {

class Koeikkuna : public Lomake {
public:
    Koeikkuna(Ikkunarekisteri& r, const QString& nimi, QStringList* loki = nullptr) : Lomake(r, nimi), m_loki(loki) { }
    int jasen = 0; // a member that must outlive the widget
    int lataukset = 0;
    int aktivoinnit = 0;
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

} // namespace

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
};

void TestIkkunat::membersSurviveUnload()
{
    Ikkunarekisteri r;
    Koeikkuna a(r, QStringLiteral("frmA"));
    a.jasen = 42;
    QVERIFY(!a.isLoaded());
    a.show();
    QVERIFY(a.isLoaded());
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
    QCOMPARE(a.close(), false);
    r.suljeMuut(nullptr);
    QCOMPARE(loki, QStringList{QStringLiteral("frmB")});
    QVERIFY(a.isLoaded());
    QCOMPARE(a.jasen, 0);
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
    QCOMPARE(g.columnWidth(1), 100);
    g.setColWidthTwips(2, 0);
    QVERIFY(g.isColumnHidden(2));
    g.setRowHeightTwips(1, 300);
    QCOMPARE(g.rowHeight(1), 20);
    g.setCurrentRowIndex(2);
    QCOMPARE(g.currentRowIndex(), 2);
    g.setCurrentRowIndex(0);
    QCOMPARE(g.currentRowIndex(), 0);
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
    r.aktivoitui(&a);
    QCOMPARE(a.aktivoinnit, 1);
}

TARVANTI_WINDOW_TEST_MAIN(TestIkkunat)
#include "tst_ikkunat.moc"
