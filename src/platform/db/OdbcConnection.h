#pragma once
#include "Connection.h"

namespace db {

class OdbcStatement;

// ODBC mode: unixODBC with the SQLite3 ODBC driver, through the program's file data source.
// The driver binds to the SQLCipher library that the program links, so the connection hook
// keys it; no key or password ever stands in the connection string.
class OdbcConnection : public Connection {
public:
    // connectionString: odbcConnectionString(<P>), every path in it quoted
    // databasePath: the file the pre-check looks for before connecting.
    OdbcConnection(QString connectionString, QString databasePath);
    ~OdbcConnection() override;

    void open() override;
    void close() override;
    bool isOpen() const override;
    ResultSet query(const QString& sql, const Params& params = {}) override;
    Snapshot snapshot(const QString& sql, const Params& params = {}) override;
    qint64 execute(const QString& sql, const Params& params = {}) override;
    qint64 lastInsertId() override;
    qint64 forEachRow(const QString& sql, const Params& params, const RowCallback& onRow,
                      Progress* progress = nullptr) override;
    using Connection::execute;
    using Connection::forEachRow;
    using Connection::query;
    QString sourceName() const override { return QStringLiteral("unixODBC/SQLite3 ODBC"); }

private:
    struct Handles;
    // Runs a statement through the handle kept for its text, made and prepared on first use.
    OdbcStatement& run(const QString& sql, const Params& params);
    void forget(const QString& sql);
    // Runs a query and reads its rows with fetch (a member of OdbcStatement).
    template <class Fetch> auto read(const QString& sql, const Params& params, Fetch fetch);
    // Runs a query that gives one integer (or two, the second into *second) and returns it.
    qint64 integer(const QString& sql, qint64* second = nullptr);

    QString m_connectionString;
    QString m_databasePath;
    Handles* m_h = nullptr;
};

// A connection-string value quoted as ODBC quotes it.
QString odbcValue(const QString& value);

// The connection string of ODBC mode for a program folder (no trailing slash).
QString odbcConnectionString(const QString& programFolder);

} // namespace db
