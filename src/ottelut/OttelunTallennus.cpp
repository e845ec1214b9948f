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

// The stored form "yyyy-MM-dd HH:mm:ss", written out by hand: the format parser of QDateTime costs
// more than the rest of the row's values together.
QString tapahtumaAika(const QDateTime& aika)
{
    const QDate d = aika.date();
    const QTime k = aika.time();
    if (d.year() < 1000 || d.year() > 9999)
        return aika.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    char teksti[20];
    const auto kaksi = [&teksti](int kohta, int arvo) {
        teksti[kohta] = char('0' + arvo / 10);
        teksti[kohta + 1] = char('0' + arvo % 10);
    };
    kaksi(0, d.year() / 100);
    kaksi(2, d.year() % 100);
    teksti[4] = '-';
    kaksi(5, d.month());
    teksti[7] = '-';
    kaksi(8, d.day());
    teksti[10] = ' ';
    kaksi(11, k.hour());
    teksti[13] = ':';
    kaksi(14, k.minute());
    teksti[16] = ':';
    kaksi(17, k.second());
    return QString::fromLatin1(teksti, 19);
}

qint32 insertMatchRow(db::Connection& db, const OttelunTiedot& t, const DerivedOutcome& o)
{
    const auto& k = t.giKotiTulos;
    const auto& v = t.giVierasTulos;
    // The stored flags follow the outcome in order: a win, then a draw overriding it.
    const bool kotivoitto = o.bKotivoitto && !o.bTasapeli;
    const bool vierasvoitto = !o.bKotivoitto && !o.bTasapeli;
    // Numbers go as the 64-bit integers they are bound as, and a flag as its stored -1 or 0: the
    // connection then binds each value as it is, without a conversion.
    const auto luku = [](qint64 x) { return QVariant(x); };
    const auto lippu = [](bool b) { return QVariant(qint64(b ? -1 : 0)); };
    db::Params p{
        luku(t.miKotiLiiga),
        luku(t.miVierasLiiga),
        luku(t.miKotiJoukkue),
        luku(t.miVierasJoukkue),
        luku(k[0]),
        luku(v[0]),
        luku(k[1]),
        luku(k[2]),
        luku(k[3]),
        luku(v[1]),
        luku(v[2]),
        luku(v[3]),
        luku(k[4]),
        luku(v[4]),
        lippu(kotivoitto),
        lippu(vierasvoitto),
        lippu(o.bTasapeli),
        lippu(vierasvoitto),
        lippu(kotivoitto),
        lippu(o.bJatkoaika),
        lippu(o.bRankkarikisa),
        t.aika.isValid() ? QVariant(tapahtumaAika(t.aika)) : QVariant(),
        t.kommentti.isEmpty() ? QStringLiteral("-") : t.kommentti,
    };
    if (t.harjoitusottelu)
        p << lippu(true);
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
        p << QVariant(qint64(x));
    p << QVariant(qint64(liiga)) << QVariant(qint64(joukkue));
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
