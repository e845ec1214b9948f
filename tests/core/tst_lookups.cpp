/*
 * Checks the name and identifier lookups of env.bas against leagues and teams that each test adds
 * to its own fixture::Environment. Teams are found by name within one league only, names are found
 * by id, and a league is found by name. The last test checks the order in which the database sorts
 * team names.
 */
#include "support/Fixture.h"

#include <QTest>

class TestLookups : public QObject {
    Q_OBJECT
private slots:
    void teamLookupIgnoresCaseAndKeepsLeagues_data();
    void teamLookupIgnoresCaseAndKeepsLeagues();
    void namesByIdentifier();
    void leagueLookupFindsLeagueNotInUse();
    void finnishOrder();
};

void TestLookups::teamLookupIgnoresCaseAndKeepsLeagues_data()
{
    // Each row gives the name asked, whether it is asked in l1 (where both teams were added) or in
    // l2 (which has none), and whether an id should come back.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("inOwnLeague");
    QTest::addColumn<bool>("found");
    QTest::newRow("as stored") << QStringLiteral("Kärpät") << true << true;
    QTest::newRow("upper case with umlauts") << QStringLiteral("KÄRPÄT") << true << true;
    QTest::newRow("lower case") << QStringLiteral("kärpät") << true << true;
    QTest::newRow("other league") << QStringLiteral("Kärpät") << false << false;
    // A trailing blank is not trimmed, so the name no longer matches.
    QTest::newRow("blank kept") << QStringLiteral("Kärpät ") << true << false;
    QTest::newRow("apostrophe") << QStringLiteral("O'Neil") << true << true;
    // A null name matches no team and gives 0.
    QTest::newRow("empty") << QString() << true << false;
}

void TestLookups::teamLookupIgnoresCaseAndKeepsLeagues()
{
    QFETCH(QString, asked);
    QFETCH(bool, inOwnLeague);
    QFETCH(bool, found);
    fixture::Environment env;
    const qint16 l1 = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 l2 = env.addLeague(QStringLiteral("Mestis"));
    const qint16 karpat = env.addTeam(l1, QStringLiteral("Kärpät"));
    const qint16 oneil = env.addTeam(l1, QStringLiteral("O'Neil"));
    const qint16 id = env.bas.HaeJoukkueId(asked, inOwnLeague ? l1 : l2);
    // The expected id is 0 when nothing should be found, oneil when the asked name holds an
    // apostrophe, and karpat otherwise. For example, "KÄRPÄT" in l1 expects karpat, and "Kärpät"
    // in l2 expects 0.
    const qint16 expected = !found ? 0 : (asked.contains(QLatin1Char('\'')) ? oneil : karpat);
    QCOMPARE(id, expected);
}

void TestLookups::namesByIdentifier()
{
    fixture::Environment env;
    const qint16 l1 = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 l2 = env.addLeague(QStringLiteral("Mestis"));
    const qint16 t = env.addTeam(l1, QStringLiteral("Ässät"));
    QCOMPARE(env.bas.HaeJoukkueenNimi(t, l1), QStringLiteral("Ässät"));
    // The team's name comes back empty when it is asked in a league the team is not in, or with id
    // 0.
    QCOMPARE(env.bas.HaeJoukkueenNimi(t, l2), QString());
    QCOMPARE(env.bas.HaeJoukkueenNimi(0, l1), QString());
    QCOMPARE(env.bas.HaeLiiganNimi(l2), QStringLiteral("Mestis"));
    QCOMPARE(env.bas.HaeLiiganNimi(0), QString());
}

void TestLookups::leagueLookupFindsLeagueNotInUse()
{
    fixture::Environment env;
    // The league is added with false, and it is still found by name regardless of case.
    const qint16 l = env.addLeague(QStringLiteral("Vanha liiga"), false);
    QCOMPARE(env.bas.HaeLiigaId(QStringLiteral("VANHA LIIGA")), l);
    QCOMPARE(env.bas.HaeLiigaId(QStringLiteral("Uusi liiga")), qint16(0));
}

void TestLookups::finnishOrder()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("L"));
    for (const char* n : {"ässät", "Åland", "Kärpät", "Ilves", "Blues", "assat"})
        env.addTeam(l, QString::fromUtf8(n));
    // The order comes from the database's ORDER BY. Case is ignored, and Å and Ä sort after the
    // plain letters, with Å before Ä, so "Kärpät" stays under K while "Åland" and "ässät" come
    // last.
    const auto rs = env.db().query(QStringLiteral("SELECT Joukkue FROM Joukkueet ORDER BY Joukkue"));
    QStringList names;
    for (const auto& r : rs.rows)
        names << r.value(0).toString();
    QCOMPARE(names,
             (QStringList{QStringLiteral("assat"), QStringLiteral("Blues"), QStringLiteral("Ilves"),
                          QStringLiteral("Kärpät"), QStringLiteral("Åland"), QStringLiteral("ässät")}));
}

QTEST_GUILESS_MAIN(TestLookups)
#include "tst_lookups.moc"
