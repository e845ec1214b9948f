#pragma once
// A tooltip as it stands. Qt shows a tooltip that looks like markup (a known tag or "&lt;" on its
// first line) as rich text, so a name quoted in one ("Avaa seuraavan joukkueen (<b>Ilves</b>)
// tiedot") would lose or restyle part of it. The program's tooltips hold no markup of their own:
// one that looks like markup is shown escaped, its blanks and line breaks kept, while the widget's
// tooltip, and what assistive tools read of it, stay the text itself.
class QEvent;
class QObject;

namespace ui {

// Shows the tooltip that `e` asks `receiver` for as plain text where Qt would read it as markup.
// True when it did so: the event is then handled.
bool showsPlainTip(QObject* receiver, QEvent* e);

} // namespace ui
