/*
 * Decides which picture file, if any, stands for a team's logo, from the team's name, its stored
 * Logo path and the program folder.
 */
#include "JoukkueenLogo.h"

#include <QFileInfo>

namespace joukkueet {

QString oletuslogo(const QString& sJoukkue, const QString& ohjelmanKansio)
{
    if (sJoukkue.contains(QLatin1Char('/')) || sJoukkue.contains(QLatin1Char('\\')) || sJoukkue == QLatin1String(".") ||
        sJoukkue == QLatin1String(".."))
        return {};
    return ohjelmanKansio + QStringLiteral("/kuvat/") + sJoukkue + QStringLiteral(".gif");
}

JoukkueenLogo HaeJoukkueenLogo(const QString& sJoukkue, const QString& sLogo, const QString& ohjelmanKansio)
{
    JoukkueenLogo t;
    // A name containing "dov" in any letter case is forbidden, and its path stays empty.
    if (sJoukkue.toLower().contains(QLatin1String("dov"))) {
        t.tila = LogonTila::Kielletty;
        return t;
    }
    // A stored path is used exactly as given; only the default path built from the name is checked
    // for separators.
    t.polku = sLogo.isEmpty() ? oletuslogo(sJoukkue, ohjelmanKansio) : sLogo;
    // A directory, a missing file or an empty path all give Puuttuu.
    t.tila = !t.polku.isEmpty() && QFileInfo(t.polku).isFile() ? LogonTila::Olemassa : LogonTila::Puuttuu;
    return t;
}

} // namespace joukkueet
