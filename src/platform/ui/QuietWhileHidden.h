#pragma once
// Qt's table view tells assistive tools of a new current cell as the focus whether the view shows
// or not. A month view's days take a new current day with every date set into the month view,
// hidden as they stay in a date box's pop-up or in a window not shown, so a screen reader would
// speak of a day the user never sees, after the control that has the focus. A view kept so hears
// of its current cell only while it shows; shown again, it reads the cell as it stands.
class QAbstractItemView;
class QCalendarWidget;
class QWidget;

namespace ui {

void keepQuietWhileHidden(QAbstractItemView* view);
bool isKeptQuietWhileHidden(QAbstractItemView* view);

// A month view whose days are kept so from their making: Qt's month view sets its current day
// as it is made, and its days tell a tool of it then too, before anything of it shows.
QCalendarWidget* newQuietCalendar(QWidget* parent);

} // namespace ui
