#pragma once
// The hooks that a window's report sequence uses alike in every window that writes a report:
// the status text, the waiting pointer, the main window and bringing the window forward.
#include "reports/TeeRaportti.h"

class Lomake;
class QMainWindow;
class Sovellus;

// `ikkuna` is the window's own member, empty while its widget is not loaded; it is read at each
// call, since the window may close while the processor runs.
raportti::Ikkuna raportinIkkuna(Sovellus& app, Lomake& lomake, QMainWindow* const& ikkuna);
