// Another connection holding the database's write lock: every change waits the same few seconds
// for it in both modes, then fails with the database's own description, and goes through when the
// lock is let go within the wait.
#include "support/Fixture.h"

#include "leagues_teams/JoukkueetKanta.h"
#include "leagues_teams/LiigaKanta.h"
#include "ottelut/OttelunTallennus.h"
#include "platform/db/SqlCipherConnection.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

#include <functional>

namespace {

struct Teams {
    qint16 liiga = 0, toinen = 0, koti = 0, vieras = 0;
};

Teams addTeams(fixture::Environment& env)
{
    Teams t;
    t.liiga = env.addLeague(QStringLiteral("Lukkoliiga"));
    t.toinen = env.addLeague(QStringLiteral("Kohdeliiga"));
    t.koti = env.addTeam(t.liiga, QStringLiteral("Kotka"));
    t.vieras = env.addTeam(t.liiga, QStringLiteral("Vaasa"));
    return t;
}

ottelut::OttelunTiedot match(const Teams& t)
{
    ottelut::OttelunTiedot m;
    m.miKotiLiiga = m.miVierasLiiga = t.liiga;
    m.miKotiJoukkue = t.koti;
    m.miVierasJoukkue = t.vieras;
    m.giKotiTulos[0] = 3;
    m.giVierasTulos[0] = 1;
    m.aika = QDateTime(QDate(2026, 3, 1), QTime(18, 30));
    return m;
}

// Runs one change and gives the failure's description, "" when it went through, and its kind.
QString runChange(const QString& change, fixture::Environment& env, const Teams& t, db::FailureKind* kind = nullptr)
{
    auto& c = env.db();
    try {
        if (change == QLatin1String("match save")) {
            const auto r = ottelut::TallennaOttelu(c, match(t), env.bas.pisteet());
            return r.outcome == ottelut::SaveOutcome::Written ? QString() : r.description;
        }
        if (change == QLatin1String("team deletion"))
            joukkueet::PoistaJoukkue(c, t.koti, t.liiga, env.bas.pisteet());
        else if (change == QLatin1String("league deletion"))
            liigat::poistaLiiga(c, t.liiga, env.bas.pisteet());
        else if (change == QLatin1String("team copy"))
            liigat::kopioiJoukkueet(c, t.toinen, {t.koti, t.vieras});
        else if (change == QLatin1String("settings save"))
            env.bas.TallennaAsetukset();
        else if (change == QLatin1String("new league"))
            liigat::lisaaLiiga(c, QStringLiteral("Uusi"), true);
    } catch (const db::DbError& e) {
        if (kind)
            *kind = e.kind();
        return e.description();
    }
    return {};
}

const QString kBusy = QStringLiteral("Tietokanta on toisen ohjelman käytössä. Yritä hetken kuluttua uudelleen.");

// A second connection of its own, straight on the file, as another program would hold it.
std::unique_ptr<db::SqlCipherConnection> holdLock(const fixture::Environment& env)
{
    auto holder = std::make_unique<db::SqlCipherConnection>(env.folder.databasePath());
    holder->open();
    holder->execute(QStringLiteral("BEGIN EXCLUSIVE TRANSACTION"));
    return holder;
}

} // namespace

class TestBusyWait : public QObject {
    Q_OBJECT
private slots:
    void changes_data();
    void heldLockFailsAfterTheWait();
    void heldLockFailsAfterTheWait_data() { changes_data(); }
    void lockLetGoWithinTheWait();
    void lockLetGoWithinTheWait_data() { changes_data(); }
    void tableLockedByAPendingReadTellsTheSame();
    void otherFailuresKeepTheirOwnText();
};

void TestBusyWait::changes_data()
{
    QTest::addColumn<QString>("change");
    for (const char* c : {"match save", "team deletion", "league deletion", "team copy", "settings save", "new league"})
        QTest::newRow(c) << QString::fromLatin1(c);
}

void TestBusyWait::heldLockFailsAfterTheWait()
{
    QFETCH(QString, change);
    fixture::Environment env;
    const Teams t = addTeams(env);
    // A match already stored, so that the deletions read before they write.
    QCOMPARE(ottelut::TallennaOttelu(env.db(), match(t), env.bas.pisteet()).outcome, ottelut::SaveOutcome::Written);
    const qint64 matchesBefore = env.count(QStringLiteral("SELECT count(*) FROM Ottelut"));
    const qint64 teamsBefore = env.count(QStringLiteral("SELECT count(*) FROM Joukkueet"));

    auto holder = holdLock(env);
    QElapsedTimer timer;
    timer.start();
    db::FailureKind kind = db::FailureKind::Other;
    const QString failure = runChange(change, env, t, &kind);
    const qint64 waited = timer.elapsed();
    holder->execute(QStringLiteral("ROLLBACK TRANSACTION"));

    // The user reads first, in Finnish, that another program holds the database; the driver's
    // own words follow.
    QVERIFY2(failure.startsWith(kBusy + QStringLiteral(" (")), qPrintable(failure));
    QVERIFY2(failure.endsWith(QLatin1Char(')')), qPrintable(failure));
    QVERIFY2(failure.contains(QLatin1String("database is locked")), qPrintable(failure));
    QCOMPARE(kind, db::FailureKind::Busy);
    // About the wait: not at once, and not the driver's own minutes.
    QVERIFY2(waited >= 2500, qPrintable(QString::number(waited)));
    QVERIFY2(waited < 20000, qPrintable(QString::number(waited)));
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Ottelut")), matchesBefore);
    QCOMPARE(env.count(QStringLiteral("SELECT count(*) FROM Joukkueet")), teamsBefore);
    // The connection stays usable.
    QCOMPARE(runChange(change, env, t), QString());
}

void TestBusyWait::lockLetGoWithinTheWait()
{
    QFETCH(QString, change);
    fixture::Environment env;
    const Teams t = addTeams(env);
    QCOMPARE(ottelut::TallennaOttelu(env.db(), match(t), env.bas.pisteet()).outcome, ottelut::SaveOutcome::Written);

    auto holder = holdLock(env);
    std::unique_ptr<QThread> releaser(QThread::create([&] {
        QThread::msleep(1000);
        holder->execute(QStringLiteral("COMMIT TRANSACTION"));
    }));
    releaser->start();
    const QString failure = runChange(change, env, t);
    releaser->wait();
    QCOMPARE(failure, QString());
}

void TestBusyWait::tableLockedByAPendingReadTellsTheSame()
{
    // The C API's own connection, which steps a read row by row (the ODBC driver has read them all
    // by the first fetch, and holds no lock then).
    fixture::Environment env;
    db::SqlCipherConnection c(env.folder.databasePath());
    c.open();
    c.execute(QStringLiteral("CREATE TABLE Lukittu (x INTEGER)"));
    c.execute(QStringLiteral("INSERT INTO Lukittu VALUES (1), (2)"));
    QString failure;
    db::FailureKind kind = db::FailureKind::Other;
    // A table a read is still stepping through cannot be dropped: the database's table lock.
    c.forEachRow(db::Query{QStringLiteral("SELECT x FROM Lukittu"), {}}, [&](const db::Row&) {
        try {
            c.execute(QStringLiteral("DROP TABLE Lukittu"));
        } catch (const db::DbError& e) {
            failure = e.description();
            kind = e.kind();
        }
        return false;
    });
    QVERIFY2(failure.startsWith(kBusy + QStringLiteral(" (")), qPrintable(failure));
    QVERIFY2(failure.contains(QLatin1String("locked")), qPrintable(failure));
    QCOMPARE(kind, db::FailureKind::Busy);
}

void TestBusyWait::otherFailuresKeepTheirOwnText()
{
    fixture::Environment env;
    try {
        env.db().execute(QStringLiteral("INSERT INTO EiOle VALUES (1)"));
        QFAIL("the statement went through");
    } catch (const db::DbError& e) {
        QVERIFY2(e.description().contains(QLatin1String("no such table: EiOle")), qPrintable(e.description()));
        QVERIFY2(!e.description().contains(kBusy), qPrintable(e.description()));
        QCOMPARE(e.kind(), db::FailureKind::NoSuchTable);
    }
}

QTEST_GUILESS_MAIN(TestBusyWait)
#include "tst_busy_wait.moc"
