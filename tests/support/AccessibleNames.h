#pragma once
// What an assistive tool reads of a window: the name of each control the user can move the focus
// to, as Qt's accessibility tree gives it. A screen reader tells controls apart by these names
// only, so two shown controls with one name (every box of a frame read as the frame's caption)
// leave the user guessing which one has the focus.
#include <QStringList>

class QWidget;

namespace accessible {

// The names of the shown controls under `window` that take the focus, in the tree's order, each
// as "<object name>: <name>". A drop-down list goes by the label that names it where one does,
// as a tool reads it: the name Qt gives it here is the choice it shows.
QStringList focusableNames(QWidget* window);

// One line for each name that two or more of those controls share (no name at all counts as
// one), naming the window, the name and the controls.
QStringList sameNames(QWidget* window);

} // namespace accessible
