#include "OdbcConnection.h"
// Implemented by the ODBC backend work; placeholder so the tree builds.
namespace db {
struct OdbcConnection::Handles {};
OdbcConnection::OdbcConnection(QString cs, QString p) : m_connectionString(std::move(cs)), m_databasePath(std::move(p)) {}
OdbcConnection::~OdbcConnection() { close(); }
void OdbcConnection::open() { throw DbError(QStringLiteral("ODBC not built"), sourceName()); }
void OdbcConnection::close() {}
bool OdbcConnection::isOpen() const { return false; }
ResultSet OdbcConnection::query(const QString&, const Params&) { throw DbError(QStringLiteral("ODBC not built"), sourceName()); }
qint64 OdbcConnection::execute(const QString&, const Params&) { throw DbError(QStringLiteral("ODBC not built"), sourceName()); }
qint64 OdbcConnection::lastInsertId() { return 0; }
QString odbcConnectionString(const QString& p)
{
    return QStringLiteral("FILEDSN=%1/Versalo.dsn;DRIVER={SQLite3};Database=%1/Data/Versalo.mdb;NoCreat=1;UID=sa").arg(p);
}
}
