#include "core/Sovellus.h"

#include "frmAsetus.h"
#include "match_entry/frmLisaaOttelu.h"
#include "leagues_teams/frmLiigat.h"
#include "leagues_teams/frmJoukkueTiedot.h"
#include "matches/frmOttelut.h"
#include "standings/frmSarjataulukko.h"
#include "statistics/frmJoukkueTilastot.h"

namespace {
QString teksti(const char* t)
{
    return QString::fromUtf8(t);
}
} // namespace

// One line a view: the caller's status text while the view opens, and the opener of each view
// that stands. Views without an opener answer "Valittua näkymää ei löydy!".
void rekisteroiNakymat(Sovellus& app)
{
    app.rekisteroiNakyma(
        2, [](const basVersalo&) { return teksti("Avataan Lisää ottelu -ikkunaa . . ."); },
        [](Sovellus& a, Lomake*) { a.lomake<frmLisaaOttelu>().show(); });
    // The statistics window writes no status text of its own before it opens.
    app.rekisteroiNakyma(3, {}, [](Sovellus& a, Lomake*) { a.lomake<frmJoukkueTilastot>().show(); });
    app.rekisteroiNakyma(
        4, [](const basVersalo&) { return teksti("Ladataan sarjataulukkoa, odota . . ."); },
        [](Sovellus& a, Lomake*) { a.lomake<frmSarjataulukko>().show(); });
    app.rekisteroiNakyma(
        5,
        [](const basVersalo& bas) {
            return bas.gbAutoread ? teksti("Luetaan pelattuja otteluita, odota . . .")
                                  : teksti("Avataan Ottelut -ikkunaa . . .");
        },
        [](Sovellus& a, Lomake*) { a.lomake<frmOttelut>().show(); });
    app.rekisteroiNakyma(
        6, [](const basVersalo&) { return teksti("Avataan Joukkueet -ikkunaa . . ."); },
        [](Sovellus& a, Lomake*) { a.lomake<frmJoukkueTiedot>().show(); });
    app.rekisteroiNakyma(
        7, [](const basVersalo&) { return teksti("Avataan Liiga -ikkunaa . . ."); },
        [](Sovellus& a, Lomake*) { a.lomake<frmLiigat>().show(); });
    // The settings window is loaded anew at every opening and runs modal; the caller's status
    // reads "Valmis." while it is open.
    app.rekisteroiNakyma(
        8, [](const basVersalo&) { return teksti("Avataan Asetukset -ikkunaa . . ."); },
        [](Sovellus& a, Lomake* kutsuja) {
            auto& f = a.lomake<frmAsetus>();
            f.load();
            if (kutsuja)
                kutsuja->asetaTila(QStringLiteral("Valmis."));
            f.showModal(kutsuja);
        },
        false);
}
