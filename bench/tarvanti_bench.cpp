// The benchmark program. Every line holds one piece of the program's work against its limit, the
// least the same work can cost, measured in the same run: the two legs take turns in small blocks
// on the same connection and the same file, and the line shows the median of the blocks. The
// ratio is always our time over the limit's time, so a goal reads "at most this many times the
// limit". Nothing is asserted; --csv prints `case,mode,ours,limit,ratio,goal` for a script to hold
// against the goals.
//
//   tarvanti_bench [--dir FOLDER] [--csv] [--large] [--only direct|odbc] [--case NAME]...
//     --dir    the databases live in a fresh folder under FOLDER (a RAM disk: /dev/shm)
//     --large  the league deletion runs over 100,000 matches (10,000 without it)
//     --case   runs only the named cases (startup, lookup, save, import, import-large, import-worst
//              or one of its shapes, import-longhdr, import-tiny and import-padded, deletion,
//              odbc-snapshot, todatetime)
#include "TietokannanLuonti.h"
#include "app/Kaynnistys.h"
#include "app/Nakymat.h"
#include "core/Sovellus.h"
#include "core/basVersalo.h"
#include "leagues_teams/JoukkueetKanta.h"
#include "leagues_teams/LiigaKanta.h"
#include "ottelut/OttelunTallennus.h"
#include "match_entry/frmLataa.h"
#include "match_entry/frmLisaaOttelu.h"
#include "ottelut/OttelunPoisto.h"
#include "platform/db/KeyHook.h"
#include "platform/db/OdbcConnection.h"
#include "platform/db/Recordset.h"
#include "platform/os/KeyFile.h"
#include "platform/os/RealServices.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <sql.h>
#include <sqlext.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace {

bool g_csv = false;
QStringList g_cases; // empty: every case

bool wanted(const QString& name)
{
    // The worst import shapes can be run one at a time.
    if (name == QLatin1String("import-worst") &&
        (g_cases.contains(QStringLiteral("import-longhdr")) || g_cases.contains(QStringLiteral("import-tiny")) ||
         g_cases.contains(QStringLiteral("import-padded"))))
        return true;
    return g_cases.isEmpty() || g_cases.contains(name);
}

// --- what a line says -------------------------------------------------------------------------

struct Line {
    QString name;
    QString mode;
    double ours = 0; // milliseconds per unit
    double limit = 0; // milliseconds per unit
    double ratio = 0; // median of the blocks' ratios
    std::optional<double> goal;
    QString what;
};

void printHeader()
{
    if (g_csv)
        std::printf("case,mode,ours,limit,ratio,goal\n");
    else
        std::printf("%-16s %-7s %12s %12s %7s %6s  %s\n", "case", "mode", "ours ms", "limit ms", "ratio", "goal",
                    "what is measured (ours / limit, per unit)");
    std::fflush(stdout);
}

void print(const Line& l)
{
    if (g_csv) {
        std::printf("%s,%s,%.6g,%.6g,%.4f,%s\n", qPrintable(l.name), qPrintable(l.mode), l.ours, l.limit, l.ratio,
                    l.goal ? qPrintable(QString::number(*l.goal)) : "");
    } else {
        const QString goal = l.goal ? QStringLiteral("%1").arg(*l.goal, 0, 'g', 3) : QStringLiteral("-");
        const QString flag = l.goal && l.ratio > *l.goal ? QStringLiteral(" !") : QString();
        std::printf("%-16s %-7s %12.4f %12.4f %7.2f %6s  %s%s\n", qPrintable(l.name), qPrintable(l.mode), l.ours,
                    l.limit, l.ratio, qPrintable(goal), qPrintable(l.what), qPrintable(flag));
    }
    std::fflush(stdout);
}

void printFailure(const QString& name, const QString& mode, const QString& why)
{
    if (g_csv)
        std::printf("%s,%s,,,,\n", qPrintable(name), qPrintable(mode));
    std::fprintf(stderr, "%s %s failed: %s\n", qPrintable(name), qPrintable(mode), qPrintable(why));
    std::fflush(stdout);
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The blocks of one line: each leg gives the seconds of one block of `units` units of work.
struct Blocks {
    std::vector<double> ours, limit, ratio;
    void add(double o, double l, double units)
    {
        ours.push_back(o / units * 1e3);
        limit.push_back(l / units * 1e3);
        ratio.push_back(l > 0 ? o / l : 0);
    }
    Line line(const QString& name, const QString& mode, std::optional<double> goal, const QString& what) const
    {
        return {name, mode, median(ours), median(limit), median(ratio), goal, what};
    }
};

double seconds(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return double(t.nsecsElapsed()) / 1e9;
}

// Runs the two legs `blocks` times, taking turns on which goes first so that a drift of the
// machine weighs on both alike.
Blocks interleave(int blocks, double units, const std::function<void()>& ours, const std::function<void()>& limit)
{
    Blocks b;
    for (int i = 0; i < blocks; ++i) {
        double o = 0, l = 0;
        if (i % 2 == 0) {
            o = seconds(ours);
            l = seconds(limit);
        } else {
            l = seconds(limit);
            o = seconds(ours);
        }
        b.add(o, l, units);
    }
    return b;
}

// --- the database and its raw handle ----------------------------------------------------------

// Every SQLite connection the process opens passes here, the ODBC driver's too: the limits run
// their statements on the very handle the program's connection uses.
sqlite3* g_lastOpened = nullptr;

int rememberHandle(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    g_lastOpened = db;
    return SQLITE_OK;
}

struct ProgramFolder {
    std::unique_ptr<QTemporaryDir> dir;
    QString path;
    QString keyFile;

    ProgramFolder(bool odbc, const QString& under)
    {
        dir = under.isEmpty() ? std::make_unique<QTemporaryDir>()
                              : std::make_unique<QTemporaryDir>(under + QStringLiteral("/tarvanti_bench-XXXXXX"));
        if (!dir->isValid())
            qFatal("cannot make the folder for the databases");
        path = dir->path() + QStringLiteral("/ohjelma kansio");
        keyFile = dir->path() + QStringLiteral("/config/tietokanta.avain");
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

// Statements straight on a handle, prepared once: the limit of the work they stand for.
class Raw {
public:
    explicit Raw(sqlite3* db) : m_db(db) { }
    ~Raw()
    {
        for (sqlite3_stmt* s : m_all)
            sqlite3_finalize(s);
    }
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;

    sqlite3_stmt* prepare(const QByteArray& sql)
    {
        sqlite3_stmt* s = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.constData(), -1, &s, nullptr) != SQLITE_OK)
            fail(sql.constData());
        m_all.push_back(s);
        return s;
    }
    // Steps to the end; gives the rows seen.
    int run(sqlite3_stmt* s)
    {
        int rows = 0;
        int rc;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            ++rows;
        sqlite3_reset(s);
        if (rc != SQLITE_DONE)
            fail("step");
        return rows;
    }
    void exec(const char* sql)
    {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql);
    }
    int changes() const { return sqlite3_changes(m_db); }
    qint64 lastId() const { return sqlite3_last_insert_rowid(m_db); }
    [[noreturn]] void fail(const char* what) const { qFatal("raw %s: %s", what, sqlite3_errmsg(m_db)); }

private:
    sqlite3* m_db;
    std::vector<sqlite3_stmt*> m_all;
};

const char* const kInsertMatch =
    "INSERT INTO Ottelut (Kotijoukkuelista_Id, Vierasjoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkue_Id, Kotimaalit, "
    "Vierasmaalit, EkaEraKoti, TokaEraKoti, KolmasEraKoti, EkaEraVieras, TokaEraVieras, KolmasEraVieras, RankkariKoti, "
    "RankkariVieras, Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, Vierashavio, Jatkoaika, Rankkarikisa, TapahtumaAika, "
    "Kommentit) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, -1, -1, ?, ?, ?, ?, ?, 0, 0, ?, '-')";

QByteArray tiedotUpdate(char op)
{
    QByteArray sets;
    for (int i = 0; i < ottelut::kCounterCount; ++i) {
        const QByteArray col = ottelut::counterColumn(i).toLatin1();
        sets += (i ? ", " : "") + col + " = " + col + ' ' + op + " ?";
    }
    return "UPDATE Tiedot SET " + sets + " WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?";
}

// The save and the deletion of one match as SQLite's C API runs them at best: the insert and both
// Tiedot updates (or the read, both updates and the delete) in one transaction.
class RawMatches {
public:
    // table: Ottelut, or a twin of it without its indexes.
    explicit RawMatches(sqlite3* db, const QByteArray& table = "Ottelut") : m_raw(db)
    {
        m_begin = m_raw.prepare("BEGIN");
        m_commit = m_raw.prepare("COMMIT");
        m_insert =
            m_raw.prepare(QByteArray(kInsertMatch).replace("INSERT INTO Ottelut ", "INSERT INTO " + table + ' '));
        m_add = m_raw.prepare(tiedotUpdate('+'));
        m_subtract = m_raw.prepare(tiedotUpdate('-'));
        m_read = m_raw.prepare(
            "SELECT Harjoitusottelu, Kotijoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkuelista_Id, Vierasjoukkue_Id, "
            "Kotimaalit, Vierasmaalit, Kotivoitto, Vierasvoitto, Tasapeli, Vierashavio, Jatkoaika, Rankkarikisa "
            "FROM Ottelut WHERE Peli_Id = ?");
        m_delete = m_raw.prepare("DELETE FROM Ottelut WHERE Peli_Id = ?");
    }

    qint32 save(int league, int home, int away, int H, int A)
    {
        m_raw.run(m_begin);
        const int ins[] = {league,
                           league,
                           home,
                           away,
                           H,
                           A,
                           H / 2,
                           H - H / 2,
                           0,
                           A / 2,
                           A - A / 2,
                           0,
                           H > A ? -1 : 0,
                           A > H ? -1 : 0,
                           H == A ? -1 : 0,
                           A > H ? -1 : 0,
                           H > A ? -1 : 0};
        for (int i = 0; i < int(std::size(ins)); ++i)
            sqlite3_bind_int(m_insert, i + 1, ins[i]);
        sqlite3_bind_text(m_insert, int(std::size(ins)) + 1, "2026-01-17 18:30:00", -1, SQLITE_STATIC);
        m_raw.run(m_insert);
        const qint32 id = qint32(m_raw.lastId());
        counters(m_add, league, home);
        counters(m_add, league, away);
        m_raw.run(m_commit);
        return id;
    }

    void remove(qint32 id)
    {
        m_raw.run(m_begin);
        sqlite3_bind_int(m_read, 1, id);
        if (sqlite3_step(m_read) != SQLITE_ROW)
            m_raw.fail("the match to delete");
        const int league = sqlite3_column_int(m_read, 1), home = sqlite3_column_int(m_read, 2),
                  away = sqlite3_column_int(m_read, 4);
        sqlite3_reset(m_read);
        counters(m_subtract, league, home);
        counters(m_subtract, league, away);
        sqlite3_bind_int(m_delete, 1, id);
        m_raw.run(m_delete);
        m_raw.run(m_commit);
    }

private:
    void counters(sqlite3_stmt* s, int league, int team)
    {
        for (int i = 0; i < ottelut::kCounterCount; ++i)
            sqlite3_bind_int(s, i + 1, i % 3);
        sqlite3_bind_int(s, ottelut::kCounterCount + 1, league);
        sqlite3_bind_int(s, ottelut::kCounterCount + 2, team);
        m_raw.run(s);
        if (m_raw.changes() != 1)
            m_raw.fail("update found no row");
    }

    Raw m_raw;
    sqlite3_stmt *m_begin, *m_commit, *m_insert, *m_add, *m_subtract, *m_read, *m_delete;
};

struct Opened {
    std::unique_ptr<db::Connection> connection;
    sqlite3* handle = nullptr;
};

Opened connect(const ProgramFolder& f, bool odbc)
{
    kaynnistys::asetaAvain(f.keyFile);
    Opened o;
    g_lastOpened = nullptr;
    o.connection = kaynnistys::luoYhteys(odbc, f.path);
    kaynnistys::avaa(*o.connection);
    o.handle = g_lastOpened;
    if (!o.handle)
        qFatal("the connection's SQLite handle was not seen");
    return o;
}

struct League {
    qint16 id = 0;
    QList<qint16> teams;
};

League addLeague(db::Connection& c, const QString& name, int teams)
{
    League l;
    db::Transaction tx(c);
    c.execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi, Kaytossa) VALUES (?, -1)"), {name});
    l.id = qint16(c.lastInsertId());
    for (int i = 1; i <= teams; ++i) {
        c.execute(QStringLiteral("INSERT INTO Joukkueet (Joukkuelista_Id, Joukkue) VALUES (?, ?)"),
                  {l.id, name + QString::number(i)});
        l.teams << qint16(c.lastInsertId());
        c.execute(QStringLiteral("INSERT INTO Tiedot (Joukkuelista_Id, Joukkue_Id) VALUES (?, ?)"),
                  {l.id, l.teams.last()});
    }
    tx.commit();
    return l;
}

// Many stored matches at once: one transaction of raw inserts.
void fillMatches(sqlite3* db, const League& l, int count, quint32 seed)
{
    Raw raw(db);
    sqlite3_stmt* ins = raw.prepare(kInsertMatch);
    QRandomGenerator rng(seed);
    raw.exec("BEGIN");
    for (int i = 0; i < count; ++i) {
        const int home = l.teams[int(rng.bounded(l.teams.size()))];
        int away = l.teams[int(rng.bounded(l.teams.size()))];
        if (away == home)
            away = l.teams[(l.teams.indexOf(qint16(home)) + 1) % l.teams.size()];
        const int H = int(rng.bounded(0, 7)), A = int(rng.bounded(0, 7));
        const int v[] = {l.id,
                         l.id,
                         home,
                         away,
                         H,
                         A,
                         H / 2,
                         H - H / 2,
                         0,
                         A / 2,
                         A - A / 2,
                         0,
                         H > A ? -1 : 0,
                         A > H ? -1 : 0,
                         H == A ? -1 : 0,
                         A > H ? -1 : 0,
                         H > A ? -1 : 0};
        for (int k = 0; k < int(std::size(v)); ++k)
            sqlite3_bind_int(ins, k + 1, v[k]);
        const QByteArray when = QDateTime(QDate(2020, 1, 1), QTime(18, 30))
                                    .addSecs(qint64(i) * 3600)
                                    .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                                    .toLatin1();
        sqlite3_bind_text(ins, int(std::size(v)) + 1, when.constData(), -1, SQLITE_TRANSIENT);
        raw.run(ins);
    }
    raw.exec("COMMIT");
}

// --- the cases --------------------------------------------------------------------------------

void benchStartup(const ProgramFolder& f, bool odbc, const QString& mode)
{
    {
        basVersalo bas;
        bas.goYhteys = connect(f, odbc).connection;
        bas.LuoOletusasetukset();
        bas.goYhteys->close();
    }
    const QByteArray path = f.databasePath().toUtf8();
    const auto road = [&] {
        basVersalo bas;
        bas.gsOhjelmanVersio = basVersalo::ohjelmanVersio();
        kaynnistys::asetaAvain(f.keyFile);
        bas.goYhteys = kaynnistys::luoYhteys(odbc, f.path);
        kaynnistys::avaa(*bas.goYhteys);
        if (!kaynnistys::TarkistaKantaversio(bas))
            throw db::DbError(QStringLiteral("version check refused the database"), QStringLiteral("bench"));
        bas.LueAsetukset();
        bas.goYhteys->close();
    };
    // The connection hook keys the handle at open; the first read derives the key.
    const auto keyDerivation = [&] {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            qFatal("raw open");
        if (sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("raw read: %s", sqlite3_errmsg(db));
        sqlite3_close(db);
    };
    const Blocks b = interleave(7, 1, road, keyDerivation);
    print(
        b.line(QStringLiteral("startup"), mode, 2.0,
               QStringLiteral("key file, open with probe, version check, settings / SQLCipher open + key + one read")));
}

void benchLookups(const ProgramFolder& f, bool odbc, const QString& mode)
{
    basVersalo bas;
    Opened o = connect(f, odbc);
    bas.goYhteys = std::move(o.connection);
    const League l = addLeague(*bas.goYhteys, QStringLiteral("Hakuliiga"), 30);
    QStringList names;
    for (int i = 1; i <= l.teams.size(); ++i)
        names << QStringLiteral("Hakuliiga%1").arg(i);
    Raw raw(o.handle);
    sqlite3_stmt* s = raw.prepare("SELECT Joukkue_Id FROM Joukkueet WHERE Joukkue = ? AND Joukkuelista_Id = ?");
    const int n = 500;
    int i = 0, k = 0;
    const Blocks b = interleave(
        7, n,
        [&] {
            for (int j = 0; j < n; ++j)
                if (bas.HaeJoukkueId(names[i++ % names.size()], l.id) == 0)
                    qFatal("lookup found nothing");
        },
        [&] {
            for (int j = 0; j < n; ++j) {
                const QByteArray name = names[k++ % names.size()].toUtf8();
                sqlite3_bind_text(s, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(s, 2, l.id);
                if (raw.run(s) != 1)
                    qFatal("raw lookup found nothing");
            }
        });
    print(b.line(QStringLiteral("lookup"), mode, std::nullopt,
                 QStringLiteral("HaeJoukkueId / the prepared select on the same handle")));
    bas.goYhteys->close();
}

ottelut::OttelunTiedot randomMatch(QRandomGenerator& rng, const League& l)
{
    ottelut::OttelunTiedot t;
    t.miKotiLiiga = t.miVierasLiiga = l.id;
    t.miKotiJoukkue = l.teams[int(rng.bounded(l.teams.size()))];
    t.miVierasJoukkue = l.teams[int(rng.bounded(l.teams.size()))];
    for (int i = 1; i <= 3; ++i) {
        t.giKotiTulos[size_t(i)] = qint16(rng.bounded(0, 3));
        t.giVierasTulos[size_t(i)] = qint16(rng.bounded(0, 3));
    }
    t.giKotiTulos[0] = qint16(t.giKotiTulos[1] + t.giKotiTulos[2] + t.giKotiTulos[3]);
    t.giVierasTulos[0] = qint16(t.giVierasTulos[1] + t.giVierasTulos[2] + t.giVierasTulos[3]);
    t.pbKotiJatkovoitto = rng.bounded(6) == 0;
    t.aika = QDateTime(QDate(2026, 1, 17), QTime(18, 30));
    return t;
}

// The save and the silent deletion of single matches. The blocks keep the stored matches level:
// each deletion block takes out as many as the save blocks put in, the oldest first.
void benchMatches(const ProgramFolder& f, bool odbc, const QString& mode)
{
    Opened o = connect(f, odbc);
    db::Connection& c = *o.connection;
    const League l = addLeague(c, QStringLiteral("Ottelusarja"), 16);
    fillMatches(o.handle, l, 5000, 17);
    std::deque<qint32> ours, raws;
    for (const auto& r :
         c.query(QStringLiteral("SELECT Peli_Id FROM Ottelut WHERE Kotijoukkuelista_Id = ? ORDER BY Peli_Id"), {l.id})
             .rows)
        (ours.size() <= raws.size() ? ours : raws).push_back(qint32(r.value(0).toLongLong()));
    const Pisteet p;
    QRandomGenerator rng(17);
    {
        RawMatches raw(o.handle);
        const int n = 25;
        Blocks saves, deletions;
        for (int b = 0; b < 9; ++b) {
            const double s1 = seconds([&] {
                for (int i = 0; i < n; ++i) {
                    const auto r = ottelut::TallennaOttelu(c, randomMatch(rng, l), p);
                    if (r.outcome != ottelut::SaveOutcome::Written)
                        throw db::DbError(r.description, r.source);
                    ours.push_back(r.peliId);
                }
            });
            const double s2 = seconds([&] {
                for (int i = 0; i < n; ++i) {
                    const auto t = randomMatch(rng, l);
                    raws.push_back(
                        raw.save(l.id, t.miKotiJoukkue, t.miVierasJoukkue, t.giKotiTulos[0], t.giVierasTulos[0]));
                }
            });
            const double d1 = seconds([&] {
                for (int i = 0; i < n; ++i) {
                    ottelut::PoistaOttelu(c, ours.front(), p);
                    ours.pop_front();
                }
            });
            const double d2 = seconds([&] {
                for (int i = 0; i < n; ++i) {
                    raw.remove(raws.front());
                    raws.pop_front();
                }
            });
            saves.add(s1, s2, n);
            deletions.add(d1, d2, n);
        }
        print(saves.line(QStringLiteral("save"), mode, 1.25,
                         QStringLiteral("TallennaOttelu / insert + 2 updates in a transaction, same handle")));
        print(deletions.line(QStringLiteral("match-deletion"), mode, std::nullopt,
                             QStringLiteral("PoistaOttelu / read + 2 updates + delete in a transaction, same handle")));
    }
    {
        // What the indexes of Ottelut cost a save: the raw save beside the same save into a twin
        // table with the same rows and no index.
        Raw raw(o.handle);
        raw.exec("CREATE TABLE OttelutIlmanIndekseja AS SELECT * FROM Ottelut");
        {
            RawMatches with(o.handle), without(o.handle, "OttelutIlmanIndekseja");
            const int n = 25;
            const Blocks b = interleave(
                9, n,
                [&] {
                    for (int i = 0; i < n; ++i)
                        with.save(l.id, l.teams[i % 16], l.teams[(i + 1) % 16], i % 5, i % 3);
                },
                [&] {
                    for (int i = 0; i < n; ++i)
                        without.save(l.id, l.teams[i % 16], l.teams[(i + 1) % 16], i % 5, i % 3);
                });
            print(b.line(QStringLiteral("index-cost"), mode, std::nullopt,
                         QStringLiteral("raw save into Ottelut / the same into a twin table without indexes")));
        }
        raw.exec("DROP TABLE OttelutIlmanIndekseja");
    }
    c.close();
}

// Seams for a run without a person: every box is answered at once and its text kept.
class AnsweringBoxes : public platform::MessageBoxes {
public:
    QStringList texts;
    platform::Answer show(platform::Icon, const QString&, const QString& text, platform::Buttons buttons,
                          std::optional<platform::Answer>, QWidget*) override
    {
        texts << text;
        return buttons == platform::Buttons::YesNo || buttons == platform::Buttons::YesNoCancel ? platform::Answer::Yes
                                                                                                : platform::Answer::Ok;
    }
};
class NoInputs : public platform::InputBoxes {
public:
    QString ask(const QString&, const QString&, const QString&, QWidget*) override { return {}; }
};
class NoFiles : public platform::FileDialogs {
public:
    QString openFile(const QString&, const QString&, const QString&, QWidget*) override { return {}; }
};
class NoProcesses : public platform::ProcessLauncher {
public:
    std::unique_ptr<platform::RunningProcess> start(const QString&, const QStringList&) override { return nullptr; }
    bool startDetached(const QString&, const QStringList&) override { return false; }
};
class NoShell : public platform::Shell {
public:
    bool openUrl(const QString&) override { return false; }
    platform::OpenResult openDocument(const QString&) override { return platform::OpenResult::Failed; }
    QString programFor(const QString&) override { return {}; }
};
class NoRegistry : public platform::Registry {
public:
    std::optional<QVariant> value(const QString&, const QString&, const QString&) const override
    {
        return std::nullopt;
    }
};

QByteArray importFile(QRandomGenerator& rng, const QString& prefix, int lines, int day)
{
    QByteArray file = QStringLiteral("ma %1.%2.\r\n").arg(1 + day % 28).arg(1 + (day / 28) % 12).toUtf8();
    for (int i = 0; i < lines; ++i) {
        int h[3], a[3];
        for (int e = 0; e < 3; ++e) {
            h[e] = int(rng.bounded(0, 3));
            a[e] = int(rng.bounded(0, 3));
        }
        const int koti = int(rng.bounded(1, 17));
        const int vieras = koti % 16 + 1;
        file += QStringLiteral("%1%2 - %1%3 %4-%5 (%6-%7, %8-%9, %10-%11)\r\n")
                    .arg(prefix)
                    .arg(koti)
                    .arg(vieras)
                    .arg(h[0] + h[1] + h[2])
                    .arg(a[0] + a[1] + a[2])
                    .arg(h[0])
                    .arg(a[0])
                    .arg(h[1])
                    .arg(a[1])
                    .arg(h[2])
                    .arg(a[2])
                    .toUtf8();
    }
    return file;
}

// What an import through the windows runs on: the program's state on a fresh connection, boxes
// that answer OK (Yes to a question) and keep their texts, the real clock and event pump.
struct ImportSetup {
    AnsweringBoxes boxes;
    NoInputs inputs;
    NoFiles files;
    NoProcesses processes;
    NoShell shell;
    NoRegistry registry;
    platform::SystemClock clock;
    platform::QtEventPump pump;
    basVersalo bas;
    sqlite3* handle = nullptr;

    ImportSetup(const ProgramFolder& f, bool odbc)
    {
        bas.palvelut = {&boxes, &inputs, &files, &processes, &shell, &registry, &clock, &pump};
        bas.gsOhjelmanKansio = f.path;
        bas.gbKaytaODBC = odbc;
        bas.gsOhjelmanVersio = basVersalo::ohjelmanVersio();
        bas.gsKannanVersio = QStringLiteral("1.04");
        bas.gsTaustaKeltainen = QString::number(0xC0FFFF);
        bas.gsTaustaValkoinen = QString::number(0xFFFFFF);
        Opened o = connect(f, odbc);
        bas.goYhteys = std::move(o.connection);
        handle = o.handle;
        bas.LuoOletusasetukset();
        bas.LueAsetukset();
    }
    ~ImportSetup() { bas.goYhteys->close(); }
};

// The user's part once the check list shows with all its rows laid out (a list of millions lays
// them out in batches while it shows, and the peak of its memory comes at the last); a large
// file's reading lets events run before it.
void pickAndSave(Sovellus& app, const QString& leagueName)
{
    auto& d = app.lomake<frmLataa>();
    if (!d.isLoaded())
        return;
    const auto laidOut = [&d] {
        auto* l = d.widget()->findChild<QListView*>(QStringLiteral("lstOttelut"));
        const int rows = l->model()->rowCount();
        return rows == 0 || l->visualRect(l->model()->index(rows - 1, 0)).isValid();
    };
    if (!d.isModalOpen() || !laidOut()) {
        QTimer::singleShot(0, [&app, &leagueName] { pickAndSave(app, leagueName); });
        return;
    }
    auto* c = d.widget()->findChild<QComboBox*>(QStringLiteral("cboLiigat"));
    c->setCurrentIndex(c->findText(leagueName));
    emit c->activated(c->currentIndex());
    d.widget()->findChild<QPushButton*>(QStringLiteral("cmdTallenna"))->click();
}

// One import as a user runs it: "Lataa tiedosto" in the add-match window, the league picked in the
// check list and "Tallenna"; every line checked. Fails the run unless the last box is `last`.
void runImport(Sovellus& app, AnsweringBoxes& boxes, const QString& leagueName, const QString& last)
{
    const int before = int(boxes.texts.size());
    auto& w = app.lomake<frmLisaaOttelu>();
    w.show();
    QTimer::singleShot(0, [&app, &leagueName] { pickAndSave(app, leagueName); });
    w.widget()->findChild<QAction*>(QStringLiteral("mnuTiedostoLataa"))->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    if (boxes.texts.value(int(boxes.texts.size()) - 1) != last)
        qFatal("the import stopped: %s", qPrintable(boxes.texts.mid(before).join(QLatin1String(" | ")).left(2000)));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write the import file");
}

// The import as a user runs it: the add-match window's "Lataa tiedosto", the check list of the
// file's lines, the league picked and "Tallenna"; every line checked, saved in a transaction of
// its own, with its status texts. The limit is as many raw saves on the same handle.
void benchImport(const ProgramFolder& f, bool odbc, const QString& mode)
{
    ImportSetup s(f, odbc);
    const QString prefix = QStringLiteral("Siirto");
    const League l = addLeague(*s.bas.goYhteys, prefix, 16);
    const QString leagueName = prefix;

    // As long a file as the import was first measured with.
    const int kLines = 2000;
    QRandomGenerator rng(23);
    const QString path = f.path + QStringLiteral("/ottelusiirto.txt");
    int day = 0;
    {
        Sovellus app(s.bas);
        rekisteroiNakymat(app);
        RawMatches raw(s.handle);
        const auto oneImport = [&] {
            runImport(app, s.boxes, leagueName, QStringLiteral("Otteluita tallennettiin %1 kpl.").arg(kLines));
        };
        Blocks b;
        for (int i = 0; i < 5; ++i) {
            // The file is written before the timer starts; reading it is the import's own work.
            writeFile(path, importFile(rng, prefix, kLines, day++));
            const auto rawSaves = [&] {
                for (int k = 0; k < kLines; ++k) {
                    const int home = l.teams[int(rng.bounded(16))];
                    raw.save(l.id, home, l.teams[(l.teams.indexOf(qint16(home)) + 1) % 16], int(rng.bounded(0, 7)),
                             int(rng.bounded(0, 7)));
                }
            };
            double s1 = 0, s2 = 0;
            if (i % 2 == 0) {
                s1 = seconds(oneImport);
                s2 = seconds(rawSaves);
            } else {
                s2 = seconds(rawSaves);
                s1 = seconds(oneImport);
            }
            b.add(s1, s2, kLines);
        }
        print(b.line(
            QStringLiteral("import"), mode, 1.5,
            QStringLiteral("a 2,000-line file through the add-match window and the check list / 2,000 raw saves")));
        app.gbOhjelmaSulkeutuu = true;
    }
}

// The file's lines read bare: each line of the file as text, nothing looked at.
qsizetype readLinesBare(const QString& path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        qFatal("cannot read the import file");
    QStringList lines;
    while (!in.atEnd())
        lines << QString::fromUtf8(in.readLine());
    return lines.size();
}

// One file of the import cases: its case name, its bytes, the closing box the import ends with and
// what the case's line measures.
struct ImportFile {
    QString name;
    QByteArray bytes;
    QString last;
    QString what;
};

// Files that are no season of matches: 15 MB of random bytes (the first line fails, the import
// stops), and a good line followed by a 10 MB one whose fields stand at its start and whose rest
// the format ignores (both lines are saved). Each import runs through the windows, from the menu
// item to the closing box, beside reading the same file's lines bare.
void benchLargeImports(const ProgramFolder& f, bool odbc, const QString& mode)
{
    ImportSetup s(f, odbc);
    const QString prefix = QStringLiteral("Iso");
    addLeague(*s.bas.goYhteys, prefix, 16);
    const QString path = f.path + QStringLiteral("/ottelusiirto.txt");

    QByteArray garbage(15 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator rng(29);
    rng.fillRange(reinterpret_cast<quint32*>(garbage.data()), garbage.size() / 4);
    // A random file could begin with a day header: it begins with a line that is none.
    garbage.replace(0, 4, "xyz\n");

    QByteArray longLine = "ma 12.1.\r\nIso1 - Iso2 3-2 (1-0, 0-1, 2-1)\r\nIso3 - Iso4 1-0 (1-0, 0-0, 0-0) ";
    const QByteArray filler = "muuta tekstia jota ei lueta ";
    while (longLine.size() < 10 * 1024 * 1024)
        longLine += filler;
    longLine += "\r\n";

    const ImportFile cases[] = {
        {QStringLiteral("import-garbage"), garbage, QStringLiteral("Otteluita tallennettiin 0 kpl."),
         QStringLiteral("15 MB of random bytes imported (refused at its first line) / its lines read bare")},
        {QStringLiteral("import-longline"), longLine, QStringLiteral("Otteluita tallennettiin 2 kpl."),
         QStringLiteral("a good line and a 10 MB one imported / the file's lines read bare")},
    };
    {
        Sovellus app(s.bas);
        rekisteroiNakymat(app);
        for (const ImportFile& c : cases) {
            writeFile(path, c.bytes);
            Blocks b;
            for (int i = 0; i < 7; ++i) {
                // The add-match window stands before "Lataa tiedosto", as the user opened it.
                app.lomake<frmLisaaOttelu>().show();
                QCoreApplication::processEvents();
                double o = 0, l = 0;
                if (i % 2 == 0) {
                    o = seconds([&] { runImport(app, s.boxes, prefix, c.last); });
                    l = seconds([&] { readLinesBare(path); });
                } else {
                    l = seconds([&] { readLinesBare(path); });
                    o = seconds([&] { runImport(app, s.boxes, prefix, c.last); });
                }
                b.add(o, l, 1);
            }
            print(b.line(c.name, mode, 3, c.what));
        }
        app.gbOhjelmaSulkeutuu = true;
    }
}

// The resident set of the process from /proc/self/status, in bytes: the peak since the last reset
// (VmHWM) or the present (VmRSS).
qint64 residentBytes(const char* key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray k(key);
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(k))
            return line.mid(k.size()).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// The peak of the resident set over one piece of work. Freed memory is handed back first and the
// kernel's peak mark is reset (clear_refs 5), so each piece starts from what stays resident.
struct PeakResident {
    qint64 before = 0;
    PeakResident()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        malloc_trim(0);
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
            qFatal("cannot reset the peak of the resident set");
        clear.close();
        before = residentBytes("VmRSS:");
    }
    qint64 peak() const { return residentBytes("VmHWM:"); }
    qint64 growth() const { return peak() - before; }
};

// The shape that costs the save most for its size: a day header of 32 MB of blanks about its
// date ("ma " + 16 MB of blanks + "12.1." + 16 MB of blanks) over 2,000 match lines, every line
// saved, beside the same lines under the plain header "ma 12.1.". The files are written before the
// timers start, and the legs take turns.
void benchPaddedHeader(Sovellus& app, ImportSetup& s, const QString& prefix, const QString& path, const QString& mode)
{
    const int kLines = 2000;
    const qsizetype pad = 16 * 1024 * 1024;
    QRandomGenerator rng(31);
    const QString last = QStringLiteral("Otteluita tallennettiin %1 kpl.").arg(kLines);
    Blocks b;
    for (int i = 0; i < 5; ++i) {
        const QByteArray plain = importFile(rng, prefix, kLines, 11);
        if (!plain.startsWith("ma 12.1.\r\n"))
            qFatal("the plain header is not the padded one's date");
        const QByteArray lines = plain.mid(plain.indexOf('\n') + 1);
        const QByteArray padded = "ma " + QByteArray(pad, ' ') + "12.1." + QByteArray(pad, ' ') + "\r\n" + lines;
        const auto oneImport = [&](const QByteArray& file) {
            writeFile(path, file);
            app.lomake<frmLisaaOttelu>().show();
            QCoreApplication::processEvents();
            return seconds([&] { runImport(app, s.boxes, prefix, last); });
        };
        double o = 0, l = 0;
        if (i % 2 == 0) {
            o = oneImport(padded);
            l = oneImport(plain);
        } else {
            l = oneImport(plain);
            o = oneImport(padded);
        }
        b.add(o, l, kLines);
    }
    print(b.line(QStringLiteral("import-padded"), mode, 1.5,
                 QStringLiteral("2,000 lines under a header of 32 MB of blanks about its date imported / under "
                                "\"ma 12.1.\"")));
}

// The two shapes that cost the most for their size: one long day header over many one-character
// lines (a 16 MB header over 8 million lines), and a file of the limit's size of one-character
// lines (33.5 million). Each goes through the windows from "Lataa tiedosto" to the closing box
// (the first line fails and stops the import), beside reading the same file's lines bare. Three
// lines each: the time, the growth of the resident set beside the bare read's growth, and the
// whole process's peak resident set beside the file's size (at most 16 times it).
void benchWorstImports(const ProgramFolder& f, bool odbc, const QString& mode)
{
    ImportSetup s(f, odbc);
    const QString prefix = QStringLiteral("Iso");
    addLeague(*s.bas.goYhteys, prefix, 16);
    const QString path = f.path + QStringLiteral("/ottelusiirto.txt");

    const qsizetype mb = 1024 * 1024;
    QByteArray longHeader = "ma " + QByteArray(16 * mb, 'a') + "\r\n";
    longHeader += QByteArrayView("x\n").toByteArray().repeated(8 * mb);
    const QByteArray tiny = QByteArrayView("x\n").toByteArray().repeated(32 * mb);

    const ImportFile cases[] = {
        {QStringLiteral("import-longhdr"), longHeader, QStringLiteral("Otteluita tallennettiin 0 kpl."),
         QStringLiteral("a 16 MB day header over 8 million one-character lines")},
        {QStringLiteral("import-tiny"), tiny, QStringLiteral("Otteluita tallennettiin 0 kpl."),
         QStringLiteral("64 MB of one-character lines")},
    };
    {
        Sovellus app(s.bas);
        rekisteroiNakymat(app);
        for (const ImportFile& c : cases) {
            if (!g_cases.isEmpty() && !g_cases.contains(QStringLiteral("import-worst")) && !g_cases.contains(c.name))
                continue;
            writeFile(path, c.bytes);
            const double fileMb = double(c.bytes.size()) / double(mb);
            Blocks time;
            std::vector<double> oursGrowth, bareGrowth, oursPeak;
            for (int i = 0; i < 3; ++i) {
                app.lomake<frmLisaaOttelu>().show();
                QCoreApplication::processEvents();
                const auto ours = [&] {
                    const PeakResident p;
                    const double t = seconds([&] { runImport(app, s.boxes, prefix, c.last); });
                    oursGrowth.push_back(double(p.growth()) / double(mb));
                    oursPeak.push_back(double(p.peak()) / double(mb));
                    return t;
                };
                const auto bare = [&] {
                    const PeakResident p;
                    const double t = seconds([&] { readLinesBare(path); });
                    bareGrowth.push_back(double(p.growth()) / double(mb));
                    return t;
                };
                double o = 0, l = 0;
                if (i % 2 == 0) {
                    o = ours();
                    l = bare();
                } else {
                    l = bare();
                    o = ours();
                }
                time.add(o, l, 1);
            }
            print(time.line(c.name, mode, 3, c.what + QStringLiteral(" imported / the file's lines read bare")));
            const double og = median(oursGrowth), bg = median(bareGrowth);
            print({c.name + QStringLiteral("-mem"), mode, og, bg, bg > 0 ? og / bg : 0, 1,
                   QStringLiteral("MB: growth of the resident set, the import / the file's lines read bare")});
            const double op = median(oursPeak);
            print({c.name + QStringLiteral("-rss"), mode, op, fileMb, op / fileMb, 16,
                   QStringLiteral("MB: the process's peak resident set over the import / the file's size")});
        }
        if (g_cases.isEmpty() || g_cases.contains(QStringLiteral("import-worst")) ||
            g_cases.contains(QStringLiteral("import-padded")))
            benchPaddedHeader(app, s, prefix, path, mode);
        app.gbOhjelmaSulkeutuu = true;
    }
}

// The league and the team deletion over many matches, each beside a bare read of the matches it
// takes out (the columns the deletion needs, stepped on the same handle). A league is deleted in
// two situations: alone in the file, and beside another league of a quarter as many matches that
// stays. Every block builds its leagues anew, so the case never runs out of matches; the matches
// the earlier cases stored are taken out first, so the figures do not hang on which cases ran.
void benchDeletions(const ProgramFolder& f, bool odbc, const QString& mode, int matches)
{
    Opened o = connect(f, odbc);
    db::Connection& c = *o.connection;
    const Pisteet p;
    Raw raw(o.handle);
    const QByteArray columns =
        "SELECT Peli_Id, Harjoitusottelu, Kotijoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkuelista_Id, "
        "Vierasjoukkue_Id, Kotimaalit, Vierasmaalit, Kotivoitto, Vierasvoitto, Tasapeli, Vierashavio, "
        "Jatkoaika, Rankkarikisa FROM Ottelut ";
    sqlite3_stmt* byLeague = raw.prepare(columns + "WHERE Kotijoukkuelista_Id = ?1 OR Vierasjoukkuelista_Id = ?1");
    sqlite3_stmt* byTeam = raw.prepare(columns + "WHERE Kotijoukkue_Id = ?1 OR Vierasjoukkue_Id = ?1");
    const auto bareRead = [&](sqlite3_stmt* s, int id) {
        sqlite3_bind_int(s, 1, id);
        qint64 sum = 0;
        int rows = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            for (int k = 0; k < 14; ++k)
                sum += sqlite3_column_int(s, k);
            ++rows;
        }
        sqlite3_reset(s);
        if (rows == 0)
            qFatal("the bare read found no matches");
        return sum;
    };
    sqlite3_stmt* begin = raw.prepare("BEGIN");
    sqlite3_stmt* commit = raw.prepare("COMMIT");
    sqlite3_stmt* deleteLeague =
        raw.prepare("DELETE FROM Ottelut WHERE Kotijoukkuelista_Id = ?1 OR Vierasjoukkuelista_Id = ?1");
    raw.exec("DELETE FROM Ottelut");
    Blocks leagues, among, teams, floor, noIndex;
    const int blocks = matches >= 100000 ? 3 : 5;
    for (int b = 0; b < blocks; ++b) {
        const League l = addLeague(c, QStringLiteral("Poistosarja%1").arg(b), 16);
        fillMatches(o.handle, l, matches, quint32(100 + b));
        const qint16 team = l.teams[b % l.teams.size()];
        const double tr = seconds([&] { bareRead(byTeam, team); });
        const double td = seconds([&] { joukkueet::PoistaJoukkue(c, team, l.id, p); });
        const double lr = seconds([&] { bareRead(byLeague, l.id); });
        const double ld = seconds([&] { liigat::poistaLiiga(c, l.id, p); });
        teams.add(td, tr, 1);
        leagues.add(ld, lr, 1);
        // The other league stays through the rest of the block.
        const League muu = addLeague(c, QStringLiteral("Muusarja%1").arg(b), 16);
        fillMatches(o.handle, muu, matches / 4, quint32(300 + b));
        const League k = addLeague(c, QStringLiteral("Keskisarja%1").arg(b), 16);
        fillMatches(o.handle, k, matches, quint32(400 + b));
        const double kr = seconds([&] { bareRead(byLeague, k.id); });
        const double kd = seconds([&] { liigat::poistaLiiga(c, k.id, p); });
        among.add(kd, kr, 1);
        // What the one DELETE statement costs by itself on as many matches, beside the other
        // league: the floor under the league deletion.
        const League m = addLeague(c, QStringLiteral("Pohjasarja%1").arg(b), 16);
        fillMatches(o.handle, m, matches, quint32(200 + b));
        raw.exec("CREATE TABLE OttelutIlmanIndekseja AS SELECT * FROM Ottelut");
        const double mr = seconds([&] { bareRead(byLeague, m.id); });
        // One DELETE of the league's matches in its own transaction.
        const auto bareDelete = [&](sqlite3_stmt* s) {
            return seconds([&] {
                raw.run(begin);
                sqlite3_bind_int(s, 1, m.id);
                raw.run(s);
                raw.run(commit);
            });
        };
        floor.add(bareDelete(deleteLeague), mr, 1);
        // The same on a twin table with the same rows and no index at all: what SQLite's DELETE
        // and its commit cost on this file whatever the indexes.
        {
            sqlite3_stmt* readBare =
                raw.prepare(QByteArray(columns).replace("FROM Ottelut ", "FROM OttelutIlmanIndekseja ") +
                            "WHERE Kotijoukkuelista_Id = ?1 OR Vierasjoukkuelista_Id = ?1");
            sqlite3_stmt* deleteBare = raw.prepare(
                "DELETE FROM OttelutIlmanIndekseja WHERE Kotijoukkuelista_Id = ?1 OR Vierasjoukkuelista_Id = ?1");
            const double br = seconds([&] { bareRead(readBare, m.id); });
            noIndex.add(bareDelete(deleteBare), br, 1);
        }
        raw.exec("DROP TABLE OttelutIlmanIndekseja");
        raw.exec("DELETE FROM Ottelut");
    }
    const QString n = QLocale(QLocale::English).toString(matches);
    print(leagues.line(QStringLiteral("league-deletion"), mode,
                       matches >= 100000 ? std::optional<double>(3.0) : std::nullopt,
                       QStringLiteral("poistaLiiga over %1 matches alone in the file / a bare read of them").arg(n)));
    print(among.line(QStringLiteral("league-among"), mode,
                     matches >= 100000 ? std::optional<double>(3.0) : std::nullopt,
                     QStringLiteral("the same beside another league of %1 matches that stays / a bare read of them")
                         .arg(QLocale(QLocale::English).toString(matches / 4))));
    print(floor.line(QStringLiteral("delete-floor"), mode, std::nullopt,
                     QStringLiteral("the bare DELETE of %1 matches in a transaction / a bare read of them").arg(n)));
    print(noIndex.line(QStringLiteral("delete-no-index"), mode, std::nullopt,
                       QStringLiteral("the same on a twin table with no index / a bare read of it")));
    print(teams.line(QStringLiteral("team-deletion"), mode, std::nullopt,
                     QStringLiteral("PoistaJoukkue over its ~%1 matches / a bare read of them").arg(matches / 8)));
    c.close();
}

// The least any reader through the ODBC driver pays for a result: the driver's execute, and every
// row fetched in blocks of 64 into bound text buffers, nothing converted and nothing kept. Its own
// connection on the same file, set up as the program's.
class DriverRead {
public:
    DriverRead(const QString& programFolder, const QByteArray& sql)
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_env);
        SQLSetEnvAttr(m_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, m_env, &m_dbc);
        QByteArray cs = db::odbcConnectionString(programFolder).toUtf8();
        if (!SQL_SUCCEEDED(SQLDriverConnect(m_dbc, nullptr, reinterpret_cast<SQLCHAR*>(cs.data()),
                                            SQLSMALLINT(cs.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
            qFatal("the driver's own connection did not open");
        for (const char* setting : db::kConnectionSettings)
            run(setting);
        SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &m_st);
        QByteArray text = sql;
        if (!SQL_SUCCEEDED(SQLPrepare(m_st, reinterpret_cast<SQLCHAR*>(text.data()), SQLINTEGER(text.size()))))
            qFatal("the driver did not prepare the read");
        SQLNumResultCols(m_st, &m_columns);
        m_data.resize(size_t(m_columns) * kBlock * kWidth);
        m_indicators.resize(size_t(m_columns) * kBlock);
        SQLSetStmtAttr(m_st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(kBlock)), 0);
        SQLSetStmtAttr(m_st, SQL_ATTR_ROWS_FETCHED_PTR, &m_fetched, 0);
        for (SQLSMALLINT i = 0; i < m_columns; ++i)
            SQLBindCol(m_st, SQLUSMALLINT(i + 1), SQL_C_CHAR, m_data.data() + size_t(i) * kBlock * kWidth, kWidth,
                       m_indicators.data() + size_t(i) * kBlock);
    }
    ~DriverRead()
    {
        SQLFreeHandle(SQL_HANDLE_STMT, m_st);
        SQLDisconnect(m_dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, m_env);
    }
    DriverRead(const DriverRead&) = delete;
    DriverRead& operator=(const DriverRead&) = delete;

    qint64 read(qint64 parameter)
    {
        SQLBIGINT value = parameter;
        SQLBindParameter(m_st, 1, SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &value, 0, nullptr);
        if (!SQL_SUCCEEDED(SQLExecute(m_st)))
            qFatal("the driver's read failed");
        qint64 rows = 0;
        while (SQL_SUCCEEDED(SQLFetch(m_st)))
            rows += qint64(m_fetched);
        SQLFreeStmt(m_st, SQL_CLOSE);
        return rows;
    }

private:
    static constexpr SQLULEN kBlock = 64;
    static constexpr SQLLEN kWidth = 40;
    void run(const char* sql)
    {
        SQLHSTMT st = SQL_NULL_HSTMT;
        SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &st);
        SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(sql)), SQL_NTS);
        SQLFreeHandle(SQL_HANDLE_STMT, st);
    }
    SQLHENV m_env = SQL_NULL_HENV;
    SQLHDBC m_dbc = SQL_NULL_HDBC;
    SQLHSTMT m_st = SQL_NULL_HSTMT;
    SQLSMALLINT m_columns = 0;
    SQLULEN m_fetched = 0;
    std::vector<char> m_data;
    std::vector<SQLLEN> m_indicators;
};

// What the league deletion's read alone costs through the ODBC driver: the driver's execute and
// block fetch of the columns the deletion reads, nothing converted, beside the bare read of the
// same matches on a direct connection to the same file. The deletion in the ODBC mode can be no
// faster than this read.
void benchDeletionDriverFloor(const ProgramFolder& f, int matches)
{
    Opened d = connect(f, false);
    const League l = addLeague(*d.connection, QStringLiteral("Ajurisarja"), 16);
    fillMatches(d.handle, l, matches, 300);
    const QByteArray sql =
        "SELECT Peli_Id, Harjoitusottelu, Kotijoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkuelista_Id, "
        "Vierasjoukkue_Id, Kotimaalit, Vierasmaalit, Kotivoitto, Vierasvoitto, Tasapeli, Vierashavio, "
        "Jatkoaika, Rankkarikisa FROM Ottelut WHERE ? IN (Kotijoukkuelista_Id, Vierasjoukkuelista_Id)";
    // One marker: the driver numbers its markers itself. Both scan the table, as the deletion's read does.
    DriverRead driver(f.path, sql);
    Raw raw(d.handle);
    sqlite3_stmt* s = raw.prepare(sql);
    const Blocks b = interleave(
        5, 1,
        [&] {
            if (driver.read(l.id) != matches)
                qFatal("the driver's read gave another count");
        },
        [&] {
            sqlite3_bind_int(s, 1, l.id);
            qint64 sum = 0;
            while (sqlite3_step(s) == SQLITE_ROW)
                for (int k = 0; k < 14; ++k)
                    sum += sqlite3_column_int(s, k);
            sqlite3_reset(s);
        });
    print(b.line(QStringLiteral("odbc-read-floor"), QStringLiteral("odbc"), std::nullopt,
                 QStringLiteral("the driver's read of the matches a league deletion reads, nothing kept / a bare "
                                "read of them")));
    liigat::poistaLiiga(*d.connection, l.id, Pisteet());
    d.connection->close();
}

// A snapshot of 10,000 matches read through ODBC against the same read in the direct mode, both
// connections on the same file; the driver's own floor beside the direct read and beside the ODBC
// snapshot; and the direct read against a bare step loop.
void benchSnapshot(const ProgramFolder& f)
{
    Opened d = connect(f, false);
    const League l = addLeague(*d.connection, QStringLiteral("Lukusarja"), 16);
    fillMatches(d.handle, l, 10000, 5);
    Opened o = connect(f, true);
    const QString sql = QStringLiteral("SELECT * FROM Ottelut WHERE Kotijoukkuelista_Id = ?");
    const auto snapshot = [&](db::Connection& c) {
        db::Recordset rs(c, sql, {l.id});
        if (rs.recordCount() != 10000)
            qFatal("the snapshot holds %d rows", rs.recordCount());
    };
    const Blocks b = interleave(
        7, 1, [&] { snapshot(*o.connection); }, [&] { snapshot(*d.connection); });
    // The driver's own read is already three times the direct one: the goal stands on the floor line.
    print(b.line(QStringLiteral("odbc-snapshot"), QStringLiteral("odbc"), std::nullopt,
                 QStringLiteral("Recordset of 10,000 Ottelut rows via ODBC / the same via SQLCipher")));
    {
        // The text the recordset sends for "SELECT *": every column and the row id.
        DriverRead driver(f.path, "SELECT *, rowid FROM Ottelut WHERE Kotijoukkuelista_Id = ?");
        const Blocks floor = interleave(
            7, 1,
            [&] {
                if (driver.read(l.id) != 10000)
                    qFatal("the driver's read gave another count");
            },
            [&] { snapshot(*d.connection); });
        print(floor.line(QStringLiteral("odbc-floor"), QStringLiteral("odbc"), std::nullopt,
                         QStringLiteral("the driver's execute and block fetch alone, nothing kept / the same "
                                        "Recordset via SQLCipher")));
        // What the recordset adds to the driver's own work, the two legs taking turns.
        const Blocks over = interleave(
            7, 1, [&] { snapshot(*o.connection); },
            [&] {
                if (driver.read(l.id) != 10000)
                    qFatal("the driver's read gave another count");
            });
        print(over.line(QStringLiteral("snapshot-floor"), QStringLiteral("odbc"), 1.5,
                        QStringLiteral("Recordset of 10,000 Ottelut rows via ODBC / the driver's execute and block "
                                       "fetch alone")));
    }
    Raw raw(d.handle);
    sqlite3_stmt* s = raw.prepare("SELECT * FROM Ottelut WHERE Kotijoukkuelista_Id = ?");
    const Blocks bare = interleave(
        7, 1, [&] { snapshot(*d.connection); },
        [&] {
            sqlite3_bind_int(s, 1, l.id);
            qint64 sum = 0;
            while (sqlite3_step(s) == SQLITE_ROW) {
                for (int k = 0; k < sqlite3_column_count(s); ++k)
                    sum += sqlite3_column_type(s, k) == SQLITE_TEXT ? sqlite3_column_bytes(s, k)
                                                                    : sqlite3_column_int64(s, k);
            }
            sqlite3_reset(s);
        });
    print(bare.line(QStringLiteral("direct-snapshot"), QStringLiteral("direct"), std::nullopt,
                    QStringLiteral("Recordset of 10,000 Ottelut rows via SQLCipher / a bare step loop")));
    o.connection->close();
    d.connection->close();
}

// Reading the stored date form: a fixed goal of one microsecond a call.
void benchDates()
{
    const db::Field field(QStringLiteral("TapahtumaAika"), QVariant(QStringLiteral("2026-01-17 18:30:05")),
                          QStringLiteral("bench"));
    const int n = 20000;
    qint64 sink = 0;
    Blocks b;
    for (int i = 0; i < 7; ++i) {
        const double s = seconds([&] {
            for (int k = 0; k < n; ++k)
                sink += field.toDateTime().time().second();
        });
        b.add(s, 1e-6 * n, n);
    }
    if (sink == 0)
        qFatal("no dates read");
    print(b.line(QStringLiteral("todatetime"), QStringLiteral("-"), 1.0,
                 QStringLiteral("Field::toDateTime on 'yyyy-MM-dd HH:mm:ss' / the fixed 1 us")));
}

// The offscreen platform tells of every window feature it lacks; the table stays readable.
QtMessageHandler g_standardMessages = nullptr;

void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QtMessageHandler standard = g_standardMessages;
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    if (standard)
        standard(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void guarded(const QString& name, const QString& mode, const std::function<void()>& f)
{
    if (!wanted(name))
        return;
    try {
        f();
    } catch (const db::DbError& e) {
        printFailure(name, mode, e.description());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // As the program runs.
    platform::kiinnitaAikavyohyke();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_LOGGING_RULES"))
        qputenv("QT_LOGGING_RULES", "qt.qpa.*=false");
    g_standardMessages = qInstallMessageHandler(quietOffscreen);
    QApplication app(argc, argv);
    QString under;
    bool large = false;
    QStringList modes{QStringLiteral("direct"), QStringLiteral("odbc")};
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--csv"))
            g_csv = true;
        else if (args[i] == QLatin1String("--large"))
            large = true;
        else if (args[i] == QLatin1String("--dir") && i + 1 < args.size())
            under = args[++i];
        else if (args[i] == QLatin1String("--only") && i + 1 < args.size())
            modes = QStringList{args[++i]};
        else if (args[i] == QLatin1String("--case") && i + 1 < args.size())
            g_cases << args[++i];
        else {
            std::fprintf(
                stderr,
                "usage: tarvanti_bench [--dir FOLDER] [--csv] [--large] [--only direct|odbc] [--case NAME]...\n");
            return 2;
        }
    }
    if (!under.isEmpty() && !QDir(under).exists()) {
        std::fprintf(stderr, "no folder %s\n", qPrintable(under));
        return 2;
    }
    // The library is set up as the program sets it up, before the benchmark's own hook starts it.
    db::installConnectionHook();
    sqlite3_auto_extension(reinterpret_cast<void (*)(void)>(rememberHandle));
    QElapsedTimer whole;
    whole.start();
    printHeader();
    for (const QString& mode : modes) {
        const bool odbc = mode == QLatin1String("odbc");
        ProgramFolder f(odbc, under);
        guarded(QStringLiteral("startup"), mode, [&] { benchStartup(f, odbc, mode); });
        guarded(QStringLiteral("lookup"), mode, [&] { benchLookups(f, odbc, mode); });
        guarded(QStringLiteral("save"), mode, [&] { benchMatches(f, odbc, mode); });
        guarded(QStringLiteral("import"), mode, [&] { benchImport(f, odbc, mode); });
        guarded(QStringLiteral("import-large"), mode, [&] { benchLargeImports(f, odbc, mode); });
        guarded(QStringLiteral("import-worst"), mode, [&] { benchWorstImports(f, odbc, mode); });
        guarded(QStringLiteral("deletion"), mode, [&] { benchDeletions(f, odbc, mode, large ? 100000 : 10000); });
        if (odbc)
            guarded(QStringLiteral("deletion"), mode, [&] { benchDeletionDriverFloor(f, large ? 100000 : 10000); });
    }
    {
        ProgramFolder f(true, under);
        guarded(QStringLiteral("odbc-snapshot"), QStringLiteral("odbc"), [&] { benchSnapshot(f); });
    }
    if (wanted(QStringLiteral("todatetime")))
        benchDates();
    if (!g_csv)
        std::printf("total %.1f s\n", double(whole.nsecsElapsed()) / 1e9);
    return 0;
}
