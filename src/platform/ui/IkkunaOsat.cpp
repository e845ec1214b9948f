/*
 * Builds the parts the program's windows share and gives each an object name so other code can
 * find it; captions are read as UTF-8, object names as Latin-1.
 */
#include "IkkunaOsat.h"

#include "platform/Twips.h"
#include "platform/ui/Ohjaimet.h"

namespace ikkunaosat {

QMainWindow* luoIkkuna(QWidget* omistaja, const char* nimi, const QString& otsikko, Qt::WindowFlags liput)
{
    auto* w = new QMainWindow(omistaja, liput);
    w->setObjectName(QString::fromLatin1(nimi));
    w->setWindowTitle(otsikko);
    return w;
}

QWidget* lisaaKeskiosa(QMainWindow* w)
{
    auto* keski = new QWidget(w);
    keski->setObjectName(QStringLiteral("keskiosa"));
    w->setCentralWidget(keski);
    return keski;
}

QMenu* lisaaValikko(QMenuBar* palkki, const char* nimi, const char* teksti)
{
    // Qt's addMenu makes the bar own the new menu, so only its object name is set here.
    QMenu* m = palkki->addMenu(QString::fromUtf8(teksti));
    m->setObjectName(QString::fromLatin1(nimi));
    return m;
}

QMenu* lisaaValikko(QMenu* ylempi, const char* nimi, const char* teksti)
{
    QMenu* m = ylempi->addMenu(QString::fromUtf8(teksti));
    m->setObjectName(QString::fromLatin1(nimi));
    return m;
}

QMenu* luoPonnahdusvalikko(QWidget* omistaja, const char* nimi, const char* teksti)
{
    // The menu has an owner but sits in no bar, so it shows only where the caller pops it up.
    auto* m = new QMenu(QString::fromUtf8(teksti), omistaja);
    m->setObjectName(QString::fromLatin1(nimi));
    return m;
}

QToolBar* luoTyokalurivi(QWidget* isa, const QRect& paikka)
{
    auto* tbr = new QToolBar(isa);
    tbr->setObjectName(QStringLiteral("tbr"));
    tbr->setMovable(false);
    tbr->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The bar cannot be moved and stays at these fixed pixel bounds.
    tbr->setGeometry(paikka);
    nimeaTyokalurivi(tbr);
    return tbr;
}

void nimeaTyokalurivi(QToolBar* tbr)
{
    tbr->setWindowTitle(QStringLiteral("Työkalurivi"));
}

QStatusBar* lisaaTilarivi(QMainWindow* w, int korkeusTwips)
{
    QStatusBar* stb = luoTilarivi(w);
    // A height of zero or less keeps the bar's own height; otherwise twips become pixels at the
    // window's vertical logical DPI.
    if (korkeusTwips > 0)
        stb->setFixedHeight(twips::toPx(korkeusTwips, w->logicalDpiY()));
    w->setStatusBar(stb);
    return stb;
}

QGroupBox* luoKehys(QWidget* isa, const QString& nimi, const QString& otsikko)
{
    auto* g = new QGroupBox(otsikko, isa);
    g->setObjectName(nimi);
    return g;
}

QGroupBox* luoKehys(QWidget* isa, const QString& nimi, const QString& otsikko, const QRect& paikka)
{
    // Builds the frame as the three-argument form does, then places it at `paikka`.
    QGroupBox* g = luoKehys(isa, nimi, otsikko);
    g->setGeometry(paikka);
    return g;
}

} // namespace ikkunaosat
