#include "OdbcConnection.h"
#include "KeyHook.h"
#include "OdbcError.h"
#include "OdbcStatement.h"

#include <sqlext.h>

#include <QFileInfo>
#include <QUrl>
#include <QVersionNumber>

#include <memory>
#include <optional>
#include <unordered_map>

namespace db {

namespace {

// unixODBC creates the file named by FILEDSN (empty, and with ".dsn" added) when it is missing,
// even when the connect then fails. An empty Versalo.dsn would also stop the start-up from ever
// writing the proper one. Every value the driver needs stands in the string itself, so a missing
// file data source is simply left out.
QString withoutMissingFileDsn(const QString& connectionString)
{
    // Split into attributes as ODBC reads them: a value in braces runs to its closing brace, and
    // "}}" inside it is one '}'.
    QStringList kept;
    qsizetype i = 0;
    const qsizetype n = connectionString.size();
    while (i < n) {
        const qsizetype start = i;
        const qsizetype eq = connectionString.indexOf(QLatin1Char('='), i);
        if (eq < 0) {
            kept << connectionString.mid(start);
            break;
        }
        QString value;
        i = eq + 1;
        if (i < n && connectionString[i] == QLatin1Char('{')) {
            for (++i; i < n; ++i) {
                if (connectionString[i] == QLatin1Char('}')) {
                    if (i + 1 < n && connectionString[i + 1] == QLatin1Char('}')) {
                        value += QLatin1Char('}');
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                value += connectionString[i];
            }
            while (i < n && connectionString[i] != QLatin1Char(';'))
                ++i;
        } else {
            const qsizetype semi = connectionString.indexOf(QLatin1Char(';'), i);
            const qsizetype end = semi < 0 ? n : semi;
            value = connectionString.mid(i, end - i).trimmed();
            i = end;
        }
        const QString part = connectionString.mid(start, i - start);
        if (i < n)
            ++i; // the ';'
        if (connectionString.mid(start, eq - start).trimmed().compare(QLatin1String("FILEDSN"), Qt::CaseInsensitive) ==
            0) {
            QString file = value;
            if (!file.endsWith(QLatin1String(".dsn"), Qt::CaseInsensitive))
                file += QStringLiteral(".dsn");
            if (!QFileInfo(file).isFile())
                continue;
        }
        kept << part;
    }
    return kept.join(QLatin1Char(';'));
}

// A statement's text is looked up at every run, and a save's texts run to hundreds of characters:
// the hash reads their length and both ends, and the comparison of equal hashes tells the rest.
struct TextHash {
    size_t operator()(const QString& s) const noexcept
    {
        constexpr qsizetype kEnd = 48;
        const QStringView v(s);
        if (v.size() <= 2 * kEnd)
            return size_t(qHash(v));
        return size_t(qHashMulti(0, v.size(), v.first(kEnd), v.last(kEnd)));
    }
};

// The SQLite3 ODBC driver keeps its SQLite statement prepared between runs only for texts it takes
// for queries: those that begin with SELECT, PRAGMA, EXPLAIN or (from SQLite 3.8.5 on) WITH. An
// INSERT, UPDATE or DELETE it prepares anew at every SQLExecute, which took more than half of the
// work of a match save in this mode. So a row change goes to the driver behind a common table expression that
// it never reads: SQLite runs the change as written, and the driver keeps it prepared. The driver
// counts no changed rows for a query, so the count is read with changes().
bool isRowChange(const QString& sql)
{
    qsizetype i = 0;
    while (i < sql.size() && sql[i].isSpace())
        ++i;
    qsizetype end = i;
    while (end < sql.size() && sql[end].isLetter())
        ++end;
    const QStringView word = QStringView(sql).mid(i, end - i);
    for (const char* change : {"INSERT", "UPDATE", "DELETE", "REPLACE"}) {
        if (word.compare(QLatin1String(change), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString keptForm(const QString& sql)
{
    return QStringLiteral("WITH kept_statement_ AS (SELECT 1) ") + sql;
}

// The count of a row change and the row id it leaves, read together: a save asks for the id of
// the row it has just added.
const QString& changesSql()
{
    static const QString sql = QStringLiteral("SELECT changes(), last_insert_rowid()");
    return sql;
}

const QString& lastInsertIdSql()
{
    static const QString sql = QStringLiteral("SELECT last_insert_rowid()");
    return sql;
}

// Statements kept by their text, as the direct connection keeps its own: a match save runs the
// same few statements over and over.
constexpr size_t kKeptStatements = 64;

} // namespace

struct OdbcConnection::Handles {
    SQLHENV env = SQL_NULL_HENV;
    SQLHDBC dbc = SQL_NULL_HDBC;
    bool connected = false;
    std::unordered_map<QString, std::unique_ptr<OdbcStatement>, TextHash> statements;
    // Whether the SQLite under the driver takes a WITH before a row change, and the driver then
    // takes the text for a query (both from 3.8.5 on).
    bool keepsRowChanges = false;
    // last_insert_rowid() as read after the latest statement, when that was a row change whose
    // count was read; no other statement has run since.
    std::optional<qint64> rowId;

    ~Handles()
    {
        // Statement handles go before the connection they belong to.
        statements.clear();
        if (connected)
            SQLDisconnect(dbc);
        if (dbc != SQL_NULL_HDBC)
            SQLFreeHandle(SQL_HANDLE_DBC, dbc);
        if (env != SQL_NULL_HENV)
            SQLFreeHandle(SQL_HANDLE_ENV, env);
    }
};

OdbcConnection::OdbcConnection(QString connectionString, QString databasePath)
    : m_connectionString(std::move(connectionString)),
      m_databasePath(std::move(databasePath))
{
}

OdbcConnection::~OdbcConnection()
{
    close();
}

void OdbcConnection::open()
{
    close();
    installConnectionHook();
    // The driver would happily create an empty database; the start-up reports a missing one.
    if (!QFileInfo(m_databasePath).isFile())
        throw DbError(QStringLiteral("unable to open database file"), sourceName(), kCantOpen,
                      FailureKind::FileNotFound);

    auto h = std::make_unique<Handles>();
    SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &h->env);
    if (!SQL_SUCCEEDED(rc))
        throw DbError(QStringLiteral("ODBC environment could not be allocated"), sourceName(), rc);
    rc = SQLSetEnvAttr(h->env, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    if (!SQL_SUCCEEDED(rc))
        raise(sourceName(), SQL_HANDLE_ENV, h->env, rc);
    rc = SQLAllocHandle(SQL_HANDLE_DBC, h->env, &h->dbc);
    if (!SQL_SUCCEEDED(rc))
        raise(sourceName(), SQL_HANDLE_ENV, h->env, rc);
    // Units of work are savepoints, which SQLite runs itself. In manual-commit mode the driver
    // sends a BEGIN TRANSACTION of its own before the first statement; the outermost savepoint
    // would then nest inside it and its RELEASE would commit nothing. So autocommit stays on.
    rc = SQLSetConnectAttr(h->dbc, SQL_ATTR_AUTOCOMMIT, reinterpret_cast<SQLPOINTER>(SQL_AUTOCOMMIT_ON), 0);
    if (!SQL_SUCCEEDED(rc))
        raise(sourceName(), SQL_HANDLE_DBC, h->dbc, rc);

    QByteArray cs = withoutMissingFileDsn(m_connectionString).toUtf8();
    rc = SQLDriverConnect(h->dbc, nullptr, reinterpret_cast<SQLCHAR*>(cs.data()), SQLSMALLINT(cs.size()), nullptr, 0,
                          nullptr, SQL_DRIVER_NOPROMPT);
    if (!SQL_SUCCEEDED(rc))
        raise(sourceName(), SQL_HANDLE_DBC, h->dbc, rc);
    h->connected = true;
    m_h = h.release();

    try {
        // A wrong key passes the connect; the first read tells.
        query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        for (const char* setting : kConnectionSettings)
            execute(QString::fromLatin1(setting));
        const ResultSet version = query(QStringLiteral("SELECT sqlite_version()"));
        m_h->keepsRowChanges =
            QVersionNumber::fromString(version.rows.value(0).value(0).toString()) >= QVersionNumber(3, 8, 5);
    } catch (const DbError& e) {
        close();
        throw openFailure(e, m_databasePath);
    }
}

void OdbcConnection::close()
{
    delete m_h;
    m_h = nullptr;
}

bool OdbcConnection::isOpen() const
{
    return m_h && m_h->connected;
}

OdbcStatement& OdbcConnection::run(const QString& sql, const Params& params)
{
    if (!isOpen())
        throw DbError(QStringLiteral("Yhteys ei ole auki."), sourceName());
    m_h->rowId.reset();
    auto& kept = m_h->statements;
    auto it = kept.find(sql);
    if (it == kept.end()) {
        auto fresh = std::make_unique<OdbcStatement>(sourceName(), m_h->dbc);
        fresh->countsByChanges = m_h->keepsRowChanges && isRowChange(sql);
        fresh->prepare(fresh->countsByChanges ? keptForm(sql) : sql);
        // Texts that carry their values would fill the cache without end; a full one starts over.
        if (kept.size() >= kKeptStatements)
            kept.clear();
        it = kept.emplace(sql, std::move(fresh)).first;
    }
    try {
        it->second->run(params);
    } catch (...) {
        // The failure's text is in the error already. The handle goes with it: whatever state the
        // driver left it in, the next run of the text starts from a fresh one.
        kept.erase(it);
        throw;
    }
    return *it->second;
}

void OdbcConnection::forget(const QString& sql)
{
    if (m_h)
        m_h->statements.erase(sql);
}

template <class Fetch> auto OdbcConnection::read(const QString& sql, const Params& params, Fetch fetch)
{
    OdbcStatement* st = &run(sql, params);
    decltype((st->*fetch)()) rows;
    try {
        rows = (st->*fetch)();
    } catch (...) {
        // Freeing the handle ends the read it broke off.
        forget(sql);
        throw;
    }
    st->close();
    return rows;
}

ResultSet OdbcConnection::query(const QString& sql, const Params& params)
{
    return read(sql, params, &OdbcStatement::fetchAll);
}

Snapshot OdbcConnection::snapshot(const QString& sql, const Params& params)
{
    return read(sql, params, &OdbcStatement::fetchSnapshot);
}

qint64 OdbcConnection::execute(const QString& sql, const Params& params)
{
    OdbcStatement* st = &run(sql, params);
    const bool byChanges = st->countsByChanges;
    const qint64 n = byChanges ? 0 : st->rowCount();
    st->close();
    // The statement is not used again here: the next run may push it out of the cache.
    if (!byChanges)
        return n;
    qint64 rowId = 0;
    const qint64 changes = integer(changesSql(), &rowId);
    m_h->rowId = rowId;
    return changes;
}

qint64 OdbcConnection::forEachRow(const QString& sql, const Params& params, const RowCallback& onRow,
                                  Progress* progress)
{
    if (!isOpen())
        throw DbError(QStringLiteral("Yhteys ei ole auki."), sourceName());
    // A handle of the read's own, outside the kept ones: onRow may run any statement, the same
    // text included, while this one is fetching. Freeing it at the end closes the read.
    m_h->rowId.reset();
    OdbcStatement st(sourceName(), m_h->dbc);
    st.prepare(sql);
    st.run(params);
    return st.fetchEach(onRow, progress);
}

qint64 OdbcConnection::integer(const QString& sql, qint64* second)
{
    OdbcStatement* st = &run(sql, {});
    qint64 v = 0;
    try {
        v = st->fetchInteger(second);
    } catch (...) {
        forget(sql);
        throw;
    }
    st->close();
    return v;
}

qint64 OdbcConnection::lastInsertId()
{
    if (!isOpen())
        return 0;
    if (m_h->rowId)
        return *m_h->rowId;
    return integer(lastInsertIdSql());
}

QString odbcValue(const QString& value)
{
    // ODBC's quoting: a value in braces is taken whole, ';' and '=' included, and a '}' in it is
    // written twice.
    QString quoted = value;
    quoted.replace(QLatin1Char('}'), QStringLiteral("}}"));
    return QLatin1Char('{') + quoted + QLatin1Char('}');
}

QString odbcConnectionString(const QString& programFolder)
{
    // The driver manager reads quoted values, but the SQLite3 driver reads its own settings
    // unquoted, each up to the next ';', so no folder name may put a ';' where the driver looks:
    // the database goes as a file URI, whose percent-encoding leaves no ';' or brace in it, and a
    // data source file whose path holds a ';' is left out (every value the connect needs stands
    // in the string itself). Timeout is the driver's busy wait; without it the driver waits minutes.
    QStringList parts;
    const QString dsn = programFolder + QStringLiteral("/Versalo.dsn");
    if (!dsn.contains(QLatin1Char(';')))
        parts << QStringLiteral("FILEDSN=") + odbcValue(dsn);
    parts << QStringLiteral("DRIVER={SQLite3}")
          << QStringLiteral("Database=file:") +
            QString::fromLatin1(QUrl::toPercentEncoding(programFolder + QStringLiteral("/Data/Versalo.mdb"), "/"))
          << QStringLiteral("NoCreat=1") << QStringLiteral("UID=sa")
          << QStringLiteral("Timeout=") + QString::number(kBusyWaitMs);
    return parts.join(QLatin1Char(';'));
}

} // namespace db
