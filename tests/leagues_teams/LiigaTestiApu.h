#pragma once
// What the league window tests share: toolbar and menu actions by name, and typing text that
// holds letters outside ASCII.
#include "platform/ui/Lomake.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace liigatesti {

inline QAction* toiminto(Lomake& l, const QString& nimi)
{
    auto* a = l.widget() ? l.widget()->findChild<QAction*>(nimi) : nullptr;
    if (!a)
        QTest::qFail(qPrintable(QStringLiteral("no action named %1").arg(nimi)), __FILE__, __LINE__);
    return a;
}

// Replaces the box's text key by key, as the user types it.
inline void kirjoita(QLineEdit* box, const QString& teksti)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    for (const QChar ch : teksti) {
        QKeyEvent painallus(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &painallus);
        QKeyEvent vapautus(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &vapautus);
    }
}

} // namespace liigatesti
