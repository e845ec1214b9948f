#include "Sovelluskehys.h"

bool Sovelluskehys::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const db::DbError& e) {
        if (tietokantavirhe)
            tietokantavirhe(e);
        return false;
    }
}
