#pragma once
// The window kit's builders: menu entries with their object names, the text
// buttons of a toolbar addressable by position (tbr_1, tbr_2...), and the box that reports a
// statement the database refused.
#include "platform/Seams.h"
#include "platform/db/DbError.h"
#include "platform/ui/Virheraja.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QToolBar>
#include <QVector>

#include <initializer_list>

namespace ikkunaosat {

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
