// The benchmark of the team statistics, the comparison and the points progression: one league of
// 16 teams over 100,000 matches, in each connection mode, beside the same queries stepped bare
// through SQLite's C API on the same file, and the query plans of those queries (none may scan
// the whole Ottelut). In the ODBC mode the comparison and the progression also stand beside the
// ODBC driver's own floor: the same queries through the driver alone, nothing converted. The legs
// run in blocks that take turns on which goes first, so that a drift of the shared machine weighs
// on all alike; a line gives the blocks, the median processor seconds of one run and its rate, and
// a ratio is the median of the blocks' ratios. It prints a plain table; nothing is asserted.
#include "TietokannanLuonti.h"
#include "app/Kaynnistys.h"
#include "core/basVersalo.h"
#include "platform/db/Connection.h"
#include "platform/db/OdbcConnection.h"
#include "platform/os/KeyFile.h"
#include "platform/os/RealServices.h"
#include "statistics/ChartGrid.h"
#include "statistics/ComparisonValues.h"
#include "statistics/PointsCharts.h"
#include "statistics/TeamStatsCalc.h"

#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <sql.h>
#include <sqlext.h>

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kJoukkueita = 16;
constexpr int kOtteluita = 100000;

struct ProgramFolder {
    QTemporaryDir dir;
    QString path, keyFile;
    explicit ProgramFolder(bool odbc)
    {
        path = dir.path() + QStringLiteral("/ohjelma");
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

void printRate(const char* name, const QString& mode, qint64 count, double seconds)
{
    std::printf("%-40s %-7s %8lld %9.3f %12.1f/s\n", name, qPrintable(mode), static_cast<long long>(count), seconds,
                seconds > 0 ? 1.0 / seconds : 0.0);
    std::fflush(stdout);
}

void printRatio(const char* name, const QString& mode, double ratio)
{
    std::printf("  %-38s %-7s %30.2f\n", name, qPrintable(mode), ratio);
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

// The processor time of this thread, the kernel's work for it included: the work is all in memory
// and the page caches are warm, so on an idle machine it is the wall time, and on a shared one it
// leaves out the time the thread waits for its turn.
double seconds(const std::function<void()>& f)
{
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    };
    const double start = now();
    f();
    return now() - start;
}

// The seconds of each leg over the blocks, in the order the legs were given.
struct Legs {
    std::vector<std::vector<double>> s;
    double time(size_t leg) const { return median(s[leg]); }
    // The median of the blocks' ratios of one leg to another.
    double ratio(size_t leg, size_t to) const
    {
        std::vector<double> r;
        for (size_t b = 0; b < s[leg].size(); ++b)
            r.push_back(s[to][b] > 0 ? s[leg][b] / s[to][b] : 0);
        return median(r);
    }
};

// Runs every leg once per block, each block in the other order from the last. Each leg runs once
// before the blocks, so the page caches are warm as in a window used a while.
Legs interleave(int blocks, const std::vector<std::function<void()>>& legs)
{
    for (const auto& leg : legs)
        leg();
    Legs r;
    r.s.resize(legs.size());
    for (int b = 0; b < blocks; ++b) {
        for (size_t k = 0; k < legs.size(); ++k) {
            const size_t i = b % 2 == 0 ? k : legs.size() - 1 - k;
            r.s[i].push_back(seconds(legs[i]));
        }
    }
    return r;
}

constexpr int kLohkoja = 7;

// The same statements stepped bare: prepared once, bound, every column of every row read.
class Raw {
public:
    explicit Raw(const QString& path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            qFatal("raw open: %s", sqlite3_errmsg(m_db));
        sqlite3_busy_timeout(m_db, 5000);
        // The same settings as the program's own connection, its page cache above all.
        for (const char* setting : db::kConnectionSettings)
            sqlite3_exec(m_db, setting, nullptr, nullptr, nullptr);
    }
    ~Raw()
    {
        for (auto* s : std::as_const(m_kaskyt))
            sqlite3_finalize(s);
        sqlite3_close(m_db);
    }
    void exec(const char* sql)
    {
        if (sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            qFatal("raw exec: %s", sqlite3_errmsg(m_db));
    }
    sqlite3_stmt* kasky(const QString& sql)
    {
        sqlite3_stmt*& s = m_kaskyt[sql];
        if (!s && sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
            qFatal("raw prepare: %s", sqlite3_errmsg(m_db));
        return s;
    }
    // Steps every row; gives the sum of the first column so nothing is optimised away.
    qint64 aja(const QString& sql, std::initializer_list<qint64> sidokset)
    {
        sqlite3_stmt* s = kasky(sql);
        int i = 1;
        for (qint64 v : sidokset)
            sqlite3_bind_int64(s, i++, v);
        qint64 summa = 0;
        m_rivit = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            ++m_rivit;
            const int n = sqlite3_column_count(s);
            for (int c = 0; c < n; ++c)
                summa +=
                    sqlite3_column_type(s, c) == SQLITE_TEXT ? sqlite3_column_bytes(s, c) : sqlite3_column_int64(s, c);
        }
        sqlite3_reset(s);
        return summa;
    }
    // The query plan's lines that scan Ottelut whole.
    QStringList taydetLuvut(const QString& sql)
    {
        sqlite3_stmt* s = nullptr;
        QStringList l;
        if (sqlite3_prepare_v2(m_db, ("EXPLAIN QUERY PLAN " + sql).toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
            qFatal("raw plan: %s", sqlite3_errmsg(m_db));
        while (sqlite3_step(s) == SQLITE_ROW) {
            const QString rivi = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 3)));
            if (rivi.startsWith(QLatin1String("SCAN Ottelut")))
                l << rivi;
        }
        sqlite3_finalize(s);
        return l;
    }
    sqlite3* db() const { return m_db; }
    // The rows of the latest aja().
    qint64 rivit() const { return m_rivit; }

private:
    sqlite3* m_db = nullptr;
    qint64 m_rivit = 0;
    QHash<QString, sqlite3_stmt*> m_kaskyt;
};

// The least the ODBC driver itself pays for the same queries: its own connection to the same file,
// set up as the program's, each text prepared once, run with the same parameters, and every row
// fetched in blocks of 64 into bound text buffers, nothing converted and nothing kept. A query
// with markers is read whole at its execute by the driver, every value as text.
class DriverRead {
public:
    explicit DriverRead(const QString& programFolder)
    {
        SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &m_env);
        SQLSetEnvAttr(m_env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        SQLAllocHandle(SQL_HANDLE_DBC, m_env, &m_dbc);
        QByteArray cs = db::odbcConnectionString(programFolder).toUtf8();
        if (!SQL_SUCCEEDED(SQLDriverConnect(m_dbc, nullptr, reinterpret_cast<SQLCHAR*>(cs.data()),
                                            SQLSMALLINT(cs.size()), nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
            qFatal("the driver's own connection did not open");
        for (const char* setting : db::kConnectionSettings) {
            SQLHSTMT st = SQL_NULL_HSTMT;
            SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &st);
            SQLExecDirect(st, reinterpret_cast<SQLCHAR*>(const_cast<char*>(setting)), SQL_NTS);
            SQLFreeHandle(SQL_HANDLE_STMT, st);
        }
    }
    ~DriverRead()
    {
        for (auto& k : m_kaskyt)
            SQLFreeHandle(SQL_HANDLE_STMT, k.second->st);
        SQLDisconnect(m_dbc);
        SQLFreeHandle(SQL_HANDLE_DBC, m_dbc);
        SQLFreeHandle(SQL_HANDLE_ENV, m_env);
    }
    DriverRead(const DriverRead&) = delete;
    DriverRead& operator=(const DriverRead&) = delete;

    // Runs the query with integers and texts bound to its markers; the number of rows fetched.
    qint64 aja(const QString& sql, const QVariantList& sidokset)
    {
        Kasky& k = kasky(sql);
        std::vector<SQLBIGINT> luvut(size_t(sidokset.size()));
        std::vector<QByteArray> tekstit(size_t(sidokset.size()));
        std::vector<SQLLEN> pituudet(size_t(sidokset.size()));
        for (int i = 0; i < sidokset.size(); ++i) {
            const size_t j = size_t(i);
            if (sidokset[i].typeId() == QMetaType::QString) {
                tekstit[j] = sidokset[i].toString().toUtf8();
                pituudet[j] = SQLLEN(tekstit[j].size());
                SQLBindParameter(k.st, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                 SQLULEN(qMax<qsizetype>(1, tekstit[j].size())), 0, tekstit[j].data(), pituudet[j],
                                 &pituudet[j]);
            } else {
                luvut[j] = sidokset[i].toLongLong();
                SQLBindParameter(k.st, SQLUSMALLINT(i + 1), SQL_PARAM_INPUT, SQL_C_SBIGINT, SQL_BIGINT, 0, 0, &luvut[j],
                                 0, nullptr);
            }
        }
        if (!SQL_SUCCEEDED(SQLExecute(k.st)))
            qFatal("the driver's read failed");
        qint64 rivit = 0;
        while (SQL_SUCCEEDED(SQLFetch(k.st)))
            rivit += qint64(k.haettu);
        SQLFreeStmt(k.st, SQL_CLOSE);
        SQLFreeStmt(k.st, SQL_RESET_PARAMS);
        return rivit;
    }

private:
    static constexpr SQLULEN kLohko = 64;
    static constexpr SQLLEN kLeveys = 40;
    struct Kasky {
        SQLHSTMT st = SQL_NULL_HSTMT;
        SQLULEN haettu = 0;
        std::vector<char> data;
        std::vector<SQLLEN> pituudet;
    };
    Kasky& kasky(const QString& sql)
    {
        std::unique_ptr<Kasky>& k = m_kaskyt[sql];
        if (k)
            return *k;
        k = std::make_unique<Kasky>();
        SQLAllocHandle(SQL_HANDLE_STMT, m_dbc, &k->st);
        QByteArray text = sql.toUtf8();
        if (!SQL_SUCCEEDED(SQLPrepare(k->st, reinterpret_cast<SQLCHAR*>(text.data()), SQLINTEGER(text.size()))))
            qFatal("the driver did not prepare the read");
        SQLSMALLINT sarakkeita = 0;
        SQLNumResultCols(k->st, &sarakkeita);
        k->data.resize(size_t(sarakkeita) * kLohko * kLeveys);
        k->pituudet.resize(size_t(sarakkeita) * kLohko);
        SQLSetStmtAttr(k->st, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(kLohko), 0);
        SQLSetStmtAttr(k->st, SQL_ATTR_ROWS_FETCHED_PTR, &k->haettu, 0);
        for (SQLSMALLINT i = 0; i < sarakkeita; ++i)
            SQLBindCol(k->st, SQLUSMALLINT(i + 1), SQL_C_CHAR, k->data.data() + size_t(i) * kLohko * kLeveys, kLeveys,
                       k->pituudet.data() + size_t(i) * kLohko);
        return *k;
    }

    SQLHENV m_env = SQL_NULL_HENV;
    SQLHDBC m_dbc = SQL_NULL_HDBC;
    std::map<QString, std::unique_ptr<Kasky>> m_kaskyt;
};

std::unique_ptr<db::Connection> connect(const ProgramFolder& f, bool odbc)
{
    kaynnistys::asetaAvain(f.keyFile);
    auto c = kaynnistys::luoYhteys(odbc, f.path);
    kaynnistys::avaa(*c);
    return c;
}

struct Liiga {
    qint16 id = 0;
    QList<qint16> joukkueet;
    QStringList nimet;
};

// The league, its teams with statistics rows, and the matches written in one transaction.
Liiga taytaLiiga(db::Connection& c, Raw& raw)
{
    Liiga l;
    c.execute(QStringLiteral("INSERT INTO Liigat (LiiganNimi, Kaytossa) VALUES (?, -1)"),
              {QStringLiteral("Tilastoliiga")});
    l.id = qint16(c.lastInsertId());
    for (int i = 1; i <= kJoukkueita; ++i) {
        const QString nimi = QStringLiteral("Joukkue %1").arg(i, 2, 10, QLatin1Char('0'));
        c.execute(QStringLiteral("INSERT INTO Joukkueet (Joukkuelista_Id, Joukkue) VALUES (?, ?)"), {l.id, nimi});
        l.joukkueet << qint16(c.lastInsertId());
        l.nimet << nimi;
        c.execute(
            QStringLiteral(
                "INSERT INTO Tiedot (Joukkuelista_Id, Joukkue_Id, Ottelut, Kotiottelut, Vierasottelut) VALUES (?, ?, ?, ?, ?)"),
            {l.id, l.joukkueet.last(), 12500, 6250, 6250});
    }
    QRandomGenerator rng(23);
    raw.exec("BEGIN");
    sqlite3_stmt* s = raw.kasky(QStringLiteral(
        "INSERT INTO Ottelut (Kotijoukkuelista_Id, Vierasjoukkuelista_Id, Kotijoukkue_Id, Vierasjoukkue_Id, Kotimaalit, "
        "Vierasmaalit, EkaEraKoti, TokaEraKoti, KolmasEraKoti, EkaEraVieras, TokaEraVieras, KolmasEraVieras, RankkariKoti, "
        "RankkariVieras, Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, Vierashavio, Jatkoaika, Rankkarikisa, TapahtumaAika, "
        "Kommentit, Harjoitusottelu) VALUES (?1, ?1, ?2, ?3, ?4, ?5, ?6, ?6, ?6, ?6, ?6, ?6, -1, -1, ?7, ?8, ?9, ?8, ?7, 0, 0, ?10, "
        "'-', ?11)"));
    const QDateTime alku(QDate(2000, 1, 1), QTime(0, 0));
    for (int i = 0; i < kOtteluita; ++i) {
        const int k = int(rng.bounded(kJoukkueita));
        const int v = (k + 1 + int(rng.bounded(kJoukkueita - 1))) % kJoukkueita;
        const int h = int(rng.bounded(7)), a = int(rng.bounded(7));
        const QByteArray aika =
            alku.addSecs(qint64(i) * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toLatin1();
        sqlite3_bind_int(s, 1, l.id);
        sqlite3_bind_int(s, 2, l.joukkueet[k]);
        sqlite3_bind_int(s, 3, l.joukkueet[v]);
        sqlite3_bind_int(s, 4, h);
        sqlite3_bind_int(s, 5, a);
        sqlite3_bind_int(s, 6, rng.bounded(4) == 0 ? -1 : int(rng.bounded(3)));
        sqlite3_bind_int(s, 7, h > a ? -1 : 0);
        sqlite3_bind_int(s, 8, h < a ? -1 : 0);
        sqlite3_bind_int(s, 9, h == a ? -1 : 0);
        sqlite3_bind_text(s, 10, aika.constData(), int(aika.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 11, rng.bounded(20) == 0 ? -1 : 0);
        if (sqlite3_step(s) != SQLITE_DONE)
            qFatal("raw insert: %s", sqlite3_errmsg(raw.db()));
        sqlite3_reset(s);
    }
    raw.exec("COMMIT");
    return l;
}

// The queries of one team's statistics window, as the program words them.
const QString kTiedot = QStringLiteral("SELECT * FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?");
const QString kJoukkueId = QStringLiteral("SELECT Joukkue_Id FROM Joukkueet WHERE Joukkue = ? AND Joukkuelista_Id = ?");
const QString kNimet = QStringLiteral("SELECT Joukkue_Id, Joukkue FROM Joukkueet WHERE Joukkuelista_Id = ?");
const QString kListaMaara =
    QStringLiteral("SELECT COUNT(*) FROM Ottelut WHERE (KotiJoukkuelista_Id = ? AND VierasJoukkuelista_Id = ? "
                   "AND (Kotijoukkue_Id = ? OR Vierasjoukkue_Id = ?)) AND Harjoitusottelu=0");
const QString kLista =
    QStringLiteral("SELECT * FROM Ottelut WHERE (KotiJoukkuelista_Id = ? AND VierasJoukkuelista_Id = ? AND "
                   "(Kotijoukkue_Id = ? OR Vierasjoukkue_Id = ?)) AND Harjoitusottelu=0 ORDER BY TapahtumaAika "
                   "DESC, Peli_Id DESC LIMIT 12");
const QString kViimeiset[3] = {
    QStringLiteral(
        "SELECT Kotijoukkue_Id, Tasapeli, Kotivoitto, Vierasvoitto FROM Ottelut WHERE (KotiJoukkuelista_Id = ? AND "
        "Kotijoukkue_Id = ? OR Vierasjoukkue_Id = ?) AND Harjoitusottelu = 0 ORDER BY TapahtumaAika DESC, Peli_Id DESC LIMIT 12"),
    QStringLiteral(
        "SELECT Kotijoukkue_Id, Tasapeli, Kotivoitto, Vierasvoitto FROM Ottelut WHERE (KotiJoukkuelista_Id = ? AND "
        "Kotijoukkue_Id = ?) AND Harjoitusottelu = 0 ORDER BY TapahtumaAika DESC, Peli_Id DESC LIMIT 12"),
    QStringLiteral(
        "SELECT Kotijoukkue_Id, Tasapeli, Kotivoitto, Vierasvoitto FROM Ottelut WHERE (KotiJoukkuelista_Id = ? AND "
        "Vierasjoukkue_Id = ?) AND Harjoitusottelu = 0 ORDER BY TapahtumaAika DESC, Peli_Id DESC LIMIT 12")};
const QString kEdistys =
    QStringLiteral("SELECT Kotijoukkue_Id, Vierasjoukkue_Id, Kotivoitto, Vierasvoitto, Tasapeli, Kotihavio, "
                   "Vierashavio, Jatkoaika FROM Ottelut WHERE (Kotijoukkuelista_Id = ? OR Vierasjoukkuelista_Id = ?) "
                   "AND Harjoitusottelu = 0 AND (Kotijoukkue_Id = ? OR Vierasjoukkue_Id = ?) ORDER BY "
                   "TapahtumaAika ASC, Peli_Id ASC");
const QString kSuurin =
    QStringLiteral("SELECT Ottelut FROM Tiedot WHERE Joukkuelista_Id = ? ORDER BY Ottelut DESC LIMIT 1");

qint64 rawJoukkueId(Raw& raw, const QString& nimi, qint16 liiga)
{
    sqlite3_stmt* s = raw.kasky(kJoukkueId);
    const QByteArray n = nimi.toUtf8();
    sqlite3_bind_text(s, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(s, 2, liiga);
    const qint64 id = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
    sqlite3_reset(s);
    return id;
}

// The program's leg against the bare one and, when there is one, the ODBC driver's floor.
void vertaa(const char* nimi, const QString& mode, const Legs& l)
{
    printRate(nimi, mode, qint64(l.s[0].size()), l.time(0));
    printRate("  bare SQLite, same queries", mode, qint64(l.s[1].size()), l.time(1));
    if (l.s.size() > 2)
        printRate("  ODBC driver alone, same queries", mode, qint64(l.s[2].size()), l.time(2));
    printRatio("time / bare time", mode, l.ratio(0, 1));
    if (l.s.size() > 2) {
        printRatio("driver's floor / bare time", mode, l.ratio(2, 1));
        printRatio("time / driver's floor", mode, l.ratio(0, 2));
    }
}

void benchStatistics(const ProgramFolder& f, bool odbc, const QString& mode)
{
    basVersalo bas;
    bas.goYhteys = connect(f, odbc);
    bas.giLuetutottelutlkm = 12;
    Raw raw(f.databasePath());
    const Liiga l = taytaLiiga(bas.yhteys(), raw);
    const QString nimi = l.nimet[4];
    std::unique_ptr<DriverRead> ajuri;
    if (odbc)
        ajuri = std::make_unique<DriverRead>(f.path);

    const Legs ikkuna =
        interleave(kLohkoja,
                   {[&] {
                        tilastot::TeamStatsCalc::laske(bas.yhteys(), {bas.gsViimeisetOttelut, bas.glViimeisetPeliId},
                                                       l.id, nimi, 12, 1);
                    },
                    [&] {
                        const qint64 t = rawJoukkueId(raw, nimi, l.id);
                        raw.aja(kTiedot, {l.id, t});
                        raw.aja(kListaMaara, {l.id, l.id, t, t});
                        raw.aja(kLista, {l.id, l.id, t, t});
                        raw.aja(kNimet, {l.id});
                        raw.aja(kViimeiset[0], {l.id, t, t});
                        raw.aja(kViimeiset[1], {l.id, t});
                        raw.aja(kViimeiset[2], {l.id, t});
                        raw.aja(tilastot::ComparisonValues::eraKysely(0), {l.id, l.id, t, t});
                        raw.aja(tilastot::ComparisonValues::eraKysely(1), {l.id, t});
                        raw.aja(tilastot::ComparisonValues::eraKysely(2), {l.id, t});
                    }});
    vertaa("statistics window: one team", mode, ikkuna);

    // Every leg reads the same rows; a leg that read fewer would flatter itself.
    qint64 vertailuRivit = 0, ajurinRivit = 0;
    std::vector<std::function<void()>> vertailu = {
        [&] {
            ChartGrid k;
            k.setColumnCount(kJoukkueita);
            k.setRowCount(1);
            for (int j = 0; j < kJoukkueita; ++j) {
                db::Recordset rs(bas.yhteys(), kTiedot, {l.id, l.joukkueet[j]});
                k.setColumn(j + 1);
                tilastot::ComparisonValues::AsetaTilastoArvo(k, 6, 0, rs);
                tilastot::ComparisonValues::AsetaEraArvo(k, bas.yhteys(), l.id, l.joukkueet[j], 0, 0);
            }
        },
        [&] {
            vertailuRivit = 0;
            for (int j = 0; j < kJoukkueita; ++j) {
                raw.aja(kTiedot, {l.id, l.joukkueet[j]});
                raw.aja(tilastot::ComparisonValues::eraKysely(0), {l.id, l.id, l.joukkueet[j], l.joukkueet[j]});
                vertailuRivit += raw.rivit();
            }
        }};
    if (ajuri)
        vertailu.push_back([&] {
            ajurinRivit = 0;
            for (int j = 0; j < kJoukkueita; ++j) {
                ajuri->aja(kTiedot, {l.id, l.joukkueet[j]});
                ajurinRivit +=
                    ajuri->aja(tilastot::ComparisonValues::eraKysely(0), {l.id, l.id, l.joukkueet[j], l.joukkueet[j]});
            }
        });
    const Legs vertailuAjat = interleave(kLohkoja, vertailu);
    if (ajuri && ajurinRivit != vertailuRivit)
        qFatal("the driver read another number of matches");
    vertaa("comparison: 16 teams, basic + period", mode, vertailuAjat);

    std::vector<std::function<void()>> edistys = {[&] {
                                                      ChartGrid k;
                                                      tilastot::PointsProgression::PiirraEdistys(
                                                          k, bas.yhteys(), bas.pisteet(), l.id, l.nimet, 1);
                                                  },
                                                  [&] {
                                                      vertailuRivit = 0;
                                                      raw.aja(kSuurin, {l.id});
                                                      for (const QString& n : l.nimet) {
                                                          const qint64 t = rawJoukkueId(raw, n, l.id);
                                                          raw.aja(kEdistys, {l.id, l.id, t, t});
                                                          vertailuRivit += raw.rivit();
                                                      }
                                                  }};
    if (ajuri)
        edistys.push_back([&] {
            ajurinRivit = 0;
            ajuri->aja(kSuurin, {l.id});
            for (int j = 0; j < kJoukkueita; ++j) {
                ajuri->aja(kJoukkueId, {l.nimet[j], l.id});
                const qint64 t = l.joukkueet[j];
                ajurinRivit += ajuri->aja(kEdistys, {l.id, l.id, t, t});
            }
        });
    const Legs edistysAjat = interleave(kLohkoja, edistys);
    if (ajuri && ajurinRivit != vertailuRivit)
        qFatal("the driver read another number of matches");
    vertaa("progression: 16 teams", mode, edistysAjat);

    QStringList taydet;
    for (const QString& sql : {kListaMaara, kLista, kViimeiset[0], kViimeiset[1], kViimeiset[2], kEdistys,
                               tilastot::ComparisonValues::eraKysely(0), tilastot::ComparisonValues::eraKysely(1),
                               tilastot::ComparisonValues::eraKysely(2)})
        taydet << raw.taydetLuvut(sql);
    std::printf("  %-38s %-7s %30s\n", "query plans scanning all of Ottelut", qPrintable(mode),
                taydet.isEmpty() ? "none" : qPrintable(taydet.join(QStringLiteral("; "))));
    bas.goYhteys->close();
}

} // namespace

int main(int argc, char** argv)
{
    // As the program runs.
    platform::kiinnitaAikavyohyke();
    QCoreApplication app(argc, argv);
    std::printf("%-40s %-7s %8s %9s %14s\n", "case", "mode", "count", "seconds", "rate");
    for (const bool odbc : {false, true}) {
        const QString mode = odbc ? QStringLiteral("odbc") : QStringLiteral("direct");
        ProgramFolder f(odbc);
        try {
            benchStatistics(f, odbc, mode);
        } catch (const db::DbError& e) {
            std::printf("%-40s %-7s failed: %s\n", "statistics", qPrintable(mode), qPrintable(e.description()));
        }
    }
    return 0;
}
