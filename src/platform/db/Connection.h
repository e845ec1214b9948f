#pragma once
#include "DbError.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

namespace db {

// How long a statement waits for a lock another connection or process holds before it fails
// with "database is locked". Both backends wait the same.
constexpr int kBusyWaitMs = 3000;

// A fully read result: column names in declared order and every row.
struct ResultSet {
    QStringList columns;
    QVector<QVector<QVariant>> rows;
};

// Parameters are bound positionally to '?' markers. Accepted values: null QVariant (SQL NULL),
// bool (stored -1/0), integers, double, QString (a null QString is bound as "", every text composed (NFC) and
// without a leading byte order mark), QByteArray.
using Params = QVariantList;

// The one database connection of the program. Two backends stand behind it: SQLCipher's C API
// (direct mode) and unixODBC with the SQLite ODBC driver (ODBC mode). Both speak SQLite's SQL.
class Connection {
public:
    virtual ~Connection() = default;

    // Opens the existing database; never creates a missing file. Throws DbError.
    virtual void open() = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    virtual ResultSet query(const QString& sql, const Params& params = {}) = 0;
    // Runs a statement and returns the number of rows it changed.
    virtual qint64 execute(const QString& sql, const Params& params = {}) = 0;
    virtual qint64 lastInsertId() = 0;

    // Names the backend in failure texts ("Mistä johtui: ").
    virtual QString sourceName() const = 0;

    // Nested units of work: the outermost begins a transaction that takes the write lock at once
    // (waiting kBusyWaitMs for it), inner ones are savepoints.
    void beginUnit();
    void commitUnit();
    void rollbackUnit();
    int unitDepth() const { return m_unitDepth; }

    // Closes and opens the connection again, with no unit open.
    void reopen();

private:
    int m_unitDepth = 0;
};

// Runs a change that writes several rows as one unit: it happens whole or not at all.
// Commit explicitly; leaving the scope without commit() rolls the unit back.
class Transaction {
public:
    explicit Transaction(Connection& c) : m_c(c) { m_c.beginUnit(); }
    ~Transaction() {
        if (!m_done) {
            try { m_c.rollbackUnit(); } catch (...) {}
        }
    }
    void commit() { m_c.commitUnit(); m_done = true; }
    // A commit that reports a failure may still have reached the file: the write-ahead log can
    // hold the commit whose sync failed, and the next open takes it in. So after a failed commit
    // of the outermost unit the connection is closed and opened again, which settles the file one
    // way or the other, and tookEffect reads which. True: the change is in the database and this
    // returns normally. False: the failure is thrown, nothing of the change being there. A reopen
    // or read that fails too throws FailureKind::CommitUncertain. Inside another unit this is
    // commit(): the outer unit's commit decides.
    void commit(const std::function<bool(Connection&)>& tookEffect);
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

private:
    Connection& m_c;
    bool m_done = false;
};

// A failure to open a file that is there (a read-only disk, a folder without rights) is no
// missing file: FileNotFound becomes CannotOpen while the file exists.
DbError openFailure(const DbError& e, const QString& databasePath);

// Binds a value the way every backend stores it.
QVariant normalizeParam(const QVariant& v);

} // namespace db
