#pragma once
// The window kit's builders: what the program's windows set up alike — the window itself, its
// menus and their entries with their object names, the client area, the toolbar of text buttons
// addressable by position (tbr_1, tbr_2...), the status bar and the frames — and the box that
// reports a statement the database refused.
#include "platform/Seams.h"
#include "platform/db/DbError.h"
#include "platform/ui/TabVahti.h"
#include "platform/ui/Virheraja.h"

#include <QAction>
#include <QGroupBox>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRect>
#include <QStatusBar>
#include <QToolBar>
#include <QVector>

#include <initializer_list>

namespace ikkunaosat {

// A window of its own (on the task bar, never inside its owner) with its object name and title.
QMainWindow* luoIkkuna(QWidget* omistaja, const char* nimi, const QString& otsikko, Qt::WindowFlags liput = Qt::Window);

// The widget that holds a window's controls, "keskiosa"; they are placed on it in twips.
QWidget* lisaaKeskiosa(QMainWindow* w);

// A menu of the menu bar, or a submenu, with its object name.
QMenu* lisaaValikko(QMenuBar* palkki, const char* nimi, const char* teksti);
QMenu* lisaaValikko(QMenu* ylempi, const char* nimi, const char* teksti);

// A menu the window pops up (a grid's right-button menu); the menu bar never shows it.
QMenu* luoPonnahdusvalikko(QWidget* omistaja, const char* nimi, const char* teksti);

// The toolbar "tbr" of text buttons, fixed where the window's design puts it (pixels).
QToolBar* luoTyokalurivi(QWidget* isa, const QRect& paikka);

// Names a toolbar by what it is, "Työkalurivi". Qt reads a toolbar by its title (the one a main
// window lists its toolbars by), never by an accessible name: without one a tool reads nothing,
// and a title taken from the object name reads out "tbr".
void nimeaTyokalurivi(QToolBar* tbr);

// The status bar of three panels at the window's bottom; korkeusTwips fixes its height as
// designed, 0 leaves it at its own.
QStatusBar* lisaaTilarivi(QMainWindow* w, int korkeusTwips = 0);

// A frame: a group box with its caption in its border.
QGroupBox* luoKehys(QWidget* isa, const QString& nimi, const QString& otsikko);
QGroupBox* luoKehys(QWidget* isa, const QString& nimi, const QString& otsikko, const QRect& paikka);

// One entry of a menu; a shortcut acts while its window is active.
inline QAction* lisaaValinta(QMenu* valikko, const char* nimi, const char* teksti, const QKeySequence& pika = {})
{
    QAction* a = valikko->addAction(QString::fromUtf8(teksti));
    a->setObjectName(QString::fromLatin1(nimi));
    if (!pika.isEmpty()) {
        a->setShortcut(pika);
        a->setShortcutContext(Qt::WindowShortcut);
    }
    return a;
}

// The File menu "mnuTiedosto" with its Close entry "mnuTiedostoSulje", which runs sulje.
template <class F> QMenu* lisaaTiedostoSulje(QMenuBar* palkki, QObject* konteksti, F&& sulje)
{
    QMenu* tiedosto = lisaaValikko(palkki, "mnuTiedosto", "&Tiedosto");
    QObject::connect(lisaaValinta(tiedosto, "mnuTiedostoSulje", "&Sulje"), &QAction::triggered, konteksti,
                     std::forward<F>(sulje));
    return tiedosto;
}

struct Nappi {
    const char* teksti;
    const char* vihje;
};

// The buttons in order, captions exactly as designed (their blanks give the widths).
inline QVector<QAction*> lisaaNapit(QToolBar* tbr, std::initializer_list<Nappi> napit)
{
    QVector<QAction*> v;
    for (const Nappi& n : napit) {
        const QString t = QString::fromUtf8(n.teksti);
        QAction* a = tbr->addAction(t);
        a->setIconText(t);
        a->setProperty(ui::kDesignedCaption, t);
        a->setToolTip(QString::fromUtf8(n.vihje));
        a->setObjectName(QStringLiteral("tbr_%1").arg(v.size() + 1));
        v << a;
    }
    return v;
}

// A statement the database refused: its own description under the program's title, and nothing
// is reported as done.
inline void naytaTietokantavirhe(platform::MessageBoxes& viestit, const db::DbError& e, QWidget* parent)
{
    ui::showFailure(viestit, ui::FailureBox::Refused, e, parent);
}

} // namespace ikkunaosat
