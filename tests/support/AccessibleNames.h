#pragma once
// What an assistive tool reads of a window: the name of each control the user can move the focus
// to, and of each grid, list and spin box, as Qt's accessibility tree gives it. A screen reader
// tells controls apart by these names only, so two shown controls with one name (every box of a
// frame read as the frame's caption) leave the user guessing which one has the focus, and a
// control with no name is read as its kind alone. A tool window that a window shows over itself
// (the match window's month view) is read as a part of it.
#include <QStringList>

class QWidget;

namespace accessible {

// The names of the shown controls under `window` that take the focus, in the tree's order, each
// as "<object name>: <name>". A drop-down list goes by the label that names it where one does,
// as a tool reads it: the name Qt gives it here is the choice it shows.
QStringList focusableNames(QWidget* window);

// One line for each name that two or more of those controls, grids, lists and spin boxes share
// (no name at all counts as one), naming the window, the name and the controls. A spin box's text
// field is a part of its box and goes by the box's name.
QStringList sameNames(QWidget* window);

// One line for each of those controls, grids, lists and spin boxes, for each spin box's text
// field, and for each empty frame, toolbar, button that takes no focus, tool window the window
// shows over itself and item of its menus, that goes by no name, hidden ones included: a tool finds a
// hidden control in the tree, and it may show later (a toolbar's button for the buttons that do
// not fit, a menu's item while its menu is closed). One line also for each that goes by its
// object name, a word of the program's code that says nothing to the user.
QStringList unnamed(QWidget* window);

// One line for each control that a tool reads as shown while it lies wholly out of the window's
// view, as keys beyond the edge of their frame: the user sees nothing of it, and a tool offers it.
QStringList outOfView(QWidget* window);

// One line for each flexible grid that a tool reads otherwise than it shows: its columns go by
// the headings of its heading row (without the blanks about them), one for each column shown to
// the right of the row numbers that has a heading or a text; its rows are those below the headings
// down to the last that shows a text, each with its row number as its header and each cell with
// the cell's text, found again through the table as a tool finds it.
QStringList gridFaults(QWidget* window);

// Every rule above.
QStringList faults(QWidget* window);

} // namespace accessible
