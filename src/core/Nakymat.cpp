#include "Sovellus.h"

#include "frmAsetus.h"
#include "match_entry/frmLisaaOttelu.h"
#include "leagues_teams/frmLiigat.h"
#include "leagues_teams/frmJoukkueTiedot.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmJoukkueTilastot.h"

// One line a view: the opener of each view that stands. Views without one answer
// "Valittua näkymää ei löydy!".
void rekisteroiNakymat(Sovellus& app)
{
    // The settings window is loaded anew at every opening and runs modal; the caller's status
    // reads "Valmis." while it is open.
    app.asetaNakyma(8, [](Sovellus& a, Lomake* kutsuja) {
        auto& f = a.lomake<frmAsetus>();
        f.load();
        if (kutsuja)
            kutsuja->asetaTila(QStringLiteral("Valmis."));
        f.showModal();
    });
    app.asetaNakyma(6, [](Sovellus& a, Lomake*) { a.lomake<frmJoukkueTiedot>().show(); });
    app.asetaNakyma(7, [](Sovellus& a, Lomake*) { a.lomake<frmLiigat>().show(); });
    app.asetaNakyma(2, [](Sovellus& a, Lomake*) { a.lomake<frmLisaaOttelu>().show(); });
    app.asetaNakyma(5, [](Sovellus& a, Lomake*) { a.lomake<frmOttelut>().show(); });
    app.asetaNakyma(4, [](Sovellus& a, Lomake*) { a.lomake<frmSarjataulukko>().show(); });
    app.asetaNakyma(3, [](Sovellus& a, Lomake*) { a.lomake<frmJoukkueTilastot>().show(); });
}
