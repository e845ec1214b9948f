// The title bar's buttons as a window declares them: its flags give the buttons it asks for, which
// Qt writes into the standard hints a window manager reads, and its kind stays the one it was made
// of as it shows, a dialog or a normal window, never the toolbar kind that some window managers
// show with no frame and pass the focus over.
#include "support/UiFixture.h"

#include "platform/ui/QtDialogs.h"

#include <QDialog>
#include <QMainWindow>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

namespace {

using Tee = std::function<QWidget*()>;

// Acts on the modal box once it is open, from inside its event loop.
void kunAuki(const std::function<void(QWidget*)>& act)
{
    auto* ajastin = new QTimer;
    ajastin->setInterval(10);
    QObject::connect(ajastin, &QTimer::timeout, [ajastin, act] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
            ajastin->stop();
            ajastin->deleteLater();
            act(w);
        }
    });
    ajastin->start();
}

// The buttons and the kind a window declares, in words a failure can show.
QString napitJaLaji(const QWidget* w)
{
    const Qt::WindowFlags f = w->windowFlags();
    const auto onko = [f](Qt::WindowType lippu) { return (f & lippu) ? QStringLiteral("yes") : QStringLiteral("no"); };
    const QString laji = w->windowType() == Qt::Dialog ? QStringLiteral("dialog")
        : w->windowType() == Qt::Window                ? QStringLiteral("normal")
                                                       : QStringLiteral("other");
    return QStringLiteral("minimise %1, maximise %2, close %3, %4%5")
        .arg(onko(Qt::WindowMinimizeButtonHint), onko(Qt::WindowMaximizeButtonHint), onko(Qt::WindowCloseButtonHint),
             laji, w->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar) ? QStringLiteral(", toolbar kind") : QString());
}

} // namespace

Q_DECLARE_METATYPE(Tee)

class TestWindowButtons : public QObject {
    Q_OBJECT
private slots:
    void keepsItsKindAsItShows_data();
    void keepsItsKindAsItShows();
    void boxesDeclareOnlyClose_data();
    void boxesDeclareOnlyClose();
};

void TestWindowButtons::keepsItsKindAsItShows_data()
{
    QTest::addColumn<Tee>("tee");
    QTest::addColumn<QString>("odotettu");
    const auto dialogi = [](Qt::WindowFlags f) { return Tee([f] { return new QDialog(nullptr, f); }); };
    QTest::newRow("dialog of its own flags") << dialogi({}) << "minimise no, maximise no, close yes, dialog";
    QTest::newRow("dialog with a title and a close button")
        << dialogi(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
        << "minimise no, maximise no, close yes, dialog";
    QTest::newRow("dialog with no close button either")
        << dialogi(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
        << "minimise no, maximise no, close no, dialog";
    QTest::newRow("dialog with a minimise button")
        << dialogi(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint)
        << "minimise yes, maximise no, close yes, dialog";
    QTest::newRow("main window") << Tee([] { return new QMainWindow; })
                                 << "minimise yes, maximise yes, close yes, normal";
    QTest::newRow("window with a minimise button and no maximise button") << Tee([] {
        return new QWidget(nullptr,
                           Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint);
    }) << "minimise yes, maximise no, close yes, normal";
}

// Nothing the application object does as a window shows names it of another kind: the window
// manager reads the kind as the window maps, right after.
void TestWindowButtons::keepsItsKindAsItShows()
{
    QFETCH(Tee, tee);
    QFETCH(QString, odotettu);
    std::unique_ptr<QWidget> w(tee());
    QCOMPARE(napitJaLaji(w.get()), odotettu);
    w->resize(200, 100);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    QCOMPARE(napitJaLaji(w.get()), odotettu);
}

void TestWindowButtons::boxesDeclareOnlyClose_data()
{
    QTest::addColumn<QString>("laji");
    QTest::newRow("message box") << "message";
    QTest::newRow("question") << "question";
    QTest::newRow("input box") << "input";
}

// The program's own boxes are dialogs that ask for a close button alone while they stand.
void TestWindowButtons::boxesDeclareOnlyClose()
{
    QFETCH(QString, laji);
    QWidget omistaja;
    omistaja.show();
    QString nahty;
    kunAuki([&](QWidget* laatikko) {
        nahty = napitJaLaji(laatikko);
        static_cast<QDialog*>(laatikko)->reject();
    });
    const std::map<QString, std::function<void()>> nayta{
        {QStringLiteral("message"),
         [&] {
             platform::QtMessageBoxes().tell(platform::Icon::Information, {}, QStringLiteral("Valmis."), &omistaja);
         }},
        {QStringLiteral("question"),
         [&] {
             platform::QtMessageBoxes().show(platform::Icon::Question, QStringLiteral("Sulje?"),
                                             QStringLiteral("Suljetaanko Tarvanti?"), platform::Buttons::OkCancel,
                                             std::nullopt, &omistaja);
         }},
        {QStringLiteral("input"),
         [&] { platform::QtInputBoxes().ask(QStringLiteral("Liigan nimi:"), {}, {}, &omistaja); }},
    };
    nayta.at(laji)();
    QCOMPARE(nahty, QStringLiteral("minimise no, maximise no, close yes, dialog"));
}

TARVANTI_WINDOW_TEST_MAIN(TestWindowButtons)
#include "tst_window_buttons.moc"
