/*
 * Wraps the ottelut result-text and latest-match readers for the program's state: a missing match
 * becomes an information box and an empty text, and list mode writes its lines into the shared
 * tables.
 */
#include "Ottelutekstit.h"

#include "ottelut/Tulosteksti.h"

namespace matches {

QString MuodostaTulosteksti(db::Connection& c, platform::MessageBoxes& viestit, qint32 iPeli)
{
    const auto t = ottelut::tulosteksti(c, iPeli);
    if (!t) {
        viestit.tell(platform::Icon::Information, QString(),
                     QStringLiteral("Ottelua ei löytynyt tunnuksella: ") + QString::number(iPeli));
        return QString(QLatin1String(""));
    }
    return *t;
}

QString ParsiLopputulos(db::Connection& c, platform::MessageBoxes& viestit, qint32 iPeli, int iMode)
{
    return ottelut::parseLopputulos(MuodostaTulosteksti(c, viestit, iPeli), iMode);
}

void lueViimeisetOttelut(db::Connection& c, const ottelut::LukuEhdot& e, int riveja, ottelut::ViimeisetTaulut taulut)
{
    const auto v = ottelut::viimeisetOttelut(c, e, riveja);
    taulut.rivit = v.rivit;
    if (!v.tyhja)
        taulut.peliIdt = v.idt;
}

} // namespace matches
