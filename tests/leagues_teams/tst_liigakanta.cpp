/*
 * Checks the league store functions in liigat against a fresh fixture database in each test:
 * deleting a league, the name check that ignores case and blanks, trimmed names, neighbours and
 * captions in name order, copying teams between leagues, source league lists, the first team and
 * the lists of leagues in use. Each test builds leagues and teams through fixture::Environment.
 * Where statistics rows must change, it saves matches through ottelut::TallennaOttelu, as the
 * application does. It then reads the tables back with plain SQL counts or with the tiedotRivi
 * text. A data-driven test gets its cases from the slot of the same name ending in _data, which
 * QTest runs first.
 */
#include "support/Fixture.h"
#include "support/StatsRows.h"

#include "leagues_teams/LiigaKanta.h"
#include "ottelut/OttelunTallennus.h"

#include <QTest>

namespace {

// The thirty counters of a statistics row as one text, "" when the row is missing.
QString tiedotRivi(fixture::Environment& env, qint16 liiga, qint16 joukkue)
{
    // SELECT * is used, so the text follows the column order of Tiedot. Columns from index 2
    // onward are joined with blanks, which leaves the first two columns out of every comparison.
    const auto rs = env.db().query(QStringLiteral("SELECT * FROM Tiedot WHERE Joukkuelista_Id = ? AND Joukkue_Id = ?"),
                                   {liiga, joukkue});
    // Only the first matching row is read. A missing row gives an empty text, which differs from
    // kNollat, so a test can tell a deleted row from a zeroed one.
    if (rs.rows.isEmpty())
        return QString();
    QStringList v;
    // A change in the number or order of the Tiedot columns changes this text, and with it every
    // comparison against kNollat.
    for (int i = 2; i < rs.rows.first().size(); ++i)
        v << rs.rows.first().at(i).toString();
    return v.join(QLatin1Char(' '));
}

// Saves one match through the real save path, so that statistics rows move as they do in the
// application. statsrows::entry is given only the home league, so the away league is set
// afterwards, which lets a match cross leagues.
qint32 tallennaOttelu(fixture::Environment& env, qint16 kotiLiiga, qint16 koti, qint16 vierasLiiga, qint16 vieras,
                      qint16 H, qint16 A)
{
    ottelut::OttelunTiedot t = statsrows::entry(kotiLiiga, koti, vieras, H, A);
    t.miVierasLiiga = vierasLiiga;
    const auto r = ottelut::TallennaOttelu(env.db(), t, env.bas.pisteet());
    // Any outcome other than Written records a failure that carries the save's description. qFail
    // only marks the test as failed, so the caller keeps running with whatever peliId the result
    // holds.
    if (r.outcome != ottelut::SaveOutcome::Written)
        QTest::qFail(qPrintable(QStringLiteral("match not stored: ") + r.description), __FILE__, __LINE__);
    return r.peliId;
}

// Thirty zeros, matching the thirty counters that tiedotRivi joins. It is the text expected of a
// newly created statistics row.
const QString kNollat = QStringLiteral("0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the slot of the same
// name without that ending.
class TestLiigaKanta : public QObject {
    Q_OBJECT
private slots:
    void deletionTakesCrossLeagueMatchesOutOfTheOpponents();
    void deletionThatFailsDeletesNothing();
    void nameInUseIgnoresCaseAndBlanks_data();
    void nameInUseIgnoresCaseAndBlanks();
    void namesAreStoredTrimmed();
    void neighboursByName();
    void neighbourCaptionPadding_data();
    void neighbourCaptionPadding();
    void copySkipsNamesTheTargetHas_data();
    void copySkipsNamesTheTargetHas();
    void copyKeepsEveryDetailAndGivesZeroedRow();
    void copyOfAVanishedTeamCopiesNothing();
    void sourceLeaguesHaveTeamsAndAreNotTheTarget();
    void noSourceWhenOnlyTheTargetHasTeams();
    void firstTeamFollowsNameOrder();
    void leaguesInUse_data();
    void leaguesInUse();
};

// Builds two leagues with one match inside Mestis, one inside SM-liiga and two that cross leagues.
// Deleting SM-liiga must remove its own match and both crossing ones, and must take the crossing
// matches' effects back out of the Mestis rows.
void TestLiigaKanta::deletionTakesCrossLeagueMatchesOutOfTheOpponents()
{
    fixture::Environment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"));
    const qint16 karpat = env.addTeam(sm, QStringLiteral("Kärpät"));
    const qint16 ilves = env.addTeam(sm, QStringLiteral("Ilves"));
    const qint16 jokipojat = env.addTeam(mestis, QStringLiteral("Jokipojat"));
    const qint16 hermes = env.addTeam(mestis, QStringLiteral("Hermes"));

    // Mestis's own match stays; its effect on both rows is what must be left.
    tallennaOttelu(env, mestis, jokipojat, mestis, hermes, 5, 2);
    // Snapshots taken after the Mestis-only match, so they are the state the deletion must return
    // to.
    const QString jokipojatEnnen = tiedotRivi(env, mestis, jokipojat);
    const QString hermesEnnen = tiedotRivi(env, mestis, hermes);

    tallennaOttelu(env, sm, karpat, sm, ilves, 3, 1);
    // Jokipojat plays away here and Hermes plays at home on the next line, so the reversal is
    // checked from both sides of a crossing match.
    tallennaOttelu(env, sm, karpat, mestis, jokipojat, 2, 4);
    tallennaOttelu(env, mestis, hermes, sm, ilves, 1, 1);
    // These checks prove that the crossing matches did change the Mestis rows, so the equalities
    // after the deletion are not true by default.
    QVERIFY(tiedotRivi(env, mestis, jokipojat) != jokipojatEnnen);
    QVERIFY(tiedotRivi(env, mestis, hermes) != hermesEnnen);

    // The points source env.bas.pisteet() is passed because reversing a match's effect needs the
    // same points values the save used.
    liigat::poistaLiiga(env.db(), sm, env.bas.pisteet());

    QCOMPARE(tiedotRivi(env, mestis, jokipojat), jokipojatEnnen);
    QCOMPARE(tiedotRivi(env, mestis, hermes), hermesEnnen);
    // Of the four matches saved, three involve SM-liiga, which leaves exactly one.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 1);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot WHERE Joukkuelista_Id = ?"), {sm}), 0);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkuelista_Id = ?"), {sm}), 0);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Liigat")), 1);
    // Only the two Mestis teams remain, so no SM-liiga team survives in any league.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet")), 2);
}

// With a crossing opponent's statistics row gone, poistaLiiga is expected to throw db::DbError and
// to leave every table exactly as before: the deletion succeeds whole or not at all.
void TestLiigaKanta::deletionThatFailsDeletesNothing()
{
    fixture::Environment env;
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 mestis = env.addLeague(QStringLiteral("Mestis"));
    const qint16 karpat = env.addTeam(sm, QStringLiteral("Kärpät"));
    const qint16 ilves = env.addTeam(sm, QStringLiteral("Ilves"));
    const qint16 hermes = env.addTeam(mestis, QStringLiteral("Hermes"));
    tallennaOttelu(env, sm, karpat, sm, ilves, 3, 1);
    tallennaOttelu(env, sm, karpat, mestis, hermes, 2, 0);
    // Taken before the opponent's row is removed. If Kärpät's row were reversed before the failure
    // and not put back, the last comparison would catch it.
    const QString karpatEnnen = tiedotRivi(env, sm, karpat);
    // The opponent's statistics row is gone, so its match cannot be taken out.
    env.db().execute(QStringLiteral("DELETE FROM Tiedot WHERE Joukkue_Id = ?"), {hermes});

    // QVERIFY_THROWS_EXCEPTION fails the test if no db::DbError, or another exception type, comes
    // out.
    QVERIFY_THROWS_EXCEPTION(db::DbError, liigat::poistaLiiga(env.db(), sm, env.bas.pisteet()));

    // Both matches, both leagues and both SM-liiga teams are still present after the failed
    // deletion.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Ottelut")), 2);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Liigat")), 2);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkuelista_Id = ?"), {sm}), 2);
    QCOMPARE(tiedotRivi(env, sm, karpat), karpatEnnen);
}

// skipOwn makes the test pass the stored league's own id as the id to ignore; otherwise 0 is
// passed. inUse is the expected answer of liigaOnJoOlemassa.
void TestLiigaKanta::nameInUseIgnoresCaseAndBlanks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<bool>("skipOwn");
    QTest::addColumn<bool>("inUse");
    QTest::newRow("same") << QStringLiteral("Mestis") << QStringLiteral("Mestis") << false << true;
    QTest::newRow("upper case") << QStringLiteral("Mestis") << QStringLiteral("MESTIS") << false << true;
    // The umlauts must be folded as letters too, so Ä and ä count as the same letter.
    QTest::newRow("umlauts in other case")
        << QStringLiteral("Ässät-liiga") << QStringLiteral("ÄSSÄT-LIIGA") << false << true;
    QTest::newRow("blanks around") << QStringLiteral("Mestis") << QStringLiteral("  Mestis ") << false << true;
    QTest::newRow("apostrophe") << QStringLiteral("O'Leary cup") << QStringLiteral("o'leary CUP") << false << true;
    // Ä and A are different letters, so accents are not stripped, and this name is free.
    QTest::newRow("other letters") << QStringLiteral("Ässät-liiga") << QStringLiteral("Assat-liiga") << false << false;
    // The same name in another case is not reported when the only league holding it is the one
    // being skipped, for example when a league is renamed to itself.
    QTest::newRow("own league skipped") << QStringLiteral("Mestis") << QStringLiteral("MESTIS") << true << false;
}

void TestLiigaKanta::nameInUseIgnoresCaseAndBlanks()
{
    QFETCH(QString, stored);
    QFETCH(QString, asked);
    QFETCH(bool, skipOwn);
    QFETCH(bool, inUse);
    fixture::Environment env;
    // A second league is added first, so the stored league is not the only row and does not get
    // the first id.
    env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 id = env.addLeague(stored);
    QCOMPARE(liigat::liigaOnJoOlemassa(env.db(), asked, skipOwn ? id : qint16(0)), inUse);
}

// lisaaLiiga and paivitaLiiga are expected to trim blanks at both ends before storing. The third
// argument reaches the Kaytossa column: false leaves it 0.
void TestLiigaKanta::namesAreStoredTrimmed()
{
    fixture::Environment env;
    const qint16 id = liigat::lisaaLiiga(env.db(), QStringLiteral("  O'Leary cup  "), true);
    QCOMPARE(env.bas.HaeLiiganNimi(id), QStringLiteral("O'Leary cup"));
    // The lookup by the trimmed name finds the same id, so the stored text has no blanks left.
    QCOMPARE(env.bas.HaeLiigaId(QStringLiteral("O'Leary cup")), id);
    liigat::paivitaLiiga(env.db(), id, QStringLiteral(" Mestis "), false);
    QCOMPARE(env.bas.HaeLiiganNimi(id), QStringLiteral("Mestis"));
    QCOMPARE(env.count(QStringLiteral("SELECT Kaytossa FROM Liigat WHERE Joukkuelista_Id = ?"), {id}), 0);
    // Only one league exists, so id + 1 names none. Updating a missing league must throw rather
    // than change nothing silently.
    QVERIFY_THROWS_EXCEPTION(db::DbError, liigat::paivitaLiiga(env.db(), qint16(id + 1), QStringLiteral("X"), true));
}

// Neighbours follow the Finnish name order, in which Å and Ä sort after Z. Leagues not in use take
// part too.
void TestLiigaKanta::neighboursByName()
{
    fixture::Environment env;
    // Ässät-liiga is not in use, yet the test expects it to be the next neighbour of Åland cup.
    const qint16 a = env.addLeague(QStringLiteral("Ässät-liiga"), false);
    const qint16 b = env.addLeague(QStringLiteral("Mestis"));
    const qint16 c = env.addLeague(QStringLiteral("Åland cup"));
    const qint16 d = env.addLeague(QStringLiteral("HIFK-sarja"));
    // Finnish order: HIFK-sarja, Mestis, Åland cup, Ässät-liiga.
    const auto keski = liigat::haeNaapurit(env.db(), c);
    QVERIFY(keski.loytyi);
    QCOMPARE(keski.edellinen.id, b);
    QCOMPARE(keski.seuraava.id, a);
    const auto ensimmainen = liigat::haeNaapurit(env.db(), d);
    // The first league in name order has no previous neighbour, and the last has no next one.
    QCOMPARE(ensimmainen.onEdellinen, false);
    QCOMPARE(ensimmainen.seuraava.nimi, QStringLiteral("Mestis"));
    const auto viimeinen = liigat::haeNaapurit(env.db(), a);
    QCOMPARE(viimeinen.onSeuraava, false);
    QCOMPARE(viimeinen.edellinen.nimi, QStringLiteral("Åland cup"));
    // The sum of the four ids is an id none of them has, so it tests the lookup of a league that
    // is missing.
    QCOMPARE(liigat::haeNaapurit(env.db(), qint16(a + b + c + d)).loytyi, false);
}

// Names shorter than eight characters are padded with blanks up to eight, and longer names are
// left as they are. "HC" gets six blanks, and "Ässät 2", seven characters, gets one.
void TestLiigaKanta::neighbourCaptionPadding_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("two characters") << QStringLiteral("HC") << QStringLiteral("HC      ");
    QTest::newRow("seven with umlauts") << QStringLiteral("Ässät 2") << QStringLiteral("Ässät 2 ");
    QTest::newRow("eight") << QStringLiteral("SM-liiga") << QStringLiteral("SM-liiga");
    QTest::newRow("fifteen") << QStringLiteral("Suomen-sarja 15") << QStringLiteral("Suomen-sarja 15");
}

void TestLiigaKanta::neighbourCaptionPadding()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QCOMPARE(liigat::naapurinOtsikko(name), caption);
}

// The target already has a team named targetTeam. A source team whose name matches it, ignoring
// case including umlauts, is skipped and listed in ohitetut, and the rest are copied.
void TestLiigaKanta::copySkipsNamesTheTargetHas_data()
{
    QTest::addColumn<QString>("targetTeam");
    QTest::addColumn<QStringList>("skipped");
    QTest::addColumn<int>("copied");
    QTest::newRow("same name") << QStringLiteral("Kärpät") << QStringList{QStringLiteral("Kärpät")} << 2;
    QTest::newRow("upper case umlauts") << QStringLiteral("KÄRPÄT") << QStringList{QStringLiteral("Kärpät")} << 2;
    QTest::newRow("lower case umlauts") << QStringLiteral("ässät") << QStringList{QStringLiteral("Ässät")} << 2;
    // "Karpat" differs from "Kärpät" by letter, so all three source teams are copied.
    QTest::newRow("other letters") << QStringLiteral("Karpat") << QStringList{} << 3;
    // An apostrophe in a name does not stop the case-blind match.
    QTest::newRow("apostrophe") << QStringLiteral("O'NEIL") << QStringList{QStringLiteral("O'Neil")} << 2;
}

void TestLiigaKanta::copySkipsNamesTheTargetHas()
{
    QFETCH(QString, targetTeam);
    QFETCH(QStringList, skipped);
    QFETCH(int, copied);
    fixture::Environment env;
    const qint16 lahde = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 kohde = env.addLeague(QStringLiteral("Mestis"));
    const QVector<qint16> ids{env.addTeam(lahde, QStringLiteral("Kärpät")), env.addTeam(lahde, QStringLiteral("Ässät")),
                              env.addTeam(lahde, QStringLiteral("O'Neil"))};
    env.addTeam(kohde, targetTeam);

    // The ids are passed in the order they were added. ohitetut lists the source names, in their
    // own case, that were not copied.
    const auto tulos = liigat::kopioiJoukkueet(env.db(), kohde, ids);

    QCOMPARE(tulos.ohitetut, skipped);
    QCOMPARE(tulos.kopioitu, copied);
    // The expected count is copied + 1 because the target's own team is counted too.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkuelista_Id = ?"), {kohde}),
             copied + 1);
    // Every copied team gets its own statistics row in the target league.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot WHERE Joukkuelista_Id = ?"), {kohde}), copied + 1);
    // The source league still has its three teams, so the operation copies and does not move.
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkuelista_Id = ?"), {lahde}), 3);
}

// A copied team must carry every detail column unchanged, NULLs included, while its statistics row
// starts at zero whatever the source row holds.
void TestLiigaKanta::copyKeepsEveryDetailAndGivesZeroedRow()
{
    fixture::Environment env;
    const qint16 lahde = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 kohde = env.addLeague(QStringLiteral("Mestis"));
    const qint16 karpat = env.addTeam(lahde, QStringLiteral("Kärpät"));
    // Fills every detail column of Kärpät, so the comparison below covers each one.
    env.db().execute(
        QStringLiteral("UPDATE Joukkueet SET Kaupunki = 'Oulu', PerustamisVuosi = 1946, Kotihalli = 'Raksila',"
                       " Kapasiteetti = 6614, Valmentaja = 'Mikko Manner', Osoite = 'Raksilantie 2', Puh = '08 123',"
                       " www = 'www.oulunkarpat.fi', Email = 'info@karpat.fi', Logo = '/kuvat/k.gif'"
                       " WHERE Joukkue_Id = ?"),
        {karpat});
    const qint16 ilves = env.addTeam(lahde, QStringLiteral("Ilves"));
    // Ilves gets NULL in two columns, so the copy must keep NULL rather than turn it into 0 or an
    // empty text.
    env.db().execute(QStringLiteral("UPDATE Joukkueet SET PerustamisVuosi = NULL, Logo = NULL WHERE Joukkue_Id = ?"),
                     {ilves});
    // The source row gets nonzero counters that the copy must not take over.
    env.db().execute(QStringLiteral("UPDATE Tiedot SET Ottelut = 5, Pisteet = 9 WHERE Joukkue_Id = ?"), {karpat});

    // Ilves comes first in the list, so the copy does not depend on the ids being in ascending
    // order.
    const auto tulos = liigat::kopioiJoukkueet(env.db(), kohde, {ilves, karpat});
    QCOMPARE(tulos.kopioitu, 2);

    const QString sarakkeet = QStringLiteral(
        "Joukkue, Kaupunki, PerustamisVuosi, Kotihalli, Kapasiteetti, Valmentaja, Osoite, Puh, www, Email, Logo");
    // Builds one text per team from its detail columns, with the literal NULL for null values.
    // rows.value(0) yields an empty list for a missing team, so the result is then an empty text.
    auto rivi = [&](qint16 liiga, const QString& nimi) {
        const auto rs = env.db().query(QStringLiteral("SELECT ") + sarakkeet +
                                           QStringLiteral(" FROM Joukkueet WHERE Joukkuelista_Id = ? AND Joukkue = ?"),
                                       {liiga, nimi});
        QStringList v;
        for (const auto& x : rs.rows.value(0))
            v << (x.isNull() ? QStringLiteral("NULL") : x.toString());
        return v.join(QLatin1Char('|'));
    };
    QCOMPARE(rivi(kohde, QStringLiteral("Kärpät")), rivi(lahde, QStringLiteral("Kärpät")));
    QCOMPARE(rivi(kohde, QStringLiteral("Ilves")), rivi(lahde, QStringLiteral("Ilves")));
    // Shows that the compared texts really contain NULL columns, so the equality above proves
    // NULLs were carried over as NULL.
    QVERIFY(rivi(kohde, QStringLiteral("Ilves")).contains(QStringLiteral("NULL")));

    const qint16 uusi = env.bas.HaeJoukkueId(QStringLiteral("Kärpät"), kohde);
    // The copy creates a new team row instead of reusing the source id. Ilves holds the largest id
    // among the teams added.
    QVERIFY(uusi > ilves);
    QCOMPARE(tiedotRivi(env, kohde, uusi), kNollat);
    // The source row still begins with the 5 and 9 set above, so copying does not reset it.
    QCOMPARE(tiedotRivi(env, lahde, karpat).left(4), QStringLiteral("5 9 "));
}

// A team that no longer exists makes kopioiJoukkueet throw, and Kärpät, which comes first in the
// list, must not be left behind in the target either.
void TestLiigaKanta::copyOfAVanishedTeamCopiesNothing()
{
    fixture::Environment env;
    const qint16 lahde = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 kohde = env.addLeague(QStringLiteral("Mestis"));
    const qint16 karpat = env.addTeam(lahde, QStringLiteral("Kärpät"));
    const qint16 ilves = env.addTeam(lahde, QStringLiteral("Ilves"));
    env.db().execute(QStringLiteral("DELETE FROM Joukkueet WHERE Joukkue_Id = ?"), {ilves});

    QVERIFY_THROWS_EXCEPTION(db::DbError, liigat::kopioiJoukkueet(env.db(), kohde, {karpat, ilves}));
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Joukkueet WHERE Joukkuelista_Id = ?"), {kohde}), 0);
    QCOMPARE(env.count(QStringLiteral("SELECT COUNT(*) FROM Tiedot WHERE Joukkuelista_Id = ?"), {kohde}), 0);
}

// Source leagues are the leagues other than the target that have at least one team. A league not
// in use counts, and an empty league does not. The expected order, Vanha before SM-liiga, matches
// the order in which they were added.
void TestLiigaKanta::sourceLeaguesHaveTeamsAndAreNotTheTarget()
{
    fixture::Environment env;
    const qint16 kohde = env.addLeague(QStringLiteral("Kohde"));
    const qint16 vanha = env.addLeague(QStringLiteral("Vanha"), false);
    env.addLeague(QStringLiteral("Tyhjä"));
    const qint16 sm = env.addLeague(QStringLiteral("SM-liiga"));
    env.addTeam(kohde, QStringLiteral("Oma"));
    env.addTeam(sm, QStringLiteral("Kärpät"));
    env.addTeam(vanha, QStringLiteral("Reipas"));

    QStringList nimet;
    for (const auto& l : liigat::lahdeliigat(env.db(), kohde))
        nimet << l.nimi;
    QCOMPARE(nimet, (QStringList{QStringLiteral("Vanha"), QStringLiteral("SM-liiga")}));
    QCOMPARE(liigat::onLahdeliigoja(env.db(), kohde), true);
    // Seen from SM-liiga, Kohde and Vanha both have teams, so the target of one call can be a
    // source in another.
    QCOMPARE(liigat::lahdeliigat(env.db(), sm).size(), 2);
}

// A league that is the only one with teams has nowhere to copy from, so both the yes/no check and
// the list agree on none.
void TestLiigaKanta::noSourceWhenOnlyTheTargetHasTeams()
{
    fixture::Environment env;
    const qint16 ainoa = env.addLeague(QStringLiteral("Ainoa"));
    env.addLeague(QStringLiteral("Tyhjä"));
    env.addTeam(ainoa, QStringLiteral("Joukkue"));
    QCOMPARE(liigat::onLahdeliigoja(env.db(), ainoa), false);
    QVERIFY(liigat::lahdeliigat(env.db(), ainoa).isEmpty());
}

// HaeEnsimmainenJoukkue returns the first team by name, not by id. Blues is added last yet comes
// first, and an empty league gives 0.
void TestLiigaKanta::firstTeamFollowsNameOrder()
{
    fixture::Environment env;
    const qint16 l = env.addLeague(QStringLiteral("SM-liiga"));
    const qint16 tyhja = env.addLeague(QStringLiteral("Tyhjä"));
    env.addTeam(l, QStringLiteral("Ässät"));
    env.addTeam(l, QStringLiteral("HIFK"));
    const qint16 blues = env.addTeam(l, QStringLiteral("Blues"));
    QCOMPARE(liigat::HaeEnsimmainenJoukkue(env.db(), l), blues);
    QCOMPARE(liigat::HaeEnsimmainenJoukkue(env.db(), tyhja), qint16(0));
}

// Three forms of the list of leagues in use, stored as int so QTest can carry them. Table order is
// the order of addition; name order puts Ässät after Suomi as in Finnish; the last form keeps only
// leagues that have teams.
void TestLiigaKanta::leaguesInUse_data()
{
    QTest::addColumn<int>("muoto");
    QTest::addColumn<QStringList>("nimet");
    QTest::newRow("table order") << int(liigat::KaytossaOlevat::TaulunJarjestyksessa)
                                 << QStringList({QStringLiteral("Ässät-sarja"), QStringLiteral("Mestis"),
                                                 QStringLiteral("Suomi-sarja")});
    QTest::newRow("by name") << int(liigat::KaytossaOlevat::NimenMukaan)
                             << QStringList({QStringLiteral("Mestis"), QStringLiteral("Suomi-sarja"),
                                             QStringLiteral("Ässät-sarja")});
    QTest::newRow("with teams by name") << int(liigat::KaytossaOlevat::JoukkueellisetNimenMukaan)
                                        << QStringList({QStringLiteral("Suomi-sarja"), QStringLiteral("Ässät-sarja")});
}

void TestLiigaKanta::leaguesInUse()
{
    QFETCH(int, muoto);
    QFETCH(QStringList, nimet);
    fixture::Environment env;
    const qint16 assat = env.addLeague(QStringLiteral("Ässät-sarja"));
    env.addLeague(QStringLiteral("Mestis"));
    // A league that is not in use but has a team must stay out of every form, so having teams does
    // not make a league count.
    env.addTeam(env.addLeague(QStringLiteral("Ei käytössä"), false), QStringLiteral("HPK"));
    const qint16 suomi = env.addLeague(QStringLiteral("Suomi-sarja"));
    env.addTeam(assat, QStringLiteral("Ässät"));
    env.addTeam(suomi, QStringLiteral("Kiekko-Vantaa"));
    // The int from the data row is turned back into the enum that kaytossaOlevienNimet takes.
    QCOMPARE(liigat::kaytossaOlevienNimet(env.db(), liigat::KaytossaOlevat(muoto)), nimet);
}

// The tests use no widgets, so they run without a GUI.
QTEST_GUILESS_MAIN(TestLiigaKanta)
#include "tst_liigakanta.moc"
