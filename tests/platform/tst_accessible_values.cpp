// What assistive tools hear of a window beyond its names, on small windows built to keep or break
// the rules: a number box is one spin box with the value it shows, stepped by Up; the number pad is
// a dialog whose description is the status bar's question, and the large-goal dialog carries it;
// the add-match window tells its result where the focus comes, and the match window its match.
#include "support/AccessibleValues.h"
#include "support/FormRows.h"
#include "support/UiFixture.h"

#include "platform/ui/Ohjaimet.h"
#include "platform/ui/Selitteet.h"

#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include <functional>
#include <memory>

namespace {

// Builds the case's controls in the window.
using Build = std::function<void(QWidget* window)>;

using formrows::control;
using formrows::label;

// A spinner of 0 to 9 at `value`, named by its label, as the settings window has them.
UpDownBox* spinner(QWidget* parent, const char* name, const char* box, int row, int value)
{
    // setRange comes before setValue, so a value of 9 is kept rather than held to the old range.
    auto* u = new UpDownBox(parent);
    u->setObjectName(QLatin1String(name));
    u->buddy()->setObjectName(QLatin1String(box));
    u->setGeometry(150, 20 + 30 * row, 72, 28);
    u->setRange(0, 9);
    u->setValue(value);
    // Ties the label to the spinner itself, not to its box, so the spinner goes by "Voitto:".
    // Every call uses the same label object name.
    ikkunaosat::nimeaa(label(parent, "lblVoitto", QStringLiteral("Voitto:"), row), u);
    return u;
}

// The range of 1 to 99 leaves room for Up to step 5 to 6 in the cases below.
QSpinBox* spinBox(QWidget* parent, int value)
{
    auto* s = control<QSpinBox>(parent, "spnOttelut", 0);
    s->setRange(1, 99);
    s->setValue(value);
    return s;
}

// The case's window by its object name, built and shown.
std::unique_ptr<QWidget> shown(const QString& name, const Build& build)
{
    auto ikkuna = std::make_unique<QWidget>();
    ikkuna->setObjectName(name);
    ikkuna->resize(400, 300);
    build(ikkuna.get());
    ikkuna->show();
    // Lets the shown window lay out and reach the accessibility tree before any check reads it.
    fixture::settle();
    return ikkuna;
}

// The add-match window's status bar panel with its question.
void status(QWidget* w, const QString& question)
{
    // Row 8 keeps the panel below the rows the other helpers fill.
    label(w, "stb_panel1", question, 8);
}

// A window of its own over `owner`, as the number pad stands over the add-match window.
template <class W> W* over(QWidget* owner, const char* name)
{
    // The Qt::Dialog flag makes the widget a window of its own while `owner` stays its parent;
    // prompts() finds it as the owner's direct child that is a window.
    auto* w = new W(owner, Qt::Dialog);
    w->setObjectName(QLatin1String(name));
    w->resize(200, 100);
    w->show();
    return w;
}

// The add-match window's result: the goal boxes and the periods' line as shown, and the
// description of "Lisää ottelu" and of the comment box.
void result(QWidget* w, const QString& home, const QString& away, const QString& periods, const QString& description)
{
    // Empty strings stand for a result not yet entered, as in the case that tells nothing.
    control<QLineEdit>(w, "txtTulos_0", 0)->setText(home);
    control<QLineEdit>(w, "txtTulos_1", 1)->setText(away);
    label(w, "lblErat", QStringLiteral("Erätulokset:"), 2);
    // Moved to x 150, y 110, so the periods' line stands beside its caption rather than on a row
    // of its own.
    label(w, "lblEraTulokset", periods, 3)->move(150, 110);
    // The button and the comment box get one description, so a fault in it is reported twice, once
    // for each control, in the order they were built.
    control<QPushButton>(w, "cmdLisaa", 4)->setAccessibleDescription(description);
    control<QTextEdit>(w, "txtKommentti", 5)->setAccessibleDescription(description);
}

// The add-match window's names over the score, with the dash between them.
void teams(QWidget* w, const QString& home, const QString& away)
{
    // The checks build the match from these labels as home, dash and away, giving "Tappara - HIFK"
    // from "Tappara" and "HIFK".
    label(w, "lblValittuKotiJoukkue", home, 6);
    // The dash shares row 7 with the away label and is moved to x 150, y 230.
    label(w, "lblJoukkueValiViiva", QStringLiteral("-"), 7)->move(150, 230);
    label(w, "lblValittuVierasJoukkue", away, 7);
}

// The match window's line and date, and the window's description.
void match(QWidget* w, const QString& line, const QString& date, const QString& description)
{
    // 300 by 50 gives room for a line broken over several rows.
    label(w, "lblOttelu", line, 0)->resize(300, 50);
    label(w, "lblPelattuAika", date, 2);
    control<QPlainTextEdit>(w, "txtLisatietoja", 3);
    // The description sits on the window itself, which is why these faults begin with the window's
    // name and "'s description".
    w->setAccessibleDescription(description);
}

} // namespace

// Build must be a registered metatype to serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Build)

class TestAccessibleValues : public QObject {
    Q_OBJECT
private slots:
    void spinBoxes_data();
    void spinBoxes();
    void stepsPutBack();
    void prompts_data();
    void prompts();
    void results_data();
    void results();
};

void TestAccessibleValues::spinBoxes_data()
{
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("faults");

    // Value 2 inside 0 to 9, shown as "2": no fault.
    QTest::newRow("a spinner") << Build([](QWidget* w) { spinner(w, "updVoitto", "txtVoitto", 0, 2); })
                               << QStringList();
    // At 9, Up cannot step any further; the check does not count that as a fault.
    QTest::newRow("a spinner at its top, where Up keeps it")
        << Build([](QWidget* w) { spinner(w, "updVoitto", "txtVoitto", 0, 9); }) << QStringList();
    QTest::newRow("a spinner in steps of ten") << Build([](QWidget* w) {
        // The helper sets the range 0 to 9 and the value 0 first. The range is widened before the
        // value is set, since 30 set first would be held to 9.
        UpDownBox* u = spinner(w, "updLuetutOttelut_lkm", "txtLuettavatOttelut_lkm", 0, 0);
        u->setRange(0, 990);
        u->setStep(10);
        u->setValue(30);
    }) << QStringList();
    // The box's text is written after the value, so the spinner still offers 2 while it shows "7".
    QTest::newRow("a spinner whose box was written past it")
        << Build([](QWidget* w) { spinner(w, "updVoitto", "txtVoitto", 0, 2)->buddy()->setText(QStringLiteral("7")); })
        << QStringList{QStringLiteral("frmKoe: updVoitto offers the value \"2\" and shows \"7\"")};
    // With TabFocus the up arrow becomes a focus stop of its own, apart from the spinner.
    QTest::newRow("a spinner whose arrow takes the focus") << Build([](QWidget* w) {
        spinner(w, "updVoitto", "txtVoitto", 0, 2)->upButton()->setFocusPolicy(Qt::TabFocus);
    }) << QStringList{QStringLiteral("frmKoe: updVoitto: its part QToolButton is a focus stop apart from it")};
    // The spinner itself must take the focus, since its box and arrows take none.
    QTest::newRow("a spinner that takes no focus")
        << Build([](QWidget* w) { spinner(w, "updVoitto", "txtVoitto", 0, 2)->setFocusPolicy(Qt::NoFocus); })
        << QStringList{QStringLiteral("frmKoe: updVoitto is no focus stop of its own")};
    // A disabled box takes no keys; it is only read.
    QTest::newRow("a disabled spinner") << Build([](QWidget* w) {
        // A disabled spinner passes, although Up would not step it.
        spinner(w, "updIlmanMaalivahtia", "txtIlmanMaalivahtia", 0, 0)->setEnabled(false);
    }) << QStringList();
    // A hidden spinner is skipped, even with its shown text out of step with its value.
    QTest::newRow("a hidden spinner whose box was written past it") << Build([](QWidget* w) {
        UpDownBox* u = spinner(w, "updVoitto", "txtVoitto", 0, 2);
        u->buddy()->setText(QStringLiteral("7"));
        u->hide();
    }) << QStringList();
    // Range 1 to 99 at 5: Up steps it to 6 and shows "6", so it passes.
    QTest::newRow("a Qt spin box") << Build([](QWidget* w) { spinBox(w, 5); }) << QStringList();
    // A tool reads the number; the box shows a word after it.
    QTest::newRow("a Qt spin box with a suffix")
        << Build([](QWidget* w) { spinBox(w, 5)->setSuffix(QStringLiteral(" ottelua")); })
        << QStringList{QStringLiteral("frmKoe: spnOttelut offers the value \"5\" and shows \"5 ottelua\""),
                       QStringLiteral("frmKoe: spnOttelut does not step from 5 to 6 with Up: it offers \"6\" and shows "
                                      "\"6 ottelua\"")};
    // Read-only, Up leaves it at 5. The value shown still matches, so only the stepping fault is
    // reported.
    QTest::newRow("a read-only Qt spin box")
        << Build([](QWidget* w) { spinBox(w, 5)->setReadOnly(true); })
        << QStringList{QStringLiteral("frmKoe: spnOttelut does not step from 5 to 6 with Up: it offers "
                                      "\"5\" and shows \"5\"")};
    // A date is read by its text, which is no number.
    QTest::newRow("a date box") << Build([](QWidget* w) { control<QDateTimeEdit>(w, "dtAika", 0); }) << QStringList();
}

void TestAccessibleValues::spinBoxes()
{
    QFETCH(Build, build);
    QFETCH(QStringList, faults);
    // The window is always named "frmKoe", the prefix each expected fault carries.
    QCOMPARE(accessible::spinBoxFaults(shown(QStringLiteral("frmKoe"), build).get()), faults);
}

// The check steps each box with Up and puts its value back, so the window is as it was.
void TestAccessibleValues::stepsPutBack()
{
    // The connection is made after spinner() has set the value 2, so that change is not counted.
    // The 2 expected at the end is the check's step up and its step back.
    UpDownBox* u = nullptr;
    int muutoksia = 0;
    const auto ikkuna = shown(QStringLiteral("frmKoe"), [&](QWidget* w) {
        u = spinner(w, "updVoitto", "txtVoitto", 0, 2);
        QObject::connect(u, &UpDownBox::valueChanged, w, [&muutoksia] { ++muutoksia; });
    });
    // The check must find no fault and still leave the value, the box's text and the change count
    // as asserted below.
    QCOMPARE(accessible::spinBoxFaults(ikkuna.get()), QStringList());
    QCOMPARE(u->value(), 2);
    QCOMPARE(u->buddy()->text(), QStringLiteral("2"));
    QCOMPARE(muutoksia, 2);
}

void TestAccessibleValues::prompts_data()
{
    // The name given to the window the case builds; the rule looks at the window shown over it.
    QTest::addColumn<QString>("window");
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("faults");

    const QString kysymys = QStringLiteral("Anna vierasjoukkueen maalit.");
    // The pad's description is the same text as the status panel, so no fault.
    QTest::newRow("the pad telling the status bar's question")
        << QStringLiteral("frmLisaaOttelu") << Build([=](QWidget* w) {
               status(w, kysymys);
               over<DialogWindow>(w, "frmNumeronSyotto")->setAccessibleDescription(kysymys);
           })
        << QStringList();
    // The pad still tells the earlier question while the status bar asks the next.
    QTest::newRow("the pad telling the last question")
        << QStringLiteral("frmLisaaOttelu") << Build([=](QWidget* w) {
               status(w, kysymys);
               over<DialogWindow>(w, "frmNumeronSyotto")
                   ->setAccessibleDescription(QStringLiteral("Anna kotijoukkueen maalit."));
           })
        << QStringList{QStringLiteral("frmNumeronSyotto: the pad's description \"Anna kotijoukkueen maalit.\" is not "
                                      "the status bar's question \"Anna vierasjoukkueen maalit.\"")};
    // A plain QWidget, even with the Qt::Dialog flag, is read as a filler; the pad needs to be a
    // DialogWindow.
    QTest::newRow("the pad as a plain window") << QStringLiteral("frmLisaaOttelu") << Build([=](QWidget* w) {
        status(w, kysymys);
        over<QWidget>(w, "frmNumeronSyotto")->setAccessibleDescription(kysymys);
    }) << QStringList{QStringLiteral("frmNumeronSyotto is read as a filler, not as a dialog")};
    // Here the built window stands for the pad itself. Its description is the question, and the
    // large-goal window over it must carry the same text.
    QTest::newRow("the large-goal dialog carrying the pad's question")
        << QStringLiteral("frmNumeronSyotto") << Build([=](QWidget* w) {
               w->setAccessibleDescription(kysymys);
               over<QWidget>(w, "frmIsoMaali")->setAccessibleDescription(kysymys);
           })
        << QStringList();
    // The large-goal window has no description, so the fault quotes it as "".
    QTest::newRow("the large-goal dialog without it")
        << QStringLiteral("frmNumeronSyotto") << Build([=](QWidget* w) {
               w->setAccessibleDescription(kysymys);
               over<QWidget>(w, "frmIsoMaali");
           })
        << QStringList{QStringLiteral("frmIsoMaali: the description \"\" does not carry the pad's question \"Anna "
                                      "vierasjoukkueen maalit.\"")};
}

// The rule looks at the pad or the dialog, the window over the one built.
void TestAccessibleValues::prompts()
{
    QFETCH(QString, window);
    QFETCH(Build, build);
    QFETCH(QStringList, faults);
    const auto omistaja = shown(window, build);
    QWidget* ikkuna = nullptr;
    // Keeps the last direct child that is a window; each case builds exactly one with over().
    for (QWidget* w : omistaja->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isWindow())
            ikkuna = w;
    // Fails the case if the build made no window over the owner.
    QVERIFY(ikkuna);
    fixture::settle();
    QCOMPARE(accessible::promptFaults(ikkuna), faults);
}

void TestAccessibleValues::results_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<Build>("build");
    QTest::addColumn<QStringList>("faults");

    // Goal boxes, periods and description are all empty: nothing to tell, and nothing told.
    QTest::newRow("no result, none told")
        << QStringLiteral("frmLisaaOttelu") << Build([](QWidget* w) { result(w, {}, {}, {}, {}); }) << QStringList();
    QTest::newRow("the result told") << QStringLiteral("frmLisaaOttelu") << Build([](QWidget* w) {
        result(w, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3 - 2  (1 - 0, 0 - 1"),
               QStringLiteral("3 - 2. Erätulokset: 3 - 2  (1 - 0, 0 - 1"));
    }) << QStringList();
    // The description stops before the last period, so it lacks the periods' line. The score "3 -
    // 2" is still in it, so only the periods are reported, once for each control.
    QTest::newRow("a result told a period late")
        << QStringLiteral("frmLisaaOttelu") << Build([](QWidget* w) {
               result(w, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3 - 2  (1 - 0, 0 - 1"),
                      QStringLiteral("3 - 2. Erätulokset: 3 - 2  (1 - 0, "));
           })
        << QStringList{QStringLiteral("frmLisaaOttelu: cmdLisaa's description \"3 - 2. Erätulokset: 3 - 2  (1 - 0, \" "
                                      "lacks the periods \"3 - 2  (1 - 0, 0 - 1\""),
                       QStringLiteral("frmLisaaOttelu: txtKommentti's description \"3 - 2. Erätulokset: 3 - 2  (1 - 0, "
                                      "\" lacks the periods \"3 - 2  (1 - 0, 0 - 1\"")};
    // With only "12" in the home box, the score and the periods' line both read "12 - ". An empty
    // description lacks both, so each control gets two faults, four in all.
    QTest::newRow("the home total only, not told")
        << QStringLiteral("frmLisaaOttelu")
        << Build([](QWidget* w) { result(w, QStringLiteral("12"), {}, QStringLiteral("12 - "), {}); })
        << QStringList{QStringLiteral("frmLisaaOttelu: cmdLisaa's description \"\" lacks the score \"12 - \""),
                       QStringLiteral("frmLisaaOttelu: cmdLisaa's description \"\" lacks the periods \"12 - \""),
                       QStringLiteral("frmLisaaOttelu: txtKommentti's description \"\" lacks the score \"12 - \""),
                       QStringLiteral("frmLisaaOttelu: txtKommentti's description \"\" lacks the periods \"12 - \"")};
    // The goal boxes and the periods' line are empty, yet the description still tells a result.
    QTest::newRow("an old result told after a new start")
        << QStringLiteral("frmLisaaOttelu")
        << Build([](QWidget* w) { result(w, {}, {}, {}, QStringLiteral("3 - 2. Erätulokset: 3 - 2")); })
        << QStringList{
               QStringLiteral("frmLisaaOttelu: cmdLisaa's description \"3 - 2. Erätulokset: 3 - 2\" tells a "
                              "result where none is entered"),
               QStringLiteral("frmLisaaOttelu: txtKommentti's description \"3 - 2. Erätulokset: 3 - 2\" tells a "
                              "result where none is entered")};
    // With teams shown, the description must also hold the match, home and away joined by " - ".
    QTest::newRow("the result told with the match")
        << QStringLiteral("frmLisaaOttelu") << Build([](QWidget* w) {
               teams(w, QStringLiteral("Tappara"), QStringLiteral("HIFK"));
               result(w, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3 - 2"),
                      QStringLiteral("Tappara - HIFK. Erätulokset: 3 - 2"));
           })
        << QStringList();
    // The description has the periods but not "Tappara - HIFK".
    QTest::newRow("the result told without the match")
        << QStringLiteral("frmLisaaOttelu") << Build([](QWidget* w) {
               teams(w, QStringLiteral("Tappara"), QStringLiteral("HIFK"));
               result(w, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3 - 2"),
                      QStringLiteral("Erätulokset: 3 - 2"));
           })
        << QStringList{QStringLiteral("frmLisaaOttelu: cmdLisaa's description \"Erätulokset: 3 - 2\" lacks the "
                                      "match \"Tappara - HIFK\""),
                       QStringLiteral("frmLisaaOttelu: txtKommentti's description \"Erätulokset: 3 - 2\" lacks the "
                                      "match \"Tappara - HIFK\"")};
    // The labels show Ilves at home, so a description naming Tappara lacks the match "Ilves -
    // HIFK".
    QTest::newRow("the result told with the teams before the pick")
        << QStringLiteral("frmLisaaOttelu") << Build([](QWidget* w) {
               teams(w, QStringLiteral("Ilves"), QStringLiteral("HIFK"));
               result(w, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("3 - 2"),
                      QStringLiteral("Tappara - HIFK. Erätulokset: 3 - 2"));
           })
        << QStringList{QStringLiteral("frmLisaaOttelu: cmdLisaa's description \"Tappara - HIFK. Erätulokset: 3 - 2\" "
                                      "lacks the match \"Ilves - HIFK\""),
                       QStringLiteral("frmLisaaOttelu: txtKommentti's description \"Tappara - HIFK. Erätulokset: 3 - "
                                      "2\" lacks the match \"Ilves - HIFK\"")};
    // A line broken under the logos is read as one.
    QTest::newRow("the match told") << QStringLiteral("frmOttelu") << Build([](QWidget* w) {
        // The line is broken by newlines; the description matches it read with spaces in their
        // place, and it carries the date after the line.
        match(w, QStringLiteral("Kärpät -\nTappara\n3 - 2 (1 - 0, 1 - 1, 1 - 1)"), QStringLiteral("10.09.2025"),
              QStringLiteral("Kärpät - Tappara 3 - 2 (1 - 0, 1 - 1, 1 - 1). Ottelu lisätty / pelattu: 10.09.2025"));
    }) << QStringList();
    // The description repeats the match line but not the date shown under it.
    QTest::newRow("the match told without its date")
        << QStringLiteral("frmOttelu") << Build([](QWidget* w) {
               match(w, QStringLiteral("Kärpät - Tappara  3 - 2"), QStringLiteral("10.09.2025"),
                     QStringLiteral("Kärpät - Tappara  3 - 2"));
           })
        << QStringList{
               QStringLiteral("frmOttelu's description \"Kärpät - Tappara  3 - 2\" lacks the date \"10.09.2025\"")};
    // The description is left over from another match, so the check reports both the line and the
    // date it lacks.
    QTest::newRow("the match before the move told")
        << QStringLiteral("frmOttelu") << Build([](QWidget* w) {
               match(w, QStringLiteral("Ilves - HIFK  4 - 1"), QStringLiteral("13.09.2025"),
                     QStringLiteral("Kärpät - Tappara  3 - 2. Ottelu lisätty / pelattu: 10.09.2025"));
           })
        << QStringList{QStringLiteral("frmOttelu's description \"Kärpät - Tappara  3 - 2. Ottelu lisätty / pelattu: "
                                      "10.09.2025\" lacks the match line \"Ilves - HIFK  4 - 1\""),
                       QStringLiteral("frmOttelu's description \"Kärpät - Tappara  3 - 2. Ottelu lisätty / pelattu: "
                                      "10.09.2025\" lacks the date \"13.09.2025\"")};
}

void TestAccessibleValues::results()
{
    QFETCH(QString, window);
    QFETCH(Build, build);
    QFETCH(QStringList, faults);
    // The window named in the data row decides which rule applies: the add-match window's result
    // or the match window's description.
    QCOMPARE(accessible::resultFaults(shown(window, build).get()), faults);
}

TARVANTI_WINDOW_TEST_MAIN(TestAccessibleValues)
#include "tst_accessible_values.moc"
