#pragma once
// The team logo rule that every window showing a team's logo applies (team window, add-match
// window, match window). It reads no table: the caller brings the team's name and its Logo path.
#include <QString>

namespace joukkueet {

enum class LogonTila {
    Kielletty, // the team forbids the use of its logo; no file is looked at
    Olemassa, // the picture file exists and is shown
    Puuttuu, // no picture file: nothing is shown
};

struct JoukkueenLogo {
    LogonTila tila = LogonTila::Puuttuu;
    // The picture file F: the chosen path, else <program folder>/kuvat/<name>.gif; "" when
    // forbidden, or when the name cannot stand as a file name in kuvat.
    QString polku;
    // The file to show, "" for none.
    QString naytettava() const { return tila == LogonTila::Olemassa ? polku : QString(); }
};

// sJoukkue: the team's name; sLogo: its Logo column ("" or Null = the default logo);
// ohjelmanKansio: the program folder without a trailing slash.
JoukkueenLogo HaeJoukkueenLogo(const QString& sJoukkue, const QString& sLogo, const QString& ohjelmanKansio);

// The default logo file of a team, "" when the name holds a path separator or is "." or "..",
// so a team name never leads out of kuvat.
QString oletuslogo(const QString& sJoukkue, const QString& ohjelmanKansio);

} // namespace joukkueet
