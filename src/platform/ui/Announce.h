#pragma once
// What a screen reader is told as it happens. A text that changes while the focus stays where it
// is (the number pad's next question after a key press, the match shown after "Seuraava") reaches
// a tool as a description, which it reads when the user comes to the control; the Qt of this
// program tells a tool of a changed description or name without the new text, and a screen reader
// then says nothing. `announce` shows the text as a notification of the window instead, which a
// screen reader speaks at once, and keeps it among its notifications.
class QString;
class QWidget;

namespace ui {

// Tells assistive tools `text` at once, as a notification of `window`. Nothing when no tool
// listens or the text is empty.
void announce(QWidget* window, const QString& text);

} // namespace ui
