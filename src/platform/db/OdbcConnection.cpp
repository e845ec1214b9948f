#include "OdbcConnection.h"
#include "KeyHook.h"

#include <sql.h>
#include <sqlext.h>

#include <QFileInfo>
#include <QUrl>
#include <QRegularExpression>
#include <QVersionNumber>

#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace db {

namespace {

// SQLite's result codes as the SQLite3 ODBC driver passes them on as native errors.
constexpr qint32 kBusy = 5;
constexpr qint32 kLocked = 6;
constexpr qint32 kCantOpen = 14;
constexpr qint32 kNotADb = 26;

struct Diagnostic {
    QString state = QStringLiteral("HY000");
    qint32 native = 0;
    QString message;
};

Diagnostic diagnosticOf(SQLSMALLINT handleType, SQLHANDLE handle, SQLRETURN rc)
{
    Diagnostic d;
    SQLCHAR state[6] = {};
    SQLINTEGER native = 0;
    SQLSMALLINT length = 0;
    std::vector<SQLCHAR> text(SQL_MAX_MESSAGE_LENGTH + 1);
    SQLRETURN r = SQLGetDiagRec(handleType, handle, 1, state, &native, text.data(), SQLSMALLINT(text.size()), &length);
    if (r == SQL_SUCCESS_WITH_INFO && length >= SQLSMALLINT(text.size())) {
        text.resize(size_t(length) + 1);
        r = SQLGetDiagRec(handleType, handle, 1, state, &native, text.data(), SQLSMALLINT(text.size()), &length);
    }
    if (SQL_SUCCEEDED(r)) {
        d.state = QString::fromLatin1(reinterpret_cast<const char*>(state));
        d.native = qint32(native);
        d.message = QString::fromUtf8(reinterpret_cast<const char*>(text.data()));
    } else {
        d.message = QStringLiteral("ODBC call failed (%1)").arg(rc);
    }
    return d;
}

FailureKind kindOf(const Diagnostic& d)
{
    switch (d.native & 0xff) {
    case kCantOpen:
        return FailureKind::FileNotFound;
    case kNotADb:
        return FailureKind::WrongKey;
    case kBusy:
    case kLocked:
        return FailureKind::Busy;
    default:
        break;
    }
    if (d.message.contains(QLatin1String("no such table"), Qt::CaseInsensitive))
        return FailureKind::NoSuchTable;
    return FailureKind::Other;
}

[[noreturn]] void raise(const QString& sourceName, SQLSMALLINT handleType, SQLHANDLE handle, SQLRETURN rc)
{
    const Diagnostic d = diagnosticOf(handleType, handle, rc);
    throw DbError(d.message, QStringLiteral("%1 (%2)").arg(sourceName, d.state), d.native, kindOf(d));
}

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

// How a result column's values become QVariants of the same types the direct backend gives.
enum class ColumnKind {
    Text, // a table column of text affinity: always QString
    Binary, // QByteArray
    Numeric, // integer text → qint64, real text → double, anything else stays QString
    Guessed, // an expression the driver typed as text from its first row (see below)
};

struct Column {
    QString name;
    ColumnKind kind = ColumnKind::Text;
};

bool isTextType(SQLSMALLINT t)
{
    switch (t) {
    case SQL_CHAR:
    case SQL_VARCHAR:
    case SQL_LONGVARCHAR:
    case SQL_WCHAR:
    case SQL_WVARCHAR:
    case SQL_WLONGVARCHAR:
        return true;
    default:
        return false;
    }
}

bool isBinaryType(SQLSMALLINT t)
{
    return t == SQL_BINARY || t == SQL_VARBINARY || t == SQL_LONGVARBINARY;
}

// An integer exactly as SQLite writes one: an optional minus, then digits without a leading zero
// ("0" alone), within 64 bits. "007", "+5" and "-0" are not.
bool sqliteInteger(const char* p, qsizetype n, qint64& out)
{
    const bool negative = n > 0 && p[0] == '-';
    const qsizetype from = negative ? 1 : 0;
    const qsizetype digits = n - from;
    if (digits < 1 || digits > 19 || (p[from] == '0' && (digits > 1 || negative)))
        return false;
    quint64 v = 0;
    for (qsizetype i = from; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return false;
        v = v * 10 + quint64(p[i] - '0');
    }
    // Nineteen digits fit an unsigned 64 bits but may pass a signed one; the limits themselves fit.
    const quint64 limit =
        negative ? quint64(std::numeric_limits<qint64>::max()) + 1 : quint64(std::numeric_limits<qint64>::max());
    if (v > limit)
        return false;
    out = negative ? qint64(0 - v) : qint64(v);
    return true;
}

// The driver keeps every value as SQLite's text rendering and converts on request. Asked for
// SQL_C_SBIGINT it turns text that is no number into NULL, so values are read as text and typed
// here the way SQLite stored them: SQLite writes integers as plain digits and reals always with
// a point or an exponent ("5.0", "1e+300", "Inf").
QVariant typedFromText(const QByteArray& text)
{
    static const QRegularExpression real(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$|^-?Inf$"));
    static const QRegularExpression realMark(QStringLiteral("[.eEI]"));
    // An integer only as SQLite writes one: "007", "+5" or "-0" stay text.
    qint64 asInteger = 0;
    if (sqliteInteger(text.constData(), text.size(), asInteger))
        return QVariant(asInteger);
    const QString s = QString::fromUtf8(text);
    if (real.match(s).hasMatch() && s.contains(realMark)) {
        if (s.endsWith(QLatin1String("Inf")))
            return QVariant(s.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                                           : std::numeric_limits<double>::infinity());
        bool ok = false;
        const double v = s.toDouble(&ok);
        if (ok)
            return QVariant(v);
    }
    return QVariant(s);
}

QString textOf(const char* utf8, qsizetype length)
{
    QString s = QString::fromUtf8(utf8, length);
    if (s.isNull())
        s = QString(QLatin1String(""));
    return s;
}

} // namespace

class OdbcStatement {
public:
    OdbcStatement(const QString& sourceName, SQLHDBC dbc) : m_source(sourceName)
    {
        const SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, dbc, &m_h);
        if (!SQL_SUCCEEDED(rc))
            raise(m_source, SQL_HANDLE_DBC, dbc, rc);
    }
    ~OdbcStatement()
    {
        if (m_h != SQL_NULL_HSTMT)
            SQLFreeHandle(SQL_HANDLE_STMT, m_h);
    }
    OdbcStatement(const OdbcStatement&) = delete;
    OdbcStatement& operator=(const OdbcStatement&) = delete;

    SQLHSTMT handle() const { return m_h; }
    [[noreturn]] void fail(SQLRETURN rc) const { raise(m_source, SQL_HANDLE_STMT, m_h, rc); }
    void check(SQLRETURN rc) const
    {
        if (!SQL_SUCCEEDED(rc))
            fail(rc);
    }

    void prepare(const QString& sql)
    {
        QByteArray text = sql.toUtf8();
        check(SQLPrepare(m_h, reinterpret_cast<SQLCHAR*>(text.data()), SQLINTEGER(text.size())));
    }

    // Binds and runs. The driver reads the bound buffers at SQLExecute, so they live in the
    // statement from one run to the next, and a value that goes where the last one went is only
    // written into its buffer.
    void run(const Params& params)
    {
        if (&params != &m_lastParams)
            m_lastParams = params;
        if (m_bound.size() != size_t(params.size())) {
            if (!m_bound.empty())
                check(SQLFreeStmt(m_h, SQL_RESET_PARAMS));
            // Sized before the first bind: no buffer moves once the driver holds its address.
            m_bound.clear();
            m_bound.resize(size_t(params.size()));
        }
        for (int i = 0; i < params.size(); ++i)
            bind(SQLUSMALLINT(i + 1), normalizeParam(params[i]), m_bound[size_t(i)]);
        const SQLRETURN rc = SQLExecute(m_h);
        // An UPDATE or DELETE that meets no row reports SQL_NO_DATA: no failure, nothing changed.
        if (rc != SQL_NO_DATA)
            check(rc);
    }

    // Ends the run: the driver resets its SQLite statement, which then holds no read open, and
    // keeps it prepared for the next run.
    void close() { SQLFreeStmt(m_h, SQL_CLOSE); }

    // The first columns of the first row, of a query known to give integers (0 for a Null).
    qint64 fetchInteger(qint64* second = nullptr)
    {
        const SQLRETURN rc = SQLFetch(m_h);
        if (rc == SQL_NO_DATA)
            return 0;
        check(rc);
        const auto column = [this](SQLUSMALLINT i) {
            SQLBIGINT v = 0;
            SQLLEN indicator = 0;
            check(SQLGetData(m_h, i, SQL_C_SBIGINT, &v, sizeof v, &indicator));
            return indicator == SQL_NULL_DATA ? qint64(0) : qint64(v);
        };
        const qint64 first = column(1);
        if (second)
            *second = column(2);
        return first;
    }

    // Set for a row change sent in its kept form (see keptForm): its count comes from changes().
    bool countsByChanges = false;

    qint64 rowCount() const
    {
        SQLLEN n = 0;
        if (!SQL_SUCCEEDED(SQLRowCount(m_h, &n)) || n < 0)
            return 0;
        return qint64(n);
    }

    ResultSet fetchAll()
    {
        ResultSet rs;
        SQLSMALLINT n = 0;
        check(SQLNumResultCols(m_h, &n));
        if (n <= 0)
            return rs;
        std::vector<Column> columns(static_cast<size_t>(n));
        for (SQLUSMALLINT i = 1; i <= SQLUSMALLINT(n); ++i) {
            columns[i - 1] = describe(i);
            rs.columns << columns[i - 1].name;
        }
        bool binary = false;
        for (const Column& c : columns)
            binary = binary || c.kind == ColumnKind::Binary;
        if (!binary) {
            const std::vector<Column> described = columns;
            if (fetchBound(rs, columns))
                return rs;
            // A value longer than its buffer: the read starts over, value by value.
            rs.rows.clear();
            columns = described;
            close();
            run(m_lastParams);
        }
        fetchByPieces(rs, columns);
        return rs;
    }

private:
    void fetchByPieces(ResultSet& rs, std::vector<Column>& columns)
    {
        const SQLSMALLINT n = SQLSMALLINT(columns.size());
        for (;;) {
            const SQLRETURN rc = SQLFetch(m_h);
            if (rc == SQL_NO_DATA)
                break;
            check(rc);
            QVector<QVariant> row(n);
            for (SQLUSMALLINT i = 1; i <= SQLUSMALLINT(n); ++i)
                row[i - 1] = value(i, columns[i - 1], rs.rows.isEmpty());
            rs.rows.push_back(std::move(row));
        }
    }

public:
    // Hands the rows to onRow as they are fetched, until they end, onRow gives false or the
    // progress is stopped; the number of rows handed over.
    qint64 fetchEach(const RowCallback& onRow, Progress* progress)
    {
        SQLSMALLINT n = 0;
        check(SQLNumResultCols(m_h, &n));
        if (n <= 0)
            return 0;
        std::vector<Column> columns(static_cast<size_t>(n));
        QStringList names;
        for (SQLUSMALLINT i = 1; i <= SQLUSMALLINT(n); ++i) {
            columns[i - 1] = describe(i);
            names << columns[i - 1].name;
        }
        QVector<QVariant> values(n);
        bool binary = false;
        for (const Column& c : columns)
            binary = binary || c.kind == ColumnKind::Binary;
        // Every column but binary ones is bound, so one driver call brings a row. A value longer
        // than its buffer is read again whole with SQLGetData, which the driver allows on a bound
        // column of a cursor that fetches one row at a time. Binary values are read in pieces.
        std::vector<BoundColumn> bound(binary ? 0 : columns.size());
        for (size_t i = 0; i < bound.size(); ++i) {
            BoundColumn& b = bound[i];
            b.width = columns[i].kind == ColumnKind::Text ? 256 : 40;
            b.data.resize(size_t(b.width));
            const SQLRETURN rc = SQLBindCol(m_h, SQLUSMALLINT(i + 1), SQL_C_CHAR, b.data.data(), b.width, &b.indicator);
            if (!SQL_SUCCEEDED(rc)) {
                SQLFreeStmt(m_h, SQL_UNBIND);
                fail(rc);
            }
        }
        struct Unbind {
            SQLHSTMT h;
            bool any;
            ~Unbind()
            {
                if (any)
                    SQLFreeStmt(h, SQL_UNBIND);
            }
        } unbind{m_h, !bound.empty()};
        qint64 handed = 0;
        for (;;) {
            if (progress && !progress->going())
                break;
            const SQLRETURN rc = SQLFetch(m_h);
            if (rc == SQL_NO_DATA)
                break;
            check(rc);
            for (SQLUSMALLINT i = 1; i <= SQLUSMALLINT(n); ++i) {
                Column& c = columns[i - 1];
                if (bound.empty()) {
                    values[i - 1] = value(i, c, handed == 0);
                    continue;
                }
                const BoundColumn& b = bound[i - 1];
                const SQLLEN length = b.indicator;
                if (length == SQL_NULL_DATA)
                    values[i - 1] = typed(nullptr, 0, true, c, handed == 0);
                else if (length == SQL_NO_TOTAL || length < 0 || length >= b.width)
                    values[i - 1] = value(i, c, handed == 0);
                else
                    values[i - 1] = typed(b.data.data(), length, false, c, handed == 0);
            }
            ++handed;
            const bool more = onRow(Row(names, values, m_source));
            if (progress)
                progress->step();
            if (!more)
                break;
        }
        return handed;
    }

private:
    // Every column bound to a buffer and rows fetched in blocks: one driver call fills a block of
    // rows, and each value is converted once, straight from its buffer. False when a value did not
    // fit its buffer; the rows read so far are then of no use.
    bool fetchBound(ResultSet& rs, std::vector<Column>& columns)
    {
        constexpr SQLULEN kBlock = 64;
        struct Buffer {
            SQLLEN width = 0;
            std::vector<char> data;
            std::vector<SQLLEN> indicator;
        };
        std::vector<Buffer> buffers(columns.size());
        SQLULEN fetched = 0;
        // The statement is kept for the next run of its text, which reads it row by row.
        const auto unbind = [this] {
            SQLFreeStmt(m_h, SQL_UNBIND);
            SQLSetStmtAttr(m_h, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(SQLULEN(1)), 0);
            SQLSetStmtAttr(m_h, SQL_ATTR_ROWS_FETCHED_PTR, nullptr, 0);
        };
        SQLULEN block = kBlock;
        check(
            SQLSetStmtAttr(m_h, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_BIND_BY_COLUMN)), 0));
        if (!SQL_SUCCEEDED(SQLSetStmtAttr(m_h, SQL_ATTR_ROW_ARRAY_SIZE, reinterpret_cast<SQLPOINTER>(block), 0)))
            block = 1;
        try {
            check(SQLSetStmtAttr(m_h, SQL_ATTR_ROWS_FETCHED_PTR, &fetched, 0));
            for (size_t i = 0; i < columns.size(); ++i) {
                // Numbers as SQLite writes them take at most 24 characters; text gets more room.
                Buffer& b = buffers[i];
                b.width = columns[i].kind == ColumnKind::Text ? 256 : 40;
                b.data.resize(size_t(b.width) * block);
                b.indicator.resize(block);
                check(SQLBindCol(m_h, SQLUSMALLINT(i + 1), SQL_C_CHAR, b.data.data(), b.width, b.indicator.data()));
            }
            for (;;) {
                fetched = 0;
                const SQLRETURN rc = SQLFetch(m_h);
                if (rc == SQL_NO_DATA)
                    break;
                check(rc);
                for (SQLULEN r = 0; r < fetched; ++r) {
                    QVector<QVariant> row(qsizetype(columns.size()));
                    for (size_t i = 0; i < columns.size(); ++i) {
                        const Buffer& b = buffers[i];
                        const SQLLEN length = b.indicator[r];
                        const bool isNull = length == SQL_NULL_DATA;
                        if (!isNull && (length == SQL_NO_TOTAL || length < 0 || length >= b.width)) {
                            unbind();
                            return false;
                        }
                        row[qsizetype(i)] = typed(b.data.data() + r * SQLULEN(b.width), isNull ? 0 : length, isNull,
                                                  columns[i], rs.rows.isEmpty());
                    }
                    rs.rows.push_back(std::move(row));
                }
            }
        } catch (...) {
            unbind();
            throw;
        }
        unbind();
        return true;
    }

    struct BoundColumn {
        SQLLEN width = 0;
        std::vector<char> data;
        SQLLEN indicator = 0;
    };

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

    // Text and bytes are copied into the marker's own buffer, which keeps its place while it is
    // large enough.
    static void copyInto(QByteArray& buffer, const QByteArray& value)
    {
        buffer.resize(value.size());
        if (!value.isEmpty())
            std::memcpy(buffer.data(), value.constData(), size_t(value.size()));
    }

    void bind(SQLUSMALLINT index, const QVariant& v, Bound& b)
    {
        // The buffer may be one of the previous run's: nothing of its value carries over.
        b.indicator = 0;
        SQLSMALLINT kind = SQL_C_CHAR;
        SQLSMALLINT sqlType = SQL_VARCHAR;
        SQLULEN size = 0;
        SQLLEN length = 0;
        SQLPOINTER buffer = nullptr;
        if (!v.isValid()) {
            b.indicator = SQL_NULL_DATA;
            size = 1;
            buffer = b.bytes.data();
        } else if (v.typeId() == QMetaType::LongLong) {
            b.integer = v.toLongLong();
            kind = SQL_C_SBIGINT;
            sqlType = SQL_BIGINT;
            buffer = &b.integer;
        } else if (v.typeId() == QMetaType::Double) {
            b.real = v.toDouble();
            kind = SQL_C_DOUBLE;
            sqlType = SQL_DOUBLE;
            buffer = &b.real;
        } else {
            const bool binary = v.typeId() == QMetaType::QByteArray;
            copyInto(b.bytes, binary ? v.toByteArray() : v.toString().toUtf8());
            b.indicator = SQLLEN(b.bytes.size());
            if (binary) {
                kind = SQL_C_BINARY;
                sqlType = SQL_LONGVARBINARY;
            }
            size = SQLULEN(qMax<qsizetype>(1, b.bytes.size()));
            length = b.indicator;
            buffer = b.bytes.data();
        }
        // The driver takes the value and its length from the buffers at SQLExecute; only a change
        // of kind, place or declared size needs a new bind.
        if (b.kind == kind && b.sqlType == sqlType && b.size == size && b.length == length && b.buffer == buffer)
            return;
        b.kind = 0;
        check(SQLBindParameter(m_h, index, SQL_PARAM_INPUT, kind, sqlType, size, 0, buffer, length, &b.indicator));
        b.kind = kind;
        b.sqlType = sqlType;
        b.size = size;
        b.length = length;
        b.buffer = buffer;
    }

    Column describe(SQLUSMALLINT i)
    {
        std::vector<SQLCHAR> name(256);
        SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        check(SQLDescribeCol(m_h, i, name.data(), SQLSMALLINT(name.size()), &nameLength, &type, &size, &digits,
                             &nullable));
        if (nameLength >= SQLSMALLINT(name.size())) {
            name.resize(size_t(nameLength) + 1);
            check(SQLDescribeCol(m_h, i, name.data(), SQLSMALLINT(name.size()), &nameLength, &type, &size, &digits,
                                 &nullable));
        }
        SQLCHAR table[256] = {};
        SQLSMALLINT tableLength = 0;
        if (!SQL_SUCCEEDED(SQLColAttribute(m_h, i, SQL_DESC_TABLE_NAME, table, sizeof table, &tableLength, nullptr)))
            table[0] = 0;
        const bool expression = table[0] == 0;

        Column c;
        c.name = QString::fromUtf8(reinterpret_cast<const char*>(name.data()));
        if (isBinaryType(type))
            c.kind = ColumnKind::Binary;
        else if (isTextType(type))
            c.kind = expression ? ColumnKind::Guessed : ColumnKind::Text;
        else
            // Integers, reals, and whatever else a declared type names (dates included): SQLite
            // stores what fits the affinity as a number and the rest as text.
            c.kind = ColumnKind::Numeric;
        return c;
    }

    QVariant value(SQLUSMALLINT i, Column& c, bool firstRow)
    {
        bool isNull = false;
        const bool binary = c.kind == ColumnKind::Binary;
        const QByteArray data = read(i, binary ? SQL_C_BINARY : SQL_C_CHAR, isNull);
        if (binary && !isNull)
            return QVariant(data);
        return typed(data.constData(), data.size(), isNull, c, firstRow);
    }

    QVariant typed(const char* data, qsizetype length, bool isNull, Column& c, bool firstRow)
    {
        if (c.kind == ColumnKind::Guessed && firstRow && !isNull)
            // An expression has no declared type; the driver names the type of its first row's
            // value. Text there means a text column. A NULL there says nothing, and the column's
            // numbers are then told from their text.
            c.kind = ColumnKind::Text;
        if (isNull)
            return {};
        qint64 integer = 0;
        switch (c.kind) {
        case ColumnKind::Binary:
            return QVariant(QByteArray(data, length));
        case ColumnKind::Text:
            return QVariant(textOf(data, length));
        case ColumnKind::Numeric:
        case ColumnKind::Guessed:
            if (sqliteInteger(data, length, integer))
                return QVariant(integer);
            return typedFromText(QByteArray(data, length));
        }
        return {};
    }

    // Long values come in pieces: SQLGetData is called until the whole value is read. The first
    // piece is small, since the driver fills the whole of the buffer it is given (strncpy pads
    // it), and most values are numbers of a few digits; the pieces after it are large.
    QByteArray read(SQLUSMALLINT i, SQLSMALLINT cType, bool& isNull)
    {
        QByteArray out;
        char buffer[4096];
        const SQLLEN terminator = cType == SQL_C_CHAR ? 1 : 0;
        SQLLEN size = 48;
        for (;;) {
            const SQLLEN room = size - terminator;
            SQLLEN indicator = 0;
            const SQLRETURN rc = SQLGetData(m_h, i, cType, buffer, size, &indicator);
            if (rc == SQL_NO_DATA)
                break;
            check(rc);
            if (indicator == SQL_NULL_DATA) {
                isNull = true;
                return {};
            }
            const bool truncated = rc == SQL_SUCCESS_WITH_INFO && (indicator == SQL_NO_TOTAL || indicator > room);
            out.append(buffer, truncated ? room : indicator);
            if (!truncated)
                break;
            size = SQLLEN(sizeof buffer);
        }
        return out;
    }

    QString m_source;
    SQLHSTMT m_h = SQL_NULL_HSTMT;
    std::vector<Bound> m_bound;
    Params m_lastParams; // for a read that must start over
};

namespace {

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

ResultSet OdbcConnection::query(const QString& sql, const Params& params)
{
    OdbcStatement* st = &run(sql, params);
    ResultSet rs;
    try {
        rs = st->fetchAll();
    } catch (...) {
        // Freeing the handle ends the read it broke off.
        forget(sql);
        throw;
    }
    st->close();
    return rs;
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
