#pragma once
// What the leagues list, the league window, the copy dialog and the choose-league dialog read
// and write of the database. Every write is checked; a change of several rows is one unit.
#include "ottelut/Pisteet.h"
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace liigat {

struct LiigaRivi {
    qint16 id = 0;
    QString nimi; // as stored
    bool kaytossa = false;
};

struct JoukkueRivi {
    qint16 id = 0;
    QString nimi;
    QString kaupunki;
};

// Every league, in use or not, in the order of their names.
QVector<LiigaRivi> liigatNimenMukaan(db::Connection& c);
qint64 liigojenMaara(db::Connection& c);

// The one read of the leagues in use, in the variants the windows list them.
enum class KaytossaOlevat {
    TaulunJarjestyksessa, // every league in use, in the table's order
    NimenMukaan, // every league in use, by name
    JoukkueellisetNimenMukaan, // the leagues in use that have at least one team, by name
};
QVector<LiigaRivi> kaytossaOlevatLiigat(db::Connection& c, KaytossaOlevat muoto = KaytossaOlevat::TaulunJarjestyksessa);
// Their names as stored.
QStringList kaytossaOlevienNimet(db::Connection& c, KaytossaOlevat muoto);

// The league's row; false when it is not there.
bool haeLiiga(db::Connection& c, qint16 id, LiigaRivi& rivi);

// True when a league other than ohitaId (0: every league counts) has the name, compared as the
// database compares names. Surrounding blanks do not count, since names are stored trimmed.
bool liigaOnJoOlemassa(db::Connection& c, const QString& nimi, qint16 ohitaId);

// Stores a new league under the trimmed name; returns its identifier.
qint16 lisaaLiiga(db::Connection& c, const QString& nimi, bool kaytossa);
// Writes the trimmed name and the in-use flag of an existing league; a missing row throws.
void paivitaLiiga(db::Connection& c, qint16 id, const QString& nimi, bool kaytossa);

// The leagues before and after a league in name order; a flag is false when there is none or
// when the league itself is not there.
struct ViereisetLiigat {
    bool loytyi = false;
    bool onEdellinen = false, onSeuraava = false;
    LiigaRivi edellinen, seuraava;
};
ViereisetLiigat haeNaapurit(db::Connection& c, qint16 id);

// The caption of a neighbour button: short names padded with blanks to eight characters.
QString naapurinOtsikko(const QString& nimi);

// True when a league other than this one has at least one team (something to copy from).
bool onLahdeliigoja(db::Connection& c, qint16 kohde);
// The leagues with at least one team, other than the target, in use or not, in database order.
QVector<LiigaRivi> lahdeliigat(db::Connection& c, qint16 kohde);
// The teams of a league in database order.
QVector<JoukkueRivi> liiganJoukkueet(db::Connection& c, qint16 liiga);

// The league's first team in the order of names; 0 when it has none.
qint16 HaeEnsimmainenJoukkue(db::Connection& c, qint16 liiga);

// Deletes a league: every match in which one of its teams played is taken out of both teams'
// statistics first (also when the other team belongs to another league), then its statistics
// rows, its teams and its row. One unit: on a failure nothing is deleted.
void poistaLiiga(db::Connection& c, qint16 id, const Pisteet& pisteet);

// Copies teams by their identifiers into the target league, each with a zeroed statistics row.
// A team whose name the target league already has is skipped and named in the result.
struct KopioinninTulos {
    int kopioitu = 0;
    QStringList ohitetut;
};
KopioinninTulos kopioiJoukkueet(db::Connection& c, qint16 kohde, const QVector<qint16>& joukkueet);

} // namespace liigat
