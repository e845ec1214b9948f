/*
 * Fills a report sequence's hooks for one window; each hook keeps a reference to the window's
 * pointer member and reads it at call time, so a closed window makes the cursor and focus hooks do
 * nothing.
 */
#include "RaportinIkkuna.h"

#include "core/Sovellus.h"
#include "platform/ui/Lomake.h"

#include <QMainWindow>

raportti::Ikkuna raportinIkkuna(Sovellus& app, Lomake& lomake, QMainWindow* const& ikkuna)
{
    raportti::Ikkuna k;
    k.asetaTila = [&lomake](const QString& t) {
        if (lomake.isLoaded())
            lomake.asetaTila(t);
    };
    k.odotusosoitin = [&ikkuna](bool on) {
        if (!ikkuna)
            return;
        if (on)
            ikkuna->setCursor(Qt::WaitCursor);
        else
            ikkuna->unsetCursor();
    };
    k.paaikkuna = [&app](bool nakyvissa) {
        if (nakyvissa)
            app.naytaPaaikkuna();
        else
            app.piilotaPaaikkuna();
    };
    k.kohdista = [&ikkuna] {
        if (ikkuna) {
            ikkuna->raise();
            ikkuna->activateWindow();
        }
    };
    // Gives null once the window has closed.
    k.parent = [&ikkuna]() -> QWidget* { return ikkuna; };
    return k;
}
