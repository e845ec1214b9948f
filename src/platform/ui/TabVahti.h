#pragma once
// The Tab key in the program's windows, for a user without a mouse. Tab and Shift+Tab walk every
// control of a window and leave each one: a grid or list moves its current cell by the arrow keys
// alone (Tab with Ctrl moves no cell either; a list with nothing chosen chooses its first item by
// the first Down or Up, as a grid its first row), and a multi-line text box takes no tab character,
// while Enter there still starts a new line. The toolbar's buttons join the walk after the
// window's own controls, in the toolbar's order; a disabled one is passed over, and Space or Enter
// presses the focused one (EnterVahti.h). An assistive tool reads a toolbar button by its caption
// without the blanks that pad it to its designed width; the caption itself keeps them. The button
// a toolbar shows for the buttons that do not fit goes by "Muut painikkeet".
//
// The application object applies the rule to every widget as it is polished, so a control or a
// toolbar button made after its window was built keeps it too, and puts a window's toolbar
// buttons last as it shows (its first control takes the focus) and before each Tab press moves the
// focus there.
#include <QString>

class QEvent;
class QObject;
class QWidget;

namespace ui {

// A Tab or Shift+Tab press, the kind that moves the focus (not with Ctrl or Alt).
bool isTabPress(const QEvent* e);

// What the rule sets on a widget when it is polished; other widgets are left as they are.
void prepareForKeyboard(QWidget* w);

// The shown toolbar buttons of `window`, in each toolbar's order, moved to the end of the window's
// Tab walk.
void putToolbarsLast(QWidget* window);

// The property of a toolbar action that keeps its caption as designed: an assistive tool reads the
// button by it while its caption is empty.
inline constexpr char kDesignedCaption[] = "designedCaption";

// What an assistive tool reads of a toolbar button's caption: no "&" of a mnemonic (a doubled
// one stands for itself), no blanks at either end.
QString toolbarButtonName(const QString& caption);

// The rule's part of every event on its way, run by the application object before it delivers
// the event: a widget's polish prepares it; a window that shows, and a Tab press in it, put its
// toolbar buttons last.
void beforeDelivery(QObject* receiver, QEvent* e);

} // namespace ui
