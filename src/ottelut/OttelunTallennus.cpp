#include "OttelunTallennus.h"

#include "platform/Tuote.h"

namespace ottelut {

namespace {

QString updateSql(Direction suunta)
{
    const QString op = suunta == Direction::Add ? QStringLiteral(" + ?") : QStringLiteral(" - ?");
    QStringList sets;
    for (int i = 0; i < kCounterCount; ++i)
        sets << counterColumn(i) + QStringLiteral(" = ") + counterColumn(i) + op;
    return QStringLiteral("UPDATE Tiedot SET ") + sets.join(QStringLiteral(", ")) +
        QStringLiteral(" WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?");
}

const QString& insertSql(bool harjoitusottelu)
{
    // Harjoitusottelu is named only for a practice match; every other match takes the column's
    // default.
    static const QString common = QStringLiteral(
        "INSERT INTO Ottelut (Kotijoukkuelista_Id, Vierasjoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkue_Id, "
        "Kotimaalit, Vierasmaalit, EkaEraKoti, TokaEraKoti, KolmasEraKoti, EkaEraVieras, TokaEraVieras, "
        "KolmasEraVieras, RankkariKoti, RankkariVieras, Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, "
        "Vierashavio, Jatkoaika, Rankkarikisa, TapahtumaAika, Kommentit");
    static const QString tavallinen =
        common + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    static const QString harjoitus =
        common +
        QStringLiteral(
            ", Harjoitusottelu) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    return harjoitusottelu ? harjoitus : tavallinen;
}

qint32 insertMatchRow(db::Connection& db, const OttelunTiedot& t, const DerivedOutcome& o)
{
    const auto& k = t.giKotiTulos;
    const auto& v = t.giVierasTulos;
    // The stored flags follow the outcome in order: a win, then a draw overriding it.
    const bool kotivoitto = o.bKotivoitto && !o.bTasapeli;
    const bool vierasvoitto = !o.bKotivoitto && !o.bTasapeli;
    db::Params p{
        t.miKotiLiiga,
        t.miVierasLiiga,
        t.miKotiJoukkue,
        t.miVierasJoukkue,
        k[0],
        v[0],
        k[1],
        k[2],
        k[3],
        v[1],
        v[2],
        v[3],
        k[4],
        v[4],
        kotivoitto,
        vierasvoitto,
        o.bTasapeli,
        vierasvoitto,
        kotivoitto,
        o.bJatkoaika,
        o.bRankkarikisa,
        t.aika.isValid() ? QVariant(t.aika.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) : QVariant(),
        t.kommentti.isEmpty() ? QStringLiteral("-") : t.kommentti,
    };
    if (t.harjoitusottelu)
        p << true;
    db.execute(insertSql(t.harjoitusottelu), p);
    return qint32(db.lastInsertId());
}

} // namespace

void PaivitaTiedot(db::Connection& db, qint32 liiga, qint32 joukkue, const RowDeltas& d, Direction suunta)
{
    static const QString lisays = updateSql(Direction::Add);
    static const QString vahennys = updateSql(Direction::Subtract);
    db::Params p;
    p.reserve(kCounterCount + 2);
    for (qint32 x : d.values)
        p << x;
    p << liiga << joukkue;
    const qint64 n = db.execute(suunta == Direction::Add ? lisays : vahennys, p);
    if (n == 0)
        throw db::DbError(
            QStringLiteral("Joukkueen tilastoriviä ei löytynyt (liiga %1, joukkue %2).").arg(liiga).arg(joukkue),
            tuote::nimi());
    if (n != 1)
        throw db::DbError(
            QStringLiteral("Joukkueella on useampi tilastorivi (liiga %1, joukkue %2).").arg(liiga).arg(joukkue),
            tuote::nimi());
}

SaveResult TallennaOttelu(db::Connection& db, const OttelunTiedot& t, const Pisteet& p)
{
    // A match of league or team 0 would be stored where no list shows it and no deletion finds
    // it, so it never reaches the database.
    if (t.miKotiLiiga == 0 || t.miVierasLiiga == 0 || t.miKotiJoukkue == 0 || t.miVierasJoukkue == 0)
        return SaveResult::missingIdentifier(
            QStringLiteral("Ottelun liiga tai joukkue puuttuu, ottelua ei tallennettu."), tuote::nimi());

    const qint32 H = t.giKotiTulos[0];
    const qint32 A = t.giVierasTulos[0];
    const DerivedOutcome o = deriveOutcome(H, A, t.pbKotiJatkovoitto, t.pbVierasJatkovoitto, t.pbRankkarikisa,
                                           t.jatkoaikaRasti, t.rankkariRasti);
    db::Transaction tx(db);
    const qint32 id = insertMatchRow(db, t, o);
    if (!t.harjoitusottelu) {
        const MatchDeltas d = Tilastokirjaus(classifyEntry(o, false), H, A, p);
        PaivitaTiedot(db, t.miKotiLiiga, t.miKotiJoukkue, d.koti, Direction::Add);
        PaivitaTiedot(db, t.miVierasLiiga, t.miVierasJoukkue, d.vieras, Direction::Add);
    }
    // The match row tells: the match and its statistics are one unit.
    tx.commit([id](db::Connection& c) {
        return !c.query(QStringLiteral("SELECT Peli_Id FROM Ottelut WHERE Peli_Id = ?"), {id}).rows.isEmpty();
    });
    return SaveResult::written(id);
}

} // namespace ottelut
