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
#include <vector>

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

// The reading tells how far it has come every kEdistysAskel bytes of the file.
constexpr qsizetype kEdistysAskel = qsizetype(1) << 20;
using Lukuedistys = std::function<void(qsizetype luettu, qsizetype koko)>;
using Naytolle = std::function<void(QStringView teksti, bool sama)>;

// A line, or a text taken from one, as the list and the boxes show it: at most kNaytettavaPituus
// characters, a longer one cut there and ended with "…". A line is read whole all the same.
constexpr qsizetype kNaytettavaPituus = 200;
QString lyhennetty(const QString& s);

// The match lines of the import file as its list holds them. An item's text is the latest day
// header's date text, " :  " and the line, whole; it is composed from the file's bytes when asked,
// so an item holds only where its line starts, and a header's date text is held once, as a place
// in the bytes, however many lines stand under it. Beside the file's bytes the items take four
// bytes a line and twelve a header: a file of any shape within the size limit is held in a few
// times its size.
class Siirtorivit {
public:
    Siirtorivit() = default;

    qsizetype size() const { return qsizetype(m_alut.size()); }
    bool isEmpty() const { return m_alut.empty(); }
    // The item, whole.
    QString teksti(qsizetype i) const;
    // The item as the save reads it: lueSiirtorivi finds in it what it finds in teksti(i), the same
    // date, teams, scores, markers and failures, each failure's text as its box quotes it
    // (lyhennetty), while a header's blanks cost its lines nothing. The date is the text before the
    // item's first colon, trimmed of blanks, so a date text without a colon is taken trimmed. In one
    // with a colon the fields the line is read by start (its home team three characters after that
    // colon); a run of blanks counts there by where it starts and its first few characters, and a box
    // quotes at most the shown length of it, so its leading blanks are left out and a run longer than
    // the shown length is cut to one past it. The buffer keeps the latest header's date text thus
    // read, so each header is read once, and a line under one without a colon, padded or not,
    // costs the save its own length.
    struct Luettava {
        qsizetype otsikko = -2; // the header whose date text `pvm` is
        QString pvm; // and " :  " after it
    };
    QString luettava(qsizetype i, Luettava& muisti) const;
    // lyhennetty(teksti(i)), without making the whole item: a line or a date text of megabytes
    // costs no more than a short one. The second form writes into a buffer kept between calls,
    // which keeps the latest header's shown date text: the lines under one header decode it once.
    // Its `sama` tells that the text is the one the call before gave (a date text that fills the
    // shown length alone gives every line under it the same text).
    struct Puskuri {
        QString teksti;
        qsizetype otsikko = -2; // the header whose date text the buffer starts with
        qsizetype pvm = 0; // its decoded length there
        qsizetype pituus = 0; // the length of the text last given
        bool sama = false;
    };
    QString naytettava(qsizetype i) const;
    QStringView naytettava(qsizetype i, Puskuri& puskuri) const;
    // Where an item's line stands in the file. Its number, counted from 1 over every line, blank
    // lines and day headers too, is counted when asked, over the bytes before the line, and so is
    // its shown text (naytettava): only a failed line's box asks for them. It shares the bytes,
    // so it outlives the items.
    struct Kohta {
        QByteArray tavut;
        qsizetype alku = 0;
        bool utf8 = true;
        qsizetype pvmAlku = -1, pvmLoppu = -1; // its date text, none before the first header
        int rivi() const;
        QString naytettava() const;
    };
    Kohta kohta(qsizetype i) const;
    int rivi(qsizetype i) const { return kohta(i).rivi(); }
    // The bytes the items hold, the file's own bytes included: what the list costs beside the
    // widgets.
    qsizetype varattu() const;
    // The characters decoded from the bytes for the items' texts so far, for the list, the save
    // and the boxes alike: what composing them has cost.
    qsizetype purettu() const { return m_purettu; }

private:
    friend Siirtorivit siirtorivit(QByteArray tavut, const Lukuedistys& edistys, const Naytolle& nayta);
    // The day header that the items from `ensimmainen` on stand under: its date text is the bytes
    // [alku, loppu).
    struct Otsikko {
        quint32 ensimmainen;
        quint32 alku;
        quint32 loppu;
    };
    // The header that item i stands under (-1: none) and its date text.
    qsizetype otsikko(qsizetype i) const;
    QByteArrayView otsikonTavut(qsizetype otsikko) const;
    QByteArrayView rivinTavut(qsizetype i, qsizetype enintaan) const;
    QChar* pura(QChar* kohde, QByteArrayView tavut) const;

    QByteArray m_tavut;
    bool m_utf8 = true;
    std::vector<quint32> m_alut; // where each item's line starts in m_tavut
    std::vector<Otsikko> m_otsikot; // the headers that have items, in file order
    mutable qsizetype m_purettu = 0;
};

// The list items of the file's match lines, in one pass over its bytes. The text is UTF-8 when the
// bytes are valid UTF-8 (one leading byte order mark dropped; any other mark is a character, so a
// line that begins with one is no day header), else Windows-1252, the code page the file was
// written in, which knows no mark. Blank lines are skipped; CR LF, LF and CR all end a line.
// edistys, when given, hears the bytes read so far and the file's size between the steps. nayta,
// when given, hears each item's shown text (naytettava) in turn as it is read, with `sama` when
// it is the text the item before showed, so that the list measures its rows within the reading
// and its steps. The items keep the bytes.
Siirtorivit siirtorivit(QByteArray tavut, const Lukuedistys& edistys = {}, const Naytolle& nayta = {});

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

// The message of a failed line, ended with the line's number in the file. An incomplete one
// quotes the item shortened (lyhennetty) as the list shows it: sRivi is the item, or its shown
// text.
QString siirtovirheenTeksti(const Siirtorivi& r, const QString& sRivi, int rivi);

} // namespace match_entry
