#pragma once
// What the program tells assistive tools of its own while a recorder lives (ui::tellTools): its
// notifications (ui::announce) and the focus moves it tells where Qt tells none. The offscreen
// platform has no accessibility bridge, and Qt passes no event on where none listens, so Qt's own
// events are not seen here.
#include "platform/ui/Announce.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace fixture {

class AccessibleEvents {
public:
    AccessibleEvents();
    ~AccessibleEvents();
    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    // The notifications' texts, in the order they were told.
    QStringList announcements() const;
    // The names of the children that the focus events of `object` named as focused, in order.
    QStringList focused(QObject* object) const;
    void clear();

private:
    ui::ToolWatcher m_before = nullptr;
};

} // namespace fixture
