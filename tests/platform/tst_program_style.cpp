// The program's style: a frame is a group box with its caption in its border, the same on every
// desktop; the bars of a window show in the program's font.
#include "platform/ui/ProgramStyle.h"
#include "support/UiFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace {

class Kehys : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    QStyleOptionGroupBox optio() const
    {
        QStyleOptionGroupBox o;
        initStyleOption(&o);
        return o;
    }
    QRect osa(QStyle::SubControl sc) const
    {
        const QStyleOptionGroupBox o = optio();
        return style()->subControlRect(QStyle::CC_GroupBox, &o, sc, this);
    }
};

// Puts a bar into the window and gives back a control shown on it.
using Bar = std::function<QWidget*(QMainWindow*)>;

} // namespace

Q_DECLARE_METATYPE(Bar)

class TestProgramStyle : public QObject {
    Q_OBJECT
private slots:
    void theApplicationHasIt();
    void titleStandsInTheBorder_data();
    void titleStandsInTheBorder();
    void untitledFrameHasItsLineAtTheTop();
    void laidOutContentStaysBelowTheTitle();
    void checkableFrameKeepsFusionsDrawing();
    void barsShowInTheProgramFont_data();
    void barsShowInTheProgramFont();
};

// Set by the application object itself, so that the program and every window test have it.
void TestProgramStyle::theApplicationHasIt()
{
    auto* tyyli = qobject_cast<ProgramStyle*>(QApplication::style());
    QVERIFY(tyyli);
    QCOMPARE(tyyli->baseStyle()->name().toLower(), QStringLiteral("fusion"));
}

void TestProgramStyle::titleStandsInTheBorder_data()
{
    QTest::addColumn<QString>("otsikko");
    QTest::addColumn<QString>("fontti");
    QTest::addColumn<double>("koko");
    QTest::newRow("form font") << "Tilanne"
                               << "Liberation Sans" << 8.25;
    QTest::newRow("large serif") << "Ottelun tiedot"
                                 << "Liberation Serif" << 12.0;
    QTest::newRow("long caption") << "Vertailtavan lisätilaston valinta"
                                  << "Liberation Sans" << 8.25;
}

// The border line runs through the middle of the title, which stands indented on it; what the
// frame holds starts below the title.
void TestProgramStyle::titleStandsInTheBorder()
{
    QFETCH(QString, otsikko);
    QFETCH(QString, fontti);
    QFETCH(double, koko);
    Kehys k(otsikko);
    QFont f(fontti);
    f.setPointSizeF(koko);
    k.setFont(f);
    k.resize(300, 120);
    const QRect reuna = k.osa(QStyle::SC_GroupBoxFrame);
    const QRect nimi = k.osa(QStyle::SC_GroupBoxLabel);
    const QFontMetrics fm(f);
    QCOMPARE(nimi.top(), 0);
    QCOMPARE(nimi.height(), fm.size(Qt::TextShowMnemonic, otsikko).height());
    QVERIFY(nimi.top() < reuna.top() && reuna.top() < nimi.bottom());
    QCOMPARE(reuna.bottom(), k.rect().bottom());
    QVERIFY(nimi.left() > reuna.left());
    QVERIFY(nimi.width() >= fm.horizontalAdvance(otsikko));
    QVERIFY(k.contentsRect().top() > nimi.bottom());
    QVERIFY(k.contentsRect().bottom() < reuna.bottom());
    // The frame asks for room for its whole title.
    QVERIFY(k.minimumSizeHint().width() >= nimi.right());
}

void TestProgramStyle::untitledFrameHasItsLineAtTheTop()
{
    Kehys k;
    k.resize(200, 80);
    QCOMPARE(k.osa(QStyle::SC_GroupBoxFrame), k.rect());
    QVERIFY(k.osa(QStyle::SC_GroupBoxLabel).isEmpty());
}

void TestProgramStyle::laidOutContentStaysBelowTheTitle()
{
    fixture::FormFont fontti;
    Kehys k(QStringLiteral("Oletusliiga"));
    auto* sisalto = new QLabel(QStringLiteral("Valitse oletusliiga"), &k);
    auto* asettelu = new QVBoxLayout(&k);
    asettelu->addWidget(sisalto);
    k.resize(k.sizeHint());
    k.show();
    asettelu->activate();
    const QRect nimi = k.osa(QStyle::SC_GroupBoxLabel);
    const QRect reuna = k.osa(QStyle::SC_GroupBoxFrame);
    QVERIFY(sisalto->geometry().top() > nimi.bottom());
    QVERIFY(reuna.contains(sisalto->geometry()));
    QVERIFY(sisalto->geometry().bottom() < reuna.bottom());
}

void TestProgramStyle::checkableFrameKeepsFusionsDrawing()
{
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    Kehys k(QStringLiteral("Valinta"));
    k.setCheckable(true);
    k.resize(200, 80);
    const QStyleOptionGroupBox o = k.optio();
    for (const auto sc : {QStyle::SC_GroupBoxFrame, QStyle::SC_GroupBoxLabel, QStyle::SC_GroupBoxCheckBox})
        QCOMPARE(k.osa(sc), fusion->subControlRect(QStyle::CC_GroupBox, &o, sc, &k));
}

void TestProgramStyle::barsShowInTheProgramFont_data()
{
    QTest::addColumn<Bar>("palkki");
    QTest::newRow("menu bar") << Bar([](QMainWindow* w) -> QWidget* {
        w->menuBar()->addMenu(QStringLiteral("&Tiedosto"));
        return w->menuBar();
    });
    QTest::newRow("toolbar of the client area") << Bar([](QMainWindow* w) -> QWidget* {
        auto* tbr = new QToolBar(w->centralWidget());
        tbr->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tbr->setGeometry(0, 0, 300, 30);
        return tbr->widgetForAction(tbr->addAction(QStringLiteral("Sulje       ")));
    });
    QTest::newRow("status bar") << Bar([](QMainWindow* w) -> QWidget* {
        auto* paneeli = new QLabel(QStringLiteral("Valmis."));
        w->statusBar()->addWidget(paneeli);
        return paneeli;
    });
}

// A window with a large serif font of its own shows its bars in the program's font; its client
// area keeps the window's font.
void TestProgramStyle::barsShowInTheProgramFont()
{
    QFETCH(Bar, palkki);
    fixture::FormFont fontti;
    QMainWindow w;
    auto* keski = new QLabel(QStringLiteral("Ottelun tiedot"));
    w.setCentralWidget(keski);
    QFont oma(QStringLiteral("Liberation Serif"));
    oma.setPointSizeF(12);
    w.setFont(oma);
    QWidget* osa = palkki(&w);
    w.resize(400, 300);
    w.show();
    QCOMPARE(osa->font(), QApplication::font());
    QCOMPARE(osa->font().pointSizeF(), 8.25);
    QCOMPARE(keski->font(), oma);
}

TARVANTI_WINDOW_TEST_MAIN(TestProgramStyle)
#include "tst_program_style.moc"
