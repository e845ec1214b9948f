/*
 * Runs SQL against an SQLCipher database file through the SQLite C API and turns its results into
 * the program's ResultSet, Snapshot and row callbacks. open() refuses to create a missing file,
 * proves the key with a first read and then applies the connection settings. query, snapshot and
 * execute share prepare(), which keeps compiled statements by their text and resets and rebinds a
 * kept one; each of them leaves its statement reset after the last step. forEachRow prepares a
 * statement of its own instead. Failures go through fail(), which throws a DbError whose kind
 * comes from SQLite's result code and message.
 */
#include "SqlCipherConnection.h"
#include "KeyHook.h"

// Defined before sqlite3.h so that the header declares SQLCipher's key functions.
#define SQLITE_HAS_CODEC 1
#include <sqlite3.h>

#include <QFileInfo>

#include <memory>

namespace db {

namespace {

FailureKind kindOf(int rc, const QString& message)
{
    // Only the primary code counts: the low byte drops an extended code's detail, so
    // SQLITE_BUSY_SNAPSHOT (517) is read as SQLITE_BUSY (5).
    switch (rc & 0xff) {
    case SQLITE_CANTOPEN:
        return FailureKind::FileNotFound;
    case SQLITE_NOTADB:
        return FailureKind::WrongKey;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return FailureKind::Busy;
    case SQLITE_ERROR:
        // A missing table comes only as the generic SQLITE_ERROR, so its message tells it apart.
        if (message.startsWith(QLatin1String("no such table")))
            return FailureKind::NoSuchTable;
        return FailureKind::Other;
    default:
        return FailureKind::Other;
    }
}

QVariant columnValue(sqlite3_stmt* st, int i)
{
    // Each storage class maps to one QVariant type: qint64, double, QString or QByteArray;
    // SQLITE_NULL falls to the default and gives an invalid QVariant.
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT: {
        // The text pointer is taken before the byte count, so the count is that of the UTF-8 form
        // just produced.
        const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        return QVariant(QString::fromUtf8(t, sqlite3_column_bytes(st, i)));
    }
    case SQLITE_BLOB: {
        const auto* b = static_cast<const char*>(sqlite3_column_blob(st, i));
        return QVariant(QByteArray(b, sqlite3_column_bytes(st, i)));
    }
    default:
        return QVariant();
    }
}

// Binds the values to the statement's markers in order; the first failing code, or SQLITE_OK.
int bindAll(sqlite3_stmt* st, const Params& params)
{
    int rc = SQLITE_OK;
    for (int i = 0; i < params.size(); ++i) {
        // The checks below go by the normalized value, not the one given.
        const QVariant v = normalizeParam(params[i]);
        // SQLite numbers markers from 1, so params[0] binds to the first marker.
        const int idx = i + 1;
        if (!v.isValid())
            rc = sqlite3_bind_null(st, idx);
        else if (v.typeId() == QMetaType::LongLong)
            rc = sqlite3_bind_int64(st, idx, v.toLongLong());
        else if (v.typeId() == QMetaType::Double)
            rc = sqlite3_bind_double(st, idx, v.toDouble());
        else if (v.typeId() == QMetaType::QByteArray) {
            const QByteArray b = v.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since b and s end with their branch.
            rc = sqlite3_bind_blob(st, idx, b.constData(), b.size(), SQLITE_TRANSIENT);
        } else {
            // Any type not matched above is bound as the UTF-8 text of its toString().
            const QByteArray s = v.toString().toUtf8();
            rc = sqlite3_bind_text(st, idx, s.constData(), s.size(), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK)
            return rc;
    }
    return rc;
}

} // namespace

SqlCipherConnection::SqlCipherConnection(QString databasePath) : m_path(std::move(databasePath)) { }

SqlCipherConnection::~SqlCipherConnection()
{
    close();
}

void SqlCipherConnection::fail(int rc, const QString& context) const
{
    // With a handle open its own message is the more specific one; without one, or when it is
    // empty, SQLite's generic text for the code stands in.
    QString msg = m_db ? QString::fromUtf8(sqlite3_errmsg(m_db)) : QString::fromUtf8(sqlite3_errstr(rc));
    if (msg.isEmpty())
        msg = QString::fromUtf8(sqlite3_errstr(rc));
    Q_UNUSED(context);
    throw DbError(msg, sourceName(), rc, kindOf(rc, msg));
}

void SqlCipherConnection::open()
{
    // Opening again first finalizes the kept statements and closes any earlier handle.
    close();
    installConnectionHook();
    // A missing file is never created: the start-up reports it instead.
    if (!QFileInfo(m_path).isFile())
        throw DbError(QStringLiteral("unable to open database file"), sourceName(), SQLITE_CANTOPEN,
                      FailureKind::FileNotFound);
    sqlite3* db = nullptr;
    const QByteArray path = m_path.toUtf8();
    // Without SQLITE_OPEN_CREATE, a file removed since the check above makes the open fail instead
    // of being made anew and empty.
    const int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails; its message is taken before
        // the handle is closed.
        const QString msg = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        if (db)
            sqlite3_close(db);
        throw openFailure(DbError(msg, sourceName(), rc, kindOf(rc, msg)), m_path);
    }
    m_db = db;
    // A step then waits up to kBusyWaitMs for another connection's lock before it reports
    // SQLITE_BUSY.
    sqlite3_busy_timeout(m_db, kBusyWaitMs);
    try {
        // SQLCipher accepts any key at open; the first read tells whether it was the right one.
        query(QStringLiteral("SELECT count(*) FROM sqlite_master"));
        for (const char* setting : kConnectionSettings)
            execute(QString::fromLatin1(setting));
    } catch (const DbError& e) {
        // m_db is cleared so that isOpen() reports false, and the caller gets the failure through
        // openFailure.
        sqlite3_close(m_db);
        m_db = nullptr;
        throw openFailure(e, m_path);
    }
}

void SqlCipherConnection::failAfterReset(void* statement, int rc) const
{
    // The failure's text is taken before the reset, which a kept statement needs before its
    // next use.
    try {
        fail(rc);
    } catch (...) {
        // The reset runs whatever fail threw, and the same exception goes on unchanged.
        sqlite3_reset(static_cast<sqlite3_stmt*>(statement));
        throw;
    }
}

void SqlCipherConnection::finalizeStatements()
{
    for (sqlite3_stmt* st : std::as_const(m_statements))
        sqlite3_finalize(st);
    // Emptied so that prepare never finds a finalized pointer again.
    m_statements.clear();
}

void SqlCipherConnection::close()
{
    finalizeStatements();
    if (m_db) {
        // close_v2 lets the handle go once any statement still held elsewhere is finalized.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

void* SqlCipherConnection::prepare(const QString& sql, const Params& params)
{
    if (!m_db)
        throw DbError(QStringLiteral("Yhteys ei ole auki."), sourceName());
    // A miss gives a null pointer, which sends the text to be prepared.
    sqlite3_stmt* st = m_statements.value(sql);
    if (st) {
        // A kept statement may still hold the position and bindings of its last run; both are
        // cleared before the new values bind.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
    } else {
        const QByteArray text = sql.toUtf8();
        const int rc = sqlite3_prepare_v2(m_db, text.constData(), text.size(), &st, nullptr);
        if (rc != SQLITE_OK) {
            // After a failure st may be null, and finalizing null does nothing.
            sqlite3_finalize(st);
            fail(rc);
        }
        // Texts that carry their values would fill the cache without end; a full one starts over.
        if (m_statements.size() >= 64)
            finalizeStatements();
        m_statements.insert(sql, st);
    }
    const int rc = bindAll(st, params);
    // The statement is already in the cache, so it is reset before the throw and is ready for its
    // next use.
    if (rc != SQLITE_OK)
        failAfterReset(st, rc);
    return st;
}

// Column i's value into `out`, in place when `out` already holds a value of that kind: a streamed
// read hands every row on in the same buffer, and its columns keep their kinds from row to row.
// One call reaches the value; the connection is only ever used by one thread at a time.
void setColumnValue(QVariant& out, sqlite3_stmt* st, int i)
{
    sqlite3_value* v = sqlite3_column_value(st, i);
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER:
        out.setValue(qint64(sqlite3_value_int64(v)));
        return;
    case SQLITE_FLOAT:
        out.setValue(sqlite3_value_double(v));
        return;
    case SQLITE_TEXT: {
        const auto* t = reinterpret_cast<const char*>(sqlite3_value_text(v));
        out.setValue(QString::fromUtf8(t, sqlite3_value_bytes(v)));
        return;
    }
    case SQLITE_BLOB: {
        const auto* b = static_cast<const char*>(sqlite3_value_blob(v));
        out.setValue(QByteArray(b, sqlite3_value_bytes(v)));
        return;
    }
    default:
        // An SQL NULL leaves an invalid QVariant, as columnValue gives.
        out = QVariant();
    }
}

ResultSet SqlCipherConnection::query(const QString& sql, const Params& params)
{
    auto* st = static_cast<sqlite3_stmt*>(prepare(sql, params));
    ResultSet rs;
    // The names are known once the statement is prepared, before the first step.
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i)
        rs.columns << QString::fromUtf8(sqlite3_column_name(st, i));
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            QVector<QVariant> row(n);
            for (int i = 0; i < n; ++i)
                row[i] = columnValue(st, i);
            rs.rows.push_back(std::move(row));
        } else if (rc == SQLITE_DONE) {
            break;
        } else {
            // The kept statement is reset before the exception leaves; the rows read so far go
            // with rs.
            failAfterReset(st, rc);
        }
    }
    // Resetting after SQLITE_DONE ends the statement's read, so a kept statement holds no lock
    // between calls.
    sqlite3_reset(st);
    return rs;
}

Snapshot SqlCipherConnection::snapshot(const QString& sql, const Params& params)
{
    auto* st = static_cast<sqlite3_stmt*>(prepare(sql, params));
    const int n = sqlite3_column_count(st);
    QStringList columns;
    for (int i = 0; i < n; ++i)
        columns << QString::fromUtf8(sqlite3_column_name(st, i));
    Snapshot s(std::move(columns));
    for (;;) {
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            // The values as columnValue gives them, the text kept as SQLite gives it.
            for (int i = 0; i < n; ++i) {
                // Texts skip QString and go to the pool as raw UTF-8. Blobs, the only storage
                // class left, go through columnValue into the snapshot's side list as a
                // QByteArray.
                switch (sqlite3_column_type(st, i)) {
                case SQLITE_INTEGER:
                    s.addInteger(sqlite3_column_int64(st, i));
                    break;
                case SQLITE_FLOAT:
                    s.addReal(sqlite3_column_double(st, i));
                    break;
                case SQLITE_TEXT:
                    s.addText(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
                    break;
                case SQLITE_NULL:
                    s.addNull();
                    break;
                default:
                    s.add(columnValue(st, i));
                    break;
                }
            }
        } else if (rc == SQLITE_DONE) {
            break;
        } else {
            failAfterReset(st, rc);
        }
    }
    sqlite3_reset(st);
    return s;
}

qint64 SqlCipherConnection::execute(const QString& sql, const Params& params)
{
    auto* st = static_cast<sqlite3_stmt*>(prepare(sql, params));
    int rc;
    // Steps to the end: the rows of a statement that returns them are read and discarded, so its
    // whole effect takes place.
    do {
        rc = sqlite3_step(st);
    } while (rc == SQLITE_ROW);
    if (rc != SQLITE_DONE)
        failAfterReset(st, rc);
    sqlite3_reset(st);
    // For a statement that changes no rows, this is still the count from the connection's latest
    // INSERT, UPDATE or DELETE, not zero.
    return sqlite3_changes(m_db);
}

qint64 SqlCipherConnection::forEachRow(const QString& sql, const Params& params, const RowCallback& onRow,
                                       Progress* progress)
{
    if (!m_db)
        throw DbError(QStringLiteral("Yhteys ei ole auki."), sourceName());
    // A statement of the read's own, outside the kept ones: onRow may run any statement, the
    // same text included, while this one is stepping.
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    const int prc = sqlite3_prepare_v2(m_db, text.constData(), text.size(), &st, nullptr);
    if (prc != SQLITE_OK) {
        sqlite3_finalize(st);
        fail(prc);
    }
    // From here the statement is finalized however the function leaves, a throw or an early stop
    // included, so no reset is needed on failure.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(st, sqlite3_finalize);
    if (const int brc = bindAll(st, params); brc != SQLITE_OK)
        fail(brc);
    const int n = sqlite3_column_count(st);
    QStringList columns;
    for (int i = 0; i < n; ++i)
        columns << QString::fromUtf8(sqlite3_column_name(st, i));
    const QString source = sourceName();
    // One buffer of n values is refilled for every row instead of a new vector for each.
    QVector<QVariant> values(n);
    qint64 handed = 0;
    for (;;) {
        // Progress is asked before each step, so a stop ends the read before another row is
        // fetched.
        if (progress && !progress->going())
            break;
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW)
            fail(rc);
        for (int i = 0; i < n; ++i)
            setColumnValue(values[i], st, i);
        // Counts every row given to onRow, the one on which it asks to stop included: a false on
        // the third row returns 3.
        ++handed;
        const bool more = onRow(Row(columns, values, source));
        if (progress)
            progress->step();
        if (!more)
            break;
    }
    return handed;
}

qint64 SqlCipherConnection::lastInsertId()
{
    // The rowid of the connection's last successful INSERT, or 0 when no connection is open.
    return m_db ? sqlite3_last_insert_rowid(m_db) : 0;
}

} // namespace db
