#pragma once
// The teams' reads and writes for the team window, the rename dialog and the teams list.
// Names reach the database only as bound parameters and compare as the database compares them.
#include "ottelut/Pisteet.h"
#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

namespace joukkueet {

// The team window's ten boxes follow these columns (query order), then Logo.
enum Sarake { Joukkue, Kaupunki, PerustamisVuosi, Kotihalli, Kapasiteetti, Valmentaja, Osoite, Puh, Www, Email, Logo };
constexpr int kLaatikoita = 10;

// The columns of one team's row in Sarake order; an empty optional when the team is not in the league.
std::optional<QVector<QVariant>> LueJoukkue(db::Connection& c, qint16 joukkueId, qint16 liigaId);

// What a box or a grid cell shows of a column: "-" for Null, a capacity above 999 grouped "## ###".
QString naytettava(const QVariant& v, bool kapasiteetti = false);
QString muotoileKapasiteetti(qint64 n);

// The number a year or capacity box stores: blanks are taken out ("12 500" is 12500) and the
// leading digits count; "-" (a Null shown) keeps the stored value.
QVariant luvuksi(const QString& teksti, const QVariant& tallennettu);

struct ViereisetJoukkueet {
    QString edellinen, seuraava;
};
// The previous and next team of the league by name, trimmed; "" where there is none.
ViereisetJoukkueet HaeNaapurit(db::Connection& c, qint16 liigaId, qint16 joukkueId);

// The team a move lands on: the first team of the league named nimi, then one step back
// (edelliseen) or forward unless pysy. Nothing when that runs off either end.
std::optional<QString> Siirtyma(db::Connection& c, qint16 liigaId, const QString& nimi, bool edelliseen, bool pysy);

// The league already has a team of this name (letter case ignored, the team itself included).
bool NimiOnKaytossa(db::Connection& c, qint16 liigaId, const QString& nimi);

// The values a save writes, in Sarake order; Joukkue is stored as given (already trimmed).
using Arvot = QVector<QVariant>;

// A new team with its statistics row, in one unit; gives the new Joukkue_Id.
qint16 LisaaJoukkue(db::Connection& c, qint16 liigaId, const Arvot& arvot);
// The team's row must be found; a row that is gone is an error.
void PaivitaJoukkue(db::Connection& c, qint16 joukkueId, qint16 liigaId, const Arvot& arvot);
void VaihdaNimi(db::Connection& c, qint16 joukkueId, qint16 liigaId, const QString& nimi);

// Takes every match of the team out of both teams' statistics, then deletes its statistics row
// and the team, all in one unit.
void PoistaJoukkue(db::Connection& c, qint16 joukkueId, qint16 liigaId, const Pisteet& pisteet);

// League names of the leagues in use, in table order.
QStringList KaytossaOlevatLiigat(db::Connection& c);

// The teams list: the count, and the twelve columns of each team of the league by name.
int LaskeJoukkueet(db::Connection& c, qint16 liigaId);
db::ResultSet LueLiiganJoukkueet(db::Connection& c, qint16 liigaId);

// The address the home-page button opens: only http and https addresses; "www." gets "http://"
// in front. Nothing for anything else (a local file, a program, a Null shown as "-").
std::optional<QString> kotisivunOsoite(const QString& teksti);

} // namespace joukkueet
