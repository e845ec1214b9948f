// Names in composed and decomposed letters ("Ä" against "A" with a combining diaeresis), and a
// text that begins with a byte order mark: one name, one stored text, in both modes.
#include "support/Fixture.h"

#include "leagues_teams/JoukkueetKanta.h"
#include "leagues_teams/LiigaKanta.h"
#include "match_entry/Ottelusiirto.h"
#include "platform/db/KeyHook.h"

#include <QTest>

namespace {

// Five QChars against the seven of the decomposed form, so the two strings differ as plain
// QStrings and only the name functions can treat them as one name.
const QString kComposed = QStringLiteral("\u00C4ss\u00E4t"); // Ässät
const QString kDecomposed = QStringLiteral("A\u0308ssa\u0308t"); // the same, decomposed

// Reads the name back through SQL's hex(), so the test sees the bytes the table actually holds
// rather than a string the driver has converted again.
QByteArray storedBytes(db::Connection& c, qint16 league)
{
    return c.query(QStringLiteral("SELECT hex(LiiganNimi) FROM Liigat WHERE Joukkuelista_Id = ?"), {league})
        .rows.value(0)
        .value(0)
        .toString()
        .toLatin1();
}

} // namespace

class TestNormalForm : public QObject {
    Q_OBJECT
private slots:
    void formsAreOneName();
    void decomposedTeamIsADuplicate();
    void entryIsStoredComposed_data();
    void entryIsStoredComposed();
    void importLineFindsTeamInEitherForm_data();
    void importLineFindsTeamInEitherForm();
};

void TestNormalForm::formsAreOneName()
{
    QVERIFY(kComposed != kDecomposed);
    // compareNames puts the two forms in one place in the order, while the plain inequality just
    // above shows that the code units differ.
    QCOMPARE(db::compareNames(kComposed, kDecomposed), 0);
    // The first letter here differs both in form (decomposed against composed) and in case, so
    // namesEqual must see past both at once.
    QVERIFY(db::namesEqual(kDecomposed, QStringLiteral("\u00E4ss\u00E4t")));
    // The Finnish order still holds: Ä after Z, in either form.
    QCOMPARE(db::compareNames(QStringLiteral("Zeta"), kDecomposed), -1);
}

void TestNormalForm::decomposedTeamIsADuplicate()
{
    fixture::Environment env;
    const qint16 league = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(league, kComposed);
    // The team was stored composed and the lookup uses the decomposed form, so a match means the
    // duplicate check works on names and not on code units.
    QVERIFY(joukkueet::NimiOnKaytossa(env.db(), league, kDecomposed));
    QVERIFY(liigat::liigaOnJoOlemassa(env.db(), QStringLiteral("SM-liiga"), 0));
    env.addLeague(kComposed);
    // Added with the composed form, the league is found when asked with the decomposed one.
    QVERIFY(liigat::liigaOnJoOlemassa(env.db(), kDecomposed, 0));
}

void TestNormalForm::entryIsStoredComposed_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QByteArray>("storedHex");
    // Both rows expect the same bytes, so whichever form is entered, one stored text results.
    QTest::newRow("decomposed") << kDecomposed << QByteArray("C3847373C3A474");
    QTest::newRow("composed") << kComposed << QByteArray("C3847373C3A474");
    // Six letters give twelve hex digits, so a leading mark leaves no byte behind; the next row
    // expects three bytes more, for a mark inside the name.
    QTest::newRow("byte order mark first") << QStringLiteral("\uFEFFMestis") << QByteArray("4D6573746973");
    QTest::newRow("byte order mark inside stays") << QStringLiteral("Mes\uFEFFtis") << QByteArray("4D6573EFBBBF746973");
}

void TestNormalForm::entryIsStoredComposed()
{
    QFETCH(QString, entered);
    QFETCH(QByteArray, storedHex);
    fixture::Environment env;
    // Added through the program's own function rather than the fixture, so the bytes checked are
    // what that function writes.
    const qint16 league = liigat::lisaaLiiga(env.db(), entered, true);
    QCOMPARE(storedBytes(env.db(), league), storedHex);
}

void TestNormalForm::importLineFindsTeamInEitherForm_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("inFile");
    // Each row stores one form and puts the other in the line, so the lookup is tried in both
    // directions.
    QTest::newRow("file decomposed") << kComposed << kDecomposed;
    QTest::newRow("file composed") << kDecomposed << kComposed;
}

void TestNormalForm::importLineFindsTeamInEitherForm()
{
    QFETCH(QString, stored);
    QFETCH(QString, inFile);
    fixture::Environment env;
    const qint16 league = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 home = env.addTeam(league, stored);
    const qint16 away = env.addTeam(league, QStringLiteral("HPK"));
    // The away team is plain ASCII; finding both ids shows that the line is split around the
    // accented name and that each name goes through HaeJoukkueId for this league.
    const auto r =
        match_entry::lueSiirtorivi(QStringLiteral("12.1. :  ") + inFile + QStringLiteral(" - HPK 3-2 (1-0, 0-1, 2-1)"),
                                   [&](const QString& name) { return env.bas.HaeJoukkueId(name, league); });
    QCOMPARE(r.miKotiJoukkue, home);
    QCOMPARE(r.miVierasJoukkue, away);
}

QTEST_GUILESS_MAIN(TestNormalForm)
#include "tst_normal_form.moc"
