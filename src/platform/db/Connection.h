#pragma once
#include "DbError.h"
#include "Field.h"
#include "Snapshot.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>
#include <optional>

namespace db {

// How long a statement waits for a lock another connection or process holds before it fails
// with "database is locked". Both backends wait the same.
constexpr int kBusyWaitMs = 3000;

// The settings every connection runs right after it opens, in both backends. The full sync keeps
// a stored match through a power cut. The page cache may grow to 64 MiB (a negative size is in
// KiB): the file's pages are 1 KiB, and a deletion of a whole league changes the table and its
// three match indexes all over; with SQLite's default 2 MiB those pages spill, are encrypted,
// written, read back and decrypted again many times over before the commit.
// Freed pages are not overwritten with zeros (the library as packaged does that by default): every
// page of the file is encrypted with the installation's key, so what a deletion leaves on a free
// page is as closed as the live data, and zeroing it doubled the cost of deleting a league, each
// freed page encrypted and written once more.
inline constexpr const char* kConnectionSettings[] = {"PRAGMA synchronous = FULL", "PRAGMA cache_size = -65536",
                                                      "PRAGMA secure_delete = OFF"};

// A fully read result: column names in declared order and every row.
struct ResultSet {
    QStringList columns;
    QVector<QVector<QVariant>> rows;
};

// Parameters are bound positionally to '?' markers. Accepted values: null QVariant (SQL NULL),
// bool (stored -1/0), integers, double, QString (a null QString is bound as "", every text composed (NFC) and
// without a leading byte order mark), QByteArray.
using Params = QVariantList;

// A query as a value: its text and its bound parameters. This is what one window hands another
// (the list a report is made of, the matches a window shows), so user text never has to be
// written into the text to travel.
struct Query {
    QString sql;
    Params params;
    bool operator==(const Query&) const = default;
};

// One row of a streamed read, with typed reads by position (declared order) or by name (any
// letter case) that fail on Null or overflow as a recordset's fields do. It is valid only inside
// the callback that receives it.
class Row {
public:
    Row(const QStringList& columns, const QVector<QVariant>& values, const QString& source)
        : m_columns(columns),
          m_values(values),
          m_source(source)
    {
    }
    int size() const { return int(m_values.size()); }
    const QStringList& columns() const { return m_columns; }
    const QVariant& value(int i) const;
    Field field(int i) const;
    Field field(const QString& name) const;
    Field operator[](int i) const { return field(i); }
    Field operator[](const QString& name) const { return field(name); }

private:
    const QStringList& m_columns;
    const QVector<QVariant>& m_values;
    const QString& m_source;
};

// The progress and the stop of a long read. The reader starts it with the number of rows it
// expects and steps it once per row; whoever shows the read listens to it, and a stop (cancel())
// ends the read at its next step. Listeners run after every change, in the order they were added.
class Progress {
public:
    using Listener = std::function<void(const Progress&)>;

    void start(qint64 total);
    // One more row done; false once the read is to stop.
    bool step();
    void cancel();
    // Back to rest after a read: nothing done, nothing left, free to go.
    void reset();

    bool going() const { return m_going; }
    qint64 total() const { return m_total; }
    qint64 done() const { return m_done; }
    qint64 remaining() const { return m_total - m_done; }

    int listen(Listener l);
    void unlisten(int key);

private:
    void changed();

    bool m_going = true;
    qint64 m_total = 0;
    qint64 m_done = 0;
    int m_nextKey = 0;
    QVector<QPair<int, Listener>> m_listeners;
};

// Receives the rows of a streamed read one at a time; false stops the read.
using RowCallback = std::function<bool(const Row&)>;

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
    // The same read, kept as a recordset keeps it.
    virtual Snapshot snapshot(const QString& sql, const Params& params = {}) = 0;
    // Runs a statement and returns the number of rows it changed.
    virtual qint64 execute(const QString& sql, const Params& params = {}) = 0;
    virtual qint64 lastInsertId() = 0;

    // The reader for large reads: hands the rows to onRow as they come, without holding the
    // result, until the rows end or onRow gives false. With a progress, every row steps it and a
    // stop ends the read before the next row. The read has a statement of its own, so onRow may
    // run other statements on the connection. Returns the number of rows handed over.
    virtual qint64 forEachRow(const QString& sql, const Params& params, const RowCallback& onRow,
                              Progress* progress = nullptr) = 0;

    ResultSet query(const Query& q) { return query(q.sql, q.params); }
    qint64 execute(const Query& q) { return execute(q.sql, q.params); }
    qint64 forEachRow(const Query& q, const RowCallback& onRow, Progress* progress = nullptr)
    {
        return forEachRow(q.sql, q.params, onRow, progress);
    }
    // The first column of the first row. A query that gives no row is a failure, never 0.
    Field scalar(const QString& sql, const Params& params = {});
    Field scalar(const Query& q) { return scalar(q.sql, q.params); }
    // The same, for a look-up where no row is an answer: nothing then.
    std::optional<Field> scalarIfAny(const QString& sql, const Params& params = {});
    std::optional<Field> scalarIfAny(const Query& q) { return scalarIfAny(q.sql, q.params); }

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
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_c.rollbackUnit();
            } catch (...) {
            }
        }
    }
    void commit()
    {
        m_c.commitUnit();
        m_done = true;
    }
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
