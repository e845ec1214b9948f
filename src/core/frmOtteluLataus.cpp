#include "frmOtteluLataus.h"

#include "Sovellus.h"
#include "platform/Twips.h"
#include "platform/ui/TitleBar.h"

#include <QDialog>
#include <QGuiApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

frmOtteluLataus::frmOtteluLataus(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmOtteluLataus")), m_app(app)
{
}

QWidget* frmOtteluLataus::createWidget()
{
    auto* d = new QDialog(m_app.paaikkunanWidget(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    d->setObjectName(QStringLiteral("frmOtteluLataus"));
    d->setWindowTitle(QStringLiteral("Luetaan otteluita . . ."));
    d->setWindowModality(Qt::ApplicationModal);
    const double dpi = d->logicalDpiY();
    // The designed width leaves the title cut in a window manager's title bar: the window takes
    // the width the title needs, with its controls kept in its middle as designed.
    const int suunniteltu = twips::toPx(3570, dpi);
    const int leveys = std::max(suunniteltu, ui::titleBarWidth(d->windowTitle(), d));
    const int siirto = (leveys - suunniteltu) / 2;
    d->setFixedSize(leveys, twips::toPx(1380, dpi));
    auto* bar = new QProgressBar(d);
    bar->setObjectName(QStringLiteral("progBar"));
    bar->setGeometry(twips::rect(285, 240, 3000, 375, dpi).translated(siirto, 0));
    bar->setTextVisible(false);
    auto* b = new QPushButton(QStringLiteral("Keskeytä"), d);
    b->setObjectName(QStringLiteral("cmdKeskeyta"));
    b->setGeometry(twips::rect(1118, 840, 1335, 375, dpi).translated(siirto, 0));
    QObject::connect(b, &QPushButton::clicked, this, &frmOtteluLataus::cmdKeskeyta_Click);
    // Esc rejects the dialog: the same stop action.
    QObject::connect(d, &QDialog::rejected, this, [this] {
        if (!m_lopetus)
            cmdKeskeyta_Click();
    });
    return d;
}

void frmOtteluLataus::onLoad()
{
    QWidget* w = widget();
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect g = s->geometry();
        w->move(g.x() + (g.width() - w->width()) / 2, g.y() + (g.height() - w->height()) / 4);
    }
    auto* bar = child<QProgressBar>(QStringLiteral("progBar"));
    bar->setRange(0, int(m_app.bas.lukuEdistys.remaining()));
    bar->setValue(0);
    pbOtteluidenLukuKesken = true;
    m_kuuntelija = m_app.bas.lukuEdistys.listen([this](const db::Progress& p) {
        // The stop itself changes the progress too; only the reader's steps are shown.
        if (p.going())
            NaytaEdistys();
    });
}

void frmOtteluLataus::onUnload()
{
    m_app.bas.lukuEdistys.unlisten(m_kuuntelija);
    m_kuuntelija = -1;
}

void frmOtteluLataus::NaytaEdistys()
{
    if (auto* bar = child<QProgressBar>(QStringLiteral("progBar"))) {
        // The bar asks for its paint; the window paints when the events run, on the event pump's
        // time budget, so a long read does not spend its time repainting after every row.
        bar->setValue(int(m_app.bas.lukuEdistys.done()));
        bar->update();
    }
    if (m_app.bas.lukuEdistys.remaining() != 0)
        m_app.bas.palvelut.pump->processEvents();
    else
        cmdKeskeyta_Click();
}

void frmOtteluLataus::cmdKeskeyta_Click()
{
    m_app.bas.lukuEdistys.cancel();
    if (keskeytettaessa)
        keskeytettaessa();
    m_lopetus = true;
    close();
    m_lopetus = false;
}

void frmOtteluLataus::suljeLukijanLopuksi()
{
    if (!isLoaded())
        return;
    m_lopetus = true;
    close();
    m_lopetus = false;
}

bool frmOtteluLataus::onQueryUnload()
{
    // The window closes only through the stop action (or the reader's end).
    return m_lopetus || m_app.gbOhjelmaSulkeutuu;
}
