#include "Selitteet.h"

#include "Ohjaimet.h"
#include "QuietWhileHidden.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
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

void nimeaKalenteri(QCalendarWidget* kalenteri, const QString& nimi)
{
    kalenteri->setAccessibleName(nimi);
    if (auto* paivat = kalenteri->findChild<QAbstractItemView*>()) {
        paivat->setAccessibleName(nimi);
        // Every month view is named here: its days, hidden until it shows, tell no tool of a day.
        ui::keepQuietWhileHidden(paivat);
    }
    // The box a month view shows in place of its year while the user changes the year, hidden
    // until then; Qt names it by nothing.
    if (auto* vuosi = kalenteri->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"))) {
        vuosi->setAccessibleName(QStringLiteral("Vuosi"));
        if (auto* kentta = vuosi->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
            kentta->setAccessibleName(QStringLiteral("Vuosi"));
    }
    // The arrows that turn the month show a picture only, and take no focus: the mouse's.
    if (auto* edellinen = kalenteri->findChild<QWidget*>(QStringLiteral("qt_calendar_prevmonth")))
        edellinen->setAccessibleName(QStringLiteral("Edellinen kuukausi"));
    if (auto* seuraava = kalenteri->findChild<QWidget*>(QStringLiteral("qt_calendar_nextmonth")))
        seuraava->setAccessibleName(QStringLiteral("Seuraava kuukausi"));
}

// The month view a date box pops up. Qt makes its own with the box's date set into it, and its
// days tell a tool of that day as they are made, hidden as they are: the box gets one whose days
// are kept quiet before it takes a date, once.
QCalendarWidget* hiljainenPonnahdus(QDateTimeEdit* pvm)
{
    for (QCalendarWidget* k : pvm->findChildren<QCalendarWidget*>())
        if (auto* paivat = k->findChild<QAbstractItemView*>(); paivat && ui::isKeptQuietWhileHidden(paivat))
            return k;
    // The pop-up takes it into itself and owns it from then on.
    pvm->setCalendarWidget(ui::newQuietCalendar(nullptr));
    return pvm->calendarWidget();
}

// The parts a tool reads by a name of their own, which a label never gives them: a list or grid,
// a month view's days (a date box's pop-up one too), the text field of a spin box, which Qt
// names by its own parent (the box) and not by the label of the box, and the list a drop-down
// list opens, hidden while it is closed.
void nimeaOsat(QWidget* ohjain, const QString& nimi)
{
    if (auto* valinta = qobject_cast<QComboBox*>(ohjain))
        valinta->view()->setAccessibleName(nimi);
    if (qobject_cast<QAbstractItemView*>(ohjain))
        ohjain->setAccessibleName(nimi);
    if (auto* kalenteri = qobject_cast<QCalendarWidget*>(ohjain))
        nimeaKalenteri(kalenteri, nimi);
    if (qobject_cast<QAbstractSpinBox*>(ohjain))
        if (auto* kentta = ohjain->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
            kentta->setAccessibleName(nimi);
    if (auto* pvm = qobject_cast<QDateTimeEdit*>(ohjain); pvm && pvm->calendarPopup())
        nimeaKalenteri(hiljainenPonnahdus(pvm), nimi);
}

} // namespace

void nimeaa(QLabel* selite, QWidget* ohjain)
{
    if (!selite || !ohjain)
        return;
    const QString nimi = ilmanMerkkeja(selite->text()).simplified();
    selite->setBuddy(ohjain);
    if (qobject_cast<UpDownBox*>(ohjain)) {
        annaNimi(ohjain, nimi);
        return;
    }
    nimeaOsat(ohjain, nimi);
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
    // The spinner's box is a part of it that a tool reads with it; named alike, it reads the same
    // wherever a tool meets it.
    if (auto* u = qobject_cast<UpDownBox*>(ohjain))
        u->buddy()->setAccessibleName(nimi);
    nimeaOsat(ohjain, nimi);
}

} // namespace ikkunaosat
