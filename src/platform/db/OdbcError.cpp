/*
 * Turns a failed ODBC call into a DbError: the handle's first diagnostic record gives the SQL
 * state, the native code and the text. The native code, or failing that the text, chooses a
 * FailureKind the callers can test for.
 */
#include "OdbcError.h"

#include <sqlext.h>

#include <vector>

namespace db {

namespace {

// SQLite's result code for a file that is no database (or one read with the wrong key).
constexpr qint32 kNotADb = 26;
// Busy and locked both map to FailureKind::Busy.
constexpr qint32 kBusy = 5;
constexpr qint32 kLocked = 6;

struct Diagnostic {
    // Kept when no diagnostic record can be read.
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
    // A message longer than the buffer reports its full length. The buffer is grown by one for the
    // terminator and the record is read again.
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
    // SQLite extended codes keep the primary code in the low byte, so 261 (5 + 256) still maps to
    // Busy.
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

} // namespace

[[noreturn]] void raise(const QString& sourceName, SQLSMALLINT handleType, SQLHANDLE handle, SQLRETURN rc)
{
    const Diagnostic d = diagnosticOf(handleType, handle, rc);
    // The source reads as "name (state)", for example "unixODBC/SQLite3 ODBC (HY000)".
    throw DbError(d.message, QStringLiteral("%1 (%2)").arg(sourceName, d.state), d.native, kindOf(d));
}

} // namespace db
