/*
 * Builds the "&Siirry" menu on a window's menu bar from a fixed table in which entry n-1 holds
 * view n's object name, text and function key. Each action stores its view number in the "nakyma"
 * property. When triggered, it asks the application to navigate to that view, with the window as
 * the caller. The two public entry points differ only in the first view they add.
 */
#include "SiirryValikko.h"

#include "Sovellus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

struct Kohta {
    const char* nimi;
    const char* teksti;
    Qt::Key nappain;
};

// In view order: item n opens view n.
const Kohta kKohdat[] = {
    {"mnuOhjeOhje", "&Ohje", Qt::Key_F1},
    {"mnuSiirryLisaaOttelu", "Lis&ää uusi ottelu", Qt::Key_F2},
    {"mnuSiirryTilasto", "&Tilastot", Qt::Key_F3},
    {"mnuSiirrySarjataulukko", "&Sarjataulukot", Qt::Key_F4},
    {"mnuSiirryOttelut", "&Pelatut ottelut", Qt::Key_F5},
    {"mnuSiirryJoukkueet", "&Joukkueet", Qt::Key_F6},
    {"mnuSiirryLiigat", "&Liigat", Qt::Key_F7},
    {"mnuSiirryAsetukset", "&Asetukset", Qt::Key_F8},
};

void rakenna(QMenuBar* valikkorivi, Lomake* lomake, Sovellus& app, int ensimmainen)
{
    QMenu* m = valikkorivi->addMenu(QStringLiteral("&Siirry"));
    m->setObjectName(QStringLiteral("mnuSiirry"));
    // With ensimmainen 2 the loop skips the table's first entry (F1, help). The loop always stops
    // at view 8, the table's last entry, so the index nakyma - 1 stays within 0..7.
    for (int nakyma = ensimmainen; nakyma <= 8; ++nakyma) {
        const Kohta& k = kKohdat[nakyma - 1];
        QAction* a = m->addAction(QString::fromUtf8(k.teksti));
        a->setObjectName(QString::fromLatin1(k.nimi));
        a->setShortcut(QKeySequence(k.nappain));
        // The window's own shortcut: another open window's menu must not take the key.
        a->setShortcutContext(Qt::WindowShortcut);
        a->setProperty("nakyma", nakyma);
        // The window is the connection's context object, so Qt drops the connection when that
        // window object is destroyed.
        QObject::connect(a, &QAction::triggered, lomake,
                         [&app, lomake, nakyma] { app.SiirryNakymaan(nakyma, lomake); });
    }
}

} // namespace

void lisaaSiirryValikko(QMenuBar* valikkorivi, Lomake* lomake, Sovellus& app)
{
    rakenna(valikkorivi, lomake, app, 1);
}

void lisaaSiirryValikkoIlmanOhjetta(QMenuBar* valikkorivi, Lomake* lomake, Sovellus& app)
{
    rakenna(valikkorivi, lomake, app, 2);
}
