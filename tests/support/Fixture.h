#pragma once
// A fresh program folder for one test: its own key file (a new key every run), the delivered
// database made from the schema, and a basVersalo wired to scripted fakes and connected in the
// mode this test process runs in (TARVANTI_TEST_MODE=direct|odbc, default direct).
#include "Fakes.h"

#include "core/basVersalo.h"

#include <QTemporaryDir>

namespace fixture {

bool odbcMode();
QString modeName();

class ProgramFolder {
public:
    // withDatabase: make Data/Versalo.mdb; the key file is made either way.
    explicit ProgramFolder(bool withDatabase = true);
    ~ProgramFolder();
    QString path() const { return m_path; }
    QString keyFile() const { return m_keyFile; }
    QString databasePath() const { return m_path + QStringLiteral("/Data/Versalo.mdb"); }
    // A connection of this process's mode, opened with the folder's key.
    std::unique_ptr<db::Connection> connect() const;

private:
    QTemporaryDir m_dir;
    QString m_path;
    QString m_keyFile;
};

// basVersalo on a fresh database with the default settings row loaded.
class Environment {
public:
    explicit Environment(bool loadSettings = true);
    ~Environment();
    ProgramFolder folder;
    fakes::FakeServices fakes;
    basVersalo bas;
    db::Connection& db() { return bas.yhteys(); }

    // Rows for tests. Names go in as bound parameters.
    qint16 addLeague(const QString& name, bool inUse = true);
    // Adds the team with its zeroed statistics row.
    qint16 addTeam(qint16 league, const QString& name);
    qint64 count(const QString& sql, const db::Params& params = {});
};

} // namespace fixture
