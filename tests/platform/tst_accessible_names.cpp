// What assistive tools read of a window's controls, on small windows built to keep or break the
// rule that no two shown controls that take the focus go by one name; and the window kit's
// naming of a control by its label, or by a name of its own.
#include "support/AccessibleNames.h"
#include "support/UiFixture.h"

#include "platform/ui/Ohjaimet.h"
#include "platform/ui/Selitteet.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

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

template <class T> T* control(QWidget* parent, const char* name, int row)
{
    auto* c = new T(parent);
    c->setObjectName(QLatin1String(name));
    c->setGeometry(150, 20 + 30 * row, 120, 24);
    return c;
}

QLabel* label(QWidget* parent, const char* name, const QString& text, int row)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(10, 20 + 30 * row, 130, 24);
    return l;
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
};

// The arrows take Qt's own words in the program's language.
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
    // The spinner's box takes no focus; its arrows go by the label and Qt's words for a step.
    QTest::newRow("a spinner named by its label")
        << Build([](QWidget* w) {
               auto* u = new UpDownBox(w);
               u->setObjectName(QStringLiteral("updVoitto"));
               u->setGeometry(150, 20, 72, 30);
               ikkunaosat::nimeaa(label(w, "lblVoitto", QStringLiteral("Voitto:"), 0), u);
           })
        << QStringList{QStringLiteral("QToolButton in updVoitto: Voitto: Lisää"),
                       QStringLiteral("QToolButton in updVoitto: Voitto: Vähennä")};
}

void TestAccessibleNames::names()
{
    QFETCH(Build, build);
    QFETCH(QStringList, names);
    QCOMPARE(accessible::focusableNames(shown(build).get()), names);
}

TARVANTI_WINDOW_TEST_MAIN(TestAccessibleNames)
#include "tst_accessible_names.moc"
