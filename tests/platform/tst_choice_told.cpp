// A drop-down's choice changed by a key, as the application object delivers it: the chosen text is
// told to assistive tools at once, before the window handles the choice; a change the program
// makes, a key that chooses nothing and a pick in the open list are not told.
#include "support/AccessibleEvents.h"
#include "support/UiFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPushButton>
#include <QWidget>

#include <memory>

namespace {

// A window with a drop-down of the teams "HPK", "Ilves", "Kärpät", "Tappara" and "Ässät" beside a
// button; each choice the window hears is logged with what tools were told before it.
struct Ikkuna {
    Ikkuna()
    {
        w->setObjectName(QStringLiteral("frmKoe"));
        cbo = new QComboBox(w.get());
        cbo->setObjectName(QStringLiteral("cboJoukkue"));
        cbo->addItems({QStringLiteral("HPK"), QStringLiteral("Ilves"), QStringLiteral("Kärpät"),
                       QStringLiteral("Tappara"), QStringLiteral("Ässät")});
        cbo->setCurrentIndex(-1);
        cbo->setGeometry(10, 10, 150, 24);
        nappi = new QPushButton(QStringLiteral("OK"), w.get());
        nappi->setObjectName(QStringLiteral("cmdOK"));
        nappi->move(10, 50);
        QObject::connect(cbo, &QComboBox::activated, cbo, [this](int i) {
            kuultu << cbo->itemText(i) + QStringLiteral(" after ") + kerrotut.announcements().join(QLatin1Char('|'));
        });
        w->resize(200, 100);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        cbo->setFocus();
        fixture::settle();
    }

    std::unique_ptr<QWidget> w = std::make_unique<QWidget>();
    QComboBox* cbo = nullptr;
    QPushButton* nappi = nullptr;
    fixture::AccessibleEvents kerrotut;
    QStringList kuultu;
};

} // namespace

class TestChoiceTold : public QObject {
    Q_OBJECT
private slots:
    void keyChoiceTold_data();
    void keyChoiceTold();
    void programChoiceNotTold();
    void choiceInTheOpenListNotTold();
};

void TestChoiceTold::keyChoiceTold_data()
{
    QTest::addColumn<int>("alku"); // the item chosen before the keys; -1 is none
    QTest::addColumn<QList<int>>("nappaimet");
    QTest::addColumn<QString>("kirjoitus"); // typed after the keys
    QTest::addColumn<QStringList>("kerrotut");
    QTest::addColumn<QString>("valittu");
    QTest::newRow("down from none") << -1 << QList<int>{Qt::Key_Down} << QString() << QStringList{QStringLiteral("HPK")}
                                    << QStringLiteral("HPK");
    QTest::newRow("down twice") << -1 << QList<int>{Qt::Key_Down, Qt::Key_Down} << QString()
                                << QStringList{QStringLiteral("HPK"), QStringLiteral("Ilves")}
                                << QStringLiteral("Ilves");
    QTest::newRow("up") << 3 << QList<int>{Qt::Key_Up} << QString() << QStringList{QStringLiteral("Kärpät")}
                        << QStringLiteral("Kärpät");
    QTest::newRow("end") << 0 << QList<int>{Qt::Key_End} << QString() << QStringList{QStringLiteral("Ässät")}
                         << QStringLiteral("Ässät");
    QTest::newRow("home") << 4 << QList<int>{Qt::Key_Home} << QString() << QStringList{QStringLiteral("HPK")}
                          << QStringLiteral("HPK");
    QTest::newRow("page down") << 0 << QList<int>{Qt::Key_PageDown} << QString()
                               << QStringList{QStringLiteral("Ilves")} << QStringLiteral("Ilves");
    QTest::newRow("a typed letter") << 0 << QList<int>{} << QStringLiteral("t")
                                    << QStringList{QStringLiteral("Tappara")} << QStringLiteral("Tappara");
    QTest::newRow("down at the last") << 4 << QList<int>{Qt::Key_Down} << QString() << QStringList()
                                      << QStringLiteral("Ässät");
    QTest::newRow("up at the first") << 0 << QList<int>{Qt::Key_Up} << QString() << QStringList()
                                     << QStringLiteral("HPK");
    QTest::newRow("a letter of no item") << 0 << QList<int>{} << QStringLiteral("q") << QStringList()
                                         << QStringLiteral("HPK");
}

// Each choice by a key is told as the choice itself, before the window hears of it.
void TestChoiceTold::keyChoiceTold()
{
    QFETCH(int, alku);
    QFETCH(QList<int>, nappaimet);
    QFETCH(QString, kirjoitus);
    QFETCH(QStringList, kerrotut);
    QFETCH(QString, valittu);
    Ikkuna k;
    k.cbo->setCurrentIndex(alku);
    QCOMPARE(k.w->focusWidget(), k.cbo);
    for (const int n : nappaimet)
        QTest::keyClick(k.cbo, Qt::Key(n));
    QTest::keyClicks(k.cbo, kirjoitus);
    QCOMPARE(k.kerrotut.announcements(), kerrotut);
    QCOMPARE(k.cbo->currentText(), valittu);
    QStringList odotettu;
    for (qsizetype i = 0; i < kerrotut.size(); ++i)
        odotettu << kerrotut.at(i) + QStringLiteral(" after ") + kerrotut.mid(0, i + 1).join(QLatin1Char('|'));
    QCOMPARE(k.kuultu, odotettu);
}

// A window that sets or fills its drop-down, with the focus on it or elsewhere, tells nothing.
void TestChoiceTold::programChoiceNotTold()
{
    Ikkuna k;
    k.cbo->setCurrentIndex(2);
    k.cbo->addItem(QStringLiteral("Pelicans"));
    k.cbo->setCurrentIndex(5);
    k.nappi->setFocus();
    k.cbo->setCurrentIndex(0);
    QTest::keyClick(k.nappi, Qt::Key_Down);
    k.cbo->setCurrentIndex(1);
    QCOMPARE(k.kerrotut.announcements(), QStringList());
    QCOMPARE(k.cbo->currentText(), QStringLiteral("Ilves"));
}

// Space opens the list, whose own items a tool reads as the keys move; the choice made there is
// not told again.
void TestChoiceTold::choiceInTheOpenListNotTold()
{
    Ikkuna k;
    k.cbo->setCurrentIndex(0);
    QTest::keyClick(k.cbo, Qt::Key_Space);
    QTRY_VERIFY(k.cbo->view()->isVisible());
    QAbstractItemView* lista = k.cbo->view();
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Return);
    QTRY_VERIFY(!lista->isVisible());
    QCOMPARE(k.cbo->currentText(), QStringLiteral("Ilves"));
    QCOMPARE(k.kerrotut.announcements(), QStringList());
}

TARVANTI_WINDOW_TEST_MAIN(TestChoiceTold)
#include "tst_choice_told.moc"
