#pragma once
// Room for a caption at whatever font the window shows it in. The windows are laid out in twips
// for the form font; a caption measured for that font alone is cut, or runs under its neighbour,
// where another font stands in for it (a system without the form font's family, another dpi).
// These give a caption what its font needs and keep the designed place where it has room.
class QAbstractButton;
class QLabel;
class QWidget;

namespace ui {

// The clearance between a label and the control it names on its right, twips.
constexpr int kLabelClearance = 120;

// A label that names the control to its right: its designed left, or further left where its
// caption at its font would come nearer the control than the clearance. The label takes its
// caption's size first.
void placeBefore(QLabel* label, const QWidget* control, int designedLeftPx);

// A check box or option button at least as wide and as high as its caption and its mark need at
// its font; a larger designed size stays. Its left and top stay.
void widenToCaption(QAbstractButton* button);

} // namespace ui
