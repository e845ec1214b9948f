/*
 * Reads and writes team rows on a db::Connection: the Joukkueet table for team details, and Tiedot
 * for each team's statistics row. Adding and deleting each run inside a db::Transaction, so their
 * several writes are committed together. Neighbour lookups and moves both read the league's names
 * ordered by name. The rest converts between stored values and what boxes show, and checks
 * home-page addresses.
 */
#include "JoukkueetKanta.h"

#include "LiigaKanta.h"
#include "ottelut/OttelunPoisto.h"
#include "platform/db/KeyHook.h"
#include "platform/db/Recordset.h"

#include <QUrl>

namespace joukkueet {

namespace {

// The order matches the Sarake enum, because both the SELECT list and the writes index by it. The
// list is built once.
const QStringList& sarakkeet()
{
    static const QStringList s{
        QStringLiteral("Joukkue"),   QStringLiteral("Kaupunki"),     QStringLiteral("PerustamisVuosi"),
        QStringLiteral("Kotihalli"), QStringLiteral("Kapasiteetti"), QStringLiteral("Valmentaja"),
        QStringLiteral("Osoite"),    QStringLiteral("Puh"),          QStringLiteral("www"),
        QStringLiteral("Email"),     QStringLiteral("Logo")};
    return s;
}

QString lahde(db::Connection& c)
{
    return c.sourceName();
}

// Team names of a league by name with their identifiers.
db::ResultSet liiganNimet(db::Connection& c, qint16 liigaId)
{
    return c.query(
        QStringLiteral("SELECT Joukkue_Id, Joukkue FROM Joukkueet WHERE Joukkuelista_Id = ? ORDER BY Joukkue ASC"),
        {liigaId});
}

// arvot.value(i) gives an empty QVariant past the vector's end. update() writes the row.
void kirjoita(db::Recordset& rs, qint16 liigaId, const Arvot& arvot)
{
    rs.setValue(QStringLiteral("Joukkuelista_Id"), liigaId);
    for (int i = 0; i < sarakkeet().size(); ++i)
        rs.setValue(sarakkeet()[i], arvot.value(i));
    rs.update();
}

} // namespace

std::optional<QVector<QVariant>> LueJoukkue(db::Connection& c, qint16 joukkueId, qint16 liigaId)
{
    // The column list comes from sarakkeet, so the returned row is in Sarake order.
    const auto rs = c.query(QStringLiteral("SELECT %1 FROM Joukkueet WHERE Joukkue_Id = ? AND Joukkuelista_Id = ?")
                                .arg(sarakkeet().join(QStringLiteral(", "))),
                            {joukkueId, liigaId});
    if (rs.rows.isEmpty())
        return std::nullopt;
    // When several rows match, only the first one is returned.
    return rs.rows.first();
}

QString muotoileKapasiteetti(qint64 n)
{
    // The value is split into thousands and a zero-padded remainder: 12500 gives "12 500" and 1005
    // gives "1 005". Only one space is ever added, so 1234567 gives "1234 567".
    if (n <= 999)
        return QString::number(n);
    return QString::number(n / 1000) + QLatin1Char(' ') + QStringLiteral("%1").arg(n % 1000, 3, 10, QLatin1Char('0'));
}

QString naytettava(const QVariant& v, bool kapasiteetti)
{
    if (!v.isValid() || v.isNull())
        return QStringLiteral("-");
    if (kapasiteetti)
        return muotoileKapasiteetti(v.toLongLong());
    return v.toString();
}

// "12a3" gives 12, and empty text gives 0, not Null. Only the exact text "-", once blanks are
// removed, keeps the stored value.
QVariant luvuksi(const QString& teksti, const QVariant& tallennettu)
{
    QString s = teksti;
    s.remove(QLatin1Char(' '));
    if (s == QLatin1String("-"))
        return tallennettu;
    qint64 n = 0;
    for (const QChar ch : s) {
        // isDigit alone would also accept digits of other scripts; the check against '9' keeps
        // only ASCII digits.
        if (!ch.isDigit() || ch.unicode() > '9')
            break;
        n = n * 10 + (ch.unicode() - '0');
        // The digit that pushes n past 999999999 is still counted, so at most ten digits are read
        // (for example 1234567890).
        if (n > 999999999)
            break;
    }
    return n;
}

// The rows are ordered by name, and the neighbours are the rows next to the team's id. If the id
// is not in the league, both names stay "".
ViereisetJoukkueet HaeNaapurit(db::Connection& c, qint16 liigaId, qint16 joukkueId)
{
    ViereisetJoukkueet n;
    const auto rs = liiganNimet(c, liigaId);
    for (int i = 0; i < rs.rows.size(); ++i) {
        if (rs.rows[i].value(0).toInt() != joukkueId)
            continue;
        if (i > 0)
            n.edellinen = rs.rows[i - 1].value(1).toString().trimmed();
        if (i + 1 < rs.rows.size())
            n.seuraava = rs.rows[i + 1].value(1).toString().trimmed();
        break;
    }
    return n;
}

std::optional<QString> Siirtyma(db::Connection& c, qint16 liigaId, const QString& nimi, bool edelliseen, bool pysy)
{
    const auto rs = liiganNimet(c, liigaId);
    for (int i = 0; i < rs.rows.size(); ++i) {
        if (!db::namesEqual(rs.rows[i].value(1).toString(), nimi))
            continue;
        // For example, if the name is the first row, stepping back gives k = -1 and nothing is
        // returned. With pysy, the stored spelling comes back trimmed.
        const int k = pysy ? i : (edelliseen ? i - 1 : i + 1);
        if (k < 0 || k >= rs.rows.size())
            return std::nullopt;
        return rs.rows[k].value(1).toString().trimmed();
    }
    return std::nullopt;
}

bool NimiOnKaytossa(db::Connection& c, qint16 liigaId, const QString& nimi)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkuelista_Id = ? AND Joukkue = ?"),
                    {liigaId, nimi})
               .toInt64() > 0;
}

qint16 LisaaJoukkue(db::Connection& c, qint16 liigaId, const Arvot& arvot)
{
    db::Transaction tx(c);
    // This recordset serves only for addNew. The new Joukkue_Id is read back after the insert.
    db::Recordset rs(c, QStringLiteral("SELECT * FROM Joukkueet WHERE Joukkue_Id = 0"));
    rs.addNew();
    kirjoita(rs, liigaId, arvot);
    const qint16 id = rs.field(QStringLiteral("Joukkue_Id")).toInt16();
    // The statistics row gets only the two ids; both rows are committed together at commit().
    db::Recordset tiedot(c, QStringLiteral("SELECT * FROM Tiedot WHERE Joukkue_Id = 0 AND Joukkuelista_Id = 0"));
    tiedot.addNew();
    tiedot.setValue(QStringLiteral("Joukkuelista_Id"), liigaId);
    tiedot.setValue(QStringLiteral("Joukkue_Id"), id);
    tiedot.update();
    tx.commit();
    return id;
}

void PaivitaJoukkue(db::Connection& c, qint16 joukkueId, qint16 liigaId, const Arvot& arvot)
{
    db::Recordset rs(c, QStringLiteral("SELECT * FROM Joukkueet WHERE Joukkue_Id = ? AND Joukkuelista_Id = ?"),
                     {joukkueId, liigaId});
    // Only the first matching row is written.
    if (rs.eof())
        throw db::DbError(QStringLiteral("Joukkuetta ei löytynyt tunnuksensa perusteella."), lahde(c));
    kirjoita(rs, liigaId, arvot);
}

void VaihdaNimi(db::Connection& c, qint16 joukkueId, qint16 liigaId, const QString& nimi)
{
    const qint64 n =
        c.execute(QStringLiteral("UPDATE Joukkueet SET Joukkue = ? WHERE Joukkue_Id = ? AND Joukkuelista_Id = ?"),
                  {nimi, joukkueId, liigaId});
    // Exactly one affected row is required, so a missing team is an error.
    if (n != 1)
        throw db::DbError(QStringLiteral("Joukkuetta ei löytynyt tunnuksensa perusteella."), lahde(c));
}

void PoistaJoukkue(db::Connection& c, qint16 joukkueId, qint16 liigaId, const Pisteet& pisteet)
{
    db::Transaction tx(c);
    // Matches are removed first, while the team's statistics row still exists; then the statistics
    // row, then the team, which must be exactly one row.
    ottelut::PoistaJoukkueenOttelut(c, joukkueId, pisteet);
    c.execute(QStringLiteral("DELETE FROM Tiedot WHERE Joukkue_Id = ? AND Joukkuelista_Id = ?"), {joukkueId, liigaId});
    if (c.execute(QStringLiteral("DELETE FROM Joukkueet WHERE Joukkue_Id = ? AND Joukkuelista_Id = ?"),
                  {joukkueId, liigaId}) != 1)
        throw db::DbError(QStringLiteral("Joukkuetta ei löytynyt tunnuksensa perusteella."), lahde(c));
    // commit is given a check that reports true when no row of the team remains.
    tx.commit([joukkueId, liigaId](db::Connection& c) {
        return c
            .query(QStringLiteral("SELECT Joukkue_Id FROM Joukkueet WHERE Joukkue_Id = ? AND Joukkuelista_Id = ?"),
                   {joukkueId, liigaId})
            .rows.isEmpty();
    });
}

QStringList KaytossaOlevatLiigat(db::Connection& c)
{
    return liigat::kaytossaOlevienNimet(c, liigat::KaytossaOlevat::TaulunJarjestyksessa);
}

int LaskeJoukkueet(db::Connection& c, qint16 liigaId)
{
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkuelista_Id = ?"), {liigaId}).toInt32();
}

db::ResultSet LueLiiganJoukkueet(db::Connection& c, qint16 liigaId)
{
    // Twelve columns: the two ids plus the ten box columns, without Logo.
    return c.query(QStringLiteral("SELECT Joukkue_Id, Joukkuelista_Id, Joukkue, Kaupunki, PerustamisVuosi, Kotihalli, "
                                  "Kapasiteetti, Valmentaja, Osoite, Puh, www, Email FROM Joukkueet "
                                  "WHERE Joukkuelista_Id = ? ORDER BY Joukkue ASC"),
                   {liigaId});
}

std::optional<QString> kotisivunOsoite(const QString& teksti)
{
    QString s = teksti.trimmed();
    if (s.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        s.prepend(QStringLiteral("http://"));
    const QUrl url(s, QUrl::StrictMode);
    const QString skeema = url.scheme().toLower();
    if (!url.isValid() || (skeema != QLatin1String("http") && skeema != QLatin1String("https")) || url.host().isEmpty())
        return std::nullopt;
    return s;
}

} // namespace joukkueet
