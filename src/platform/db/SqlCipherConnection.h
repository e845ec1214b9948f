#pragma once
#include "Connection.h"

struct sqlite3;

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
    qint64 execute(const QString& sql, const Params& params = {}) override;
    qint64 lastInsertId() override;
    QString sourceName() const override { return QStringLiteral("SQLCipher"); }

    sqlite3* handle() const { return m_db; }

private:
    [[noreturn]] void fail(int rc, const QString& context = {}) const;
    void* prepare(const QString& sql, const Params& params);

    QString m_path;
    sqlite3* m_db = nullptr;
};

} // namespace db
