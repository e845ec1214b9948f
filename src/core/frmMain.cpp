/*
 * Builds and runs the program's main window: a window of fixed size with a file menu, the
 * navigation menu, a help menu, a banner picture, seven buttons and a status bar. Each navigation
 * button and help action calls m_app.SiirryNakymaan with a number and this form as its origin.
 * Paaikkuna reports every resize to sovitaTilarivi, which stretches the first status panel over
 * the width. onLoad places the window and greets the user, and onActivate shows the first-start
 * message once. Both quit paths call close(), and onQueryUnload decides whether the window may
 * unload and then takes the program down.
 */
#include "frmMain.h"

#include "Naapurit.h"
#include "SiirryValikko.h"
#include "Sovellus.h"
#include "frmTietoja.h"
#include "platform/Twips.h"
#include "platform/ui/Ohjaimet.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QThread>

#include <functional>

using platform::Answer;
using platform::Buttons;
using platform::Icon;

namespace {

// The main window widget tells its owner when its inner size changes.
class Paaikkuna : public QMainWindow {
public:
    // Empty until createWidget sets it, after the status bar exists; an unset callback is skipped.
    std::function<void()> kokoMuuttui;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        // The base handler runs first, then the owner's callback.
        QMainWindow::resizeEvent(e);
        if (kokoMuuttui)
            kokoMuuttui();
    }
};

// The button is a child of parent. Its object name lets lookups by name find it later. The
// geometry is already in pixels.
QPushButton* painike(QWidget* parent, const char* nimi, const QString& teksti, const QRect& paikka, const QFont& fontti)
{
    auto* b = new QPushButton(teksti, parent);
    b->setObjectName(QString::fromUtf8(nimi));
    b->setGeometry(paikka);
    b->setFont(fontti);
    return b;
}

} // namespace

// The widget itself comes from createWidget; the form is known to the app's window set as
// "frmMain".
frmMain::frmMain(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmMain")), m_app(app) {}

QWidget* frmMain::createWidget()
{
    auto* w = new Paaikkuna;
    w->setObjectName(QStringLiteral("frmMain"));
    w->setWindowTitle(basVersalo::tuotenimi());
    // The fixed-size hint together with setFixedSize keeps the user from resizing the window.
    // Sizes are in twips at the vertical logical DPI: at 96 dpi, 6480 × 5505 twips is 432 × 367
    // px.
    w->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const double dpi = w->logicalDpiY();
    w->setFixedSize(twips::toPx(6480, dpi), twips::toPx(5505, dpi));

    QMenuBar* mb = w->menuBar();
    QMenu* tiedosto = mb->addMenu(QStringLiteral("&Tiedosto"));
    tiedosto->setObjectName(QStringLiteral("mnuTiedosto"));
    QAction* lopeta = tiedosto->addAction(QStringLiteral("&Lopeta"));
    lopeta->setObjectName(QStringLiteral("mnuTiedostoLopeta"));
    connect(lopeta, &QAction::triggered, this, &frmMain::mnuTiedostoLopeta_Click);

    // Menus appear in the order they are added, so the navigation menu sits between Tiedosto and
    // Ohje.
    lisaaSiirryValikkoIlmanOhjetta(mb, this, m_app);

    QMenu* ohje = mb->addMenu(QStringLiteral("&Ohje"));
    ohje->setObjectName(QStringLiteral("mnuOhje"));
    QAction* ohjeOhje = ohje->addAction(QStringLiteral("&Ohje"));
    ohjeOhje->setObjectName(QStringLiteral("mnuOhjeOhje"));
    ohjeOhje->setShortcut(QKeySequence(Qt::Key_F1));
    // WindowShortcut: F1 acts only while this window is active.
    ohjeOhje->setShortcutContext(Qt::WindowShortcut);
    connect(ohjeOhje, &QAction::triggered, this, [this] { m_app.SiirryNakymaan(1, this); });
    QAction* tietoja = ohje->addAction(QStringLiteral("&Tietoja..."));
    tietoja->setObjectName(QStringLiteral("mnuOhjeTietoja"));
    // Shows the app's single frmTietoja instance rather than making a new one.
    connect(tietoja, &QAction::triggered, this, [this] { m_app.lomake<frmTietoja>().show(); });

    auto* keski = new QWidget(w);
    keski->setObjectName(QStringLiteral("keskiosa"));
    w->setCentralWidget(keski);

    auto* kuva = new QLabel(keski);
    kuva->setObjectName(QStringLiteral("Image1"));
    kuva->setGeometry(twips::rect(1159, 120, 4230, 1365, dpi));
    kuva->setAlignment(Qt::AlignCenter);
    // If the banner file is missing or unreadable, the label stays empty.
    const QString banneri = m_app.bas.gsOhjelmanKansio + QStringLiteral("/kuvat/banneri.png");
    if (QFileInfo::exists(banneri)) {
        const QPixmap p(banneri);
        // Scaling uses the label's size, so the setGeometry above must come first.
        if (!p.isNull())
            kuva->setPixmap(p.scaled(kuva->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }

    // The six navigation buttons stand in two columns (x 844 and 3582 twips) and three rows (y
    // 1958, 2678 and 3398), each 2055 × 495 twips.
    QFont napit(QStringLiteral("Arial"));
    napit.setPointSizeF(9.75);
    napit.setBold(true);
    QPushButton* b;
    b = painike(keski, "cmdLisaaOttelu", QStringLiteral("Lisää pelattu ottelu"), twips::rect(844, 1958, 2055, 495, dpi), napit);
    connect(b, &QPushButton::clicked, this, [this] { m_app.SiirryNakymaan(2, this); });
    b = painike(keski, "cmdSarjataulukko", QStringLiteral("Sarjataulukot"), twips::rect(3582, 1958, 2055, 495, dpi), napit);
    connect(b, &QPushButton::clicked, this, [this] {
        m_app.SiirryNakymaan(4, this);
        // Also when navigation did nothing: the user's later resizing lays the standings out again.
        m_app.lomake<frmSarjataulukko>().pbOhitaResize = false;
    });
    b = painike(keski, "cmdTilastot", QStringLiteral("Tilastot"), twips::rect(844, 2678, 2055, 495, dpi), napit);
    connect(b, &QPushButton::clicked, this, [this] { m_app.SiirryNakymaan(3, this); });
    b = painike(keski, "cmdNäytäJoukkueet", QStringLiteral("Joukkueet"), twips::rect(3582, 2678, 2055, 495, dpi), napit);
    connect(b, &QPushButton::clicked, this, [this] { m_app.SiirryNakymaan(6, this); });
    b = painike(keski, "cmdNaytaOttelut", QStringLiteral("Pelatut ottelut"), twips::rect(844, 3398, 2055, 495, dpi), napit);
    connect(b, &QPushButton::clicked, this, [this] { m_app.SiirryNakymaan(5, this); });
    b = painike(keski, "cmdLiigat", QStringLiteral("Liigat"), twips::rect(3582, 3398, 2055, 495, dpi), napit);
    connect(b, &QPushButton::clicked, this, [this] { m_app.SiirryNakymaan(7, this); });

    QFont lopetusFontti(QStringLiteral("Arial"));
    lopetusFontti.setPointSizeF(14.25);
    // The quit button goes through the same handler as the Lopeta menu item, so it is blocked in
    // the same way during a read.
    b = painike(keski, "cmdQuit", QStringLiteral("Lopeta"), twips::rect(1999, 4320, 2415, 495, dpi), lopetusFontti);
    connect(b, &QPushButton::clicked, this, &frmMain::mnuTiedostoLopeta_Click);

    // sovitaTilarivi finds this bar's panel by the name stb_panel1.
    QStatusBar* stb = luoTilarivi(w);
    // 375 twips is 25 px at 96 dpi.
    stb->setFixedHeight(twips::toPx(375, dpi));
    w->setStatusBar(stb);

    // Set last, because the callback needs the status bar that was built above.
    w->kokoMuuttui = [this] { sovitaTilarivi(); };
    return w;
}

// The panel takes the inner width minus 1950 twips. At 96 dpi a 432 px window is 6480 twips, so
// the panel gets 4530 twips (302 px). At 1950 twips or less the width is left as it was. Nothing
// happens before the widget or the panel exists.
void frmMain::sovitaTilarivi()
{
    QWidget* w = widget();
    auto* panel = child<QLabel>(QStringLiteral("stb_panel1"));
    if (!w || !panel)
        return;
    const double dpi = w->logicalDpiX();
    const int sisaleveys = twips::fromPx(w->width(), dpi);
    if (sisaleveys > 1950)
        panel->setFixedWidth(twips::toPx(sisaleveys - 1950, dpi));
}

// Clears the program-closing and closed flags. The window is centred horizontally on the primary
// screen, 400 twips below its top; without a screen, the position is left alone.
void frmMain::onLoad()
{
    m_app.gbOhjelmaSulkeutuu = false;
    m_suljettu = false;
    QWidget* w = widget();
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        w->move(g.x() + twips::centredLeft(g.width(), w->width()), g.y() + twips::toPx(400, w->logicalDpiY()));
    }
    sovitaTilarivi();
    asetaTila(QStringLiteral("Tervetuloa ") + basVersalo::tuotenimi() + QStringLiteral(":een !"));
}

void frmMain::onActivate()
{
    // Runs only on the first start, as recorded in m_app.bas.
    if (!m_app.bas.gbEkaKaynnistys)
        return;
    // Cleared first: the box itself may bring another activation.
    m_app.bas.gbEkaKaynnistys = false;
    // Empty title: only the text and the information icon are shown.
    m_app.viestit().tell(Icon::Information, {},
                         QStringLiteral("Olet käynnistänyt ") + basVersalo::tuotenimi() +
                             QStringLiteral(" ohjelman ensimmäistä kertaa, tervetuloa!\r\n\r\n"
                                            "Ohjelman asetuksia voit muuttaa 'Asetukset' -sivulta (paina F8)."),
                         widget());
}

// While m_app.lukuKesken() is true, the command does nothing.
void frmMain::mnuTiedostoLopeta_Click()
{
    if (m_app.lukuKesken())
        return;
    close();
}

// The window stays open while a read runs, and also when the user answers anything but OK (OK is
// the default).
bool frmMain::onQueryUnload()
{
    if (m_app.lukuKesken())
        return false;
    if (m_app.viestit().show(Icon::Question, QStringLiteral("Sulje?"),
                             QStringLiteral("Suljetaanko ") + basVersalo::tuotenimi() + QStringLiteral("?"),
                             Buttons::OkCancel, Answer::Ok, widget()) != Answer::Ok)
        return false;

    // repaint() paints the farewell at once, because the save below runs without returning to the
    // event loop.
    if (auto* stb = child<QStatusBar>(QStringLiteral("stb"))) {
        asetaTila(basVersalo::tuotenimi() + QStringLiteral(" poistuu areenalta . . ."));
        stb->repaint();
    }
    try {
        m_app.bas.TallennaAsetukset();
    } catch (const db::DbError& e) {
        // The settings are lost, but the program still closes in order.
        m_app.viestit().tell(Icon::Warning, {},
                             QStringLiteral("Asetusten tallennus epäonnistui.\r\n") + e.description(), widget());
    }
    // This is set before suljeMuut because other windows' unload checks read it. The match-reading
    // window, for one, lets itself close only through its stop action or while this flag is set.
    m_app.gbOhjelmaSulkeutuu = true;
    m_app.ikkunat().suljeMuut(this);
    // The connection is closed and dropped only after the other windows are gone.
    if (m_app.bas.goYhteys) {
        m_app.bas.goYhteys->close();
        m_app.bas.goYhteys.reset();
    }
    m_suljettu = true;
    // Queued, so the main window has unloaded before the event loop ends. exit() rather than
    // quit(): quit() would ask every window to close once more. Without a running loop (a test
    // driving the window) there is nothing to end.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (QThread::currentThread()->loopLevel() > 0)
                QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
    // True lets the main window unload; the queued exit runs after it.
    return true;
}
