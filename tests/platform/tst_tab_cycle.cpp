// The Tab walk check on small windows built to keep or break its rules: every control reached
// by Tab and by Shift+Tab, none keeping the focus over a press, the toolbar walked last in its
// order; a control that hands its focus to a part of itself counts once.
#include "support/TabCycle.h"
#include "support/UiFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolBar>

#include <functional>
#include <memory>

namespace {

// Builds the case's controls in the window's central widget.
using Build = std::function<void(QMainWindow* window, QWidget* area)>;

template <class T> T* control(QWidget* parent, const char* name)
{
    auto* c = new T(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(10, 10 + 30 * (parent->children().size() - 1), 150, 24);
    return c;
}

// A control that takes no Tab for its own, as a grid that moves its cell by Tab does.
class Trap : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

protected:
    bool focusNextPrevChild(bool) override { return true; }
};

// A box that sends the focus back to `target` whenever it gets it.
class Bouncer : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    QWidget* target = nullptr;

protected:
    void focusInEvent(QFocusEvent* e) override
    {
        QLineEdit::focusInEvent(e);
        target->setFocus();
    }
};

QToolBar* toolbar(QMainWindow* w, const QStringList& captions)
{
    auto* tbr = w->addToolBar(QStringLiteral("tbr"));
    tbr->setObjectName(QStringLiteral("tbr"));
    for (int i = 0; i < captions.size(); ++i)
        tbr->addAction(captions[i])->setObjectName(QStringLiteral("tbr_%1").arg(i + 1));
    return tbr;
}

std::unique_ptr<QMainWindow> shown(const Build& build)
{
    auto w = std::make_unique<QMainWindow>();
    w->setObjectName(QStringLiteral("frmKoe"));
    auto* area = new QWidget(w.get());
    w->setCentralWidget(area);
    build(w.get(), area);
    w->resize(400, 400);
    w->show();
    w->activateWindow();
    fixture::settle();
    if (QWidget* first = area->findChild<QWidget*>(QStringLiteral("cmdEka")))
        first->setFocus();
    return w;
}

QStringList names(const QList<QWidget*>& ws)
{
    QStringList out;
    for (const QWidget* w : ws)
        out << tabcycle::nameOf(w);
    return out;
}

} // namespace

Q_DECLARE_METATYPE(Build)

class TestTabCycle : public QObject {
    Q_OBJECT
private slots:
    void faults_data();
    void faults();
    void controls_data();
    void controls();
};

void TestTabCycle::faults_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("faults");

    QTest::newRow("buttons and boxes") << Build([](QMainWindow*, QWidget* a) {
        control<QPushButton>(a, "cmdEka");
        control<QLineEdit>(a, "txtNimi");
        control<QCheckBox>(a, "chkKaytossa");
    }) << QStringList();
    QTest::newRow("a control that keeps Tab")
        << Build([](QMainWindow*, QWidget* a) {
               control<QPushButton>(a, "cmdEka");
               control<Trap>(a, "Taulu");
               control<QPushButton>(a, "cmdToka");
           })
        << QStringList{QStringLiteral("frmKoe: Taulu keeps the focus over Tab"),
                       QStringLiteral("frmKoe: Tab does not reach cmdEka"),
                       QStringLiteral("frmKoe: Tab does not reach cmdToka"),
                       QStringLiteral("frmKoe: Taulu keeps the focus over Shift+Tab"),
                       QStringLiteral("frmKoe: Shift+Tab does not reach cmdEka"),
                       QStringLiteral("frmKoe: Shift+Tab does not reach cmdToka")};
    // As the goal boxes did: Tab comes back where it was, and what follows is never reached.
    QTest::newRow("a box that sends the focus back")
        << Build([](QMainWindow*, QWidget* a) {
               auto* eka = control<QPushButton>(a, "cmdEka");
               control<Bouncer>(a, "txtTulos")->target = eka;
               control<QPushButton>(a, "cmdToka");
           })
        << QStringList{QStringLiteral("frmKoe: cmdEka keeps the focus over Tab"),
                       QStringLiteral("frmKoe: Tab does not reach txtTulos"),
                       QStringLiteral("frmKoe: Tab does not reach cmdToka"),
                       QStringLiteral("frmKoe: Shift+Tab does not reach txtTulos")};
    QTest::newRow("hidden, disabled and click-only controls left out") << Build([](QMainWindow*, QWidget* a) {
        control<QPushButton>(a, "cmdEka");
        control<QPushButton>(a, "cmdPiilossa")->hide();
        control<QPushButton>(a, "cmdPois")->setEnabled(false);
        control<QLineEdit>(a, "txtHiirella")->setFocusPolicy(Qt::ClickFocus);
        control<QPushButton>(a, "cmdToka");
    }) << QStringList();
    // A date box walks its fields before it lets the focus go.
    QTest::newRow("a date box's fields") << Build([](QMainWindow*, QWidget* a) {
        control<QPushButton>(a, "cmdEka");
        control<QDateTimeEdit>(a, "dtAika")->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        control<QPushButton>(a, "cmdToka");
    }) << QStringList();
    QTest::newRow("option buttons, reached by the chosen one") << Build([](QMainWindow*, QWidget* a) {
        control<QPushButton>(a, "cmdEka");
        control<QRadioButton>(a, "optKoti")->setChecked(true);
        control<QRadioButton>(a, "optVieras");
    }) << QStringList();
    QTest::newRow("one control alone") << Build([](QMainWindow*, QWidget* a) { control<QPushButton>(a, "cmdEka"); })
                                       << QStringList();
    QTest::newRow("the toolbar after the controls") << Build([](QMainWindow* w, QWidget* a) {
        toolbar(w, {QStringLiteral("Sulje   "), QStringLiteral("Uusi  ")});
        control<QPushButton>(a, "cmdEka");
        control<QLineEdit>(a, "txtNimi");
    }) << QStringList();
    QTest::newRow("a toolbar button Tab cannot reach")
        << Build([](QMainWindow* w, QWidget* a) {
               QToolBar* tbr = toolbar(w, {QStringLiteral("Sulje   "), QStringLiteral("Uusi  ")});
               control<QPushButton>(a, "cmdEka");
               fixture::settle();
               tbr->widgetForAction(tbr->actions().at(1))->setFocusPolicy(Qt::NoFocus);
           })
        << QStringList{
               QStringLiteral("frmKoe: Tab does not reach tbr_2 \"Uusi\""),
               QStringLiteral(
                   "frmKoe: the toolbar is not walked in its order after the controls: tbr_1 \"Sulje\", cmdEka"),
               QStringLiteral("frmKoe: Shift+Tab does not reach tbr_2 \"Uusi\"")};
    QTest::newRow("a disabled toolbar button left out") << Build([](QMainWindow* w, QWidget* a) {
        QToolBar* tbr = toolbar(w, {QStringLiteral("Sulje   "), QStringLiteral("Uusi  ")});
        tbr->actions().at(0)->setEnabled(false);
        control<QPushButton>(a, "cmdEka");
    }) << QStringList();
}

void TestTabCycle::faults()
{
    QFETCH(Build, build);
    QFETCH(QStringList, faults);
    const auto w = shown(build);
    QCOMPARE(tabcycle::faults(w.get()), faults);
}

void TestTabCycle::controls_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("controls");

    // The spin box's text field has the focus; the spin box is the control.
    QTest::newRow("a spin box counted once") << Build([](QMainWindow*, QWidget* a) {
        control<QPushButton>(a, "cmdEka");
        control<QSpinBox>(a, "updVoitto");
    }) << QStringList{QStringLiteral("cmdEka"), QStringLiteral("updVoitto")};
    QTest::newRow("toolbar buttons by their actions") << Build([](QMainWindow* w, QWidget* a) {
        toolbar(w, {QStringLiteral("Sulje   ")});
        control<QPushButton>(a, "cmdEka");
    }) << QStringList{QStringLiteral("cmdEka"), QStringLiteral("tbr_1 \"Sulje\"")};
}

void TestTabCycle::controls()
{
    QFETCH(Build, build);
    QFETCH(QStringList, controls);
    const auto w = shown(build);
    QCOMPARE(names(tabcycle::controls(w.get())), controls);
    // The walk stands on the spin box while its text field has the focus.
    QCOMPARE(names(tabcycle::walk(w.get(), true, controls.size())), controls.mid(1) + controls.mid(0, 1));
}

TARVANTI_WINDOW_TEST_MAIN(TestTabCycle)
#include "tst_tab_cycle.moc"
