#include "OttelunPoisto.h"

#include "OttelunTallennus.h"
#include "Tilastokirjaus.h"

#include "platform/Tuote.h"
#include "platform/db/Recordset.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <utility>

namespace ottelut {

namespace {

// The stored whole number a value holds, read in place: a set deletion reads a dozen values of
// every match, and QVariant's own type and number accessors are calls into the library.
const qint64* kokonaisluku(const QVariant& v)
{
    return v.data_ptr().typeId() == QMetaType::LongLong ? static_cast<const qint64*>(v.constData()) : nullptr;
}

// A whole number of the given range. The stored form, a whole number within range, is read
// straight from the value; anything else goes through the field's own checks and failure texts.
template <typename T> T luku(const db::Row& r, int i)
{
    if (const qint64* x = kokonaisluku(r.value(i));
        x && *x >= std::numeric_limits<T>::min() && *x <= std::numeric_limits<T>::max())
        return T(*x);
    const db::Field f = r.field(i);
    return sizeof(T) == sizeof(qint16) ? T(f.toInt16()) : T(f.toInt32());
}

std::optional<bool> rasti(const db::Row& r, int i)
{
    if (const qint64* x = kokonaisluku(r.value(i)))
        return *x != 0;
    const db::Field f = r.field(i);
    return f.isNull() ? std::nullopt : std::optional<bool>(f.toBool());
}

// The matches picked by `ehto`, a fixed condition of this file with one parameter. They are read
// once, streamed; the reversal of every statistics row is summed and applied with one update per
// row, and the matches go with one statement, bounded to the span of match numbers the read met,
// so that it walks that span and not the whole table (the transaction holds the write lock, so
// the set cannot change in between).
qint64 poistaJoukkona(db::Connection& db, const QString& ehto, qint32 id, const Pisteet& p)
{
    db::Transaction tx(db);
    // Keyed by (league, team): the rows are updated in a fixed order.
    std::map<std::pair<qint32, qint32>, RowDeltas> summat;
    const auto lisaa = [&summat](qint32 liiga, qint32 joukkue, const RowDeltas& d) {
        RowDeltas& s = summat[{liiga, joukkue}];
        for (int i = 0; i < kCounterCount; ++i)
            s.values[std::size_t(i)] += d.values[std::size_t(i)];
    };
    qint64 luettu = 0;
    qint64 pienin = std::numeric_limits<qint64>::max();
    qint64 suurin = std::numeric_limits<qint64>::min();
    db.forEachRow(
        QStringLiteral("SELECT Peli_Id, Harjoitusottelu, Kotijoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkuelista_Id, "
                       "Vierasjoukkue_Id, Kotimaalit, Vierasmaalit, Kotivoitto, Vierasvoitto, Tasapeli, Vierashavio, "
                       "Jatkoaika, Rankkarikisa FROM Ottelut WHERE ") +
            ehto,
        {id, id}, [&](const db::Row& r) {
            const qint64* id = kokonaisluku(r.value(0));
            const qint64 peli = id ? *id : r.field(0).toInt64();
            pienin = std::min(pienin, peli);
            suurin = std::max(suurin, peli);
            ++luettu;
            if (rasti(r, 1).value_or(false))
                return true;
            const StoredFlags f{rasti(r, 8), rasti(r, 9), rasti(r, 10), rasti(r, 11), rasti(r, 12), rasti(r, 13)};
            const qint32 H = luku<qint16>(r, 6);
            const qint32 A = luku<qint16>(r, 7);
            const MatchDeltas d = Tilastokirjaus(classifyStored(f, false), H, A, p);
            lisaa(luku<qint32>(r, 2), luku<qint32>(r, 3), d.koti);
            lisaa(luku<qint32>(r, 4), luku<qint32>(r, 5), d.vieras);
            return true;
        });
    if (luettu == 0) {
        tx.commit();
        return 0;
    }
    for (const auto& [avain, d] : summat)
        PaivitaTiedot(db, avain.first, avain.second, d, Direction::Subtract);
    const QString rajattu =
        QStringLiteral("DELETE FROM Ottelut WHERE Peli_Id BETWEEN ? AND ? AND (") + ehto + QLatin1Char(')');
    const QVariantList rajat{pienin, suurin, id, id};
    const qint64 kaikkiaan = db.scalar(QStringLiteral("SELECT COUNT(*) FROM Ottelut")).toInt64();
    qint64 n = 0;
    if (kaikkiaan == luettu) {
        // The set is every stored match (a league alone in its file): the statement without a
        // condition lets the engine clear the table and its indexes whole instead of taking every
        // row out of each of them; the match numbers still go on from where they were.
        n = db.execute(QStringLiteral("DELETE FROM Ottelut"));
    } else if (luettu >= kaikkiaan - luettu) {
        // At least half the table goes: taking each row out of every index one by one costs many
        // times the rows themselves, so the indexes are set aside and built again, from the
        // database's own definitions, over the matches that stay. All in this transaction: a
        // failure brings them back as they were.
        const db::ResultSet indeksit =
            db.query(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Ottelut' "
                                    "AND sql IS NOT NULL ORDER BY name"));
        for (const auto& r : indeksit.rows)
            db.execute(
                QStringLiteral("DROP INDEX \"%1\"").arg(r.value(0).toString().replace(u'"', QStringLiteral("\"\""))));
        n = db.execute(rajattu, rajat);
        for (const auto& r : indeksit.rows)
            db.execute(r.value(1).toString());
    } else {
        n = db.execute(rajattu, rajat);
    }
    if (n != luettu)
        throw db::DbError(QStringLiteral("Otteluita poistui %1, luettiin %2.").arg(n).arg(luettu), tuote::nimi());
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
