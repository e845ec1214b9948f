/*
 * Builds the program's main window: its menus, the banner, six view buttons and a quit button, and
 * it runs the program's orderly shutdown. The buttons and menu items pass a view number to
 * m_app.SiirryNakymaan, which opens the window registered for that number. Paaikkuna reports
 * resizes so that sovitaTilarivi keeps the status panel's width in step. onQueryUnload confirms
 * the close, saves the settings, closes the other windows and the connection, and ends the event
 * loop. The quit button and the Lopeta menu item only start that close, and both, like the close
 * itself, stop while matches are being read.
 */
#include "frmMain.h"

#include "standings/frmSarjataulukko.h"
#include "platform/ui/IkkunaOsat.h"
#include "platform/ui/Sijoitus.h"
#include "core/SiirryValikko.h"
#include "core/Sovellus.h"
#include "frmTietoja.h"
#include "platform/Twips.h"
#include "platform/ui/Ohjaimet.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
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
    // Set by createWidget once the window is built; while it is empty, resizes reach no one.
    std::function<void()> kokoMuuttui;

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        // The base handler runs first, so the callback reads the new size.
        QMainWindow::resizeEvent(e);
        if (kokoMuuttui)
            kokoMuuttui();
    }
};

// A button with absolute geometry and no layout; the caller converts twips places to pixels.
QPushButton* painike(QWidget* parent, const char* nimi, const QString& teksti, const QRect& paikka, const QFont& fontti)
{
    auto* b = new QPushButton(teksti, parent);
    b->setObjectName(QString::fromUtf8(nimi));
    b->setGeometry(paikka);
    b->setFont(fontti);
    return b;
}

// The banner drawn by the program itself, for an installation without a picture of its own:
// the product name on a dark ice-blue face with a rink line under it.
QPixmap piirraBanneri(const QSize& koko, qreal dpr)
{
    // The pixmap holds device pixels, while the device pixel ratio keeps the drawing in logical
    // units of koko, so the banner stays sharp on high-density screens.
    QPixmap p(koko * dpr);
    p.setDevicePixelRatio(dpr);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::TextAntialiasing);
    const QRectF ala(QPointF(0, 0), QSizeF(koko));

    QLinearGradient tausta(ala.topLeft(), ala.bottomLeft());
    tausta.setColorAt(0.0, QColor(0x1d, 0x4e, 0x7e));
    tausta.setColorAt(1.0, QColor(0x0b, 0x21, 0x3b));
    g.setPen(QPen(QColor(0x08, 0x18, 0x2c), 1));
    g.setBrush(tausta);
    g.drawRoundedRect(ala.adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);

    // The rink line lies at 80 % of the height and spans 14 %..86 % of the width; the name is
    // centred in the area above it.
    const qreal viiva = ala.height() * 0.8;
    g.setPen(QPen(QColor(0xc8, 0x1e, 0x2d), 3, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(QPointF(ala.width() * 0.14, viiva), QPointF(ala.width() * 0.86, viiva));

    const QString nimi = basVersalo::tuotenimi();
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    int kokoPx = int(ala.height() * 0.52);
    f.setPixelSize(kokoPx);
    // The name starts at 52 % of the height and shrinks one pixel at a time until it fits in 84 %
    // of the width, but not below 8 px. For example, a 91 px high banner starts at 47 px.
    while (kokoPx > 8 && QFontMetricsF(f).horizontalAdvance(nimi) > ala.width() * 0.84)
        f.setPixelSize(--kokoPx);
    g.setFont(f);
    const QRectF tekstiala(0, 0, ala.width(), viiva);
    // A translucent copy drawn 2 px down and right serves as the shadow under the light text.
    g.setPen(QColor(0, 0, 0, 120));
    g.drawText(tekstiala.translated(2, 2), Qt::AlignCenter, nimi);
    g.setPen(QColor(0xf2, 0xf8, 0xff));
    g.drawText(tekstiala, Qt::AlignCenter, nimi);
    return p;
}

} // namespace

frmMain::frmMain(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmMain")), m_app(app) { }

QWidget* frmMain::createWidget()
{
    auto* w = new Paaikkuna;
    w->setObjectName(QStringLiteral("frmMain"));
    w->setWindowTitle(basVersalo::tuotenimi());
    w->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                      Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    const double dpi = w->logicalDpiY();

    QMenuBar* mb = w->menuBar();
    QMenu* tiedosto = ikkunaosat::lisaaValikko(mb, "mnuTiedosto", "&Tiedosto");
    QAction* lopeta = tiedosto->addAction(QStringLiteral("&Lopeta"));
    lopeta->setObjectName(QStringLiteral("mnuTiedostoLopeta"));
    connect(lopeta, &QAction::triggered, this, &frmMain::mnuTiedostoLopeta_Click);

    // The shared Go menu sits between Tiedosto and Ohje.
    lisaaSiirryValikkoIlmanOhjetta(mb, this, m_app);

    QMenu* ohje = ikkunaosat::lisaaValikko(mb, "mnuOhje", "&Ohje");
    QAction* ohjeOhje = ohje->addAction(QStringLiteral("&Ohje"));
    ohjeOhje->setObjectName(QStringLiteral("mnuOhjeOhje"));
    ohjeOhje->setShortcut(QKeySequence(Qt::Key_F1));
    ohjeOhje->setShortcutContext(Qt::WindowShortcut);
    // F1 opens view 1 through the same navigation as the buttons.
    connect(ohjeOhje, &QAction::triggered, this, [this] { m_app.SiirryNakymaan(1, this); });
    QAction* tietoja = ohje->addAction(QStringLiteral("&Tietoja..."));
    tietoja->setObjectName(QStringLiteral("mnuOhjeTietoja"));
    connect(tietoja, &QAction::triggered, this, [this] { m_app.lomake<frmTietoja>().show(this); });

    // 6480 x 5505 twips is the window's area below its menu bar, where the controls' places count
    // from: the button pairs stand centred in that width, and the quit button clears the status bar.
    w->setFixedSize(twips::toPx(6480, dpi), twips::toPx(5505, dpi) + mb->sizeHint().height());

    QWidget* keski = ikkunaosat::lisaaKeskiosa(w);

    auto* kuva = new QLabel(keski);
    kuva->setObjectName(QStringLiteral("Image1"));
    kuva->setGeometry(twips::rect(1159, 120, 4230, 1365, dpi));
    kuva->setAlignment(Qt::AlignCenter);
    // A picture in the program folder takes precedence. If the file is missing or cannot be read,
    // QPixmap stays null and the drawn banner is used instead.
    const QString banneri = m_app.bas.gsOhjelmanKansio + QStringLiteral("/kuvat/banneri.png");
    const QPixmap kuvatiedosto = QFileInfo::exists(banneri) ? QPixmap(banneri) : QPixmap();
    if (!kuvatiedosto.isNull())
        kuva->setPixmap(kuvatiedosto.scaled(kuva->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        kuva->setPixmap(piirraBanneri(kuva->size(), w->devicePixelRatioF()));

    QFont napit(QStringLiteral("Arial"));
    napit.setPointSizeF(9.75);
    napit.setBold(true);
    QPushButton* b;
    b = painike(keski, "cmdLisaaOttelu", QStringLiteral("Lisää pelattu ottelu"), twips::rect(844, 1958, 2055, 495, dpi),
                napit);
    // View numbers: 2 adds a match, 4 standings, 3 statistics, 6 teams, 5 played matches, 7
    // leagues.
    connect(b, &QPushButton::clicked, this, [this] { m_app.SiirryNakymaan(2, this); });
    b = painike(keski, "cmdSarjataulukko", QStringLiteral("Sarjataulukot"), twips::rect(3582, 1958, 2055, 495, dpi),
                napit);
    connect(b, &QPushButton::clicked, this, [this] {
        m_app.SiirryNakymaan(4, this);
        // Also when navigation did nothing: the user's later resizing lays the standings out again.
        m_app.lomake<frmSarjataulukko>().pbOhitaResize = false;
    });
    b = painike(keski, "cmdTilastot", QStringLiteral("Tilastot"), twips::rect(844, 2678, 2055, 495, dpi), napit);
    connect(b, &QPushButton::clicked, this, [this] { m_app.SiirryNakymaan(3, this); });
    b = painike(keski, "cmdNäytäJoukkueet", QStringLiteral("Joukkueet"), twips::rect(3582, 2678, 2055, 495, dpi),
                napit);
    connect(b, &QPushButton::clicked, this, [this] { m_app.SiirryNakymaan(6, this); });
    b = painike(keski, "cmdNaytaOttelut", QStringLiteral("Pelatut ottelut"), twips::rect(844, 3398, 2055, 495, dpi),
                napit);
    connect(b, &QPushButton::clicked, this, [this] { m_app.SiirryNakymaan(5, this); });
    b = painike(keski, "cmdLiigat", QStringLiteral("Liigat"), twips::rect(3582, 3398, 2055, 495, dpi), napit);
    connect(b, &QPushButton::clicked, this, [this] { m_app.SiirryNakymaan(7, this); });

    QFont lopetusFontti(QStringLiteral("Arial"));
    lopetusFontti.setPointSizeF(14.25);
    b = painike(keski, "cmdQuit", QStringLiteral("Lopeta"), twips::rect(1999, 4320, 2415, 495, dpi), lopetusFontti);
    connect(b, &QPushButton::clicked, this, &frmMain::mnuTiedostoLopeta_Click);

    // A status bar 375 twips high; sovitaTilarivi sizes its panel stb_panel1.
    ikkunaosat::lisaaTilarivi(w, 375);

    // Set only after the status bar exists, so a resize never runs before there is a panel to fit.
    w->kokoMuuttui = [this] { sovitaTilarivi(); };
    return w;
}

// The panel fills the inner width minus 1950 twips. For example, 6480 twips wide gives 4530. At
// 1950 or less, the width is left unchanged.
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

void frmMain::onLoad()
{
    // Both flags are reset, so a main window loaded again starts as open, not closing.
    m_app.gbOhjelmaSulkeutuu = false;
    m_suljettu = false;
    QWidget* w = widget();
    ui::sijoitaYlos(w);
    sovitaTilarivi();
    asetaTila(QStringLiteral("Tervetuloa ") + basVersalo::tuotenimi() + QStringLiteral(":een !"));
}

void frmMain::onActivate()
{
    // Welcomes only on the first start recorded in the settings; every later activation does
    // nothing.
    if (!m_app.bas.gbEkaKaynnistys)
        return;
    // Cleared first: the box itself may bring another activation.
    m_app.bas.gbEkaKaynnistys = false;
    m_app.viestit().tell(Icon::Information, {},
                         QStringLiteral("Olet käynnistänyt ") + basVersalo::tuotenimi() +
                             QStringLiteral(" ohjelman ensimmäistä kertaa, tervetuloa!\r\n\r\n"
                                            "Ohjelman asetuksia voit muuttaa 'Asetukset' -sivulta (paina F8)."),
                         widget());
}

void frmMain::mnuTiedostoLopeta_Click()
{
    // While a read is in progress, quitting is refused silently.
    if (m_app.lukuKesken())
        return;
    close();
}

bool frmMain::onQueryUnload()
{
    if (m_app.lukuKesken())
        return false;
    // Any answer other than OK keeps the program running.
    if (m_app.viestit().show(Icon::Question, QStringLiteral("Sulje?"),
                             QStringLiteral("Suljetaanko ") + basVersalo::tuotenimi() + QStringLiteral("?"),
                             Buttons::OkCancel, Answer::Ok, widget()) != Answer::Ok)
        return false;

    if (auto* stb = child<QStatusBar>(QStringLiteral("stb"))) {
        asetaTila(basVersalo::tuotenimi() + QStringLiteral(" poistuu areenalta . . ."));
        // Painted at once, because the save that follows runs before the event loop can paint.
        stb->repaint();
    }
    // A failure loses the settings, but the program still closes in order.
    m_app.rajalla(
        widget(), [this] { m_app.bas.TallennaAsetukset(); }, ui::FailureBox::SettingsSave);
    m_app.gbOhjelmaSulkeutuu = true;
    m_app.ikkunat().suljeMuut(this);
    // The connection is closed and released only after the other windows have closed.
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
    return true;
}
