#pragma once
// Qt's table view tells assistive tools of a new current cell as the focus whether the view shows
// or not. A month view's days take a new current day with every date set into the month view,
// hidden as they stay in a date box's pop-up or in a window not shown, so a screen reader would
// speak of a day the user never sees, after the control that has the focus. A view kept so hears
// of its current cell only while it shows; shown again, it reads the cell as it stands.
class QAbstractItemView;

namespace ui {

void keepQuietWhileHidden(QAbstractItemView* view);

} // namespace ui
