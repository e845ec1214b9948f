#pragma once
// The names assistive tools read for a window's controls. A tool names a box, a list or a picker
// by the label that Qt knows names it (the label's buddy); without one, Qt gives every control of
// a frame the frame's caption, and a screen reader cannot tell them apart. The windows tie each
// label to the control it stands beside once, where they build them, and give a control that no
// label names a name of its own, which shows nowhere.
#include <QString>

#include <initializer_list>
#include <utility>

class QLabel;
class QWidget;

namespace ikkunaosat {

// The label names the control. A spinner is named in its box and in its two arrows, which add
// Qt's own words for stepping up and down.
void nimeaa(QLabel* selite, QWidget* ohjain);

// The same by object names under `ikkuna`: each pair is a label and the control it names.
void nimeaa(QWidget* ikkuna, std::initializer_list<std::pair<const char*, const char*>> parit);

// The name of a control that no label names: its caption or its tool tip, as the window's design
// gives it.
void annaNimi(QWidget* ohjain, const QString& nimi);

} // namespace ikkunaosat
