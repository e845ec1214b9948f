#pragma once
// What a user sees of a window, checked on its widgets as they stand: every text of the program's
// own fits its control at the control's font with the style's margins, no two visible sibling
// controls overlap and none reaches past its parent's edge, a grid shows only the scroll bars its
// contents need and every column it is made to show, a pop-up lies on its screen, and the bars
// show in the program's font. Each rule
// gives one line a fault, naming the window, the control's object name and the text, so that the
// line tells what to mend; a window that keeps the rule gives none.
//
// The rules measure what the window shows now: a test shows the window in the state it wants
// looked at and lets its events run first. Data in grid cells and lists is measured only where a
// test names the texts it looks for (cellsCut), save a flexible grid's row numbers, held in its
// fixed column as its headings are in its fixed row; a chart's legend is measured whole. A
// control wholly out of its window's view (a key below the edge of its frame) is not shown, and no
// rule measures it; that an assistive tool does not offer it either is the accessible names' rule.
#include <QStringList>

class QWidget;

class QTableView;

namespace layout {

// Captions, labels, buttons, options, check boxes, frame titles, tab captions, menu titles,
// toolbar buttons, the current text of a drop-down list, the headings and the row numbers of a
// flexible grid: each whole within the room its style gives its text, and that room not cut by a
// parent. A control that breaks its caption at blanks tells so with the property "wordWrap", as a
// label does; a label of a name that breaks a word wider than its room too tells "wrapAnywhere".
QStringList textsThatDoNotFit(QWidget* window);

// The same for one control, shown or not.
QStringList textFaults(QWidget* control);

// Visible sibling controls whose rectangles share a pixel, and controls that lie on a frame's
// caption. A tab bar shows its tabs and a toolbar its buttons, the rest of them is bare; controls
// may lie on a bare panel or an empty picture. Qt's composite controls are taken whole, and a
// month view shown over the window is a pop-up (popupsOffScreen) that covers what lies under it.
QStringList overlappingSiblings(QWidget* window);

// Controls that reach past the edge of their parent, which cuts them: a frame's bottom under the
// edge of the page it stands on.
QStringList cutByTheirParents(QWidget* window);

// A grid's scroll bar that its rows or columns do not need; a column under the vertical scroll
// bar or out of view while the grid's columns are made to fit its width (a flexible grid's
// columns in twips against its width in twips); columns or rows out of view with no scroll bar to
// reach them (a month view's days).
QStringList gridScrollBars(QWidget* window);

// One grid by the rule above, and the grid reaching past the edge of the control that holds it.
// Let the grid's layout settle before asking.
QStringList gridFaults(const QTableView* grid);

// The month views shown in the window (smaller than their contents need, cut by the window, off
// the screen), and every pop-up window open now (menus, the lists of drop-down lists), each
// whole on its screen.
QStringList popupsOffScreen(QWidget* window);

// Menu bars, toolbars and status bars whose font is not the program's: a window's own font is for
// its client area.
QStringList barFonts(QWidget* window);

// The cells of the window's grids and lists that hold one of `names` (names from the data),
// each whole within its cell at its font. Not among faults(): a grid's designed columns cut
// other texts by design (a separator row's hyphens), so a test names what it looks for.
QStringList cellsCut(QWidget* window, const QStringList& names);

// The legends of the window's charts: each entry shows its name whole within its room, inside
// its chart, clear of the other entries and of the plot, and on one line where the legend's
// columns, at most half the chart's width in all, have room for it so.
QStringList chartLegends(QWidget* window);

// Every rule above but cellsCut.
QStringList faults(QWidget* window);

// What `title` needs of a window's width in a window manager's title bar, reckoned here apart
// from the program's own rule: the title's text, bold, at the desktop's title font or at the
// window's font, whichever is wider, and beside it the window menu's icon, the minimise, maximise
// and close buttons and a margin at either end, each a square of the bar's height, the bar 2 px
// higher than the font's line above and below; never more than the window's screen is wide.
int titleBarNeed(const QString& title, const QWidget* window);

// The window narrower than its title needs in a window manager's title bar (titleBarNeed), which
// would cut the title short ("Rang… maalit"). A window without a title bar (a pop-up, a frameless
// window) shows no title. Not among the faults above: the need is reckoned with room to spare for
// any window manager's bar, and a window of its designed width whose title a window manager shows
// whole keeps that width.
QStringList titleCut(QWidget* window);

// A control the user sees some of: shown, and not wholly out of its window's view.
bool inView(const QWidget* control);

} // namespace layout
