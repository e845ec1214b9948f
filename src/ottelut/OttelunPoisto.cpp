#include "OttelunPoisto.h"

#include "OttelunTallennus.h"
#include "Tilastokirjaus.h"

#include "platform/Tuote.h"
#include "platform/db/Recordset.h"

#include <map>
#include <utility>

namespace ottelut {

namespace {

// The matches picked by `ehto`, a fixed condition of this file with one parameter.
qint64 poistaJoukkona(db::Connection& db, const QString& ehto, qint32 id, const Pisteet& p)
{
    db::Transaction tx(db);
    const db::ResultSet rs = db.query(
        QStringLiteral("SELECT Harjoitusottelu, Kotijoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkuelista_Id, "
                       "Vierasjoukkue_Id, Kotimaalit, Vierasmaalit, Kotivoitto, Vierasvoitto, Tasapeli, Vierashavio, "
                       "Jatkoaika, Rankkarikisa FROM Ottelut WHERE ") +
            ehto,
        {id, id});
    const QString lahde = db.sourceName();
    // Keyed by (league, team): the rows are updated in a fixed order.
    std::map<std::pair<qint32, qint32>, RowDeltas> summat;
    const auto lisaa = [&summat](qint32 liiga, qint32 joukkue, const RowDeltas& d) {
        RowDeltas& s = summat[{liiga, joukkue}];
        for (int i = 0; i < kCounterCount; ++i)
            s.values[std::size_t(i)] += d.values[std::size_t(i)];
    };
    for (const auto& r : rs.rows) {
        const auto field = [&](int i) { return db::Field(rs.columns[i], r[i], lahde); };
        const auto flag = [&](int i) {
            return field(i).isNull() ? std::nullopt : std::optional<bool>(field(i).toBool());
        };
        if (field(0).toBool())
            continue;
        const StoredFlags f{flag(7), flag(8), flag(9), flag(10), flag(11), flag(12)};
        const qint32 H = field(5).toInt16();
        const qint32 A = field(6).toInt16();
        const MatchDeltas d = Tilastokirjaus(classifyStored(f, false), H, A, p);
        lisaa(field(1).toInt32(), field(2).toInt32(), d.koti);
        lisaa(field(3).toInt32(), field(4).toInt32(), d.vieras);
    }
    for (const auto& [avain, d] : summat)
        PaivitaTiedot(db, avain.first, avain.second, d, Direction::Subtract);
    const qint64 n = db.execute(QStringLiteral("DELETE FROM Ottelut WHERE ") + ehto, {id, id});
    if (n != rs.rows.size())
        throw db::DbError(QStringLiteral("Otteluita poistui %1, luettiin %2.").arg(n).arg(rs.rows.size()),
                          tuote::nimi());
    tx.commit();
    return n;
}

} // namespace

qint64 PoistaJoukkueenOttelut(db::Connection& db, qint32 joukkueId, const Pisteet& p)
{
    return poistaJoukkona(db, QStringLiteral("Kotijoukkue_Id = ? OR Vierasjoukkue_Id = ?"), joukkueId, p);
}

qint64 PoistaLiiganOttelut(db::Connection& db, qint32 liigaId, const Pisteet& p)
{
    return poistaJoukkona(db, QStringLiteral("Kotijoukkuelista_Id = ? OR Vierasjoukkuelista_Id = ?"), liigaId, p);
}

void PoistaOttelu(db::Connection& db, qint32 peliId, const Pisteet& p)
{
    db::Transaction tx(db);
    const db::ResultSet rs = db.query(
        QStringLiteral("SELECT Harjoitusottelu, Kotijoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkuelista_Id, "
                       "Vierasjoukkue_Id, Kotimaalit, Vierasmaalit, Kotivoitto, Vierasvoitto, Tasapeli, Vierashavio, "
                       "Jatkoaika, Rankkarikisa FROM Ottelut WHERE Peli_Id = ?"),
        {peliId});
    if (rs.rows.isEmpty())
        throw db::DbError(QStringLiteral("Ottelua ei löytynyt (Peli_Id %1).").arg(peliId), tuote::nimi());
    const auto& r = rs.rows.first();
    const auto field = [&](int i) { return db::Field(rs.columns[i], r[i], db.sourceName()); };
    const auto flag = [&](int i) { return field(i).isNull() ? std::nullopt : std::optional<bool>(field(i).toBool()); };

    if (!field(0).toBool()) {
        const StoredFlags f{flag(7), flag(8), flag(9), flag(10), flag(11), flag(12)};
        // Goals without a value cannot be taken off a counter: the read fails and nothing changes.
        const qint32 H = field(5).toInt16();
        const qint32 A = field(6).toInt16();
        const MatchDeltas d = Tilastokirjaus(classifyStored(f, false), H, A, p);
        PaivitaTiedot(db, field(1).toInt32(), field(2).toInt32(), d.koti, Direction::Subtract);
        PaivitaTiedot(db, field(3).toInt32(), field(4).toInt32(), d.vieras, Direction::Subtract);
    }
    if (db.execute(QStringLiteral("DELETE FROM Ottelut WHERE Peli_Id = ?"), {peliId}) != 1)
        throw db::DbError(QStringLiteral("Ottelua ei löytynyt (Peli_Id %1).").arg(peliId), tuote::nimi());
    tx.commit([peliId](db::Connection& c) {
        return c.query(QStringLiteral("SELECT Peli_Id FROM Ottelut WHERE Peli_Id = ?"), {peliId}).rows.isEmpty();
    });
}

} // namespace ottelut
