/*
 * Reads and writes one Ottelut row for the match window through the connection's query,
 * scalarIfAny and execute calls. lueNaytettava fetches the whole row and picks columns by name. It
 * then looks up names and logos in Joukkueet with the row's identifiers. parinOttelut lists a
 * league pairing newest first, and naapurit works on that list alone, so both must be given the
 * same pairing for the neighbours to mean anything. tallennaMuutokset rereads the row inside a
 * transaction before it updates it.
 */
#include "Ottelunakyma.h"

#include "Tulosteksti.h"

#include "platform/db/Recordset.h"

namespace ottelut {

namespace {
QString logo(db::Connection& c, qint16 joukkue)
{
    // The league is left out of this lookup, unlike the name lookup below.
    const auto f = c.scalarIfAny(QStringLiteral("SELECT Logo FROM Joukkueet WHERE Joukkue_Id = ?"), {joukkue});
    return f ? f->toText() : QString();
}

QString nimi(db::Connection& c, qint16 joukkue, qint16 liiga)
{
    const auto f = c.scalarIfAny(
        QStringLiteral("SELECT Joukkue FROM Joukkueet WHERE Joukkue_Id = ? AND Joukkuelista_Id = ?"), {joukkue, liiga});
    return f ? f->toText() : QString(QLatin1String(""));
}
} // namespace

std::optional<NaytettavaOttelu> lueNaytettava(db::Connection& c, qint32 peliId)
{
    const db::ResultSet rs = c.query(QStringLiteral("SELECT * FROM Ottelut WHERE Peli_Id = ?"), {peliId});
    if (rs.rows.isEmpty())
        return std::nullopt;
    const auto& r = rs.rows.first();
    // SELECT * gives the columns as the database names them, so they are matched without regard to
    // case. A column not in the result comes back as a Null field instead of failing.
    const auto kentta = [&](const char* nimi) {
        for (int i = 0; i < rs.columns.size(); ++i)
            if (rs.columns[i].compare(QLatin1String(nimi), Qt::CaseInsensitive) == 0)
                return db::Field(rs.columns[i], r[i], c.sourceName());
        return db::Field(QLatin1String(nimi), QVariant(), c.sourceName());
    };
    // A Null identifier reads as 0.
    const auto id16 = [&](const char* nimi) { return kentta(nimi).isNull() ? qint16(0) : kentta(nimi).toInt16(); };
    NaytettavaOttelu o;
    o.peliId = peliId;
    o.kotiJoukkue = id16("Kotijoukkue_Id");
    o.kotiLiiga = id16("Kotijoukkuelista_Id");
    o.vierasJoukkue = id16("Vierasjoukkue_Id");
    o.vierasLiiga = id16("Vierasjoukkuelista_Id");
    o.kotiNimi = nimi(c, o.kotiJoukkue, o.kotiLiiga);
    o.vierasNimi = nimi(c, o.vierasJoukkue, o.vierasLiiga);
    o.tulosteksti = formatTulosteksti(tulosriviSarakkeista(rs.columns, r));
    o.aika = kentta("TapahtumaAika").toDateTime();
    const QString k = kentta("Kommentit").toText();
    // A stored "-" is the placeholder written for an empty comment, so it is shown as an empty
    // box.
    o.kommentti = k == QLatin1String("-") ? QString() : k;
    o.kotiLogo = logo(c, o.kotiJoukkue);
    o.vierasLogo = logo(c, o.vierasJoukkue);
    return o;
}

QVector<qint32> parinOttelut(db::Connection& c, qint16 kotiLiiga, qint16 vierasLiiga)
{
    const db::ResultSet rs =
        c.query(QStringLiteral("SELECT Peli_Id FROM Ottelut WHERE Kotijoukkuelista_Id = ? AND "
                               "Vierasjoukkuelista_Id = ? ORDER BY TapahtumaAika DESC, Peli_Id DESC"),
                {kotiLiiga, vierasLiiga});
    QVector<qint32> idt;
    idt.reserve(rs.rows.size());
    for (const auto& r : rs.rows)
        idt << qint32(r.first().toLongLong());
    return idt;
}

Naapurit naapurit(const QVector<qint32>& pari, qint32 peliId)
{
    Naapurit n;
    // The list is newest first, so the entry before i is newer and the one after it is older. In
    // {30, 20, 10}, match 20 gets seuraava 30 and edellinen 10, while 30 has no newer one and
    // keeps 0.
    const qsizetype i = pari.indexOf(peliId);
    if (i < 0)
        return n;
    n.loytyi = true;
    if (i > 0)
        n.seuraava = pari[i - 1];
    if (i + 1 < pari.size())
        n.edellinen = pari[i + 1];
    return n;
}

bool otteluOn(db::Connection& c, qint32 peliId)
{
    return !c.query(QStringLiteral("SELECT Peli_Id FROM Ottelut WHERE Peli_Id = ?"), {peliId}).rows.isEmpty();
}

bool tallennaMuutokset(db::Connection& c, qint32 peliId, const QString& kommentti, const std::optional<QDate>& pvm)
{
    const QString k = kommentti.isEmpty() ? QStringLiteral("-") : kommentti;
    db::Transaction tx(c);
    // The row is read inside the transaction, so its old time of day is the one the update builds
    // on.
    const db::ResultSet rs = c.query(QStringLiteral("SELECT TapahtumaAika FROM Ottelut WHERE Peli_Id = ?"), {peliId});
    if (rs.rows.isEmpty())
        return false;
    qint64 muuttui = 0;
    if (pvm) {
        // The month view holds a calendar date: the match keeps its time of day.
        const QDateTime vanha =
            db::Field(QStringLiteral("TapahtumaAika"), rs.rows.first().first(), c.sourceName()).toDateTime();
        // An invalid stored time falls back to midnight.
        const QDateTime uusi(*pvm, vanha.isValid() ? vanha.time() : QTime(0, 0));
        muuttui = c.execute(QStringLiteral("UPDATE Ottelut SET Kommentit = ?, TapahtumaAika = ? WHERE Peli_Id = ?"),
                            {k, uusi.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), peliId});
    } else {
        muuttui = c.execute(QStringLiteral("UPDATE Ottelut SET Kommentit = ? WHERE Peli_Id = ?"), {k, peliId});
    }
    // The row was just found, so any count other than one changed row is treated as a database
    // failure, not as a vanished match.
    if (muuttui != 1)
        throw db::DbError(QStringLiteral("Ottelun muutoksia ei voitu tallentaa (Peli_Id %1).").arg(peliId),
                          c.sourceName());
    tx.commit();
    return true;
}

} // namespace ottelut
