/*
 * Deletes one played match inside a single transaction. Unless the match is a practice match, its
 * goals and outcome flags are first taken off both teams' statistics rows. A missing row, whether
 * at the first read or at the delete, throws before the commit. The commit is handed a check that
 * the match's row is gone.
 */
#include "OttelunPoisto.h"

#include "match_entry/OttelunTallennus.h"
#include "match_entry/Tilastokirjaus.h"
#include "platform/db/Recordset.h"

namespace matches {

void PoistaOttelu(db::Connection& db, qint32 peliId, const Pisteet& p)
{
    using namespace match_entry;
    db::Transaction tx(db);
    const db::ResultSet rs = db.query(
        QStringLiteral("SELECT Harjoitusottelu, Kotijoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkuelista_Id, "
                       "Vierasjoukkue_Id, Kotimaalit, Vierasmaalit, Kotivoitto, Vierasvoitto, Tasapeli, Vierashavio, "
                       "Jatkoaika, Rankkarikisa FROM Ottelut WHERE Peli_Id = ?"),
        {peliId});
    if (rs.rows.isEmpty())
        throw db::DbError(QStringLiteral("Ottelua ei löytynyt (Peli_Id %1).").arg(peliId), basVersalo::tuotenimi());
    const auto& r = rs.rows.first();
    const auto field = [&](int i) { return db::Field(rs.columns[i], r[i], db.sourceName()); };
    // A Null outcome column stays empty instead of reading as False.
    const auto flag = [&](int i) { return field(i).isNull() ? std::nullopt : std::optional<bool>(field(i).toBool()); };

    // Column 0 is Harjoitusottelu: a practice match skips the statistics reversal and only the
    // delete runs.
    if (!field(0).toBool()) {
        const StoredFlags f{flag(7), flag(8), flag(9), flag(10), flag(11), flag(12)};
        // Goals without a value cannot be taken off a counter: the read fails and nothing changes.
        const qint32 H = field(5).toInt16();
        const qint32 A = field(6).toInt16();
        const MatchDeltas d = Tilastokirjaus(classifyStored(f, false), H, A, p);
        PaivitaTiedot(db, field(1).toInt32(), field(2).toInt32(), d.koti, Direction::Subtract);
        PaivitaTiedot(db, field(3).toInt32(), field(4).toInt32(), d.vieras, Direction::Subtract);
    }
    // Exactly one row must go; zero rows means the match vanished after the read, and the throw
    // comes before the commit.
    if (db.execute(QStringLiteral("DELETE FROM Ottelut WHERE Peli_Id = ?"), {peliId}) != 1)
        throw db::DbError(QStringLiteral("Ottelua ei löytynyt (Peli_Id %1).").arg(peliId), basVersalo::tuotenimi());
    tx.commit([peliId](db::Connection& c) {
        return c.query(QStringLiteral("SELECT Peli_Id FROM Ottelut WHERE Peli_Id = ?"), {peliId}).rows.isEmpty();
    });
}

} // namespace matches
