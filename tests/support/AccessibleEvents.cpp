#include "AccessibleEvents.h"

#include "platform/ui/Announce.h"

#include <QAccessibleInterface>
#include <QPointer>

#include <utility>

namespace fixture {
namespace {

struct Tapahtuma {
    QAccessible::Event tyyppi;
    QPointer<QObject> kohde;
    QString teksti; // the notification's text, or the focused child's name
};

QList<Tapahtuma>& tapahtumat()
{
    static QList<Tapahtuma> t;
    return t;
}

// Read as the event comes: a child or a notification may be gone by the time the test looks.
void kirjaa(QAccessibleEvent* e)
{
    QAccessibleInterface* i = e->accessibleInterface();
    if (e->type() == QAccessible::ObjectShow && i && i->role() == QAccessible::Notification) {
        tapahtumat().append({e->type(), nullptr, i->text(QAccessible::Name)});
    } else if (e->type() == QAccessible::Focus && e->object()) {
        // The event's interface is its child's where it names one.
        tapahtumat().append({e->type(), e->object(), i ? i->text(QAccessible::Name) : QString()});
    }
}

} // namespace

AccessibleEvents::AccessibleEvents()
{
    tapahtumat().clear();
    m_before = ui::watchTelling(kirjaa);
}

AccessibleEvents::~AccessibleEvents()
{
    ui::watchTelling(m_before);
    tapahtumat().clear();
}

QStringList AccessibleEvents::announcements() const
{
    QStringList out;
    for (const Tapahtuma& t : std::as_const(tapahtumat()))
        if (t.tyyppi == QAccessible::ObjectShow)
            out << t.teksti;
    return out;
}

QStringList AccessibleEvents::focused(QObject* object) const
{
    QStringList out;
    for (const Tapahtuma& t : std::as_const(tapahtumat()))
        if (t.tyyppi == QAccessible::Focus && t.kohde == object)
            out << t.teksti;
    return out;
}

void AccessibleEvents::clear()
{
    tapahtumat().clear();
}

} // namespace fixture
