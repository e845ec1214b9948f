#include "OdbcStatement.h"
#include "OdbcError.h"

#include <sqlext.h>

#include <QRegularExpression>

#include <cstring>
#include <limits>
#include <utility>

namespace db {

namespace {

// How a result column's values become QVariants of the same types the direct backend gives.
enum class ColumnKind {
    Text, // a table column of text affinity: always QString
    Binary, // QByteArray
    Numeric, // integer text → qint64, real text → double, anything else stays QString
    Guessed, // an expression the driver typed as text from its first row (see below)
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
// here the way SQLite stored them: SQLite writes integers as plain digits (see sqliteInteger) and
// reals always with a point or an exponent ("5.0", "1e+300", "Inf"). Anything else is text.
bool sqliteReal(const char* p, qsizetype n, double& out)
{
    static const QRegularExpression real(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][-+]?[0-9]+)?$|^-?Inf$"));
    static const QRegularExpression realMark(QStringLiteral("[.eEI]"));
    const QString s = QString::fromUtf8(p, n);
    if (!real.match(s).hasMatch() || !s.contains(realMark))
        return false;
    if (s.endsWith(QLatin1String("Inf"))) {
        out = s.startsWith(QLatin1Char('-')) ? -std::numeric_limits<double>::infinity()
                                             : std::numeric_limits<double>::infinity();
        return true;
    }
    bool ok = false;
    out = s.toDouble(&ok);
    return ok;
}

QString textOf(const char* utf8, qsizetype length)
{
    QString s = QString::fromUtf8(utf8, length);
    if (s.isNull())
        s = QString(QLatin1String(""));
    return s;
}

// Where a read's values go, a row at a time and each row's values in column order: the rows of a
// ResultSet, each value a QVariant...
class VariantRows {
public:
    explicit VariantRows(ResultSet& rs) : m_rs(rs) { }
    void setColumns(const QStringList& names) { m_rs.columns = names; }
    bool empty() const { return m_rs.rows.isEmpty(); }
    void beginRow(qsizetype n) { m_row.reserve(n); }
    void endRow() { m_rs.rows.push_back(std::exchange(m_row, {})); }
    void clearRows()
    {
        m_rs.rows.clear();
        m_row.clear();
    }
    void null() { m_row.push_back(QVariant()); }
    void integer(qint64 v) { m_row.push_back(QVariant(v)); }
    void real(double v) { m_row.push_back(QVariant(v)); }
    void text(const char* utf8, qsizetype length) { m_row.push_back(QVariant(textOf(utf8, length))); }
    void bytes(const QByteArray& b) { m_row.push_back(QVariant(b)); }

private:
    ResultSet& m_rs;
    QVector<QVariant> m_row;
};

// ...a Snapshot, its text kept as the driver gave it...
class SnapshotRows {
public:
    explicit SnapshotRows(Snapshot& s) : m_s(s) { }
    void setColumns(const QStringList& names) { m_s = Snapshot(names); }
    bool empty() const { return m_s.rowCount() == 0; }
    void beginRow(qsizetype) { }
    void endRow() { }
    void clearRows() { m_s.clearRows(); }
    void null() { m_s.addNull(); }
    void integer(qint64 v) { m_s.addInteger(v); }
    void real(double v) { m_s.addReal(v); }
    void text(const char* utf8, qsizetype length) { m_s.addText(utf8, length); }
    void bytes(const QByteArray& b) { m_s.add(QVariant(b)); }

private:
    Snapshot& m_s;
};

// ...or the one value of a streamed read.
struct OneValue {
    QVariant v;
    void null() { v = QVariant(); }
    void integer(qint64 i) { v = QVariant(i); }
    void real(double r) { v = QVariant(r); }
    void text(const char* utf8, qsizetype length) { v = QVariant(textOf(utf8, length)); }
    void bytes(const QByteArray& b) { v = QVariant(b); }
};

// Text and bytes are copied into the marker's own buffer, which keeps its place while it is
// large enough.
void copyInto(QByteArray& buffer, const QByteArray& value)
{
    buffer.resize(value.size());
    if (!value.isEmpty())
        std::memcpy(buffer.data(), value.constData(), size_t(value.size()));
}

struct BoundColumn {
    SQLLEN width = 0;
    std::vector<char> data;
    SQLLEN indicator = 0;
};

} // namespace

struct OdbcStatement::Column {
    QString name;
    ColumnKind kind = ColumnKind::Text;
};

namespace {

// How a column's value goes into the rows, by the column's kind (which the first row may settle).
template <class Rows>
void putTyped(Rows& rows, const char* data, qsizetype length, bool isNull, ColumnKind& kind, bool firstRow)
{
    if (kind == ColumnKind::Guessed && firstRow && !isNull)
        // An expression has no declared type; the driver names the type of its first row's
        // value. Text there means a text column. A NULL there says nothing, and the column's
        // numbers are then told from their text.
        kind = ColumnKind::Text;
    if (isNull)
        return rows.null();
    switch (kind) {
    case ColumnKind::Binary:
        return rows.bytes(QByteArray(data, length));
    case ColumnKind::Text:
        return rows.text(data, length);
    case ColumnKind::Numeric:
    case ColumnKind::Guessed: {
        qint64 integer = 0;
        if (sqliteInteger(data, length, integer))
            return rows.integer(integer);
        double real = 0;
        if (sqliteReal(data, length, real))
            return rows.real(real);
        return rows.text(data, length);
    }
    }
}

} // namespace

OdbcStatement::OdbcStatement(const QString& sourceName, SQLHDBC dbc) : m_source(sourceName)
{
    const SQLRETURN rc = SQLAllocHandle(SQL_HANDLE_STMT, dbc, &m_h);
    if (!SQL_SUCCEEDED(rc))
        raise(m_source, SQL_HANDLE_DBC, dbc, rc);
}

OdbcStatement::~OdbcStatement()
{
    if (m_h != SQL_NULL_HSTMT)
        SQLFreeHandle(SQL_HANDLE_STMT, m_h);
}

void OdbcStatement::fail(SQLRETURN rc) const
{
    raise(m_source, SQL_HANDLE_STMT, m_h, rc);
}

void OdbcStatement::prepare(const QString& sql)
{
    QByteArray text = sql.toUtf8();
    check(SQLPrepare(m_h, reinterpret_cast<SQLCHAR*>(text.data()), SQLINTEGER(text.size())));
}

void OdbcStatement::run(const Params& params)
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

void OdbcStatement::close()
{
    SQLFreeStmt(m_h, SQL_CLOSE);
}

qint64 OdbcStatement::fetchInteger(qint64* second)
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

qint64 OdbcStatement::rowCount() const
{
    SQLLEN n = 0;
    if (!SQL_SUCCEEDED(SQLRowCount(m_h, &n)) || n < 0)
        return 0;
    return qint64(n);
}

ResultSet OdbcStatement::fetchAll()
{
    ResultSet rs;
    VariantRows rows(rs);
    fetchInto(rows);
    return rs;
}

Snapshot OdbcStatement::fetchSnapshot()
{
    Snapshot s;
    SnapshotRows rows(s);
    fetchInto(rows);
    return s;
}

template <class Rows> void OdbcStatement::fetchInto(Rows& rows)
{
    SQLSMALLINT n = 0;
    check(SQLNumResultCols(m_h, &n));
    if (n <= 0)
        return;
    std::vector<Column> columns(static_cast<size_t>(n));
    QStringList names;
    for (SQLUSMALLINT i = 1; i <= SQLUSMALLINT(n); ++i) {
        columns[i - 1] = describe(i);
        names << columns[i - 1].name;
    }
    rows.setColumns(names);
    bool binary = false;
    for (const Column& c : columns)
        binary = binary || c.kind == ColumnKind::Binary;
    if (!binary) {
        const std::vector<Column> described = columns;
        if (fetchBound(rows, columns))
            return;
        // A value longer than its buffer: the read starts over, value by value.
        rows.clearRows();
        columns = described;
        close();
        run(m_lastParams);
    }
    fetchByPieces(rows, columns);
}

template <class Rows> void OdbcStatement::fetchByPieces(Rows& rows, std::vector<Column>& columns)
{
    const SQLSMALLINT n = SQLSMALLINT(columns.size());
    for (;;) {
        const SQLRETURN rc = SQLFetch(m_h);
        if (rc == SQL_NO_DATA)
            break;
        check(rc);
        const bool firstRow = rows.empty();
        rows.beginRow(n);
        for (SQLUSMALLINT i = 1; i <= SQLUSMALLINT(n); ++i)
            value(rows, i, columns[i - 1], firstRow);
        rows.endRow();
    }
}

qint64 OdbcStatement::fetchEach(const RowCallback& onRow, Progress* progress)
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

template <class Rows> bool OdbcStatement::fetchBound(Rows& rows, std::vector<Column>& columns)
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
    check(SQLSetStmtAttr(m_h, SQL_ATTR_ROW_BIND_TYPE, reinterpret_cast<SQLPOINTER>(SQLULEN(SQL_BIND_BY_COLUMN)), 0));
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
                const bool firstRow = rows.empty();
                rows.beginRow(qsizetype(columns.size()));
                for (size_t i = 0; i < columns.size(); ++i) {
                    const Buffer& b = buffers[i];
                    const SQLLEN length = b.indicator[r];
                    const bool isNull = length == SQL_NULL_DATA;
                    if (!isNull && (length == SQL_NO_TOTAL || length < 0 || length >= b.width)) {
                        unbind();
                        return false;
                    }
                    putTyped(rows, b.data.data() + r * SQLULEN(b.width), isNull ? 0 : length, isNull, columns[i].kind,
                             firstRow);
                }
                rows.endRow();
            }
        }
    } catch (...) {
        unbind();
        throw;
    }
    unbind();
    return true;
}

void OdbcStatement::bind(SQLUSMALLINT index, const QVariant& v, Bound& b)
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

OdbcStatement::Column OdbcStatement::describe(SQLUSMALLINT i)
{
    std::vector<SQLCHAR> name(256);
    SQLSMALLINT nameLength = 0, type = 0, digits = 0, nullable = 0;
    SQLULEN size = 0;
    check(SQLDescribeCol(m_h, i, name.data(), SQLSMALLINT(name.size()), &nameLength, &type, &size, &digits, &nullable));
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

template <class Rows> void OdbcStatement::value(Rows& rows, SQLUSMALLINT i, Column& c, bool firstRow)
{
    bool isNull = false;
    const bool binary = c.kind == ColumnKind::Binary;
    const QByteArray data = read(i, binary ? SQL_C_BINARY : SQL_C_CHAR, isNull);
    if (binary && !isNull)
        return rows.bytes(data);
    putTyped(rows, data.constData(), data.size(), isNull, c.kind, firstRow);
}

QVariant OdbcStatement::value(SQLUSMALLINT i, Column& c, bool firstRow)
{
    OneValue one;
    value(one, i, c, firstRow);
    return one.v;
}

QVariant OdbcStatement::typed(const char* data, qsizetype length, bool isNull, Column& c, bool firstRow)
{
    OneValue one;
    putTyped(one, data, length, isNull, c.kind, firstRow);
    return one.v;
}

QByteArray OdbcStatement::read(SQLUSMALLINT i, SQLSMALLINT cType, bool& isNull)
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

} // namespace db
