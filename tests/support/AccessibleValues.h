#pragma once
// What an assistive tool hears of a window beyond its controls' names: the value of each number
// box, what the number pad asks for, and the result or the match that a window shows in labels no
// key reaches. A screen reader tells a number box's value only when the box is a spin box with a
// value, and it reads a label that takes no focus only where the window puts its text on a control
// the user comes to (its description).
#include <QStringList>

class QWidget;

namespace accessible {

// One line for each shown number box under `window` (the program's spinner with its box, a Qt
// spin box; a date box is read by its text) that a tool does not read as one spin box with the
// value it shows: it is read as another kind of control, offers no value, offers another value
// than its box shows or other bounds or another step than its own, is no focus stop of its own or
// has parts that are, or, when enabled, Up does not step the value by its step within its bounds,
// the box showing the new value. The value is put back after the press.
QStringList spinBoxFaults(QWidget* window);

// For the number pad: one line when a tool does not read it as a dialog, or its description is
// not the question that panel 1 of the add-match window's status bar asks. For the large-goal
// dialog: one line when its description does not carry the pad's question.
QStringList promptFaults(QWidget* window);

// For the add-match window: one line for each of "Lisää ottelu" and the comment box whose
// description lacks the match the names over the score show (once a score is in), the score in the
// goal boxes or the periods' line, or carries a result where none is entered. For the match window: one line when its description lacks the match line or
// the date.
QStringList resultFaults(QWidget* window);

// Every rule above.
QStringList valueFaults(QWidget* window);

} // namespace accessible
