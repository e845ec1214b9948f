#pragma once
// How a failed ODBC call becomes a DbError, for the connection and its statements alike.
#include "DbError.h"

#include <sql.h>

namespace db {

// SQLite's result code for a file that cannot be opened, as the SQLite3 ODBC driver passes it on
// as the native error.
constexpr qint32 kCantOpen = 14;

// Throws the first diagnostic record of the handle: its text, its SQL state beside the source's
// name, the native error and the kind of failure that it tells.
[[noreturn]] void raise(const QString& sourceName, SQLSMALLINT handleType, SQLHANDLE handle, SQLRETURN rc);

} // namespace db
