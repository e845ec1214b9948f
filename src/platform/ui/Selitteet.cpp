#include "Selitteet.h"

#include "Ohjaimet.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

namespace ikkunaosat {

namespace {

QString ilmanMerkkeja(const QString& teksti)
{
    QString t = teksti;
    t.replace(QLatin1String("&&"), QLatin1String("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// Qt's own names of the two steps, in the language of the translation installed.
void nimeaNuolet(UpDownBox* u, const QString& nimi)
{
    u->upButton()->setAccessibleName(nimi + QLatin1Char(' ') +
                                     QCoreApplication::translate("QAccessibleActionInterface", "Increase"));
    u->downButton()->setAccessibleName(nimi + QLatin1Char(' ') +
                                       QCoreApplication::translate("QAccessibleActionInterface", "Decrease"));
}

} // namespace

void nimeaa(QLabel* selite, QWidget* ohjain)
{
    if (!selite || !ohjain)
        return;
    if (auto* u = qobject_cast<UpDownBox*>(ohjain)) {
        selite->setBuddy(u->buddy());
        nimeaNuolet(u, ilmanMerkkeja(selite->text()).simplified());
        return;
    }
    selite->setBuddy(ohjain);
    // Lists and grids take their name from their own property only.
    if (qobject_cast<QAbstractItemView*>(ohjain))
        ohjain->setAccessibleName(ilmanMerkkeja(selite->text()).simplified());
}

void nimeaa(QWidget* ikkuna, std::initializer_list<std::pair<const char*, const char*>> parit)
{
    for (const auto& [selite, ohjain] : parit)
        nimeaa(ikkuna->findChild<QLabel*>(QString::fromLatin1(selite)),
               ikkuna->findChild<QWidget*>(QString::fromLatin1(ohjain)));
}

void annaNimi(QWidget* ohjain, const QString& nimi)
{
    if (!ohjain)
        return;
    ohjain->setAccessibleName(nimi);
    if (auto* u = qobject_cast<UpDownBox*>(ohjain)) {
        u->buddy()->setAccessibleName(nimi);
        nimeaNuolet(u, nimi);
    }
}

} // namespace ikkunaosat
