/*
 * Reads and writes the Liigat, Joukkueet and Tiedot tables for the league windows through
 * db::Connection. lueLiigat walks Recordset rows into LiigaRivi values. A single-row write counts
 * its changed rows and throws db::DbError when the count is not one. poistaLiiga and
 * kopioiJoukkueet each run inside one db::Transaction. They commit with a check that reads the
 * database again before the change counts as done.
 */
#include "LiigaKanta.h"

#include "ottelut/OttelunPoisto.h"
#include "platform/db/Recordset.h"

namespace liigat {

namespace {

// Columns are read by name, so the column order of SELECT * does not matter.
LiigaRivi liigaRivi(const db::Recordset& rs)
{
    LiigaRivi r;
    r.id = rs.field(QStringLiteral("Joukkuelista_Id")).toInt16();
    r.nimi = rs.field(QStringLiteral("LiiganNimi")).toText();
    r.kaytossa = rs.field(QStringLiteral("Kaytossa")).toBool();
    return r;
}

// Walks from the first row until eof, so an empty result gives an empty vector. Parameters bind to
// the ? marks in order.
QVector<LiigaRivi> lueLiigat(db::Connection& c, const QString& sql, const db::Params& p = {})
{
    QVector<LiigaRivi> v;
    db::Recordset rs(c, sql, p);
    for (; !rs.eof(); rs.moveNext())
        v.append(liigaRivi(rs));
    return v;
}

// A league qualifies only when some team carries its identifier. The ? leaves out the target
// league. onLahdeliigoja and lahdeliigat both use this text, so they agree on what counts as a
// source.
const QString kLahdeliigat = QStringLiteral(" SELECT * FROM Liigat WHERE Liigat.Joukkuelista_Id  IN"
                                            " (SELECT Joukkuelista_Id FROM Joukkueet) "
                                            " AND Joukkuelista_Id <> ?");

} // namespace

QVector<LiigaRivi> liigatNimenMukaan(db::Connection& c)
{
    return lueLiigat(c, QStringLiteral("SELECT * FROM Liigat ORDER BY LiiganNimi ASC"));
}

qint64 liigojenMaara(db::Connection& c)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Liigat")).toInt64();
}

QVector<LiigaRivi> kaytossaOlevatLiigat(db::Connection& c, KaytossaOlevat muoto)
{
    // Any non-zero Kaytossa counts as in use. JoukkueellisetNimenMukaan adds the team-count
    // subquery and then sorts by name. TaulunJarjestyksessa sorts by identifier.
    QString sql = QStringLiteral("SELECT * FROM Liigat WHERE Kaytossa <> 0");
    if (muoto == KaytossaOlevat::JoukkueellisetNimenMukaan)
        sql += QStringLiteral(
            " AND (SELECT COUNT(*) FROM Joukkueet WHERE Joukkueet.Joukkuelista_Id = Liigat.Joukkuelista_Id) > 0");
    sql += muoto == KaytossaOlevat::TaulunJarjestyksessa ? QStringLiteral(" ORDER BY Joukkuelista_Id")
                                                         : QStringLiteral(" ORDER BY LiiganNimi ASC");
    return lueLiigat(c, sql);
}

QStringList kaytossaOlevienNimet(db::Connection& c, KaytossaOlevat muoto)
{
    QStringList nimet;
    for (const LiigaRivi& r : kaytossaOlevatLiigat(c, muoto))
        nimet << r.nimi;
    return nimet;
}

// Only the first row is read. When no row matches, rivi is left as it was.
bool haeLiiga(db::Connection& c, qint16 id, LiigaRivi& rivi)
{
    db::Recordset rs(c, QStringLiteral("SELECT * FROM Liigat WHERE Joukkuelista_Id = ?"), {id});
    if (rs.eof())
        return false;
    rivi = liigaRivi(rs);
    return true;
}

bool liigaOnJoOlemassa(db::Connection& c, const QString& nimi, qint16 ohitaId)
{
    // The name is trimmed before comparing, as lisaaLiiga and paivitaLiiga store it. Passing the
    // league's own id lets a rename keep its unchanged name.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Liigat WHERE LiiganNimi = ? AND Joukkuelista_Id <> ?"),
                    {nimi.trimmed(), ohitaId})
               .toInt64() > 0;
}

qint16 lisaaLiiga(db::Connection& c, const QString& nimi, bool kaytossa)
{
    // Exactly one inserted row is expected. Any other count throws before lastInsertId is read,
    // and the identifier is narrowed to 16 bits.
    if (c.execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi, Kaytossa) VALUES (?, ?)"),
                  {nimi.trimmed(), kaytossa}) != 1)
        throw db::DbError(QStringLiteral("Liigaa ei voitu lisätä."), c.sourceName());
    return qint16(c.lastInsertId());
}

void paivitaLiiga(db::Connection& c, qint16 id, const QString& nimi, bool kaytossa)
{
    // A count other than one, such as zero when the row is gone, throws.
    if (c.execute(QStringLiteral("UPDATE Liigat SET LiiganNimi = ?, Kaytossa = ? WHERE Joukkuelista_Id = ?"),
                  {nimi.trimmed(), kaytossa, id}) != 1)
        throw db::DbError(
            QStringLiteral(
                "Row cannot be located for updating. Some values may have been changed since it was last read."),
            c.sourceName());
}

ViereisetLiigat haeNaapurit(db::Connection& c, qint16 id)
{
    ViereisetLiigat n;
    // Finds id by a linear scan of every league sorted by name. Example: for A, B, C and the id of
    // B, edellinen is A and seuraava is C. For A only onSeuraava is set. An unknown id leaves
    // loytyi false.
    const QVector<LiigaRivi> kaikki = lueLiigat(c, QStringLiteral(" SELECT * FROM Liigat  ORDER BY LiiganNimi ASC"));
    for (int i = 0; i < kaikki.size(); ++i) {
        if (kaikki[i].id != id)
            continue;
        n.loytyi = true;
        if (i > 0) {
            n.onEdellinen = true;
            n.edellinen = kaikki[i - 1];
        }
        if (i + 1 < kaikki.size()) {
            n.onSeuraava = true;
            n.seuraava = kaikki[i + 1];
        }
        break;
    }
    return n;
}

QString naapurinOtsikko(const QString& nimi)
{
    // Example: "SM" becomes "SM" plus six blanks. Names of eight or more characters pass
    // unchanged.
    return nimi.size() < 8 ? nimi.leftJustified(8, QLatin1Char(' ')) : nimi;
}

bool onLahdeliigoja(db::Connection& c, qint16 kohde)
{
    // Only whether any row came back matters; the rows themselves are dropped.
    return !c.query(kLahdeliigat, {kohde}).rows.isEmpty();
}

QVector<LiigaRivi> lahdeliigat(db::Connection& c, qint16 kohde)
{
    return lueLiigat(c, kLahdeliigat, {kohde});
}

QVector<JoukkueRivi> liiganJoukkueet(db::Connection& c, qint16 liiga)
{
    QVector<JoukkueRivi> v;
    // There is no ORDER BY, so the teams come in the database's order.
    db::Recordset rs(c, QStringLiteral(" SELECT * FROM Joukkueet WHERE Joukkuelista_Id = ?"), {liiga});
    for (; !rs.eof(); rs.moveNext()) {
        JoukkueRivi j;
        j.id = rs.field(QStringLiteral("Joukkue_Id")).toInt16();
        j.nimi = rs.field(QStringLiteral("Joukkue")).toText();
        j.kaupunki = rs.field(QStringLiteral("Kaupunki")).toText();
        v.append(j);
    }
    return v;
}

qint16 HaeEnsimmainenJoukkue(db::Connection& c, qint16 liiga)
{
    db::Recordset rs(c, QStringLiteral(" SELECT * FROM Joukkueet WHERE Joukkuelista_Id = ? ORDER BY Joukkue ASC"),
                     {liiga});
    // Sorted by team name, so the first row holds the first name in that order.
    return rs.eof() ? qint16(0) : rs.field(QStringLiteral("Joukkue_Id")).toInt16();
}

void poistaLiiga(db::Connection& c, qint16 id, const Pisteet& pisteet)
{
    // Everything below runs in one transaction, and a throw before commit leaves it uncommitted.
    db::Transaction tx(c);
    // The statistics rows of both teams must still be there while a match is taken out.
    ottelut::PoistaLiiganOttelut(c, id, pisteet);
    // Rows carrying the league's id go in the order statistics, teams, league. Only the count of
    // the last delete is checked.
    c.execute(QStringLiteral("DELETE FROM Tiedot WHERE Joukkuelista_Id = ?"), {id});
    c.execute(QStringLiteral("DELETE FROM Joukkueet WHERE Joukkuelista_Id = ?"), {id});
    if (c.execute(QStringLiteral("DELETE FROM Liigat WHERE Joukkuelista_Id = ?"), {id}) != 1)
        throw db::DbError(QStringLiteral("Row cannot be located for deleting."), c.sourceName());
    // The commit check passes only when the league row is no longer found.
    tx.commit([id](db::Connection& c) {
        return c.query(QStringLiteral("SELECT Joukkuelista_Id FROM Liigat WHERE Joukkuelista_Id = ?"), {id})
            .rows.isEmpty();
    });
}

KopioinninTulos kopioiJoukkueet(db::Connection& c, qint16 kohde, const QVector<qint16>& joukkueet)
{
    // These are the columns copied besides the league id. Joukkue_Id is not among them, and
    // lastInsertId then gives each copy's new identifier.
    static const QStringList tiedot{
        QStringLiteral("PerustamisVuosi"), QStringLiteral("Joukkue"),      QStringLiteral("Kaupunki"),
        QStringLiteral("Kotihalli"),       QStringLiteral("Kapasiteetti"), QStringLiteral("Valmentaja"),
        QStringLiteral("Osoite"),          QStringLiteral("Puh"),          QStringLiteral("www"),
        QStringLiteral("Email"),           QStringLiteral("Logo")};
    KopioinninTulos tulos;
    // Stays 0 when the list is empty or every team was skipped.
    qint64 viimeinen = 0;
    db::Transaction tx(c);
    for (qint16 id : joukkueet) {
        db::Recordset lahde(c, QStringLiteral("SELECT * FROM Joukkueet WHERE Joukkue_Id = ?"), {id});
        // A missing source team throws, ending the whole copy before commit.
        if (lahde.eof())
            throw db::DbError(QStringLiteral("Kopioitavaa joukkuetta ei löytynyt (%1).").arg(id), c.sourceName());
        const QString nimi = lahde.field(QStringLiteral("Joukkue")).toText();
        // Also sees the teams copied a moment ago, so two checked teams of one name give one.
        const qint64 sama =
            c.scalar(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkuelista_Id = ? AND Joukkue = ?"),
                     {kohde, nimi})
                .toInt64();
        if (sama > 0) {
            tulos.ohitetut << nimi;
            continue;
        }
        // Columns and values are built in step: Joukkuelista_Id gets the target, each other column
        // the source row's value. The 12 columns give twelve ? marks.
        QStringList sarakkeet{QStringLiteral("Joukkuelista_Id")};
        db::Params arvot{kohde};
        for (const QString& s : tiedot) {
            sarakkeet << s;
            arvot << lahde.value(s);
        }
        QStringList merkit;
        for (int i = 0; i < sarakkeet.size(); ++i)
            merkit << QStringLiteral("?");
        if (c.execute(QStringLiteral("INSERT INTO Joukkueet (%1) VALUES (%2)")
                          .arg(sarakkeet.join(QLatin1Char(',')), merkit.join(QLatin1Char(','))),
                      arvot) != 1)
            throw db::DbError(QStringLiteral("Joukkuetta ei voitu lisätä."), c.sourceName());
        // The new identifier links the statistics row, which gets only the league and team ids.
        const qint64 uusi = c.lastInsertId();
        if (c.execute(QStringLiteral("INSERT INTO Tiedot (Joukkuelista_Id, Joukkue_Id) VALUES (?, ?)"),
                      {kohde, uusi}) != 1)
            throw db::DbError(QStringLiteral("Tilastoriviä ei voitu lisätä."), c.sourceName());
        ++tulos.kopioitu;
        viimeinen = uusi;
    }
    // The copies are one unit: the last one tells whether all of them are there.
    tx.commit([viimeinen](db::Connection& c) {
        // With nothing copied there is nothing to verify, so the commit goes ahead.
        return viimeinen == 0 ||
            !c.query(QStringLiteral("SELECT Joukkue_Id FROM Joukkueet WHERE Joukkue_Id = ?"), {viimeinen})
                 .rows.isEmpty();
    });
    return tulos;
}

} // namespace liigat
