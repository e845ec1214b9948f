#include "Sovellus.h"

#include "AppIcon.h"
#include "frmOtteluLataus.h"

#include <QGuiApplication>

using platform::Icon;

Sovellus::Sovellus(basVersalo& b) : bas(b), m_rekisteri(std::make_unique<Ikkunarekisteri>())
{
    // Every window of the run shows the program's icon (a run without a window system has none).
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setWindowIcon(appIcon());
    rekisteroiNakymat(*this);
    // While matches are being read, an activation only brings the progress window forward.
    m_rekisteri->asetaKiireTarkistus([this](Lomake* l) {
        auto* lataus = onkoLomake<frmOtteluLataus>();
        if (!lataus || !lataus->pbOtteluidenLukuKesken || l == lataus)
            return false;
        naytaEdistysikkuna();
        return true;
    });
}

Sovellus::~Sovellus()
{
    gbOhjelmaSulkeutuu = true;
    // Windows go before the registry they are listed in.
    m_muut.clear();
    m_jaetut.clear();
}

bool Sovellus::lukuKesken()
{
    return lomake<frmOtteluLataus>().pbOtteluidenLukuKesken;
}

void Sovellus::naytaEdistysikkuna()
{
    auto& f = lomake<frmOtteluLataus>();
    if (f.isLoaded())
        f.show();
}

QWidget* Sovellus::paaikkunanWidget()
{
    for (Lomake* l : m_rekisteri->ladatut())
        if (l->luokka() == QLatin1String("frmMain"))
            return l->widget();
    return nullptr;
}

void Sovellus::piilotaPaaikkuna()
{
    if (QWidget* w = paaikkunanWidget())
        w->setVisible(false);
}

void Sovellus::naytaPaaikkuna()
{
    if (QWidget* w = paaikkunanWidget())
        w->setVisible(true);
}

void Sovellus::SiirryNakymaan(int iNakyma, Lomake* frmLomake)
{
    if (lukuKesken())
        return;
    auto tila = [frmLomake](const QString& t) {
        if (frmLomake)
            frmLomake->asetaTila(t);
    };
    if (iNakyma == 1) {
        viestit().tell(Icon::None, {}, QStringLiteral("Help!"));
        return;
    }
    const auto it = m_nakymat.find(iNakyma);
    if (iNakyma < 2 || iNakyma > 8 || it == m_nakymat.end()) {
        viestit().tell(Icon::None, {}, QStringLiteral("Valittua näkymää ei löydy!"));
        return;
    }
    switch (iNakyma) {
    case 2: tila(QStringLiteral("Avataan Lisää ottelu -ikkunaa . . .")); break;
    case 4: tila(QStringLiteral("Ladataan sarjataulukkoa, odota . . .")); break;
    case 5:
        tila(bas.gbAutoread ? QStringLiteral("Luetaan pelattuja otteluita, odota . . .")
                            : QStringLiteral("Avataan Ottelut -ikkunaa . . ."));
        break;
    case 6: tila(QStringLiteral("Avataan Joukkueet -ikkunaa . . .")); break;
    case 7: tila(QStringLiteral("Avataan Liiga -ikkunaa . . .")); break;
    case 8: tila(QStringLiteral("Avataan Asetukset -ikkunaa . . .")); break;
    default: break;
    }
    // View 8's opener loads the settings window, writes "Valmis." itself and then shows the
    // window modal; the others only open their window.
    // Opening a view loads its window, and loading reads the database.
    if (!rajalla(frmLomake ? frmLomake->widget() : nullptr, [&] { it->second(*this, frmLomake); }))
        return;
    if (iNakyma != 8)
        tila(QStringLiteral("Valmis."));
}
