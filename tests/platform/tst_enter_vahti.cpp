// Enter in the program's windows, as the application object delivers it: a focused push button
// or toolbar button is pressed as by Space, the keypad's Enter too; what a dialog's default
// button, a window's own filter or the Enter hook gives Enter keeps its meaning.
#include "support/UiFixture.h"

#include "platform/ui/EnterVahti.h"
#include "platform/ui/FlexGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QToolBar>

#include <functional>
#include <memory>

namespace {

// What a case builds: its window, and the control that has the focus when the key comes.
struct Tapaus {
    std::unique_ptr<QWidget> ikkuna;
    QWidget* kohde = nullptr;
};

// Builds a case; every press it sees goes into the log by the pressed control's name.
using Build = std::function<Tapaus(QStringList& loki)>;

QPushButton* nappi(QWidget* isa, const char* nimi, QStringList& loki)
{
    auto* b = new QPushButton(QString::fromLatin1(nimi), isa);
    b->setObjectName(QString::fromLatin1(nimi));
    b->move(10, 10 + 40 * (isa->findChildren<QPushButton*>().size() - 1));
    QObject::connect(b, &QPushButton::clicked, b, [b, &loki] { loki << b->objectName(); });
    return b;
}

// A window of its own, as the program's windows are, with one button.
Tapaus ikkunaJaNappi(QStringList& loki)
{
    auto w = std::make_unique<QWidget>();
    QPushButton* b = nappi(w.get(), "cmdLisaa", loki);
    return {std::move(w), b};
}

// A dialog with a default button "cmdOK" beside the button "cmdPeruuta", which is not pressed by
// Enter in its own right; the focus on `kohde` ("cmdPeruuta", or the text box "txtUusi").
Tapaus dialogi(QStringList& loki, const char* kohde)
{
    auto d = std::make_unique<QDialog>();
    auto* teksti = new QLineEdit(d.get());
    teksti->setObjectName(QStringLiteral("txtUusi"));
    teksti->move(10, 100);
    nappi(d.get(), "cmdPeruuta", loki)->setAutoDefault(false);
    nappi(d.get(), "cmdOK", loki)->setDefault(true);
    QWidget* k = d->findChild<QWidget*>(QString::fromLatin1(kohde));
    return {std::move(d), k};
}

// A grid of headings and two rows with `rivi` current, the Enter hook on its heading row.
Tapaus ruudukko(QStringList& loki, int rivi)
{
    auto w = std::make_unique<QWidget>();
    auto* g = new FlexGrid(w.get());
    g->setObjectName(QStringLiteral("Taulu"));
    g->setCols(2);
    g->setRows(3);
    g->setCurrentRowIndex(rivi);
    QObject::connect(g, &FlexGrid::rowOpened, g, [&loki](int r) { loki << QStringLiteral("rivi %1").arg(r); });
    new ui::EnterVahti(
        g, [&loki] { loki << QStringLiteral("koukku"); }, [g] { return g->currentRowIndex() == 0; });
    return {std::move(w), g};
}

// Takes every Enter press of the watched control, as the number pad drops it.
class Nielija : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        return e->type() == QEvent::KeyPress && ui::isEnter(*static_cast<QKeyEvent*>(e));
    }
};

} // namespace

Q_DECLARE_METATYPE(Build)

class TestEnterVahti : public QObject {
    Q_OBJECT
private slots:
    void enter_data();
    void enter();
};

void TestEnterVahti::enter_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<int>("nappain");
    QTest::addColumn<Qt::KeyboardModifiers>("muuntimet");
    QTest::addColumn<QStringList>("painetut");

    const auto ei = Qt::KeyboardModifiers();
    QTest::newRow("push button, Return") << Build(ikkunaJaNappi) << int(Qt::Key_Return) << ei
                                         << QStringList{QStringLiteral("cmdLisaa")};
    QTest::newRow("push button, the keypad's Enter")
        << Build(ikkunaJaNappi) << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
        << QStringList{QStringLiteral("cmdLisaa")};
    QTest::newRow("push button, Shift+Return")
        << Build(ikkunaJaNappi) << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ShiftModifier) << QStringList();
    QTest::newRow("push button, Space as before")
        << Build(ikkunaJaNappi) << int(Qt::Key_Space) << ei << QStringList{QStringLiteral("cmdLisaa")};
    QTest::newRow("toolbar text button") << Build([](QStringList& loki) {
        auto w = std::make_unique<QMainWindow>();
        auto* tbr = new QToolBar(w.get());
        tbr->setToolButtonStyle(Qt::ToolButtonTextOnly);
        w->addToolBar(tbr);
        QAction* a = tbr->addAction(QStringLiteral("Sulje            "));
        QObject::connect(a, &QAction::triggered, a, [&loki] { loki << QStringLiteral("tbr_1"); });
        return Tapaus{std::move(w), tbr->widgetForAction(a)};
    }) << int(Qt::Key_Return) << ei << QStringList{QStringLiteral("tbr_1")};
    QTest::newRow("check box stays as it is") << Build([](QStringList& loki) {
        auto w = std::make_unique<QWidget>();
        auto* c = new QCheckBox(QStringLiteral("Jatkoaikavoitto"), w.get());
        QObject::connect(c, &QCheckBox::toggled, c, [&loki] { loki << QStringLiteral("chkJatkoaikavoitto"); });
        return Tapaus{std::move(w), c};
    }) << int(Qt::Key_Return) << ei << QStringList();
    QTest::newRow("dialog: the focused button, not the default")
        << Build([](QStringList& loki) { return dialogi(loki, "cmdPeruuta"); }) << int(Qt::Key_Return) << ei
        << QStringList{QStringLiteral("cmdPeruuta")};
    QTest::newRow("dialog: the focused default button, once")
        << Build([](QStringList& loki) { return dialogi(loki, "cmdOK"); }) << int(Qt::Key_Enter)
        << Qt::KeyboardModifiers(Qt::KeypadModifier) << QStringList{QStringLiteral("cmdOK")};
    QTest::newRow("dialog: a text box leaves Enter to the default")
        << Build([](QStringList& loki) { return dialogi(loki, "txtUusi"); }) << int(Qt::Key_Return) << ei
        << QStringList{QStringLiteral("cmdOK")};
    QTest::newRow("a window that takes Enter before its button keeps it") << Build([](QStringList& loki) {
        Tapaus t = ikkunaJaNappi(loki);
        t.kohde->installEventFilter(new Nielija(t.ikkuna.get()));
        return t;
    }) << int(Qt::Key_Return) << ei << QStringList();
    QTest::newRow("Enter hook in place of the press") << Build([](QStringList& loki) {
        Tapaus t = ikkunaJaNappi(loki);
        new ui::EnterVahti(t.kohde, [&loki] { loki << QStringLiteral("koukku"); });
        return t;
    }) << int(Qt::Key_Return) << ei << QStringList{QStringLiteral("koukku")};
    QTest::newRow("Enter hook whose condition fails") << Build([](QStringList& loki) {
        Tapaus t = ikkunaJaNappi(loki);
        new ui::EnterVahti(
            t.kohde, [&loki] { loki << QStringLiteral("koukku"); }, [] { return false; });
        return t;
    }) << int(Qt::Key_Return) << ei << QStringList{QStringLiteral("cmdLisaa")};
    // The played-matches list: Enter on the heading row asks for a row, a row opens by the grid's
    // own Enter.
    QTest::newRow("grid with the hook on its heading row, heading row current")
        << Build([](QStringList& loki) { return ruudukko(loki, 0); }) << int(Qt::Key_Return) << ei
        << QStringList{QStringLiteral("koukku")};
    QTest::newRow("grid with the hook on its heading row, row 1 current")
        << Build([](QStringList& loki) { return ruudukko(loki, 1); }) << int(Qt::Key_Return) << ei
        << QStringList{QStringLiteral("rivi 1")};
}

void TestEnterVahti::enter()
{
    QFETCH(Build, build);
    QFETCH(int, nappain);
    QFETCH(Qt::KeyboardModifiers, muuntimet);
    QFETCH(QStringList, painetut);
    QStringList loki;
    Tapaus t = build(loki);
    t.ikkuna->resize(300, 200);
    t.ikkuna->show();
    QVERIFY(QTest::qWaitForWindowActive(t.ikkuna.get()));
    t.kohde->setFocus();
    QCOMPARE(QApplication::focusWidget(), t.kohde);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(nappain), muuntimet);
    QCOMPARE(loki, painetut);
}

TARVANTI_WINDOW_TEST_MAIN(TestEnterVahti)
#include "tst_enter_vahti.moc"
