// The benchmark program: the start-up road, the four lookups, and match saves and deletions in
// each connection mode, beside the raw rate of the same transaction through SQLite's C API on the
// same file. It prints a plain table; nothing is asserted. Each mode works in a program folder of
// its own under a temporary directory, with a fresh key.
#include "TietokannanLuonti.h"
#include "core/Kaynnistys.h"
#include "core/basVersalo.h"
#include "ottelut/OttelunTallennus.h"
#include "match_entry/Ottelusiirto.h"
#include "ottelut/OttelunPoisto.h"
#include "platform/os/KeyFile.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <deque>
#include <functional>

namespace {

struct ProgramFolder {
    QTemporaryDir dir;
    QString path;
    QString keyFile;

    explicit ProgramFolder(bool odbc)
    {
        path = dir.path() + QStringLiteral("/ohjelma kansio");
        keyFile = dir.path() + QStringLiteral("/config/tietokanta.avain");
        QDir().mkpath(path);
        if (!platform::createKeyFile(keyFile))
            qFatal("cannot make the key file");
        const auto r = schema::luoTietokanta(path, keyFile);
        if (!r.ok)
            qFatal("cannot make the database: %s", qPrintable(r.viesti));
        if (odbc)
            kaynnistys::kirjoitaDsnJosPuuttuu(path);
    }
    QString databasePath() const { return path + QStringLiteral("/Data/Versalo.mdb"); }
};

void printHeader()
{
    std::printf("%-38s %-14s %8s %9s %14s\n", "case", "mode", "count", "seconds", "rate");
}

void printRate(const QString& name, const QString& mode, qint64 count, double seconds)
{
    std::printf("%-38s %-14s %8lld %9.3f %12.1f/s\n", qPrintable(name), qPrintable(mode), static_cast<long long>(count), seconds,
                seconds > 0 ? double(count) / seconds : 0.0);
    std::fflush(stdout);
}

void printRatio(const QString& name, const QString& mode, double ratio)
{
    std::printf("%-38s %-14s %8s %9s %13.1f %%\n", qPrintable(name), qPrintable(mode), "-", "-", ratio * 100.0);
    std::fflush(stdout);
}

void printFailure(const QString& name, const QString& mode, const QString& why)
{
    std::printf("%-38s %-14s failed: %s\n", qPrintable(name), qPrintable(mode), qPrintable(why));
    std::fflush(stdout);
}

// Runs f until at least minSeconds have passed; gives the count and the time taken.
struct Timed {
    qint64 count = 0;
    double seconds = 0;
    void add(const Timed& o) { count += o.count; seconds += o.seconds; }
};

Timed runFor(double minSeconds, const std::function<bool()>& f)
{
    QElapsedTimer t;
    t.start();
    Timed r;
    while (t.nsecsElapsed() < qint64(minSeconds * 1e9)) {
        if (!f())
            break;
        ++r.count;
    }
    r.seconds = double(t.nsecsElapsed()) / 1e9;
    return r;
}

std::unique_ptr<db::Connection> connect(const ProgramFolder& f, bool odbc)
{
    kaynnistys::asetaAvain(f.keyFile);
    auto c = kaynnistys::luoYhteys(odbc, f.path);
    kaynnistys::avaa(*c);
    return c;
}

void benchStartup(const ProgramFolder& f, bool odbc, const QString& mode)
{
    {
        basVersalo bas;
        bas.goYhteys = connect(f, odbc);
        bas.LuoOletusasetukset();
        bas.goYhteys->close();
    }
    const int n = 10;
    qint64 tKey = 0, tOpen = 0, tVersion = 0, tSettings = 0;
    QElapsedTimer t;
    for (int i = 0; i < n; ++i) {
        basVersalo bas;
        bas.gsOhjelmanVersio = basVersalo::ohjelmanVersio();
        t.start();
        kaynnistys::asetaAvain(f.keyFile);
        tKey += t.nsecsElapsed();
        t.start();
        bas.goYhteys = kaynnistys::luoYhteys(odbc, f.path);
        kaynnistys::avaa(*bas.goYhteys);
        tOpen += t.nsecsElapsed();
        t.start();
        if (!kaynnistys::TarkistaKantaversio(bas))
            throw db::DbError(QStringLiteral("version check refused the database"), QStringLiteral("bench"));
        tVersion += t.nsecsElapsed();
        t.start();
        bas.LueAsetukset();
        tSettings += t.nsecsElapsed();
        bas.goYhteys->close();
    }
    printRate(QStringLiteral("start-up: key file read"), mode, n, double(tKey) / 1e9);
    printRate(QStringLiteral("start-up: connection open with probe"), mode, n, double(tOpen) / 1e9);
    printRate(QStringLiteral("start-up: version check"), mode, n, double(tVersion) / 1e9);
    printRate(QStringLiteral("start-up: settings load"), mode, n, double(tSettings) / 1e9);
    printRate(QStringLiteral("start-up: whole road"), mode, n, double(tKey + tOpen + tVersion + tSettings) / 1e9);
}

void benchLookups(const ProgramFolder& f, bool odbc, const QString& mode)
{
    basVersalo bas;
    bas.goYhteys = connect(f, odbc);
    auto& c = *bas.goYhteys;
    c.execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi, Kaytossa) VALUES (?, -1)"), {QStringLiteral("Hakuliiga")});
    const qint16 liiga = qint16(c.lastInsertId());
    QList<QPair<QString, qint16>> teams;
    c.beginUnit();
    for (int i = 1; i <= 30; ++i) {
        const QString name = QStringLiteral("Joukkue %1").arg(i, 2, 10, QLatin1Char('0'));
        c.execute(QStringLiteral("INSERT INTO Joukkueet (Joukkuelista_Id, Joukkue) VALUES (?, ?)"), {liiga, name});
        teams << qMakePair(name, qint16(c.lastInsertId()));
    }
    c.commitUnit();
    int i = 0;
    const auto next = [&] { return teams[i++ % teams.size()]; };
    const double s = 0.5;
    const Timed a = runFor(s, [&] { return bas.HaeJoukkueId(next().first, liiga) != 0; });
    printRate(QStringLiteral("lookup: HaeJoukkueId"), mode, a.count, a.seconds);
    const Timed b = runFor(s, [&] { return !bas.HaeJoukkueenNimi(next().second, liiga).isEmpty(); });
    printRate(QStringLiteral("lookup: HaeJoukkueenNimi"), mode, b.count, b.seconds);
    const Timed d = runFor(s, [&] { return bas.HaeLiigaId(QStringLiteral("HAKULIIGA")) == liiga; });
    printRate(QStringLiteral("lookup: HaeLiigaId"), mode, d.count, d.seconds);
    const Timed e = runFor(s, [&] { return !bas.HaeLiiganNimi(liiga).isEmpty(); });
    printRate(QStringLiteral("lookup: HaeLiiganNimi"), mode, e.count, e.seconds);
    c.close();
}

// The same work as one save, written straight against SQLite with statements prepared once:
// the limit that the save can come near.
class RawSaver {
public:
    explicit RawSaver(const QString& path)
    {
        const QByteArray p = path.toUtf8();
        if (sqlite3_open_v2(p.constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            fail("open");
        sqlite3_busy_timeout(m_db, 2000);
        exec("PRAGMA synchronous = FULL");
        prepare(&m_begin, "BEGIN");
        prepare(&m_commit, "COMMIT");
        prepare(&m_insert,
                "INSERT INTO Ottelut (Kotijoukkuelista_Id, Vierasjoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkue_Id, Kotimaalit, "
                "Vierasmaalit, EkaEraKoti, TokaEraKoti, KolmasEraKoti, EkaEraVieras, TokaEraVieras, KolmasEraVieras, "
                "RankkariKoti, RankkariVieras, Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, Vierashavio, Jatkoaika, "
                "Rankkarikisa, TapahtumaAika, Kommentit) VALUES (?, ?, ?, ?, ?, ?, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0, 0, "
                "-1, 0, 0, '2026-01-17 18:30:00', '-')");
        QByteArray sets;
        for (int i = 0; i < ottelut::kCounterCount; ++i) {
            const QByteArray col = ottelut::counterColumn(i).toLatin1();
            sets += (i ? ", " : "") + col + " = " + col + " + ?";
        }
        m_updateSql = "UPDATE Tiedot SET " + sets + " WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?";
        prepare(&m_update, m_updateSql.constData());
    }
    ~RawSaver()
    {
        for (auto* s : {m_begin, m_commit, m_insert, m_update})
            sqlite3_finalize(s);
        sqlite3_close(m_db);
    }

    void save(int league, int home, int away, int H, int A)
    {
        step(m_begin);
        const int ins[] = {league, league, home, away, H, A};
        for (int i = 0; i < 6; ++i)
            sqlite3_bind_int(m_insert, i + 1, ins[i]);
        step(m_insert);
        for (int side : {home, away}) {
            for (int i = 0; i < ottelut::kCounterCount; ++i)
                sqlite3_bind_int(m_update, i + 1, i % 3);
            sqlite3_bind_int(m_update, ottelut::kCounterCount + 1, league);
            sqlite3_bind_int(m_update, ottelut::kCounterCount + 2, side);
            step(m_update);
            if (sqlite3_changes(m_db) != 1)
                fail("update found no row");
        }
        step(m_commit);
    }

private:
    [[noreturn]] void fail(const char* what) { qFatal("raw %s: %s", what, m_db ? sqlite3_errmsg(m_db) : ""); }
    void exec(const char* sql)
    {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql);
    }
    void prepare(sqlite3_stmt** s, const char* sql)
    {
        if (sqlite3_prepare_v2(m_db, sql, -1, s, nullptr) != SQLITE_OK)
            fail(sql);
    }
    void step(sqlite3_stmt* s)
    {
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            fail("step");
    }

    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_insert = nullptr;
    sqlite3_stmt* m_update = nullptr;
    QByteArray m_updateSql;
};

struct MatchLeague {
    qint16 liiga = 0;
    QList<qint16> teams;
    std::deque<qint32> deletable; // oldest first
};

MatchLeague fillMatchLeague(db::Connection& c)
{
    MatchLeague m;
    c.execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi, Kaytossa) VALUES (?, -1)"), {QStringLiteral("Ottelusarja")});
    m.liiga = qint16(c.lastInsertId());
    c.beginUnit();
    for (int i = 1; i <= 16; ++i) {
        c.execute(QStringLiteral("INSERT INTO Joukkueet (Joukkuelista_Id, Joukkue) VALUES (?, ?)"), {m.liiga, QStringLiteral("Joukkue %1").arg(i)});
        m.teams << qint16(c.lastInsertId());
        c.execute(QStringLiteral("INSERT INTO Tiedot (Joukkuelista_Id, Joukkue_Id) VALUES (?, ?)"), {m.liiga, m.teams.last()});
    }
    c.commitUnit();
    return m;
}

ottelut::OttelunTiedot randomMatch(QRandomGenerator& rng, const MatchLeague& m)
{
    ottelut::OttelunTiedot t;
    t.miKotiLiiga = t.miVierasLiiga = m.liiga;
    t.miKotiJoukkue = m.teams[int(rng.bounded(m.teams.size()))];
    t.miVierasJoukkue = m.teams[int(rng.bounded(m.teams.size()))];
    t.giKotiTulos[0] = qint16(rng.bounded(0, 7));
    t.giVierasTulos[0] = qint16(rng.bounded(0, 7));
    t.pbKotiJatkovoitto = rng.bounded(6) == 0;
    t.aika = QDateTime(QDate(2026, 1, 17), QTime(18, 30));
    return t;
}

void benchMatches(const ProgramFolder& f, bool odbc, const QString& mode)
{
    auto c = connect(f, odbc);
    MatchLeague m = fillMatchLeague(*c);
    const Pisteet p;
    QRandomGenerator rng(17);
    // The stored matches go in as one unit: the save nests inside it as a savepoint.
    c->beginUnit();
    for (int i = 0; i < 5000; ++i) {
        const auto r = ottelut::TallennaOttelu(*c, randomMatch(rng, m), p);
        if (r.outcome != ottelut::SaveOutcome::Written)
            throw db::DbError(r.description, r.source);
        m.deletable.push_back(r.peliId);
    }
    c->commitUnit();

    const QString journalBefore = c->query(QStringLiteral("PRAGMA journal_mode")).rows[0][0].toString();
    for (const char* journal : {"DELETE", "WAL"}) {
        c->execute(QStringLiteral("PRAGMA journal_mode = %1").arg(QLatin1String(journal)));
        // The delivered database writes ahead; the rollback journal is measured beside it to show
        // what the choice is worth.
        const QString label = mode + QLatin1Char('+') + QLatin1String(journal);
        RawSaver raw(f.databasePath());
        Timed saves, raws, deletions;
        const auto oneSave = [&] {
            const auto r = ottelut::TallennaOttelu(*c, randomMatch(rng, m), p);
            if (r.outcome != ottelut::SaveOutcome::Written)
                throw db::DbError(r.description, r.source);
            return true;
        };
        const auto oneRaw = [&] {
            raw.save(m.liiga, m.teams[int(rng.bounded(m.teams.size()))], m.teams[int(rng.bounded(m.teams.size()))],
                     int(rng.bounded(0, 7)), int(rng.bounded(0, 7)));
            return true;
        };
        const auto oneDeletion = [&] {
            if (m.deletable.empty())
                return false;
            ottelut::PoistaOttelu(*c, m.deletable.front(), p);
            m.deletable.pop_front();
            return true;
        };
        // One of each in turn, each timed alone: a disk that slows down for a moment then slows
        // all three alike, and the ratio stays fair.
        const auto timeOne = [](Timed& into, const std::function<bool()>& f) {
            QElapsedTimer t;
            t.start();
            const bool done = f();
            into.seconds += double(t.nsecsElapsed()) / 1e9;
            into.count += done ? 1 : 0;
        };
        QElapsedTimer budget;
        budget.start();
        while (budget.nsecsElapsed() < qint64(7.2e9)) {
            timeOne(saves, oneSave);
            timeOne(raws, oneRaw);
            timeOne(deletions, oneDeletion);
        }
        const qint64 stored = c->query(QStringLiteral("SELECT count(*) FROM Ottelut")).rows[0][0].toLongLong();
        printRate(QStringLiteral("match save (TallennaOttelu)"), label, saves.count, saves.seconds);
        printRate(QStringLiteral("match deletion (PoistaOttelu)"), label, deletions.count, deletions.seconds);
        printRate(QStringLiteral("raw SQLite: insert + 2 updates"), label, raws.count, raws.seconds);
        printRatio(QStringLiteral("save / raw"), label,
                   (double(saves.count) / saves.seconds) / (double(raws.count) / raws.seconds));
        std::printf("%-38s %-14s %8lld\n", "  matches stored afterwards", qPrintable(label), static_cast<long long>(stored));
    }
    c->execute(QStringLiteral("PRAGMA journal_mode = %1").arg(journalBefore));
    c->close();
}

// The import of a file of 2,000 played matches: the file read and decoded, its lines made into the
// check list's items, each item taken apart with its two team lookups and saved in a transaction
// of its own, as the import dialog does; beside it the raw rate of 2,000 raw saves on the same file.
void benchImport(const ProgramFolder& f, bool odbc, const QString& mode)
{
    auto c = connect(f, odbc);
    c->execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi, Kaytossa) VALUES (?, -1)"), {QStringLiteral("Siirtosarja")});
    const qint16 liiga = qint16(c->lastInsertId());
    QList<qint16> teams;
    c->beginUnit();
    for (int i = 1; i <= 16; ++i) {
        c->execute(QStringLiteral("INSERT INTO Joukkueet (Joukkuelista_Id, Joukkue) VALUES (?, ?)"), {liiga, QStringLiteral("Siirto%1").arg(i)});
        teams << qint16(c->lastInsertId());
        c->execute(QStringLiteral("INSERT INTO Tiedot (Joukkuelista_Id, Joukkue_Id) VALUES (?, ?)"), {liiga, teams.last()});
    }
    c->commitUnit();

    const int kLines = 2000;
    QRandomGenerator rng(23);
    QByteArray file;
    for (int i = 0; i < kLines; ++i) {
        if (i % 8 == 0)
            file += QStringLiteral("ma %1.%2.\r\n").arg(1 + (i / 8) % 28).arg(1 + (i / 224) % 12).toUtf8();
        int h[3], a[3];
        for (int e = 0; e < 3; ++e) {
            h[e] = int(rng.bounded(0, 3));
            a[e] = int(rng.bounded(0, 3));
        }
        const int koti = int(rng.bounded(1, 17)), vieras = int(rng.bounded(1, 17));
        file += QStringLiteral("Siirto%1 - Siirto%2 %3-%4 (%5-%6, %7-%8, %9-%10)\r\n")
                    .arg(koti).arg(vieras).arg(h[0] + h[1] + h[2]).arg(a[0] + a[1] + a[2])
                    .arg(h[0]).arg(a[0]).arg(h[1]).arg(a[1]).arg(h[2]).arg(a[2])
                    .toUtf8();
    }
    const QString path = f.path + QStringLiteral("/ottelusiirto.txt");
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
            throw db::DbError(QStringLiteral("cannot write the import file"), QStringLiteral("bench"));
    }

    const Pisteet p;
    QElapsedTimer t;
    t.start();
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        throw db::DbError(QStringLiteral("cannot read the import file"), QStringLiteral("bench"));
    const QStringList items = match_entry::siirtorivit(match_entry::puraSiirtoteksti(in.readAll()));
    const auto hae = [&](const QString& nimi) {
        const auto rs = c->query(QStringLiteral("SELECT Joukkue_Id FROM Joukkueet WHERE Joukkue = ? AND Joukkuelista_Id = ?"), {nimi, liiga});
        return rs.rows.isEmpty() ? qint16(0) : qint16(rs.rows[0][0].toInt());
    };
    qint64 saved = 0;
    for (const QString& item : items) {
        const match_entry::Siirtorivi r = match_entry::lueSiirtorivi(item, hae);
        if (r.virhe != match_entry::Siirtorivi::Virhe::Ei)
            throw db::DbError(match_entry::siirtovirheenTeksti(r, item), QStringLiteral("bench"));
        ottelut::OttelunTiedot m;
        m.miKotiLiiga = m.miVierasLiiga = liiga;
        m.miKotiJoukkue = r.miKotiJoukkue;
        m.miVierasJoukkue = r.miVierasJoukkue;
        for (int i = 0; i < 4; ++i) {
            m.giKotiTulos[std::size_t(i)] = r.kotiTulos[std::size_t(i)];
            m.giVierasTulos[std::size_t(i)] = r.vierasTulos[std::size_t(i)];
        }
        m.pbKotiJatkovoitto = r.jatkoaika;
        m.pbRankkarikisa = r.rankkari;
        m.aika = r.aika;
        const auto res = ottelut::TallennaOttelu(*c, m, p);
        if (res.outcome != ottelut::SaveOutcome::Written)
            throw db::DbError(res.description, res.source);
        ++saved;
    }
    const double importSeconds = double(t.nsecsElapsed()) / 1e9;

    RawSaver raw(f.databasePath());
    t.restart();
    for (int i = 0; i < kLines; ++i)
        raw.save(liiga, teams[int(rng.bounded(teams.size()))], teams[int(rng.bounded(teams.size()))], int(rng.bounded(0, 7)),
                 int(rng.bounded(0, 7)));
    const double rawSeconds = double(t.nsecsElapsed()) / 1e9;

    printRate(QStringLiteral("import of 2,000 lines (parse + save)"), mode, saved, importSeconds);
    printRate(QStringLiteral("raw SQLite: insert + 2 updates"), mode, kLines, rawSeconds);
    printRatio(QStringLiteral("import / raw"), mode, (double(saved) / importSeconds) / (double(kLines) / rawSeconds));
    c->close();
}

void guarded(const QString& name, const QString& mode, const std::function<void()>& f)
{
    try {
        f();
    } catch (const db::DbError& e) {
        printFailure(name, mode, e.description());
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QElapsedTimer whole;
    whole.start();
    printHeader();
    for (const bool odbc : {false, true}) {
        const QString mode = odbc ? QStringLiteral("odbc") : QStringLiteral("direct");
        ProgramFolder f(odbc);
        guarded(QStringLiteral("start-up"), mode, [&] { benchStartup(f, odbc, mode); });
        guarded(QStringLiteral("lookups"), mode, [&] { benchLookups(f, odbc, mode); });
        guarded(QStringLiteral("matches"), mode, [&] { benchMatches(f, odbc, mode); });
        guarded(QStringLiteral("import"), mode, [&] { benchImport(f, odbc, mode); });
    }
    std::printf("total %.1f s\n", double(whole.nsecsElapsed()) / 1e9);
    return 0;
}
