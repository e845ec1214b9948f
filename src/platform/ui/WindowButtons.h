#pragma once
// The buttons of a window's title bar. A window that asks for neither a minimise nor a maximise
// button (a dialog, a box, the progress window) is offered neither by the window manager either.
// Qt tells an X11 window manager what a window asks for through the Motif hints, but Openbox, for
// one, reads from them only whether the window may be moved or resized: it offers minimising to
// every dialog and draws the buttons, and it drops them only for a window of the toolbar kind. Such
// a window is named one ahead of its own kind, which a window manager that knows the toolbar kind
// takes, and any other still reads as a dialog.
//
// The application object applies the rule to every window as it shows: its native window exists
// by then, and the window manager reads the kind when the window maps, right after.
class QEvent;
class QObject;
class QWidget;

namespace ui {

// A window with a title bar of its own whose flags give no minimise and no maximise button. A
// plain main window has both (Qt gives them when a window names no buttons), a frameless window
// or a pop-up none at all.
bool asksNoMinMaxButtons(const QWidget* window);

// The rule's part of every event on its way, run by the application object before it delivers
// the event: a window that shows and asks for neither button is named of the toolbar kind.
void beforeShowing(QObject* receiver, QEvent* e);

} // namespace ui
