// The title bar's buttons as a window asks for them: a window that asks for neither a minimise nor
// a maximise button is named of the toolbar kind as it shows, the kind for which a window manager
// that reads no Motif hint for its buttons (Openbox) offers neither, and no other window is.
#include "support/UiFixture.h"

#include "platform/ui/QtDialogs.h"
#include "platform/ui/WindowButtons.h"

#include <QDialog>
#include <QMainWindow>
#include <QMessageBox>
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

} // namespace

Q_DECLARE_METATYPE(Tee)

class TestWindowButtons : public QObject {
    Q_OBJECT
private slots:
    void namedAsItShows_data();
    void namedAsItShows();
    void boxesOfferNeither_data();
    void boxesOfferNeither();
};

void TestWindowButtons::namedAsItShows_data()
{
    QTest::addColumn<Tee>("tee");
    QTest::addColumn<bool>("eiNappeja");
    const auto dialogi = [](Qt::WindowFlags f) { return Tee([f] { return new QDialog(nullptr, f); }); };
    QTest::newRow("dialog of its own flags") << dialogi({}) << true;
    QTest::newRow("dialog with a title and a close button")
        << dialogi(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) << true;
    QTest::newRow("dialog with no close button either")
        << dialogi(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) << true;
    QTest::newRow("dialog with a minimise button")
        << dialogi(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint)
        << false;
    QTest::newRow("dialog with a maximise button")
        << dialogi(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint) << false;
    QTest::newRow("tool window") << Tee([] { return new QWidget(nullptr, Qt::Tool); }) << true;
    QTest::newRow("main window") << Tee([] { return new QMainWindow; }) << false;
    QTest::newRow("window with a minimise button and no maximise button") << Tee([] {
        return new QWidget(nullptr,
                           Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                               Qt::WindowCloseButtonHint);
    }) << false;
    QTest::newRow("window of buttons drawn by none")
        << Tee([] { return new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint); }) << false;
    QTest::newRow("pop-up") << Tee([] { return new QWidget(nullptr, Qt::Popup); }) << false;
}

// The kind is named before the window maps, as it shows: a window manager reads it only then.
void TestWindowButtons::namedAsItShows()
{
    QFETCH(Tee, tee);
    QFETCH(bool, eiNappeja);
    std::unique_ptr<QWidget> w(tee());
    QCOMPARE(ui::asksNoMinMaxButtons(w.get()), eiNappeja);
    QCOMPARE(w->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar), false);
    bool nimettyNaytettaessa = false;
    struct Katsoja : QObject {
        std::function<void()> f;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Show)
                f();
            return false;
        }
    } katsoja;
    // The application object's rule runs before the event reaches the widget and its filters.
    katsoja.f = [&] { nimettyNaytettaessa = w->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar); };
    w->installEventFilter(&katsoja);
    w->resize(200, 100);
    w->show();
    QCOMPARE(nimettyNaytettaessa, eiNappeja);
    QCOMPARE(w->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar), eiNappeja);
    w->removeEventFilter(&katsoja);
}

void TestWindowButtons::boxesOfferNeither_data()
{
    QTest::addColumn<QString>("laji");
    QTest::newRow("message box") << "message";
    QTest::newRow("question") << "question";
    QTest::newRow("input box") << "input";
}

// The program's own boxes ask for neither button, and are named so while they stand.
void TestWindowButtons::boxesOfferNeither()
{
    QFETCH(QString, laji);
    QWidget omistaja;
    omistaja.show();
    bool nimetty = false;
    bool kysyi = false;
    kunAuki([&](QWidget* laatikko) {
        kysyi = ui::asksNoMinMaxButtons(laatikko);
        nimetty = laatikko->testAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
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
    QCOMPARE(kysyi, true);
    QCOMPARE(nimetty, true);
}

TARVANTI_WINDOW_TEST_MAIN(TestWindowButtons)
#include "tst_window_buttons.moc"
