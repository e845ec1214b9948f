#pragma once
// One statement of the ODBC connection: its parameters bound from run to run, and the fetch that
// gives the same QVariants the direct backend gives.
#include "Connection.h"

#include <sql.h>

#include <vector>

namespace db {

class OdbcStatement {
public:
    OdbcStatement(const QString& sourceName, SQLHDBC dbc);
    ~OdbcStatement();
    OdbcStatement(const OdbcStatement&) = delete;
    OdbcStatement& operator=(const OdbcStatement&) = delete;

    SQLHSTMT handle() const { return m_h; }
    [[noreturn]] void fail(SQLRETURN rc) const;
    void check(SQLRETURN rc) const
    {
        if (!SQL_SUCCEEDED(rc))
            fail(rc);
    }

    void prepare(const QString& sql);

    // Binds and runs. The driver reads the bound buffers at SQLExecute, so they live in the
    // statement from one run to the next, and a value that goes where the last one went is only
    // written into its buffer.
    void run(const Params& params);

    // Ends the run: the driver resets its SQLite statement, which then holds no read open, and
    // keeps it prepared for the next run.
    void close();

    // The first columns of the first row, of a query known to give integers (0 for a Null).
    qint64 fetchInteger(qint64* second = nullptr);

    // Set for a row change sent in its kept form (see keptForm): its count comes from changes().
    bool countsByChanges = false;

    qint64 rowCount() const;

    ResultSet fetchAll();
    // The same rows, kept as a recordset keeps them.
    Snapshot fetchSnapshot();

    // Hands the rows to onRow as they are fetched, until they end, onRow gives false or the
    // progress is stopped; the number of rows handed over.
    qint64 fetchEach(const RowCallback& onRow, Progress* progress);

private:
    struct Column;

    struct Bound {
        qint64 integer = 0;
        double real = 0;
        QByteArray bytes;
        SQLLEN indicator = 0;
        // What the driver was last given for this marker; kind 0 when nothing is bound.
        SQLSMALLINT kind = 0;
        SQLSMALLINT sqlType = 0;
        SQLULEN size = 0;
        SQLLEN length = 0;
        const void* buffer = nullptr;
    };

    // A whole read into rows (a ResultSet's or a Snapshot's, see the .cpp).
    template <class Rows> void fetchInto(Rows& rows);
    template <class Rows> void fetchByPieces(Rows& rows, std::vector<Column>& columns);
    // Every column bound to a buffer and rows fetched in blocks: one driver call fills a block of
    // rows, and each value is converted once, straight from its buffer. False when a value did not
    // fit its buffer; the rows read so far are then of no use.
    template <class Rows> bool fetchBound(Rows& rows, std::vector<Column>& columns);
    void bind(SQLUSMALLINT index, const QVariant& v, Bound& b);
    Column describe(SQLUSMALLINT i);
    template <class Rows> void value(Rows& rows, SQLUSMALLINT i, Column& c, bool firstRow);
    QVariant value(SQLUSMALLINT i, Column& c, bool firstRow);
    static QVariant typed(const char* data, qsizetype length, bool isNull, Column& c, bool firstRow);
    // Long values come in pieces: SQLGetData is called until the whole value is read. The first
    // piece is small, since the driver fills the whole of the buffer it is given (strncpy pads
    // it), and most values are numbers of a few digits; the pieces after it are large.
    QByteArray read(SQLUSMALLINT i, SQLSMALLINT cType, bool& isNull);

    QString m_source;
    SQLHSTMT m_h = SQL_NULL_HSTMT;
    std::vector<Bound> m_bound;
    Params m_lastParams; // for a read that must start over
};

} // namespace db
