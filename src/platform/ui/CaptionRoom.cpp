/*
 * Gives captions the room their font needs: a label moves left of its designed place only as far
 * as its measured width requires, and a button grows to its size hint but never shrinks.
 */
#include "CaptionRoom.h"

#include "platform/Twips.h"

#include <QAbstractButton>
#include <QLabel>

#include <algorithm>

namespace ui {

void placeBefore(QLabel* label, const QWidget* control, int designedLeftPx)
{
    label->adjustSize();
    const int clearance = twips::toPx(kLabelClearance, label->logicalDpiX());
    // For example, a control at x 200, a clearance of 8 px and a label 150 wide leave the label's
    // left at no more than 42.
    label->move(std::min(designedLeftPx, control->x() - clearance - label->width()), label->y());
}

void widenToCaption(QAbstractButton* button)
{
    const QSize needed = button->sizeHint();
    button->resize(std::max(button->width(), needed.width()), std::max(button->height(), needed.height()));
}

} // namespace ui
