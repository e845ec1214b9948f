#pragma once
#include "Connection.h"

#include <QHash>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// Direct mode: the database file through SQLCipher's C API.
class SqlCipherConnection : public Connection {
public:
    explicit SqlCipherConnection(QString databasePath);
    ~SqlCipherConnection() override;

    void open() override;
    void close() override;
    bool isOpen() const override { return m_db != nullptr; }
    ResultSet query(const QString& sql, const Params& params = {}) override;
    Snapshot snapshot(const QString& sql, const Params& params = {}) override;
    qint64 execute(const QString& sql, const Params& params = {}) override;
    qint64 lastInsertId() override;
    qint64 forEachRow(const QString& sql, const Params& params, const RowCallback& onRow,
                      Progress* progress = nullptr) override;
    using Connection::execute;
    using Connection::forEachRow;
    using Connection::query;
    QString sourceName() const override { return QStringLiteral("SQLCipher"); }

    sqlite3* handle() const { return m_db; }

private:
    [[noreturn]] void fail(int rc, const QString& context = {}) const;
    void* prepare(const QString& sql, const Params& params);
    [[noreturn]] void failAfterReset(void* statement, int rc) const;
    void finalizeStatements();

    QString m_path;
    sqlite3* m_db = nullptr;
    // Prepared statements kept by their text: a match save runs the same few statements over and
    // over, and preparing them anew each time cost it a fifth of its rate.
    QHash<QString, sqlite3_stmt*> m_statements;
};

} // namespace db
