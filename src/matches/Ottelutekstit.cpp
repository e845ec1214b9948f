#include "Ottelutekstit.h"

#include "ottelut/Tulosteksti.h"

namespace matches {

QString MuodostaTulosteksti(basVersalo& bas, qint32 iPeli)
{
    const auto t = ottelut::tulosteksti(bas.yhteys(), iPeli);
    if (!t) {
        bas.viestit().tell(platform::Icon::Information, QString(),
                           QStringLiteral("Ottelua ei löytynyt tunnuksella: ") + QString::number(iPeli));
        return QString(QLatin1String(""));
    }
    return *t;
}

QString ParsiLopputulos(basVersalo& bas, qint32 iPeli, int iMode)
{
    return ottelut::parseLopputulos(MuodostaTulosteksti(bas, iPeli), iMode);
}

void lueViimeisetOttelut(basVersalo& bas, const ottelut::LukuEhdot& e)
{
    const auto v = ottelut::viimeisetOttelut(bas.yhteys(), e, bas.giLuetutottelutlkm);
    bas.gsViimeisetOttelut = v.rivit;
    if (!v.tyhja)
        bas.glViimeisetPeliId = v.idt;
}

} // namespace matches
