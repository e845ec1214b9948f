#pragma once
// What a screen reader is told as it happens. A text that changes while the focus stays where it
// is (the number pad's next question after a key press, the match shown after "Seuraava") reaches
// a tool as a description, which it reads when the user comes to the control; the Qt of this
// program tells a tool of a changed description or name without the new text, and a screen reader
// then says nothing. `announce` shows the text as a notification of the window instead, which a
// screen reader speaks at once, and keeps it among its notifications.
//
// A drop-down's choice changed by a key while it is closed is told the same way: Qt tells a tool
// of the change without the text, and a screen reader says nothing, so a user choosing a team by
// Down would be counting items never heard. The application object delivers every event through
// `deliverTellingChoice`.
#include <functional>

class QAccessibleEvent;
class QEvent;
class QObject;
class QString;
class QWidget;

namespace ui {

// Tells assistive tools `text` at once, as a notification of `window`. Nothing when the text is
// empty; where no tool listens, the notification reaches no one.
void announce(QWidget* window, const QString& text);

// The same, once `window` is the active window: at once when it is, else when it is activated
// next. A window that has just closed another (a progress window) is given the focus back by the
// window manager a little later, and a screen reader stops what it says when the window it had as
// active goes, so a text told before then is cut short or never heard. A newer text for the window
// takes the place of one still waiting; a window deleted first tells nothing.
void announceWhenActive(QWidget* window, const QString& text);

// Delivers any event through `deliver` and gives back what it did. A key that steps or types a
// closed drop-down with the focus to another item has that item's text told as the choice changes,
// before the window's own handling of the choice; a change the program makes is never told.
bool deliverTellingChoice(QObject* receiver, QEvent* e, const std::function<bool()>& deliver);

// Sends an event the program tells of its own (a notification, a move Qt leaves untold) to the
// tools that listen, and to the watcher while one is set.
void tellTools(QAccessibleEvent* e);

// The watcher of what the program tells: the window tests record it there, where the platform
// has no accessibility bridge and Qt passes no event on. Gives back the one set before.
using ToolWatcher = void (*)(QAccessibleEvent*);
ToolWatcher watchTelling(ToolWatcher watcher);

} // namespace ui
