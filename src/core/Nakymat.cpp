#include "Sovellus.h"

// One line a view: the opener of each view that stands. Views without one answer
// "Valittua näkymää ei löydy!".
void rekisteroiNakymat(Sovellus& app)
{
    Q_UNUSED(app);
}
