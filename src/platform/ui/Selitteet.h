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

// The label names the control. Qt reads a list's or a grid's name (a month view's days too, and
// the list a drop-down list opens) from the control alone, and a spin box's text field by its box
// and not by the box's label: these take the label's text as a name of their own. A spinner, one
// spin box to a tool, is named in itself and in its box. The box a month view shows for its year
// goes by "Vuosi", its arrows by "Edellinen kuukausi" and "Seuraava kuukausi".
void nimeaa(QLabel* selite, QWidget* ohjain);

// The same by object names under `ikkuna`: each pair is a label and the control it names.
void nimeaa(QWidget* ikkuna, std::initializer_list<std::pair<const char*, const char*>> parit);

// The name of a control that no label names: its caption or its tool tip, as the window's design
// gives it, or the caption of the frame a grid or a list stands in; in the parts of a spinner, a
// spin box and a month view as above.
void annaNimi(QWidget* ohjain, const QString& nimi);

} // namespace ikkunaosat
