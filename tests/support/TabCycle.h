#pragma once
// A window as a user without a mouse walks it: Tab and Shift+Tab pressed from the control that
// has the focus, round the window and back. The walk must reach every control the user can use,
// the toolbar's buttons last in their order, and no control may keep the focus over a press.
#include <QList>
#include <QStringList>

class QWidget;

namespace tabcycle {

// The control the focus of `w` stands for: a widget that hands its focus to a part of itself (a
// spin box to its text field, a month view to its table) is the control, not the part.
QWidget* owner(QWidget* w);

// The controls of `window` a walk must reach, in the order it should take them: each shown,
// enabled control of the window itself (not of a window it owns) that takes the focus by Tab, in
// the window's focus order and counted once as its owner, then each shown, enabled toolbar button,
// whatever it takes.
QList<QWidget*> controls(QWidget* window);

// The owners of the focus after each press of Tab (forwards) or Shift+Tab from the window's
// focus, for `presses` presses.
QList<QWidget*> walk(QWidget* window, bool forwards, int presses);

// The name of a control in a fault: its object name, or its class in its named parent.
QString nameOf(const QWidget* w);

// One line for each fault of the window's walks, forwards and backwards, each naming the window:
// a control a walk does not reach (an option button of an exclusive group is reached with its
// group: Tab goes to the chosen one, the arrow keys to the others), a control that keeps the focus for more presses
// than it has parts (a date box's fields), and toolbar buttons that are not walked as one run in their order.
QStringList faults(QWidget* window);

} // namespace tabcycle
