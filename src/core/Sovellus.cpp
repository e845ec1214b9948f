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
    // While matches are being read, an activation only brings the progress window forward. Once
    // the program closes, no window takes anything in: nothing may stop the close with a box.
    m_rekisteri->asetaKiireTarkistus([this](Lomake* l) {
        if (gbOhjelmaSulkeutuu)
            return true;
        auto* lataus = onkoLomake<frmOtteluLataus>();
        if (!lataus || !lataus->pbOtteluidenLukuKesken || l == lataus)
            return false;
        naytaEdistysikkuna();
        return true;
    });
    m_rekisteri->asetaKiireTila([this] {
        auto* lataus = onkoLomake<frmOtteluLataus>();
        return lataus && lataus->pbOtteluidenLukuKesken;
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
    m_rekisteri->naytaTaakse(paaikkunanWidget());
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
    if (iNakyma < 2 || iNakyma > 8 || it == m_nakymat.end() || !it->second.avaaja) {
        viestit().tell(Icon::None, {}, QStringLiteral("Valittua näkymää ei löydy!"));
        return;
    }
    const Nakyma& n = it->second;
    if (n.tila)
        tila(n.tila(bas));
    const bool valmisPerassa = n.valmisPerassa;
    // Opening a view loads its window, and loading reads the database.
    const Avaaja avaaja = n.avaaja;
    if (!rajalla(frmLomake ? frmLomake->widget() : nullptr, [&] { avaaja(*this, frmLomake); }))
        return;
    if (valmisPerassa)
        tila(QStringLiteral("Valmis."));
}
