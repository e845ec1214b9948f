#pragma once
// The import file ottelusiirto.txt: played matches under day headers, one match a line. Reading
// the file and taking a line apart need no window; the import dialog shows what these give.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace match_entry {

// The largest import file that is read: a season of matches takes well under a megabyte.
constexpr qint64 kSiirtotiedostonRaja = 64 * 1024 * 1024;

// Reads the bytes of the import file with memory bounded by kSiirtotiedostonRaja. A folder, a
// device or any other thing that is no plain file, a file that does not open and a file over the
// limit give virhe, the text of the box that names the file; tavut is then empty.
struct Siirtotiedosto {
    QByteArray tavut;
    QString virhe;
};
Siirtotiedosto lueSiirtotiedosto(const QString& polku);

// One match line of the file as the import list holds it: the item (the latest day header's date
// text, " :  " and the line, whole) and the line's number in the file, counted from 1 over every
// line, blank lines and day headers too.
struct Siirtokohde {
    QString teksti;
    int rivi = 0;
};

// The reading tells how far it has come every kEdistysAskel bytes of the file.
constexpr qsizetype kEdistysAskel = qsizetype(1) << 20;
using Lukuedistys = std::function<void(qsizetype luettu, qsizetype koko)>;

// The list items of the file's match lines, in one pass over its bytes. The text is UTF-8 when the
// bytes are valid UTF-8 (one leading byte order mark dropped; any other mark is a character, so a
// line that begins with one is no day header), else Windows-1252, the code page the file was
// written in, which knows no mark. Blank lines are skipped; CR LF, LF and CR all end a line. edistys, when given, hears
// the bytes read so far and the file's size between the steps.
QList<Siirtokohde> siirtorivit(const QByteArray& tavut, const Lukuedistys& edistys = {});

// A line, or a text taken from one, as the list and the boxes show it: at most kNaytettavaPituus
// characters, a longer one cut there and ended with "…". A line is read whole all the same.
constexpr qsizetype kNaytettavaPituus = 200;
QString lyhennetty(const QString& s);

// The sentence that ends the box of a failed line: its number in the file.
QString rivinKohta(int rivi);

// One list item taken apart, in the order the import checks it.
struct Siirtorivi {
    enum class Virhe {
        Ei, // read whole
        Paivamaara, // the date text is not a date
        Kotijoukkue, // the home team is not in the league
        Vierasjoukkue, // the away team is not in the league
        EiLopputulosta, // a "(" comes before any digit
        Luku, // a goal or period text is not a number
        Vajaa, // the line ends before all its fields are read
    };
    Virhe virhe = Virhe::Ei;
    QString virheenKohde; // the team name or the text that failed

    QDateTime aika; // the date, time of day 00:00
    QString kotijoukkue, vierasjoukkue; // as the line names them
    qint16 miKotiJoukkue = 0, miVierasJoukkue = 0;
    // 0 final, 1..3 periods; the import gives no extra-time decider.
    std::array<qint16, 4> kotiTulos{{-1, -1, -1, -1}};
    std::array<qint16, 4> vierasTulos{{-1, -1, -1, -1}};
    bool jatkoaika = false; // "ja." in the item
    bool rankkari = false; // "rl." in the item
};

// Reads one item. haeJoukkue gives a team's identifier in the chosen league, 0 when none; it is
// asked for the home team before the away team is read, as the import's messages come in that
// order.
Siirtorivi lueSiirtorivi(const QString& sRivi, const std::function<qint16(const QString&)>& haeJoukkue);

// The message of a failed line (the item is needed for an incomplete one), ended with the line's
// number in the file.
QString siirtovirheenTeksti(const Siirtorivi& r, const QString& sRivi, int rivi);

} // namespace match_entry
